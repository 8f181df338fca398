#pragma once

#include <array>

#include "engine/sprite.h"
#include "menus/pointing_screen.h"
#include "menus/promo_pages.h"

// The Snake and Ladder chooser: four pulsing tiles (against the computer, two,
// three or four players) on the first page of a five-page strip whose other
// pages promote other apps. The two-player tile stays locked until the player
// has rated the app; the lock leaves by itself once the stored unlock is seen.
class Snake_LevelScreen : public menus::PointingScreen<Snake_LevelScreen> {
 public:
  static constexpr const char* class_name = "Snake_LevelScreen";

  bool init();
  void create_playarea();
  void lockopen(float);
  void next_clicked(engine::MenuItem* sender);
  void previous_clicked(engine::MenuItem* sender);
  void TouchOn();

  bool on_touch_began(const engine::Touch& touch) override;

 private:
  void add_home_button();
  void choose_tile(int k);

  // Tiles 1..4 of slots 0..9.
  std::array<engine::Sprite*, 10> level_tile{};
  engine::Sprite* home_button = nullptr;
  // page_layer, Next and Previous, page_no and the promotion pictures.
  menus::PageStrip pages;
  engine::Sprite* lock_sprite = nullptr;
  engine::Sprite* bg_sprite = nullptr;
  engine::Size visible_size;
};
