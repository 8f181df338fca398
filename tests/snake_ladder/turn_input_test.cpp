#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/snake_ladder/match_fixture.h"

namespace {

using snake_ladder_test::kDice1;
using snake_ladder_test::kHome;
using snake_ladder_test::MatchTest;

constexpr double kSlack = 1.0 / 60 + 1e-6;

class SnakeLadderInput : public MatchTest {
 protected:
  // Player 1 against the computer on `seed`, tapping its dice every quarter
  // second while `tapping_dice`; `after_frame` is asked after every frame whether to stop. Ends
  // with the result popup, when the match is left (then null), or after 1500 s.
  SnakeLadder* play(std::uint64_t seed, const std::function<bool(SnakeLadder&)>& after_frame) {
    random_.fallback = platform::SeededRandom(seed);
    SnakeLadder& m = *start(2, true, static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed));
    frame_ = 0;
    tapping_dice = true;
    while (now() < 1500) {
      if (tapping_dice && frame_ % 15 == 0) tap(kDice1);
      run_until(now() + 1.0 / 60);
      // A match left for the chooser is gone.
      if (match() != &m || m.popup_layer || after_frame(m)) break;
    }
    return match() == &m ? &m : nullptr;
  }
  bool tapping_dice = true;
};

// Whole matches against the computer: while the computer plays, input is
// never off for more than a second (its roll and each landing), and no
// stretch of the player's own turn outlasts the roll's walk.
TEST_F(SnakeLadderInput, InputIsNeverOffLongWhileTheComputerPlays) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    double off_since = -1;
    int off_by = 0, computer_stretches = 0;
    double longest_computer = 0, longest = 0;
    SnakeLadder* m = play(seed, [&](SnakeLadder& match) {
      if (!gate_on() && off_since < 0) {
        off_since = now();
        off_by = match.current_player;
      } else if (gate_on() && off_since >= 0) {
        const double stretch = now() - off_since;
        longest = std::max(longest, stretch);
        if (off_by == 2) {
          ++computer_stretches;
          longest_computer = std::max(longest_computer, stretch);
        }
        off_since = -1;
      }
      return false;
    });
    ASSERT_TRUE(m && m->popup_layer) << "no winner in 1500 s";
    EXPECT_GT(computer_stretches, 0);
    EXPECT_LE(longest_computer, 1.0 + kSlack);
    EXPECT_LE(longest, 4.0);
  }
}

// The home button, tapped again and again from any moment of any of the
// computer's first turns, leads to the chooser within a second; the player
// leaves its own dice alone from the start of that turn.
TEST_F(SnakeLadderInput, HomeAnswersWithinASecondAtAnyMomentOfTheComputersTurn) {
  constexpr std::uint64_t kSeed = 3;
  for (int turn = 1; turn <= 8; ++turn) {
    for (double into = 0; into <= 3.5; into += 0.25) {
      SCOPED_TRACE("computer turn " + std::to_string(turn) + ", " + std::to_string(into) + " s in");
      int turns_seen = 0, last_player = 0;
      double probe_from = -1;
      play(kSeed, [&](SnakeLadder& match) {
        if (match.current_player == 2 && last_player != 2 && ++turns_seen == turn) {
          probe_from = now() + into;
          tapping_dice = false;
        }
        last_player = match.current_player;
        if (probe_from >= 0 && now() >= probe_from) {
          if (now() > probe_from + 1.0) return true;
          tap(kHome);
        }
        return false;
      });
      ASSERT_GE(probe_from, 0) << "the match ended first";
      run_until(now() + 2);
      EXPECT_EQ(running_class(), "Snake_LevelScreen");
      engine_->events().set_enabled(true);
    }
  }
}

}  // namespace
