#include "app/scene_registry.h"

#include "menus/HelloWorld.h"
#include "menus/LevelScreen.h"
#include "menus/LevelScreen_NAME.h"
#include "menus/Loading_Screen.h"
#include "menus/Main_Screen.h"
#include "menus/coming_soon.h"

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

}  // namespace

SceneFactory scene_factory(const std::string& screen_class) {
  for (const auto& e : entries())
    if (screen_class == e.screen_class) return e.factory;
  // Screens still to come open a stand-in that carries their name.
  return [screen_class] { return menus::coming_soon_scene(screen_class); };
}

std::vector<std::string> screen_classes() {
  std::vector<std::string> names;
  for (const auto& e : entries()) names.emplace_back(e.screen_class);
  return names;
}

}  // namespace app
