/*
 * Runs the start-up inside a static's initialiser, so later calls repeat the first outcome, a
 * failure included, without trying again.
 */
#include "platform/desktop/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

bool start_picture_and_font_libraries(std::string& error) {
  static std::string failure = [] {
    if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns a mask of formats; one missing bit counts as failure.
    if ((IMG_Init(wanted) & wanted) != wanted)
      return std::string("cannot start SDL_image: ") + IMG_GetError();
    return std::string();
  }();
  error = failure;
  return failure.empty();
}

}  // namespace platform
