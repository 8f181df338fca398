#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "engine/geometry.h"
#include "tests/flow_helpers.h"

// The three screens that share the tile strip, one row each, and what the
// suite in chooser_test.cpp checks of them.
namespace chooser {

// The globals a chooser passes on; only the ones that are set are checked.
struct Globals {
  std::optional<int> max_player = std::nullopt;
  std::optional<bool> computer = std::nullopt;
  std::optional<int> game_open = std::nullopt;
};

// How often each effect a chooser plays was played.
struct Sounds {
  std::size_t particle = 0;
  std::size_t click = 0;
  std::size_t tap = 0;
};

struct Tile {
  const char* picture;
  engine::Vec2 place;
  // Set before the run, so that the touch's writes (or their absence) show.
  Globals before;
  // What choosing the open tile records and plays, and where it leads.
  Globals chosen;
  Sounds sounds;
  bool burst;
  const char* next_screen;
};

// How a screen lays out its page and answers touches outside its tiles.
struct Look {
  float tile_scale;
  // A touched tile or promotion picture pulses once.
  bool pulses_touched;
  const char* background;
  bool titled;
  engine::Vec2 home_place;
  int home_z;
  Sounds home_sounds;
  const char* previous_picture;
  float previous_scale;
  engine::Vec2 next_place;
  float promo_y;
  float promo_scale;
  // Points on the first page's tiles that lie outside the promotion pictures.
  std::vector<engine::Vec2> tile_points_off_promo;
  // A point on the first page over no tile.
  engine::Vec2 bare_point;
};

struct Screen {
  const char* name;
  const char* screen_class;
  std::vector<Tile> tiles;
  std::size_t locked;
  // What a touch on the locked tile records and plays while it is locked.
  Globals refused;
  Sounds refused_sounds;
  bool rocking_lock;
  bool asks_for_ad;
  Look look;
};

inline void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

constexpr const char* kNameScreen = "LevelScreen_NAME";

// The hub's page, which the Ludo chooser shares.
const Look kHubLook{.tile_scale = 0.7f,
                    .pulses_touched = false,
                    .background = "Level_bg.png",
                    .titled = true,
                    .home_place = {60, 964},
                    .home_z = 0,
                    .home_sounds = {.tap = 1},
                    .previous_picture = "Level-pre_btn.png",
                    .previous_scale = 1.0f,
                    .next_place = {600, 120},
                    .promo_y = 480,
                    .promo_scale = 0.8f,
                    .tile_points_off_promo = {{134, 471}},
                    .bare_point = {300, 800}};

// Previous is the Next arrow mirrored.
const Look kSnakeLook{.tile_scale = 1.0f,
                      .pulses_touched = true,
                      .background = "level_screen_BG.png",
                      .titled = false,
                      .home_place = {60, 975},
                      .home_z = 500,
                      .home_sounds = {.click = 1},
                      .previous_picture = "Level-next_btn.png",
                      .previous_scale = -1.0f,
                      .next_place = {700, 120},
                      .promo_y = 512,
                      .promo_scale = 1.2f,
                      .tile_points_off_promo = {{40, 800}, {720, 180}},
                      .bare_point = {384, 500}};

// Set before a chooser's run: no tile chooses one player, and the flag shows
// whether a touch wrote it. Ludo has no computer seat: its items leave the
// flag alone, and its locked item leaves both globals as they were.
constexpr Globals kBefore{.max_player = 1, .computer = true};

// clang-format off
const Screen kScreens[] = {
    {.name = "Hub",
     .screen_class = "LevelScreen",
     .tiles = {
         {"Game_Level_1.png", {134, 471}, {}, {.game_open = 1}, {.particle = 1}, false, "Ludo_LevelScreen"},
         {"Game_Level_2.png", {388, 471}, {}, {.game_open = 2}, {.particle = 2}, true,
          "ShapePuzzle_LevelScreen"},
         {"Game_Level_3.png", {614, 471}, {}, {.game_open = 3}, {.particle = 2}, true, "Snake_LevelScreen"}},
     .locked = 2,
     .refused = {.game_open = 3},
     .refused_sounds = {.particle = 1},
     .rocking_lock = false,
     .asks_for_ad = false,
     .look = kHubLook},
    {.name = "LudoChooser",
     .screen_class = "Ludo_LevelScreen",
     .tiles = {
         {"Ludo_Level-2.png", {134, 471}, kBefore, {.max_player = 2, .computer = true}, {.particle = 2},
          true, kNameScreen},
         {"Ludo_Level-3.png", {388, 471}, kBefore, {.max_player = 3, .computer = true}, {.particle = 2},
          true, kNameScreen},
         {"Ludo_Level-4.png", {614, 471}, kBefore, {.max_player = 4, .computer = true}, {.particle = 2},
          true, kNameScreen}},
     .locked = 2,
     .refused = kBefore,
     .refused_sounds = {.particle = 1},
     .rocking_lock = true,
     .asks_for_ad = true,
     .look = kHubLook},
    {.name = "SnakeChooser",
     .screen_class = "Snake_LevelScreen",
     .tiles = {
         {"Snake_Level-1.png", {181, 715}, {.max_player = 1, .computer = false},
          {.max_player = 2, .computer = true}, {.click = 1}, false, kNameScreen},
         {"Snake_Level-2.png", {575, 715}, kBefore, {.max_player = 2, .computer = false}, {.click = 1},
          false, kNameScreen},
         {"Snake_Level-3.png", {187, 269}, kBefore, {.max_player = 3, .computer = false}, {.click = 1},
          false, kNameScreen},
         {"Snake_Level-4.png", {575, 269}, kBefore, {.max_player = 4, .computer = false}, {.click = 1},
          false, kNameScreen}},
     .locked = 1,
     // The opponent is set even by a touch on the locked tile.
     .refused = {.max_player = 1, .computer = false},
     .refused_sounds = {.click = 1},
     .rocking_lock = true,
     .asks_for_ad = true,
     .look = kSnakeLook},
};
// clang-format on

const char* const kPromoPictures[] = {"Ostrapine_button.png", "Grumblet_button.png", "Frosmere.png",
                                      "Glimmet.png"};
constexpr engine::Vec2 kRate{293, 391};
constexpr engine::Vec2 kLockGone{2000, 2000};
// Locked and open: paging, going home and the touch log do not depend on it.
constexpr int kLockLevels[] = {1, 2};

inline std::vector<std::pair<std::string, std::string>> settings(const Globals& g) {
  std::vector<std::pair<std::string, std::string>> out;
  if (g.max_player) out.emplace_back("MAX_PLAYER", std::to_string(*g.max_player));
  if (g.computer) out.emplace_back("IsComputerEnable", *g.computer ? "1" : "0");
  if (g.game_open) out.emplace_back("GameOpen", std::to_string(*g.game_open));
  return out;
}

inline void expect_globals(const Globals& g) {
  if (g.max_player) {
    EXPECT_EQ(MAX_PLAYER, *g.max_player);
  }
  if (g.computer) {
    EXPECT_EQ(IsComputerEnable, *g.computer);
  }
  if (g.game_open) {
    EXPECT_EQ(GameOpen, *g.game_open);
  }
}

inline void expect_sounds(const platform::HeadlessRun& run, const Sounds& s) {
  EXPECT_EQ(flow::count(run, "sound Particle_sound.mp3"), s.particle);
  EXPECT_EQ(flow::count(run, "sound click.mp3"), s.click);
  EXPECT_EQ(flow::count(run, "sound Tap.mp3"), s.tap);
}

inline std::string fade_to(const char* screen_class) { return std::string("scene ") + screen_class + " fade 1"; }

}  // namespace chooser
