/*
 * Tests the shared screen pattern with two small screens: creation that can fail, the vertical
 * squeeze, and the tap effect. The squeeze takes its factor from the global scale_view and is
 * applied over frames, so the tests set the global first, then show the scene and step frames.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/vertical_squeeze.h"
#include "tests/engine/engine_fixture.h"

namespace {

// A screen that squeezes like the hub: at once, with no start delay.
class InstantSqueezeScreen : public app::SqueezedScreen<InstantSqueezeScreen> {
 public:
  static constexpr const char* class_name = "LevelScreen";
  bool init() {
    // Scaling happens about the anchor, so the edge at y = 1 stays in place while the layer
    // shrinks.
    set_anchor_point({0.5f, 1.0f});
    start_squeeze();
    return true;
  }
};

class FailingScreen : public app::Screen<FailingScreen> {
 public:
  static constexpr const char* class_name = "Failing";
  bool init() { return false; }
};

class ScreenPattern : public EngineTest {
 protected:
  void SetUp() override { app::reset_globals(); }
};

TEST_F(ScreenPattern, FailedSetUpHandsOutNothingAndTheSceneStaysEmpty) {
  EXPECT_FALSE(FailingScreen::create());
  auto scene = FailingScreen::scene();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->screen_class(), "Failing");
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(ScreenPattern, AKnownScaleSqueezesAtOnceWithoutAskingTheHost) {
  scale_view = 0.9f;
  // A decoy: were the host asked, the layer would end at 0.5 instead of 0.9.
  host_.set_scale(0.5f);
  director().replace_scene(InstantSqueezeScreen::scene());
  frames(5);
  auto* layer = director().running_scene()->children().front().get();
  EXPECT_NEAR(layer->scale_y(), 0.9f, 1e-5);
  EXPECT_TRUE(host_.calls().empty());
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{"not zero call= 0.900000", "Dorvan_VIEW_SCALE= 0.900000"}));
}

TEST_F(ScreenPattern, SqueezeWaitsForAnUnscaledLayer) {
  scale_view = 0.9f;
  director().replace_scene(InstantSqueezeScreen::scene());
  frames(1);
  auto* layer = director().running_scene()->children().front().get();
  layer->set_scale(1, 1.2f);  // an entry zoom, say
  frames(30);
  EXPECT_FLOAT_EQ(layer->scale_y(), 1.2f);
  // Back at scale 1 the pending squeeze goes ahead within two frames, so the 30 frames before only
  // delayed it.
  layer->set_scale(1, 1);
  frames(2);
  EXPECT_NEAR(layer->scale_y(), 0.9f, 1e-5);
}

TEST_F(ScreenPattern, TapEffectStopsWhatRunsAndEndsAtScaleOne) {
  auto n = engine::Node::create();
  scene_->add_child(n);
  n->run_action(engine::act::repeat_forever(engine::act::move_by(1.0f, {100, 0})));
  n->set_scale(0.5f);
  frames(10);
  TapEffect(n.get());
  // The endless move would add to x every frame; an unchanged x after 60 frames shows it was
  // stopped.
  float x = n->position().x;
  frames(60);
  EXPECT_FLOAT_EQ(n->scale_x(), 1.0f);
  EXPECT_FLOAT_EQ(n->position().x, x);
  TapSound();
  EXPECT_EQ(audio_.effects().back(), "Tap.mp3");
}

}  // namespace
