#pragma once

#include <functional>
#include <string>

namespace engine {
class Director;
}

namespace platform {

// The asset folder: $QM_ASSETS when set, else "assets" beside the executable.
std::string find_asset_folder();

// Writes a 768 x 1024 PNG of what the director shows; false with the reason.
using DirectorShotWriter =
    std::function<bool(const engine::Director& director, const std::string& file, std::string& error)>;
// Each writer draws with an offscreen renderer of its own.
DirectorShotWriter make_shot_writer();

}  // namespace platform
