/*
 * Finds the painter for a picture name by trying the name formats of the groups in order; the
 * first match wins.
 */
#include "art/generator/painters.h"

#include <array>
#include <cstdio>
#include <string>

namespace art::gen {
namespace {

// True when printing `format` with some numbers gives exactly `name`.
bool made_by(std::string_view format, const std::string& name, Numbers& numbers) {
  std::string pattern(format);
  Numbers read;
  if (pattern.find("%d") != std::string::npos &&
      std::sscanf(name.c_str(), pattern.c_str(), &read.first, &read.second) < 1) {
    return false;
  }
  char again[256];
  // sscanf does not report whether text after the last number matched, so the name is printed
  // again and compared: "Snake_02.png" reads as 2 but prints "Snake_2.png" and is refused.
  // `numbers` changes only on a match.
  std::snprintf(again, sizeof again, pattern.c_str(), read.first, read.second);
  if (name != again) return false;
  numbers = read;
  return true;
}

}  // namespace

const Painter* find_painter(std::string_view name, Numbers& numbers) {
  const std::array groups{loading_painters(), main_menu_painters(), menu_painters(), ludo_painters(), snake_ladder_painters(),
                          jigsaw_painters()};
  std::string wanted(name);
  for (std::span<const Painter> group : groups) {
    for (const Painter& painter : group) {
      if (made_by(painter.format, wanted, numbers)) return &painter;
    }
  }
  return nullptr;
}

}  // namespace art::gen
