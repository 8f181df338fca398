#include "ludo/Ludo_LevelScreen.h"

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

constexpr int kFirstItem = 2;
constexpr int kLastItem = 4;
constexpr int kLockedItem = 4;
// Index k is item k; slots 0 and 1 unused.
constexpr Vec2 kItemPlace[kLastItem + 1] = {{}, {}, {134, 471}, {388, 471}, {614, 471}};
constexpr float kItemScale = 0.7f;
constexpr float kItemPeakScale = 0.8f;

constexpr menus::PromoLook kPromoLook{480, 0.8f};
constexpr menus::PageButtonLook kButtonLook{"Level-next_btn.png", "Level-pre_btn.png", 1.0f, {600, 120}};

std::string item_picture(int k) { return "Ludo_Level-" + std::to_string(k) + ".png"; }

}  // namespace

bool Ludo_LevelScreen::init() {
  set_anchor_point({0.5f, 1.0f});
  AdmobHelper::isDataConnection();
  AdmobHelper::showAdFullScreen();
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

void Ludo_LevelScreen::create_playarea() {
  for (int k = kFirstItem; k <= kLastItem; ++k)
    level_tile[k] = menus::add_pulsing_tile(*pages.page_layer, item_picture(k), kItemPlace[k], kItemScale,
                                            kItemPeakScale);
  engine::log("3.1");
  if (level_tile[kLockedItem]) lock_sprite = menus::add_lock(*level_tile[kLockedItem]);
  menus::rock_lock(lock_sprite);
  schedule_every_frame(&Ludo_LevelScreen::lockopen);
  engine::log("3.2");
  menus::show_lock_seen_open(level_tile[kLockedItem], lock_sprite);
  engine::log("3.3");
  pages.add_promo_pictures(kPromoLook, visible_size.height);
  pages.add_buttons(
      *this, kButtonLook, [this](engine::MenuItem* sender) { next_clicked(sender); },
      [this](engine::MenuItem* sender) { previous_clicked(sender); });
  engine::log("3.9");
}

void Ludo_LevelScreen::lockopen(float) {
  if (!app::poll_rate_us_lock()) return;
  menus::show_lock_open(level_tile[kLockedItem], lock_sprite);
  unschedule(&Ludo_LevelScreen::lockopen);
}

void Ludo_LevelScreen::next_clicked(engine::MenuItem*) { pages.next_page(); }

void Ludo_LevelScreen::previous_clicked(engine::MenuItem*) { pages.previous_page(); }

void Ludo_LevelScreen::TouchOn() { app::set_touch_gate(true); }

bool Ludo_LevelScreen::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    TapSound();
    TouchOff();
    menus::fade_to_main_menu();
    return true;
  }
  // The true place in the strip, straight from the touch, so a squeeze of
  // this layer is not applied twice.
  Vec2 page_point = pages.page_layer->convert_to_node_space(touch.location);
  for (int k = kFirstItem; k <= kLastItem; ++k)
    if (level_tile[k] && level_tile[k]->bounding_box().contains(page_point)) choose_item(k);
  if (int promo = pages.promo_at(page_point)) menus::open_promo(promo);
  return true;
}

void Ludo_LevelScreen::choose_item(int k) {
  app::play_effect("Particle_sound.mp3");
  // The locked item asks the stored key itself at every touch.
  if (k == kLockedItem && !app::rate_us_lock_open(app::stored_int(app::kLockLevelKey))) {
    if (auto popup = Rate_Us_Popup_screen::create()) add_child(std::move(popup), 100);
    return;
  }
  MAX_PLAYER = k;
  app::play_effect("Particle_sound.mp3");
  tile_burst[k] = menus::add_burst(*level_tile[k]);
  TouchOff();
  menus::fade_to(LevelScreen_NAME::scene());
}
