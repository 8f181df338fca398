// A particle description file. What is read must write out to a text that
// reads back to the same description.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/particle_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto read = engine::read_particle_description(
      std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!read) return 0;
  const std::string written = engine::write_particle_description(*read);
  const auto again = engine::read_particle_description(written, error);
  // Compared as text: a NaN field would never equal itself.
  if (!again || engine::write_particle_description(*again) != written) std::abort();
  return 0;
}
