#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/particle_description.h"
#include "engine/node.h"
#include "engine/pcg32.h"

namespace engine {

// A burst of soft coloured dots built from a description file (the game's
// ".plist" names) in the asset folder. It emits from its position for the
// description's duration and removes itself once the last particle has died.
// Its randomness is its own, seeded per emitter, so particles never change
// what the game's random source hands out.
class ParticleSystem : public Node {
 public:
  // Nothing when the description file is missing or unreadable.
  static std::shared_ptr<ParticleSystem> create(const std::string& description);
  ParticleSystem(std::string name, const ParticleDescription& description, std::uint64_t seed);

  const std::string& description() const { return name_; }
  bool finished() const { return finished_; }
  std::size_t live_particles() const { return particles_.size(); }

  void draw(Canvas& canvas, const Affine& world) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 1;
    ParticleColour start_colour;
    ParticleColour end_colour;
  };
  ParticleColour varied(ParticleColour colour, ParticleColour variance);
  void tick(float dt);
  void emit(int count);
  // Uniform in [-1, 1].
  float spread();

  std::string name_;
  ParticleDescription d_;
  Pcg32 random_;
  std::vector<Particle> particles_;
  float age_ = 0;
  int emitted_ = 0;
  bool finished_ = false;
};

}  // namespace engine
