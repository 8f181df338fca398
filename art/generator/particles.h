#pragma once

#include <string>
#include <vector>

namespace art::gen {

// Writes the particle descriptions the game names into `folder`; returns the
// file names written, or sets `error`.
std::vector<std::string> write_particles(const std::string& folder, std::string& error);

}  // namespace art::gen
