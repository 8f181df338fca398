#include "platform/desktop/memory_reserve.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

void reserve_picture_memory(std::size_t bytes) {
  // Pictures come from the heap rather than mappings of their own, and what
  // is freed stays there.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes / 2));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes * 2));
  auto* block = static_cast<volatile char*>(std::malloc(bytes));
  if (!block) return;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (std::size_t at = 0; at < bytes; at += page) block[at] = 0;
  std::free(const_cast<char*>(block));
}

}  // namespace platform
