/*
 * Wires the program up before any front end runs; a leading --headless selects the headless driver
 * and is stripped from its arguments.
 */
#include <string>
#include <vector>

#include "platform/desktop/desktop_main.h"
#include "platform/headless/headless_run.h"
#include "root/wiring.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  root::wire_up();
  if (!args.empty() && args.front() == "--headless") {
    args.erase(args.begin());
    return platform::headless_main(args);
  }
  return platform::desktop_main(args);
}
