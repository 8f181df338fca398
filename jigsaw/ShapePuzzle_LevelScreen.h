#pragma once

#include <array>

#include "app/vertical_squeeze.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "jigsaw/level_table.h"

// The puzzle's chooser: fifty level buttons on two pages, each open once the
// stored progress reaches it (level 1 always), then four pages of one
// cross-promotion picture each. An open level starts its puzzle at once.
class ShapePuzzle_LevelScreen : public app::SqueezedScreen<ShapePuzzle_LevelScreen> {
 public:
  static constexpr const char* class_name = "ShapePuzzle_LevelScreen";

  bool init();
  void Level_clicked(engine::MenuItem* sender);
  void Next_clicked(engine::MenuItem* sender);
  void Previous_clicked(engine::MenuItem* sender);
  void Home_clicked(engine::MenuItem* sender);
  void Home_Replace(float);
  void set_keypad_enable(float);
  void set_touch_enable(float);

  bool on_touch_began(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

 private:
  void add_level_buttons();
  void open_level(int k);
  void place_level_buttons();
  void add_promo_pictures();
  void add_fixed_buttons();
  void turn_page(int step);

  engine::Sprite* bg_sprite = nullptr;
  // Slot k, 1..4, is cross-promotion picture k.
  std::array<engine::Sprite*, 5> promo_picture{};
  // Slot k, 1..50, is level button k; opacity 255 means open, 150 locked.
  std::array<engine::MenuItem*, jigsaw::kLevels + 1> level_item{};
  std::array<engine::Menu*, jigsaw::kLevels + 1> level_menu{};
  engine::MenuItem* home_item = nullptr;
  engine::Menu* home_menu = nullptr;
  engine::MenuItem* next_item = nullptr;
  engine::Menu* next_menu = nullptr;
  engine::MenuItem* previous_item = nullptr;
  engine::Menu* previous_menu = nullptr;
  engine::ColorLayer* page_layer = nullptr;
  int page_no = 0;
};
