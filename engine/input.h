#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"

namespace engine {

enum class KeyCode { back, backspace, enter, other };

// Parses a key name of the input script ("back", "escape", "backspace",
// "enter"); anything else is KeyCode::other.
KeyCode key_from_name(const std::string& name);

struct Touch {
  int id = 0;
  // Design units, origin bottom-left.
  Vec2 location;
  Vec2 start_location;
};

// A one-by-one listener: it hears a touch's moves and end only after its
// began callback claimed the touch. A swallowing listener that claims a touch
// hides it from the listeners below.
struct TouchListener {
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallow = false;
};

struct KeyListener {
  std::function<void(KeyCode)> released;
};

}  // namespace engine
