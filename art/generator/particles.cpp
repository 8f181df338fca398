#include "art/generator/particles.h"

#include <array>
#include <fstream>
#include <string_view>

#include "engine/particle_description.h"

namespace art::gen {
namespace {

struct Burst {
  std::string_view name;
  engine::ParticleDescription description;
};

// One row per description, in the order of the fields.
// clang-format off
const std::array<Burst, 3> kBursts{{
    // A ring: every particle at once, all at one speed, in every direction.
    {"ExplodingRing.plist",
     {.duration = 0, .particle_count = 80, .life = 0.8f, .life_variance = 0.1f, .speed = 260, .speed_variance = 10,
      .angle = 90, .angle_variance = 180, .start_colour = {255, 210, 60, 255}, .end_colour = {255, 80, 40, 0},
      .start_size = 22, .end_size = 6}},
    // Stars spreading from a point and drifting down.
    {"expandingstars.plist",
     {.duration = 0.3f, .particle_count = 60, .life = 1.2f, .life_variance = 0.4f, .speed = 150, .speed_variance = 80,
      .angle = 90, .angle_variance = 180, .start_colour = {255, 255, 150, 255}, .end_colour = {255, 140, 220, 0},
      .start_size = 26, .end_size = 4, .gravity_y = -60}},
    // The puzzle's reward: big, bright confetti shot up over the board,
    // raining back down. Red stays full and blue low while green varies, so
    // every piece is a saturated red, orange, gold or pink.
    {"yanhua.plist",
     {.duration = 1.2f, .particle_count = 420, .life = 2.4f, .life_variance = 0.6f, .speed = 440, .speed_variance = 170,
      .angle = 100, .angle_variance = 65, .start_colour = {255, 140, 60, 255}, .end_colour = {255, 120, 60, 120},
      .start_colour_variance = {0, 115, 60, 0}, .end_colour_variance = {0, 110, 60, 0},
      .start_size = 56, .end_size = 30, .gravity_y = -330}},
}};
// clang-format on

}  // namespace

std::vector<std::string> write_particles(const std::string& folder, std::string& error) {
  std::vector<std::string> written;
  for (const Burst& burst : kBursts) {
    std::string path = folder + "/" + std::string(burst.name);
    std::ofstream file(path, std::ios::trunc);
    file << engine::write_particle_description(burst.description);
    if (!file.good()) {
      error = "cannot write " + path;
      return written;
    }
    written.emplace_back(burst.name);
  }
  return written;
}

}  // namespace art::gen
