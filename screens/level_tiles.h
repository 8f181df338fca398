#pragma once

#include <memory>
#include <string>

#include "engine/actions.h"
#include "engine/particles.h"
#include "engine/sprite.h"

// The chooser tiles of the hub and the board-game choosers: their idle pulse,
// the rate-us lock over one of them and the burst when one is chosen.
namespace screens {

// Forever: a wait of 1 + 2 r / 2^32 seconds (single precision, r drawn once
// from the random source), a grow to `peak_scale` over 0.3 s (back-out), a
// settle back to `rest_scale` over 0.1 s. Each tile keeps its own wait, from
// 1 s up to 3 s, so the tiles pulse out of step.
engine::ActionPtr tile_pulse(float rest_scale, float peak_scale);
// A tile of `picture` at `at` in `parent`, at `rest_scale`, pulsing forever;
// nothing when the picture table has no such picture.
engine::Sprite* add_pulsing_tile(engine::Node& parent, const std::string& picture, engine::Vec2 at,
                                 float rest_scale, float peak_scale);

// Dims the locked tile and hangs "Level_lock.png" (top edge at the tile's
// centre) over it at z 110 of the tile's parent. Returns the lock.
engine::Sprite* add_lock(engine::Sprite& tile);
// The choosers' lock rocks forever: to -4 degrees over 1 s, to 3 over 1 s.
void rock_lock(engine::Sprite* lock);
// The lock leaves: the tile turns opaque and the lock moves off the window.
void show_lock_open(engine::Sprite* tile, engine::Sprite* lock);
// At set-up: a lock this run has already seen open is drawn open and hidden,
// logging "if(get_rateus_item==2)".
void show_lock_seen_open(engine::Sprite* tile, engine::Sprite* lock);

// An "ExplodingRing.plist" burst at the tile's place, beside the tile.
std::weak_ptr<engine::ParticleSystem> add_burst(engine::Sprite& tile);

}  // namespace screens
