#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"

namespace app {

using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

// The scene factory of a full-screen class by its name (empty when there is
// no such class), for starting the app on any screen.
SceneFactory scene_factory(const std::string& screen_class);
std::vector<std::string> screen_classes();

}  // namespace app
