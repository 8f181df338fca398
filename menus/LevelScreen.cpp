/*
 * Gives the shared tile strip this hub's look, pictures and places, then sorts each touch into a
 * home press, a tile or a promo. A chosen tile is recorded in GameOpen, which the name screen
 * later reads to pick the match, and the scene to open comes from the tile's row in kTiles.
 */
#include "menus/LevelScreen.h"

#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/scene_registry.h"
#include "engine/engine.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "screens/node_builders.h"

using engine::Vec2;

namespace {

struct Tile {
  // The class of the chooser the tile opens.
  const char* next_screen;
  // Whether a particle burst is put on the tile before the fade begins.
  bool burst;
};
// Index k is tile k, which also is the value of GameOpen it records.
constexpr Tile kTiles[] = {{},
                           {"Ludo_LevelScreen", false},
                           {"ShapePuzzle_LevelScreen", true},
                           {"Snake_LevelScreen", true}};
// Entry 0 is a filler, as in kTiles, so a tile number indexes both tables directly.
constexpr Vec2 kTilePlaces[] = {{}, {134, 471}, {388, 471}, {614, 471}};

constexpr screens::TileStripLook kLook{.first_tile = 1,
                                     .last_tile = 3,
                                     .locked_tile = 3,
                                     .tile_scale = 0.7f,
                                     .peak_scale = 0.8f,
                                     .rocking_lock = false,
                                     .promo = {480, 0.8f},
                                     .buttons = {"Level-next_btn.png", "Level-pre_btn.png", 1.0f, {600, 120}},
                                     .full_screen_ad = false,
                                     .background = "Level_bg.png",
                                     .title = "choose_level.png",
                                     .home_place = {60, 964},
                                     .home_z = 0,
                                     .home_tall_scale_y = 1.0f};

// Passed to the strip builder as a function; tile 2 gives Game_Level_2.png.
std::string tile_picture(int k) { return "Game_Level_" + std::to_string(k) + ".png"; }

}  // namespace

bool LevelScreen::init() {
  set_up(kLook);
  return true;
}

void LevelScreen::create_playarea() { build_tile_strip(tile_picture, kTilePlaces); }

// Home is tested first and ends the touch, so one press can't both leave the hub and choose a
// tile. A result of 0 from tile_at or promo_at means that nothing was hit, which is why numbering
// starts at 1.
bool LevelScreen::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    TapSound();
    TapEffect(home_button);
    TouchOff();
    screens::fade_to_main_menu();
    return true;
  }
  if (int k = tile_at(touch.location)) choose_tile(k);
  if (int promo = promo_at(touch.location)) screens::open_promo(promo);
  return true;
}

void LevelScreen::choose_tile(int k) {
  app::play_effect("Particle_sound.mp3");
  // Set before the lock is tested, so a tap on the locked tile 3 also leaves GameOpen at 3.
  GameOpen = k;
  // The locked tile asks the stored key itself at every touch.
  if (tile_locked(k)) return open_rate_us_popup();
  const Tile& t = kTiles[k];
  if (t.burst) {
    app::play_effect("Particle_sound.mp3");
    tile_burst[k] = screens::add_burst(*level_tile[k]);
  }
  TouchOff();
  screens::fade_to(app::scene_of(t.next_screen));
}

// If the popup can't be created, the tap simply ends and the hub stays as it was.
void LevelScreen::open_rate_us_popup() {
  if (auto popup = Rate_Us_Popup_screen::create()) add_child(std::move(popup), 100);
}
