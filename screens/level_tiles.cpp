/*
 * Builds the pulsing tiles of a chooser and the lock and burst that go with them. A tile has to be
 * in a parent before add_lock or add_burst is called, because both put their new node beside it,
 * at the tile's own position in that parent. The node tree owns what is added here; callers get
 * non-owning references.
 */
#include "screens/level_tiles.h"

#include <cstdint>

#include "app/globals.h"
#include "engine/engine.h"

using namespace engine::act;

namespace screens {

namespace {
constexpr unsigned char kLockedOpacity = 150;
constexpr unsigned char kOpenOpacity = 255;
constexpr engine::Vec2 kLockGone{2000, 2000};

// Maps the 32-bit range to 1..3 s: r = 0 gives 1, r = 2^31 gives 2, and the largest r rounds up to
// 2^32 as a float and so gives exactly 3.
float pulse_wait(std::uint32_t r) { return 1.0f + 2.0f * static_cast<float>(r) / 4294967296.0f; }
}  // namespace

engine::ActionPtr tile_pulse(float rest_scale, float peak_scale) {
  float wait = pulse_wait(engine::Engine::current().services().random->next_u32());
  return repeat_forever(
      sequence({delay(wait), back_out(scale_to(0.3f, peak_scale)), scale_to(0.1f, rest_scale)}));
}

engine::Sprite* add_pulsing_tile(engine::Node& parent, const std::string& picture, engine::Vec2 at,
                                 float rest_scale, float peak_scale) {
  auto tile = engine::Sprite::create(picture);
  if (!tile) return nullptr;
  tile->set_position(at);
  tile->set_scale(rest_scale);
  tile->run_action(tile_pulse(rest_scale, peak_scale));
  // The raw pointer is taken first because the move empties tile.
  engine::Sprite* kept = tile.get();
  parent.add_child(std::move(tile));
  return kept;
}

engine::Sprite* add_lock(engine::Sprite& tile) {
  // The dimming happens even when no lock can be hung and null is returned.
  tile.set_opacity(kLockedOpacity);
  auto lock = engine::Sprite::create("Level_lock.png");
  if (!lock || !tile.parent()) return nullptr;
  lock->set_anchor_point({0.5f, 1.0f});
  lock->set_position(tile.position());
  engine::Sprite* kept = lock.get();
  tile.parent()->add_child(std::move(lock), 110);
  return kept;
}

void rock_lock(engine::Sprite* lock) {
  if (lock) lock->run_action(repeat_forever(sequence({rotate_to(1.0f, -4.0f), rotate_to(1.0f, 3.0f)})));
}

void show_lock_open(engine::Sprite* tile, engine::Sprite* lock) {
  if (tile) tile->set_opacity(kOpenOpacity);
  if (lock) lock->set_position(kLockGone);
}

void show_lock_seen_open(engine::Sprite* tile, engine::Sprite* lock) {
  // 2 is the value the popup's rate button stores; with any other value the tile and lock stay as
  // drawn.
  if (get_rateus_item != 2) return;
  engine::log("if(get_rateus_item==2)");
  show_lock_open(tile, lock);
  if (lock) lock->set_visible(false);
}

std::weak_ptr<engine::ParticleSystem> add_burst(engine::Sprite& tile) {
  auto burst = engine::ParticleSystem::create("ExplodingRing.plist");
  if (!burst || !tile.parent()) return {};
  burst->set_position(tile.position());
  // A weak reference lets the holder notice that the burst is gone instead of keeping it alive.
  std::weak_ptr<engine::ParticleSystem> kept = burst;
  tile.parent()->add_child(std::move(burst));
  return kept;
}

}  // namespace screens
