/*
 * Turns a touched tile into the two globals MAX_PLAYER and IsComputerEnable, which SnakeLadder
 * reads when it sets up a match. The base's set_up builds the screen from kLook and calls back
 * into create_playarea for the strip; on_touch_began then tests a touch against the home button,
 * the tiles and the promotion pictures.
 */
#include "snake_ladder/Snake_LevelScreen.h"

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
  int players;
  bool against_computer;
};
// Index k is tile k; slot 0 unused.
constexpr Tile kTiles[] = {{}, {2, true}, {2, false}, {3, false}, {4, false}};
constexpr Vec2 kTilePlaces[] = {{}, {181, 715}, {575, 715}, {187, 269}, {575, 269}};

// Previous is the Next arrow mirrored.
constexpr screens::TileStripLook kLook{
    .first_tile = 1,
    .last_tile = 4,
    .locked_tile = 2,
    .tile_scale = 1.0f,
    .peak_scale = 1.1f,
    .rocking_lock = true,
    .promo = {512, 1.2f},
    .buttons = {"Level-next_btn.png", "Level-next_btn.png", -1.0f, {700, 120}},
    .full_screen_ad = true,
    .background = "level_screen_BG.png",
    .title = nullptr,
    .home_place = {60, 975},
    .home_z = 500,
    .home_tall_scale_y = 0.8f};

std::string tile_picture(int k) { return "Snake_Level-" + std::to_string(k) + ".png"; }

}  // namespace

bool Snake_LevelScreen::init() {
  // set_up keeps a pointer to the look, not a copy, so kLook must outlive the screen; at namespace
  // scope it does.
  set_up(kLook);
  return true;
}

void Snake_LevelScreen::create_playarea() { build_tile_strip(tile_picture, kTilePlaces); }

// The home button is tested in this layer's space, while tile_at and promo_at take the raw
// location and convert it to page space themselves. Home returns at once, so the same touch cannot
// also choose a tile.
bool Snake_LevelScreen::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    app::play_effect("click.mp3");
    TapEffect(home_button);
    TouchOff();
    screens::fade_to_main_menu();
    return true;
  }
  if (int k = tile_at(touch.location)) choose_tile(k);
  if (int promo = promo_at(touch.location)) {
    TapEffect(pages.promo_picture[promo]);
    screens::open_promo(promo);
  }
  return true;
}

void Snake_LevelScreen::choose_tile(int k) {
  TapEffect(level_tile[k]);
  app::play_effect("click.mp3");
  const Tile& t = kTiles[k];
  IsComputerEnable = t.against_computer;
  // The locked tile asks the stored key itself at every touch.
  if (tile_locked(k)) {
    if (auto popup = Rate_Us_Popup_screen::create()) add_child(std::move(popup), 100);
    return;
  }
  // A locked tile has returned by now, leaving the player count and the touch gate as they were.
  // The count must be stored before the match is created, since its init sizes the set-up by it.
  MAX_PLAYER = t.players;
  TouchOff();
  screens::fade_to(app::scene_of("LevelScreen_NAME"));
}
