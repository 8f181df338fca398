#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

class Drawing;
class Node;

enum class TextAlign { left, center, right };

struct TextStyle {
  std::string font;
  float size = 20;
  Color3 color;
  TextAlign align = TextAlign::center;
  // A text box being edited: a caret after the text, and the text
  // highlighted while all of it is selected.
  bool caret = false;
  bool selected = false;
  // Text wider than its box is drawn smaller, so all of it shows.
  bool fit_width = false;
};

// What nodes draw with. `world` maps the node's space, where its content is
// the rectangle (0,0)-(size), into design units (y up); opacity is 0..255.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void picture(const std::string& name, Size size, const Affine& world, unsigned char opacity,
                       Color3 tint) = 0;
  virtual void rect(Size size, const Affine& world, Color4 color) = 0;
  // The text laid out in `box`: aligned horizontally as the style says,
  // centred vertically.
  virtual void text(const std::string& text, const TextStyle& style, Size box, const Affine& world,
                    unsigned char opacity) = 0;
  // A round dot of `diameter` around `centre` that fades out towards its rim.
  virtual void soft_dot(Vec2 centre, float diameter, const Affine& world, Color4 color) = 0;
  // A recorded drawing (what a render texture holds), its whole area
  // stretched over (0,0)-(size), upright.
  virtual void drawing(const std::shared_ptr<const Drawing>& drawing, Size size, const Affine& world,
                       unsigned char opacity, Color3 tint) = 0;
};

// Draws `root` and its visible descendants in draw order: children with
// z < 0, the node, then the rest. `parent` maps the space root's position is
// given in onto the canvas. A hidden node hides its subtree.
void draw_tree(const Node& root, Canvas& canvas, const Affine& parent = {});

}  // namespace engine
