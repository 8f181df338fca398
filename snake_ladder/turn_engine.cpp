#include <cstdint>
#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "engine/engine.h"
#include "screens/node_builders.h"
#include "snake_ladder/SnakeLadder.h"
#include "snake_ladder/Snake_LevelScreen.h"

using namespace engine::act;
using engine::Vec2;

namespace {

constexpr float kRollDelay = 0.5f;
constexpr int kRollFrames = 15;
constexpr float kRollFrameTime = 0.08f;
constexpr float kRollShown = 1.0f;
constexpr float kPanelFoldDelay = 2.2f;
constexpr float kWalkDelay = 1.2f;
// Must stay longer than kWalkDelay plus kStepInterval: the first step comes at most 1.2 + 0.5 =
// 1.7 seconds after the throw and pushes the turn's end back before these 2 seconds run out.
constexpr float kNothingToMove = 2.0f;
constexpr float kStepInterval = 0.5f;
constexpr float kLandingDelay = 1.0f;
constexpr float kSlideTime = 1.0f;
constexpr float kShiftOfDoubled = 8;
constexpr float kDiceGrowDelay = 0.5f;
constexpr float kPanelGrowDelay = 0.2f;
constexpr float kGrowTime = 0.5f;
constexpr float kInputBack = 1.2f;
constexpr float kComputerDelay = 0.5f;
constexpr float kJumpHeight = 10;

// Indexed by a random value AND 7.
constexpr const char* kPraise[] = {"cool.mp3", "Fantastic!.mp3", "good.mp3",    "Fantastic!.mp3",
                                   "nice.mp3", "owsome.mp3",     "Perfect.mp3", "pretty.mp3"};

engine::Vec2 centre_of(const engine::Sprite* marker) { return marker->position(); }

// A missing picture never overlaps. Both nodes must share a parent, since bounding boxes are in
// the parent's space; hidden markers count as well.
bool overlaps(const engine::Node* a, const engine::Node* b) {
  return a && b && a->bounding_box().intersects(b->bounding_box());
}

}  // namespace

bool SnakeLadder::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  for (int i = 1; i <= MAX_PLAYER; ++i) {
    if (dice[i] && dice[i]->opacity() == 255 && dice[i]->bounding_box().contains(touch_point)) {
      // Input that an earlier turn would give back comes from this roll
      // now: otherwise the dice, still shown while it spins, could be rolled
      // twice. The computer's dimmed dice cannot be touched, so its roll
      // leaves the home button and back key answering.
      unschedule(&SnakeLadder::TouchOn);
      unschedule(&SnakeLadder::TurnTouchOn);
      start_roll(i);
      break;
    }
  }
  if (home_button && home_button->bounding_box().contains(touch_point)) leave_to_chooser();
  return true;
}

void SnakeLadder::on_key_released(engine::KeyCode key) {
  if (key == engine::KeyCode::back) leave_to_chooser();
}

void SnakeLadder::leave_to_chooser() {
  TouchOff();
  screens::fade_to(Snake_LevelScreen::scene());
}

void SnakeLadder::computerEnableDice(float) { start_roll(MAX_PLAYER); }

void SnakeLadder::start_roll(int player) {
  current_player = player;
  // Step compares this count with dice_value, so a remainder from the last turn would end the walk
  // at the wrong square.
  step_count[player] = 0;
  TouchOff();
  schedule_once(&SnakeLadder::DiceAnim, kRollDelay);
}

// Whoever cannot move still loses the turn through the isIntersect scheduled here. As stepup is
// one past the token's square, the target is stepup + dice_value - 1: from square 97 a 3 gives 98
// + 3 - 1 = 100 and is walked, while a 4 gives 101 and is not.
void SnakeLadder::DiceAnim(float) {
  int p = current_player;
  dice_value = static_cast<int>(random_value() % 6) + 1;
  if (dice[p]) {
    auto frames = frame_names("frame_%d.png", 1, kRollFrames);
    frames.push_back("dice_" + std::to_string(dice_value) + ".png");
    dice[p]->run_action(sequence({animate(frames, kRollFrameTime), delay(kRollShown), scale_to(0, 0)}));
  }
  if (turn_panel[p]) turn_panel[p]->run_action(sequence({delay(kPanelFoldDelay), scale_to(0, f.x, 0)}));
  app::play_effect("DICE_Anim_Sound.mp3");

  if (dice_value == 6 && !started[p]) {
    // The opening six only brings the token onto square 1.
    started[p] = true;
    // Changed only after the frames were built, so the dice shows a six while the token walks one
    // square.
    dice_value = 1;
  } else {
    schedule_once(&SnakeLadder::isIntersect, kNothingToMove);
  }
  // Only a move that ends on the last square at the latest is made.
  if (started[p] && stepup[p] + dice_value - 1 <= kLastSquare)
    schedule_once(&SnakeLadder::Kukri1Move, kWalkDelay);
}

