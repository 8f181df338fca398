#include <gtest/gtest.h>

#include "tests/ludo/ludo_test_helpers.h"

namespace {

using flow::kFrameSlack;
using ludo_test::kDice;
using ludo_test::start;

// Seat 1 rolls the only movable move from `from`; its last step lands at
// 5.1 s and the move ends at 5.6 s.
void move_three(ludo_test::Match& m, int from) {
  m.place(1, 1, from);
  m.dice.rolls = {3};
  m.tap(2.0, kDice[1]);
}

TEST(LudoCapture, LandingOnATokenSendsItWalkingBackAndTheSeatPlaysAgain) {
  auto m = start(2);
  m->at(0.1);
  m->place(2, 2, 20);
  move_three(*m, 17);
  m->at(5.1 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 20);
  EXPECT_EQ(m->ludo->bonus_turn[1], 1);
  m->at(5.6 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 1);
  EXPECT_EQ(m->ludo->dice[1]->opacity(), ludo::kInPlay);
  EXPECT_EQ(m->ludo->token_pos[2][2], 19);
  EXPECT_TRUE(m->ludo->walking_back(2, 2));

  m->at(6.8 - kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[2][2], 14);
  m->at(7.2);
  EXPECT_EQ(flow::times_of(*m->run, "sound Snake.mp3", true).size(), 7u);
  EXPECT_EQ(m->ludo->token_pos[2][2], 501);
  EXPECT_EQ(m->token(2, 2)->tag(), ludo::kInYard);
  EXPECT_EQ(m->token(2, 2)->position(), ludo_test::yard_spot(*m->ludo, 2, 2));
  EXPECT_FALSE(m->ludo->walking_back(2, 2));
}

TEST(LudoCapture, ATokenCapturedBeforeItsStartWalksBackOverSquareFiftyTwo) {
  auto m = start(3);
  m->at(0.1);
  m->place(3, 1, 5);
  move_three(*m, 2);
  m->at(5.6 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[3][1], 4);
  m->at(6.4 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[3][1], 51);
  // 30 calls, one every 0.2 s from 5.6 s; the 29th shows square 28.
  m->at(11.4 - kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[3][1], 27);
  m->at(11.4 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[3][1], 502);
}

TEST(LudoCapture, ASafeSquareSharesTheSquareWithoutACaptureOrAnExtraTurn) {
  auto m = start(3);
  m->at(0.1);
  m->place(3, 1, 22);
  move_three(*m, 19);
  m->at(5.1 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[3][1], 22);
  EXPECT_FLOAT_EQ(m->token(3, 1)->position().x, m->ludo->path[22].x + 5);
  EXPECT_EQ(m->token(3, 1)->tag(), ludo::kShared);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kShared);
  m->at(6.5);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  EXPECT_TRUE(flow::times_of(*m->run, "sound Snake.mp3", true).empty());
  EXPECT_FALSE(m->ludo->walking_back(3, 1));
}

// Two tokens fit the roll: nothing moves until the player chooses one.
TEST(LudoCapture, TwoOwnTokensOnOneSquareArePushedApart) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 3, 20);
  move_three(*m, 17);
  m->at(3.0);
  EXPECT_EQ(m->ludo->token_pos[1][1], 17);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kIdle);
  m->tap(3.0, m->ludo->path[17]);
  m->at(4.5 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 20);
  m->at(5.2);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kShared);
  EXPECT_EQ(m->token(1, 3)->tag(), ludo::kShared);
  EXPECT_FLOAT_EQ(m->token(1, 1)->position().x, m->ludo->path[20].x + 5);
  EXPECT_EQ(m->token(1, 3)->position(), m->ludo->path[20]);
  EXPECT_EQ(m->ludo->whose_turn, 2);
}

// Seat 1's token 1 captures on square 20 while its token 2 shares the safe
// square 22 with seat 3's token 1: only the capture sends a token back.
TEST(LudoCapture, ACaptureSendsNoTokenBackFromASafeSquare) {
  auto m = start(3);
  m->at(0.1);
  m->place(2, 2, 20);
  m->place(3, 1, 22);
  m->place(1, 2, 22);
  move_three(*m, 17);
  m->tap(3.0, m->ludo->path[17]);
  m->at(5.5);
  ASSERT_EQ(m->ludo->token_pos[1][1], 20);
  EXPECT_TRUE(m->ludo->walking_back(2, 2));
  EXPECT_FALSE(m->ludo->walking_back(3, 1));
  EXPECT_EQ(m->ludo->token_pos[3][1], 22);
}

// Tokens waiting on their start square stand as the bring-out placed them
// when another token's move ends.
TEST(LudoCapture, TokensOnTheirStartSquareAreNotPushedApartByAnotherMove) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 2, 1);
  m->place(1, 3, 1);
  m->token(1, 3)->set_position(m->ludo->path[1].x + 5, m->ludo->path[1].y);
  move_three(*m, 10);
  m->tap(3.0, m->ludo->path[10]);
  m->at(5.5);
  ASSERT_EQ(m->ludo->token_pos[1][1], 13);
  EXPECT_EQ(m->token(1, 2)->tag(), ludo::kIdle);
  EXPECT_EQ(m->token(1, 3)->tag(), ludo::kIdle);
  EXPECT_EQ(m->token(1, 2)->position(), m->ludo->path[1]);
  EXPECT_FLOAT_EQ(m->token(1, 3)->position().x, m->ludo->path[1].x + 5);
}

// Seat 1's token 2 is on its way back (its walk-back too slow to move it
// here) on a square with seat 2's token 3 when token 1's capture fires:
// only the token that landed captures.
TEST(LudoCapture, ATokenWalkingBackCapturesNothingWhenAnotherCaptureFires) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 2, 30);
  m->place(2, 3, 30);
  m->ludo->schedule(&Ludo::cross_cookry1_2, 60.0f);
  m->place(2, 2, 20);
  move_three(*m, 17);
  m->at(5.6 + kFrameSlack);
  ASSERT_TRUE(m->ludo->walking_back(2, 2));
  EXPECT_FALSE(m->ludo->walking_back(2, 3));
  m->at(7.0);
  EXPECT_EQ(m->ludo->token_pos[2][3], 30);
  EXPECT_EQ(m->token(2, 3)->position(), m->ludo->path[30]);
}

// A token on its way back belongs to its walk-back: it is neither moved nor
// chosen before it reaches the yard.
TEST(LudoCapture, ATokenWalkingBackIsNotMovedByItsOwnSeat) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 1, 30);
  m->ludo->schedule(&Ludo::cross_cookry1_1, 0.2f);
  m->dice.rolls = {3};
  m->tap(2.0, kDice[1]);
  m->tap(2.5, m->token(1, 1)->position());
  m->at(2.0 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  EXPECT_NE(m->token(1, 1)->tag(), ludo::kMovable);
  m->at(6.5);
  EXPECT_EQ(m->ludo->token_pos[1][1], 500);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kInYard);
  EXPECT_EQ(m->token(1, 1)->position(), ludo_test::yard_spot(*m->ludo, 1, 1));
}

}  // namespace
