#pragma once

#include "app/helpers.h"
#include "engine/geometry.h"

namespace jigsaw {

// A design-space point through the window-to-design factors.
inline engine::Vec2 design(engine::Vec2 p) {
  engine::Vec2 f = app::window_factors();
  return {p.x * f.x, p.y * f.y};
}

}  // namespace jigsaw
