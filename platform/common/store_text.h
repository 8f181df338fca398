#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The store file's text (the format is described in file_store.h).
struct StoreContents {
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
};

// The entries of a complete, well-formed store text; nothing otherwise.
std::optional<StoreContents> parse_store_text(std::string_view text);
std::string store_text(const StoreContents& contents);

}  // namespace platform
