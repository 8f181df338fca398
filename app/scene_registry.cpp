#include "app/scene_registry.h"

#include "jigsaw/Jigsaw_puzzle.h"
#include "jigsaw/ShapePuzzle_LevelScreen.h"
#include "ludo/Ludo_LevelScreen.h"
#include "ludo/Ludo.h"
#include "menus/HelloWorld.h"
#include "menus/LevelScreen.h"
#include "menus/LevelScreen_NAME.h"
#include "menus/Loading_Screen.h"
#include "menus/Main_Screen.h"
#include "snake_ladder/SnakeLadder.h"
#include "snake_ladder/Snake_LevelScreen.h"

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
      {ShapePuzzle_LevelScreen::class_name, &ShapePuzzle_LevelScreen::scene},
      {Jigsaw_puzzle::class_name, &Jigsaw_puzzle::scene},
      {Ludo::class_name, &Ludo::scene},
      {SnakeLadder::class_name, &SnakeLadder::scene},
      {Ludo_LevelScreen::class_name, &Ludo_LevelScreen::scene},
      {Snake_LevelScreen::class_name, &Snake_LevelScreen::scene},
  };
  return table;
}

}  // namespace

SceneFactory scene_factory(const std::string& screen_class) {
  for (const auto& e : entries())
    if (screen_class == e.screen_class) return e.factory;
  return {};
}

std::vector<std::string> screen_classes() {
  std::vector<std::string> names;
  for (const auto& e : entries()) names.emplace_back(e.screen_class);
  return names;
}

}  // namespace app
