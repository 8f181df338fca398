#include <gtest/gtest.h>

#include <string>

#include "platform/common/seeded_random.h"
#include "tests/flow_helpers.h"

// What only the hub does; what it shares with the choosers is in
// tests/screens/chooser_test.cpp.
namespace {

using flow::first_time;
using flow::kFrameSlack;

TEST(LevelScreen, TilesPulseOutOfStepAfterWaitsDrawnFromTheRandomSource) {
  auto run = flow::start_screen("LevelScreen", 1);
  engine::Node* layer = flow::screen(*run);
  const char* pictures[] = {"Game_Level_1.png", "Game_Level_2.png", "Game_Level_3.png"};
  platform::SeededRandom random(run->options().seed);
  double expected[3];
  double started[3] = {-1, -1, -1};
  for (int k = 0; k < 3; ++k) expected[k] = 1.0 + 2.0 * static_cast<float>(random.next_u32()) / 4294967296.0;
  while (run->time() < 3.5) {
    run->step();
    for (int k = 0; k < 3; ++k)
      if (started[k] < 0 && flow::find_sprite(layer, pictures[k])->scale_x() > 0.7f + 1e-4f)
        started[k] = run->time();
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(expected[k], 1.0);
    EXPECT_LT(expected[k], 3.0);
    EXPECT_NEAR(started[k], expected[k], 2 * kFrameSlack) << pictures[k];
  }
  EXPECT_NE(started[0], started[1]);
  EXPECT_NE(started[1], started[2]);
}

TEST(LevelScreen, UnderASqueezeTilesAreHitWhereTheyAreShown) {
  // Squeezed to 0.9 about the top edge, tile 1's box (y 352..590 in the
  // strip) shows from y 419.2 up; the doubly squeezed point would miss it.
  struct Case {
    float y;
    bool hits;
  };
  for (Case c : {Case{425, true}, Case{415, false}}) {
    SCOPED_TRACE(c.y);
    auto run = flow::start_screen("LevelScreen", 1, {{"scale_view", "0.9"}});
    run->run_until(0.4);
    ASSERT_NEAR(flow::screen(*run)->scale_y(), 0.9f, 1e-5);
    run->add_events(flow::script("0.5 tap 134 " + std::to_string(c.y) + "\n"));
    run->run_until(0.6);
    EXPECT_EQ(first_time(*run, "scene Ludo_LevelScreen fade 1", true).has_value(), c.hits);
  }
}

}  // namespace
