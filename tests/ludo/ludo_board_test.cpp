/*
 * Checks the Ludo board's fixed data without running the game: the points of the path table, the
 * route a seat takes through its rule record, and which track squares are safe. The number that
 * says where a token stands is also its index in the path table, so a changed entry moves tokens
 * on screen.
 */
#include "ludo/ludo_board.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(LudoBoard, PointsOfTheTableWhereTheGameDrawsThem) {
  struct Case {
    int value;
    Vec2 point;
  };
  const Case cases[] = {
      {1, {335, 245}},
      {14, {105, 580}},
      {27, {438, 815}},
      {40, {670, 475}},
      {52, {335, 200}},
      {70, {225, 260}},
      {93, {110, 780}},
      {100, {645, 690}},
      {83, {645, 350}},
      {79, {385, 480}},
      {99, {340, 525}},
      {109, {385, 580}},
      {89, {438, 525}},
      {150, {385, 495}},
      {163, {330, 500}},
      {173, {415, 575}},
      {180, {410, 525}},
      {501, {175.342f, 305.339f}},
      {504, {604.637f, 307.336f}},
  };
  const ludo::Path& path = ludo::board_path();
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(path[c.value].x, c.point.x) << c.value;
    EXPECT_FLOAT_EQ(path[c.value].y, c.point.y) << c.value;
  }
}

// Every seat walks 56 steps from its start square to its finish value,
// around the track and up a home column of its own.
TEST(LudoBoard, EachSeatReachesItsFinishInFiftySixStepsOverItsOwnHomeColumn) {
  for (int seat = 1; seat <= ludo::kSeats; ++seat) {
    const ludo::SeatRules& r = ludo::seat_rules(seat);
    int value = r.start_square, steps = 0, track = 0;
    // The bound of 100 ends the walk when a rule record never reaches its finish value. Both jumps
    // set the value before the wanted one, since the step follows them: 52 becomes 0 and then 1.
    while (value != r.finish_value && steps < 100) {
      if (value == r.last_track_square)
        value = r.wrap_to;
      else if (r.wraps_past_52 && value == 52)
        value = 0;
      ++value;
      ++steps;
      if (value >= 1 && value <= 52) ++track;
    }
    EXPECT_EQ(steps, 56) << seat;
    EXPECT_EQ(track, 50) << seat;
    EXPECT_EQ(r.move_bound, r.finish_value + 1) << seat;
    EXPECT_EQ(r.wrap_to, r.yard_spot_base + 4) << seat;
  }
}

TEST(LudoBoard, SafeSquaresAreTheStartsAndEightAfterEach) {
  // Going over the whole track also proves that the other 44 squares are not safe.
  for (int v = 1; v <= 52; ++v) {
    const bool expected = v == 1 || v == 9 || v == 14 || v == 22 || v == 27 || v == 35 || v == 40 || v == 48;
    EXPECT_EQ(ludo::is_safe_square(v), expected) << v;
  }
}

}  // namespace
