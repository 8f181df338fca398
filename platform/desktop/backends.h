#pragma once

#include <string>

namespace platform {

// The asset folder: $QM_ASSETS when set, else "assets" beside the executable.
std::string find_asset_folder();

// Called once at start-up, for the window and for --headless alike: sets the
// asset folder and hands the headless driver and the engine what only this
// library can do (the real network probe, shots, render textures as files).
void use_desktop_backends();

}  // namespace platform
