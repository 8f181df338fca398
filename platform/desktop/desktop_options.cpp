/*
 * Describes the windowed game's options as a table of handlers and leaves walking the arguments to
 * the shared parse_options().
 */
#include "platform/desktop/desktop_options.h"

#include <cmath>

#include "platform/common/option_parser.h"

namespace platform {

const char* const kDesktopUsage =
    "usage: quenmarrow [--probe-url URL] [--host-scale F]\n"
    "       quenmarrow --headless ...   (see README.md)\n";

bool parse_desktop_options(const std::vector<std::string>& args, DesktopOptions& options,
                           std::string& error) {
  // Each handler stores its value and returns whether it is acceptable; an empty URL is refused.
  static const OptionTable<DesktopOptions> table{
      .with_value =
          {
              {"--probe-url",
               [](const std::string& v, DesktopOptions& o) { return o.probe_url = v, !v.empty(); }},
              {"--host-scale",
               [](const std::string& v, DesktopOptions& o) {
                 // Refuses infinity and NaN, should parse_number accept them as numbers.
                 return parse_number(v, o.host_scale) && std::isfinite(o.host_scale);
               }},
          },
      .switches = {},
      .expects = {}};
  return parse_options(args, table, options, error);
}

}  // namespace platform
