/*
 * Turns a touch on the chooser into a seat count and a fade to the next screen. The tile strip
 * comes from the TileStripScreen base, fed with kLook, kItemPlace and item_picture().
 * on_touch_began() sorts a touch into home, item or promotion, and choose_item() then either opens
 * the rating popup or stores the count in MAX_PLAYER.
 */
#include "ludo/Ludo_LevelScreen.h"

#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/scene_registry.h"
#include "engine/engine.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "screens/node_builders.h"

using engine::Vec2;

namespace {

// An item's number is also the seat count it stores, which is why numbering starts at 2.
constexpr int kFirstItem = 2;
constexpr int kLastItem = 4;
// Index k is item k; slots 0 and 1 unused.
constexpr Vec2 kItemPlace[kLastItem + 1] = {{}, {}, {134, 471}, {388, 471}, {614, 471}};

constexpr screens::TileStripLook kLook{
    .first_tile = kFirstItem,
    .last_tile = kLastItem,
    .locked_tile = 4,
    .tile_scale = 0.7f,
    .peak_scale = 0.8f,
    .rocking_lock = true,
    .promo = {480, 0.8f},
    .buttons = {"Level-next_btn.png", "Level-pre_btn.png", 1.0f, {600, 120}},
    .full_screen_ad = true,
    .background = "Level_bg.png",
    .title = "choose_level.png",
    .home_place = {60, 964},
    .home_z = 0,
    .home_tall_scale_y = 1.0f};

std::string item_picture(int k) { return "Ludo_Level-" + std::to_string(k) + ".png"; }

}  // namespace

bool Ludo_LevelScreen::init() {
  set_up(kLook);
  return true;
}

void Ludo_LevelScreen::create_playarea() { build_tile_strip(item_picture, kItemPlace); }

bool Ludo_LevelScreen::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    TapSound();
    TouchOff();
    screens::fade_to_main_menu();
    return true;
  }
  // Both lookups take the raw touch location, unlike the home test above, and a result of 0 means
  // nothing was hit.
  if (int k = tile_at(touch.location)) choose_item(k);
  if (int promo = promo_at(touch.location)) screens::open_promo(promo);
  return true;
}

void Ludo_LevelScreen::choose_item(int k) {
  app::play_effect("Particle_sound.mp3");
  // The locked item asks the stored key itself at every touch.
  if (tile_locked(k)) {
    if (auto popup = Rate_Us_Popup_screen::create()) add_child(std::move(popup), 100);
    // Leaves before MAX_PLAYER is written, so touching the locked item keeps the earlier choice.
    return;
  }
  MAX_PLAYER = k;
  app::play_effect("Particle_sound.mp3");
  tile_burst[k] = screens::add_burst(*level_tile[k]);
  TouchOff();
  screens::fade_to(app::scene_of("LevelScreen_NAME"));
}
