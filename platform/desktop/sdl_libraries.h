#pragma once

#include <string>

namespace platform {

// Starts SDL_image and SDL_ttf once per process (they need no display);
// false with the reason when either cannot start.
bool start_picture_and_font_libraries(std::string& error);

}  // namespace platform
