/*
 * Runs the app headless on simulated time and reads the results back from its trace, its store and
 * the globals. Options go in first and take effect at launch; scripted events are added next, and
 * run_until then moves the clock. Trace times are compared within kFrameSlack, since things happen
 * on frames and not at exact seconds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/globals.h"
#include "tests/flow_helpers.h"

namespace {

using flow::first_time;
using flow::kFrameSlack;
using flow::trace_starting;

// Deletes what an earlier run of the tests left, so the app finds no store and takes its first-run
// path. The file itself is not created here.
std::string temp_store(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove(path);
  return path.string();
}

TEST(LaunchFlow, FirstRunWritesTheDefaultsOnceAndFadesToTheMainMenuAtTenSeconds) {
  platform::HeadlessOptions o;
  o.probe = platform::ProbeAnswer::fail;
  o.store_path = temp_store("qm_launch_first_run.store");
  {
    // The run lives in its own block so that it is gone before the same file is opened again
    // below.
    auto run = flow::start(o);
    run->run_until(12);
    EXPECT_TRUE(first_time(*run, "No internet connection", false));
    auto at = first_time(*run, "scene Main_Screen fade 1", true);
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, 10.0, kFrameSlack);
    EXPECT_EQ(trace_starting(*run, "store "),
              (std::vector<std::string>{"store temp=1", "store level_open=1", "store no_of_hint=3",
                                        "store chack_lock_level=1"}));
    EXPECT_EQ(trace_starting(*run, "flush").size(), 4u);
    EXPECT_EQ(trace_starting(*run, "music play"), (std::vector<std::string>{"music play mainmenu.mp3"}));
    EXPECT_TRUE(isIphone5);
  }
  // A fresh store object reads the path, so these values must have reached the file and not just
  // the first run's memory.
  platform::FileStore reread(o.store_path);
  EXPECT_EQ(reread.get_int("temp"), 1);
  EXPECT_EQ(reread.get_int("level_open"), 1);
  EXPECT_EQ(reread.get_int("no_of_hint"), 3);
  EXPECT_EQ(reread.get_int("chack_lock_level"), 1);

  // Same store path, where temp is now 1, so this launch must neither store nor flush.
  auto second = flow::start(o);
  second->run_until(12);
  EXPECT_TRUE(trace_starting(*second, "store ").empty());
  EXPECT_TRUE(trace_starting(*second, "flush").empty());
}

TEST(LaunchFlow, FirstRunMarkerOtherThanOneWritesTheDefaultsAgain) {
  platform::HeadlessOptions o;
  // Any marker but 1 counts as a first run: temp goes from 5 to 1, and the 9 is overwritten too.
  // No time has to pass, as the defaults are in place once the launch returns.
  o.put_ints = {{"temp", 5}, {"chack_lock_level", 9}};
  auto run = flow::start(o);
  EXPECT_EQ(run->store().get_int("temp"), 1);
  EXPECT_EQ(run->store().get_int("chack_lock_level"), 1);
}

TEST(LaunchFlow, BackgroundStopsTheClockAndTheMusic) {
  platform::HeadlessOptions o;
  o.probe = platform::ProbeAnswer::fail;
  auto run = flow::start(o);
  run->add_events(flow::script("5 background\n8 foreground\n"));
  run->run_until(14);
  auto at = first_time(*run, "scene Main_Screen fade 1", true);
  ASSERT_TRUE(at);
  // The three seconds from 5 to 8 do not count towards the ten-second loading time, so the menu
  // comes at 10 + 3 = 13.
  EXPECT_NEAR(*at, 13.0, kFrameSlack);
  EXPECT_NEAR(*first_time(*run, "music pause mainmenu.mp3", true), 5.0, kFrameSlack);
  EXPECT_NEAR(*first_time(*run, "music resume mainmenu.mp3", true), 8.0, kFrameSlack);
}

TEST(LaunchFlow, WithSoundOffTheMusicStaysPausedAfterComingBack) {
  platform::HeadlessOptions o;
  o.globals = {{"is_music_on", "false"}};
  auto run = flow::start(o);
  run->add_events(flow::script("2 background\n3 foreground\n"));
  run->run_until(4);
  // Going to the background pauses the music even with sound off; only the resume depends on the
  // setting.
  EXPECT_TRUE(first_time(*run, "music pause mainmenu.mp3", true));
  EXPECT_FALSE(first_time(*run, "music resume mainmenu.mp3", true));
}

TEST(LaunchFlow, StartRunsTheNamedScreenFirstAndRejectsUnknownOnes) {
  platform::HeadlessOptions o;
  o.start_class = "Loading_Screen";
  auto run = flow::start(o);
  run->run_until(1);
  EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "Loading_Screen");

  o.start_class = "No_Such_Screen";
  // Built directly, because the test needs launch() to return its failure and the error text.
  platform::HeadlessRun bad(o);
  std::string error;
  EXPECT_FALSE(bad.launch(error));
  EXPECT_NE(error.find("No_Such_Screen"), std::string::npos);
}

TEST(LaunchFlow, SetChangesGlobalsAndRejectsUnknownNames) {
  platform::HeadlessOptions o;
  o.globals = {{"MAX_PLAYER", "3"}};
  auto run = flow::start(o);
  EXPECT_EQ(MAX_PLAYER, 3);
  // A known name with a value that is not a number must fail the launch just as an unknown name
  // does.
  o.globals = {{"MAX_PLAYER", "three"}};
  platform::HeadlessRun bad(o);
  std::string error;
  EXPECT_FALSE(bad.launch(error));
  o.globals = {{"no_such_global", "1"}};
  platform::HeadlessRun unknown(o);
  EXPECT_FALSE(unknown.launch(error));
}

}  // namespace
