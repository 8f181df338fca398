#include <cstdio>

#include "app/helpers.h"
#include "engine/engine.h"
#include "ludo/Ludo.h"

using namespace engine::act;
using namespace ludo;

namespace {

using Tick = void (Ludo::*)(float);

constexpr Tick kMoveTick[kSeats + 1] = {nullptr, &Ludo::play_view, &Ludo::play_view2, &Ludo::play_view3,
                                        &Ludo::play_view4};
constexpr Tick kAutomaticMove[kSeats + 1] = {nullptr, &Ludo::delay1, &Ludo::delay2, &Ludo::delay3,
                                             &Ludo::delay4};

constexpr float kDiceScale = 0.8f;
constexpr float kTokenScale = 0.7f;
constexpr float kStepSeconds = 0.5f;
// Fifteen frames and the face, 0.1 s each.
constexpr float kDiceAnimation = 1.6f;
// The rolled face stays in view for 0.5 s after the dice stops.
constexpr float kPassAfterRoll = 2.1f;

engine::ActionPtr pulse(bool slow) {
  if (slow) return sequence({scale_to(0.5f, 0.5f), scale_to(0.6f, 0.7f)});
  return sequence({scale_to(0.5f, 0.6f), scale_to(0.5f, 0.7f)});
}

void show_marked(engine::Sprite* token, engine::Sprite* ring, bool slow) {
  if (ring)
    ring->run_action(
        repeat_forever(sequence({spawn({delay(kDiceAnimation), rotate_by(kDiceAnimation, -359)}), show()})));
  token->run_action(sequence({delay(kDiceAnimation), pulse(slow)}));
}

}  // namespace

bool Ludo::seat_in_play(int p) const { return p <= seat_count() && finished_count[p] < 4; }

int Ludo::next_seat(int p) const {
  for (int q : seat_rules(p).next_seat_order)
    if (seat_in_play(q)) return q;
  return p;
}

bool Ludo::fits(int p, int k, int r) const { return token_pos[p][k] + r < seat_rules(p).move_bound; }

void Ludo::roll(int p) {
  const int r = static_cast<int>(engine::Engine::current().services().random->next_u32() % 6) + 1;
  steps_left = r;
  engine::log("player %d value %d", p, r);
  six_count[p] = r == 6 ? six_count[p] + 1 : 0;
  if (six_count[p] == 3) {
    steps_left = 5;
    six_count[p] = 0;
  }
  app::play_effect("DICE_Anim_Sound.mp3");
  char face[16];
  std::snprintf(face, sizeof face, "dice_%d.png", steps_left);
  auto frames = frame_names("frame_%d.png", 1, 15);
  frames.emplace_back(face);
  dice[p]->run_action(animate(std::move(frames), 0.1f));
  dice[p]->set_scale(kDiceScale);
  last_roll[p] = steps_left;
  decide(p, mark_tokens(p));
}

// Marks what may move with the roll and counts what a roll other than six
// could move.
Ludo::Marks Ludo::mark_tokens(int p) {
  const int r = steps_left;
  if (r == 6) dice[p]->set_tag(kDiceSix);
  const bool six_unspent = dice[p]->tag() == kDiceSix;
  Marks marks;
  for (int k = 1; k <= 4; ++k) {
    engine::Sprite* t = token(p, k);
    // A token on its way back to the yard is left to its walk-back.
    if (walking_back(p, k)) continue;
    const int tag = t->tag();
    const bool on_board_fits = t->opacity() > kDone && fits(p, k, r);
    const bool quick = (six_unspent && tag == kInYard) || (!six_unspent && tag == kIdle && on_board_fits);
    const bool seat_pulse = on_board_fits && ((six_unspent && (tag == kIdle || tag == kShared)) ||
                                              (!six_unspent && tag == kShared));
    if (quick || seat_pulse) {
      ++marks.marked;
      show_marked(t, token_ring[p][k], seat_pulse && seat_rules(p).slow_pulse);
    }
    if (r == 6 || tag == kInYard || !fits(p, k, r)) continue;
    ++marks.movable;
    marks.last_movable = k;
    if (tag != kShared) t->set_tag(kMovable);
  }
  return marks;
}

void Ludo::decide(int p, Marks marks) {
  if (steps_left == 6) {
    // A six waits for the player's choice, even of a single token.
    if (marks.marked == 0) pass_turn(p, kPassAfterRoll);
    return;
  }
  if (marks.movable == 0) {
    pass_turn(p, kPassAfterRoll);
  } else if (marks.movable == 1) {
    token(p, marks.last_movable)->set_tag(kMovable);
    schedule_once(kAutomaticMove[p], kDiceAnimation);
  } else {
    for (int k = 1; k <= 4; ++k)
      if (token(p, k)->tag() == kMovable) token(p, k)->set_tag(kIdle);
  }
}

