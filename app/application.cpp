/*
 * Brings the game up and carries it through pauses. Launch readies the view and director, then
 * writes the stored defaults and starts the music before it runs a scene, so the first scene can
 * already read its stored keys. The scene comes from the caller's maker or, failing that, from the
 * scene registry. Going to the background pauses director and music together; coming back resumes
 * the music only while the music flag is on.
 */
#include "app/application.h"

#include "app/globals.h"
#include "app/store.h"
#include "engine/engine.h"
#include "app/scene_registry.h"

namespace app {

Application& start_up_entry() {
  engine::log("main: start_up_entry");
  // Lives as long as the process, like the engine's own application object.
  static Application* application = new Application();
  return *application;
}

bool Application::launch(const SceneMaker& first_scene) {
  auto& engine = engine::Engine::current();
  auto& director = engine.director();
  if (!director.has_view()) director.create_view("Quenmarrow");

  engine::Size window = director.window_size();
  if (window == engine::Size{320, 568}) engine::log("iphone");
  else if (window == engine::Size{640, 1136}) engine::log("iphone1");
  engine::log("iphone1");
  isIphone5 = true;

  director.set_display_stats(false);
  director.set_animation_interval(1.0f / 60);
  director.set_design_resolution(engine::kDesignSize);
  write_first_run_defaults();

  auto& audio = *engine.services().audio;
  audio.play_music("mainmenu.mp3", true);
  audio.set_music_volume(0.2f);
  audio.set_effects_volume(1.0f);

  director.run_with_scene(first_scene ? first_scene() : scene_of("Loading_Screen"));
  return true;
}

void Application::write_first_run_defaults() {
  // The marker reads 1 on every later launch, so progress and remaining hints are not reset.
  if (stored_int(kFirstRunKey) == 1) return;
  store_int(kFirstRunKey, 1);
  store_int(kLevelOpenKey, 1);
  store_int(kHintsKey, 3);
  store_int(kLockLevelKey, 1);
}

void Application::enter_background() {
  auto& engine = engine::Engine::current();
  engine.director().pause();
  engine.services().audio->pause_music();
}

void Application::enter_foreground() {
  auto& engine = engine::Engine::current();
  engine.director().resume();
  if (is_music_on) engine.services().audio->resume_music();
}

}  // namespace app
