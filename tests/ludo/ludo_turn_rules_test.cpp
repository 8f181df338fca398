#include <gtest/gtest.h>

#include <optional>

#include "tests/ludo/ludo_test_helpers.h"

namespace {

using flow::kFrameSlack;
using ludo_test::kDice;
using ludo_test::start;

// Seat 1 rolls at 2.0 s with token 1 on `from` and the rest in the yard;
// a six is spent on token 1 at 4.0 s.
struct ExtraRollCase {
  const char* what;
  int from;
  int roll;
  // When the move has ended.
  double ended;
  int plays_next;
};

TEST(LudoTurnRules, ASixOrATokenComingHomeLetsTheSeatRollAgain) {
  const ExtraRollCase cases[] = {
      {"six", 10, 6, 7.5, 1},
      {"home with a one", 78, 1, 4.6, 1},
      {"plain three", 10, 3, 5.6, 2},
  };
  for (const ExtraRollCase& c : cases) {
    auto m = start(3);
    m->at(0.1);
    m->place(1, 1, c.from);
    m->dice.rolls = {c.roll};
    m->tap(2.0, kDice[1]);
    if (c.roll == 6) m->tap(4.0, m->ludo->path[c.from]);
    m->at(c.ended + kFrameSlack);
    EXPECT_EQ(m->ludo->whose_turn, c.plays_next) << c.what;
    EXPECT_EQ(m->ludo->dice[c.plays_next]->opacity(), ludo::kInPlay) << c.what;
    EXPECT_FALSE(m->ludo->is_scheduled(&Ludo::play_view)) << c.what;
  }
}

// The token may land exactly on its finish value but never pass it.
TEST(LudoTurnRules, AMoveThatOvershootsTheFinishIsNotMade) {
  struct Case {
    int roll;
    int lands;
  };
  for (const Case& c : {Case{2, ludo::seat_rules(1).yard_value}, Case{3, 77}}) {
    auto m = start(2);
    m->at(0.1);
    m->place(1, 1, 77);
    m->dice.rolls = {c.roll};
    m->tap(2.0, kDice[1]);
    m->at(2.0 + kFrameSlack);
    EXPECT_EQ(m->ludo->whose_turn, c.roll == 3 ? 2 : 1) << c.roll;
    m->at(5.0);
    EXPECT_EQ(m->ludo->token_pos[1][1], c.lands) << c.roll;
    EXPECT_EQ(m->ludo->finished_count[1], c.roll == 2 ? 1 : 0) << c.roll;
  }
}

std::optional<double> gate_on_after(const platform::HeadlessRun& run, double t) {
  for (double at : flow::times_of(run, "gate on", true))
    if (at > t) return at;
  return std::nullopt;
}

// Two tokens fit, so the player chooses at 4.0 s and the gate closes until
// after the last step.
TEST(LudoTurnRules, TheGateOpensOneOrTwoSecondsAfterTheLastStep) {
  struct Case {
    int from;
    int roll;
    double reopens_after_last_step;
  };
  for (const Case& c : {Case{10, 2, 1.0}, Case{10, 3, 2.0}, Case{78, 1, 2.0}}) {
    auto m = start(2);
    m->at(0.1);
    m->place(1, 1, c.from);
    m->place(1, 2, 30);
    m->dice.rolls = {c.roll};
    m->tap(2.0, kDice[1]);
    m->tap(4.0, m->ludo->path[c.from]);
    m->at(4.0 + 2 * kFrameSlack);
    ASSERT_EQ(flow::times_of(*m->run, "gate off", true).size(), 1u) << c.roll;
    const double last_step = 4.0 + 0.5 * c.roll;
    m->at(last_step + 2.5);
    auto on = gate_on_after(*m->run, 4.0);
    ASSERT_TRUE(on) << c.from << " + " << c.roll;
    EXPECT_NEAR(*on, last_step + c.reopens_after_last_step, kFrameSlack) << c.from << " + " << c.roll;
  }
}

// A marked token waits out the dice, then pulses: to 0.5 in the slow pulse
// of seat 1's shared and six cases, to 0.6 otherwise.
TEST(LudoTurnRules, EachSeatPulsesItsMarkedTokensAsItsTableSays) {
  using Roll = void (Ludo::*)();
  constexpr Roll kRoll[5] = {nullptr, &Ludo::play_area, &Ludo::play_area2, &Ludo::play_area3,
                             &Ludo::play_area4};
  struct Case {
    int seat;
    int roll;
    bool shared;
    float low;
  };
  const Case cases[] = {{1, 6, false, 0.5f}, {1, 2, false, 0.6f}, {1, 2, true, 0.5f}, {2, 2, true, 0.6f},
                        {2, 6, false, 0.6f}, {3, 6, false, 0.6f}, {4, 6, false, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seat " + std::to_string(c.seat) + " roll " + std::to_string(c.roll) +
                 (c.shared ? " shared" : ""));
    auto m = start(4);
    m->at(0.1);
    const int start_square = ludo::seat_rules(c.seat).start_square;
    m->place(c.seat, 1, start_square + 3);
    m->place(c.seat, 2, start_square + 5);
    if (c.shared) m->token(c.seat, 1)->set_tag(ludo::kShared);
    m->dice.rolls = {c.roll};
    (m->ludo->*kRoll[c.seat])();
    m->at(0.1 + 1.6 + kFrameSlack);
    EXPECT_TRUE(m->ludo->token_ring[c.seat][1]->visible());
    m->at(0.1 + 1.6 + 0.5);
    EXPECT_NEAR(m->token(c.seat, 1)->scale_x(), c.low, 0.01);
    if (c.roll == 6) {
      EXPECT_NEAR(m->token(c.seat, 3)->scale_x(), 0.6f, 0.01) << "yard token";
    }
  }
}

// A touch on a token that cannot move takes back the automatic move: the
// ticks count the roll down and the turn passes.
TEST(LudoTurnRules, TouchingATokenThatCannotMoveClearsTheAutomaticMove) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 1, 10);
  m->place(1, 2, 78);
  m->dice.rolls = {3};
  m->tap(2.0, kDice[1]);
  m->at(2.0 + kFrameSlack);
  ASSERT_EQ(m->token(1, 1)->tag(), ludo::kMovable);
  m->tap(2.5, m->ludo->path[78]);
  m->at(2.5 + kFrameSlack);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kIdle);
  EXPECT_EQ(m->token(1, 2)->tag(), ludo::kIdle);
  m->at(5.6 - kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 1);
  m->at(5.6 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  EXPECT_EQ(m->ludo->token_pos[1][1], 10);
  EXPECT_EQ(m->ludo->token_pos[1][2], 78);
  EXPECT_EQ(m->token(1, 1)->position(), m->ludo->path[10]);
  EXPECT_FALSE(m->ludo->is_scheduled(&Ludo::play_view));
}

}  // namespace
