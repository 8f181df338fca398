/*
 * Checks when timers and actions take effect, by stepping a scene one frame at a time and
 * comparing frame numbers, positions and pictures. Each test puts a node or sprite in the
 * fixture's scene, starts timers or actions on it and runs a chosen number of frames. The expected
 * values take 60 frames as one second, so a 0.5 s delay falls due on frame 30. Frame numbers run
 * on through a whole test, so later expectations build on the frames already run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/picture_catalogue.h"
#include "engine/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace {

using namespace engine::act;
using engine::Vec2;

class TimeTest : public EngineTest {
 protected:
  std::shared_ptr<engine::Node> added() {
    auto n = engine::Node::create();
    scene_->add_child(n);
    return n;
  }
  // Frame number (1-based) at which the callback ran, per call.
  std::vector<int> calls;
  int frame_no = 0;
  // Counts the frame before stepping it, so a callback fired inside frames(1) records that frame's
  // own number.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame_no;
      frames(1);
    }
  }
  engine::Node::Callback record() {
    return [this](float) { calls.push_back(frame_no); };
  }
};

TEST_F(TimeTest, OneShotRepeatingAndEveryFrameTimers) {
  auto n = added();
  n->schedule_once("once", record(), 0.5f);
  run(40);
  EXPECT_EQ(calls, (std::vector<int>{30}));
  calls.clear();
  n->schedule("every", record(), 0, engine::Node::kForever, 0);
  run(3);
  EXPECT_EQ(calls, (std::vector<int>{41, 42, 43}));
  n->unschedule("every");
  calls.clear();
  n->schedule("interval", record(), 0.25f, 2, 0.25f);  // three calls in all
  // Ends on frame 103, just when a fourth call would fall due (88 + 15), so one repeat too many
  // would show.
  run(60);
  EXPECT_EQ(calls, (std::vector<int>{58, 73, 88}));
}

TEST_F(TimeTest, SchedulingAPendingOneShotKeepsItsDueTime) {
  auto n = added();
  n->schedule_once("tick", record(), 1.0f);
  run(30);
  n->schedule_once("tick", record(), 1.0f);  // no effect: still due at 1 s
  // Reaches frame 90, where the timer would have fired had the second call restarted it at frame
  // 30.
  run(60);
  EXPECT_EQ(calls, (std::vector<int>{60}));
  calls.clear();
  n->schedule_once("tick", record(), 1.0f);
  run(30);
  n->unschedule("tick");  // cancelling and rescheduling counts afresh
  n->schedule_once("tick", record(), 1.0f);
  // Runs from frame 120 to 210, past both 150, when the cancelled timer was due, and 180, when its
  // replacement is.
  run(90);
  EXPECT_EQ(calls, (std::vector<int>{180}));
}

TEST_F(TimeTest, RemovedNodesStopTheirTimersAndActions) {
  auto n = added();
  n->schedule_once("tick", record(), 0.1f);
  n->run_action(move_by(1.0f, {100, 0}));
  n->remove_from_parent();
  run(10);
  // Back in the scene for longer than the move lasts: a timer or action merely paused by the
  // removal would resume and show here.
  scene_->add_child(n);
  run(120);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(n->position(), (Vec2{0, 0}));
}

TEST_F(TimeTest, NodesOutsideARunningSceneWait) {
  auto loose = engine::Node::create();
  loose->schedule_once("tick", record(), 0.0f);
  run(10);
  EXPECT_TRUE(calls.empty());
  scene_->add_child(loose);
  run(1);
  EXPECT_EQ(calls, (std::vector<int>{11}));
}

TEST_F(TimeTest, OverlappingMoveByActionsAddUp) {
  auto n = added();
  n->run_action(back_out(move_by(0.5f, {100, 0})));
  run(15);
  n->run_action(back_out(move_by(0.5f, {-100, 0})));
  run(60);
  EXPECT_NEAR(n->position().x, 0, 1e-3);
  n->run_action(move_by(1.0f, {0, 30}));
  n->run_action(move_by(1.0f, {0, 30}));
  run(60);
  EXPECT_NEAR(n->position().y, 60, 1e-3);
}

TEST_F(TimeTest, MoveToStartsFromWhereTheNodeIsAndStoppingLeavesItThere) {
  auto n = added();
  n->set_position(100, 0);
  n->run_action(sequence({delay(0.6f), move_to(1.0f, {200, 0})}));
  run(30);
  n->set_position(0, 0);  // moved before the move-to starts
  run(30);
  // The delay ends at frame 36, so 24 of the move's 60 frames have run: 0.4 of the way from 0 to
  // 200. Starting from the old x of 100 would give 140.
  EXPECT_NEAR(n->position().x, 80, 1);
  n->stop_all_actions();
  run(60);
  EXPECT_NEAR(n->position().x, 80, 1);
}

TEST_F(TimeTest, InstantStepsRunInTheStepThatReachesThem) {
  auto n = added();
  int called = 0;
  n->run_action(sequence({hide(), call([&] { ++called; }), place({5, 5}), show(), delay(0.1f), hide()}));
  run(1);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(n->visible());
  EXPECT_EQ(n->position(), (Vec2{5, 5}));
  run(6);
  EXPECT_FALSE(n->visible());
  EXPECT_EQ(n->running_action_count(), 0u);
}

TEST_F(TimeTest, RepeatForeverKeepsItsRhythmAndAFrameAnimationEndsOnItsLastFrame) {
  auto sprite = engine::Sprite::create("boy1.png");
  ASSERT_TRUE(sprite);
  engine::Sprite* s = sprite.get();
  scene_->add_child(sprite);
  s->run_action(animate(frame_names("boy%d.png", 1, 3), 0.5f));
  run(31);
  EXPECT_EQ(s->picture(), "boy2.png");
  run(120);
  EXPECT_EQ(s->picture(), "boy3.png");

  auto n = added();
  int rounds = 0;
  n->run_action(repeat_forever(sequence({delay(0.5f), call([&] { ++rounds; })})));
  run(600);
  // 600 frames hold 20 rounds of 30; losing a single frame per round would leave only 19.
  EXPECT_EQ(rounds, 20);
}

// A long animation asks for its frames a few ahead of the one shown, and
// for the first ones again as it comes round, never all at once.
TEST_F(TimeTest, ALongFrameAnimationPreparesItsFramesAFewAhead) {
  std::vector<std::string> prepared;
  engine::set_picture_preparer([&](const std::string& picture) { prepared.push_back(picture); });
  auto sprite = engine::Sprite::create("boy1.png");
  // Drops whatever creating the sprite asked for, so that only the animation's requests are
  // compared.
  prepared.clear();
  engine::Sprite* s = sprite.get();
  scene_->add_child(sprite);
  s->run_action(repeat_forever(animate(frame_names("dice%d.png", 1, 20), 0.1f)));
  EXPECT_EQ(prepared, frame_names("dice%d.png", 1, 8));
  run(1);
  EXPECT_EQ(std::set<std::string>(prepared.begin(), prepared.end()).size(), 9u);
  EXPECT_EQ(prepared.back(), "dice9.png") << "the first frame shown asks for the ninth";
  // Frame 14 shows at 1.3 s and asks for frame 2 of the next round.
  run(78);
  EXPECT_EQ(s->picture(), "dice14.png");
  EXPECT_EQ(prepared.back(), "dice2.png");
  // The preparer refers to the local `prepared`, so it must be replaced before the test returns.
  engine::set_picture_preparer({});
}

TEST_F(TimeTest, StoppingActionsFromInsideASequenceEndsIt) {
  auto n = added();
  engine::Node* raw = n.get();
  // The zero-length move would shift x by 1 if the sequence went on after the stop. The lambda
  // holds a raw pointer, since a shared one would make the node own itself through its action.
  n->run_action(repeat_forever(sequence({call([raw] { raw->stop_all_actions(); }), move_by(0, {1, 0})})));
  run(3);
  EXPECT_EQ(n->position(), (Vec2{0, 0}));
}

}  // namespace
