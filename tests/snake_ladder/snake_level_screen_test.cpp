#include <gtest/gtest.h>

#include "app/globals.h"
#include "snake_ladder/Snake_LevelScreen.h"
#include "tests/engine/engine_fixture.h"
#include "tests/flow_helpers.h"

// What only the Snake and Ladder chooser does; what it shares with the hub and
// the Ludo chooser is in tests/screens/chooser_test.cpp.
namespace {

class SnakeLevelScreenHome : public EngineTest {};

TEST_F(SnakeLevelScreenHome, IsShorterOnTallScreens) {
  const bool was = isIphone5;
  for (bool tall : {false, true}) {
    SCOPED_TRACE(tall);
    isIphone5 = tall;
    auto screen = Snake_LevelScreen::create();
    ASSERT_TRUE(screen);
    auto* home = flow::find_sprite(screen.get(), "Home_Btn.png");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->position(), (engine::Vec2{60, 975}));
    EXPECT_EQ(home->local_z(), 500);
    EXPECT_FLOAT_EQ(home->scale_x(), 1.0f);
    EXPECT_FLOAT_EQ(home->scale_y(), tall ? 0.8f : 1.0f);
  }
  isIphone5 = was;
}

}  // namespace
