#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/menu.h"
#include "screens/Rate_Us_Popup_screen.h"
#include "snake_ladder/Snake_LevelScreen.h"
#include "tests/engine/engine_fixture.h"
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

constexpr engine::Vec2 kTile1{181, 715};
constexpr engine::Vec2 kTile2{575, 715};
constexpr engine::Vec2 kTile3{187, 269};
constexpr engine::Vec2 kTile4{575, 269};
constexpr engine::Vec2 kRate{293, 391};
constexpr engine::Vec2 kLockGone{2000, 2000};

// The chooser as the first scene, over a store an earlier run left behind.
std::unique_ptr<platform::HeadlessRun> chooser(
    int lock_level, std::vector<std::pair<std::string, std::string>> globals = {}) {
  platform::HeadlessOptions o;
  o.start_class = "Snake_LevelScreen";
  o.put_ints = {{"temp", 1}, {"chack_lock_level", lock_level}};
  o.globals = std::move(globals);
  return flow::start(o);
}

engine::Sprite* tile(engine::Node* screen, int k) {
  return flow::find_sprite(screen, "Snake_Level-" + std::to_string(k) + ".png");
}

TEST(SnakeLevelScreen, EveryEntryAsksForAnAdAndBuildsItsPageInOrder) {
  auto run = chooser(2);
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
  ASSERT_GE(debug.end() - first, static_cast<long>(markers.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + markers.size()), markers);

  engine::Node* screen = flow::screen(*run);
  const engine::Vec2 places[] = {kTile1, kTile2, kTile3, kTile4};
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(tile(screen, k)) << k;
    EXPECT_EQ(tile(screen, k)->parent(), page_layer(screen));
    EXPECT_EQ(tile(screen, k)->position(), places[k - 1]);
  }
  EXPECT_TRUE(flow::find_sprite(screen, "level_screen_BG.png"));
  EXPECT_FALSE(flow::find_sprite(screen, "choose_level.png"));
}

class SnakeLevelScreenHome : public EngineTest {};

TEST_F(SnakeLevelScreenHome, IsShorterOnTallScreens) {
  const bool was = isIphone5;
  for (bool tall : {false, true}) {
    SCOPED_TRACE(tall);
    isIphone5 = tall;
    auto screen = Snake_LevelScreen::create();
    ASSERT_TRUE(screen);
    auto* home = flow::find_sprite(screen.get(), "Home_Btn.png");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->position(), (engine::Vec2{60, 975}));
    EXPECT_EQ(home->local_z(), 500);
    EXPECT_FLOAT_EQ(home->scale_x(), 1.0f);
    EXPECT_FLOAT_EQ(home->scale_y(), tall ? 0.8f : 1.0f);
  }
  isIphone5 = was;
}

TEST(SnakeLevelScreen, LockedTwoPlayersPulsesOpensThePopupAndRatingOpensItAtTheNextFrame) {
  auto run = chooser(1, {{"IsComputerEnable", "1"}, {"MAX_PLAYER", "4"}});
  engine::Node* screen = flow::screen(*run);
  auto* tile2 = tile(screen, 2);
  auto* lock = flow::find_sprite(screen, "Level_lock.png");
  ASSERT_TRUE(tile2 && lock);
  EXPECT_EQ(lock->position(), kTile2);
  EXPECT_EQ(lock->local_z(), 110);
  run->run_until(0.5);
  EXPECT_LT(lock->rotation(), -1.0f) << "the lock rocks";
  EXPECT_EQ(tile2->opacity(), 150);

  run->add_events(flow::script(tap_at(1, kTile2)));
  run->run_until(1.2);
  EXPECT_EQ(count(*run, "sound click.mp3"), 1u);
  EXPECT_NEAR(tile2->scale_x(), 1.1f, 0.02f) << "the press pulse";
  EXPECT_FALSE(IsComputerEnable);
  EXPECT_EQ(MAX_PLAYER, 4);
  auto popups = flow::nodes_of<Rate_Us_Popup_screen>(screen);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->parent(), screen);
  EXPECT_EQ(popups[0]->local_z(), 100);
  // The press pulse replaced the idle pulse for good.
  run->run_until(1.5);
  EXPECT_EQ(tile2->running_action_count(), 0u);
  EXPECT_FLOAT_EQ(tile2->scale_x(), 1.0f);

  run->add_events(flow::script(tap_at(2, kRate)));
  run->run_until(2 + kFrameSlack);
  EXPECT_EQ(tile2->opacity(), 255);
  EXPECT_EQ(lock->position(), kLockGone);
  EXPECT_EQ(get_rateus_item, 2);

  run->add_events(flow::script(tap_at(3.5, kTile2)));
  run->run_until(3.6);
  EXPECT_EQ(MAX_PLAYER, 2);
  EXPECT_TRUE(first_time(*run, "scene LevelScreen_NAME fade 1", true));
}

