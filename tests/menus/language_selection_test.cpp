/*
 * Opens the language popup over the main menu and checks which layer answers a tap at which
 * moment. popup_with starts the menu, presses the language button at kOpenAt and appends the
 * test's own input, so the times in the tests are mostly offsets from that press. Results are read
 * from the run's output: stored values, scene changes, host calls and tap sounds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "menus/LanguageSelection.h"
#include "tests/flow_helpers.h"

namespace {

using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;
using flow::trace_starting;

constexpr double kOpenAt = 1.2;  // the language button is pressed
const float kColumnX[] = {180, 380, 580};
const float kRowY[] = {740, 570, 400, 235};

std::string tap_at(double t, float x, float y) {
  char line[80];
  std::snprintf(line, sizeof line, "%.6f tap %g %g\n", t, static_cast<double>(x), static_cast<double>(y));
  return line;
}

// Buttons are numbered along the rows, three to a row: button 7 gives column 1 and row 2, so (380,
// 400).
std::string language_tap(double t, int button) { return tap_at(t, kColumnX[button % 3], kRowY[button / 3]); }

// The main menu with the popup opened at kOpenAt, and more input after it.
std::unique_ptr<platform::HeadlessRun> popup_with(const std::string& then) {
  platform::HeadlessOptions o;
  o.start_class = "Main_Screen";
  auto run = flow::start(o);
  run->add_events(flow::script(tap_at(kOpenAt, 662, 954) + then));
  return run;
}

engine::Node* popup_of(platform::HeadlessRun& run) {
  for (auto& child : flow::screen(run)->children())
    if (dynamic_cast<LanguageSelection*>(child.get())) return child.get();
  return nullptr;
}

std::size_t taps_between(const platform::HeadlessRun& run, double from, double to) {
  std::size_t n = 0;
  // The comparison adds 1 for a sound inside the span, both ends included.
  for (double t : times_of(run, "sound Tap.mp3", true)) n += t >= from && t <= to;
  return n;
}

TEST(LanguageSelection, EachButtonStoresItsIndexPlusOneAndReopensTheMenuAtOnce) {
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE("button " + std::to_string(i));
    const double chosen_at = kOpenAt + 1.1;
    auto run = popup_with(language_tap(chosen_at, i));
    run->run_until(chosen_at + 0.1);
    std::string stored = std::to_string(i + 1);
    EXPECT_EQ(trace_starting(*run, "store set_language"),
              (std::vector<std::string>{"store set_language=" + stored}));
    EXPECT_TRUE(first_time(*run, "lang_id" + std::to_string(i), false));
    auto reopened = first_time(*run, "scene Main_Screen none 0", true);
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(*reopened, chosen_at, kFrameSlack);
    EXPECT_TRUE(flow::find_sprite(flow::screen(*run), "Language_title_" + stored + ".png"));
  }
}

TEST(LanguageSelection, OnlyTheDimmerAnswersAtFirstThenTheButtonsThenClose) {
  const double close_x = 670, close_y = 830;  // the close button hangs below (670, 860)
  // Four taps in turn: at 0.5 s a language button and at 1.5 s the close button are still covered
  // by the dimmer, which just sounds; at 2.1 s close works; at 2.5 s the tap falls on the menu
  // below.
  auto run = popup_with(language_tap(kOpenAt + 0.5, 0) + tap_at(kOpenAt + 1.5, close_x, close_y) +
                        tap_at(kOpenAt + 2.1, close_x, close_y) + tap_at(kOpenAt + 2.5, 393, 541));
  run->run_until(kOpenAt + 1.6);
  EXPECT_EQ(taps_between(*run, kOpenAt + 0.4, kOpenAt + 1.6), 2u);
  EXPECT_TRUE(trace_starting(*run, "store set_language").empty());
  engine::Node* popup = popup_of(*run);
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->position().x, 0);

  run->run_until(kOpenAt + 2.2);
  EXPECT_EQ(taps_between(*run, kOpenAt + 2.0, kOpenAt + 2.2), 1u);
  // Closing moves the popup far off the screen and keeps the node, so the pointer taken earlier
  // can still be read here.
  EXPECT_GT(popup->position().x, 1e8);
  // The menu answers again once the popup is gone.
  run->run_until(kOpenAt + 2.6);
  EXPECT_TRUE(first_time(*run, "scene LevelScreen radial 1", true));
}

TEST(LanguageSelection, WhileShownNoTapReachesTheMenuOrItsFanButTheBackKeyDoes) {
  const double t = kOpenAt + 0.5;
  auto run =
      popup_with(tap_at(t, 393, 480) + tap_at(t + 0.1, 450, 100) + tap_at(t + 0.2, 80, 954) + "2.0 back\n");
  run->run_until(2.2);
  EXPECT_TRUE(trace_starting(*run, "scene ").empty());
  EXPECT_TRUE(trace_starting(*run, "host shareApp").empty());
  EXPECT_TRUE(trace_starting(*run, "host displayVideoAds").empty());
  // Three taps, three sounds: the dimmer takes those at 1.7, 1.8 and 1.9 s, while the back key at
  // 2.0 s still brings up the host dialog.
  EXPECT_EQ(taps_between(*run, t, t + 0.25), 3u);
  EXPECT_EQ(trace_starting(*run, "host extiDialog").size(), 1u);
}

}  // namespace