void Ludo::pass_turn(int p, float wait) {
  const int q = next_seat(p);
  whose_turn = q;
  auto after_wait = [wait](engine::ActionPtr a) { return wait > 0 ? sequence({delay(wait), a}) : a; };
  turn_panel[p]->run_action(after_wait(scale_to(0.5f, 0)));
  turn_panel[q]->run_action(after_wait(scale_to(0.5f, 1)));
  dice[p]->run_action(after_wait(scale_to(0.5f, 0)));
  dice[q]->run_action(after_wait(scale_to(0.5f, kDiceScale)));
  // A six that found nothing to move is forfeited with the turn; left
  // standing it would let a yard token out before the next roll.
  if (dice[p]->tag() == kDiceSix) dice[p]->set_tag(kDiceNormal);
  if (seat_in_play(p)) dice[p]->set_opacity(kInPlay);
  dice[q]->set_opacity(kInPlay);
}

void Ludo::start_move_ticks(int p) { schedule(kMoveTick[p], kStepSeconds); }

bool Ludo::moving(int p) const { return is_scheduled(kMoveTick[p]); }

void Ludo::move_tick(int p) {
  if (steps_left <= 0) {
    end_move(p);
    return;
  }
  for (int k = 1; k <= 4; ++k) {
    const int tag = token(p, k)->tag();
    if (tag == kChosen || tag == kMovable) {
      step_token(p, k);
      break;
    }
  }
  if (--steps_left <= 0) square_check(p);
}

void Ludo::step_token(int p, int k) {
  const SeatRules& rules = seat_rules(p);
  engine::Sprite* t = token(p, k);
  stop_rings(p);
  int& value = token_pos[p][k];
  if (value == rules.last_track_square)
    value = rules.wrap_to;
  else if (rules.wraps_past_52 && value == 52)
    value = 0;
  ++value;
  // A step still landing would otherwise pull the token back afterwards.
  t->stop_all_actions();
  t->set_scale(kTokenScale);
  if (value == rules.finish_value) {
    come_home(p, k);
    return;
  }
  t->run_action(sequence({jump_to(kStepSeconds, path[value], 15, 1), move_to(kStepSeconds, path[value])}));
  app::play_effect("Tap.mp3");
  if (steps_left == 1) {
    t->set_tag(kIdle);
    touch_on_after(last_roll[p] < 3 ? 1.0f : 2.0f);
  }
}

void Ludo::come_home(int p, int k) {
  const SeatRules& rules = seat_rules(p);
  engine::Sprite* t = token(p, k);
  t->run_action(move_to(0.2f, path[finish_slot[p]]));
  ++finish_slot[p];
  t->set_scale(0.5f);
  t->set_opacity(kDone);
  app::play_effect("PARTICLE.mp3");
  if (auto burst = engine::ParticleSystem::create("expandingstars.plist")) {
    burst->set_position(path[rules.finish_value]);
    finish_burst = burst;
    add_child(std::move(burst), 125);
  }
  t->set_tag(kHome);
  token_pos[p][k] = rules.yard_value;
  bonus_turn[p] = 1;
  if (++finished_count[p] == 4) seat_goes_out(p);
  touch_on_after(2.0f);
}

void Ludo::seat_goes_out(int p) {
  bonus_turn[p] = 0;
  ++seats_finished;
  seat_place[p] = seats_finished;
  // The last seat may still finish while the popup's delay runs; that place
  // has no crown.
  if (seats_finished < static_cast<int>(crown.size()))
    if (engine::Sprite* c = crown[seats_finished]) c->set_position(path[seat_rules(p).crown_spot]);
  if (seats_finished == seat_count() - 1) {
    schedule_once(&Ludo::popup, seat_rules(p).popup_delay[seat_count() - 2]);
    return;
  }
  dice[p]->set_tag(kDiceOut);
  dice[p]->set_opacity(kDone);
  pass_turn(p, 0);
  // The move is over: a tick left running would count down the roll of the
  // seat that plays next and pass the turn a second time.
  unschedule(kMoveTick[p]);
}

void Ludo::end_move(int p) {
  // A move cancelled by a touch on a token that could not move made no step
  // to stop its marks; left on they would offer that token to the next turn.
  stop_rings(p);
  if (seat_in_play(p) && (last_roll[p] == 6 || bonus_turn[p] == 1)) {
    whose_turn = p;
    dice[p]->set_opacity(kInPlay);
  } else {
    pass_turn(p, 0);
  }
  unschedule(kMoveTick[p]);
  bonus_turn[p] = 0;
}
