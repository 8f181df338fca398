#include "platform/desktop/backends.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/render_texture.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_run.h"

namespace platform {

namespace {

ShotWriter make_shot_writer() {
  const int w = static_cast<int>(engine::kDesignSize.width), h = static_cast<int>(engine::kDesignSize.height);
  auto offscreen = std::make_shared<OffscreenRenderer>(w, h);
  return [offscreen](const engine::Director& director, const std::string& file, std::string& error) {
    if (!offscreen->ok()) {
      error = offscreen->error();
      return false;
    }
    offscreen->frames().draw(director);
    return offscreen->save(file, engine::ImageFormat::png, false, error);
  };
}

}  // namespace

std::string find_asset_folder() {
  if (const char* given = std::getenv("QM_ASSETS"); given && *given) return given;
  char* base = SDL_GetBasePath();
  std::string folder = base ? std::string(base) + "assets" : std::string("assets");
  SDL_free(base);
  return folder;
}

void use_desktop_backends() {
  engine::set_asset_folder(find_asset_folder());
  engine::set_drawing_writer(write_drawing);
  set_real_http_maker([] { return std::make_unique<CurlHttp>(); });
  set_shot_writer_maker(make_shot_writer);
}

}  // namespace platform
