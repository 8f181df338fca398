/*
 * Checks the level chooser: which buttons are open for a stored progress, where they lie, how the
 * pages slide, and where each way out leads. A test starts the screen with
 * jigsaw_test::level_screen, queues taps by position and steps the clock between them. The choice
 * passes to the puzzle through the global Level_no, which a tap sets even when the level is
 * locked. Taps use positions on the visible page, so a page has to finish sliding before its
 * buttons are tapped.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/globals.h"
#include "engine/menu.h"
#include "tests/flow_helpers.h"
#include "tests/jigsaw/jigsaw_test_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using flow::running;
using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;

// Level k's button: page (k - 1) / 25, five to a row, 120 apart.
engine::Vec2 level_place(int k) {
  // The place within its own page, so a tap there reaches level k only while that page is shown.
  // Level 27 gives i = 1 and {260.465, 858.43}, the same spot as level 2 on the first page.
  int i = (k - 1) % 25;
  return {140.465f + 120 * static_cast<float>(i % 5), 858.43f - 120 * static_cast<float>(i / 5)};
}

std::string tap(double t, engine::Vec2 at) {
  return std::to_string(t) + " tap " + jigsaw_test::point(at) + "\n";
}

// Keyed by the item's tag, which is the level number. The pressed picture is used to pick them out
// because it has the same form for open and locked levels.
std::map<int, engine::MenuItem*> level_buttons(engine::Node* screen) {
  std::map<int, engine::MenuItem*> found;
  for (auto* item : flow::nodes_of<engine::MenuItem>(screen))
    if (item->pressed_picture().rfind("JigsawView_LevelBtn_", 0) == 0) found[item->tag()] = item;
  return found;
}

// stored is the saved progress as it stands; open_up_to is the last level whose button must be
// open for it.
struct LockCase {
  int stored;
  int open_up_to;
};

TEST(ShapePuzzleLevelScreen, LevelsAreOpenUpToTheStoredProgressAndLevelOneAlways) {
  // Zero and negative progress still leave level 1 open, and values above 50 are cut to 50. The
  // value 51 is what solving level 50 stores.
  const LockCase cases[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {26, 26}, {50, 50}, {51, 50}, {1000, 50}};
  for (const LockCase& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    auto run = jigsaw_test::level_screen(c.stored);
    auto buttons = level_buttons(flow::screen(*run));
    // Stops the case here if buttons are missing, since buttons[k] would insert a null pointer for
    // an unknown level and the checks below would dereference it.
    ASSERT_EQ(buttons.size(), 50u);
    for (int k = 1; k <= 50; ++k) {
      bool open = k <= c.open_up_to;
      std::string n = std::to_string(k);
      EXPECT_EQ(buttons[k]->opacity(), open ? 255 : 150) << k;
      EXPECT_EQ(buttons[k]->normal_picture(), "JigsawView_LevelBtn_" + n + (open ? "_On.png" : "_Off.png"));
      EXPECT_EQ(buttons[k]->pressed_picture(), "JigsawView_LevelBtn_" + n + "_Off.png");
      // The debug line follows the stored number and not the button: with 0 or -3 stored, level 1
      // is open but has no such line.
      EXPECT_EQ(first_time(*run, "Velbrook no of lelvel open " + n, false).has_value(),
                k <= c.stored && k <= 50);
    }
    EXPECT_TRUE(first_time(*run, "LevelScreen_open" + std::to_string(c.stored), false));
  }
}

TEST(ShapePuzzleLevelScreen, ButtonsLieOnTheirGridOnTwoPages) {
  auto run = jigsaw_test::level_screen(1);
  run->run_until(0.6);
  auto buttons = level_buttons(flow::screen(*run));
  // The second page lies 768 to the right of the first: level 26 has the place of level 1 plus
  // 768, so 140.465 becomes 908.465.
  const std::pair<int, engine::Vec2> expected[] = {{1, {140.465f, 858.43f}},
                                                   {7, {260.465f, 738.43f}},
                                                   {25, {620.465f, 378.43f}},
                                                   {26, {908.465f, 858.43f}},
                                                   {50, {1388.465f, 378.43f}}};
  for (const auto& [k, at] : expected) {
    // The place on the grid belongs to the item's parent, not to the item.
    engine::Vec2 p = buttons[k]->parent()->position();
    EXPECT_NEAR(p.x, at.x, 1e-3) << k;
    EXPECT_NEAR(p.y, at.y, 1e-3) << k;
  }
}

TEST(ShapePuzzleLevelScreen, ALockedLevelOnlyRecordsItsNumberAnOpenOneCutsToItsPuzzle) {
  auto run = jigsaw_test::level_screen(3);
  run->add_events(flow::script(tap(0.6, level_place(7))));
  run->run_until(0.8);
  // The number is recorded although level 7 is locked with 3 stored. The missing sound, the
  // missing "__in" line and the unchanged scene are what show that the tap was refused.
  EXPECT_EQ(Level_no, 7);
  EXPECT_TRUE(first_time(*run, "LevelScreen_open_level_touch11111111", false));
  EXPECT_FALSE(first_time(*run, "sound Tap.mp3", true));
  EXPECT_FALSE(first_time(*run, "LevelScreen_open_level_touch__in", false));
  EXPECT_EQ(running(*run), "ShapePuzzle_LevelScreen");

  run->add_events(flow::script(tap(1.0, level_place(3))));
  run->run_until(1.2);
  EXPECT_EQ(Level_no, 3);
  EXPECT_TRUE(first_time(*run, "sound Tap.mp3", true));
  EXPECT_TRUE(first_time(*run, "LevelScreen_open_level_touch__in", false));
  EXPECT_TRUE(first_time(*run, "scene Jigsaw_puzzle none 0", true));
  ASSERT_EQ(running(*run), "Jigsaw_puzzle");
  // The screen is fetched again because the scene has changed. The level 3 preview shows that the
  // puzzle took its level from Level_no.
  EXPECT_TRUE(flow::find_sprite(flow::screen(*run), "JigsawView_Level3_hint.png"));
}

TEST(ShapePuzzleLevelScreen, NextSlidesToTheSecondPageWhereOpenLevelsAnswer) {
  constexpr engine::Vec2 kNext{700.733948f, 238.627747f};
  auto run = jigsaw_test::level_screen(26);
  // On the first page these two places belong to levels 2 and 1, so reading 27 and then 26 from
  // Level_no proves that the page had moved.
  run->add_events(flow::script(tap(0.6, kNext) + tap(1.4, level_place(27)) + tap(1.6, level_place(26))));
  run->run_until(1.5);
  EXPECT_EQ(Level_no, 27);
  EXPECT_EQ(running(*run), "ShapePuzzle_LevelScreen");
  auto* previous = menu_test::find_item(flow::screen(*run), "Level-pre_btn.png");
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{70, 238.627747f}));
  run->run_until(1.8);
  EXPECT_EQ(Level_no, 26);
  EXPECT_EQ(running(*run), "Jigsaw_puzzle");
}

// Places of the two arrow buttons' parents when shown and when moved out: Next goes 300 to the
// right, past the 768 wide screen, and Previous goes left of 0.
constexpr engine::Vec2 kNext{700.733948f, 238.627747f};
constexpr engine::Vec2 kNextGone{1000.733948f, 238.627747f};
constexpr engine::Vec2 kPrevious{70, 238.627747f};
constexpr engine::Vec2 kPreviousGone{-70, 238.627747f};

// Five Next taps walk to the last page, where Next leaves the screen; on
// each promotion page the picture opens its own app; five Previous taps walk
// back to the first page, where Previous leaves.
TEST(ShapePuzzleLevelScreen, NextAndPreviousWalkTheSixPagesAndLeaveAtTheEnds) {
  auto run = jigsaw_test::level_screen(1);
  std::string events;
  for (int page = 1; page <= 5; ++page) {
    const double t = 0.6 * page;
    events += tap(t, kNext);
    // Pages 0 and 1 hold levels; 2 to 5 are promotion pages. The picture is tapped 0.55 s after
    // Next, once the slide is over and 0.05 s before the next arrow tap: for page 2 that is Next
    // at 1.2 s and the picture at 1.75 s.
    if (page >= 2) events += tap(t + 0.55, {384, 512});
  }
  for (int page = 4; page >= 0; --page) events += tap(3.6 + 0.6 * (4 - page), kPrevious);
  run->add_events(flow::script(events));
  engine::Node* screen = flow::screen(*run);
  auto* next = menu_test::find_item(screen, "Level-next_btn.png");
  auto* previous = menu_test::find_item(screen, "Level-pre_btn.png");
  engine::Node* pages = flow::page_layer(screen);
  ASSERT_TRUE(next && previous && pages);
  auto expect_page = [&](int page) {
    // The whole strip moves left by 768 a page, so page 5 stands at -3840.
    EXPECT_NEAR(pages->position().x, -768.0f * static_cast<float>(page), 1e-2) << "page " << page;
    EXPECT_EQ(next->parent()->position(), page == 5 ? kNextGone : kNext) << "page " << page;
    EXPECT_EQ(previous->parent()->position(), page == 0 ? kPreviousGone : kPrevious) << "page " << page;
  };
  for (int page = 1; page <= 5; ++page) {
    // Falls between the picture tap at 0.55 s and the next arrow tap at 0.6 s, for page 1 at 1.18
    // s.
    run->run_until(0.6 * page + 0.58);
    expect_page(page);
    if (page >= 2) {
      auto calls = flow::trace_starting(*run, "host Game_");
      // Checks the total so far, so a picture that called its app twice, or a tap that reached a
      // neighbouring page, would fail here.
      ASSERT_EQ(calls.size(), static_cast<std::size_t>(page - 1)) << "page " << page;
      EXPECT_EQ(calls.back(), "host Game_" + std::to_string(page - 1) + "_clicked") << "page " << page;
    }
  }
  for (int page = 4; page >= 0; --page) {
    run->run_until(3.6 + 0.6 * (4 - page) + 0.55);
    expect_page(page);
  }
  EXPECT_EQ(running(*run), "ShapePuzzle_LevelScreen");
}

TEST(ShapePuzzleLevelScreen, BackKeyAnswersAfterOneSecondAndCutsToTheHub) {
  auto run = jigsaw_test::level_screen(1);
  // The first press comes too early and must be dropped, not kept for later: the only answer
  // expected is at 1.2 s.
  run->add_events(flow::script("0.5 back\n1.2 back\n"));
  run->run_until(0.9);
  EXPECT_FALSE(first_time(*run, "You pressed back button", false));
  run->run_until(1.3);
  EXPECT_NEAR(*first_time(*run, "You pressed back button", false), 1.2, kFrameSlack);
  EXPECT_TRUE(first_time(*run, "scene LevelScreen none 0", true));
  EXPECT_EQ(running(*run), "LevelScreen");
}

TEST(ShapePuzzleLevelScreen, HomeSoundsAtOnceAndCutsToTheMainMenuOneSecondLater) {
  auto run = jigsaw_test::level_screen(1);
  run->add_events(flow::script(tap(0.6, {689.497803f, 959.265442f})));
  run->run_until(2);
  // Both lines must exist before their times are dereferenced below.
  ASSERT_TRUE(first_time(*run, "sound Change_Sound.mp3", true));
  ASSERT_TRUE(first_time(*run, "scene Main_Screen none 0", true));
  double pressed = *first_time(*run, "sound Change_Sound.mp3", true);
  EXPECT_NEAR(pressed, 0.6, kFrameSlack);
  // Measured from the sound and not from the scripted tap, so the one-second delay is checked
  // apart from the frame in which the tap was handled.
  EXPECT_NEAR(*first_time(*run, "scene Main_Screen none 0", true), pressed + 1.0, kFrameSlack);
}

}  // namespace
