#include "menus/LevelScreen.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "app/rate_us_lock.h"
#include "app/store.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "jigsaw/ShapePuzzle_LevelScreen.h"
#include "ludo/Ludo_LevelScreen.h"
#include "menus/Rate_Us_Popup_screen.h"
#include "menus/level_tiles.h"
#include "menus/node_builders.h"
#include "snake_ladder/Snake_LevelScreen.h"

using engine::Vec2;

namespace {

struct Tile {
  const char* picture;
  Vec2 at;
  // The scene factory of the chooser the tile opens.
  std::shared_ptr<engine::Scene> (*next_screen)();
  bool burst;
};
// Index k - 1 is tile k, which also is the value of GameOpen it records.
constexpr Tile kTiles[] = {
    {"Game_Level_1.png", {134, 471}, &Ludo_LevelScreen::scene, false},
    {"Game_Level_2.png", {388, 471}, &ShapePuzzle_LevelScreen::scene, true},
    {"Game_Level_3.png", {614, 471}, &Snake_LevelScreen::scene, true},
};
constexpr int kTileCount = 3;
constexpr int kLockedTile = 3;
constexpr float kTileScale = 0.7f;
constexpr float kTilePeakScale = 0.8f;

constexpr menus::PromoLook kPromoLook{480, 0.8f};
constexpr menus::PageButtonLook kButtonLook{"Level-next_btn.png", "Level-pre_btn.png", 1.0f, {600, 120}};


}  // namespace

bool LevelScreen::init() {
  set_anchor_point({0.5f, 1.0f});
  AdmobHelper::isDataConnection();
  engine::log("1");
  Enable_Keyback();
  listen_to_touches();

  visible_size = engine::Engine::current().director().visible_size();
  pages.add_page_layer(*this);
  engine::log("2");

  bg_sprite = menus::add_sprite(*this, "Level_bg.png", {visible_size.width / 2, visible_size.height / 2});
  engine::log("3");
  title_sprite = menus::add_sprite(*this, "choose_level.png", {384, 512});
  create_playarea();
  engine::log("4");
  home_button = menus::add_sprite(*this, "Home_Btn.png", {60, 964});
  engine::log("5");
  engine::log("6");

  TouchOn();
  start_squeeze();
  return true;
}

void LevelScreen::create_playarea() {
  add_tiles();
  engine::log("3.1");
  if (level_tile[kLockedTile]) lock_sprite = menus::add_lock(*level_tile[kLockedTile]);
  schedule_every_frame(&LevelScreen::lockopen);
  engine::log("3.2");
  menus::show_lock_seen_open(level_tile[kLockedTile], lock_sprite);
  engine::log("3.3");
  pages.add_promo_pictures(kPromoLook, visible_size.height);
  pages.add_buttons(
      *this, kButtonLook, [this](engine::MenuItem* sender) { next_clicked(sender); },
      [this](engine::MenuItem* sender) { previous_clicked(sender); });
  engine::log("3.9");
}

void LevelScreen::add_tiles() {
  for (int k = 1; k <= kTileCount; ++k) {
    const Tile& t = kTiles[k - 1];
    level_tile[k] = menus::add_pulsing_tile(*pages.page_layer, t.picture, t.at, kTileScale, kTilePeakScale);
  }
}

void LevelScreen::lockopen(float) {
  if (!app::poll_rate_us_lock()) return;
  menus::show_lock_open(level_tile[kLockedTile], lock_sprite);
  unschedule(&LevelScreen::lockopen);
}

void LevelScreen::next_clicked(engine::MenuItem*) { pages.next_page(); }

void LevelScreen::previous_clicked(engine::MenuItem*) { pages.previous_page(); }

void LevelScreen::TouchOn() { app::set_touch_gate(true); }

bool LevelScreen::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    TapSound();
    TapEffect(home_button);
    TouchOff();
    menus::fade_to_main_menu();
    return true;
  }
  // The true place in the strip, straight from the touch, so a squeeze of
  // this layer is not applied twice.
  Vec2 page_point = pages.page_layer->convert_to_node_space(touch.location);
  for (int k = 1; k <= kTileCount; ++k)
    if (level_tile[k] && level_tile[k]->bounding_box().contains(page_point)) choose_tile(k);
  if (int promo = pages.promo_at(page_point)) menus::open_promo(promo);
  return true;
}

void LevelScreen::choose_tile(int k) {
  app::play_effect("Particle_sound.mp3");
  GameOpen = k;
  // The locked tile asks the stored key itself at every touch.
  if (k == kLockedTile && !app::rate_us_lock_open(app::stored_int(app::kLockLevelKey)))
    return open_rate_us_popup();
  const Tile& t = kTiles[k - 1];
  if (t.burst) {
    app::play_effect("Particle_sound.mp3");
    tile_burst[k] = menus::add_burst(*level_tile[k]);
  }
  TouchOff();
  menus::fade_to(t.next_screen());
}

void LevelScreen::open_rate_us_popup() {
  if (auto popup = Rate_Us_Popup_screen::create()) add_child(std::move(popup), 100);
}
