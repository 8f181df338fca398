/*
 * Maps a puzzle level to its scene and colours and paints it. The table holds one row per level,
 * and a level's number is simply its row's position counted from 1. paint_puzzle_scene checks the
 * number, picks the row and calls its scene function with a pen made for the caller's canvas and
 * corner. The table is constant, so painting changes nothing but what is drawn.
 */
#include "art/generator/puzzle_scenes.h"

#include <array>

#include "art/generator/scenes.h"

namespace art::gen {
namespace {

using scene::Scene;
using scene::Theme;

// Pairing the scene with its theme lets one drawing function be recoloured without touching its
// code. The rows fill the theme by position, so its fields cannot be reordered without reordering
// the values in every row.
struct Level {
  Scene paint;
  Theme theme;
};

// Backdrop colours shared by several levels.
constexpr Rgba kDay{110, 190, 255, 255}, kDayLow{205, 235, 255, 255};
// These colours come in pairs, the plain name before its Low partner, and rows pass them in that
// order as the first two theme values. A change to a pair reaches every level that uses it.
constexpr Rgba kDawn{255, 180, 205, 255}, kDawnLow{255, 232, 205, 255};
constexpr Rgba kDusk{255, 150, 90, 255}, kDuskLow{255, 222, 140, 255};
constexpr Rgba kMint{140, 225, 215, 255}, kMintLow{230, 250, 240, 255};
constexpr Rgba kLilac{185, 155, 255, 255}, kLilacLow{240, 222, 255, 255};
// kNight also serves as the third theme colour of the rocket and planets rows, so changing it
// affects those as well as the owl and the tent.
constexpr Rgba kNight{20, 30, 80, 255}, kNightLow{70, 60, 150, 255};
// The snowman and the penguin share these three, so both change together.
constexpr Rgba kSnow{150, 200, 255, 255}, kSnowLow{225, 240, 255, 255}, kSnowGround{245, 250, 255, 255};
// From here on the colours are single ones, given as a row's third value beneath whichever
// backdrop pair the row uses.
constexpr Rgba kGrass{90, 190, 80, 255}, kLime{150, 205, 60, 255}, kForest{60, 150, 80, 255};
constexpr Rgba kSea{40, 135, 225, 255}, kTealSea{30, 170, 190, 255}, kStreet{120, 120, 135, 255};
constexpr Rgba kFloor{200, 140, 90, 255};

// Neighbouring levels differ in subject and backdrop; easy animals and
// vehicles come first.
constexpr std::array<Level, 50> kLevels{{
    {scene::cat, {{255, 205, 215, 255}, {255, 185, 200, 255}, kFloor, {255, 150, 50, 255}, 0.1f}},
    {scene::car, {kDay, kDayLow, kGrass, {230, 50, 60, 255}, 0.2f}},
    {scene::fish_scene,
     {{90, 200, 255, 255}, {20, 90, 190, 255}, {250, 220, 150, 255}, {255, 130, 40, 255}, 0.3f}},
    {scene::house, {kDawn, kDawnLow, kGrass, {255, 220, 100, 255}, 0.4f}},
    {scene::duck, {kDay, kDayLow, kLime, {255, 220, 50, 255}, 0.5f}},
    {scene::rocket, {{20, 20, 70, 255}, {70, 30, 110, 255}, kNight, {245, 245, 250, 255}, 0.6f}},
    {scene::apple_tree, {kMint, kMintLow, kLime, {230, 40, 50, 255}, 0.7f}},
    {scene::dog, {kLilac, kLilacLow, kGrass, {215, 155, 90, 255}, 0.8f}},
    {scene::bus, {kDay, kDayLow, kStreet, {255, 200, 40, 255}, 0.9f}},
    {scene::butterfly, {kDay, kDayLow, kGrass, {160, 90, 230, 255}, 0.15f}},
    {scene::snowman, {kSnow, kSnowLow, kSnowGround, {255, 255, 255, 255}, 0.25f}},
    {scene::lion, {kDusk, kDuskLow, {215, 185, 80, 255}, {245, 180, 70, 255}, 0.35f}},
    {scene::sailboat, {kDay, kDayLow, kSea, {230, 50, 60, 255}, 0.45f}},
    {scene::cake,
     {{220, 200, 255, 255}, {205, 185, 250, 255}, {230, 180, 120, 255}, {255, 130, 170, 255}, 0.55f}},
    {scene::frog, {kMint, kMintLow, kGrass, {90, 200, 70, 255}, 0.65f}},
    {scene::train, {kDawn, kDawnLow, kGrass, {60, 120, 230, 255}, 0.75f}},
    {scene::owl, {kNight, kNightLow, {30, 80, 60, 255}, {175, 115, 75, 255}, 0.85f}},
    {scene::castle, {kDay, kDayLow, kGrass, {225, 185, 205, 255}, 0.95f}},
    {scene::pig, {kDusk, kDuskLow, kGrass, {255, 160, 185, 255}, 0.12f}},
    {scene::plane, {{80, 170, 255, 255}, {190, 230, 255, 255}, kForest, {40, 110, 220, 255}, 0.22f}},
    {scene::ice_cream, {kDawn, kDawnLow, kTealSea, {140, 230, 180, 255}, 0.32f}},
    {scene::elephant,
     {{255, 215, 150, 255}, {255, 240, 200, 255}, {195, 190, 90, 255}, {160, 170, 195, 255}, 0.42f}},
    {scene::ladybird, {kMint, kMintLow, kGrass, {230, 40, 50, 255}, 0.52f}},
    {scene::fire_engine, {kLilac, kLilacLow, kStreet, {225, 40, 40, 255}, 0.62f}},
    {scene::teddy,
     {{200, 240, 220, 255}, {185, 230, 210, 255}, {190, 130, 80, 255}, {205, 140, 80, 255}, 0.72f}},
    {scene::whale, {kDawn, kDawnLow, kSea, {70, 110, 205, 255}, 0.82f}},
    {scene::giraffe, {kDay, kDayLow, kLime, {250, 200, 80, 255}, 0.92f}},
    {scene::tractor, {kMint, kMintLow, kGrass, {225, 60, 50, 255}, 0.18f}},
    {scene::snail, {kLilac, kLilacLow, kGrass, {250, 160, 60, 255}, 0.28f}},
    {scene::rainbow, {kDay, kDayLow, kGrass, {255, 255, 255, 255}, 0.38f}},
    {scene::cow, {kDawn, kDawnLow, kLime, {255, 170, 185, 255}, 0.48f}},
    {scene::kite, {kMint, kMintLow, kGrass, {255, 90, 140, 255}, 0.58f}},
    {scene::penguin, {kSnow, kSnowLow, kSnowGround, {40, 40, 60, 255}, 0.68f}},
    {scene::lighthouse, {kDusk, kDuskLow, kSea, {230, 50, 60, 255}, 0.78f}},
    {scene::bicycle, {kDawn, kDawnLow, kGrass, {0, 170, 200, 255}, 0.88f}},
    {scene::robot,
     {{210, 220, 240, 255}, {195, 205, 230, 255}, {120, 130, 150, 255}, {150, 190, 230, 255}, 0.98f}},
    {scene::bear, {kDay, kDayLow, kForest, {165, 105, 60, 255}, 0.14f}},
    {scene::ship, {kDay, kDayLow, kTealSea, {40, 70, 150, 255}, 0.24f}},
    {scene::flower_garden, {kMint, kMintLow, kGrass, {255, 255, 255, 255}, 0.34f}},
    {scene::barn, {kDusk, kDuskLow, kLime, {210, 50, 50, 255}, 0.44f}},
    {scene::bird, {kLilac, kLilacLow, kGrass, {70, 150, 255, 255}, 0.54f}},
    {scene::balloon, {kDawn, kDawnLow, kForest, {240, 70, 70, 255}, 0.64f}},
    {scene::fruit_bowl, {{255, 235, 170, 255}, {255, 225, 150, 255}, kFloor, {240, 100, 100, 255}, 0.74f}},
    {scene::sheep, {kDay, kDayLow, kGrass, {250, 250, 245, 255}, 0.84f}},
    {scene::tent, {kNight, kNightLow, {40, 90, 60, 255}, {255, 140, 40, 255}, 0.94f}},
    {scene::turtle, {kDay, kDayLow, kTealSea, {110, 190, 80, 255}, 0.16f}},
    {scene::ball_and_blocks,
     {{190, 220, 255, 255}, {175, 205, 250, 255}, {220, 170, 110, 255}, {150, 90, 230, 255}, 0.26f}},
    {scene::rabbit, {kDawn, kDawnLow, kGrass, {225, 220, 230, 255}, 0.36f}},
    {scene::planets, {{40, 20, 80, 255}, {15, 10, 40, 255}, kNight, {240, 150, 70, 255}, 0.46f}},
    {scene::umbrella,
     {{120, 140, 180, 255}, {180, 200, 230, 255}, {90, 160, 90, 255}, {235, 60, 80, 255}, 0.56f}},
}};

}  // namespace

// Levels run from 1 to 50. Moving or inserting a row renumbers the levels after it, so a new level
// that must not disturb the others belongs at the end, with the array's size raised to match.
void paint_puzzle_scene(Canvas& c, int level, Point corner) {
  // A number outside the table returns before anything is drawn and gives the caller no sign of
  // it. The bound is the declared size, not the count of written rows: deleting a row without
  // lowering the 50 would leave an empty last entry that still passes this check.
  if (level < 1 || level > static_cast<int>(kLevels.size())) return;
  // Level 1 is row 0, the cat, and level 50 is row 49, the umbrella. The check above has to come
  // first, because the index is not checked here.
  const Level& chosen = kLevels[static_cast<std::size_t>(level - 1)];
  chosen.paint(scene::Pen(c, corner), chosen.theme);
}

}  // namespace art::gen
