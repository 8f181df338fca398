#pragma once

#include <optional>

#include "engine/geometry.h"
#include "art/level_homes.h"

namespace jigsaw {

// Where the centre of full-size piece `piece` (1..11) of `level` (1..50) lies
// when the level's picture is assembled, in design units; nothing for a
// level or piece outside the table.
std::optional<engine::Vec2> home_position(int level, int piece);

}  // namespace jigsaw
