#pragma once

#include <array>
#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/rate_us_lock.h"
#include "app/store.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "screens/level_tiles.h"
#include "screens/node_builders.h"
#include "screens/pointing_screen.h"
#include "screens/promo_pages.h"

namespace screens {

// How the hub and the board-game choosers lay out their tile strip.
struct TileStripLook {
  int first_tile;
  int last_tile;
  int locked_tile;
  float tile_scale;
  float peak_scale;
  // The choosers rock their lock; the hub's hangs still.
  bool rocking_lock;
  PromoLook promo;
  PageButtonLook buttons;
  // Set-up: the choosers also ask for a full-screen ad.
  bool full_screen_ad;
  const char* background;
  // Nothing for no title.
  const char* title;
  engine::Vec2 home_place;
  int home_z;
  // Vertical scale of the home button on a tall screen.
  float home_tall_scale_y;
};

// What the hub and the two choosers share: pulsing tiles on page 0 of a
// five-page strip, one of them behind the rate-us lock with its per-frame
// poller, the cross-promotion pages and the paging buttons.
template <class Derived>
class TileStripScreen : public PointingScreen<Derived> {
 public:
  void lockopen(float) {
    if (!app::poll_rate_us_lock()) return;
    show_lock_open(level_tile[look_->locked_tile], lock_sprite);
    this->unschedule(&TileStripScreen::lockopen);
  }
  void next_clicked(engine::MenuItem*) { pages.next_page(); }
  void previous_clicked(engine::MenuItem*) { pages.previous_page(); }
  void TouchOn() { app::set_touch_gate(true); }

 protected:
  // The whole set-up, with its markers "1" to "6"; the screen's
  // create_playarea builds the strip.
  void set_up(const TileStripLook& look) {
    look_ = &look;
    this->set_anchor_point({0.5f, 1.0f});
    AdmobHelper::isDataConnection();
    if (look.full_screen_ad) AdmobHelper::showAdFullScreen();
    engine::log("1");
    this->Enable_Keyback();
    this->listen_to_touches();
    visible_size = engine::Engine::current().director().visible_size();
    pages.add_page_layer(*this);
    engine::log("2");
    bg_sprite = add_sprite(*this, look.background, {visible_size.width / 2, visible_size.height / 2});
    engine::log("3");
    if (look.title) title_sprite = add_sprite(*this, look.title, {384, 512});
    static_cast<Derived*>(this)->create_playarea();
    engine::log("4");
    home_button = add_sprite(*this, "Home_Btn.png", look.home_place, look.home_z);
    if (home_button && isIphone5) home_button->set_scale_y(look.home_tall_scale_y);
    engine::log("5");
    engine::log("6");
    TouchOn();
    this->start_squeeze();
  }

  // Tile k shows picture(k); the set-up markers "3.1" to "3.9" are logged
  // on the way.
  template <class Picture>
  void build_tile_strip(Picture picture, const engine::Vec2* places) {
    const TileStripLook& look = *look_;
    for (int k = look.first_tile; k <= look.last_tile; ++k)
      level_tile[k] =
          add_pulsing_tile(*pages.page_layer, picture(k), places[k], look.tile_scale, look.peak_scale);
    engine::log("3.1");
    if (level_tile[look.locked_tile]) lock_sprite = add_lock(*level_tile[look.locked_tile]);
    if (look.rocking_lock) rock_lock(lock_sprite);
    this->schedule_every_frame(&TileStripScreen::lockopen);
    engine::log("3.2");
    show_lock_seen_open(level_tile[look.locked_tile], lock_sprite);
    engine::log("3.3");
    pages.add_promo_pictures(look.promo, visible_size.height);
    pages.add_buttons(
        *this, look.buttons, [this](engine::MenuItem* sender) { next_clicked(sender); },
        [this](engine::MenuItem* sender) { previous_clicked(sender); });
    engine::log("3.9");
  }

  // The tile under a touch (0 for none), tested with the true place in the
  // strip, straight from the touch, so a squeeze of this layer is not
  // applied twice.
  int tile_at(engine::Vec2 location) const {
    engine::Vec2 page_point = pages.page_layer->convert_to_node_space(location);
    for (int k = look_->first_tile; k <= look_->last_tile; ++k)
      if (level_tile[k] && level_tile[k]->bounding_box().contains(page_point)) return k;
    return 0;
  }
  int promo_at(engine::Vec2 location) const {
    return pages.promo_at(pages.page_layer->convert_to_node_space(location));
  }
  bool tile_locked(int k) const {
    return k == look_->locked_tile && !app::rate_us_lock_open(app::stored_int(app::kLockLevelKey));
  }

  // Tiles first_tile..last_tile of slots 0..9.
  std::array<engine::Sprite*, 10> level_tile{};
  engine::Sprite* lock_sprite = nullptr;
  // page_layer, Next and Previous, page_no and the promotion pictures.
  PageStrip pages;
  engine::Sprite* home_button = nullptr;
  engine::Sprite* title_sprite = nullptr;
  engine::Sprite* bg_sprite = nullptr;
  engine::Size visible_size;

 private:
  const TileStripLook* look_ = nullptr;
};

}  // namespace screens
