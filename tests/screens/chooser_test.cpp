/*
 * Plays scripted taps and keys into headless runs of the three choosers and compares the trace,
 * the node tree and the globals with the row of kScreens under test. Each case gets a new run from
 * Chooser::start, seeded with the stored key and the globals it needs. A test then alternates
 * between adding events and running to a chosen second, and it adds events before the run passes
 * their times. Node pointers taken from a run are used while that run is alive, so they are looked
 * up again after each start. Most tests repeat their steps for several keys, tiles or pages, with
 * SCOPED_TRACE naming the case that failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/assets.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "tests/flow_helpers.h"
#include "tests/screens/chooser_table.h"

// The game hub and the Ludo and Snake and Ladder choosers share one tile
// strip: pulsing tiles on the first of five pages, one tile behind the rate-us
// lock, four promotion pages and the paging buttons. One suite runs over all
// three, each described by a row of kScreens.
namespace {

using namespace chooser;
using flow::count;
using flow::first_time;
using flow::kFrameSlack;
using flow::page_layer;
using flow::running;
using flow::tap_at;
using flow::trace_index;

// Bursts read their description from the build's generated assets, which lie
// beside the game binary.
class WithBuildAssets {
 public:
  // The old folder is saved in the initialiser list, before the body replaces it. The destructor
  // puts it back even when a failed ASSERT leaves the test early, so later tests see the folder
  // they expect.
  WithBuildAssets() : before_(engine::asset_folder()) {
    engine::set_asset_folder((std::filesystem::path(QM_BINARY).parent_path() / "assets").string());
  }
  ~WithBuildAssets() { engine::set_asset_folder(before_); }

 private:
  std::string before_;
};

// Fixture shared by the suite: it binds the row under test to short names and starts runs of its
// screen. Members are initialised in declaration order, and look and locked both read s, so s has
// to stay first.
class Chooser : public ::testing::TestWithParam<Screen> {
 protected:
  const Screen& s = GetParam();
  const Look& look = s.look;
  // The index counts from zero: in the Snake row locked is 1, which picks Snake_Level-2.png.
  const Tile& locked = s.tiles[s.locked];

  // The screen as the first scene, over a store an earlier run left behind.
  std::unique_ptr<platform::HeadlessRun> start(int lock_level, const Globals& before = {},
                                               const char* seen_open = nullptr) const {
    // Only globals that hold a value are passed on, so a test decides which ones are seeded. The
    // key is a separate argument and is not part of this list.
    auto globals = settings(before);
    // With a null seen_open, get_rateus_item is left out of the seeds altogether, which is how the
    // first-run test starts.
    if (seen_open) globals.emplace_back("get_rateus_item", seen_open);
    return flow::start_screen(s.screen_class, lock_level, std::move(globals));
  }
};

TEST_P(Chooser, EveryEntryBuildsItsPageInOrderAndTheChoosersAskForAnAd) {
  for (int lock_level : kLockLevels) {
    SCOPED_TRACE("key " + std::to_string(lock_level));
    auto run = start(lock_level);
    auto host = flow::trace_starting(*run, "host ");
    auto data = std::find(host.begin(), host.end(), "host isDataConnection");
    auto ad = std::find(host.begin(), host.end(), "host showFullAd");
    // The connection query is expected of every screen, the hub included; the ad is expected of
    // the two choosers alone.
    ASSERT_NE(data, host.end());
    EXPECT_EQ(std::count(host.begin(), host.end(), "host showFullAd"), s.asks_for_ad ? 1 : 0);
    if (s.asks_for_ad) {
      // Both iterators point into the same list, so the smaller one was traced earlier. A missing
      // ad would be end() and pass this comparison, but the count above already catches that.
      EXPECT_LT(data, ad);
    }

    // Debug lines the setup prints in this order, sixteen in all. The second "3.4" is expected:
    // the comparison is exact, so dropping a repeat fails as surely as a changed order.
    const std::vector<std::string> markers = {"1",   "2",   "3",   "3.1", "3.2", "3.3", "3.4", "3.4",
                                              "3.5", "3.6", "3.7", "3.8", "3.9", "4",   "5",   "6"};
    auto debug = flow::lines(*run, false);
    auto first = std::find(debug.begin(), debug.end(), "1");
    // Keeps the range below inside the output. If "1" was not printed, first equals end(), the
    // distance is 0 and the test stops here.
    ASSERT_GE(debug.end() - first, static_cast<long>(markers.size()));
    EXPECT_EQ(std::vector<std::string>(first, first + markers.size()), markers);

    engine::Node* screen = flow::screen(*run);
    for (const Tile& t : s.tiles) {
      auto* tile = flow::find_sprite(screen, t.picture);
      ASSERT_TRUE(tile) << t.picture;
      // Tiles have to hang on the page layer, because that is the node the paging buttons slide; a
      // tile attached to the screen itself would stay in view on every page.
      EXPECT_EQ(tile->parent(), page_layer(screen));
      EXPECT_EQ(tile->position(), t.place);
      EXPECT_FLOAT_EQ(tile->scale_x(), look.tile_scale);
    }
    EXPECT_TRUE(flow::find_sprite(screen, look.background));
    EXPECT_EQ(flow::find_sprite(screen, "choose_level.png") != nullptr, look.titled);
    auto* home = flow::find_sprite(screen, "Home_Btn.png");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->position(), look.home_place);
    EXPECT_EQ(home->local_z(), look.home_z);
  }
}

// Follows the locked tile through one run: drawn locked, refused at 1 s, rated at 2 s, and chosen
// at 4.5 s. The same tile and lock nodes are observed throughout, so the change has to show
// without rebuilding the screen.
TEST_P(Chooser, FirstRunLockedTileOpensThePopupAndRatingOpensItAtTheNextFrame) {
  auto run = start(1, locked.before);
  engine::Node* screen = flow::screen(*run);
  auto* tile = flow::find_sprite(screen, locked.picture);
  auto* lock = flow::find_sprite(screen, "Level_lock.png");
  ASSERT_TRUE(tile && lock);
  EXPECT_EQ(lock->position(), locked.place);
  EXPECT_EQ(lock->local_z(), 110);
  // The choosers' lock rocks towards -4 degrees during its first second; the
  // hub's hangs still.
  run->run_until(0.5);
  if (s.rocking_lock) {
    EXPECT_LT(lock->rotation(), -1.0f);
  } else {
    EXPECT_FLOAT_EQ(lock->rotation(), 0.0f);
  }
  EXPECT_EQ(lock->position(), locked.place);
  EXPECT_EQ(lock->local_z(), 110);
  EXPECT_EQ(tile->opacity(), 150);

  run->add_events(flow::script(tap_at(1, locked.place)));
  // Called at 1.1 s and again at 1.2 s, so a second popup, a repeated sound or a late scene change
  // would show. The ASSERT leaves just the lambda, which still protects popups[0] from an empty
  // list.
  auto expect_refused = [&] {
    expect_sounds(*run, s.refused_sounds);
    expect_globals(s.refused);
    auto popups = flow::nodes_of<Rate_Us_Popup_screen>(screen);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->parent(), screen);
    EXPECT_EQ(popups[0]->local_z(), 100);
    EXPECT_EQ(running(*run), s.screen_class);
    EXPECT_EQ(tile->opacity(), 150);
  };
  run->run_until(1.1);
  expect_refused();
  run->run_until(1.2);
  expect_refused();
  if (look.pulses_touched) {
    // A fifth of a second after the touch the tile is near the top of its pulse, hence the
    // tolerance.
    EXPECT_NEAR(tile->scale_x(), 1.1f, 0.02f) << "the press pulse";
    // The press pulse replaced the idle pulse for good.
    run->run_until(1.5);
    EXPECT_EQ(tile->running_action_count(), 0u);
    EXPECT_FLOAT_EQ(tile->scale_x(), 1.0f);
  }

  run->add_events(flow::script(tap_at(2, kRate)));
  run->run_until(2 + kFrameSlack);
  EXPECT_TRUE(first_time(*run, "host rateUs", true));
  EXPECT_NEAR(*first_time(*run, "store chack_lock_level=2", true), 2.0, kFrameSlack);
  EXPECT_EQ(tile->opacity(), 255);
  // The lock is moved far out of the window and not removed, so the pointer found at the start
  // still serves here.
  EXPECT_EQ(lock->position(), kLockGone);
  EXPECT_EQ(get_rateus_item, 2);
  // Rate once and the poller once: it stops polling after it opened the lock.
  run->run_until(4);
  EXPECT_EQ(count(*run, "store chack_lock_level=2"), 2u);
  EXPECT_EQ(running(*run), s.screen_class);

  // The popup's parts have left; the tile leads on.
  run->add_events(flow::script(tap_at(4.5, locked.place)));
  run->run_until(4.6);
  expect_globals(locked.chosen);
  EXPECT_TRUE(first_time(*run, fade_to(locked.next_screen), true));
}

// How the lock shows at entry and what a touch on the locked tile does, by
// the stored key and by what this run has already seen.
struct LockCase {
  // Value seeded as chack_lock_level before the screen starts; from 2 up the touch lets the player
  // through.
  int lock_level;
  // Seeds get_rateus_item as text, the form start passes globals in; "2" stands for a rating
  // already seen in this run.
  const char* seen_open;
  // Read straight after the start, before any further frame: 150 is the dimmed picture and 255 the
  // full one.
  unsigned char opacity_at_setup;
  // Read two frame slacks later, when a stored key of 2 or more has brightened a tile that was
  // drawn dimmed.
  unsigned char opacity_later;
  // Whether a touch at 1 s leads to the next screen; otherwise it opens the popup.
  bool opens;
};

// Separates two sources that can disagree: get_rateus_item decides how the tile is drawn at setup,
// the stored key decides what a touch does. With {2, "1"} the tile starts at 150, reaches 255 and
// opens. With {1, "2"} it is at 255 throughout, yet the touch is refused.
TEST_P(Chooser, LockedTileFollowsTheStoredKeyFromTwoUp) {
  const LockCase cases[] = {
      {1, "1", 150, 150, false},
      {2, "1", 150, 255, true},
      {7, "1", 150, 255, true},
      // Drawn open from this run's earlier rating, but the touch asks the key.
      {1, "2", 255, 255, false},
      {2, "2", 255, 255, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.lock_level) + ", get_rateus_item " + c.seen_open);
    auto run = start(c.lock_level, locked.before, c.seen_open);
    engine::Node* screen = flow::screen(*run);
    auto* tile = flow::find_sprite(screen, locked.picture);
    auto* lock = flow::find_sprite(screen, "Level_lock.png");
    ASSERT_TRUE(tile && lock);
    EXPECT_EQ(tile->opacity(), c.opacity_at_setup);
    EXPECT_EQ(lock->visible(), std::string(c.seen_open) != "2");
    // This debug line marks the branch that draws the tile open, so it has to appear exactly when
    // the seed is "2".
    EXPECT_EQ(first_time(*run, "if(get_rateus_item==2)", false).has_value(), std::string(c.seen_open) == "2");
    run->run_until(2 * kFrameSlack);
    EXPECT_EQ(tile->opacity(), c.opacity_later);

    run->add_events(flow::script(tap_at(1, locked.place)));
    run->run_until(1.1);
    EXPECT_EQ(first_time(*run, fade_to(locked.next_screen), true).has_value(), c.opens);
    // The fade and the popup exclude each other: an opening touch leaves no popup, a refused one
    // leaves at least one.
    EXPECT_EQ(flow::nodes_of<Rate_Us_Popup_screen>(screen).empty(), c.opens);
    expect_globals(c.opens ? locked.chosen : s.refused);
    // Whatever the poller read, it wrote that back and never a 2 over a 7.
    EXPECT_EQ(run->store().get_int("chack_lock_level"), c.lock_level);
    // A key of 2 is skipped because writing it back produces this very line; for 1 or 7 the line
    // would mean the key had been changed.
    if (c.lock_level != 2) {
      EXPECT_EQ(count(*run, "store chack_lock_level=2"), 0u);
    }
  }
}

// Starts every run with key 2, so the tile behind the lock is open too and the whole row can be
// tested the same way. Each tile needs its own run because choosing it leaves the screen.
TEST_P(Chooser, EachOpenTileRecordsItsChoiceAndFadesToItsNextScreen) {
  WithBuildAssets assets;
  for (const Tile& t : s.tiles) {
    SCOPED_TRACE(t.picture);
    auto run = start(2, t.before);
    engine::Node* screen = flow::screen(*run);
    run->add_events(flow::script(tap_at(1, t.place)));
    // Stops one frame slack after the tap, while the old scene is still the outgoing one; later
    // its nodes could no longer be inspected.
    run->run_until(1 + kFrameSlack);
    expect_globals(t.chosen);
    expect_sounds(*run, t.sounds);
    const std::string scene_line = fade_to(t.next_screen);
    ASSERT_TRUE(first_time(*run, scene_line, true));
    EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, scene_line));
    // The screen fades out with its burst still going.
    ASSERT_EQ(run->engine().director().outgoing_scene(), screen->parent());
    auto bursts = flow::nodes_of<engine::ParticleSystem>(page_layer(screen));
    // Not each particle sound comes with a burst: the hub's first tile plays one and is expected
    // to show none.
    ASSERT_EQ(bursts.size(), t.burst ? 1u : 0u);
    if (t.burst) {
      EXPECT_EQ(bursts[0]->description(), "ExplodingRing.plist");
      EXPECT_EQ(bursts[0]->position(), t.place);
    }
    run->run_until(2.5);
    EXPECT_EQ(running(*run), t.next_screen);
  }
}

// Walks from page one to page five and back with four taps each way. Pages are 768 apart, so the
// strip should rest at -768 times the number of steps taken.
TEST_P(Chooser, NextAndPreviousWalkTheFivePagesAndLeaveTheScreenAtTheEnds) {
  for (int lock_level : kLockLevels) {
    SCOPED_TRACE("key " + std::to_string(lock_level));
    auto run = start(lock_level);
    engine::Node* screen = flow::screen(*run);
    auto* strip = page_layer(screen);
    auto buttons = flow::nodes_of<engine::MenuItem>(screen);
    ASSERT_TRUE(strip);
    ASSERT_EQ(buttons.size(), 2u);
    // The buttons are told apart by tag, 1 for Next and 2 for Previous, so the order in which the
    // tree yields them does not matter.
    engine::MenuItem* next = buttons[0]->tag() == 1 ? buttons[0] : buttons[1];
    engine::MenuItem* previous = buttons[0]->tag() == 2 ? buttons[0] : buttons[1];
    EXPECT_EQ(next->normal_picture(), "Level-next_btn.png");
    EXPECT_EQ(previous->normal_picture(), look.previous_picture);
    EXPECT_FLOAT_EQ(previous->scale_x(), look.previous_scale);
    EXPECT_EQ(strip->content_size(), (engine::Size{6912, 1024}));
    EXPECT_EQ(strip->local_z(), 50);
    // Paging moves the menu around each button, so positions are read from the parent. Previous
    // starts at x -70, left of the window, as there is no earlier page.
    EXPECT_EQ(next->parent()->position(), look.next_place);
    EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-70, 120}));

    // Two taps within one slide add up to two pages.
    run->add_events(flow::script(tap_at(1, look.next_place) + tap_at(1.2, look.next_place) +
                                 tap_at(2.5, look.next_place) + tap_at(3.5, look.next_place)));
    // Taps at 1 s and 1.2 s have both been answered by now: 2 * 768 = 1536. Had the second tap
    // been dropped or restarted the slide from midway, the strip would rest elsewhere.
    run->run_until(1.9);
    EXPECT_NEAR(strip->position().x, -1536, 1e-3);
    EXPECT_EQ(previous->parent()->position(), (engine::Vec2{70, 120}));
    run->run_until(4.2);
    EXPECT_NEAR(strip->position().x, -3072, 1e-3);
    // On the last page, at -4 * 768 = -3072, Next is parked to the right of the window and
    // Previous stays in reach.
    EXPECT_EQ(next->parent()->position(), (engine::Vec2{1200, 120}));
    EXPECT_EQ(previous->parent()->position(), (engine::Vec2{70, 120}));

    run->add_events(flow::script("5 tap 70 120\n6 tap 70 120\n7 tap 70 120\n8 tap 70 120\n"));
    run->run_until(9);
    EXPECT_NEAR(strip->position().x, 0, 1e-3);
    // The buttons do not return to their starting places: Previous is parked at -200 instead of
    // -70, and the hub's Next comes back at 700 although it began at 600.
    EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-200, 120}));
    EXPECT_EQ(next->parent()->position(), (engine::Vec2{700, 120}));
    EXPECT_EQ(count(*run, "sound Tap.mp3"), 8u);
  }
}

TEST_P(Chooser, EachPromotionPageOpensItsAppAndTilesAreOnlyOnTheFirstPage) {
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    auto run = start(2);
    auto* picture = flow::find_sprite(flow::screen(*run), kPromoPictures[page - 1]);
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->scale_x(), look.promo_scale);
    // Centre of the page in strip coordinates: page 1 gives 768 + 384 = 1152.
    EXPECT_EQ(picture->position(), (engine::Vec2{768.0f * page + 384, look.promo_y}));
    std::string events;
    // One Next tap per second from 1 s on. For page 3 these fall at 1, 2 and 3 s, and the picture
    // is tapped at 4 s, after the last slide.
    for (int k = 0; k < page; ++k) events += tap_at(1 + k, look.next_place);
    double shown = page + 1.0;
    // The tap is in window coordinates: with the strip slid to the page, its centre lies at x 384.
    events += tap_at(shown, {384, look.promo_y});
    double later = shown + 0.5;
    // Taps where the first page's tiles would lie if the strip had not moved. They miss the
    // promotion picture, so any reaction would come from a tile that is out of view.
    for (engine::Vec2 on_tile : look.tile_points_off_promo) {
      events += tap_at(later, on_tile);
      later += 0.1;
    }
    run->add_events(flow::script(events));
    run->run_until(shown + 0.2);
    if (look.pulses_touched) {
      EXPECT_NEAR(picture->scale_x(), 1.1f, 0.02f) << "the press pulse";
    } else {
      EXPECT_FLOAT_EQ(picture->scale_x(), look.promo_scale);
    }
    run->run_until(shown + 1);
    EXPECT_NEAR(*first_time(*run, "host Game_" + std::to_string(page) + "_clicked", true), shown,
                kFrameSlack);
    EXPECT_EQ(flow::trace_starting(*run, "host Game_").size(), 1u);
    // One tap sound per Next plus one for the picture, so page 3 expects 4. The particle and click
    // counts default to 0, which shows that the tile points stayed silent.
    expect_sounds(*run, {.tap = static_cast<std::size_t>(page) + 1});
    EXPECT_EQ(running(*run), s.screen_class);
  }
}

// Runs the home button, the back key and an unrelated key through the same checks. The back key
// leaves silently, while the home button plays the sound its screen's look names.
TEST_P(Chooser, HomeAndBackKeyLeaveForTheMainMenuOtherKeysDoNothing) {
  const std::string home =
      "tap " + std::to_string(look.home_place.x) + " " + std::to_string(look.home_place.y);
  struct Case {
    std::string event;
    bool leaves;
    Sounds sounds;
  };
  for (int lock_level : kLockLevels) {
    for (const Case& c :
         {Case{home, true, look.home_sounds}, Case{"back", true, {}}, Case{"key menu", false, {}}}) {
      SCOPED_TRACE(c.event + ", key " + std::to_string(lock_level));
      auto run = start(lock_level);
      run->add_events(flow::script("1 " + c.event + "\n"));
      // The main menu plays sounds of its own once it is shown.
      run->run_until(1.2);
      EXPECT_EQ(first_time(*run, fade_to("Main_Screen"), true).has_value(), c.leaves);
      if (c.leaves) {
        EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, fade_to("Main_Screen")));
      }
      expect_sounds(*run, c.sounds);
      const std::string stays_on = c.leaves ? "Main_Screen" : s.screen_class;
      EXPECT_EQ(running(*run), stays_on);
      // A second look a little later makes sure that the screen reached at 1.2 s is not replaced
      // again.
      run->run_until(1.5);
      EXPECT_EQ(running(*run), stays_on);
    }
  }
}

TEST_P(Chooser, TouchesAreLoggedWhereTheyEndAndCancelsAreLogged) {
  const engine::Vec2 at = look.bare_point;
  // The fractions round in opposite directions: from the hub's (300, 800) the touch ends at
  // (320.4, 810.6) and is logged as X=320 y=811. Start, move and end differ, so logging the wrong
  // one of them fails.
  const engine::Vec2 end = at + engine::Vec2{20.4f, 10.6f};
  auto xy = [](engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; };
  for (int lock_level : kLockLevels) {
    SCOPED_TRACE("key " + std::to_string(lock_level));
    auto run = start(lock_level);
    run->add_events(flow::script("1 down " + xy(at) + "1.1 move " + xy(at + engine::Vec2{10, 5}) + "1.2 up " +
                                 xy(end) + "2 down " + xy(at) + "2.1 cancel\n"));
    run->run_until(2.5);
    EXPECT_TRUE(first_time(
        *run, "X=" + std::to_string(std::lround(end.x)) + " y=" + std::to_string(std::lround(end.y)), false));
    EXPECT_NEAR(*first_time(*run, "touch cancelled", false), 2.1, kFrameSlack);
  }
}

// The row names become part of the test names, where GoogleTest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(TileStrip, Chooser, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
