#pragma once

#include <cstddef>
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

// A script a person or a test writes is far smaller than either.
constexpr std::size_t kLargestScript = 1 << 20;
constexpr std::size_t kLongestScriptLine = 4096;

// Parses a whole script; on a bad line returns false with "line N: why".
// Blank lines and lines starting with '#' are skipped; a line longer than
// kLongestScriptLine is refused.
bool parse_script(std::istream& in, std::vector<ScriptEvent>& events, std::string& error);

// Reads and parses the script file `path`; one that cannot be read, is a
// folder or is larger than kLargestScript is refused with a message.
bool read_script_file(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace platform
