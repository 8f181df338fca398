/*
 * Maps screen class names to scene factories in a small list searched from the front. Registration
 * must come before the first lookup of a name, or scene_of falls back to an empty scene.
 */
#include "app/scene_registry.h"

#include <utility>

#include "engine/engine.h"

namespace app {

namespace {

struct Entry {
  std::string screen_class;
  SceneFactory factory;
};

// In order of registration, so the list reads as the root wrote it.
std::vector<Entry>& entries() {
  static std::vector<Entry> table;
  return table;
}

}  // namespace

// Registering a name again replaces its factory in place, so names stay unique and the order
// holds.
void register_scene_factory(const std::string& screen_class, SceneFactory factory) {
  for (auto& e : entries())
    if (e.screen_class == screen_class) return void(e.factory = std::move(factory));
  entries().push_back({screen_class, std::move(factory)});
}

SceneFactory scene_factory(const std::string& screen_class) {
  for (const auto& e : entries())
    if (screen_class == e.screen_class) return e.factory;
  return {};
}

std::vector<std::string> screen_classes() {
  std::vector<std::string> names;
  for (const auto& e : entries()) names.push_back(e.screen_class);
  return names;
}

std::shared_ptr<engine::Scene> scene_of(const std::string& screen_class) {
  // An unregistered name yields an empty function, which tests false and is never called.
  if (auto factory = scene_factory(screen_class)) return factory();
  engine::log("no screen class %s", screen_class.c_str());
  return std::make_shared<engine::Scene>(screen_class);
}

}  // namespace app
