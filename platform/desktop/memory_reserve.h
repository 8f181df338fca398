#pragma once

#include <cstddef>

namespace platform {

// Room for about ten full-screen pictures: a scene's and those kept from the
// last one; beyond it, memory freed by released pictures is used again.
inline constexpr std::size_t kPictureMemory = std::size_t{32} << 20;

// A new texture's memory is cleared by SDL on the frame path; pages the
// process has never touched make that several times slower than the copy
// itself (2 ms for a full-screen picture here). So freed picture memory is
// kept for the next picture instead of being handed back, and `bytes` of it
// are touched before the window opens (a thread touching them while the
// first frames were drawn made those frames wait).
void reserve_picture_memory(std::size_t bytes = kPictureMemory);

// Writes a zero into every page of `bytes` at `memory`, so that fresh memory
// (a window's new pixels after a resize) is mapped in before it is drawn
// into; several threads, each taking a part, map it in a third of the time.
void touch_pages(void* memory, std::size_t bytes, int threads = 4);

}  // namespace platform
