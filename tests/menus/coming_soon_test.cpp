#include <gtest/gtest.h>

#include "tests/flow_helpers.h"

namespace {

// A game that is not built yet never leaves the player stuck.
TEST(ComingSoon, ATapOrTheBackKeyLeadsBackToTheMainMenu) {
  for (const char* leave : {"3 tap 384 512\n", "3 back\n"}) {
    SCOPED_TRACE(leave);
    platform::HeadlessOptions o;
    o.start_class = "LevelScreen";
    auto run = flow::start(o);
    run->add_events(flow::script(std::string("1 tap 134 471\n") + leave));
    run->run_until(5);
    EXPECT_EQ(flow::trace_starting(*run, "scene "),
              (std::vector<std::string>{"scene Ludo_LevelScreen fade 1", "scene Main_Screen fade 1"}));
  }
}

}  // namespace
