#pragma once

#include <span>
#include <string_view>

#include "art/generator/canvas.h"

namespace art::gen {

// The numbers a picture's name was made with ("Snake_Level-%d.png" -> first).
struct Numbers {
  int first = 0;
  int second = 0;
};

using Paint = void (*)(Canvas&, Numbers);

// Paints the pictures whose names `format` makes (with up to two "%d").
struct Painter {
  std::string_view format;
  Paint paint;
};

std::span<const Painter> loading_painters();
std::span<const Painter> main_menu_painters();
std::span<const Painter> menu_painters();
std::span<const Painter> ludo_painters();
std::span<const Painter> snake_ladder_painters();
std::span<const Painter> jigsaw_painters();

// The painter for a picture name, with the numbers read from the name; null
// when no painter makes that name.
const Painter* find_painter(std::string_view name, Numbers& numbers);

}  // namespace art::gen
