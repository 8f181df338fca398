/*
 * Plays a match to its end and checks the popup that follows: how it grows, what it shows, which
 * taps it ignores and where its two buttons and the back key lead. Most tests begin with player
 * 1's win and then move the clock on from there. Times are seconds on the fixture's frame counter,
 * so a test that plays a second match must reset that counter first.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/menus/menu_test_helpers.h"
#include "tests/snake_ladder/match_fixture.h"

namespace {

using snake_ladder_test::kDice1;
using snake_ladder_test::kDice2;
using snake_ladder_test::kHome;
using snake_ladder_test::MatchTest;

constexpr engine::Vec2 kLevelButton{230, 412};
constexpr engine::Vec2 kReplayButton{538, 412};

// Layout 1; player 1 stands on 98 and rolls 2 to win at 3.7 (steps at 2.2
// and 2.7, landing check at 3.7).
class SnakeLadderResult : public MatchTest {
 protected:
  // Returns one frame after the landing check, when the popup has only begun to grow. The times
  // hold only if frame_ is 0 on entry.
  SnakeLadder& won_by_player_1(bool computer = false) {
    SnakeLadder& m = *start(2, computer, 0, 0);
    put_on(m, 1, 98);
    queue_rolls({2});
    tap(kDice1);
    run_until(3.7 + 0.02);
    return m;
  }
};

TEST_F(SnakeLadderResult, PopupGrowsWithTheWinnersToken) {
  SnakeLadder& m = won_by_player_1();
  ASSERT_TRUE(m.popup_layer);
  EXPECT_EQ(m.popup_layer->local_z(), 100);
  EXPECT_LT(m.popup_layer->scale_x(), 0.2f);
  ASSERT_TRUE(m.winner_token);
  EXPECT_EQ(m.winner_token->picture(), "cookery_1.png");
  EXPECT_EQ(m.winner_token->position(), (engine::Vec2{384, 450}));
  std::size_t sounds = audio_.effects().size();
  run_until(4.8);
  EXPECT_FLOAT_EQ(m.popup_layer->scale_x(), 1);
  EXPECT_FLOAT_EQ(m.winner_token->scale_x(), 2);
  EXPECT_EQ(audio_.effects().size(), sounds) << "the popup plays nothing";
  ASSERT_TRUE(m.popup_level_item && m.popup_replay_item && m.complete_title);
  EXPECT_EQ(m.popup_level_menu->position(), kLevelButton);
  EXPECT_EQ(m.popup_replay_menu->position(), kReplayButton);
  EXPECT_EQ(m.complete_title->picture(), "Level-sompleted.png");
  EXPECT_TRUE(gate_on());
}

TEST_F(SnakeLadderResult, TheComputerCanWinAndNothingMovesAfterwards) {
  SnakeLadder& m = *start(2, true, 0, 0);
  put_on(m, 2, 98);
  // Player 1 draws the 3, which does not bring a token into play; the computer draws the 2 and
  // goes from 98 to 100.
  queue_rolls({3, 2});
  tap(kDice1);  // player 1 cannot start; the computer rolls at 3.0, at 3.5
  run_until(9);
  ASSERT_TRUE(m.popup_layer);
  ASSERT_TRUE(m.winner_token);
  EXPECT_EQ(m.winner_token->picture(), "cookery_2.png");
  run_until(15);
  // One sound for each of the two rolls: a third would mean that play went on after the win.
  EXPECT_EQ(effects_named("DICE_Anim_Sound.mp3"), 2u);
  EXPECT_EQ(m.dice[1]->scale_x(), 0);
  EXPECT_EQ(m.turn_panel[1]->scale_y(), 0);
}

TEST_F(SnakeLadderResult, TapsOnThePopupAndTheBoardBeneathDoNothing) {
  SnakeLadder& m = won_by_player_1();
  run_until(5);
  std::size_t sounds = audio_.effects().size();
  for (engine::Vec2 at : {kHome, kDice1, kDice2, engine::Vec2{384, 512}, engine::Vec2{20, 20}}) tap(at);
  run_until(7);
  EXPECT_EQ(running_class(), "SnakeLadder");
  EXPECT_EQ(audio_.effects().size(), sounds);
  EXPECT_TRUE(gate_on());
  EXPECT_EQ(m.current_player, 1);
}

TEST_F(SnakeLadderResult, ReplayStartsANewMatchWithTheSamePlayers) {
  SnakeLadder& old = won_by_player_1(true);
  run_until(5);
  // Replaces whatever is still queued, before the new match draws its board and layout: (5 & 7) +
  // 1 = 6 and 2 % 5 + 1 = 3.
  random_.queued = {5, 2};
  tap(kReplayButton);
  run_until(5.1);
  ASSERT_TRUE(old.popup_replay_item) << "no popup: the win failed";
  EXPECT_EQ(effects_named("Tap.mp3"), 1u);
  EXPECT_GT(old.popup_replay_item->scale_x(), 1) << "the button pulses";
  run_until(6.2);
  ASSERT_EQ(running_class(), "SnakeLadder");
  SnakeLadder* fresh = match();
  ASSERT_TRUE(fresh && fresh->board_sprite && fresh->dice[2]);
  EXPECT_EQ(fresh->board_sprite->picture(), "SnakeLadderBoard_6.png");
  EXPECT_TRUE(logged("Rand_playArea=3"));
  // Half-transparent dice mark the computer's seat, so this shows that the opponent setting
  // survived the replay.
  EXPECT_EQ(fresh->dice[2]->opacity(), 150);
  EXPECT_FALSE(fresh->popup_layer);
  EXPECT_TRUE(gate_on());
}

TEST_F(SnakeLadderResult, LevelButtonAndBackKeyLeadToTheChooser) {
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "back key" : "level button");
    won_by_player_1();
    frame_ = 0;
    run_until(1.5);
    if (by_key) {
      back_key();
    } else {
      tap(kLevelButton);
    }
    run_until(2.8);
    EXPECT_EQ(running_class(), "Snake_LevelScreen");
    // The second pass needs its touches delivered, whatever state the change of screen left the
    // gate in.
    engine_->events().set_enabled(true);
    // Without this the counter would stand at 2.8, and the next win, due at 3.7, would not get
    // enough frames to happen.
    frame_ = 0;
  }
}

}  // namespace
