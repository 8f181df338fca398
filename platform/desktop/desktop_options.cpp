#include "platform/desktop/desktop_options.h"

#include <charconv>
#include <cmath>

namespace platform {

const char* const kDesktopUsage =
    "usage: quenmarrow [--probe-url URL] [--host-scale F]\n"
    "       quenmarrow --headless ...   (see README.md)\n";

bool parse_desktop_options(const std::vector<std::string>& args, DesktopOptions& options,
                           std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag != "--probe-url" && flag != "--host-scale") {
      error = "unknown option '" + flag + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "option '" + flag + "' needs a value";
      return false;
    }
    const std::string& value = args[++i];
    bool good = !value.empty();
    if (flag == "--probe-url") {
      options.probe_url = value;
    } else {
      const char* end = value.data() + value.size();
      auto [at, ec] = std::from_chars(value.data(), end, options.host_scale);
      good = good && ec == std::errc() && at == end && std::isfinite(options.host_scale);
    }
    if (!good) {
      error = "bad value '" + value + "' for " + flag;
      return false;
    }
  }
  return true;
}

}  // namespace platform
