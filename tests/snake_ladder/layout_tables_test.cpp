/*
 * Pins the layout and seat tables to a second, hand-written copy, then checks that the tables
 * agree with the artwork. For the artwork, the ends of each picture are worked out from its centre
 * and mirroring and matched against the centres of the squares its jump connects. The last test
 * plays a short match instead, to see which voice each random value selects when a ladder is
 * climbed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/snake_ladder_ends.h"
#include "snake_ladder/board_layouts.h"
#include "tests/snake_ladder/match_fixture.h"

namespace {

using namespace snake_ladder;

// Expected contents of one layout. Jumps are {from, to} pairs, and entry k of a centre array
// belongs to picture k, which need not show jump k.
struct LayoutRow {
  std::array<Jump, kSnakes> snakes;
  std::array<Jump, kLadders> ladders;
  std::array<engine::Vec2, kSnakes> snake_centres;
  std::array<engine::Vec2, kLadders> ladder_centres;
  // Numbers of the mirrored pictures, 0 for none.
  int mirrored_snake;
  int mirrored_ladder;
};

// The five layouts as the board is designed, row by row.
const LayoutRow kExpected[kLayouts] = {
    {{{{29, 8}, {36, 16}, {86, 23}, {88, 68}, {97, 9}}},
     {{{3, 22}, {15, 33}, {26, 57}, {59, 78}, {48, 92}}},
     {{{320, 538}, {593, 259}, {436, 496}, {624, 665}, {279, 317}}},
     {{{595, 638}, {497, 339}, {175, 615}, {353, 444}, {176, 273}}},
     0,
     0},
    {{{{32, 13}, {77, 20}, {57, 37}, {89, 69}, {98, 8}}},
     {{{9, 34}, {17, 65}, {48, 70}, {61, 82}, {74, 95}}},
     {{{189, 469}, {600, 324}, {377, 502}, {334, 457}, {564, 662}}},
     {{{317, 446}, {629, 541}, {104, 683}, {559, 302}, {453, 758}}},
     0,
     0},
    {{{{27, 7}, {71, 14}, {56, 37}, {79, 59}, {96, 10}}},
     {{{8, 29}, {22, 41}, {24, 46}, {38, 84}, {69, 94}}},
     {{{610, 474}, {312, 465}, {515, 510}, {207, 594}, {437, 259}}},
     {{{245, 571}, {356, 407}, {594, 266}, {562, 708}, {104, 408}}},
     0,
     0},
    {{{{99, 7}, {89, 68}, {66, 3}, {58, 38}, {47, 27}}},
     {{{10, 52}, {20, 38}, {34, 65}, {60, 79}, {74, 95}}},
     {{{320, 397}, {591, 677}, {307, 498}, {559, 386}, {138, 451}}},
     {{{669, 366}, {139, 335}, {103, 613}, {422, 504}, {454, 757}}},
     0,
     1},
    {{{{93, 3}, {83, 63}, {70, 7}, {58, 38}, {48, 27}}},
     {{{6, 56}, {22, 41}, {29, 50}, {54, 85}, {73, 91}}},
     {{{596, 400}, {518, 408}, {380, 494}, {264, 659}, {148, 453}}},
     {{{391, 368}, {627, 754}, {663, 404}, {423, 646}, {106, 409}}},
     3,
     1},
};

TEST(SnakeLadderTables, EveryLayoutHasItsSnakesLaddersAndPictures) {
  for (int number = 1; number <= kLayouts; ++number) {
    const Layout& l = layout(number);
    const LayoutRow& e = kExpected[number - 1];
    // One index serves snakes and ladders alike, so kSnakes must not exceed kLadders.
    for (int k = 0; k < kSnakes; ++k) {
      SCOPED_TRACE("layout " + std::to_string(number) + " entry " + std::to_string(k + 1));
      EXPECT_EQ(l.snakes[k].from, e.snakes[k].from);
      EXPECT_EQ(l.snakes[k].to, e.snakes[k].to);
      EXPECT_EQ(l.ladders[k].from, e.ladders[k].from);
      EXPECT_EQ(l.ladders[k].to, e.ladders[k].to);
      EXPECT_EQ(l.snake_pictures[k].centre, e.snake_centres[k]);
      EXPECT_EQ(l.ladder_pictures[k].centre, e.ladder_centres[k]);
      // The expected number counts from 1, so 0 matches no entry. In layout 5 the snake number is
      // 3 and only k == 2 may be mirrored.
      EXPECT_EQ(l.snake_pictures[k].mirrored, e.mirrored_snake == k + 1);
      EXPECT_EQ(l.ladder_pictures[k].mirrored, e.mirrored_ladder == k + 1);
    }
  }
}

// An end drawn this close to a square's centre lies well inside that
// square, which is 70 units wide.
constexpr float kEndSlack = 20;

// Board position of one end of a picture, whose offset is measured from the picture's centre.
// Mirroring flips only the x offset: with a centre at x 380, an offset of 30 gives 350 when
// mirrored and 410 otherwise.
engine::Vec2 drawn_end(const Placement& p, snake_ladder_art::End end) {
  return {p.centre.x + (p.mirrored ? -end.x : end.x), p.centre.y + end.y};
}

// Square centres are at least 70 apart and the slack is 20, so a point can be near one square at
// most.
bool near(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) <= kEndSlack; }

// Each picture joins the two squares of one entry of the layout's table, and
// no two pictures show the same entry.
template <std::size_t N>
void expect_pictures_join_their_squares(const std::array<Placement, N>& pictures,
                                        const std::array<snake_ladder_art::Span, N>& ends,
                                        const std::array<Jump, N>& jumps, const std::string& what) {
  // Marks the jumps already claimed by a picture. There are as many pictures as jumps, so when
  // every picture finds a free jump, no jump is left undrawn.
  std::array<bool, N> shown{};
  for (std::size_t k = 0; k < N; ++k) {
    const engine::Vec2 from = drawn_end(pictures[k], ends[k].from);
    const engine::Vec2 to = drawn_end(pictures[k], ends[k].to);
    bool joined = false;
    for (std::size_t j = 0; j < N && !joined; ++j) {
      // Both ends must fit in the right direction: a picture whose from and to ends are swapped
      // joins nothing. Any unclaimed jump will do, since pictures and jumps may be listed in
      // different orders.
      if (shown[j] || !near(from, square_centre(jumps[j].from, {1, 1})) ||
          !near(to, square_centre(jumps[j].to, {1, 1})))
        continue;
      shown[j] = joined = true;
    }
    EXPECT_TRUE(joined) << what << " picture " << k + 1 << " runs from (" << from.x << ", " << from.y
                        << ") to (" << to.x << ", " << to.y << ")";
  }
}

TEST(SnakeLadderTables, EachDrawnSnakeAndLadderEndsOnTheSquaresThatMove) {
  for (int number = 1; number <= kLayouts; ++number) {
    const Layout& l = layout(number);
    const std::string name = "layout " + std::to_string(number);
    expect_pictures_join_their_squares(l.snake_pictures, snake_ladder_art::kSnakeEnds, l.snakes,
                                       name + " snake");
    expect_pictures_join_their_squares(l.ladder_pictures, snake_ladder_art::kLadderEnds, l.ladders,
                                       name + " ladder");
  }
}

TEST(SnakeLadderTables, EverySeatAsTheBoardIsDesigned) {
  struct Row {
    engine::Vec2 token_start, dice_centre, panel_position, panel_anchor;
    bool name_from_top;
  };
  // Seats 1 and 4 lie below the board and seats 2 and 3 above it, as the y of their dice shows (98
  // against 923).
  const Row rows[kMaxPlayers] = {
      {{19, 188}, {130, 98}, {139, 148}, {0.3f, 1}, false},
      {{20, 222}, {130, 923}, {139, 875}, {0.3f, 0}, true},
      {{44, 186}, {645, 923}, {655, 875}, {0.8f, 0}, true},
      {{43, 228}, {646, 98}, {655, 148}, {0.8f, 1}, false},
  };
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const Row& r = rows[p - 1];
    const Seat& s = seat(p);
    EXPECT_EQ(s.token_start, r.token_start) << "player " << p;
    EXPECT_EQ(s.dice_centre, r.dice_centre) << "player " << p;
    EXPECT_EQ(s.panel_position, r.panel_position) << "player " << p;
    EXPECT_EQ(s.panel_anchor, r.panel_anchor) << "player " << p;
    EXPECT_EQ(s.name_from_top, r.name_from_top) << "player " << p;
  }
}

// Player 1 climbs the ladder at 15 of layout 1; the random value's low
// three bits pick the voice.
class SnakeLadderPraise : public snake_ladder_test::MatchTest {};

TEST_F(SnakeLadderPraise, EachValuePicksItsVoiceForALadder) {
  const char* voices[8] = {"cool.mp3", "Fantastic!.mp3", "good.mp3",    "Fantastic!.mp3",
                           "nice.mp3", "owsome.mp3",     "Perfect.mp3", "pretty.mp3"};
  for (std::uint32_t value = 0; value < 8; ++value) {
    // The audio recorder keeps the sounds of the earlier rounds, so each round looks only at what
    // was added after this point.
    const std::size_t before = audio_.effects().size();
    SnakeLadder& m = *start(2, false, 0, 0);
    // Times given to run_until count from frame_, so it goes back to 0 for each new match.
    // Otherwise later rounds would already be past 4.3 and run no frames.
    frame_ = 0;
    // From 12 a roll of 3 reaches 15, and the ladder there leads to 33.
    put_on(m, 1, 12);
    queue_rolls({3});
    // Queued after the roll because the match draws the dice first and the voice second. Adding 8
    // leaves the low three bits alone, so 8 to 15 must pick the same voices as 0 to 7.
    queue_value(value + 8);
    tap(snake_ladder_test::kDice1);
    run_until(4.3);
    ASSERT_EQ(square_of(m, 1), 33) << value;
    const std::vector<std::string> played(audio_.effects().begin() + static_cast<long>(before),
                                          audio_.effects().end());
    // Lists each file once, although values 1 and 3 share a voice, so exactly one name is expected
    // to have played and the other six not at all.
    for (const char* voice :
         {"cool.mp3", "Fantastic!.mp3", "good.mp3", "nice.mp3", "owsome.mp3", "Perfect.mp3", "pretty.mp3"})
      EXPECT_EQ(std::count(played.begin(), played.end(), voice), std::string(voice) == voices[value] ? 1 : 0)
          << value << " " << voice;
  }
}

}  // namespace
