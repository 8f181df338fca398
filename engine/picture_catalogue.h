#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {

// What the engine knows of a picture before it is drawn: its size in design
// units, or nothing when the game names no such picture. The game hands the
// engine its table once at start-up; the engine itself knows no picture.
using PictureCatalogue = std::function<std::optional<Size>(const std::string& picture)>;

void set_picture_catalogue(PictureCatalogue catalogue);

// Size of a catalogued picture; an empty size when it is not catalogued.
Size picture_size(const std::string& picture);
bool picture_exists(const std::string& picture);

}  // namespace engine
