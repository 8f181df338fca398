#include <gtest/gtest.h>

#include <string>

#include "tests/ludo/ludo_test_helpers.h"

namespace {

using ludo_test::kDice;

// A player who taps the dice of the seat to play, then its first marked
// token, looking every quarter second; the match runs until the popup has
// been up for a while, or gives up after an hour.
struct PlayedMatch {
  std::unique_ptr<platform::HeadlessRun> run;
  Ludo* ludo = nullptr;
  double popup_at = -1;
};

PlayedMatch play_four_seats(std::uint64_t seed) {
  platform::HeadlessOptions o;
  o.start_class = "Ludo";
  o.seed = seed;
  o.globals = {{"MAX_PLAYER", "4"}};
  o.put_ints = {{"temp", 1}};
  o.put_strings = {
      {"PLAYER_1_NAME", "Ann"}, {"PLAYER_2_NAME", "Ben"}, {"PLAYER_3_NAME", "Cat"}, {"PLAYER_4_NAME", "Dan"}};
  PlayedMatch m;
  m.run = flow::start(o);
  m.ludo = dynamic_cast<Ludo*>(flow::screen(*m.run));
  if (!m.ludo) return m;
  for (double t = 1.5; t < 3600; t += 0.25) {
    m.run->run_until(t);
    if (m.ludo->result_layer) {
      if (m.popup_at < 0) m.popup_at = t;
      if (t > m.popup_at + 8) break;
      continue;
    }
    const int p = m.ludo->whose_turn;
    engine::Sprite* dice = m.ludo->dice[p];
    if (dice->opacity() == ludo::kInPlay && dice->scale_x() >= 0.6f) {
      m.run->add_events(flow::script(flow::tap_at(t, kDice[p])));
      continue;
    }
    for (int k = 1; k <= 4; ++k) {
      engine::Sprite* ring = m.ludo->token_ring[p][k];
      if (ring && ring->visible()) {
        m.run->add_events(flow::script(flow::tap_at(t, m.ludo->token(p, k)->position())));
        break;
      }
    }
  }
  return m;
}

// Whole matches of this player: in seeds 9 and 22 the last seat still
// finishes while the popup's delay runs. The board keeps its Menu button
// where it was, under the popup.
TEST(LudoWholeMatch, FourSeatMatchesEndInThePopupWithTheMenuButtonInPlace) {
  struct Case {
    std::uint64_t seed;
    int seats_finished;
  };
  for (const Case& c : {Case{9, 4}, Case{13, 3}, Case{22, 4}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    PlayedMatch m = play_four_seats(c.seed);
    ASSERT_TRUE(m.ludo);
    ASSERT_GE(m.popup_at, 0) << "no result after an hour of play";
    EXPECT_EQ(m.ludo->seats_finished, c.seats_finished);
    ASSERT_TRUE(m.ludo->home_button);
    EXPECT_EQ(m.ludo->home_button->position(), (engine::Vec2{371.02f, 963.26f}));
    EXPECT_TRUE(m.ludo->home_button->visible());
    EXPECT_EQ(flow::running(*m.run), "Ludo");
  }
}

}  // namespace
