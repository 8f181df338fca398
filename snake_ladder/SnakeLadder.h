#pragma once

#include <array>
#include <cstdint>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "screens/pointing_screen.h"
#include "snake_ladder/board_layouts.h"

// One Snake and Ladder match for MAX_PLAYER players on a board picture and a
// layout of snakes and ladders drawn at random. Player MAX_PLAYER is the
// computer when IsComputerEnable is set. Arrays are indexed from 1.
class SnakeLadder : public screens::PointingScreen<SnakeLadder> {
 public:
  static constexpr const char* class_name = "SnakeLadder";
  static constexpr int kLastSquare = snake_ladder::kSquares;

  bool init();
  void create_playarea();

  // Turn engine.
  void DiceAnim(float);
  void Kukri1Move(float);
  void Step(float);
  void LadderTouch(float);
  void isIntersect(float);
  void computerEnableDice(float);
  void TouchOn(float);
  // The re-enable of the turn just passed.
  void TurnTouchOn(float);

  // Result popup.
  void LEVEL_COMPLETE(float);
  void Popup_BG_clicked(engine::MenuItem* sender);
  void Level_clicked(engine::MenuItem* sender);
  void Replay_clicked(engine::MenuItem* sender);

  bool on_touch_began(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

  // The match state that the set-up, the turn engine and the result popup
  // share; the nodes are owned by the layer.
  engine::Sprite* bg_sprite = nullptr;
  engine::Sprite* board_sprite = nullptr;
  std::array<engine::Sprite*, snake_ladder::kMaxPlayers + 1> token_sprite{};
  std::array<engine::Sprite*, kLastSquare + 1> square_marker{};
  std::array<engine::Sprite*, snake_ladder::kMaxPlayers + 1> dice{};
  std::array<engine::Sprite*, snake_ladder::kMaxPlayers + 1> turn_panel{};
  std::array<engine::Sprite*, snake_ladder::kSnakes + 1> image_SNAKE{};
  std::array<engine::Sprite*, snake_ladder::kLadders + 1> image_LADDER{};
  engine::Sprite* winner_token = nullptr;
  engine::Sprite* home_button = nullptr;
  engine::ColorLayer* popup_layer = nullptr;
  engine::Sprite* complete_title = nullptr;
  engine::MenuItem* popup_bg_item = nullptr;
  engine::Menu* popup_bg_menu = nullptr;
  engine::MenuItem* popup_panel_item = nullptr;
  engine::Menu* popup_panel_menu = nullptr;
  engine::MenuItem* popup_level_item = nullptr;
  engine::Menu* popup_level_menu = nullptr;
  engine::MenuItem* popup_replay_item = nullptr;
  engine::Menu* popup_replay_menu = nullptr;
  std::array<int, snake_ladder::kSnakes + 1> snake_head{};
  std::array<int, snake_ladder::kSnakes + 1> snake_tail{};
  std::array<int, snake_ladder::kLadders + 1> ladder_top{};
  std::array<int, snake_ladder::kLadders + 1> ladder_foot{};
  // The square the token stands on plus 1; 1 while it waits beside the board.
  std::array<int, snake_ladder::kMaxPlayers + 1> stepup{};
  int dice_value = 0;
  std::array<int, snake_ladder::kMaxPlayers + 1> step_count{};
  int current_player = 0;
  std::array<bool, snake_ladder::kMaxPlayers + 1> started{};
  std::array<engine::Label*, snake_ladder::kMaxPlayers + 1> name_label{};

 private:
  // Set-up.
  void add_board();
  void add_layout();
  void add_squares();
  void add_player(int i);
  void seat_player(int i);
  engine::Sprite* add_picture(const char* picture, engine::Vec2 at, int z);
  // A value of the app's one seeded random source.
  static std::uint32_t random_value();

  // Turn engine.
  void start_roll(int player);
  void slide(int player, int to, const char* log_format);
  void rearm(void (SnakeLadder::*callback)(float), float delay);
  void pass_turn_to(int next);
  void leave_to_chooser();

  // Result popup.
  void add_popup_layer();
  engine::MenuItem* add_popup_button(const char* picture, engine::Vec2 at, engine::Menu** menu,
                                     void (SnakeLadder::*callback)(engine::MenuItem*));
  void add_winner_token();

  engine::Vec2 f;
  float avg = 0;
};
