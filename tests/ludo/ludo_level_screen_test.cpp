/*
 * Runs the Ludo seat chooser as the first scene of a headless game and checks it through its
 * nodes, its trace and its stored values. A test scripts touches or keys at set times, runs the
 * clock past them and then looks at what was logged: host calls, sounds, scene changes or debug
 * lines. The chosen seat count and the lock state are globals that the screen changes, so tests
 * that need other start values pass them to the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/assets.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "tests/flow_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using flow::tap_at;
using flow::count;
using flow::trace_index;
using flow::running;
using flow::page_layer;
using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;

constexpr engine::Vec2 kItem2{134, 471};
constexpr engine::Vec2 kItem3{388, 471};
constexpr engine::Vec2 kItem4{614, 471};
constexpr engine::Vec2 kRate{293, 391};
// An opened lock is moved here, outside the 768 x 1024 view, and not removed, so a pointer to it
// still works.
constexpr engine::Vec2 kLockGone{2000, 2000};

// The chooser as the first scene, over a store an earlier run left behind.
std::unique_ptr<platform::HeadlessRun> chooser(
    int lock_level, std::vector<std::pair<std::string, std::string>> globals = {}) {
  // Both keys are in the store before the screen starts, so it meets lock_level as a saved value;
  // globals are given as text.
  platform::HeadlessOptions o;
  o.start_class = "Ludo_LevelScreen";
  o.put_ints = {{"temp", 1}, {"chack_lock_level", lock_level}};
  o.globals = std::move(globals);
  return flow::start(o);
}

// Bursts read their description from the build's generated assets.
class WithBuildAssets {
 public:
  // The old folder is saved before the body replaces it and put back at the end of the scope, also
  // when an ASSERT leaves the test early, so later tests find the folder they expect.
  WithBuildAssets() : before_(engine::asset_folder()) {
    engine::set_asset_folder((std::filesystem::path(QM_BINARY).parent_path() / "assets").string());
  }
  ~WithBuildAssets() { engine::set_asset_folder(before_); }

 private:
  std::string before_;
};

TEST(LudoLevelScreen, EveryEntryAsksForAnAdAndBuildsItsPageInOrder) {
  auto run = chooser(1);
  auto host = flow::trace_starting(*run, "host ");
  auto data = std::find(host.begin(), host.end(), "host isDataConnection");
  auto ad = std::find(host.begin(), host.end(), "host showFullAd");
  ASSERT_NE(ad, host.end());
  EXPECT_LT(data, ad);
  EXPECT_EQ(std::count(host.begin(), host.end(), "host showFullAd"), 1);

  const std::vector<std::string> markers = {"1",   "2",   "3",   "3.1", "3.2", "3.3", "3.4", "3.4",
                                            "3.5", "3.6", "3.7", "3.8", "3.9", "4",   "5",   "6"};
  auto debug = flow::lines(*run, false);
  auto first = std::find(debug.begin(), debug.end(), "1");
  // If no line reads exactly 1, first is the end, and this stops the test before the range below
  // runs past it. The 16 markers must follow one another with no other line between.
  ASSERT_GE(debug.end() - first, static_cast<long>(markers.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + markers.size()), markers);

  engine::Node* screen = flow::screen(*run);
  const engine::Vec2 places[] = {kItem2, kItem3, kItem4};
  for (int k = 2; k <= 4; ++k) {
    auto* item = flow::find_sprite(screen, "Ludo_Level-" + std::to_string(k) + ".png");
    ASSERT_TRUE(item) << k;
    EXPECT_EQ(item->parent(), page_layer(screen));
    EXPECT_EQ(item->position(), places[k - 2]);
    EXPECT_FLOAT_EQ(item->scale_x(), 0.7f);
  }
  auto* home = flow::find_sprite(screen, "Home_Btn.png");
  ASSERT_TRUE(home && flow::find_sprite(screen, "Level_bg.png") &&
              flow::find_sprite(screen, "choose_level.png"));
  EXPECT_EQ(home->position(), (engine::Vec2{60, 964}));
}

TEST(LudoLevelScreen, FirstRunFourSeatsIsLockedAndRatingOpensItAtTheNextFrame) {
  auto run = chooser(1);
  engine::Node* screen = flow::screen(*run);
  auto* item4 = flow::find_sprite(screen, "Ludo_Level-4.png");
  auto* lock = flow::find_sprite(screen, "Level_lock.png");
  ASSERT_TRUE(item4 && lock);
  EXPECT_EQ(lock->position(), kItem4);
  EXPECT_EQ(lock->local_z(), 110);
  // The lock rocks towards -4 degrees during its first second.
  run->run_until(0.5);
  EXPECT_LT(lock->rotation(), -1.0f);
  EXPECT_EQ(item4->opacity(), 150);

  // The item is still locked: the tap plays the sound and opens the rating popup above the screen,
  // but sets no seats and changes no scene.
  run->add_events(flow::script(tap_at(1, kItem4)));
  run->run_until(1.1);
  EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), 1u);
  EXPECT_EQ(MAX_PLAYER, 4) << "untouched from its start value";
  auto popups = flow::nodes_of<Rate_Us_Popup_screen>(screen);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->parent(), screen);
  EXPECT_EQ(popups[0]->local_z(), 100);
  EXPECT_EQ(running(*run), "Ludo_LevelScreen");

  run->add_events(flow::script(tap_at(2, kRate)));
  run->run_until(2 + kFrameSlack);
  EXPECT_TRUE(first_time(*run, "host rateUs", true));
  EXPECT_EQ(item4->opacity(), 255);
  EXPECT_EQ(lock->position(), kLockGone);
  EXPECT_EQ(get_rateus_item, 2);

  // Once the popup's parts have left, the item opens the name screen.
  MAX_PLAYER = 2;
  run->add_events(flow::script(tap_at(3.5, kItem4)));
  run->run_until(3.6);
  // 4 is also the start value, so the 2 written above is what shows that the tap sets it.
  EXPECT_EQ(MAX_PLAYER, 4);
  EXPECT_TRUE(first_time(*run, "scene LevelScreen_NAME fade 1", true));
}

// One pairing of stored key and remembered lock state. seen_open is the start text of
// get_rateus_item: with 2 the item is built open, otherwise it is built at opacity 150 and the
// stored key decides once frames run. With key 2 and text 1 it shows 150 at setup, then 255, and a
// tap goes on to the name screen.
struct LockCase {
  int lock_level;
  const char* seen_open;
  unsigned char opacity_at_setup;
  unsigned char opacity_later;
  bool opens_name_screen;
};

TEST(LudoLevelScreen, FourSeatsFollowsTheStoredKeyFromTwoUp) {
  const LockCase cases[] = {
      {1, "1", 150, 150, false},
      {2, "1", 150, 255, true},
      {7, "1", 150, 255, true},
      {2, "2", 255, 255, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.lock_level) + ", get_rateus_item " + c.seen_open);
    auto run = chooser(c.lock_level, {{"get_rateus_item", c.seen_open}, {"MAX_PLAYER", "2"}});
    engine::Node* screen = flow::screen(*run);
    auto* item4 = flow::find_sprite(screen, "Ludo_Level-4.png");
    auto* lock = flow::find_sprite(screen, "Level_lock.png");
    ASSERT_TRUE(item4 && lock);
    EXPECT_EQ(item4->opacity(), c.opacity_at_setup);
    EXPECT_EQ(lock->visible(), std::string(c.seen_open) != "2");
    EXPECT_EQ(first_time(*run, "if(get_rateus_item==2)", false).has_value(), std::string(c.seen_open) == "2");
    // The stored key takes effect in the running frames, not at setup, so the opacity is looked at
    // again after two slacks.
    run->run_until(2 * kFrameSlack);
    EXPECT_EQ(item4->opacity(), c.opacity_later);

    run->add_events(flow::script(tap_at(1, kItem4)));
    run->run_until(1.1);
    EXPECT_EQ(first_time(*run, "scene LevelScreen_NAME fade 1", true).has_value(), c.opens_name_screen);
    EXPECT_EQ(flow::nodes_of<Rate_Us_Popup_screen>(screen).empty(), c.opens_name_screen);
    EXPECT_EQ(MAX_PLAYER, c.opens_name_screen ? 4 : 2);
    // The poller writes back what it read: a puzzle progress of 7 stays.
    EXPECT_EQ(run->store().get_int("chack_lock_level"), c.lock_level);
  }
}

struct ItemCase {
  engine::Vec2 at;
  int seats;
};

TEST(LudoLevelScreen, EachOpenItemSetsItsSeatsAndFadesToTheNameScreenWithABurst) {
  // Made before the runs, so that the folder is in place when a burst reads its description and is
  // put back last.
  WithBuildAssets assets;
  for (ItemCase c : {ItemCase{kItem2, 2}, ItemCase{kItem3, 3}, ItemCase{kItem4, 4}}) {
    SCOPED_TRACE(c.seats);
    // No item stands for one seat, so a MAX_PLAYER of 1 can't pass for a choice.
    auto run = chooser(2, {{"IsComputerEnable", "1"}, {"MAX_PLAYER", "1"}});
    engine::Node* screen = flow::screen(*run);
    run->add_events(flow::script(tap_at(1, c.at)));
    run->run_until(1 + kFrameSlack);
    EXPECT_EQ(MAX_PLAYER, c.seats);
    EXPECT_TRUE(IsComputerEnable) << "Ludo has no computer seat and leaves the flag alone";
    EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), 2u);
    ASSERT_TRUE(first_time(*run, "scene LevelScreen_NAME fade 1", true));
    EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, "scene LevelScreen_NAME fade 1"));
    // During the fade the old scene is still held as the outgoing one, so its burst can be looked
    // at; this has to happen before the fade is over.
    ASSERT_EQ(run->engine().director().outgoing_scene(), screen->parent());
    auto bursts = flow::nodes_of<engine::ParticleSystem>(page_layer(screen));
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->description(), "ExplodingRing.plist");
    EXPECT_EQ(bursts[0]->position(), c.at);
    run->run_until(2.5);
    EXPECT_EQ(running(*run), "LevelScreen_NAME");
  }
}

TEST(LudoLevelScreen, NextAndPreviousWalkTheFivePagesAndLeaveTheScreenAtTheEnds) {
  auto run = chooser(1);
  engine::Node* screen = flow::screen(*run);
  auto* strip = page_layer(screen);
  auto* next = menu_test::find_item(screen, "Level-next_btn.png");
  auto* previous = menu_test::find_item(screen, "Level-pre_btn.png");
  ASSERT_TRUE(strip && next && previous);
  EXPECT_EQ(strip->content_size(), (engine::Size{6912, 1024}));
  EXPECT_EQ(strip->local_z(), 50);
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{600, 120}));
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-70, 120}));

  // Each tap moves the strip one screen width of 768, so four taps end at -3072 on the fifth page.
  // There the next button is parked at x 1200, outside the view, and the previous button has come
  // in from -70 to 70.
  run->add_events(flow::script("1 tap 600 120\n2 tap 600 120\n3 tap 600 120\n4 tap 600 120\n"));
  run->run_until(4.7);
  EXPECT_NEAR(strip->position().x, -3072, 1e-3);
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{1200, 120}));
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{70, 120}));

  run->add_events(flow::script("5 tap 70 120\n6 tap 70 120\n7 tap 70 120\n8 tap 70 120\n"));
  run->run_until(9);
  EXPECT_NEAR(strip->position().x, 0, 1e-3);
  // The way back does not restore the opening places: the previous button ends at -200 instead of
  // -70 and the next button at 700 instead of 600.
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-200, 120}));
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{700, 120}));
  EXPECT_EQ(count(*run, "sound Tap.mp3"), 8u);
}

TEST(LudoLevelScreen, EachPromotionPageOpensItsAppAndItemsAreOnlyOnTheFirstPage) {
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    auto run = chooser(2);
    std::string events;
    for (int k = 0; k < page; ++k) events += std::to_string(1 + k) + " tap 600 120\n";
    // For page 2 the next button is tapped at 1 and 2 s, the app at 3 s and the place of a
    // first-page item at 3.5 s. That last tap must stay silent, so Tap.mp3 counts page + 1.
    double shown = page + 1.0;
    events += tap_at(shown, {384, 480}) + tap_at(shown + 0.5, kItem2);
    run->add_events(flow::script(events));
    run->run_until(shown + 1);
    EXPECT_NEAR(*first_time(*run, "host Game_" + std::to_string(page) + "_clicked", true), shown,
                kFrameSlack);
    EXPECT_EQ(flow::trace_starting(*run, "host Game_").size(), 1u);
    EXPECT_EQ(count(*run, "sound Tap.mp3"), static_cast<std::size_t>(page) + 1);
    EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), 0u);
    EXPECT_EQ(running(*run), "Ludo_LevelScreen");
  }
}

TEST(LudoLevelScreen, HomeAndBackKeyLeaveForTheMainMenuOtherKeysDoNothing) {
  struct Case {
    const char* event;
    bool leaves;
    std::size_t taps;
  };
  for (Case c : {Case{"tap 60 964", true, 1}, Case{"back", true, 0}, Case{"key menu", false, 0}}) {
    SCOPED_TRACE(c.event);
    auto run = chooser(1);
    run->add_events(flow::script(std::string("1 ") + c.event + "\n"));
    // The main menu plays sounds of its own once it is shown.
    run->run_until(1.2);
    EXPECT_EQ(first_time(*run, "scene Main_Screen fade 1", true).has_value(), c.leaves);
    if (c.leaves) {
      EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, "scene Main_Screen fade 1"));
    }
    EXPECT_EQ(count(*run, "sound Tap.mp3"), c.taps);
    // Main_Screen already counts as running 0.2 s after the event that leaves for it.
    EXPECT_EQ(running(*run), c.leaves ? "Main_Screen" : "Ludo_LevelScreen");
  }
}

TEST(LudoLevelScreen, TouchesAreLoggedWhereTheyEndAndCancelsAreLogged) {
  auto run = chooser(1);
  run->add_events(
      flow::script("1 down 300 800\n1.1 move 310 805\n1.2 up 320.4 810.6\n2 down 300 800\n2.1 cancel\n"));
  run->run_until(2.5);
  // The log takes the end point of the touch and rounds it: 320.4 becomes 320 and 810.6 becomes
  // 811.
  EXPECT_TRUE(first_time(*run, "X=320 y=811", false));
  EXPECT_NEAR(*first_time(*run, "touch cancelled", false), 2.1, kFrameSlack);
}

}  // namespace
