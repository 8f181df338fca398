#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/pcg32.h"
#include "tests/ludo/ludo_test_helpers.h"

namespace {

using flow::kFrameSlack;
using ludo_test::kDice;
using ludo_test::start;

bool gate_on(ludo_test::Match& m) { return m.run->engine().events().enabled(); }

// Seat 1's only movable token walks one square by itself (rolled at 2.5 s,
// its step at frame 275, input due back at frame 335); seat 2 rolls a six at
// 5.4 s and brings a token out around the frame that re-enable falls due. Whatever the frame, input comes
// back 1 s after the bring-out and the back key then leaves the match.
TEST(LudoInput, BringingOutAsTheLastStepsReEnableFallsDueLeavesInputComingBack) {
  constexpr int kReEnableDue = 335;
  for (int frame = kReEnableDue - 3; frame <= kReEnableDue + 3; ++frame) {
    const double tap = (frame - 0.5) / 60;
    SCOPED_TRACE("bring-out at " + std::to_string(tap));
    auto m = start(2);
    m->dice.rolls = {1, 6};
    m->at(0.1);
    m->place(1, 1, 5);
    m->tap(2.5, kDice[1]);
    m->tap(5.4, kDice[2]);
    m->tap(tap, ludo_test::yard_spot(*m->ludo, 2, 1));
    m->at(tap + 2 * kFrameSlack);
    ASSERT_EQ(m->ludo->token_pos[2][1], ludo::seat_rules(2).start_square);
    EXPECT_FALSE(gate_on(*m));
    m->at(tap + 1.0 + 2 * kFrameSlack);
    EXPECT_TRUE(gate_on(*m));
    m->run->add_events(flow::script(std::to_string(tap + 1.5) + " back\n"));
    m->at(tap + 2);
    EXPECT_EQ(flow::trace_starting(*m->run, "scene Ludo_LevelScreen").size(), 1u);
  }
}

// A touch on a token that cannot move takes back the automatic move of the
// one that could; that token's ring, shown with the roll, goes when the turn
// passes.
TEST(LudoInput, ACancelledTokensRingGoesWhenTheTurnPasses) {
  auto m = start(2);
  m->dice.rolls = {3};
  m->at(0.1);
  m->place(1, 1, 5);
  m->place(1, 2, 77);
  m->tap(2.5, kDice[1]);
  m->tap(3.0, m->ludo->path[77]);
  m->at(4.2);
  engine::Sprite* ring = m->ludo->token_ring[1][1];
  EXPECT_TRUE(ring->visible()) << "the roll marks the token that fits";
  EXPECT_FALSE(m->ludo->token_ring[1][2]->visible());
  m->run->run_until(20, [&] { return m->ludo->whose_turn == 2; });
  ASSERT_EQ(m->ludo->whose_turn, 2);
  EXPECT_EQ(m->ludo->token_pos[1][1], 5) << "the cancelled move is not made";
  EXPECT_FALSE(ring->visible());
  EXPECT_EQ(ring->running_action_count(), 0u);
  m->at(m->run->time() + 3);
  EXPECT_FALSE(ring->visible());
}

// A child tapping fast and at random, mostly on the dice and the tokens of
// the seat to play, sometimes on a yard or anywhere: in matches of two to
// four seats over many seeds, input is never off for longer than the longest
// move takes (a chosen six: 0.5 s to its first step, 3 s of steps, 2 s after
// the last).
TEST(LudoInput, InputIsNeverOffLongerThanAMoveUnderRandomPlay) {
  constexpr double kLongestOff = 5.5;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    const int seats = 2 + static_cast<int>(seed % 3);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(seats) + " seats");
    auto m = start(seats);
    engine::Pcg32 child(seed, 3);
    auto pick = [&](int n) { return static_cast<int>(child.next_u32() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 2000; ++i) m->dice.rolls.push_back(1 + pick(6));
    double off_since = -1, longest = 0;
    while (m->run->time() < 400 && !m->ludo->result_layer) {
      const int p = m->ludo->whose_turn;
      engine::Vec2 at{static_cast<float>(pick(768)), static_cast<float>(pick(1024))};
      const int kind = pick(8);
      if (kind < 3) {
        at = kDice[p];
      } else if (kind < 6) {
        at = m->token(p, 1 + pick(4))->position();
      } else if (kind == 6) {
        at = ludo_test::yard_spot(*m->ludo, p, 1 + pick(4));
      } else if (at.y > 900) {
        at.y = 500;  // clear of the home button
      }
      m->tap(m->run->time() + 0.001, at);
      for (int frames = 1 + pick(6); frames > 0; --frames) {
        m->run->step();
        const bool on = m->run->engine().events().enabled();
        if (!on && off_since < 0) off_since = m->run->time();
        if (on) off_since = -1;
        if (off_since >= 0) longest = std::max(longest, m->run->time() - off_since);
      }
    }
    EXPECT_LE(longest, kLongestOff);
    EXPECT_EQ(flow::running(*m->run), "Ludo");
  }
}

}  // namespace
