/*
 * Plays one burst of fading dots from a description file. create() loads the description, and the
 * constructor schedules tick(), which ages and moves the dots, drops the dead ones, emits those
 * now due and finally detaches the node. draw() changes nothing and derives colour and size from
 * each dot's age. Every random choice goes through spread() on one generator, so the order of
 * calls decides how a seed looks.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/assets.h"
#include "engine/canvas.h"

namespace engine {

namespace {

// Each emitter gets the next seed: the same run shows the same bursts.
std::uint64_t next_seed() {
  static std::uint64_t seed = 0;
  return ++seed;
}

constexpr std::uint64_t kParticleStream = 7;
// Floor for a dot's life, so the division by life in draw() stays valid even when the variance
// exceeds the base life.
constexpr float kShortestLife = 1.0f / 60;

unsigned char mix(unsigned char from, unsigned char to, float t) {
  return static_cast<unsigned char>(std::lround(from + (to - from) * t));
}

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& description) {
  std::ifstream in(asset_path(description), std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = read_particle_description(text.str(), error);
  if (!parsed) return nullptr;
  return std::make_shared<ParticleSystem>(description, *parsed, next_seed());
}

ParticleSystem::ParticleSystem(std::string name, const ParticleDescription& description,
                               std::uint64_t seed)
    : name_(std::move(name)), d_(description), random_(seed, kParticleStream) {
  schedule(
      "particles", [this](float dt) { tick(dt); }, 0, kForever, 0);
}

// Dividing by the largest 32-bit value makes both ends reachable: 0 gives -1 and 4294967295 gives
// 1.
float ParticleSystem::spread() { return static_cast<float>(random_.next_u32() / 4294967295.0 * 2.0 - 1.0); }

ParticleColour ParticleSystem::varied(ParticleColour c, ParticleColour v) {
  auto channel = [this](unsigned char value, unsigned char variance) {
    // Clamped before narrowing: 250 plus 20 becomes 255, where a bare cast would wrap 270 to 14.
    return static_cast<unsigned char>(std::clamp(std::lround(value + variance * spread()), 0L, 255L));
  };
  return {channel(c.r, v.r), channel(c.g, v.g), channel(c.b, v.b), channel(c.a, v.a)};
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.life = std::max(kShortestLife, d_.life + d_.life_variance * spread());
    float speed = std::max(0.0f, d_.speed + d_.speed_variance * spread());
    float angle = (d_.angle + d_.angle_variance * spread()) * std::numbers::pi_v<float> / 180;
    p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
    p.start_colour = varied(d_.start_colour, d_.start_colour_variance);
    p.end_colour = varied(d_.end_colour, d_.end_colour_variance);
    particles_.push_back(p);
  }
  emitted_ += count;
}

void ParticleSystem::tick(float dt) {
  if (finished_) return;
  // Existing dots move before new ones are emitted, so a new dot is first drawn at age 0 in its
  // starting place.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + Vec2{d_.gravity_x, d_.gravity_y} * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  age_ += dt;
  int due = d_.particle_count;
  if (d_.duration > 0 && age_ < d_.duration)
    due = static_cast<int>(static_cast<float>(d_.particle_count) * age_ / d_.duration);
  if (due > emitted_) emit(due - emitted_);

  // Both tests are needed, as the list can be empty between early emissions.
  if (emitted_ >= d_.particle_count && particles_.empty()) {
    finished_ = true;
    remove_from_parent();
  }
}

void ParticleSystem::draw(Canvas& canvas, const Affine& world) const {
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const ParticleColour &a = p.start_colour, &b = p.end_colour;
    Color4 c{mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
    c.a = static_cast<unsigned char>(c.a * opacity() / 255);
    float diameter = d_.start_size + (d_.end_size - d_.start_size) * t;
    if (c.a > 0 && diameter > 0) canvas.soft_dot(p.position, diameter, world, c);
  }
}

}  // namespace engine
