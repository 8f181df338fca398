#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/globals.h"
#include "engine/assets.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "platform/common/seeded_random.h"
#include "tests/flow_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using flow::count;
using flow::trace_index;
using flow::running;
using flow::page_layer;
using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;

constexpr engine::Vec2 kTile1{134, 471};
constexpr engine::Vec2 kTile2{388, 471};
constexpr engine::Vec2 kTile3{614, 471};
constexpr engine::Vec2 kLockGone{2000, 2000};

// The hub as the first scene, over a store an earlier run left behind.
std::unique_ptr<platform::HeadlessRun> hub(int lock_level,
                                           std::vector<std::pair<std::string, std::string>> globals = {}) {
  platform::HeadlessOptions o;
  o.start_class = "LevelScreen";
  o.put_ints = {{"temp", 1}, {"chack_lock_level", lock_level}};
  o.globals = std::move(globals);
  return flow::start(o);
}

// Place of the first such trace line among all trace lines.
TEST(LevelScreen, FirstRunTileThreeIsLockedAndRatingOpensItAtTheNextFrame) {
  auto run = hub(1);
  engine::Node* layer = flow::screen(*run);
  auto* tile3 = flow::find_sprite(layer, "Game_Level_3.png");
  auto* lock = flow::find_sprite(layer, "Level_lock.png");
  ASSERT_TRUE(tile3 && lock);
  run->run_until(0.5);
  EXPECT_EQ(tile3->opacity(), 150);
  EXPECT_EQ(lock->position(), kTile3);
  EXPECT_EQ(lock->local_z(), 110);

  run->add_events(flow::script("1 tap 614 471\n"));
  run->run_until(1.1);
  EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), 1u);
  EXPECT_EQ(GameOpen, 3);
  auto popups = flow::nodes_of<Rate_Us_Popup_screen>(layer);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->parent(), layer);
  EXPECT_EQ(popups[0]->local_z(), 100);
  EXPECT_EQ(running(*run), "LevelScreen");
  EXPECT_EQ(tile3->opacity(), 150);

  run->add_events(flow::script("2 tap 293 391\n"));
  run->run_until(2 + kFrameSlack);
  EXPECT_TRUE(first_time(*run, "host rateUs", true));
  EXPECT_NEAR(*first_time(*run, "store chack_lock_level=2", true), 2.0, kFrameSlack);
  EXPECT_EQ(tile3->opacity(), 255);
  EXPECT_EQ(lock->position(), kLockGone);
  EXPECT_EQ(get_rateus_item, 2);
  // Rate once and the poller once: it stops polling after it opened the lock.
  run->run_until(4);
  EXPECT_EQ(count(*run, "store chack_lock_level=2"), 2u);
  EXPECT_EQ(running(*run), "LevelScreen");
}

// How the lock shows at entry and what a touch on tile 3 does, by the stored
// key and by what this run has already seen.
struct LockCase {
  int lock_level;
  const char* seen_open;
  unsigned char opacity_at_setup;
  unsigned char opacity_later;
  bool opens_chooser;
};

TEST(LevelScreen, TileThreeFollowsTheStoredKeyFromTwoUp) {
  const LockCase cases[] = {
      {1, "1", 150, 150, false},
      {2, "1", 150, 255, true},
      {7, "1", 150, 255, true},
      // Drawn open from this run's earlier rating, but the touch asks the key.
      {1, "2", 255, 255, false},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.lock_level) + ", get_rateus_item " + c.seen_open);
    auto run = hub(c.lock_level, {{"get_rateus_item", c.seen_open}});
    engine::Node* layer = flow::screen(*run);
    auto* tile3 = flow::find_sprite(layer, "Game_Level_3.png");
    ASSERT_TRUE(tile3);
    EXPECT_EQ(tile3->opacity(), c.opacity_at_setup);
    EXPECT_EQ(first_time(*run, "if(get_rateus_item==2)", false).has_value(), std::string(c.seen_open) == "2");
    run->run_until(2 * kFrameSlack);
    EXPECT_EQ(tile3->opacity(), c.opacity_later);

    run->add_events(flow::script("1 tap 614 471\n"));
    run->run_until(1.1);
    EXPECT_EQ(GameOpen, 3);
    EXPECT_EQ(first_time(*run, "scene Snake_LevelScreen fade 1", true).has_value(), c.opens_chooser);
    EXPECT_EQ(flow::nodes_of<Rate_Us_Popup_screen>(layer).empty(), c.opens_chooser);
    // Whatever the poller read, it wrote that back and never a 2 over a 7.
    if (c.lock_level == 7) {
      EXPECT_EQ(count(*run, "store chack_lock_level=2"), 0u);
      EXPECT_EQ(run->store().get_int("chack_lock_level"), 7);
    }
  }
}

