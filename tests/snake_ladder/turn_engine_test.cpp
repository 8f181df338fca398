/*
 * Plays Snake and Ladder matches on headless services and checks the turn rules and their timing.
 * A test starts a match, places tokens directly, queues the values the dice will draw, taps a dice
 * or button and then steps frames to chosen moments. Expected times are seconds since the frame
 * counter was last zeroed, with checks placed about 0.05 s either side of an event. Queue values
 * only after starting the match, because starting it replaces the whole queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/snake_ladder/match_fixture.h"

namespace {

using snake_ladder_test::kDice1;
using snake_ladder_test::kDice2;
using snake_ladder_test::kHome;
using snake_ladder_test::MatchTest;

// Layout 1: snakes 29, 36, 86, 88, 97; ladders 3, 15, 26, 48, 59.
class SnakeLadderTurn : public MatchTest {
 protected:
  // Starts a new match on every call, so a reference from an earlier call must not be used
  // afterwards. The second 0 picks layout 1 (0 % 5 + 1), which the squares in the cases below rely
  // on.
  SnakeLadder& two_players(bool computer = false) { return *start(2, computer, 0, 0); }
};

TEST_F(SnakeLadderTurn, ExactFinish) {
  struct Case {
    int from;
    int roll;
    int ends_on;
    bool wins;
  };
  // From 95 a five wins exactly on 100, while a six would overshoot and leaves the token on 95.
  // From 0 only a six enters, and it lands on square 1 rather than 6.
  const Case cases[] = {
      {95, 5, 100, true}, {95, 6, 95, false}, {99, 1, 100, true}, {99, 2, 99, false}, {0, 3, 0, false},
      {0, 5, 0, false},   {0, 6, 1, false},   {10, 6, 16, false}, {90, 4, 94, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " roll " + std::to_string(c.roll));
    SnakeLadder& m = two_players();
    // The counter runs on from the previous case; without the reset run_until would find its
    // target already passed and step no frames.
    frame_ = 0;
    put_on(m, 1, c.from);
    queue_rolls({c.roll});
    tap(kDice1);
    run_until(8);
    EXPECT_EQ(square_of(m, 1), c.ends_on);
    // A token that has not started stands beside the board, so there is no square marker to
    // compare it with.
    if (c.ends_on > 0) {
      EXPECT_EQ(m.token_sprite[1]->position(), m.square_marker[c.ends_on]->position());
    }
    EXPECT_EQ(m.popup_layer != nullptr, c.wins);
    // Otherwise the turn passed, with no extra roll after a six.
    EXPECT_EQ(m.dice[2]->scale_x(), c.wins ? 0 : 1);
  }
}

TEST_F(SnakeLadderTurn, AMoveFollowsItsTimeline) {
  SnakeLadder& m = two_players();
  put_on(m, 1, 10);
  queue_rolls({4});
  tap(kDice1);
  run_until(0.1);
  EXPECT_FALSE(gate_on());
  EXPECT_EQ(m.current_player, 1);
  run_until(0.45);
  EXPECT_EQ(effects_named("DICE_Anim_Sound.mp3"), 0u);
  run_until(0.55);
  EXPECT_EQ(effects_named("DICE_Anim_Sound.mp3"), 1u);
  EXPECT_EQ(m.dice_value, 4);
  run_until(2.75);
  EXPECT_EQ(m.turn_panel[1]->scale_y(), 0);
  EXPECT_GT(m.dice[1]->scale_x(), 0);
  run_until(2.85);
  EXPECT_EQ(m.dice[1]->scale_x(), 0);
  EXPECT_EQ(m.dice[1]->picture(), "dice_4.png");
  // Steps at 2.2, 2.7, 3.2 and 3.7; input returns 1.0 s after the first.
  run_until(3.1);
  EXPECT_EQ(effects_named("click.mp3"), 2u);
  EXPECT_FALSE(gate_on());
  // The last step at 3.7 turns input off again, so it is on only between about 3.2 and 3.7.
  run_until(3.25);
  EXPECT_EQ(effects_named("click.mp3"), 3u);
  EXPECT_TRUE(gate_on());
  run_until(3.75);
  EXPECT_EQ(effects_named("click.mp3"), 4u);
  // stepup holds the square plus one: 10 + 4 = 14 is logged as 15.
  EXPECT_TRUE(logged("stepup[1] =15"));
  EXPECT_FALSE(gate_on());
  // The landing check and the passing at 4.7; the next dice grows from 5.2.
  run_until(4.65);
  EXPECT_FALSE(gate_on());
  run_until(4.75);
  EXPECT_TRUE(gate_on());
  run_until(5.15);
  EXPECT_EQ(m.dice[2]->scale_x(), 0);
  run_until(5.3);
  EXPECT_GT(m.dice[2]->scale_x(), 0);
  run_until(6);
  EXPECT_FLOAT_EQ(m.dice[2]->scale_x(), 1);
  EXPECT_FLOAT_EQ(m.turn_panel[2]->scale_x(), 1);
  EXPECT_EQ(effects_named("click.mp3"), 4u);
  EXPECT_EQ(square_of(m, 1), 14);
}

TEST_F(SnakeLadderTurn, SnakesAndLaddersSlideAndThenThePassing) {
  struct Case {
    int from;
    int roll;
    std::uint32_t voice;
    int lands;
    int ends_on;
    const char* sound;
    const char* line;
  };
  const Case cases[] = {
      {25, 4, 0, 29, 8, "Snake.mp3", "SNAKE stepup[1] =8"},
      {12, 3, 4, 15, 33, "nice.mp3", "LADDER stepup[1] =33"},
      {0, 6, 0, 1, 1, "", ""},
      {55, 4, 11, 59, 78, "Fantastic!.mp3", "LADDER stepup[1] =78"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SnakeLadder& m = two_players();
    frame_ = 0;
    put_on(m, 1, c.from);
    queue_rolls({c.roll});
    // Queued behind the roll, so the dice takes its value first and this one is left for the jump.
    queue_value(c.voice);
    tap(kDice1);
    // Entering the board is a single step whatever the dice shows. From 12 a three takes three
    // steps, the last at 2.2 + 0.5 * 2 = 3.2; the ladder is then checked at 4.25 and the turn
    // passes at 5.2.
    int steps = c.from == 0 ? 1 : c.roll;
    double last_step = 2.2 + 0.5 * (steps - 1);
    run_until(last_step + 1.0 + 0.05);
    if (*c.sound) {
      // Played effects add up over all cases, so a count of one needs a different sound in each
      // row.
      EXPECT_EQ(effects_named(c.sound), 1u);
      EXPECT_TRUE(logged(c.line));
    }
    EXPECT_EQ(square_of(m, 1), c.ends_on);
    // After a slide the turn passes when the slide ends.
    double passed = last_step + (*c.sound ? 2.0 : 1.0);
    run_until(passed + 0.45);
    EXPECT_EQ(m.dice[2]->scale_x(), 0);
    run_until(passed + 1.0 + 0.05);
    EXPECT_FLOAT_EQ(m.dice[2]->scale_x(), 1);
    EXPECT_EQ(m.token_sprite[1]->position(), m.square_marker[c.ends_on]->position());
    EXPECT_EQ(square_of(m, 1), c.ends_on) << "the square reached by a slide is not tested again";
  }
}

TEST_F(SnakeLadderTurn, TheComputerRollsItsOwnTurnOnly) {
  SnakeLadder& m = two_players(true);
  put_on(m, 2, 40);
  // The dimmed dice answers no touch, even when shown.
  m.dice[2]->set_scale(1);
  tap(kDice2);
  run_until(0.6);
  EXPECT_EQ(m.current_player, 0);
  m.dice[2]->set_scale(0);
  frame_ = 0;
  // Player 1 draws the two, which does not bring its token onto the board; the computer draws the
  // four.
  queue_rolls({2, 4});
  tap(kDice1);
  run_until(2.5 + 0.05);
  EXPECT_EQ(square_of(m, 1), 0);
  EXPECT_EQ(m.current_player, 1);
  run_until(3.0 + 0.05);
  EXPECT_EQ(m.current_player, 2);
  EXPECT_FALSE(gate_on());
  run_until(3.5 + 0.05);
  EXPECT_EQ(effects_named("DICE_Anim_Sound.mp3"), 2u);
  EXPECT_EQ(m.dice_value, 4);
  // Walk 44, then the turn goes back to player 1, who rolls by hand.
  run_until(12);
  EXPECT_EQ(square_of(m, 2), 44);
  EXPECT_EQ(m.dice[2]->opacity(), 150);
  EXPECT_FLOAT_EQ(m.dice[1]->scale_x(), 1);
  // Still two rolls: player 1's dice is back but waits for a touch.
  EXPECT_EQ(effects_named("DICE_Anim_Sound.mp3"), 2u);
  EXPECT_TRUE(gate_on());
  // The current player changes when a dice is rolled, not when the turn passes, so it still names
  // the computer.
  EXPECT_EQ(m.current_player, 2);
}

TEST_F(SnakeLadderTurn, ADiceIsRolledOnceEvenWhenTouchedWhileItGrows) {
  SnakeLadder& m = two_players();
  put_on(m, 1, 10);
  // The five is a marker: a second roll of dice 2 would draw it and show up in dice_value.
  queue_rolls({2, 2, 5});
  tap(kDice1);
  // Steps at 2.2 and 2.7, input back at 3.2; the turn passes at 3.7 and
  // dice 2 grows from 4.2, with more input due at 4.9.
  run_until(4.3);
  // Makes sure the first tap arrives while input is on, so that it really tests the growing dice.
  ASSERT_TRUE(gate_on());
  tap(kDice2);
  run_until(5.1);
  tap(kDice2);
  run_until(7);
  EXPECT_EQ(effects_named("DICE_Anim_Sound.mp3"), 2u);
  EXPECT_EQ(m.dice_value, 2);
  EXPECT_EQ(square_of(m, 2), 0);
}

TEST_F(SnakeLadderTurn, DoubledTokensShiftOnlyAgainstTheLastPlayer) {
  struct Case {
    int players;
    int shifted;
  };
  for (Case c : {Case{2, 1}, Case{3, 0}}) {
    SCOPED_TRACE(c.players);
    SnakeLadder& m = *start(c.players, false, 0, 0);
    frame_ = 0;
    put_on(m, 1, 10);
    put_on(m, 2, 12);
    const engine::Vec2 last_at = m.token_sprite[c.players]->position();
    queue_rolls({2});
    tap(kDice1);
    run_until(5);
    EXPECT_EQ(square_of(m, 1), 12);
    engine::Vec2 centre = m.square_marker[12]->position();
    // With two players, player 2 is the last one and player 1 stops 8 to the left of the centre.
    // With three, player 2 is not the last, so both tokens share the centre of square 12.
    EXPECT_EQ(m.token_sprite[1]->position(), (engine::Vec2{centre.x - 8 * c.shifted, centre.y}));
    EXPECT_EQ(m.token_sprite[c.players]->position(), last_at) << "the last token is never moved aside";
  }
}

// Every snake and every ladder of every layout: a token one square short of
// its start, rolling one, ends on its other end.
TEST_F(SnakeLadderTurn, EverySnakeAndLadderOfEveryLayoutIsTaken) {
  for (int number = 1; number <= snake_ladder::kLayouts; ++number) {
    const snake_ladder::Layout& l = snake_ladder::layout(number);
    std::vector<snake_ladder::Jump> jumps(l.snakes.begin(), l.snakes.end());
    jumps.insert(jumps.end(), l.ladders.begin(), l.ladders.end());
    for (const snake_ladder::Jump& jump : jumps) {
      SCOPED_TRACE("layout " + std::to_string(number) + " from " + std::to_string(jump.from));
      // Layout numbers count from 1 but the drawn value from 0, hence the minus one.
      SnakeLadder& m = *start(2, false, 0, static_cast<std::uint32_t>(number - 1));
      frame_ = 0;
      // Works only for jumps starting above square 1, since a token on square 0 is not started and
      // a one would not bring it in.
      put_on(m, 1, jump.from - 1);
      queue_rolls({1});
      queue_value(0);
      tap(kDice1);
      run_until(6);
      EXPECT_EQ(square_of(m, 1), jump.to);
    }
  }
}

TEST_F(SnakeLadderTurn, HomeButtonAndBackKeyLeaveForTheChooser) {
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "back key" : "home button");
    two_players();
    frame_ = 0;
    if (by_key) {
      back_key();
    } else {
      tap(kHome);
    }
    run_until(0.05);
    EXPECT_FALSE(gate_on());
    run_until(1.2);
    EXPECT_EQ(running_class(), "Snake_LevelScreen");
    // Leaving turned input off on the engine that both passes share, so it is turned on again for
    // the next one.
    engine_->events().set_enabled(true);
  }
}

TEST_F(SnakeLadderTurn, TouchesElsewhereDoNothing) {
  SnakeLadder& m = two_players();
  tap({384, 512});
  tap(kDice2);
  // Well past the half second after which an accepted tap would have played the dice sound.
  run_until(3);
  EXPECT_TRUE(gate_on());
  EXPECT_EQ(m.current_player, 0);
  EXPECT_EQ(running_class(), "SnakeLadder");
  EXPECT_TRUE(audio_.effects().empty());
}

}  // namespace
