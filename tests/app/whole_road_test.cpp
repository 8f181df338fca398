#include <gtest/gtest.h>

#include "app/globals.h"
#include "tests/flow_helpers.h"

namespace {

// From a fresh install to a match, the way a child would go: the loading
// screen, the main menu's play button, a hub tile, a chooser item, the name
// screen and its Next button.
TEST(WholeRoad, FromTheLoadingScreenToEachMatch) {
  struct Road {
    const char* what;
    std::string taps;
    std::vector<std::string> scenes;
    int players;
    bool computer;
  };
  const Road roads[] = {
      {"three-seat Ludo",
       "12 tap 392 540\n14 tap 134 471\n16 tap 388 471\n18.5 tap 384 125\n",
       {"scene Main_Screen fade 1", "scene LevelScreen radial 1", "scene Ludo_LevelScreen fade 1",
        "scene LevelScreen_NAME fade 1", "scene Ludo fade 1"},
       3,
       false},
      {"Snake and Ladder against the computer, after rating",
       "12 tap 392 540\n14 tap 614 471\n14.5 tap 293 391\n16 tap 614 471\n18 tap 181 715\n20.5 tap 384 125\n",
       {"scene Main_Screen fade 1", "scene LevelScreen radial 1", "scene Snake_LevelScreen fade 1",
        "scene LevelScreen_NAME fade 1", "scene SnakeLadder fade 1"},
       2,
       true},
      {"the jigsaw's first level",
       "12 tap 392 540\n14 tap 388 471\n",
       {"scene Main_Screen fade 1", "scene LevelScreen radial 1", "scene ShapePuzzle_LevelScreen fade 1"},
       4,
       false},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    platform::HeadlessOptions o;
    o.probe = platform::ProbeAnswer::fail;
    auto run = flow::start(o);
    run->add_events(flow::script(road.taps));
    run->run_until(23);
    EXPECT_EQ(flow::trace_starting(*run, "scene "), road.scenes);
    EXPECT_EQ(MAX_PLAYER, road.players);
    EXPECT_EQ(IsComputerEnable, road.computer);
  }
}

}  // namespace
