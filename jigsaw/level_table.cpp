/*
 * Checks a 1-based level and piece, then reads their home from the table at indices one lower.
 */
#include "jigsaw/level_table.h"

#include "art/level_homes.h"

namespace jigsaw {

std::optional<engine::Vec2> home_position(int level, int piece) {
  if (level < 1 || level > kLevels || piece < 1 || piece > kPieces) return std::nullopt;
  const Home& h = kHomes[level - 1][piece - 1];
  return engine::Vec2{static_cast<float>(h.x), static_cast<float>(h.y)};
}

}  // namespace jigsaw
