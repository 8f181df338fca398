/*
 * Provides the desktop front end with a screenshot writer and the path of its asset folder.
 */
#include "platform/desktop/backends.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/render_texture.h"
#include "platform/desktop/offscreen.h"

namespace platform {

DirectorShotWriter make_shot_writer() {
  const int w = static_cast<int>(engine::kDesignSize.width), h = static_cast<int>(engine::kDesignSize.height);
  auto offscreen = std::make_shared<OffscreenRenderer>(w, h);
  // The shared pointer keeps one renderer alive for all shots; its setup error surfaces at each
  // shot.
  return [offscreen](const engine::Director& director, const std::string& file, std::string& error) {
    if (!offscreen->ok()) {
      error = offscreen->error();
      return false;
    }
    offscreen->frames().draw(director);
    return offscreen->save(file, error);
  };
}

std::string find_asset_folder() {
  // A non-empty QM_ASSETS wins; otherwise "assets" under SDL's base path, or relative when SDL has
  // none.
  if (const char* given = std::getenv("QM_ASSETS"); given && *given) return given;
  char* base = SDL_GetBasePath();
  std::string folder = base ? std::string(base) + "assets" : std::string("assets");
  SDL_free(base);
  return folder;
}

}  // namespace platform