// Bursts read their description from the build's generated assets, which lie
// beside the game binary.
class WithBuildAssets {
 public:
  WithBuildAssets() : before_(engine::asset_folder()) {
    engine::set_asset_folder((std::filesystem::path(QM_BINARY).parent_path() / "assets").string());
  }
  ~WithBuildAssets() { engine::set_asset_folder(before_); }

 private:
  std::string before_;
};

struct TileCase {
  engine::Vec2 at;
  int game_open;
  const char* scene_line;
  std::size_t particle_sounds;
  bool burst;
};

TEST(LevelScreen, EachOpenTileRecordsItsGameAndFadesToItsChooser) {
  const TileCase cases[] = {
      {kTile1, 1, "scene Ludo_LevelScreen fade 1", 1, false},
      {kTile2, 2, "scene ShapePuzzle_LevelScreen fade 1", 2, true},
      {kTile3, 3, "scene Snake_LevelScreen fade 1", 2, true},
  };
  WithBuildAssets assets;
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.scene_line);
    auto run = hub(2);
    engine::Node* layer = flow::screen(*run);
    run->add_events(flow::script("1 tap " + std::to_string(c.at.x) + " " + std::to_string(c.at.y) + "\n"));
    run->run_until(1 + kFrameSlack);
    EXPECT_EQ(GameOpen, c.game_open);
    EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), c.particle_sounds);
    ASSERT_TRUE(first_time(*run, c.scene_line, true));
    EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, c.scene_line));
    // The hub fades out with its burst still going.
    ASSERT_EQ(run->engine().director().outgoing_scene(), layer->parent());
    auto bursts = flow::nodes_of<engine::ParticleSystem>(page_layer(layer));
    ASSERT_EQ(bursts.size(), c.burst ? 1u : 0u);
    if (c.burst) {
      EXPECT_EQ(bursts[0]->description(), "ExplodingRing.plist");
      EXPECT_EQ(bursts[0]->position(), c.at);
    }
  }
}

TEST(LevelScreen, TilesPulseOutOfStepAfterWaitsDrawnFromTheRandomSource) {
  auto run = hub(1);
  engine::Node* layer = flow::screen(*run);
  const char* pictures[] = {"Game_Level_1.png", "Game_Level_2.png", "Game_Level_3.png"};
  platform::SeededRandom random(run->options().seed);
  double expected[3];
  double started[3] = {-1, -1, -1};
  for (int k = 0; k < 3; ++k) expected[k] = 1.0 + 2.0 * static_cast<float>(random.next_u32()) / 4294967296.0;
  while (run->time() < 3.5) {
    run->step();
    for (int k = 0; k < 3; ++k)
      if (started[k] < 0 && flow::find_sprite(layer, pictures[k])->scale_x() > 0.7f + 1e-4f)
        started[k] = run->time();
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(expected[k], 1.0);
    EXPECT_LT(expected[k], 3.0);
    EXPECT_NEAR(started[k], expected[k], 2 * kFrameSlack) << pictures[k];
  }
  EXPECT_NE(started[0], started[1]);
  EXPECT_NE(started[1], started[2]);
}

