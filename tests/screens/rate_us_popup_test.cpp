/*
 * Tests the rate-us popup over the hub in a headless run and, for the stored key, alone on a bare
 * scene; one last test covers the back key of the HelloWorld screen. hub_with_popup taps the
 * locked tile at 1 s and runs to 1.1 s, so the scripts of its callers begin after that. What a
 * button did is read from the trace, and where the popup went from the places of its five parts,
 * because the popup node itself stays attached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "app/store.h"
#include "engine/menu.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "tests/engine/engine_fixture.h"
#include "tests/flow_helpers.h"

namespace {

using flow::tap_at;
using flow::count;
using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;

constexpr engine::Vec2 kRate{293, 391};
constexpr engine::Vec2 kCancel{482, 391};
// Rating and cancelling send the parts to different places, so a position tells which of the two
// moved them last.
constexpr engine::Vec2 kRatedAway{3000, 3000};
constexpr engine::Vec2 kCancelledAway{2000, 2000};

// The first-run hub with a rate-us popup opened over it at 1 s.
std::unique_ptr<platform::HeadlessRun> hub_with_popup() {
  platform::HeadlessOptions o;
  o.start_class = "LevelScreen";
  auto run = flow::start(o);
  // The point is the hub's third tile, which is locked on a first run and answers with the popup.
  run->add_events(flow::script("1 tap 614 471\n"));
  run->run_until(1.1);
  return run;
}

Rate_Us_Popup_screen* popup(platform::HeadlessRun& run) {
  auto all = flow::nodes_of<Rate_Us_Popup_screen>(flow::screen(run));
  // Gives null when no popup exists, and the last one found when earlier ones are still attached.
  return all.empty() ? nullptr : all.back();
}

// Positions of the five parts that leave the window, buttons within their menus.
std::vector<engine::Vec2> part_places(engine::Node* p) {
  std::vector<engine::Vec2> at;
  for (const char* picture : {"rate_popup.png", "rate_title.png"})
    at.push_back(flow::find_sprite(p, picture)->position());
  for (auto* item : flow::nodes_of<engine::MenuItem>(p)) {
    // The dimmer is the exception: its whole menu is moved, so the parent's position counts. The
    // other items move inside menus that stay put.
    if (item->normal_picture() == "black_bg.png")
      at.push_back(item->parent()->position());
    else
      at.push_back(item->position());
  }
  return at;
}

bool all_at(const std::vector<engine::Vec2>& places, engine::Vec2 where) {
  // The size check comes first because all_of accepts an empty list; without it a popup with
  // missing parts would count as sent away.
  return places.size() == 5 &&
         std::all_of(places.begin(), places.end(), [&](engine::Vec2 p) { return p == where; });
}

// The hub asks the host for its scale every frame, whatever happens.
bool is_squeeze_poll(const std::string& line) {
  // Comparing rfind at position 0 with 0 tests for a prefix, as the rest of that line may vary.
  return line.rfind("continues call=", 0) == 0 || line == "host-missing getScaleLevel";
}

TEST(RateUsPopup, RateStoresTheUnlockAtOnceAndSendsThePartsAwayASecondLater) {
  auto run = hub_with_popup();
  Rate_Us_Popup_screen* p = popup(*run);
  ASSERT_TRUE(p);
  run->add_events(flow::script(tap_at(2, kRate)));
  run->run_until(2 + kFrameSlack);
  auto tap_sound = first_time(*run, "sound Tap.mp3", true);
  auto rated = first_time(*run, "host rateUs", true);
  auto stored = first_time(*run, "store chack_lock_level=2", true);
  ASSERT_TRUE(tap_sound && rated && stored);
  // Equal times are allowed, since all three lines may come from the same frame.
  EXPECT_LE(*tap_sound, *rated);
  EXPECT_LE(*rated, *stored);
  EXPECT_EQ(get_rateus_item, 2);
  // 2.9 s and 3.05 s enclose the moment one second after the tap at 2 s: the parts must still be
  // in place before it and gone after it.
  run->run_until(2.9);
  EXPECT_FALSE(all_at(part_places(p), kRatedAway));
  run->run_until(3.05);
  EXPECT_TRUE(all_at(part_places(p), kRatedAway));
  // Still attached, out of sight, for the rest of the hub's life.
  EXPECT_EQ(p->parent(), flow::screen(*run));
}

TEST(RateUsPopup, CancelSendsThePartsAwayAtOnceStoresNothingAndTheLockStays) {
  auto run = hub_with_popup();
  Rate_Us_Popup_screen* p = popup(*run);
  ASSERT_TRUE(p);
  // Starting the hub may already have written to the store, so the test compares counts and does
  // not expect zero.
  auto stores_before = flow::trace_starting(*run, "store ").size();
  run->add_events(flow::script(tap_at(2, kCancel)));
  run->run_until(2 + kFrameSlack);
  EXPECT_NEAR(*first_time(*run, "sound Tap.mp3", true), 2.0, kFrameSlack);
  EXPECT_TRUE(all_at(part_places(p), kCancelledAway));
  EXPECT_EQ(flow::trace_starting(*run, "store ").size(), stores_before);
  EXPECT_EQ(flow::find_sprite(flow::screen(*run), "Game_Level_3.png")->opacity(), 150);

  // Taps reach the hub again: the locked tile opens a further popup.
  run->add_events(flow::script("3 tap 614 471\n"));
  run->run_until(3.1);
  // The cancelled popup is still attached out of sight, so the new one makes two.
  EXPECT_EQ(flow::nodes_of<Rate_Us_Popup_screen>(flow::screen(*run)).size(), 2u);
}

// A cancel does not call off a rating's delayed move. The cancel at 2.6 s puts the parts at 2000,
// then the moves due from the ratings at 2 s and 2.3 s follow at about 3 s and 3.3 s, so at 3.4 s
// the parts are at 3000.
TEST(RateUsPopup, RateTwiceThenCancelWithinTheSecondEndsWithThePartsFarAway) {
  auto run = hub_with_popup();
  Rate_Us_Popup_screen* p = popup(*run);
  ASSERT_TRUE(p);
  run->add_events(flow::script(tap_at(2, kRate) + tap_at(2.3, kRate) + tap_at(2.6, kCancel)));
  run->run_until(2.6 + kFrameSlack);
  EXPECT_EQ(count(*run, "host rateUs"), 2u);
  // At least two, because the hub's own polling of the key can write the same line.
  EXPECT_GE(count(*run, "store chack_lock_level=2"), 2u);
  EXPECT_TRUE(all_at(part_places(p), kCancelledAway));
  run->run_until(3.4);
  EXPECT_TRUE(all_at(part_places(p), kRatedAway));
}

TEST(RateUsPopup, WhileShownItTakesEveryTapAndNothingReachesTheHub) {
  auto run = hub_with_popup();
  // Remembers where the output stood, so that lines from opening the popup are not counted below.
  auto lines_before = run->output().size();
  // The dim area, Next, home and a tile of the hub, all under the dimmer.
  run->add_events(flow::script("2 tap 100 900\n2.5 tap 600 120\n3 tap 60 964\n3.5 tap 134 471\n"));
  run->run_until(4);
  std::vector<std::string> heard;
  for (auto i = lines_before; i < run->output().size(); ++i) {
    const std::string& text = run->output()[i].text;
    if (!is_squeeze_poll(text)) heard.push_back(text);
  }
  // Comparing with an empty list prints the stray lines on failure, where a bare count would hide
  // them.
  EXPECT_EQ(heard, std::vector<std::string>{});
  EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "LevelScreen");
}

TEST(RateUsPopup, TheBackKeyOverThePopupEndsInTheMainMenu) {
  // Shown, or already sent away: the popup asks for the bare screen first,
  // the hub beneath asks for the main menu later in the same frame and wins.
  for (bool sent_away : {false, true}) {
    SCOPED_TRACE(sent_away ? "sent away" : "shown");
    auto run = hub_with_popup();
    run->add_events(flow::script((sent_away ? tap_at(1.5, kCancel) : "") + "2 back\n"));
    run->run_until(2.5);
    EXPECT_NEAR(*first_time(*run, "You pressed back button", false), 2.0, kFrameSlack);
    EXPECT_EQ(flow::trace_starting(*run, "scene "), std::vector<std::string>{"scene Main_Screen fade 1"});
    EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "Main_Screen");
  }
}

// The popup alone over a bare scene, to show what rating does to the key.
class RateButton : public EngineTest {
 protected:
  // The globals outlive a single test, so they are reset before each one.
  void SetUp() override { app::reset_globals(); }
};

// Rating stores the larger of 2 and the present key: 0 and 1 become 2, while 7 stays 7.
// get_rateus_item becomes 2 in every case.
TEST_F(RateButton, NeverLowersAPuzzleProgress) {
  const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 2}, {7, 7}};
  for (auto [before, after] : cases) {
    SCOPED_TRACE(before);
    app::store_int(app::kLockLevelKey, before);
    auto p = Rate_Us_Popup_screen::create();
    ASSERT_TRUE(p);
    scene_->add_child(p, 100);
    tap(kRate);
    EXPECT_EQ(app::stored_int(app::kLockLevelKey), after);
    EXPECT_EQ(get_rateus_item, 2);
    // Takes the popup away so that the next case's tap meets just its own popup.
    p->remove_from_parent();
  }
  // One call for each of the four cases, including those where the key did not change.
  EXPECT_EQ(std::count(host_.calls().begin(), host_.calls().end(), "rateUs"), 4);
}

// Of the back presses at 0.5, 1.5 and 2 s the first is ignored without even a debug line. The
// dialog is requested from the host, so the screen itself keeps running and still logs the tap at
// 2.5 s.
TEST(HelloWorld, TheBackKeyAsksForTheExitDialogOnlyAfterTheFirstSecond) {
  platform::HeadlessOptions o;
  o.start_class = "HelloWorld";
  auto run = flow::start(o);
  EXPECT_TRUE(flow::find_sprite(flow::screen(*run), "BACKGROUND.png"));
  run->add_events(flow::script("0.5 back\n1.5 back\n2 back\n2.5 tap 10 20\n"));
  run->run_until(3);
  EXPECT_EQ(times_of(*run, "You pressed back button", false).size(), 2u);
  auto dialogs = times_of(*run, "host extiDialog", true);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_NEAR(dialogs[0], 1.5, kFrameSlack);
  EXPECT_TRUE(first_time(*run, "x= 10.000000  y = 20.000000", false));
  EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "HelloWorld");
}

}  // namespace
