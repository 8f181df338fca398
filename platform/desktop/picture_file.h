#pragma once

#include <string>

#include "engine/geometry.h"

namespace platform {

// Whether the picture file at `path` may be decoded for a picture drawn at
// `expected` design units: it must be a PNG whose header claims no more than
// a few times that size on each side. Read from the header alone, so a file
// claiming a huge picture costs nothing. False with the reason otherwise.
bool picture_file_fits(const std::string& path, engine::Size expected, std::string& why);

}  // namespace platform
