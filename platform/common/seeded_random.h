#pragma once

#include <cstdint>

#include "engine/pcg32.h"
#include "engine/services.h"

namespace platform {

// PCG32 on one fixed stream: the seed alone picks the game.
class SeededRandom final : public engine::RandomSource {
 public:
  static constexpr std::uint64_t kStream = 54;

  explicit SeededRandom(std::uint64_t seed) : generator_(seed, kStream) {}
  std::uint32_t next_u32() override { return generator_.next_u32(); }

 private:
  engine::Pcg32 generator_;
};

}  // namespace platform
