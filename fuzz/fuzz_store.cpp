// The store file as a player's disk may hold it. A text the store accepts
// must save back to a text that parses and saves to the very same bytes.
// Parsed in memory: nothing touches the disk, so nothing is left behind.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/common/store_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto contents = platform::parse_store_text({reinterpret_cast<const char*>(data), size});
  if (!contents) return 0;
  const std::string saved = platform::store_text(*contents);
  const auto again = platform::parse_store_text(saved);
  if (!again || platform::store_text(*again) != saved || again->ints != contents->ints ||
      again->strings != contents->strings)
    std::abort();
  return 0;
}
