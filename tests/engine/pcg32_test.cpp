/*
 * Compares the generator, used directly and through the game's seeded source, with one table of
 * known outputs.
 */
#include "engine/pcg32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/common/seeded_random.h"

namespace {

// First outputs of the reference generator seeded (42, 54).
constexpr std::array<std::uint32_t, 6> kReference = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                     0x83d2f293, 0xbfa4784b, 0xcbed606e};

TEST(Pcg32, MatchesReferenceSequence) {
  engine::Pcg32 generator(42, 54);
  for (const std::uint32_t expected : kReference) EXPECT_EQ(generator.next_u32(), expected);
}

// Seed 42 alone must give the table made with (42, 54), so the wrapper has to supply 54 as its
// stream; changing that would change every seeded sequence.
TEST(Pcg32, SeededRandomUsesTheFixedStreamSoTheSeedAlonePicksTheSequence) {
  platform::SeededRandom random(42);
  for (const std::uint32_t expected : kReference) EXPECT_EQ(random.next_u32(), expected);

  platform::SeededRandom other(43);
  EXPECT_NE(other.next_u32(), kReference[0]);
}

}  // namespace
