/*
 * Makes outside text printable for messages and cuts pairs at a separator.
 */
#include "platform/common/option_parser.h"

#include <cstdio>

namespace platform {

std::string shown_escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  return out;
}

bool split_pair(const std::string& text, char sep, std::string& key, std::string& value) {
  auto at = text.find(sep);
  // Only the first separator cuts: "a=b=c" gives "a" and "b=c". On false, key and value keep their
  // old contents.
  if (at == std::string::npos || at == 0) return false;
  key = text.substr(0, at);
  value = text.substr(at + 1);
  return true;
}

}  // namespace platform
