#pragma once

#include <string>
#include <vector>

namespace platform {

// quenmarrow without --headless: the game in a window. Returns the exit code.
int desktop_main(const std::vector<std::string>& args);

}  // namespace platform