void SnakeLadder::Kukri1Move(float) { schedule(&SnakeLadder::Step, kStepInterval); }

// stepup names the square to enter now and is raised afterwards: from square 5 with a 3 the token
// enters 6, 7 and 8, and stepup ends at 9. The turn and jump take 0.1 + 0.2 + 0.1 = 0.4 seconds,
// so they finish within the 0.5 second interval.
void SnakeLadder::Step(float) {
  int p = current_player;
  app::play_effect("click.mp3");
  step_count[p] += 1;
  if (token_sprite[p] && square_marker[stepup[p]])
    token_sprite[p]->run_action(
        sequence({rotate_to(0.1f, -45), jump_to(0.2f, centre_of(square_marker[stepup[p]]), kJumpHeight, 1),
                  rotate_to(0.1f, 0)}));
  stepup[p] += 1;
  engine::log("stepup[%d] =%d", p, stepup[p]);
  // Steps come every 0.5 seconds and the check waits 1 second, so each step postpones it and only
  // the square of the last one counts; snakes and ladders passed on the way are ignored.
  rearm(&SnakeLadder::LadderTouch, kLandingDelay);
  rearm(&SnakeLadder::isIntersect, kLandingDelay);
  schedule_once(&SnakeLadder::TouchOn, kLandingDelay);
  if (step_count[p] == dice_value || stepup[p] == kLastSquare + 1) {
    unschedule(&SnakeLadder::Step);
    TouchOff();
  }
}

// Removing the pending call first makes the delay count from now.
void SnakeLadder::rearm(void (SnakeLadder::*callback)(float), float delay) {
  unschedule(callback);
  schedule_once(callback, delay);
}

// The win is tested before any jump and for all tokens, but snakes and ladders only for the player
// who moved. If nothing matches, the isIntersect set by the last step passes the turn.
void SnakeLadder::LadderTouch(float) {
  for (int i = 1; i <= MAX_PLAYER; ++i) {
    if (overlaps(token_sprite[i], square_marker[kLastSquare])) {
      LEVEL_COMPLETE(1.0f);
      return;
    }
  }
  int p = current_player;
  for (int k = 1; k <= snake_ladder::kSnakes; ++k) {
    if (overlaps(token_sprite[p], square_marker[snake_head[k]])) {
      app::play_effect("Snake.mp3");
      return slide(p, snake_tail[k], "SNAKE stepup[%d] =%d");
    }
    if (overlaps(token_sprite[p], square_marker[ladder_foot[k]])) {
      app::play_effect(kPraise[random_value() & 7]);
      return slide(p, ladder_top[k], "LADDER stepup[%d] =%d");
    }
  }
}

void SnakeLadder::slide(int player, int to, const char* log_format) {
  stepup[player] = to;
  if (token_sprite[player] && square_marker[to])
    token_sprite[player]->run_action(move_to(kSlideTime, centre_of(square_marker[to])));
  engine::log(log_format, player, to);
  // Restores the rule that stepup is one past the square: after the snake to 8 it is 9, the next
  // square to enter.
  stepup[player] += 1;
  // Replaces the isIntersect left by the last step, so the turn passes and positions are compared
  // only when the slide has ended.
  rearm(&SnakeLadder::isIntersect, kSlideTime);
}

void SnakeLadder::isIntersect(float) {
  // Only the last player's token is looked at; the other one is moved aside.
  if (engine::Sprite* last = token_sprite[MAX_PLAYER]) {
    for (int i = 1; i < MAX_PLAYER; ++i)
      if (token_sprite[i] && token_sprite[i]->position() == last->position())
        token_sprite[i]->set_position(token_sprite[i]->position() - Vec2{kShiftOfDoubled * f.x, 0});
  }
  pass_turn_to(current_player == MAX_PLAYER ? 1 : current_player + 1);
  // Kept apart from the steps' re-enable: one of those falling due in this
  // frame would otherwise swallow this one, and the computer's roll would
  // then leave home and back dead until its first step.
  schedule_once(&SnakeLadder::TurnTouchOn, kInputBack);
  if (current_player != MAX_PLAYER && IsComputerEnable)
    schedule_once(&SnakeLadder::computerEnableDice, kComputerDelay);
}

// Only shows whose turn it is; the thrower's dice and panel have been shrunk by DiceAnim.
void SnakeLadder::pass_turn_to(int next) {
  if (dice[next]) dice[next]->run_action(sequence({delay(kDiceGrowDelay), scale_to(kGrowTime, avg)}));
  if (turn_panel[next])
    turn_panel[next]->run_action(sequence({delay(kPanelGrowDelay), scale_to(kGrowTime, avg)}));
}

void SnakeLadder::TouchOn(float) { app::set_touch_gate(true); }
void SnakeLadder::TurnTouchOn(float) { TouchOn(0); }
