/*
 * Steps the director frame by frame to check when a scene replacement takes effect, how a
 * transition closes and reopens input, and what pausing stops. Scenes carry a scheduled counter
 * that shows in which frames they ran, and weak pointers show when the director lets go of them.
 */
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace {

using engine::TransitionKind;

class DirectorTest : public EngineTest {
 protected:
  std::shared_ptr<engine::Scene> scene_named(const std::string& name) {
    return std::make_shared<engine::Scene>(name);
  }
  // Keeps only the trace lines about scenes and the input gate, so that other traced events cannot
  // upset the comparison.
  std::vector<std::string> scene_lines() {
    std::vector<std::string> out;
    for (auto& l : trace_.lines())
      if (l.rfind("scene ", 0) == 0 || l.rfind("gate", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(DirectorTest, LastReplacementInAFrameWinsAndTheOthersAreDroppedUnshown) {
  auto dropped = scene_named("Dropped");
  int dropped_ticks = 0;
  dropped->schedule("tick", [&](float) { ++dropped_ticks; }, 0, engine::Node::kForever, 0);
  std::weak_ptr<engine::Scene> dropped_alive = dropped;
  director().replace_scene(dropped);
  director().replace_scene(scene_named("Kept"), {TransitionKind::fade, 1.0f});
  // Gives up the test's own reference; otherwise the weak pointer could not expire.
  dropped.reset();
  frames(1);
  EXPECT_EQ(director().running_scene()->screen_class(), "Kept");
  EXPECT_EQ(scene_lines(), (std::vector<std::string>{"scene Kept fade 1", "gate off"}));
  EXPECT_TRUE(dropped_alive.expired());
  EXPECT_EQ(dropped_ticks, 0);
}

// At 60 frames a second the 1 second transition ends in frame 61: one frame starts it and 60 carry
// it. The new scene misses the first of these, so it ticks 60 times and the old one 61.
TEST_F(DirectorTest, TransitionSwitchesInputOffAndOnAndRunsBothScenes) {
  int old_ticks = 0, new_ticks = 0;
  scene_->schedule("tick", [&](float) { ++old_ticks; }, 0, engine::Node::kForever, 0);
  auto next = scene_named("Next");
  next->schedule("tick", [&](float) { ++new_ticks; }, 0, engine::Node::kForever, 0);
  std::weak_ptr<engine::Scene> old_alive = scene_;
  director().replace_scene(next, {TransitionKind::radial_wipe, 1.0f});
  // The fixture holds the old scene as well and has to release it before old_alive can expire.
  scene_.reset();
  next.reset();
  frames(1);
  EXPECT_FALSE(events().enabled());
  frames(59);
  EXPECT_FALSE(events().enabled());
  EXPECT_FALSE(old_alive.expired());
  frames(1);
  EXPECT_TRUE(events().enabled());
  EXPECT_TRUE(old_alive.expired());
  EXPECT_EQ(new_ticks, 60);
  // The outgoing scene runs through the last frame of the transition.
  EXPECT_EQ(old_ticks, 1 + 60);
}

// Without a transition the director must not touch the gate, so input switched off beforehand
// stays off.
TEST_F(DirectorTest, ACutLeavesTheGateAsItWas) {
  events().set_enabled(false);
  director().replace_scene(scene_named("Cut"));
  frames(2);
  EXPECT_FALSE(events().enabled());
  EXPECT_EQ(director().running_scene()->screen_class(), "Cut");
}

// 30 frames are half of the one-second move, hence x = 30; the 100 paused frames must add neither
// ticks nor distance.
TEST_F(DirectorTest, PausedFrameLoopDoesNotAdvance) {
  int ticks = 0;
  scene_->schedule("tick", [&](float) { ++ticks; }, 0, engine::Node::kForever, 0);
  auto n = engine::Node::create();
  scene_->add_child(n);
  n->run_action(engine::act::move_by(1.0f, {60, 0}));
  frames(30);
  director().pause();
  frames(100);
  EXPECT_EQ(ticks, 30);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  director().resume();
  frames(30);
  EXPECT_EQ(ticks, 60);
  EXPECT_NEAR(n->position().x, 60, 1e-3);
}

}  // namespace
