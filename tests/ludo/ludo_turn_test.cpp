/*
 * Plays short matches against the clock: each test sets up tokens, queues dice rolls, schedules
 * taps and then checks the board at chosen times. Most go through start(), whose scripted dice
 * replace the run's random source; the last test keeps the seeded one. The times follow a fixed
 * rhythm: a lone movable token takes its first step 2.1 s after the roll and another every 0.5 s,
 * and the turn passes 0.5 s after the last. Time only runs forward, so checks must stay in time
 * order, and tokens are placed by hand before the roll that uses them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/globals.h"
#include "tests/ludo/ludo_test_helpers.h"

namespace {

using flow::kFrameSlack;
using ludo_test::kDice;
using ludo_test::start;

// Counts how often exactly this line was recorded; the rolls are looked up with trace false.
std::size_t count(const platform::HeadlessRun& run, const std::string& line, bool trace) {
  return flow::times_of(run, line, trace).size();
}

TEST(LudoSetUp, OnlyTheSeatsInPlayHaveTokensAndNamesAndSeatOneStarts) {
  for (int seats : {2, 3, 4}) {
    auto m = start(seats);
    ASSERT_TRUE(m->ludo) << seats;
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(m->ludo->token_sprite[p][1] != nullptr, p <= seats) << seats << " seat " << p;
      EXPECT_EQ(m->ludo->name_label[p] != nullptr, p <= seats) << seats << " seat " << p;
      EXPECT_EQ(m->ludo->dice[p]->tag(), ludo::kDiceNormal);
    }
    EXPECT_EQ(m->ludo->name_label[1]->text(), "Ada");
    EXPECT_EQ(m->ludo->name_label[2]->scale_y(), -1);
    // start() supplies names for three seats only, so the fourth has a label with empty text.
    if (seats == 4) {
      EXPECT_EQ(m->ludo->name_label[4]->text(), "");
    }
    EXPECT_EQ(m->ludo->token(1, 3)->position(), m->ludo->path[72]);
    // The dice of the seat to play grows from nothing to 0.8 by 2.0 s, which is why the other
    // tests first tap it then or later. The other seats' dice stay at scale 0.
    m->at(1.0);
    EXPECT_EQ(m->ludo->dice[1]->scale_x(), 0);
    m->at(2.0 + kFrameSlack);
    EXPECT_FLOAT_EQ(m->ludo->dice[1]->scale_x(), 0.8f);
    EXPECT_EQ(m->ludo->dice[2]->scale_x(), 0);
    EXPECT_EQ(m->ludo->turn_panel[1]->scale_x(), 1);
  }
}

// Roll a six, bring a token out, roll a three: the only movable token moves
// by itself and the turn passes.
TEST(LudoTurn, SixEntersThenTheOnlyMovableTokenMovesByItselfAndTheTurnPasses) {
  auto m = start(2);
  m->dice.rolls = {6, 3};
  m->tap(2.0, kDice[1]);
  m->at(2.0 + kFrameSlack);
  EXPECT_EQ(count(*m->run, "player 1 value 6", false), 1u);
  EXPECT_EQ(count(*m->run, "clicked....1", false), 1u);
  EXPECT_EQ(m->ludo->dice[1]->tag(), ludo::kDiceSix);
  EXPECT_EQ(m->ludo->dice[1]->opacity(), ludo::kRolled);
  // Rings appear about 1.6 s after the roll. A six marks all four tokens, since each can leave the
  // yard.
  m->at(3.7);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(m->ludo->token_ring[1][k]->visible()) << k;
  EXPECT_EQ(m->ludo->whose_turn, 1);

  m->tap(4.0, ludo_test::yard_spot(*m->ludo, 1, 1));
  m->at(4.0 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 1);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kIdle);
  EXPECT_EQ(m->ludo->dice[1]->tag(), ludo::kDiceNormal);
  EXPECT_EQ(m->ludo->dice[1]->opacity(), ludo::kInPlay);
  EXPECT_FALSE(m->ludo->token_ring[1][2]->visible());
  m->at(5.0);
  EXPECT_EQ(m->token(1, 1)->position(), m->ludo->path[1]);

  // The six gave seat 1 another roll. With a three only the token on square 1 can move, so it
  // steps at 7.3, 7.8 and 8.3 s to squares 2, 3 and 4, and the turn passes at 8.8 s.
  m->tap(5.2, kDice[1]);
  m->at(5.2 + kFrameSlack);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kMovable);
  m->at(7.3 - kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 1);
  m->at(7.3 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 2);
  m->at(8.3 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 4);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kIdle);
  EXPECT_EQ(m->ludo->whose_turn, 1);
  m->at(8.8 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  m->at(9.4);
  EXPECT_EQ(m->token(1, 1)->position(), m->ludo->path[4]);
  EXPECT_FLOAT_EQ(m->ludo->dice[2]->scale_x(), 0.8f);
  EXPECT_EQ(m->ludo->dice[1]->scale_x(), 0);
  EXPECT_EQ(m->ludo->turn_panel[2]->scale_x(), 1);
  EXPECT_EQ(m->ludo->dice[2]->opacity(), ludo::kInPlay);
}

TEST(LudoTurn, ATokenBroughtOutMakesTheTokensOnItsStartSquareMoveAside) {
  auto m = start(3);
  m->at(0.1);
  // One token of each seat stands on square 1, so both the seat's own token and the others' are
  // seen to shift by 5, while the newcomer takes the exact spot.
  m->place(1, 2, 1);
  m->place(2, 1, 1);
  m->place(3, 3, 1);
  m->dice.rolls = {6};
  m->tap(2.0, kDice[1]);
  m->tap(4.0, ludo_test::yard_spot(*m->ludo, 1, 1));
  m->at(5.0);
  const float x = m->ludo->path[1].x;
  EXPECT_EQ(m->token(1, 1)->position(), m->ludo->path[1]);
  EXPECT_FLOAT_EQ(m->token(1, 2)->position().x, x + 5);
  EXPECT_FLOAT_EQ(m->token(2, 1)->position().x, x + 5);
  EXPECT_FLOAT_EQ(m->token(3, 3)->position().x, x + 5);
  EXPECT_EQ(m->token(2, 1)->tag(), ludo::kIdle);
}

TEST(LudoTurn, WithoutASixNothingLeavesTheYardAndTheTurnPassesAfterTwoPointOneSeconds) {
  auto m = start(3);
  m->dice.rolls = {5, 4};
  m->tap(2.0, kDice[1]);
  m->tap(3.0, ludo_test::yard_spot(*m->ludo, 1, 1));
  m->at(3.7);
  EXPECT_EQ(m->ludo->token_pos[1][1], 500);
  EXPECT_FALSE(m->ludo->token_ring[1][1]->visible());
  // whose_turn changes well before the board shows it: the next dice starts to grow at 4.1 s, 2.1
  // s after the roll, and is full size 0.5 s later.
  EXPECT_EQ(m->ludo->whose_turn, 2);
  EXPECT_EQ(m->ludo->dice[2]->scale_x(), 0);
  m->at(4.1 - kFrameSlack);
  EXPECT_EQ(m->ludo->dice[2]->scale_x(), 0);
  m->at(4.6 - 2 * kFrameSlack);
  EXPECT_LT(m->ludo->dice[2]->scale_x(), 0.8f);
  m->at(4.6 + kFrameSlack);
  EXPECT_FLOAT_EQ(m->ludo->dice[2]->scale_x(), 0.8f);
  EXPECT_EQ(m->ludo->dice[1]->scale_x(), 0);

  m->tap(5.0, kDice[2]);
  m->at(5.0 + kFrameSlack);
  EXPECT_EQ(count(*m->run, "player 2 value 4", false), 1u);
  EXPECT_EQ(m->ludo->whose_turn, 3);
}

TEST(LudoTurn, ASixWithNothingToMovePassesAndLeavesNoSixToSpend) {
  auto m = start(2);
  m->at(0.1);
  // Squares 76, 77 and 78 are 3, 2 and 1 steps from the finish, so a six overshoots with each of
  // them.
  for (int k = 1; k <= 3; ++k) m->place(1, k, 75 + k);
  // Tag and opacity are what mark a token as finished; its token_pos still holds the yard value,
  // which a finished token shares with one that never came out.
  m->token(1, 4)->set_tag(ludo::kHome);
  m->token(1, 4)->set_opacity(ludo::kDone);
  m->dice.rolls = {6};
  m->tap(2.0, kDice[1]);
  m->at(2.0 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  // Left standing, the six would let a token captured later out before
  // the seat's next roll.
  EXPECT_EQ(m->ludo->dice[1]->tag(), ludo::kDiceNormal);
  m->at(4.7);
  EXPECT_FLOAT_EQ(m->ludo->dice[2]->scale_x(), 0.8f);
}

// A six spent on a chosen token leaves no six behind: the roll after it
// brings nothing out of the yard.
TEST(LudoTurn, ASixMovedWithAChosenTokenIsSpent) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 1, 10);
  m->place(1, 2, 20);
  m->dice.rolls = {6, 3};
  m->tap(2.0, kDice[1]);
  m->tap(3.0, m->ludo->path[10]);
  m->at(3.0 + kFrameSlack);
  EXPECT_EQ(m->ludo->dice[1]->tag(), ludo::kDiceNormal);
  // The chosen token steps from 3.5 to 6.0 s and input returns at most 2 s after that, so a tap at
  // 8.5 s is accepted.
  m->tap(8.5, kDice[1]);
  m->tap(9.0, ludo_test::yard_spot(*m->ludo, 1, 3));
  m->at(9.5);
  // Proves that the second roll took place; otherwise the yard token would stay put whatever
  // became of the six.
  ASSERT_EQ(count(*m->run, "player 1 value 3", false), 1u);
  EXPECT_EQ(m->ludo->token_pos[1][1], 16);
  EXPECT_EQ(m->ludo->token_pos[1][3], ludo::seat_rules(1).yard_value);
}

TEST(LudoTurn, AThirdSixInARowCountsAsFive) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 1, 10);
  // Two sixes are set as already rolled, so the next is the third. The log still says 6, but the
  // token makes five steps, from 10 to 15, the last at 6.1 s.
  m->ludo->six_count[1] = 2;
  m->dice.rolls = {6};
  m->tap(2.0, kDice[1]);
  m->at(3.7);
  EXPECT_EQ(count(*m->run, "player 1 value 6", false), 1u);
  EXPECT_EQ(m->ludo->dice[1]->picture(), "dice_5.png");
  EXPECT_EQ(m->ludo->dice[1]->tag(), ludo::kDiceNormal);
  EXPECT_EQ(m->ludo->six_count[1], 0);
  m->at(6.1 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 15);
  m->at(6.6 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 2);
}

TEST(LudoTurn, EachSeatStepsItsOwnWayAroundAndIntoItsHomeColumn) {
  struct Case {
    int seat;
    int from;
    int roll;
    std::vector<int> steps;
  };
  // Seat 1 turns off the track after 51, seat 2 after 12, seat 3 after 25 and seat 4 after 38.
  // Seat 2 also covers the wrap from 52 to 1.
  const Case cases[] = {
      {1, 50, 3, {51, 74, 75}},   {2, 50, 4, {51, 52, 1, 2}}, {2, 11, 2, {12, 94}},
      {3, 24, 3, {25, 104, 105}}, {4, 37, 3, {38, 84, 85}},
  };
  for (const Case& c : cases) {
    auto m = start(4);
    m->at(0.1);
    m->place(c.seat, 1, c.from);
    m->ludo->whose_turn = c.seat;
    // Setting whose_turn by hand does not make that seat's dice grow, so it is given its playing
    // size here.
    m->ludo->dice[c.seat]->set_scale(0.8f);
    m->dice.rolls = {c.roll};
    m->tap(2.0, kDice[c.seat]);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      m->at(4.1 + 0.5 * i + kFrameSlack);
      EXPECT_EQ(m->ludo->token_pos[c.seat][1], c.steps[i]) << "seat " << c.seat << " step " << i;
    }
    // token_pos changes at the start of a step and the sprite arrives later, so its position is
    // checked half a second after the last value.
    m->at(4.1 + 0.5 * c.steps.size());
    EXPECT_EQ(m->token(c.seat, 1)->position(), m->ludo->path[c.steps.back()]) << c.seat;
  }
}

// Touching a token before the seat has rolled moves nothing with an old roll.
TEST(LudoTurn, OnlyARollOfThisTurnMovesAChosenToken) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 1, 10);
  m->place(2, 1, 30);
  m->dice.rolls = {3, 5};
  m->tap(2.0, kDice[1]);
  m->at(5.7);
  EXPECT_EQ(m->ludo->token_pos[1][1], 13);
  ASSERT_EQ(m->ludo->whose_turn, 2);

  // Seat 2 has not rolled. Had the old three counted, its token would have reached 33 by 9.5 s,
  // well before the check.
  m->tap(8.0, m->ludo->path[30]);
  m->at(11.0);
  EXPECT_EQ(m->ludo->token_pos[2][1], 30);
  EXPECT_EQ(m->token(2, 1)->tag(), ludo::kIdle);
}

TEST(LudoTurn, SameSeedPlaysTheSameRolls) {
  auto rolls_with = [](std::uint64_t seed) {
    platform::HeadlessOptions o;
    o.start_class = "Ludo";
    o.seed = seed;
    o.globals = {{"MAX_PLAYER", "2"}};
    // Started without start(), so the rolls come from the seed and not from a queue.
    auto run = flow::start(o);
    run->add_events(flow::script("2 tap 190 110\n5 tap 95 920\n8 tap 190 110\n"));
    run->run_until(9);
    std::vector<std::string> rolls;
    for (const auto& l : flow::lines(*run, false))
      if (l.rfind("player ", 0) == 0) rolls.push_back(l);
    return rolls;
  };
  auto first = rolls_with(7);
  // Two empty lists would also be equal, so at least one roll must have been logged.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, rolls_with(7));
}

}  // namespace
