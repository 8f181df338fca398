#pragma once

#include <array>
#include <memory>

#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "screens/tile_strip_screen.h"

// The game hub: three pulsing tiles (Ludo, the jigsaw puzzle, Snake and
// Ladder) on the first page of a five-page strip whose other pages promote
// other apps. Snake and Ladder stays locked until the player has rated the
// app; the lock leaves by itself once the stored unlock is seen.
class LevelScreen : public screens::TileStripScreen<LevelScreen> {
 public:
  static constexpr const char* class_name = "LevelScreen";

  bool init();
  void create_playarea();

  bool on_touch_began(const engine::Touch& touch) override;

 private:
  void choose_tile(int k);
  void open_rate_us_popup();

  // Bursts of tiles 2 and 3; each removes itself when done.
  std::array<std::weak_ptr<engine::ParticleSystem>, 4> tile_burst;
};
