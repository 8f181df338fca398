/*
 * Checks the fixed data a match is built from: square centres, the jumps and pictures of each
 * layout, and the seats. The tests query free functions and compare the answers with known numbers
 * or with rules between entries, without starting a match. Layouts, squares and players count from
 * 1, the arrays inside a layout from 0.
 */
#include "snake_ladder/board_layouts.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/sprite.h"

namespace {

using namespace snake_ladder;

TEST(SnakeLadderSquares, RowsRunBothWaysFromTheBottomLeft) {
  struct Case {
    int n;
    engine::Vec2 at;
  };
  // Columns and rows are 70 apart, and each row runs against the one below. Square 55 is fifth in
  // the sixth row, which runs leftwards: x is 700 - 4 * 70 = 420 and y is 207 + 5 * 70 = 557.
  const Case cases[] = {{1, {70, 207}},   {2, {140, 207}},  {10, {700, 207}},
                        {11, {700, 277}}, {20, {70, 277}},  {21, {70, 347}},
                        {55, {420, 557}}, {91, {700, 837}}, {100, {70, 837}}};
  for (const Case& c : cases) EXPECT_EQ(square_centre(c.n, {1, 1}), c.at) << "square " << c.n;
}

TEST(SnakeLadderSquares, OnlyTheBottomRowHeightFollowsTheWindow) {
  EXPECT_EQ(square_centre(1, {2, 0.5f}), (engine::Vec2{140, 103.5f}));
  // Nine rows up add an unscaled 9 * 70 = 630, while x is scaled in full.
  EXPECT_EQ(square_centre(91, {2, 0.5f}), (engine::Vec2{1400, 103.5f + 630}));
}

TEST(SnakeLadderLayouts, SnakesGoDownLaddersGoUpAndNothingChains) {
  for (int number = 1; number <= kLayouts; ++number) {
    SCOPED_TRACE("layout " + std::to_string(number));
    const Layout& l = layout(number);
    std::set<int> starts, ends;
    for (const Jump& s : l.snakes) {
      EXPECT_GT(s.from, s.to);
      starts.insert(s.from);
      ends.insert(s.to);
    }
    for (const Jump& j : l.ladders) {
      EXPECT_LT(j.from, j.to);
      starts.insert(j.from);
      ends.insert(j.to);
    }
    // The set drops duplicates, so a square that starts two jumps leaves it too small.
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(kSnakes + kLadders)) << "a square starts two jumps";
    for (int end : ends) EXPECT_FALSE(starts.count(end)) << "square " << end << " chains";
    for (int square : {1, kSquares}) {
      EXPECT_FALSE(starts.count(square) || ends.count(square)) << "square " << square;
    }
  }
}

TEST(SnakeLadderLayouts, TableRowsAsDrawn) {
  EXPECT_EQ(layout(1).snakes[4].from, 97);
  EXPECT_EQ(layout(1).snakes[4].to, 9);
  EXPECT_EQ(layout(3).ladders[3].from, 38);
  EXPECT_EQ(layout(3).ladders[3].to, 84);
  EXPECT_EQ(layout(5).snake_pictures[2].centre, (engine::Vec2{380, 494}));
  for (int number = 1; number <= kLayouts; ++number) {
    int mirrored = 0;
    for (const Placement& p : layout(number).snake_pictures) mirrored += p.mirrored;
    for (const Placement& p : layout(number).ladder_pictures) mirrored += p.mirrored;
    EXPECT_EQ(mirrored, number == 4 ? 1 : number == 5 ? 2 : 0) << "layout " << number;
  }
  EXPECT_TRUE(layout(4).ladder_pictures[0].mirrored);
  EXPECT_TRUE(layout(5).snake_pictures[2].mirrored);
  EXPECT_TRUE(layout(5).ladder_pictures[0].mirrored);
}

// A token centred on its square, or 8 units left of it, must overlap no
// other square's marker, or landings and wins are misread.
TEST(SnakeLadderLayouts, TokensAndMarkersAreSmallEnoughForTheOverlapTests) {
  engine::Size marker = engine::picture_size("Dummy_Step.png");
  ASSERT_GT(marker.width, 0);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    engine::Size token = engine::picture_size("cookery_" + std::to_string(p) + ".png");
    ASSERT_GT(token.width, 0);
    // Neighbouring centres are 70 apart and the token may sit 8 to the left, which leaves 62 for
    // the two half widths. Heights get the whole 70.
    EXPECT_LT(token.width / 2 + marker.width / 2, 62);
    EXPECT_LT(token.height / 2 + marker.height / 2, 70);
  }
}

TEST(SnakeLadderSeats, TurnedNamesBelongToTheTopSeats) {
  for (int p = 1; p <= kMaxPlayers; ++p) EXPECT_EQ(seat(p).name_from_top, p == 2 || p == 3) << p;
  EXPECT_EQ(seat(3).panel_anchor, (engine::Vec2{0.8f, 0}));
  EXPECT_EQ(token_z(1, 2), 21);
  // The second argument is the number of players: seat 3 gets 20 among three but 21 among four.
  EXPECT_EQ(token_z(3, 3), 20);
  EXPECT_EQ(token_z(3, 4), 21);
  EXPECT_EQ(token_z(4, 4), 20);
}

}  // namespace
