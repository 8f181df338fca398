#pragma once

#include <istream>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace platform {

// One line of an input script: "T tap X Y", "T down X Y", "T move X Y",
// "T up X Y", "T cancel", "T back", "T key NAME", "T text STRING", "T enter",
// "T background", "T foreground". T is app time in seconds; X Y are design
// units with the origin at the bottom left.
struct ScriptEvent {
  enum class Kind { tap, down, move, up, cancel, back, key, text, enter, background, foreground };
  double time = 0;
  Kind kind = Kind::tap;
  engine::Vec2 at;
  std::string text;
};

// Parses a whole script; on a bad line returns false with "line N: why".
// Blank lines and lines starting with '#' are skipped.
bool parse_script(std::istream& in, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace platform
