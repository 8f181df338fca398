/*
 * Plays whole matches from fixed seeds, tapping every player's dice each quarter second until the
 * winner's popup opens, then checks the final standings. The seeds make a failing match
 * repeatable.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/snake_ladder/match_fixture.h"

namespace {

using snake_ladder_test::MatchTest;

class SnakeLadderWholeMatch : public MatchTest {};

// Players who tap their dice as soon as they can always reach a winner:
// input always comes back and every move stays on the board.
TEST_F(SnakeLadderWholeMatch, TappingTheDiceAlwaysEndsInOneWinner) {
  struct Case {
    int players;
    bool computer;
    std::uint64_t seed;
  };
  const Case cases[] = {{2, true, 3}, {4, false, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE("players " + std::to_string(c.players) + " seed " + std::to_string(c.seed));
    random_.fallback = platform::SeededRandom(c.seed);
    SnakeLadder* m =
        start(c.players, c.computer, static_cast<std::uint32_t>(c.seed), static_cast<std::uint32_t>(c.seed));
    frame_ = 0;
    // The 1500 second limit ends the loop if a match gets stuck, and the assertion after it then
    // fails.
    for (double t = 0.25; t < 1500 && !m->popup_layer; t += 0.25) {
      for (int p = 1; p <= c.players; ++p) tap(snake_ladder::seat(p).dice_centre);
      run_until(t);
    }
    ASSERT_TRUE(m->popup_layer);
    int winners = 0;
    for (int p = 1; p <= c.players; ++p) {
      // stepup is the square plus one, so 1 means not yet entered and 101 means square 100, the
      // winning one.
      EXPECT_GE(m->stepup[p], 1);
      EXPECT_LE(m->stepup[p], 101);
      winners += m->stepup[p] == 101;
    }
    EXPECT_EQ(winners, 1);
    ASSERT_TRUE(m->winner_token);
    EXPECT_EQ(m->winner_token->picture(), "cookery_" + std::to_string(m->current_player) + ".png");
    run_until(now() + 2);
    EXPECT_TRUE(gate_on());
  }
}

}  // namespace
