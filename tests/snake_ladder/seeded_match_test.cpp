#include <gtest/gtest.h>

#include <string>

#include "platform/common/seeded_random.h"
#include "snake_ladder/SnakeLadder.h"
#include "tests/flow_helpers.h"

namespace {

std::unique_ptr<platform::HeadlessRun> match(std::uint64_t seed) {
  platform::HeadlessOptions o;
  o.start_class = "SnakeLadder";
  o.seed = seed;
  o.globals = {{"MAX_PLAYER", "2"}};
  o.put_ints = {{"temp", 1}};
  o.put_strings = {{"PLAYER_1_NAME", "Ann"}, {"PLAYER_2_NAME", "Bo"}};
  auto run = flow::start(o);
  run->add_events(flow::script("0.5 tap 130 98\n"));
  return run;
}

// The seed alone decides board, layout and roll: the match draws them, in
// this order, from the app's one random source.
// Seeds 5 and 8 roll the opening six, 1 and 7 do not.
TEST(SnakeLadderSeeded, TheSeedDecidesBoardLayoutAndRoll) {
  for (std::uint64_t seed : {1u, 5u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    platform::SeededRandom same(seed);
    int board = static_cast<int>(same.next_u32() & 7) + 1;
    int layout = static_cast<int>(same.next_u32() % 5) + 1;
    int roll = static_cast<int>(same.next_u32() % 6) + 1;

    auto run = match(seed);
    auto* m = dynamic_cast<SnakeLadder*>(flow::screen(*run));
    ASSERT_TRUE(m);
    run->run_until(6);
    EXPECT_EQ(m->board_sprite->picture(), "SnakeLadderBoard_" + std::to_string(board) + ".png");
    EXPECT_TRUE(flow::first_time(*run, "Rand_playArea=" + std::to_string(layout), false));
    EXPECT_EQ(m->name_label[2]->text(), "Bo");
    EXPECT_EQ(m->dice_value, roll == 6 ? 1 : roll);
    // Only the opening six brings the token onto the board.
    auto entered = flow::first_time(*run, "stepup[1] =2", false);
    EXPECT_EQ(entered.has_value(), roll == 6);
    if (entered) {
      EXPECT_NEAR(*entered, 2.7, flow::kFrameSlack);
    }
    EXPECT_FLOAT_EQ(m->dice[2]->scale_x(), 1);

    auto again = match(seed);
    again->run_until(6);
    EXPECT_EQ(flow::lines(*again, false), flow::lines(*run, false));
  }
}

// Seed 1 against the computer: player 1's roll moves nothing, the computer
// rolls at 3.98 s and input is back 1.2 s after the turn passed, while the
// computer's dice still spins.
TEST(SnakeLadderSeeded, TheHomeButtonAnswersDuringTheComputersRoll) {
  platform::HeadlessOptions o;
  o.start_class = "SnakeLadder";
  o.seed = 1;
  o.globals = {{"MAX_PLAYER", "2"}, {"IsComputerEnable", "1"}};
  auto run = flow::start(o);
  run->add_events(flow::script("1.0 tap 130 98\n5.0 tap 384 950\n"));
  run->run_until(6.5);
  auto chooser = flow::first_time(*run, "scene Snake_LevelScreen fade 1", true);
  ASSERT_TRUE(chooser);
  EXPECT_NEAR(*chooser, 5.0, flow::kFrameSlack);
}

}  // namespace
