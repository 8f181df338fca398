// An input script as anyone may write it.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<platform::ScriptEvent> events;
  std::string error;
  platform::parse_script(in, events, error);
  return 0;
}
