/*
 * Tells whether an SDL renderer draws on the processor: first by its software flag, then, for
 * OpenGL, by the driver's name.
 */
#include "platform/desktop/sdl_reliance.h"

#include <SDL.h>

#include <string>

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string gl_driver_name() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool renders_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A renderer that cannot be described counts as software.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
  // A prefix match, so "opengles2" goes on to the driver check too.
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;
  const std::string driver = gl_driver_name();
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software"})
    if (driver.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace platform
