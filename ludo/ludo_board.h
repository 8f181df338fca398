#pragma once

#include <array>

#include "engine/geometry.h"

// The Ludo board: where every position value is drawn and how each seat
// walks the track. One table per seat; the match code is written once.
namespace ludo {

inline constexpr int kSeats = 4;
// Highest position value with a point: the crown spots 501 to 504.
inline constexpr int kPathSize = 505;
using Path = std::array<engine::Vec2, kPathSize>;

// Token tags.
inline constexpr int kInYard = 1;
inline constexpr int kIdle = 2;
inline constexpr int kChosen = 3;
inline constexpr int kMovable = 4;
inline constexpr int kHome = 5;
inline constexpr int kShared = 6;
// Dice tags.
inline constexpr int kDiceNormal = 1;
inline constexpr int kDiceSix = 2;
inline constexpr int kDiceOut = 10;
// Opacities.
inline constexpr unsigned char kInPlay = 255;
inline constexpr unsigned char kRolled = 250;
inline constexpr unsigned char kDone = 200;

struct SeatRules {
  int start_square;
  int move_bound;
  int finish_value;
  int yard_value;
  // The track square after which the token turns into its home column, and
  // the value it takes before the step's +1.
  int last_track_square;
  int wrap_to;
  // Seats 2 to 4 cross from square 52 to square 1.
  bool wraps_past_52;
  // Token k waits in the yard at path[yard_spot_base + k].
  int yard_spot_base;
  int first_finish_slot;
  int crown_spot;
  std::array<int, 3> next_seat_order;
  // Result-popup delay with 2, 3 and 4 seats (0: the seat cannot decide).
  std::array<float, 3> popup_delay;
  bool slow_pulse;
};

const SeatRules& seat_rules(int seat);
// Every drawn point of the board, indexed by position value.
const Path& board_path();
bool is_safe_square(int value);

}  // namespace ludo
