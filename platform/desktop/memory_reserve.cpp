/*
 * Sets malloc's thresholds for picture-sized blocks and maps memory in by writing to its pages,
 * split over several threads.
 */
#include "platform/desktop/memory_reserve.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

void reserve_picture_memory(std::size_t bytes) {
  // Pictures come from the heap rather than mappings of their own, and what
  // is freed stays there.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes / 2));
  // 64 MiB for the default 32 MiB; `bytes` must stay below 1 GiB to fit the int.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes * 2));
  void* block = std::malloc(bytes);
  if (!block) return;
  touch_pages(block, bytes);
  std::free(block);
}

// Overwrites bytes as it goes, so the memory must hold nothing of value yet. The volatile pointer
// keeps the writes from being optimised away.
void touch_pages(void* memory, std::size_t bytes, int threads) {
  if (bytes == 0) return;
  auto* base = static_cast<volatile char*>(memory);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto touch = [base, page](std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; at += page) base[at] = 0;
    // Memory that starts inside a page can end in one the steps miss.
    base[to - 1] = 0;
  };
  const std::size_t parts = static_cast<std::size_t>(std::max(1, threads));
  // Whole pages, rounded up past an even split: 40960 bytes in 4 parts with 4096-byte pages give
  // shares of 12288, so three helpers and the caller's own first share.
  const std::size_t share = (bytes / parts + page) / page * page;
  std::vector<std::thread> helpers;
  for (std::size_t from = share; from < bytes; from += share) {
    const std::size_t to = std::min(bytes, from + share);
    try {
      helpers.emplace_back(touch, from, to);
    } catch (const std::system_error&) {
      // With no thread to be had, the caller does this part itself.
      touch(from, to);
    }
  }
  touch(0, std::min(bytes, share));
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace platform
