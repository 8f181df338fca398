#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// How far apart two colours look to the eye, for tests of what a player sees.
namespace colour_test {

struct Rgb {
  std::uint8_t r, g, b;
};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double luminance(Rgb c) {
  auto linear = [](std::uint8_t v) {
    double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Contrast ratio, 1 to 21: text reads easily from 4.5, shapes stand out from 3.
inline double contrast(Rgb a, Rgb b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace colour_test
