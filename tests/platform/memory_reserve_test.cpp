/*
 * Fills a block with a marker byte, lets touch_pages write into a range inside it, then examines
 * the whole block. Bytes outside the range must still hold the marker, and each page the range
 * overlaps must hold at least one zero within it.
 */
#include "platform/desktop/memory_reserve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every page the memory lies on must be written, by whichever thread took
// that part, and nothing beside it.
TEST(TouchPages, WritesIntoEveryPageOfTheMemoryAndNothingElse) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  struct Case {
    std::size_t offset, bytes;
    int threads;
  };
  // The first case has more threads than bytes; others do not divide evenly among their threads.
  const Case cases[] = {
      {7, 1, 4}, {7, page - 1, 4}, {100, 4 * page + 100, 3}, {0, 9 * page, 4}, {1, 5 * page, 1}};
  // Not zero, so that a zero found later proves a write.
  constexpr unsigned char kUntouched = 0x5a;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + " bytes, " + std::to_string(c.threads) + " threads");
    // The two spare pages behind the range catch writes past its end.
    std::vector<unsigned char> block(c.offset + c.bytes + 2 * page, kUntouched);
    unsigned char* memory = block.data() + c.offset;
    platform::touch_pages(memory, c.bytes, c.threads);
    for (std::size_t i = 0; i < block.size(); ++i) {
      const bool beside = i < c.offset || i >= c.offset + c.bytes;
      ASSERT_TRUE(!beside || block[i] == kUntouched) << "byte " << i;
    }
    const auto address = [](const unsigned char* p) { return reinterpret_cast<std::uintptr_t>(p); };
    // Rounding down includes a first page covered only in part: with 4096-byte pages, address 5000
    // starts at page address 4096.
    for (std::uintptr_t first = address(memory) / page * page; first < address(memory) + c.bytes;
         first += page) {
      bool written = false;
      for (std::size_t i = 0; i < c.bytes && !written; ++i)
        written = address(memory + i) / page * page == first && memory[i] == 0;
      EXPECT_TRUE(written) << "the page at " << (first - address(memory) / page * page) / page;
    }
  }
}

}  // namespace