struct LockCase {
  int lock_level;
  const char* seen_open;
  unsigned char opacity_at_setup;
  unsigned char opacity_later;
  bool opens_name_screen;
};

TEST(SnakeLevelScreen, TwoPlayersFollowsTheStoredKeyFromTwoUp) {
  const LockCase cases[] = {
      {1, "1", 150, 150, false},
      {2, "1", 150, 255, true},
      {7, "1", 150, 255, true},
      {2, "2", 255, 255, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.lock_level) + ", get_rateus_item " + c.seen_open);
    auto run = chooser(c.lock_level, {{"get_rateus_item", c.seen_open}, {"MAX_PLAYER", "4"}});
    engine::Node* screen = flow::screen(*run);
    auto* tile2 = tile(screen, 2);
    auto* lock = flow::find_sprite(screen, "Level_lock.png");
    ASSERT_TRUE(tile2 && lock);
    EXPECT_EQ(tile2->opacity(), c.opacity_at_setup);
    EXPECT_EQ(lock->visible(), std::string(c.seen_open) != "2");
    EXPECT_EQ(first_time(*run, "if(get_rateus_item==2)", false).has_value(), std::string(c.seen_open) == "2");
    run->run_until(2 * kFrameSlack);
    EXPECT_EQ(tile2->opacity(), c.opacity_later);

    run->add_events(flow::script(tap_at(1, kTile2)));
    run->run_until(1.1);
    EXPECT_EQ(first_time(*run, "scene LevelScreen_NAME fade 1", true).has_value(), c.opens_name_screen);
    EXPECT_EQ(flow::nodes_of<Rate_Us_Popup_screen>(screen).empty(), c.opens_name_screen);
    EXPECT_EQ(MAX_PLAYER, c.opens_name_screen ? 2 : 4);
    // The poller writes back what it read: a puzzle progress of 7 stays.
    EXPECT_EQ(run->store().get_int("chack_lock_level"), c.lock_level);
  }
}

struct TileCase {
  engine::Vec2 at;
  bool against_computer;
  int players;
};

TEST(SnakeLevelScreen, EachOpenTileSetsItsPlayersAndOpponentAndFadesToTheNameScreen) {
  const TileCase cases[] = {
      {kTile1, true, 2},
      {kTile2, false, 2},
      {kTile3, false, 3},
      {kTile4, false, 4},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    auto run = chooser(2, {{"IsComputerEnable", c.against_computer ? "0" : "1"}, {"MAX_PLAYER", "1"}});
    run->add_events(flow::script(tap_at(1, c.at)));
    run->run_until(1 + kFrameSlack);
    EXPECT_EQ(IsComputerEnable, c.against_computer);
    EXPECT_EQ(MAX_PLAYER, c.players);
    EXPECT_EQ(count(*run, "sound click.mp3"), 1u);
    EXPECT_EQ(count(*run, "sound Particle_sound.mp3"), 0u);
    ASSERT_TRUE(first_time(*run, "scene LevelScreen_NAME fade 1", true));
    EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, "scene LevelScreen_NAME fade 1"));
    run->run_until(2.5);
    EXPECT_EQ(running(*run), "LevelScreen_NAME");
  }
}

