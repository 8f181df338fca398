/*
 * Settles what happens when tokens meet on a square. square_check compares the seat's tokens with
 * the others: on a safe square two tokens are moved apart and tagged as shared, elsewhere a
 * capture begins. A capture runs through timers, from schedule_capture to start_walk_backs and
 * then to a repeating walk_back for each captured token until it is in its yard. The tables pick
 * the member function for a seat or token, and a token counts as walking back exactly while its
 * function is scheduled.
 */
#include "app/helpers.h"
#include "ludo/Ludo.h"

using namespace engine::act;
using namespace ludo;

namespace {

using Tick = void (Ludo::*)(float);

constexpr Tick kCaptureDelay[kSeats + 1] = {nullptr, &Ludo::cross_delay1, &Ludo::cross_delay2,
                                            &Ludo::cross_delay3, &Ludo::cross_delay4};
constexpr Tick kCapture[kSeats + 1] = {nullptr, &Ludo::cross1, &Ludo::cross2, &Ludo::cross3, &Ludo::cross4};
// Each token needs its own function, because walking_back asks the scheduler for it and walk_back
// unschedules it without touching the other walks.
constexpr Tick kWalkBack[kSeats + 1][5] = {
    {},
    {nullptr, &Ludo::cross_cookry1_1, &Ludo::cross_cookry1_2, &Ludo::cross_cookry1_3, &Ludo::cross_cookry1_4},
    {nullptr, &Ludo::cross_cookry2_1, &Ludo::cross_cookry2_2, &Ludo::cross_cookry2_3, &Ludo::cross_cookry2_4},
    {nullptr, &Ludo::cross_cookry3_1, &Ludo::cross_cookry3_2, &Ludo::cross_cookry3_3, &Ludo::cross_cookry3_4},
    {nullptr, &Ludo::cross_cookry4_1, &Ludo::cross_cookry4_2, &Ludo::cross_cookry4_3, &Ludo::cross_cookry4_4},
};

// Used both as the timer interval and as the length of one move, so a step ends about when the
// next begins.
constexpr float kWalkStep = 0.2f;

}  // namespace

// A token whose step is still landing would be pulled back onto the square by
// that step, so it lands at once.
void Ludo::move_aside(engine::Sprite* token, int value) {
  engine::Vec2 at = token->position();
  if (token->running_action_count() > 0) {
    token->stop_all_actions();
    token->set_scale(0.7f);
    // The square's own point, since the interrupted step left the token somewhere on the way.
    at = path[value];
  }
  token->set_position(at.x + 5, at.y);
}

bool Ludo::walking_back(int q, int k) const { return is_scheduled(kWalkBack[q][k]); }

// The first other seat taking part, in seat order, whose token k has `value`;
// 0 when there is none.
int Ludo::opponent_at(int p, int k, int value) const {
  for (int q = 1; q <= seat_count(); ++q)
    if (q != p && token_pos[q][k] == value) return q;
  return 0;
}

void Ludo::square_check(int p) {
  for (int i = 1; i <= 4; ++i) {
    // A token walking back passes squares; it does not land on them.
    if (walking_back(p, i)) continue;
    const int v = token_pos[p][i];
    engine::Sprite* mine = token(p, i);
    for (int j = 1; j <= 4; ++j) {
      if (opponent_at(p, j, v) != 0) {
        if (!is_safe_square(v)) {
          bonus_turn[p] = 1;
          // The capture waits 0.2 s here and 0.1 s more in schedule_capture before the walk back
          // is set up.
          schedule_once(kCaptureDelay[p], 0.2f);
        } else {
          // opponent_at names just the first seat found; this search goes on to one whose token is
          // not yet shared.
          for (int q = 1; q <= seat_count(); ++q) {
            engine::Sprite* theirs = q == p ? nullptr : token(q, j);
            if (!theirs || token_pos[q][j] != v || theirs->tag() == kShared || mine->tag() == kShared)
              continue;
            move_aside(theirs, v);
            theirs->set_tag(kShared);
            mine->set_tag(kShared);
            break;
          }
        }
      }
      engine::Sprite* partner = token(p, j);
      const SeatRules& rules = seat_rules(p);
      // Yard tokens all hold the same value without meeting, and bring_out makes room on the start
      // square itself.
      if (i != j && token_pos[p][j] == v && v != rules.yard_value && v != rules.start_square &&
          mine->opacity() == kInPlay && mine->tag() != kShared && partner->tag() != kShared) {
        move_aside(mine, v);
        mine->set_tag(kShared);
        partner->set_tag(kShared);
      }
    }
  }
}

void Ludo::schedule_capture(int p) { schedule_once(kCapture[p], 0.1f); }

void Ludo::start_walk_backs(int p) {
  for (int i = 1; i <= 4; ++i) {
    if (walking_back(p, i)) continue;
    // Positions are read afresh, as the timer callback brings no token or square with it.
    const int v = token_pos[p][i];
    if (is_safe_square(v)) continue;
    for (int j = 1; j <= 4; ++j)
      if (const int q = opponent_at(p, j, v)) schedule(kWalkBack[q][j], kWalkStep);
  }
}

void Ludo::walk_back(int q, int k) {
  const SeatRules& rules = seat_rules(q);
  const int start = rules.start_square;
  int& value = token_pos[q][k];
  if (value == rules.yard_value) return;
  engine::Sprite* t = token(q, k);
  // Below its start square a token walks down and goes round by 52: for seat 3, starting at 27, a
  // token on 4 is drawn at 4, 3 and 2, then at 52 and downwards.
  if (value < start - 1) {
    t->run_action(move_to(kWalkStep, path[value]));
    app::play_effect("Snake.mp3");
    if (--value < 2) value = 52;
    return;
  }
  if (value > start - 1) {
    t->run_action(move_to(kWalkStep, path[value]));
    app::play_effect("Snake.mp3");
    --value;
  }
  // From here on the token has passed its start square. Seat 3 drawing 27 leaves 26, which ends
  // the walk.
  if (value >= start) return;
  unschedule(kWalkBack[q][k]);
  // The step begun just above would otherwise compete with the move to the yard.
  t->stop_all_actions();
  t->run_action(move_to(kWalkStep, path[rules.yard_spot_base + k]));
  t->set_tag(kInYard);
  value = rules.yard_value;
}
