#include "app/scene_registry.h"

#include "menus/HelloWorld.h"
#include "menus/LevelScreen.h"
#include "menus/LevelScreen_NAME.h"
#include "menus/Loading_Screen.h"
#include "menus/Main_Screen.h"

namespace app {

namespace {

struct Entry {
  const char* screen_class;
  SceneFactory factory;
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = {
      {Loading_Screen::class_name, &Loading_Screen::scene},
      {LevelScreen::class_name, &LevelScreen::scene},
      {LevelScreen_NAME::class_name, &LevelScreen_NAME::scene},
      {HelloWorld::class_name, &HelloWorld::scene},
      {Main_Screen::class_name, &Main_Screen::scene},
  };
  return table;
}

// Screens still to come open as an empty scene that carries their name.
std::shared_ptr<engine::Scene> placeholder(const std::string& screen_class) {
  return std::make_shared<engine::Scene>(screen_class);
}

}  // namespace

SceneFactory scene_factory(const std::string& screen_class) {
  for (const auto& e : entries())
    if (screen_class == e.screen_class) return e.factory;
  return [screen_class] { return placeholder(screen_class); };
}

std::vector<std::string> screen_classes() {
  std::vector<std::string> names;
  for (const auto& e : entries()) names.emplace_back(e.screen_class);
  return names;
}

}  // namespace app
