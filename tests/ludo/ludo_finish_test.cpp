/*
 * Checks how a ludo match ends: tokens coming home, seats going out, the result popup, and the
 * ways off the board. Playing whole matches would take too long, so the tests set tokens, counts
 * and places by hand just short of the end, script the dice and let the last moves run in
 * simulated time. That state has to agree with itself, since the game counts on from it. A match
 * is decided when one seat is left in play, and the popup follows after a delay that depends on
 * the seat that decided it.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "tests/ludo/ludo_test_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using flow::kFrameSlack;
using ludo_test::kDice;
using ludo_test::start;

TEST(LudoFinish, ASixFromSquareFiftyOneBringsTheTokenHomeAndTheSeatRollsAgain) {
  auto m = start(2);
  m->at(0.1);
  m->place(1, 1, 51);
  m->dice.rolls = {6};
  m->tap(2.0, kDice[1]);
  m->tap(4.0, m->ludo->path[51]);
  // A step takes half a second, so five of the six steps after the tap at 4.0 s are done here and
  // the sixth falls at 7.0 s.
  m->at(6.5 + kFrameSlack);
  EXPECT_EQ(m->ludo->token_pos[1][1], 78);
  m->at(7.0 + kFrameSlack);
  // A captured token of seat 1 gets position 500 in the yard as well, so it is the tag that tells
  // home from yard.
  EXPECT_EQ(m->ludo->token_pos[1][1], 500);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kHome);
  EXPECT_EQ(m->token(1, 1)->opacity(), ludo::kDone);
  EXPECT_EQ(m->ludo->finished_count[1], 1);
  // The slot names the next free place: this token took 150, and the counter has already moved on.
  EXPECT_EQ(m->ludo->finish_slot[1], 151);
  EXPECT_EQ(flow::times_of(*m->run, "sound PARTICLE.mp3", true).size(), 1u);
  m->at(7.5 + kFrameSlack);
  // The token reaches its slot only half a second after it was counted as home.
  EXPECT_EQ(m->token(1, 1)->position(), m->ludo->path[150]);
  EXPECT_EQ(m->ludo->whose_turn, 1);
  EXPECT_EQ(m->ludo->dice[1]->opacity(), ludo::kInPlay);
  // A token at home is never touched again.
  m->dice.rolls = {6};
  m->tap(8.0, kDice[1]);
  // Taps the spot where the finished token now lies, after a roll of six that could have moved a
  // token in play.
  m->tap(10.0, m->ludo->path[150]);
  m->at(10.5);
  EXPECT_EQ(m->token(1, 1)->tag(), ludo::kHome);
}

// Seat 1's last token comes home by itself at 4.1 s; with two seats the
// popup follows 2.5 s later.
std::unique_ptr<ludo_test::Match> decided_two_seat_match() {
  auto m = start(2);
  m->at(0.1);
  // Tokens 1 to 3 take slots 150 to 152, which is why the count below is set to 3 and the next
  // slot to 153.
  for (int k = 1; k <= 3; ++k) m->bring_home(1, k, 149 + k);
  m->ludo->finished_count[1] = 3;
  m->ludo->finish_slot[1] = 153;
  // One step short of home and the only token that can move, so a roll of 1 plays it without a
  // second tap.
  m->place(1, 4, 78);
  m->dice.rolls = {1};
  m->tap(2.0, kDice[1]);
  m->at(4.1 + kFrameSlack);
  return m;
}

// The seat that goes out passes the turn at once; the end of its move
// neither passes again nor counts down the roll the next seat has made.
TEST(LudoFinish, ASeatGoingOutPassesAtOnceAndTheNextSeatKeepsItsRoll) {
  auto m = start(3);
  m->at(0.1);
  for (int k = 1; k <= 3; ++k) m->bring_home(1, k, 149 + k);
  m->ludo->finished_count[1] = 3;
  m->ludo->finish_slot[1] = 153;
  m->place(1, 4, 78);
  // Two tokens that can both use the roll keep seat 2 waiting for a choice, so its roll of 2 stays
  // unspent while the test looks at it.
  m->place(2, 1, 20);
  m->place(2, 2, 30);
  m->dice.rolls = {1, 2};
  m->tap(2.0, kDice[1]);
  m->at(4.1 + kFrameSlack);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  EXPECT_EQ(m->ludo->dice[1]->tag(), ludo::kDiceOut);
  EXPECT_EQ(m->ludo->dice[1]->opacity(), ludo::kDone);
  EXPECT_EQ(m->ludo->seat_place[1], 1);
  EXPECT_EQ(m->ludo->result_layer, nullptr);
  // Seat 1's last step lands at 4.1 s and its move ends half a second later, at 4.6 s. This roll
  // falls in between, and the checks at 5.0 s come after that end.
  m->tap(4.45, kDice[2]);
  m->at(5.0);
  EXPECT_EQ(m->ludo->whose_turn, 2);
  EXPECT_EQ(m->ludo->dice[2]->opacity(), ludo::kRolled);
  EXPECT_EQ(m->ludo->steps_left, 2);
  // With two of three seats still in play nothing is decided, so no popup comes even well after
  // the 2.5 s it would take.
  m->at(9.0);
  EXPECT_EQ(m->ludo->result_layer, nullptr);
}

TEST(LudoResult, TheLastSeatOutOpensThePopupWithOneRowPerFinishedSeat) {
  auto m = decided_two_seat_match();
  EXPECT_EQ(m->ludo->seat_place[1], 1);
  // Crowns are numbered by place but corners by seat: the crown for first place goes to spot 500
  // plus the seat.
  EXPECT_EQ(m->ludo->crown[1]->position(), m->ludo->path[501]);
  m->at(6.6 - kFrameSlack);
  EXPECT_EQ(m->ludo->result_layer, nullptr);
  m->at(6.6 + kFrameSlack);
  ASSERT_NE(m->ludo->result_layer, nullptr);
  m->at(7.2);
  EXPECT_EQ(m->ludo->result_layer->scale_x(), 1);
  ASSERT_NE(m->ludo->place_label[1], nullptr);
  EXPECT_EQ(m->ludo->place_label[1]->text(), "Ada");
  EXPECT_EQ(m->ludo->place_label[1]->position(), (engine::Vec2{200, 660}));
  // Labels are numbered by seat. Seat 2 hasn't finished, so it gets no label, and its token and
  // crown stay at scale 0.
  EXPECT_EQ(m->ludo->place_label[2], nullptr);
  EXPECT_FLOAT_EQ(m->ludo->result_token[1]->scale_x(), 0.8f);
  EXPECT_EQ(m->ludo->result_token_menu[1]->position(), (engine::Vec2{450, 660}));
  EXPECT_EQ(m->ludo->result_token[2]->scale_x(), 0);
  EXPECT_FLOAT_EQ(m->ludo->result_crown[1]->scale_x(), 0.1f);
  EXPECT_EQ(m->ludo->result_crown[2]->scale_x(), 0);
  EXPECT_EQ(flow::times_of(*m->run, "sound Particle_sound.mp3", true).size(), 1u);
}

TEST(LudoResult, ThreeSeatsRankTheFirstTwoInTheOrderTheyFinished) {
  auto m = start(3);
  m->at(0.1);
  // Seat 2 is set up as already out in first place, so seat 1's last token at 4.1 s makes it the
  // second of three and decides the match.
  for (int k = 1; k <= 4; ++k) m->bring_home(2, k, 159 + k);
  m->ludo->finished_count[2] = 4;
  m->ludo->seats_finished = 1;
  m->ludo->seat_place[2] = 1;
  for (int k = 1; k <= 3; ++k) m->bring_home(1, k, 149 + k);
  m->ludo->finished_count[1] = 3;
  m->place(1, 4, 78);
  m->dice.rolls = {1};
  m->tap(2.0, kDice[1]);
  m->at(4.1 + 2.5 + kFrameSlack);
  ASSERT_NE(m->ludo->result_layer, nullptr);
  // The row follows the place and not the seat number: seat 2 stands on the top row at 660 and
  // seat 1 at 575, below it.
  EXPECT_EQ(m->ludo->place_label[2]->position().y, 660);
  EXPECT_EQ(m->ludo->place_label[1]->position().y, 575);
  EXPECT_EQ(m->ludo->place_label[1]->text(), "Ada");
  EXPECT_EQ(m->ludo->place_label[3], nullptr);
  EXPECT_FLOAT_EQ(m->ludo->result_crown[2]->scale_x(), 0.1f);
  EXPECT_EQ(m->ludo->result_crown[3]->scale_x(), 0);
}

// Puts a seat in the state the game leaves after its fourth token, dice included. Each call
// overwrites seats_finished with its own place, so seats must be sent out in order of place,
// starting at 1.
void seat_out(ludo_test::Match& m, int seat, int place) {
  for (int k = 1; k <= 4; ++k) m.bring_home(seat, k, ludo::seat_rules(seat).first_finish_slot + k - 1);
  m.ludo->finished_count[seat] = 4;
  m.ludo->seat_place[seat] = place;
  m.ludo->seats_finished = place;
  m.ludo->dice[seat]->set_tag(ludo::kDiceOut);
  m.ludo->dice[seat]->set_opacity(ludo::kDone);
}

// Leaves a seat with only its fourth token to bring in, standing on last_square. With a first slot
// of 150 the others take 150 to 152, and 153 is next.
void one_to_go(ludo_test::Match& m, int seat, int last_square) {
  for (int k = 1; k <= 3; ++k) m.bring_home(seat, k, ludo::seat_rules(seat).first_finish_slot + k - 1);
  m.ludo->finished_count[seat] = 3;
  m.ludo->finish_slot[seat] = ludo::seat_rules(seat).first_finish_slot + 3;
  m.place(seat, 4, last_square);
}

// Seat 3 decides the match at 7.3 s (popup at 9.8 s); seat 1, the last in
// play, still brings its last token home at 10.5 s. That fourth place has no
// crown, and the board keeps its Menu button.
TEST(LudoResult, TheLastSeatFinishingAfterTheDecisionLeavesCrownsAndMenuButtonInPlace) {
  auto m = start(4);
  m->at(0.1);
  seat_out(*m, 2, 1);
  seat_out(*m, 4, 2);
  // Two steps from home, not one: seat 1's first roll only takes it to 78, which lets seat 3
  // finish first.
  one_to_go(*m, 1, 77);
  one_to_go(*m, 3, 108);
  const engine::Vec2 menu_at = m->ludo->home_button->position();
  // Seats 2 and 4 are out, so the rolls go to seat 1, seat 3 and seat 1 again.
  m->dice.rolls = {1, 1, 1};
  m->tap(2.0, kDice[1]);
  m->tap(5.2, kDice[3]);
  m->at(7.3 + kFrameSlack);
  // Three of four seats out decides the match, though seat 1 can still play on.
  ASSERT_EQ(m->ludo->seats_finished, 3);
  m->tap(8.4, kDice[1]);
  // Past both the popup at 9.8 s and seat 1's finish at 10.5 s.
  m->at(11.0);
  ASSERT_NE(m->ludo->result_layer, nullptr);
  EXPECT_EQ(m->ludo->finished_count[1], 4);
  EXPECT_EQ(m->ludo->seat_place[1], 4);
  EXPECT_EQ(m->ludo->home_button->position(), menu_at);
  EXPECT_TRUE(m->ludo->home_button->visible());
  EXPECT_EQ(m->ludo->crown[3]->position(), m->ludo->path[503]);
  EXPECT_NE(m->ludo->place_label[3], nullptr);
  // The popup was filled before seat 1 came home, and its late finish adds no row.
  EXPECT_EQ(m->ludo->place_label[1], nullptr);
}

// The seat that decides a two-seat match sets the popup's delay.
TEST(LudoResult, InATwoSeatMatchThePopupFollowsSeatOneAfterTwoAndAHalfAndSeatTwoAfterOne) {
  struct Case {
    int seat;
    double decided;
    double delay;
  };
  // A move of one step ends 2.1 s after the tap on the dice: 2.0 s gives 4.1 s for seat 1, and 4.7
  // s gives 6.8 s for seat 2.
  for (const Case& c : {Case{1, 4.1, 2.5}, Case{2, 6.8, 1.0}}) {
    auto m = start(2);
    m->at(0.1);
    one_to_go(*m, c.seat, ludo::seat_rules(c.seat).finish_value - 1);
    // Seat 1 has nothing to move when seat 2 is to decide: the turn passes.
    m->dice.rolls = {1, 1};
    m->tap(2.0, kDice[1]);
    if (c.seat == 2) m->tap(4.7, kDice[2]);
    m->at(c.decided + kFrameSlack);
    ASSERT_EQ(m->ludo->seats_finished, 1) << c.seat;
    m->at(c.decided + c.delay - kFrameSlack);
    EXPECT_EQ(m->ludo->result_layer, nullptr) << c.seat;
    m->at(c.decided + c.delay + kFrameSlack);
    EXPECT_NE(m->ludo->result_layer, nullptr) << c.seat;
  }
}

// Every seat that can decide a match of 2, 3 or 4 seats: its last token comes
// home, its crown lands in its own corner (crown spots 501 to 504 by seat),
// and the popup follows after that seat's delay for that many seats.
TEST(LudoResult, TheDecidingSeatSetsThePopupsDelayAndItsCrownsCorner) {
  struct Case {
    int seats;
    int seat;
    double delay;
  };
  // Each entry is the number of seats, the deciding seat and the delay. Seat 1 waits 2.5 s with
  // two or three seats but 1.0 s with four.
  const Case cases[] = {{2, 1, 2.5}, {2, 2, 1.0}, {3, 1, 2.5}, {3, 2, 2.5}, {3, 3, 2.5},
                        {4, 1, 1.0}, {4, 2, 2.5}, {4, 3, 2.5}, {4, 4, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, seat " + std::to_string(c.seat));
    auto m = start(c.seats);
    m->at(0.1);
    // Every seat but the decider and the one after it is out already.
    const int left_in = c.seat % c.seats + 1;
    // Counts up as seats go out, so places run from 1 in seat order. With four seats and seat 1
    // deciding, seats 3 and 4 take places 1 and 2, and seat 1 comes third.
    int place = 0;
    for (int p = 1; p <= c.seats; ++p)
      if (p != c.seat && p != left_in) seat_out(*m, p, ++place);
    one_to_go(*m, c.seat, ludo::seat_rules(c.seat).finish_value - 1);
    // The turn is handed over by hand, because the scripted roll belongs to the decider and not to
    // whoever would start.
    m->ludo->whose_turn = c.seat;
    m->ludo->dice[c.seat]->set_scale(0.8f);
    m->dice.rolls = {1};
    m->tap(2.0, kDice[c.seat]);
    // Stops at the frame that decides the match, or at 10 s, so the delay below is measured from
    // the real moment.
    m->run->run_until(10, [&] { return m->ludo->seats_finished == c.seats - 1; });
    ASSERT_EQ(m->ludo->seats_finished, c.seats - 1);
    const double decided = m->run->time();
    // The decider always comes in one place before last, which gives the crown's number; its seat
    // gives the corner.
    EXPECT_EQ(m->ludo->crown[c.seats - 1]->position(), m->ludo->path[500 + c.seat]);
    m->at(decided + c.delay - kFrameSlack);
    EXPECT_EQ(m->ludo->result_layer, nullptr);
    m->at(decided + c.delay + kFrameSlack);
    EXPECT_NE(m->ludo->result_layer, nullptr);
  }
}

TEST(LudoResult, RetryStartsTheSameMatchAgainAndMenuLeadsToTheChooser) {
  struct Case {
    engine::Vec2 button;
    const char* scene;
    const char* transition;
  };
  const Case cases[] = {{{250, 350}, "Ludo", "in-out 1.5"}, {{550, 350}, "Ludo_LevelScreen", "tiles 1"}};
  for (const Case& c : cases) {
    auto m = decided_two_seat_match();
    // Kept only to compare addresses; nothing is read through it after the scene has changed.
    Ludo* old = m->ludo;
    m->tap(7.5, c.button);
    // The slower change, 1.5 s from the tap at 7.5 s, is over at 9.0 s.
    m->at(9.2);
    EXPECT_EQ(m->scene(), c.scene);
    EXPECT_FALSE(flow::times_of(*m->run, "sound Tap.mp3", true).empty());
    EXPECT_FALSE(flow::trace_starting(*m->run, std::string("scene ") + c.scene + " " + c.transition).empty())
        << c.scene;
    if (std::string(c.scene) == "Ludo") {
      auto* again = dynamic_cast<Ludo*>(flow::screen(*m->run));
      ASSERT_NE(again, nullptr);
      EXPECT_NE(again, old);
      // The new screen has to take over the old match's setup: two seats, the same name, and no
      // tokens for a seat 3 that isn't playing.
      EXPECT_EQ(MAX_PLAYER, 2);
      EXPECT_EQ(again->name_label[1]->text(), "Ada");
      EXPECT_EQ(again->token_sprite[3][1], nullptr);
    }
  }
}

TEST(LudoLeave, HomeButtonAndBackKeyLeadToTheChooser) {
  struct Case {
    std::string script;
    bool leaves;
  };
  // The third tap is 57 units above the first and has to miss the button, so it leaves the board
  // open.
  const Case cases[] = {
      {"0.5 tap 371 963\n", true},
      {"0.5 back\n", true},
      {"0.5 tap 371 1020\n", false},
  };
  for (const Case& c : cases) {
    auto m = start(2);
    m->run->add_events(flow::script(c.script));
    m->at(2.0);
    EXPECT_EQ(m->scene() == "Ludo_LevelScreen", c.leaves) << c.script;
    // One trace line per departure; a second would mean the scene change was started twice.
    EXPECT_EQ(flow::trace_starting(*m->run, "scene Ludo_LevelScreen tiles 1").size(), c.leaves ? 1u : 0u);
  }
}

// With a squeezed view every target answers 20 units above itself.
TEST(LudoLeave, ASqueezedViewShiftsTouchesTwentyUnitsDown) {
  auto m = start(2, {{"scale_view", "0.9"}});
  // Shifted by 20, this touch counts as y 1005 and hits the button, though it lies higher than the
  // 1020 that misses in a plain view.
  m->tap(0.5, {371, 1025});
  m->at(2.0);
  EXPECT_EQ(m->scene(), "Ludo_LevelScreen");
}

}  // namespace
