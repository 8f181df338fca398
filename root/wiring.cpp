/*
 * Connects the engine, the app and the platform layer by handing each the functions it needs from
 * the others. The front ends receive the game as a table of callbacks. Its launch callback looks
 * up the first scene, remembers the application and starts it; the background and foreground
 * callbacks then go to that same application.
 */
#include "root/wiring.h"

#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/globals.h"
#include "app/probe.h"
#include "app/scene_registry.h"
#include "art/pictures.h"
#include "engine/assets.h"
#include "engine/picture_catalogue.h"
#include "engine/render_texture.h"
#include "platform/common/game_entry.h"
#include "platform/desktop/backends.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_run.h"
#include "root/screen_table.h"

namespace root {

namespace {

// Translates the art table's size into the engine's type; an unknown picture stays an empty
// optional instead of becoming a zero size.
std::optional<engine::Size> catalogued(const std::string& picture) {
  auto size = art::picture_size(picture);
  if (!size) return std::nullopt;
  return engine::Size{size->width, size->height};
}

// Set by the launch; trips to the background before it reach nothing.
app::Application* launched = nullptr;

void launch(const std::string& first_screen) {
  app::Application::SceneMaker first;
  // An empty name leaves the maker empty, so the application is launched with no chosen first
  // scene.
  if (!first_screen.empty()) first = app::scene_factory(first_screen);
  // Stored before launch runs, so background and foreground calls made during the launch already
  // reach the application.
  launched = &app::start_up_entry();
  launched->launch(first);
}

platform::GameEntry game() {
  return {.reset_settings = &app::reset_globals,
          .set_setting = &app::set_global,
          .screen_classes = &app::screen_classes,
          .launch = &launch,
          .enter_background =
              [] {
                if (launched) launched->enter_background();
              },
          .enter_foreground =
              [] {
                if (launched) launched->enter_foreground();
              },
          .set_probe_url = [](const std::string& url) { app::set_probe_url(url); }};
}

}  // namespace

void wire_up() {
  engine::set_picture_catalogue(catalogued);
  register_screens();
  platform::set_game_entry(game());
  engine::set_asset_folder(platform::find_asset_folder());
  engine::set_drawing_writer(platform::write_drawing);
  // A maker is passed instead of an object, so each call yields a new CurlHttp owned by whoever
  // asked.
  platform::set_real_http_maker([] { return std::make_unique<platform::CurlHttp>(); });
  platform::set_shot_writer_maker(platform::make_shot_writer);
}

}  // namespace root
