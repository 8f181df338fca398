#pragma once

#include <string>

namespace engine {

// The folder holding the app's pictures, sounds, fonts and particle
// descriptions; the platform sets it at start-up.
void set_asset_folder(std::string folder);
const std::string& asset_folder();
// The file of an asset the game names ("Tap.mp3", "fonts/Marker Felt.ttf").
std::string asset_path(const std::string& name);

}  // namespace engine
