#pragma once

#include <array>
#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "screens/pointing_screen.h"
#include "engine/text_box.h"

// The player-name screen: one name box per seat of the coming match. Every
// visit stores "Player N" for each seat at once, and every ended edit stores
// that seat's name at once; Next starts the match chosen on the hub.
class LevelScreen_NAME : public screens::PointingScreen<LevelScreen_NAME>, public engine::TextBoxDelegate {
 public:
  static constexpr const char* class_name = "LevelScreen_NAME";
  static constexpr int kMaxSeats = 4;

  bool init();
  void next_clicked(engine::MenuItem* sender);
  void previous_clicked(engine::MenuItem* sender);

  bool on_touch_began(const engine::Touch& touch) override;

  void editing_began(engine::TextBox* box) override;
  void editing_ended(engine::TextBox* box) override;
  void text_changed(engine::TextBox* box, const std::string& text) override;
  void return_pressed(engine::TextBox* box) override;

 private:
  void add_seat(int seat);
  void place_seat(int seat);
  int seats() const;

  engine::Sprite* home_button = nullptr;
  engine::MenuItem* next_item = nullptr;
  engine::Menu* next_menu = nullptr;
  engine::MenuItem* previous_item = nullptr;
  engine::Menu* previous_menu = nullptr;
  engine::Sprite* color_box_sprite = nullptr;
  // Indexed by seat 1..4; slot 0 unused.
  std::array<engine::Label*, kMaxSeats + 1> prompt_label{};
  std::array<engine::Sprite*, kMaxSeats + 1> token_sprite{};
  engine::Sprite* bg_sprite = nullptr;
  engine::Size visible_size;
  std::array<engine::TextBox*, kMaxSeats + 1> name_box{};
};