TEST(LevelScreen, NextAndPreviousWalkTheFivePagesAndLeaveTheScreenAtTheEnds) {
  auto run = hub(1);
  engine::Node* layer = flow::screen(*run);
  auto* strip = page_layer(layer);
  auto* next = menu_test::find_item(layer, "Level-next_btn.png");
  auto* previous = menu_test::find_item(layer, "Level-pre_btn.png");
  ASSERT_TRUE(strip && next && previous);
  EXPECT_EQ(strip->content_size(), (engine::Size{6912, 1024}));
  EXPECT_EQ(strip->local_z(), 50);
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{600, 120}));
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-70, 120}));

  // Two taps within one slide add up to two pages.
  run->add_events(flow::script("1 tap 600 120\n1.2 tap 600 120\n2.5 tap 600 120\n3.5 tap 600 120\n"));
  run->run_until(2.3);
  EXPECT_NEAR(strip->position().x, -1536, 1e-3);
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{70, 120}));
  run->run_until(4.5);
  EXPECT_NEAR(strip->position().x, -3072, 1e-3);
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{1200, 120}));

  run->add_events(flow::script("5 tap 70 120\n6 tap 70 120\n7 tap 70 120\n8 tap 70 120\n"));
  run->run_until(9);
  EXPECT_NEAR(strip->position().x, 0, 1e-3);
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-200, 120}));
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{700, 120}));
  EXPECT_EQ(count(*run, "sound Tap.mp3"), 8u);
}

TEST(LevelScreen, EachPromotionPageOpensItsAppAndTilesAreOnlyOnTheFirstPage) {
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    auto run = hub(2);
    std::string events;
    for (int k = 0; k < page; ++k) events += std::to_string(1 + k) + " tap 600 120\n";
    double shown = page + 1.0;
    events += std::to_string(shown) + " tap 384 480\n";
    // Where tile 1 stands on the first page.
    events += std::to_string(shown + 0.5) + " tap 134 471\n";
    run->add_events(flow::script(events));
    run->run_until(shown + 1);
    const std::string call = "host Game_" + std::to_string(page) + "_clicked";
    EXPECT_NEAR(*first_time(*run, call, true), shown, kFrameSlack);
    EXPECT_EQ(flow::trace_starting(*run, "host Game_").size(), 1u);
    EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), 0u);
    EXPECT_EQ(running(*run), "LevelScreen");
  }
}

TEST(LevelScreen, UnderASqueezeTilesAreHitWhereTheyAreShown) {
  // Squeezed to 0.9 about the top edge, tile 1's box (y 352..590 in the
  // strip) shows from y 419.2 up; the doubly squeezed point would miss it.
  struct Case {
    float y;
    bool hits;
  };
  for (Case c : {Case{425, true}, Case{415, false}}) {
    SCOPED_TRACE(c.y);
    auto run = hub(1, {{"scale_view", "0.9"}});
    run->run_until(0.4);
    ASSERT_NEAR(flow::screen(*run)->scale_y(), 0.9f, 1e-5);
    run->add_events(flow::script("0.5 tap 134 " + std::to_string(c.y) + "\n"));
    run->run_until(0.6);
    EXPECT_EQ(first_time(*run, "scene Ludo_LevelScreen fade 1", true).has_value(), c.hits);
  }
}

TEST(LevelScreen, HomeAndBackKeyLeaveForTheMainMenuOtherKeysDoNothing) {
  struct Case {
    const char* event;
    bool leaves;
  };
  for (Case c : {Case{"tap 60 964", true}, Case{"back", true}, Case{"key menu", false}}) {
    SCOPED_TRACE(c.event);
    auto run = hub(1);
    run->add_events(flow::script(std::string("1 ") + c.event + "\n"));
    run->run_until(1.5);
    EXPECT_EQ(first_time(*run, "scene Main_Screen fade 1", true).has_value(), c.leaves);
    EXPECT_EQ(running(*run), c.leaves ? "Main_Screen" : "LevelScreen");
  }
}

TEST(LevelScreen, TouchesAreLoggedWhereTheyEndAndCancelsAreLogged) {
  auto run = hub(1);
  run->add_events(
      flow::script("1 down 300 800\n1.1 move 310 805\n1.2 up 320.4 810.6\n2 down 300 800\n2.1 cancel\n"));
  run->run_until(2.5);
  EXPECT_TRUE(first_time(*run, "X=320 y=811", false));
  EXPECT_NEAR(*first_time(*run, "touch cancelled", false), 2.1, kFrameSlack);
}

}  // namespace
