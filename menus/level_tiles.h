#pragma once

#include <memory>

#include "engine/actions.h"
#include "engine/particles.h"
#include "engine/sprite.h"

// The chooser tiles of the hub and the board-game choosers: their idle pulse,
// the rate-us lock over one of them and the burst when one is chosen.
namespace menus {

// Forever: a wait of 1 + 2 r / 2^32 seconds (single precision, r drawn once
// from the random source), a grow to `peak_scale` over 0.3 s (back-out), a
// settle back to `rest_scale` over 0.1 s. Each tile keeps its own wait, from
// 1 s up to 3 s, so the tiles pulse out of step.
engine::ActionPtr tile_pulse(float rest_scale, float peak_scale);

// Dims the locked tile and hangs "Level_lock.png" (top edge at the tile's
// centre) over it at z 110 of the tile's parent. Returns the lock.
engine::Sprite* add_lock(engine::Sprite& tile);
// The lock leaves: the tile turns opaque and the lock moves off the window.
void show_lock_open(engine::Sprite* tile, engine::Sprite* lock);

// An "ExplodingRing.plist" burst at the tile's place, beside the tile.
std::weak_ptr<engine::ParticleSystem> add_burst(engine::Sprite& tile);

}  // namespace menus
