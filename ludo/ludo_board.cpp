/*
 * Holds the board's points and walking rules as constant tables and joins the separate point lists
 * into one array indexed by position value. make_path puts the shared track at 1 to 52, each
 * seat's yard, home column and finish points in ranges of their own, and the crown spots at 501 to
 * 504. board_path builds the array on its first call and returns the same one afterwards. An index
 * that no list covers keeps its default point.
 */
#include "ludo/ludo_board.h"

#include <algorithm>

namespace ludo {
namespace {

using engine::Vec2;

// These numbers must agree with kSeatPoints. Seat 1 leaves the track after square 51: its value
// becomes 73, the step's +1 makes it 74, the first home column point, and the column ends at
// finish_value 79. The yard base is one below the yard's first index, 69 for 70.
constexpr SeatRules kRules[kSeats + 1] = {
    {},
    {1, 80, 79, 500, 51, 73, false, 69, 150, 501, {2, 3, 4}, {2.5f, 2.5f, 1.0f}, true},
    {14, 100, 99, 501, 12, 93, true, 89, 160, 502, {3, 4, 1}, {1.0f, 2.5f, 2.5f}, false},
    {27, 110, 109, 502, 25, 103, true, 99, 170, 503, {4, 1, 2}, {0.0f, 2.5f, 2.5f}, false},
    {40, 90, 89, 503, 38, 83, true, 79, 180, 504, {1, 2, 3}, {0.0f, 0.0f, 2.5f}, false},
};

// Element 0 is square 1. The four start squares 1, 14, 27 and 40 lie 13 apart.
constexpr Vec2 kTrack[52] = {
    {335, 245}, {335, 290}, {335, 335}, {335, 380}, {335, 430},                          // 1-5
    {288, 480}, {240, 480}, {195, 480}, {150, 480}, {102, 480}, {57, 480},               // 6-11
    {57, 525},  {57, 580},  {105, 580}, {150, 580}, {195, 580}, {240, 580}, {288, 580},  // 12-18
    {332, 627}, {332, 673}, {332, 720}, {332, 770}, {332, 815}, {332, 860}, {385, 860},  // 19-25
    {438, 860}, {438, 815}, {438, 770}, {438, 720}, {438, 673}, {438, 627},              // 26-31
    {487, 580}, {534, 580}, {579, 580}, {625, 580}, {670, 580}, {715, 580},              // 32-37
    {715, 525}, {715, 475}, {670, 475}, {625, 475}, {579, 475}, {534, 475}, {486, 475},  // 38-44
    {438, 427}, {438, 380}, {438, 335}, {438, 290}, {438, 245}, {438, 200},              // 45-50
    {385, 200}, {335, 200},                                                              // 51-52
};

struct SeatPoints {
  int yard_first;
  Vec2 yard[4];
  int home_first;
  Vec2 home[6];
  int finish_first;
  Vec2 finish[4];
};

// Unlike kRules this has no empty entry, so element 0 is seat 1. Yard and home column fill ten
// indices in a row, 70 to 79 for seat 1 and 80 to 89 for seat 4.
constexpr SeatPoints kSeatPoints[kSeats] = {
    {70,
     {{225, 260}, {225, 360}, {110, 360}, {110, 260}},
     74,
     {{385, 245}, {385, 290}, {385, 335}, {385, 380}, {385, 430}, {385, 480}},
     150,
     {{385, 495}, {355, 470}, {385, 470}, {415, 470}}},
    {90,
     {{225, 690}, {225, 780}, {110, 690}, {110, 780}},
     94,
     {{102, 525}, {150, 525}, {195, 525}, {240, 525}, {288, 525}, {340, 525}},
     160,
     {{360, 525}, {330, 550}, {330, 525}, {330, 500}}},
    {100,
     {{645, 690}, {645, 780}, {545, 690}, {545, 780}},
     104,
     {{385, 815}, {385, 770}, {385, 720}, {385, 673}, {385, 627}, {385, 580}},
     170,
     {{385, 545}, {355, 575}, {385, 575}, {415, 575}}},
    {80,
     {{545, 250}, {645, 250}, {545, 350}, {645, 350}},
     84,
     {{670, 525}, {625, 525}, {579, 525}, {534, 525}, {486, 525}, {438, 525}},
     180,
     {{410, 525}, {440, 550}, {440, 525}, {440, 500}}},
};

constexpr Vec2 kCrownSpots[kSeats] = {
    {175.342f, 305.339f}, {166.357f, 746.615f}, {609.629f, 743.620f}, {604.637f, 307.336f}};

// The four start squares and the square eight further on from each, such as 14 and 22.
constexpr int kSafeSquares[] = {1, 9, 14, 22, 27, 35, 40, 48};

Path make_path() {
  Path path{};
  // The +1 leaves index 0 free, so a square's number is its index.
  std::copy(std::begin(kTrack), std::end(kTrack), path.begin() + 1);
  for (const SeatPoints& s : kSeatPoints) {
    std::copy(std::begin(s.yard), std::end(s.yard), path.begin() + s.yard_first);
    std::copy(std::begin(s.home), std::end(s.home), path.begin() + s.home_first);
    std::copy(std::begin(s.finish), std::end(s.finish), path.begin() + s.finish_first);
  }
  std::copy(std::begin(kCrownSpots), std::end(kCrownSpots), path.begin() + 501);
  return path;
}

}  // namespace

const SeatRules& seat_rules(int seat) { return kRules[seat]; }

const Path& board_path() {
  static const Path path = make_path();
  return path;
}

bool is_safe_square(int value) {
  return std::find(std::begin(kSafeSquares), std::end(kSafeSquares), value) != std::end(kSafeSquares);
}

}  // namespace ludo
