#pragma once

#include <cstddef>

namespace platform {

// What the game's pictures take at most, as a rule: the running scene's and
// those kept from the last few.
inline constexpr std::size_t kPictureMemory = std::size_t{64} << 20;

// A new texture's memory is cleared by SDL on the frame path; pages the
// process has never touched make that several times slower than the copy
// itself (2 ms for a full-screen picture here). So freed picture memory is
// kept for the next picture instead of being handed back, and `bytes` of it
// are touched ahead on a thread of their own.
void reserve_picture_memory(std::size_t bytes = kPictureMemory);

}  // namespace platform
