/*
 * Plays the jigsaw screen headless: each puzzle test starts a run on one level, feeds it scripted
 * touches, advances the clock and reads back sprites, trace lines and stored values. A piece is
 * three sprites with the same picture, told apart by the helpers: one at home, one in the tray and
 * one under the finger. The times matter, because the preview starts to fade at 2.0 s and is gone
 * by 3.1 s, and an event takes effect only once the run has passed its time. Tests that need
 * transparent homes therefore drag from 3.5 s on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/particles.h"
#include "jigsaw/Setting_Playarea.h"
#include "jigsaw/level_table.h"
#include "platform/common/seeded_random.h"
#include "tests/flow_helpers.h"
#include "tests/jigsaw/jigsaw_test_helpers.h"

namespace {

using engine::Vec2;
using flow::first_time;
using flow::kFrameSlack;
using jigsaw_test::drag;
using jigsaw_test::finger_for;
using jigsaw_test::solve;
using jigsaw_test::tray_place;

// Far outside the 768 x 1024 screen. Drag sprites wait here before their first use, and the tray
// sprite of a placed piece ends here.
constexpr Vec2 kParked{12000, 12000};

// Dereferences the lookup unchecked, so level and piece must both be in the table.
Vec2 home_of(int level, int i) { return *jigsaw::home_position(level, i); }

std::size_t count(const platform::HeadlessRun& run, const std::string& trace_line) {
  return flow::times_of(run, trace_line, true).size();
}

TEST(LevelTable, HoldsElevenHomesPerLevelAndNothingOutside) {
  EXPECT_EQ(home_of(1, 1), (Vec2{516, 598}));
  EXPECT_EQ(home_of(2, 3), (Vec2{208, 439}));
  EXPECT_EQ(home_of(2, 4), (Vec2{201, 439}));
  EXPECT_EQ(home_of(27, 7), (Vec2{569, 876}));
  // Levels 1 and 50 and pieces 1 and 11 are the ends of the table, so an index shifted by one
  // would show here.
  EXPECT_EQ(home_of(50, 11), (Vec2{556, 408}));
  // One step past each end in either index, and both indices negative: the lookup must come back
  // empty, not with a neighbour's home.
  for (auto [level, piece] : {std::pair{0, 1}, {51, 1}, {1, 0}, {1, 12}, {-1, -1}})
    EXPECT_FALSE(jigsaw::home_position(level, piece)) << level << " " << piece;
  for (int level = 1; level <= jigsaw::kLevels; ++level)
    for (int i = 1; i <= jigsaw::kPieces; ++i) {
      Vec2 h = home_of(level, i);
      // Bounds for the home points themselves, not for the pictures drawn around them.
      EXPECT_TRUE(h.x >= 114 && h.x <= 645 && h.y >= 379 && h.y <= 915) << level << " " << i;
    }
}

TEST(JigsawPuzzle, SetUpShowsTheTrayAndThePreviewThatFadesAfterTwoSeconds) {
  auto run = jigsaw_test::puzzle(4);
  engine::Node* screen = flow::screen(*run);
  for (int i = 1; i <= jigsaw::kPieces; ++i) {
    auto p = jigsaw_test::piece(screen, 4, i);
    ASSERT_TRUE(p.home && p.tray && p.drag) << i;
    EXPECT_EQ(p.tray->position(), tray_place(i));
    EXPECT_EQ(p.home->position(), home_of(4, i));
    // The drag sprite exists from the start but is parked, so it can't cover the tray or the
    // preview.
    EXPECT_EQ(p.drag->position(), kParked);
  }
  auto* hint = flow::find_sprite(screen, "JigsawView_Level4_hint.png");
  ASSERT_TRUE(hint);
  // The last moment of the full preview; the fade runs from 2.0 to 3.0 s.
  run->run_until(2.0);
  EXPECT_EQ(hint->opacity(), 255);
  // Half way through the one-second fade, allowing a frame either way.
  run->run_until(2.5);
  // The preview is the hint picture and the home sprites together, so both have to fade at the
  // same pace.
  for (engine::Sprite* faded : {hint, jigsaw_test::piece(screen, 4, 1).home}) {
    // The fade covers 255 steps of opacity in one second, so a time error of kFrameSlack seconds
    // shifts it by 255 * kFrameSlack; the extra 1 absorbs rounding.
    EXPECT_NEAR(faded->opacity(), 128, 255 * kFrameSlack + 1);
  }
  run->run_until(3.1);
  EXPECT_EQ(hint->opacity(), 0);
  EXPECT_EQ(jigsaw_test::piece(screen, 4, 1).home->opacity(), 0);
}

TEST(JigsawPuzzle, TrayPiecesLieApartAndInsideTheScreen) {
  const engine::Rect screen_box{{0, 0}, {768, 1024}};
  for (int level : {1, 16, 50}) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto run = jigsaw_test::puzzle(level);
    std::vector<engine::Rect> boxes;
    for (int i = 1; i <= jigsaw::kPieces; ++i) {
      auto p = jigsaw_test::piece(flow::screen(*run), level, i);
      ASSERT_TRUE(p.tray) << i;
      // The box follows the sprite's tray scale, so this measures the small picture and not the
      // full-size one.
      boxes.push_back(p.tray->bounding_box());
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const engine::Rect& b = boxes[i];
      EXPECT_TRUE(b.min_x() >= 0 && b.min_y() >= 0 && b.max_x() <= screen_box.max_x() &&
                  b.max_y() <= screen_box.max_y())
          << "piece " << i + 1 << " leaves the screen";
      // Starting at i + 1 compares each pair once and never a box with itself: 11 pieces give 55
      // pairs.
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(b.intersects(boxes[j])) << "pieces " << i + 1 << " and " << j + 1 << " overlap";
    }
  }
}

TEST(JigsawPuzzle, ALevelOutsideTheTableShowsNoPiecesAndTakesTouchesSafely) {
  // The nearest levels on either side of the table, which runs from 1 to 50.
  for (int level : {0, 51}) {
    SCOPED_TRACE(level);
    auto run = jigsaw_test::puzzle(level);
    engine::Node* screen = flow::screen(*run);
    // The drop point is borrowed from level 1, because home_of would have nothing to dereference
    // for these levels. The touch still goes down where piece 1 would lie in a tray.
    run->add_events(flow::script(drag(3.5, 1, finger_for(home_of(1, 1))) + "3.8 back\n"));
    run->run_until(3.7);
    EXPECT_TRUE(flow::find_sprite(screen, "JigsawView_Main_Frame.png"));
    EXPECT_FALSE(jigsaw_test::piece(screen, level, 1).tray);
    // Picking up a piece plays this sound, so a count of 0 means the touch took hold of nothing.
    EXPECT_EQ(count(*run, "sound tap_sound.mp3"), 0u);
    run->run_until(4.5);
    EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "ShapePuzzle_LevelScreen");
  }
}

// One drop: how far the drag marker's centre lands from the home point, and whether the piece
// should stay there.
struct DropCase {
  Vec2 off_home;
  bool placed;
};

// The drag marker and the home marker are both 57 x 57: touching edges count.
TEST(JigsawPuzzle, ADropWithinTheMarkerSizeSnapsHomeAndOneBeyondGoesBackToTheTray) {
  // Boxes 57 wide reach 28.5 from their centres, so their edges meet when the centres are 57
  // apart. An offset of 57 on both axes still counts, while 58 on a single axis is enough to miss.
  const DropCase cases[] = {
      {{0, 0}, true},   {{57, 0}, true},   {{-57, 57}, true},
      {{58, 0}, false}, {{0, -58}, false}, {{200, 200}, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(jigsaw_test::point(c.off_home));
    auto run = jigsaw_test::puzzle(1);
    engine::Node* screen = flow::screen(*run);
    Vec2 home = home_of(1, 1);
    Vec2 drop = home + c.off_home;
    run->add_events(flow::script(drag(3.5, 1, finger_for(drop))));
    // Between the move at 3.55 s and the release at 3.6 s, so the piece is still held.
    run->run_until(3.56);
    auto p = jigsaw_test::piece(screen, 1, 1);
    EXPECT_FALSE(p.tray->visible());
    EXPECT_TRUE(p.drag->visible());
    EXPECT_EQ(p.drag->position(), drop);
    EXPECT_EQ(count(*run, "sound tap_sound.mp3"), 1u);

    run->run_until(4.5);
    EXPECT_FALSE(p.drag->visible());
    // Release hides the drag sprite but leaves it where it was; only its visibility tells that the
    // drag is over.
    EXPECT_EQ(p.drag->position(), drop);
    EXPECT_EQ(count(*run, "sound Button_press.m4a"), c.placed ? 1u : 0u);
    EXPECT_EQ(p.tray->visible(), !c.placed);
    // A placed piece leaves the tray by being hidden and parked; a missed one is shown again on
    // its old spot.
    EXPECT_EQ(p.tray->position(), c.placed ? kParked : tray_place(1));
    EXPECT_EQ(p.home->position(), home);
    // The home sprite never moves. Placing turns it opaque, and after a miss it keeps the 0 the
    // fade left it with.
    EXPECT_EQ(p.home->opacity(), c.placed ? 255 : 0);
    EXPECT_FLOAT_EQ(p.home->scale_x(), 1.0f);
  }
}

// The snap pulse: down to 0.95 by 0.3 s, up to 1.1 by 0.4 s, then back to
// 1.0 with a bounce, so the scale dips and rises again before it settles.
TEST(JigsawPuzzle, APlacedPieceDipsSwellsAndBouncesBackToItsSize) {
  auto run = jigsaw_test::puzzle(1);
  run->add_events(flow::script(drag(3.5, 1, finger_for(home_of(1, 1)))));
  run->run_until(3.6 + kFrameSlack);
  // The pulse is timed from the frame that played the press sound, not from the scripted 3.6 s,
  // which can fall between two frames.
  const auto placed = first_time(*run, "sound Button_press.m4a", true);
  ASSERT_TRUE(placed);
  engine::Sprite* home = jigsaw_test::piece(flow::screen(*run), 1, 1).home;
  ASSERT_TRUE(home);
  struct Sample {
    double after;
    float scale;
  };
  std::vector<Sample> pulse;
  // One sample per 60th of a second for 0.7 s, long enough for the scale to have settled in the
  // last sample.
  while (run->time() < *placed + 0.7) {
    run->run_until(run->time() + 1.0 / 60);
    pulse.push_back({run->time() - *placed, home->scale_x()});
  }
  auto by_scale = [](const Sample& a, const Sample& b) { return a.scale < b.scale; };
  // The resting scale 1.0 lies between the dip and the swell, so the extremes of the whole run are
  // those two.
  const Sample low = *std::min_element(pulse.begin(), pulse.end(), by_scale);
  const Sample high = *std::max_element(pulse.begin(), pulse.end(), by_scale);
  EXPECT_NEAR(low.scale, 0.95f, 0.005f);
  EXPECT_NEAR(low.after, 0.3, 2 * kFrameSlack);
  EXPECT_NEAR(high.scale, 1.1f, 0.005f);
  EXPECT_NEAR(high.after, 0.4, 2 * kFrameSlack);
  EXPECT_FLOAT_EQ(pulse.back().scale, 1.0f);
  // After the swell: a fall, then a rise of at least 0.005 later on.
  bool bounced = false;
  // Keeps the lowest scale since the peak; a later sample clearly above it means the scale rose
  // again. After 1.1, 1.0, 1.02 the last is above 1.005 and counts as a bounce, while 1.1, 1.05,
  // 1.0 only falls.
  float lowest = high.scale;
  for (const Sample& s : pulse) {
    if (s.after <= high.after) continue;
    lowest = std::min(lowest, s.scale);
    if (s.scale > lowest + 0.005f) bounced = true;
  }
  EXPECT_TRUE(bounced) << "the scale only fell back to 1.0";
}

TEST(JigsawPuzzle, APiecePlacedDuringThePreviewStaysShown) {
  auto run = jigsaw_test::puzzle(1);
  engine::Node* screen = flow::screen(*run);
  // The drop at 0.6 s comes while all the homes are still opaque from the preview. The fade that
  // follows must pass over piece 2 and still take piece 1 down to 0.
  run->add_events(flow::script(drag(0.5, 2, finger_for(home_of(1, 2)))));
  run->run_until(4);
  auto placed = jigsaw_test::piece(screen, 1, 2);
  EXPECT_EQ(placed.home->opacity(), 255);
  EXPECT_TRUE(placed.home->visible());
  EXPECT_EQ(jigsaw_test::piece(screen, 1, 1).home->opacity(), 0);
}

TEST(JigsawPuzzle, ACancelledDragGoesOnWithTheNextTouchWhichPicksNoOtherPiece) {
  auto run = jigsaw_test::puzzle(2);
  engine::Node* screen = flow::screen(*run);
  // Piece 3 lands on piece 4's home, 7 units from its own, and still goes to
  // its own.
  run->add_events(flow::script("3.5 down " + jigsaw_test::point(tray_place(3)) + "\n3.6 cancel\n3.7 down " +
                               jigsaw_test::point(tray_place(4)) + "\n3.8 move " +
                               jigsaw_test::point(finger_for(home_of(2, 4))) + "\n3.9 up 0 0\n"));
  // The release is scripted at 0 0, far from both homes, so a placed piece 3 shows that the last
  // move decides the drop and not the release point.
  run->run_until(4.5);
  auto third = jigsaw_test::piece(screen, 2, 3);
  auto fourth = jigsaw_test::piece(screen, 2, 4);
  EXPECT_TRUE(fourth.tray->visible());
  EXPECT_EQ(fourth.home->opacity(), 0);
  // One pick-up sound for two touches: the second touch carried on with piece 3, though it went
  // down on piece 4.
  EXPECT_EQ(count(*run, "sound tap_sound.mp3"), 1u);
  EXPECT_EQ(third.home->opacity(), 255);
  EXPECT_EQ(third.home->position(), home_of(2, 3));
}

// A level to solve, with the stored progress before and after it.
struct UnlockCase {
  int level;
  int stored_before;
  int stored_after;
};

TEST(JigsawPuzzle, SolvingTheHighestOpenLevelOpensTheNextOneOnly) {
  // Progress moves on only when the solved level equals the stored one. Solving 3 with 5 stored
  // changes nothing, nor does 7 with 0 stored, and solving the last level still stores 51.
  const UnlockCase cases[] = {{1, 1, 2}, {3, 5, 5}, {50, 50, 51}, {7, 0, 0}};
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", stored " + std::to_string(c.stored_before));
    auto run = jigsaw_test::puzzle(c.level, c.stored_before);
    run->add_events(flow::script(solve(c.level)));
    // Eleven drags 0.2 s apart from 0.1 s on: the last begins at 2.1 s and is released at 2.2 s.
    run->run_until(3);
    EXPECT_EQ(count(*run, "sound Button_press.m4a"), 11u);
    EXPECT_EQ(run->store().get_int("chack_lock_level"), c.stored_after);
    bool opens = c.stored_after != c.stored_before;
    std::string written = "store chack_lock_level=" + std::to_string(c.stored_after);
    // Unchanged progress must not be written again either, so the trace then holds no such line.
    EXPECT_EQ(count(*run, written), opens ? 1u : 0u);
    EXPECT_EQ(first_time(*run, "Dorvan level_open=" + std::to_string(c.stored_after), false).has_value(),
              opens);
  }
}

TEST(JigsawPuzzle, TheLastPieceCutsItsSoundsForPraiseAndOpensTheHiddenFan) {
  auto run = jigsaw_test::puzzle(1);
  run->add_events(flow::script(solve(1)));
  run->run_until(3);
  // Repeats the run's own generator from the same seed. This finds the right voice only while the
  // praise is the first number the run draws.
  platform::SeededRandom random(run->options().seed);
  // The order and the repeats matter, as the draw modulo 7 is the index: a draw of 9 gives index
  // 2, and one name fills three of the seven places.
  const char* praise[] = {"I like it.mp3",  "Cool!.mp3", "Fantastic!.mp3", "Perfect.mp3",
                          "Fantastic!.mp3", "nice.mp3",  "Fantastic!.mp3"};
  std::string voice = std::string("sound ") + praise[random.next_u32() % 7];
  std::vector<std::string> heard;
  for (const auto& line : flow::lines(*run, true))
    if (line.rfind("sound ", 0) == 0 || line == "stop-effects") heard.push_back(line);
  // A reverse iterator's base() lies one past the element found, so one step back lands on the
  // last press itself. The sounds of the first ten pieces are cut off there.
  auto last_press = std::find(heard.rbegin(), heard.rend(), "sound Button_press.m4a").base() - 1;
  std::vector<std::string> ending(last_press, heard.end());
  // Each stop-effects has to come before the sound that follows it, or it would silence that sound
  // too.
  std::vector<std::string> expected = {"sound Button_press.m4a", "stop-effects", "sound spa_glitter.mp3",
                                       "stop-effects",           voice,          "sound Tap.mp3"};
  EXPECT_EQ(ending, expected);
  EXPECT_TRUE(setting_play && setting_play->fan_open());
  auto particles = flow::nodes_of<engine::ParticleSystem>(flow::screen(*run));
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0]->description(), "yanhua.plist");

  auto* video = flow::find_sprite(flow::screen(*run), "Video_Ad.png");
  ASSERT_TRUE(video);
  // By now the sprite has come to rest at x 940, beyond the 768-wide screen.
  run->run_until(4.2);
  EXPECT_EQ(video->position(), (Vec2{940, 690}));
}

TEST(JigsawPuzzle, BackKeyAndTopButtonFadeBackToTheLevelScreen) {
  struct Case {
    const char* script;
    const char* scene_line;
  };
  const Case cases[] = {
      {"1.5 back\n", "scene ShapePuzzle_LevelScreen fade 0.3"},
      {"1.5 tap 384 980\n", "scene ShapePuzzle_LevelScreen fade 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene_line);
    auto run = jigsaw_test::puzzle(1);
    run->add_events(flow::script(c.script));
    // Just past the input at 1.5 s: the scene line is traced when the change begins, not when the
    // fade ends.
    run->run_until(1.6);
    EXPECT_NEAR(*first_time(*run, c.scene_line, true), 1.5, kFrameSlack);
    // Late enough for the longer fade, which runs from 1.5 to 2.5 s.
    run->run_until(3);
    EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "ShapePuzzle_LevelScreen");
  }
}

}  // namespace
