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

// Told of every picture a node is given (a sprite's picture, a button's
// pictures, the frames of an animation) as soon as it is given, so a
// platform can load it before the picture is first drawn. Nothing by default.
using PicturePreparer = std::function<void(const std::string& picture)>;
void set_picture_preparer(PicturePreparer preparer);
void prepare_picture(const std::string& picture);

}  // namespace engine
