#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

enum class TextAlign { left, center, right };

struct TextStyle {
  std::string font;
  float size = 20;
  Color3 color;
  TextAlign align = TextAlign::center;
};

// What nodes draw with. `world` maps the node's content rectangle
// (0,0)-(size) into design units; opacity is 0..255.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void picture(const std::string& name, Size size, const Affine& world, unsigned char opacity,
                       Color3 tint) = 0;
  virtual void rect(Size size, const Affine& world, Color4 color) = 0;
  virtual void text(const std::string& text, const TextStyle& style, Size box, const Affine& world,
                    unsigned char opacity) = 0;
};

}  // namespace engine
