/*
 * Fills the app's scene registry with one factory per full-screen class, so that a scene can later
 * be asked for by its class name.
 */
#include "root/screen_table.h"

#include "app/scene_registry.h"
#include "jigsaw/Jigsaw_puzzle.h"
#include "jigsaw/ShapePuzzle_LevelScreen.h"
#include "ludo/Ludo.h"
#include "ludo/Ludo_LevelScreen.h"
#include "menus/HelloWorld.h"
#include "menus/LevelScreen.h"
#include "menus/LevelScreen_NAME.h"
#include "menus/Loading_Screen.h"
#include "menus/Main_Screen.h"
#include "snake_ladder/SnakeLadder.h"
#include "snake_ladder/Snake_LevelScreen.h"

namespace root {

namespace {

// The comma fold makes one registration call per type, left to right; a type needs a static
// class_name and a scene function to be listed.
template <class... Screens>
void register_each() {
  (app::register_scene_factory(Screens::class_name, &Screens::scene), ...);
}

}  // namespace

void register_screens() {
  register_each<Loading_Screen, LevelScreen, LevelScreen_NAME, HelloWorld, Main_Screen,
                ShapePuzzle_LevelScreen, Jigsaw_puzzle, Ludo, SnakeLadder, Ludo_LevelScreen,
                Snake_LevelScreen>();
}

}  // namespace root
