#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// Design units of the 768 x 1024 design space; a picture file has one pixel
// per unit.
struct PictureSize {
  float width;
  float height;
};

// Size of a picture the game names, or nullopt if the game names no such
// picture. Numbered names ("Main_Dice_Anim_17.png") match only numbers inside
// their range, written as the game's "%d" writes them (no sign, no leading
// zero).
std::optional<PictureSize> picture_size(std::string_view name);

// Every picture name the game uses, numbered families expanded, each once.
std::vector<std::string> all_picture_names();

}  // namespace art
