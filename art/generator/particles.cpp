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

engine::ParticleDescription make(float duration, int count, float life, float life_variance, float speed,
                         float speed_variance, float angle, float angle_variance, engine::ParticleColour from,
                         engine::ParticleColour to, float start_size, float end_size, float gravity_y) {
  return {duration, count, life, life_variance, speed, speed_variance, angle, angle_variance,
          from,     to,    start_size, end_size, 0, gravity_y};
}

const std::array<Burst, 3> kBursts{{
    // A ring: every particle at once, all at one speed, in every direction.
    {"ExplodingRing.plist", make(0, 80, 0.8f, 0.1f, 260, 10, 90, 180, {255, 210, 60, 255}, {255, 80, 40, 0}, 22, 6, 0)},
    // Stars spreading from a point and drifting down.
    {"expandingstars.plist",
     make(0.3f, 60, 1.2f, 0.4f, 150, 80, 90, 180, {255, 255, 150, 255}, {255, 140, 220, 0}, 26, 4, -60)},
    // Fireworks: shot upwards for a while, falling back.
    {"yanhua.plist", make(1.5f, 150, 1.6f, 0.5f, 220, 90, 90, 60, {255, 90, 90, 255}, {90, 160, 255, 0}, 20, 2, -200)},
}};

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
