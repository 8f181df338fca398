/*
 * Runs the loading screen headless on simulated time and checks its log lines, scene changes and
 * node positions. A test fills in HeadlessOptions (host scale, probe answer, preset globals),
 * starts a run and steps it with run_until, then looks up when a line appeared with first_time or
 * times_of. The last argument of those look-ups is true for trace entries such as scene changes
 * and false for log messages. The timeline the tests lean on has the scale polled from one second
 * on and the screen left at ten.
 */
#include <gtest/gtest.h>

#include "tests/flow_helpers.h"

namespace {

using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;

TEST(LoadingScreen, HostScaleSqueezesTheLayerOnceAboutItsTopEdge) {
  platform::HeadlessOptions o;
  o.host_scale = 0.9f;
  o.probe = platform::ProbeAnswer::ok;
  auto run = flow::start(o);
  run->run_until(4);
  EXPECT_TRUE(first_time(*run, "Internet available", false));
  EXPECT_TRUE(first_time(*run, "Get Scale Height 0.900000", false));
  auto seen = first_time(*run, "not zero call= 0.900000", false);
  ASSERT_TRUE(seen);
  EXPECT_NEAR(*seen, 1.0, 3 * kFrameSlack);
  // One line means one squeeze; applied twice, the layer would stand at 0.81.
  EXPECT_EQ(times_of(*run, "Dorvan_VIEW_SCALE= 0.900000", false).size(), 1u);
  engine::Node* layer = flow::screen(*run);
  ASSERT_TRUE(layer);
  EXPECT_NEAR(layer->scale_y(), 0.9f, 1e-4);
  EXPECT_NEAR(layer->scale_x(), 1.0f, 1e-4);
  EXPECT_NEAR(layer->convert_to_world_space({384, 1024}).y, 1024, 1e-3);
  // The top edge at 1024 stays put while the bottom rises: 1024 - 0.9 * 1024 = 102.4.
  EXPECT_NEAR(layer->convert_to_world_space({384, 0}).y, 102.4, 1e-2);
}

TEST(LoadingScreen, AnAnswerAfterTheHostReportedStartsTheSqueezeEarly) {
  platform::HeadlessOptions o;
  o.host_scale = 0.9f;
  // The scale is in the global before the run starts, so the probe's answer finds it at once and
  // the squeeze needn't wait for the poll at one second.
  o.globals = {{"scale_view", "0.9"}};
  auto run = flow::start(o);
  run->run_until(0.5);
  auto seen = first_time(*run, "not zero call= 0.900000", false);
  ASSERT_TRUE(seen);
  EXPECT_LT(*seen, 0.1);
  EXPECT_TRUE(first_time(*run, "Dorvan_VIEW_SCALE= 0.900000", false));
  run->run_until(4);
  // The squeeze's own timer sees the scale again, but the layer is scaled once.
  EXPECT_EQ(times_of(*run, "Dorvan_VIEW_SCALE= 0.900000", false).size(), 1u);
}

TEST(LoadingScreen, WithoutAHostScaleItPollsEveryFrameFromOneSecondAndNeverSqueezes) {
  platform::HeadlessOptions o;
  auto run = flow::start(o);
  run->run_until(3);
  auto polls = times_of(*run, "continues call= 1.000000", false);
  ASSERT_FALSE(polls.empty());
  EXPECT_NEAR(polls.front(), 1.0, kFrameSlack);
  // Two seconds of polling at 60 frames a second give 120 lines, give or take one at the ends.
  EXPECT_NEAR(static_cast<double>(polls.size()), 2.0 * 60, 1.0);
  EXPECT_FALSE(first_time(*run, "Dorvan_VIEW_SCALE= 1.000000", false));
  EXPECT_FLOAT_EQ(flow::screen(*run)->scale_y(), 1.0f);
}

TEST(LoadingScreen, TapsAreLoggedAndTheBackKeyStaysOnTheScreen) {
  platform::HeadlessOptions o;
  auto run = flow::start(o);
  run->add_events(flow::script("2 tap 100.5 200.25\n3 back\n"));
  // Nine seconds is past both inputs but short of the timed move to the menu at ten, so a scene
  // change here could only come from the back key.
  run->run_until(9);
  EXPECT_NEAR(*first_time(*run, "x= 100.500000  y = 200.250000", false), 2.0, kFrameSlack);
  EXPECT_NEAR(*first_time(*run, "You pressed back button", false), 3.0, kFrameSlack);
  EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "Loading_Screen");
}

TEST(LoadingScreen, APictureComesTogetherOverTheFirstSeconds) {
  platform::HeadlessOptions o;
  auto run = flow::start(o);
  // These node pointers stay usable below because the run stops at 6.5 s, before the screen is
  // replaced.
  engine::Node* layer = flow::screen(*run);
  auto* title = flow::find_sprite(layer, "Loding_Tamberly_Title.png");
  auto* boy = flow::find_sprite(layer, "boy1.png");
  auto* sign = flow::find_sprite(layer, "Loading-1.png");
  ASSERT_TRUE(title && boy && sign);
  EXPECT_GT(title->position().y, 1024);
  EXPECT_EQ(sign->scale_x(), 0.0f);
  run->run_until(6.5);
  EXPECT_NEAR(title->position().y, 800, 1e-3);
  EXPECT_NEAR(boy->position().x, 642.574829, 1e-3);
  EXPECT_NEAR(sign->scale_x(), 1.0f, 1e-4);
  EXPECT_NE(boy->picture(), "");
}

TEST(LoadingScreen, WithoutAnyAnswerItStillLeavesAfterTenSeconds) {
  platform::HeadlessOptions o;
  o.probe = platform::ProbeAnswer::none;
  auto run = flow::start(o);
  run->run_until(12);
  EXPECT_FALSE(first_time(*run, "Internet available", false));
  EXPECT_FALSE(first_time(*run, "No internet connection", false));
  // The move to the menu hangs on the clock alone: with no answer, neither probe message is
  // logged, yet the scene still changes.
  EXPECT_NEAR(*first_time(*run, "scene Main_Screen fade 1", true), 10.0, kFrameSlack);
}

}  // namespace
