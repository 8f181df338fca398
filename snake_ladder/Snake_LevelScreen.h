#pragma once

#include <array>

#include "engine/sprite.h"
#include "screens/tile_strip_screen.h"

// The Snake and Ladder chooser: four pulsing tiles (against the computer, two,
// three or four players) on the first page of a five-page strip whose other
// pages promote other apps. The two-player tile stays locked until the player
// has rated the app; the lock leaves by itself once the stored unlock is seen.
class Snake_LevelScreen : public screens::TileStripScreen<Snake_LevelScreen> {
 public:
  static constexpr const char* class_name = "Snake_LevelScreen";

  bool init();
  void create_playarea();

  bool on_touch_began(const engine::Touch& touch) override;

 private:
  void choose_tile(int k);
};
