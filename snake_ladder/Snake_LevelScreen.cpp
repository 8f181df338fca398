#include "snake_ladder/Snake_LevelScreen.h"

#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/rate_us_lock.h"
#include "app/store.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "menus/LevelScreen_NAME.h"
#include "menus/Rate_Us_Popup_screen.h"
#include "menus/level_tiles.h"
#include "menus/node_builders.h"

using engine::Vec2;

namespace {

struct Tile {
  Vec2 at;
  int players;
  bool against_computer;
};
// Index k - 1 is tile k.
constexpr Tile kTiles[] = {
    {{181, 715}, 2, true},
    {{575, 715}, 2, false},
    {{187, 269}, 3, false},
    {{575, 269}, 4, false},
};
constexpr int kTileCount = 4;
constexpr int kLockedTile = 2;
constexpr float kTileScale = 1.0f;
constexpr float kTilePeakScale = 1.1f;

constexpr menus::PromoLook kPromoLook{512, 1.2f};
// Previous is the Next arrow mirrored.
constexpr menus::PageButtonLook kButtonLook{"Level-next_btn.png", "Level-next_btn.png", -1.0f, {700, 120}};

constexpr Vec2 kHomePlace{60, 975};
constexpr int kHomeZ = 500;
constexpr float kHomeTallScreenScaleY = 0.8f;

std::string tile_picture(int k) { return "Snake_Level-" + std::to_string(k) + ".png"; }

}  // namespace

bool Snake_LevelScreen::init() {
  set_anchor_point({0.5f, 1.0f});
  AdmobHelper::isDataConnection();
  AdmobHelper::showAdFullScreen();
  engine::log("1");
  Enable_Keyback();
  listen_to_touches();

  visible_size = engine::Engine::current().director().visible_size();
  pages.add_page_layer(*this);
  engine::log("2");

  bg_sprite =
      menus::add_sprite(*this, "level_screen_BG.png", {visible_size.width / 2, visible_size.height / 2});
  engine::log("3");
  create_playarea();
  engine::log("4");
  add_home_button();
  engine::log("5");
  engine::log("6");

  TouchOn();
  start_squeeze();
  return true;
}

void Snake_LevelScreen::add_home_button() {
  home_button = menus::add_sprite(*this, "Home_Btn.png", kHomePlace, kHomeZ);
  if (home_button && isIphone5) home_button->set_scale_y(kHomeTallScreenScaleY);
}

void Snake_LevelScreen::create_playarea() {
  for (int k = 1; k <= kTileCount; ++k)
    level_tile[k] = menus::add_pulsing_tile(*pages.page_layer, tile_picture(k), kTiles[k - 1].at, kTileScale,
                                            kTilePeakScale);
  engine::log("3.1");
  if (level_tile[kLockedTile]) lock_sprite = menus::add_lock(*level_tile[kLockedTile]);
  menus::rock_lock(lock_sprite);
  schedule_every_frame(&Snake_LevelScreen::lockopen);
  engine::log("3.2");
  menus::show_lock_seen_open(level_tile[kLockedTile], lock_sprite);
  engine::log("3.3");
  pages.add_promo_pictures(kPromoLook, visible_size.height);
  pages.add_buttons(
      *this, kButtonLook, [this](engine::MenuItem* sender) { next_clicked(sender); },
      [this](engine::MenuItem* sender) { previous_clicked(sender); });
  engine::log("3.9");
}

void Snake_LevelScreen::lockopen(float) {
  if (!app::poll_rate_us_lock()) return;
  menus::show_lock_open(level_tile[kLockedTile], lock_sprite);
  unschedule(&Snake_LevelScreen::lockopen);
}

void Snake_LevelScreen::next_clicked(engine::MenuItem*) { pages.next_page(); }

void Snake_LevelScreen::previous_clicked(engine::MenuItem*) { pages.previous_page(); }

void Snake_LevelScreen::TouchOn() { app::set_touch_gate(true); }

bool Snake_LevelScreen::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    app::play_effect("click.mp3");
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
  if (int promo = pages.promo_at(page_point)) {
    TapEffect(pages.promo_picture[promo]);
    menus::open_promo(promo);
  }
  return true;
}

void Snake_LevelScreen::choose_tile(int k) {
  TapEffect(level_tile[k]);
  app::play_effect("click.mp3");
  const Tile& t = kTiles[k - 1];
  IsComputerEnable = t.against_computer;
  // The locked tile asks the stored key itself at every touch.
  if (k == kLockedTile && !app::rate_us_lock_open(app::stored_int(app::kLockLevelKey))) {
    if (auto popup = Rate_Us_Popup_screen::create()) add_child(std::move(popup), 100);
    return;
  }
  MAX_PLAYER = t.players;
  TouchOff();
  menus::fade_to(LevelScreen_NAME::scene());
}
