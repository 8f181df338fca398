#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The command line of the game in a window.
struct DesktopOptions {
  // The connectivity probe's address instead of the built-in one.
  std::optional<std::string> probe_url;
  // What the host's vertical-scale method reports.
  float host_scale = 1.0f;
};

// False with a message on bad input.
bool parse_desktop_options(const std::vector<std::string>& args, DesktopOptions& options, std::string& error);

extern const char* const kDesktopUsage;

}  // namespace platform
