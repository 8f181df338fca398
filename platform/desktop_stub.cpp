/*
 * Takes the place of a windowed front end: prints how to run headless on standard error and
 * returns 2.
 */
#include <iostream>

#include "platform/desktop_main.h"

namespace platform {

int desktop_main(const std::vector<std::string>&) {
  std::cerr << "quenmarrow: the game window is not built yet.\n"
               "Run the game without a window instead:\n"
               "  quenmarrow --headless --seconds 12 --trace\n";
  return 2;
}

}  // namespace platform
