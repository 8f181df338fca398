/*
 * Plays the main menu headless with scripted taps and back keys, then checks what was traced,
 * logged, stored and shown. The tests share one timeline counted from the menu's start: the jingle
 * sounds and the button fan opens at 0.5 s, and at 1.0 s the input gate opens and the host is
 * asked for more games. Taps are placed just before or after such moments to prove which ones are
 * answered. Events are added before the run reaches their times, and the results are read once it
 * has stopped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/globals.h"
#include "tests/flow_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using engine::Vec2;
using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;
using flow::trace_starting;

// Tap points as "x y" text, ready to be appended to "tap " in a script line.
constexpr const char* kPlay = "393 541";
constexpr const char* kVideo = "80 954";
constexpr const char* kTitle = "384 850";
constexpr const char* kLanguageButton = "662 954";

// Skips the loading screen, so run time equals the menu's own time in the tests that use this.
platform::HeadlessOptions main_menu_first() {
  platform::HeadlessOptions o;
  o.start_class = "Main_Screen";
  return o;
}

// Builds one script line, so several can be joined with +: at(10.6, "back") gives "10.600000 back"
// and a line end.
std::string at(double t, const std::string& what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.6f ", t);
  return stamp + what + "\n";
}

TEST(MainScreen, FreshStoreLeadsFromTheLoadingScreenToTheMenuAndOnToTheHub) {
  auto run = flow::start({});
  // Within the menu's first second nothing answers.
  run->add_events(flow::script(at(10.3, std::string("tap ") + kPlay) + at(10.6, "back") +
                               at(10.95, std::string("tap ") + kVideo) + at(10.97, "back") +
                               at(12.0, std::string("tap ") + kPlay)));
  // The menu arrives at 10.0 s and its gate opens at 11.0, so the inputs from 10.3 to 10.97 fall
  // in the closed second and only the tap at 12.0 counts.
  run->run_until(12.5);
  EXPECT_EQ(trace_starting(*run, "scene "),
            (std::vector<std::string>{"scene Main_Screen fade 1", "scene LevelScreen radial 1"}));
  auto menu_at = first_time(*run, "scene Main_Screen fade 1", true);
  auto hub_at = first_time(*run, "scene LevelScreen radial 1", true);
  ASSERT_TRUE(menu_at && hub_at);
  EXPECT_NEAR(*menu_at, 10.0, kFrameSlack);
  EXPECT_NEAR(*hub_at, 12.0, kFrameSlack);
  // A single play sound shows that the early tap at 10.3 was dropped silently, not just kept from
  // changing the scene.
  EXPECT_EQ(times_of(*run, "sound PLay_button.wav", true).size(), 1u);
  EXPECT_TRUE(trace_starting(*run, "host displayVideoAds").empty());
  EXPECT_TRUE(trace_starting(*run, "host extiDialog").empty());
  EXPECT_FALSE(first_time(*run, "You pressed back button", false));
}

TEST(MainScreen, NothingAnswersBeforeOneSecondAndTheBackKeyAsksForTheExitDialogAfter) {
  auto run = flow::start(main_menu_first());
  run->add_events(flow::script(at(0.1, std::string("tap ") + kPlay) + at(0.3, "back") +
                               at(0.6, std::string("tap ") + kVideo) + at(0.8, std::string("tap ") + kTitle) +
                               at(0.95, "back") + at(1.05, "back")));
  run->run_until(1.2);
  EXPECT_TRUE(trace_starting(*run, "scene ").empty());
  EXPECT_TRUE(trace_starting(*run, "host displayVideoAds").empty());
  // The one playing is the menu's own jingle at 0.5 s; had the title tap at 0.8 s been answered,
  // there would be two.
  EXPECT_EQ(times_of(*run, "sound Moorvale_Title.mp3", true).size(), 1u);
  auto gate_on = first_time(*run, "gate on", true);
  ASSERT_TRUE(gate_on);
  EXPECT_NEAR(*gate_on, 1.0, kFrameSlack);
  auto back = times_of(*run, "You pressed back button", false);
  // Of the three back presses, at 0.3, 0.95 and 1.05 s, only the last comes after the gate opens.
  ASSERT_EQ(back.size(), 1u);
  EXPECT_NEAR(back[0], 1.05, kFrameSlack);
  EXPECT_EQ(trace_starting(*run, "host extiDialog").size(), 1u);
}

// The five fan buttons, by picture, as the main menu's panel shows them.
const char* const kFanPictures[] = {"Setting_Setting.png", "Setting_Rate-Us.png", "Setting_Sound-On.png",
                                    "Setting_More.png", "Setting_Share.png"};

// Checks that the five buttons are stacked at x 50 when closed, or spread 100 apart when open: 50,
// 150, 250, 350 and 450. Those are the x values the panel taps in this file aim at. A failed
// ASSERT here leaves only this helper, and the calling test goes on.
void expect_fan(platform::HeadlessRun& run, bool open) {
  engine::Node* menu = flow::screen(run);
  ASSERT_TRUE(menu);
  for (int i = 0; i < 5; ++i) {
    engine::MenuItem* item = menu_test::find_item(menu, kFanPictures[i]);
    ASSERT_TRUE(item) << kFanPictures[i];
    // The parent's position is what gets measured, converted into the menu's coordinates, since a
    // button's own position is relative to that parent.
    Vec2 p = menu_test::position_in(*item->parent(), *menu);
    EXPECT_NEAR(p.x, open ? 50 + 100 * i : 50, 0.01) << kFanPictures[i];
    EXPECT_NEAR(p.y, 100, 0.01) << kFanPictures[i];
  }
}

TEST(MainScreen, EveryVisitOpensTheFanByItselfAndAsksForMoreGamesOnce) {
  auto run = flow::start(main_menu_first());
  // Just short of the opening at 0.5 s, so the fan must still be closed.
  run->run_until(0.45);
  expect_fan(*run, false);
  run->run_until(2.0);
  expect_fan(*run, true);
  // A second visit: a language choice opens a new menu at once.
  run->add_events(flow::script(at(2.1, std::string("tap ") + kLanguageButton) + at(3.5, "tap 180 740")));
  // The second menu starts with the language tap at 3.5 s; 3.9 is 0.4 s into that visit, before
  // its fan opens.
  run->run_until(3.9);
  expect_fan(*run, false);
  run->run_until(5.5);
  expect_fan(*run, true);

  auto jingles = times_of(*run, "sound Moorvale_Title.mp3", true);
  auto more_games = times_of(*run, "host moreGames", true);
  ASSERT_EQ(jingles.size(), 2u);
  ASSERT_EQ(more_games.size(), 2u);
  // Start times of the two visits; the second jingle is thus due at 4.0 s and the second request
  // at 4.5.
  const double visits[] = {0.0, 3.5};
  for (int v = 0; v < 2; ++v) {
    EXPECT_NEAR(jingles[v], visits[v] + 0.5, kFrameSlack);
    EXPECT_NEAR(more_games[v], visits[v] + 1.0, kFrameSlack);
  }
  // The fan's tap sounds over the jingle.
  auto taps = times_of(*run, "sound Tap.mp3", true);
  EXPECT_NEAR(taps.front(), 0.5, kFrameSlack);
}

TEST(MainScreen, APressWithinOneSecondOfAPressDoesNothing) {
  auto run = flow::start(main_menu_first());
  // The fan opened at 0.5 s locks the panel until 1.5 s.
  run->add_events(flow::script(at(1.2, "tap 50 100") + at(2.0, "tap 350 100") + at(2.5, "tap 350 100") +
                               at(2.9, "tap 450 100") + at(3.05, "tap 450 100")));
  // The more games press at 2.0 s locks the panel until 3.0, so the presses at 2.5 and 2.9 are
  // dropped and the one at 3.05 works. It also shows that a dropped press doesn't extend the lock:
  // counted from 2.5, it would have lasted until 3.5.
  run->run_until(3.2);
  auto taps = times_of(*run, "sound Tap.mp3", true);
  EXPECT_EQ(taps.size(), 1u + 1u + 2u);  // the fan, more games, share with its second tap
  EXPECT_EQ(times_of(*run, "More_games", false).size(), 1u);
  auto share = times_of(*run, "host shareApp", true);
  ASSERT_EQ(share.size(), 1u);
  // The share must come from the press at 3.05 s, not the locked one at 2.9.
  EXPECT_NEAR(share[0], 3.05, kFrameSlack);
  // Open still: the press at 1.2 s was ignored.
  expect_fan(*run, true);
}

TEST(MainScreen, SoundOffLastsThroughAVisitToTheHubAndBack) {
  auto run = flow::start(main_menu_first());
  // The hub's back key leads back to a new main menu.
  run->add_events(
      flow::script(at(2.0, "tap 250 100") + at(3.0, std::string("tap ") + kPlay) + at(4.5, "back")));
  // The tap at x 250 hits the third fan button, the sound switch, before the trip to the hub and
  // back builds a second menu.
  run->run_until(6.0);
  EXPECT_EQ(trace_starting(*run, "scene "),
            (std::vector<std::string>{"scene LevelScreen radial 1", "scene Main_Screen fade 1"}));
  engine::Node* menu = flow::screen(*run);
  ASSERT_EQ(run->engine().director().running_scene()->screen_class(), "Main_Screen");
  EXPECT_TRUE(menu_test::find_item(menu, "Setting_Sound-Off.png"));
  EXPECT_FALSE(menu_test::find_item(menu, "Setting_Sound-On.png"));
  EXPECT_FALSE(is_music_on);
  EXPECT_FLOAT_EQ(run->audio().music_volume(), 0);
  EXPECT_FLOAT_EQ(run->audio().effects_volume(), 0);
  // Sound off means both volumes at zero; the music itself keeps running.
  EXPECT_TRUE(run->audio().music_playing());
}

TEST(MainScreen, LanguageButtonSevenStoresEightAndTheNewMenuShowsItsTitle) {
  auto run = flow::start(main_menu_first());
  run->add_events(flow::script(at(1.5, std::string("tap ") + kLanguageButton) + at(3.0, "tap 380 400")));
  run->run_until(3.1);
  // The log lines carry the button's number 7, while the store and the title picture carry 8. Keep
  // the two numberings apart when changing either.
  EXPECT_EQ(trace_starting(*run, "store set_language"), (std::vector<std::string>{"store set_language=8"}));
  EXPECT_EQ(run->store().get_int("set_language"), 8);
  // A language choice replaces the menu without a transition, unlike the fade from the loading
  // screen.
  auto scene_at = first_time(*run, "scene Main_Screen none 0", true);
  ASSERT_TRUE(scene_at);
  EXPECT_NEAR(*scene_at, 3.0, kFrameSlack);
  EXPECT_TRUE(first_time(*run, "lang_id7", false));
  EXPECT_TRUE(first_time(*run, "ID7", false));
  EXPECT_TRUE(flow::find_sprite(flow::screen(*run), "Language_title_8.png"));
}

// One row of the language table: what the store holds, what the device reports, and the number of
// the title picture that must show.
struct TitleCase {
  int stored;  // -1: key absent
  const char* device;
  int title;
};

// Test names may hold only letters, digits and underscores, so the -1 of an absent key is written
// as "none": {-1, "ar"} becomes stored_none_device_ar.
std::string name_of(const TitleCase& c) {
  return "stored_" + (c.stored < 0 ? std::string("none") : std::to_string(c.stored)) + "_device_" + c.device;
}
// Makes a failing case print its readable name instead of the raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << name_of(c); }

class MainScreenTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(MainScreenTitle, StoredLanguageFirstThenTheDeviceLanguage) {
  const TitleCase& c = GetParam();
  auto o = main_menu_first();
  o.language = c.device;
  // With -1 the key is left out of the store altogether, which is a different case from a stored
  // 0.
  if (c.stored >= 0) o.put_ints = {{"set_language", c.stored}};
  auto run = flow::start(o);
  run->run_until(0.1);
  engine::Node* menu = flow::screen(*run);
  std::string expected = "Language_title_" + std::to_string(c.title) + ".png";
  EXPECT_TRUE(flow::find_sprite(menu, expected)) << expected;
  // Looking for the other ten titles as well catches a menu that shows two at once.
  for (int t = 1; t <= 11; ++t)
    if (t != c.title) {
      EXPECT_FALSE(flow::find_sprite(menu, "Language_title_" + std::to_string(t) + ".png"));
    }
  // Only 1 to 11 count as a choice. A stored 0 or 12 falls back to the device language, so {12,
  // "ja"} shows title 8 just as {-1, "ja"} does, and "lockopen" isn't logged.
  bool chosen = c.stored >= 1 && c.stored <= 11;
  EXPECT_EQ(first_time(*run, "lockopen", false).has_value(), chosen);
}

// Device languages without a row of their own title, here it, nl and pt, end on 3, the same as en.
// Titles 6 and 7 are reached here only through a stored value.
INSTANTIATE_TEST_SUITE_P(
    Table, MainScreenTitle,
    ::testing::Values(TitleCase{-1, "ar", 1}, TitleCase{-1, "zh", 2}, TitleCase{-1, "en", 3},
                      TitleCase{-1, "fr", 4}, TitleCase{0, "de", 5}, TitleCase{-1, "ja", 8},
                      TitleCase{-1, "ko", 9}, TitleCase{-1, "ru", 10}, TitleCase{-1, "es", 11},
                      TitleCase{-1, "it", 3}, TitleCase{-1, "nl", 3}, TitleCase{-1, "pt", 3},
                      TitleCase{7, "en", 7}, TitleCase{6, "de", 6}, TitleCase{1, "ja", 1},
                      TitleCase{11, "en", 11}, TitleCase{12, "ja", 8}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return name_of(info.param); });

// A tap at `dx` units right of the play button's box, level with its centre.
std::unique_ptr<platform::HeadlessRun> tap_beside_play(float dx, Vec2& tapped) {
  auto run = flow::start(main_menu_first());
  // By 1.5 s the gate has opened, so a tap that does nothing has missed the button.
  run->run_until(1.5);
  engine::Sprite* play = flow::find_sprite(flow::screen(*run), "Main_scren_Play.png");
  EXPECT_TRUE(play);
  // The box is read from the live button at this instant, because the button moves and a fixed
  // point would not keep its distance from it.
  engine::Rect box = play->bounding_box();
  tapped = {box.max_x() + dx, box.origin.y + box.size.height / 2};
  char what[64];
  std::snprintf(what, sizeof what, "tap %.3f %.3f", static_cast<double>(tapped.x),
                static_cast<double>(tapped.y));
  // Delivered at the next frame, before the button moves on.
  run->add_events(flow::script(at(run->time() + 0.5 / 60, what)));
  run->run_until(1.6);
  return run;
}

// Ten units beyond the box still starts the game and fourteen doesn't, so the extra reach lies
// between the two.
TEST(MainScreen, TheTouchMarkerWidensTheHitTestByHalfItsSize) {
  Vec2 tapped;
  auto near = tap_beside_play(10, tapped);
  EXPECT_TRUE(first_time(*near, "scene LevelScreen radial 1", true));

  auto far = tap_beside_play(14, tapped);
  EXPECT_TRUE(trace_starting(*far, "scene ").empty());
  engine::Sprite* marker = flow::find_sprite(flow::screen(*far), "Moving.png");
  ASSERT_TRUE(marker);
  // The marker goes to the tapped point even when nothing is hit.
  EXPECT_NEAR(marker->position().x, tapped.x, 1e-3);
  EXPECT_NEAR(marker->position().y, tapped.y, 1e-3);
}

// One control that shuts the input gate: where to tap it, the sound it makes, the host call and
// log line it causes if there are any, and how many seconds the gate stays shut.
struct GateCase {
  const char* name;
  const char* point;
  const char* sound;
  const char* host_call;  // or nullptr
  const char* log;        // or nullptr
  double closed_for;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class MainScreenGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(MainScreenGate, VideoAndTitleCloseTheGateForAWhile) {
  const GateCase& c = GetParam();
  const double press = 3.1;  // after the start-up re-enables
  auto run = flow::start(main_menu_first());
  // The play button is tapped 0.1 s before and 0.1 s after the gate should reopen. For the video
  // button, pressed at 3.1 s and shut for 0.8, that means taps at 3.8 and 4.0.
  run->add_events(flow::script(at(press, std::string("tap ") + c.point) +
                               at(press + c.closed_for - 0.1, std::string("tap ") + kPlay) +
                               at(press + c.closed_for + 0.1, std::string("tap ") + kPlay)));
  run->run_until(press + c.closed_for + 0.2);
  auto sound = times_of(*run, std::string("sound ") + c.sound, true);
  ASSERT_FALSE(sound.empty());
  // The last sound is compared because the menu's start already played both the jingle and a tap
  // sound at 0.5 s.
  EXPECT_NEAR(sound.back(), press, kFrameSlack);
  if (c.host_call) {
    EXPECT_EQ(times_of(*run, std::string("host ") + c.host_call, true).size(), 1u);
  }
  if (c.log) {
    EXPECT_EQ(times_of(*run, c.log, false).size(), 1u);
  }
  auto hub = first_time(*run, "scene LevelScreen radial 1", true);
  ASSERT_TRUE(hub);
  // A gate that reopened too early would let the first tap through and bring the hub 0.2 s sooner.
  EXPECT_NEAR(*hub, press + c.closed_for + 0.1, kFrameSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Both, MainScreenGate,
    ::testing::Values(GateCase{"video", kVideo, "Tap.mp3", "displayVideoAds", "Video_ad", 0.8},
                      GateCase{"title", kTitle, "Moorvale_Title.mp3", nullptr, nullptr, 1.5}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace
