#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"

namespace app {

using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

// The scene factories of the full-screen classes, by class name. The
// composition root registers them at start-up, so a screen opens another
// without knowing its code.
void register_scene_factory(const std::string& screen_class, SceneFactory factory);
// Empty when no such class is registered.
SceneFactory scene_factory(const std::string& screen_class);
std::vector<std::string> screen_classes();

// A new scene of the class; an empty scene of that name when the class is
// not registered, so callers always get a scene to show.
std::shared_ptr<engine::Scene> scene_of(const std::string& screen_class);

}  // namespace app
