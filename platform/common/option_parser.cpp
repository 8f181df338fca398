/*
 * Splits at the first separator: "a=b=c" gives "a" and "b=c"; on failure both outputs stay
 * unchanged.
 */
#include "platform/common/option_parser.h"

namespace platform {

bool split_pair(const std::string& text, char sep, std::string& key, std::string& value) {
  auto at = text.find(sep);
  if (at == std::string::npos || at == 0) return false;
  key = text.substr(0, at);
  value = text.substr(at + 1);
  return true;
}

}  // namespace platform
