#include "menus/coming_soon.h"

#include <gtest/gtest.h>

#include "tests/flow_helpers.h"

namespace {

// A game that is not built yet never leaves the player stuck.
TEST(ComingSoon, ATapOrTheBackKeyLeadsBackToTheMainMenu) {
  for (const char* leave : {"1 tap 384 512\n", "1 back\n"}) {
    SCOPED_TRACE(leave);
    platform::HeadlessOptions o;
    o.start_class = "LevelScreen";
    auto run = flow::start(o);
    // A class no build has, so the test holds whichever games are done.
    run->engine().director().replace_scene(menus::coming_soon_scene("Not_Built_Yet"),
                                           {engine::TransitionKind::fade, 0.5f});
    run->add_events(flow::script(leave));
    run->run_until(3);
    EXPECT_EQ(flow::trace_starting(*run, "scene "),
              (std::vector<std::string>{"scene Not_Built_Yet fade 0.5", "scene Main_Screen fade 1"}));
  }
}

}  // namespace
