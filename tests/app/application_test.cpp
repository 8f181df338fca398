/*
 * Launches the application on the test fixture's engine and checks what launch() leaves behind:
 * log lines, global flag, view, sound and first scene. Globals are reset before each test. The
 * window size has to be set before the launch, which picks its log lines from it.
 */
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/globals.h"
#include "tests/engine/engine_fixture.h"

namespace {

class ApplicationLaunch : public EngineTest {
 protected:
  void SetUp() override { app::reset_globals(); }
};

TEST_F(ApplicationLaunch, WindowSizeOnlyChoosesTheExtraLogLine) {
  struct Case {
    engine::Size window;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{320, 568}, {"iphone", "iphone1"}},
      {{640, 1136}, {"iphone1", "iphone1"}},
      {{768, 1024}, {"iphone1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.width);
    // Cleared in each round, or the true left by the previous launch would satisfy the check
    // below.
    isIphone5 = false;
    director().set_window_size(c.window);
    std::size_t before = log_.lines().size();
    app::Application application;
    EXPECT_TRUE(application.launch());
    std::vector<std::string> logged(log_.lines().begin() + static_cast<long>(before), log_.lines().end());
    // Only the leading lines are compared, so 768x1024 checks just one. Taking the smaller size
    // keeps a short log short instead of padding it with empty strings.
    logged.resize(std::min(logged.size(), c.lines.size()));
    EXPECT_EQ(logged, c.lines);
    EXPECT_TRUE(isIphone5);
  }
}

TEST_F(ApplicationLaunch, SetsUpTheViewTheFrameRateAndTheSound) {
  app::Application application;
  EXPECT_TRUE(application.launch());
  EXPECT_EQ(director().view_name(), "Quenmarrow");
  EXPECT_FALSE(director().display_stats());
  EXPECT_FLOAT_EQ(director().animation_interval(), 1.0f / 60);
  EXPECT_EQ(audio_.music_file(), "mainmenu.mp3");
  EXPECT_TRUE(audio_.music_looping());
  EXPECT_FLOAT_EQ(audio_.music_volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio_.effects_volume(), 1.0f);
  EXPECT_EQ(director().running_scene()->screen_class(), "Loading_Screen");
  auto attributes = application.context_attributes();
  EXPECT_EQ(attributes.depth, 24);
  EXPECT_EQ(attributes.stencil, 8);
}

}  // namespace
