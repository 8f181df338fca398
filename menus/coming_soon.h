#pragma once

#include <memory>
#include <string>

#include "engine/layer.h"

namespace menus {

// Stands in for a screen that is not built yet: it says so, and a tap or the
// back key leads back to the main menu, so the player is never stuck.
std::shared_ptr<engine::Scene> coming_soon_scene(const std::string& screen_class);

}  // namespace menus