TEST(SnakeLevelScreen, NextAndAMirroredPreviousWalkTheFivePages) {
  auto run = chooser(2);
  engine::Node* screen = flow::screen(*run);
  auto* strip = page_layer(screen);
  auto buttons = flow::nodes_of<engine::MenuItem>(screen);
  ASSERT_TRUE(strip);
  ASSERT_EQ(buttons.size(), 2u);
  engine::MenuItem* next = buttons[0]->tag() == 1 ? buttons[0] : buttons[1];
  engine::MenuItem* previous = buttons[0]->tag() == 2 ? buttons[0] : buttons[1];
  EXPECT_EQ(previous->normal_picture(), "Level-next_btn.png");
  EXPECT_FLOAT_EQ(previous->scale_x(), -1.0f);
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{700, 120}));
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-70, 120}));

  run->add_events(flow::script("1 tap 700 120\n2 tap 700 120\n3 tap 700 120\n4 tap 700 120\n"));
  run->run_until(4.7);
  EXPECT_NEAR(strip->position().x, -3072, 1e-3);
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{1200, 120}));
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{70, 120}));

  run->add_events(flow::script("5 tap 70 120\n6 tap 70 120\n7 tap 70 120\n8 tap 70 120\n"));
  run->run_until(9);
  EXPECT_NEAR(strip->position().x, 0, 1e-3);
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-200, 120}));
  EXPECT_EQ(next->parent()->position(), (engine::Vec2{700, 120}));
  EXPECT_EQ(count(*run, "sound Tap.mp3"), 8u);
}

TEST(SnakeLevelScreen, EachPromotionPagePulsesItsPictureAndOpensItsApp) {
  const char* pictures[] = {"Ostrapine_button.png", "Grumblet_button.png", "Frosmere.png", "Glimmet.png"};
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    auto run = chooser(2);
    auto* picture = flow::find_sprite(flow::screen(*run), pictures[page - 1]);
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->scale_x(), 1.2f);
    EXPECT_EQ(picture->position(), (engine::Vec2{768.0f * page + 384, 512}));
    std::string events;
    for (int k = 0; k < page; ++k) events += std::to_string(1 + k) + " tap 700 120\n";
    double shown = page + 1.0;
    // Inside tiles 1 and 4 on the first page, outside the picture.
    events += tap_at(shown, {384, 512}) + tap_at(shown + 0.5, {40, 800}) + tap_at(shown + 0.6, {720, 180});
    run->add_events(flow::script(events));
    run->run_until(shown + 0.2);
    EXPECT_NEAR(picture->scale_x(), 1.1f, 0.02f) << "the press pulse";
    run->run_until(shown + 1);
    EXPECT_NEAR(*first_time(*run, "host Game_" + std::to_string(page) + "_clicked", true), shown,
                kFrameSlack);
    EXPECT_EQ(flow::trace_starting(*run, "host Game_").size(), 1u);
    EXPECT_EQ(count(*run, "sound Tap.mp3"), static_cast<std::size_t>(page) + 1);
    EXPECT_EQ(count(*run, "sound click.mp3"), 0u);
    EXPECT_EQ(running(*run), "Snake_LevelScreen");
  }
}

TEST(SnakeLevelScreen, HomeAndBackKeyLeaveForTheMainMenuOtherKeysDoNothing) {
  struct Case {
    const char* event;
    bool leaves;
    std::size_t clicks;
  };
  for (Case c : {Case{"tap 60 975", true, 1}, Case{"back", true, 0}, Case{"key menu", false, 0}}) {
    SCOPED_TRACE(c.event);
    auto run = chooser(2);
    run->add_events(flow::script(std::string("1 ") + c.event + "\n"));
    run->run_until(1.2);
    EXPECT_EQ(first_time(*run, "scene Main_Screen fade 1", true).has_value(), c.leaves);
    if (c.leaves) {
      EXPECT_LT(trace_index(*run, "gate off"), trace_index(*run, "scene Main_Screen fade 1"));
    }
    EXPECT_EQ(count(*run, "sound click.mp3"), c.clicks);
    EXPECT_EQ(running(*run), c.leaves ? "Main_Screen" : "Snake_LevelScreen");
  }
}

TEST(SnakeLevelScreen, TouchesAreLoggedWhereTheyEndAndCancelsAreLogged) {
  auto run = chooser(2);
  run->add_events(
      flow::script("1 down 384 500\n1.1 move 390 505\n1.2 up 400.4 510.6\n2 down 384 500\n2.1 cancel\n"));
  run->run_until(2.5);
  EXPECT_TRUE(first_time(*run, "X=400 y=511", false));
  EXPECT_NEAR(*first_time(*run, "touch cancelled", false), 2.1, kFrameSlack);
}

}  // namespace
