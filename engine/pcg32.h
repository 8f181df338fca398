#pragma once

#include <cstdint>

namespace engine {

// PCG32 (XSH RR): 64-bit LCG state, 32-bit output. Seeding follows the
// reference pcg32_srandom_r(initstate, initseq), so a (seed, stream) pair
// gives the same sequence on every compiler and library.
class Pcg32 {
 public:
  constexpr Pcg32(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1u) | 1u) {
    next_u32();
    state_ += seed;
    next_u32();
  }

  constexpr std::uint32_t next_u32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((0u - rotation) & 31u));
  }

 private:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
  std::uint64_t state_ = 0;
  std::uint64_t increment_;
};

}  // namespace engine
