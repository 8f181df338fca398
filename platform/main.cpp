/*
 * Installs the desktop backends, then lets the first argument choose between the headless driver,
 * which gets the arguments without that flag, and the desktop front end.
 */
#include <string>
#include <vector>

#include "platform/desktop/backends.h"
#include "platform/desktop_main.h"
#include "platform/headless/headless_run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::use_desktop_backends();
  if (!args.empty() && args.front() == "--headless") {
    args.erase(args.begin());
    return platform::headless_main(args);
  }
  return platform::desktop_main(args);
}
