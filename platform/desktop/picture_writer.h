#pragma once

#include <string>

struct SDL_Surface;

namespace platform {

enum class PictureEncoding { png, jpeg };

// Encodes `surface` into a temp file beside `path`, checking every write
// and the close, then renames it over `path`. Empty on success; else the
// reason, with no temp file left and whatever was at `path` kept.
std::string write_picture_file(SDL_Surface* surface, const std::string& path, PictureEncoding encoding);

}  // namespace platform
