#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/vertical_squeeze.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "ludo/ludo_board.h"

// One Ludo match for MAX_PLAYER seats. Seats and tokens are numbered from 1;
// the members named per seat or per token forward to one algorithm.
class Ludo : public app::SqueezedScreen<Ludo> {
 public:
  static constexpr const char* class_name = "Ludo";
  template <class T>
  using PerSeat = std::array<T, ludo::kSeats + 1>;
  using PerToken = std::array<engine::Sprite*, 5>;

  bool init();
  void create_play_area();

  bool on_touch_began(const engine::Touch& touch) override;
  void on_touch_ended(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

  // Roll, marking and decision of a seat.
  void play_area() { roll(1); }
  void play_area2() { roll(2); }
  void play_area3() { roll(3); }
  void play_area4() { roll(4); }
  // One step of the seat's move, every 0.5 s.
  void play_view(float) { move_tick(1); }
  void play_view2(float) { move_tick(2); }
  void play_view3(float) { move_tick(3); }
  void play_view4(float) { move_tick(4); }
  // Start of an automatic move.
  void delay1(float) { start_move_ticks(1); }
  void delay2(float) { start_move_ticks(2); }
  void delay3(float) { start_move_ticks(3); }
  void delay4(float) { start_move_ticks(4); }
  // Captures of the seat that moved.
  void cross_delay1(float) { schedule_capture(1); }
  void cross_delay2(float) { schedule_capture(2); }
  void cross_delay3(float) { schedule_capture(3); }
  void cross_delay4(float) { schedule_capture(4); }
  void cross1(float) { start_walk_backs(1); }
  void cross2(float) { start_walk_backs(2); }
  void cross3(float) { start_walk_backs(3); }
  void cross4(float) { start_walk_backs(4); }
  // Walk-back of a captured token, one square per call.
  void cross_cookry1_1(float) { walk_back(1, 1); }
  void cross_cookry1_2(float) { walk_back(1, 2); }
  void cross_cookry1_3(float) { walk_back(1, 3); }
  void cross_cookry1_4(float) { walk_back(1, 4); }
  void cross_cookry2_1(float) { walk_back(2, 1); }
  void cross_cookry2_2(float) { walk_back(2, 2); }
  void cross_cookry2_3(float) { walk_back(2, 3); }
  void cross_cookry2_4(float) { walk_back(2, 4); }
  void cross_cookry3_1(float) { walk_back(3, 1); }
  void cross_cookry3_2(float) { walk_back(3, 2); }
  void cross_cookry3_3(float) { walk_back(3, 3); }
  void cross_cookry3_4(float) { walk_back(3, 4); }
  void cross_cookry4_1(float) { walk_back(4, 1); }
  void cross_cookry4_2(float) { walk_back(4, 2); }
  void cross_cookry4_3(float) { walk_back(4, 3); }
  void cross_cookry4_4(float) { walk_back(4, 4); }

  void touch_off(float);
  void touch_on(float);
  // Input comes back this long from now, whatever re-enable was pending.
  void touch_on_after(float seconds);

  void popup(float);
  void replay_clicked(engine::MenuItem*);
  void home_clicked(engine::MenuItem*);
  void popup_bg_clicked(engine::MenuItem*);

  // The match state, non-owning references into the node tree. Tags and
  // opacities of tokens and dice carry the rest (ludo_board.h).
  PerSeat<std::vector<int>> token_order;
  PerSeat<std::vector<int>> token_pos;
  engine::Sprite* bg_sprite = nullptr;
  engine::Sprite* board_sprite = nullptr;
  PerSeat<engine::Sprite*> turn_panel{};
  std::array<engine::Sprite*, 4> crown{};
  engine::Sprite* home_button = nullptr;
  engine::ColorLayer* result_layer = nullptr;
  engine::Sprite* result_panel = nullptr;
  engine::MenuItem* result_dimmer_item = nullptr;
  engine::MenuItem* result_retry_item = nullptr;
  engine::Menu* result_retry_menu = nullptr;
  engine::MenuItem* result_home_item = nullptr;
  engine::Menu* result_home_menu = nullptr;
  engine::Menu* result_dimmer_menu = nullptr;
  engine::MenuItem* result_title_item = nullptr;
  engine::Menu* result_title_menu = nullptr;
  std::array<engine::MenuItem*, 4> result_crown{};
  std::array<engine::Menu*, 4> result_crown_menu{};
  PerSeat<engine::MenuItem*> result_token{};
  PerSeat<engine::Menu*> result_token_menu{};
  PerSeat<int> seat_place{};
  PerSeat<PerToken> token_sprite{};
  PerSeat<PerToken> token_ring{};
  PerSeat<engine::Sprite*> dice{};
  ludo::Path path{};
  int steps_left = 0;
  int whose_turn = 1;
  PerSeat<int> last_roll{};
  PerSeat<int> entered_once{};
  PerSeat<int> finish_slot{};
  PerSeat<int> finished_count{};
  int seats_finished = 0;
  PerSeat<int> bonus_turn{};
  PerSeat<int> six_count{};
  int touch_state = 1;
  PerSeat<engine::Label*> name_label{};
  PerSeat<engine::Label*> place_label{};
  // Bursts remove themselves when done, so they are only watched.
  std::weak_ptr<engine::ParticleSystem> finish_burst;
  std::weak_ptr<engine::ParticleSystem> popup_burst;

  // Seats 1 to this number take part.
  static int seat_count();
  engine::Sprite* token(int seat, int k) const { return token_sprite[seat][token_order[seat][k]]; }
  // A captured token still on its way back to the yard.
  bool walking_back(int seat, int k) const;

 private:
  engine::Sprite* add_picture(engine::Node& parent, const char* picture, engine::Vec2 at, int z);
  void build_seats();
  void build_name_labels();
  void build_crowns();
  void build_tokens(int seat);

  void roll(int seat);
  struct Marks {
    int marked = 0;
    int movable = 0;
    int last_movable = 0;
  };
  Marks mark_tokens(int seat);
  void decide(int seat, Marks marks);
  bool fits(int seat, int k, int roll) const;
  bool seat_in_play(int seat) const;
  int next_seat(int seat) const;
  void pass_turn(int seat, float delay);
  void start_move_ticks(int seat);
  bool moving(int seat) const;
  void move_tick(int seat);
  void step_token(int seat, int k);
  void come_home(int seat, int k);
  void seat_goes_out(int seat);
  void end_move(int seat);

  void square_check(int seat);
  void schedule_capture(int seat);
  void start_walk_backs(int seat);
  void walk_back(int seat, int k);
  int opponent_at(int seat, int k, int value) const;
  void move_aside(engine::Sprite* token, int value);

  void bring_out(int seat, int k);
  // False when the move does not fit.
  bool choose(int seat, int k);
  void roll_touched(int seat);
  void stop_rings(int seat);
  void leave_for_chooser();

  // False when a picture the match needs is missing.
  bool complete_ = true;
};
