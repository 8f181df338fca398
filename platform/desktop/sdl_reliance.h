#pragma once

struct SDL_Renderer;

namespace platform {

// What the game relies on of SDL beyond its documentation; each has a test
// that fails when SDL changes it.

// Whether the renderer draws on the CPU: SDL's software renderer, or a GL
// one whose driver is itself software (Mesa's llvmpipe, softpipe). Reads
// the GL driver's name from the context SDL's GL renderers leave current.
bool renders_in_software(SDL_Renderer* renderer);

}  // namespace platform
