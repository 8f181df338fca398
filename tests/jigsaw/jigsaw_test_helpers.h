#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "jigsaw/level_table.h"
#include "tests/flow_helpers.h"

// Starting the puzzle screens over a stored progress, and finding a piece's
// nodes, for the jigsaw tests.
namespace jigsaw_test {

inline std::unique_ptr<platform::HeadlessRun> start(const char* screen, int lock_level, int level = 0) {
  platform::HeadlessOptions o;
  o.start_class = screen;
  o.put_ints = {{"temp", 1}, {"chack_lock_level", lock_level}};
  o.globals = {{"Level_no", std::to_string(level)}};
  return flow::start(o);
}

inline std::unique_ptr<platform::HeadlessRun> puzzle(int level, int lock_level = 1) {
  return start("Jigsaw_puzzle", lock_level, level);
}

inline std::unique_ptr<platform::HeadlessRun> level_screen(int lock_level) {
  return start("ShapePuzzle_LevelScreen", lock_level);
}

// The centre of piece i's small picture in the tray: two rows, 130 apart.
inline engine::Vec2 tray_place(int i) {
  return i <= 6 ? engine::Vec2{50 + 130.0f * (i - 1), 180} : engine::Vec2{50 + 130.0f * (i - 7), 60};
}

inline std::string point(engine::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%g %g", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

// A drag of piece i from the tray whose last move puts the finger at
// `finger` (the piece rides 10 above it), starting at time t.
inline std::string drag(double t, int i, engine::Vec2 finger) {
  char times[3][32];
  for (int k = 0; k < 3; ++k) std::snprintf(times[k], sizeof times[k], "%.3f", t + 0.05 * k);
  return std::string(times[0]) + " down " + point(tray_place(i)) + "\n" + times[1] + " move " +
         point(finger) + "\n" + times[2] + " up " + point(finger) + "\n";
}

// The finger that puts the drag marker (10 above it) on `at`.
inline engine::Vec2 finger_for(engine::Vec2 at) { return {at.x, at.y - 10}; }

// Drags every piece of `level` home, one every 0.2 s from `from`.
inline std::string solve(int level, double from = 0.1) {
  std::string script;
  for (int i = 1; i <= jigsaw::kPieces; ++i)
    script += drag(from + 0.2 * (i - 1), i, finger_for(*jigsaw::home_position(level, i)));
  return script;
}

// The three pictures of piece i: full size at home, small in the tray, full
// size under the finger.
struct Piece {
  engine::Sprite* home = nullptr;
  engine::Sprite* tray = nullptr;
  engine::Sprite* drag = nullptr;
};

inline Piece piece(engine::Node* screen, int level, int i) {
  std::string picture = "JigsawView_Level" + std::to_string(level) + "_shape_" + std::to_string(i) + ".png";
  Piece p;
  for (auto* s : flow::nodes_of<engine::Sprite>(screen)) {
    if (s->picture() != picture) continue;
    if (s->local_z() == 1000)
      p.drag = s;
    else if (s->scale_x() < 0.5f)
      p.tray = s;
    else
      p.home = s;
  }
  return p;
}

}  // namespace jigsaw_test
