#pragma once

#include <array>
#include <memory>

#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "menus/pointing_screen.h"
#include "menus/promo_pages.h"

// The game hub: three pulsing tiles (Ludo, the jigsaw puzzle, Snake and
// Ladder) on the first page of a five-page strip whose other pages promote
// other apps. Snake and Ladder stays locked until the player has rated the
// app; the lock leaves by itself once the stored unlock is seen.
class LevelScreen : public menus::PointingScreen<LevelScreen> {
 public:
  static constexpr const char* class_name = "LevelScreen";

  bool init();
  void create_playarea();
  void lockopen(float);
  void next_clicked(engine::MenuItem* sender);
  void previous_clicked(engine::MenuItem* sender);
  void TouchOn();

  bool on_touch_began(const engine::Touch& touch) override;

 private:
  void add_tiles();
  void choose_tile(int k);
  void open_rate_us_popup();

  // Tiles 1..3 of slots 0..9.
  std::array<engine::Sprite*, 10> level_tile{};
  engine::Sprite* home_button = nullptr;
  engine::Sprite* title_sprite = nullptr;
  // page_layer, Next and Previous, page_no and the promotion pictures.
  menus::PageStrip pages;
  engine::Sprite* lock_sprite = nullptr;
  // Bursts of tiles 2 and 3; each removes itself when done.
  std::array<std::weak_ptr<engine::ParticleSystem>, 4> tile_burst;
  engine::Sprite* bg_sprite = nullptr;
  engine::Size visible_size;
};
