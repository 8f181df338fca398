// A headless command line: the input's NUL bytes part its arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  platform::HeadlessOptions options;
  std::string error;
  platform::parse_headless_options(args, options, error);
  return 0;
}
