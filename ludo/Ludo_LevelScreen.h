#pragma once

#include <array>
#include <memory>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "screens/tile_strip_screen.h"

// The Ludo chooser: three pulsing items for two, three or four seats on the
// first page of a five-page strip whose other pages promote other apps. The
// four-seat item stays locked until the player has rated the app; the lock
// leaves by itself once the stored unlock is seen.
class Ludo_LevelScreen : public screens::TileStripScreen<Ludo_LevelScreen> {
 public:
  static constexpr const char* class_name = "Ludo_LevelScreen";

  bool init();
  void create_playarea();

  bool on_touch_began(const engine::Touch& touch) override;

 private:
  void choose_item(int k);

  // Bursts of items 2..4; each removes itself when done.
  std::array<std::weak_ptr<engine::ParticleSystem>, 5> tile_burst;
};
