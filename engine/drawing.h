#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// Canvas calls kept for later: the picture a render texture holds. Its area
// is (0,0)-(size) in design units, y up, one pixel per unit when drawn out.
class Drawing {
 public:
  explicit Drawing(Size size) : size_(size) {}

  Size size() const { return size_; }
  bool empty() const { return calls_.empty(); }
  // Plays every call into `canvas`, each transform placed after `placement`.
  void replay(Canvas& canvas, const Affine& placement = {}) const;

 private:
  friend class DrawingRecorder;
  struct Picture {
    std::string name;
    Size size;
    Affine world;
    unsigned char opacity;
    Color3 tint;
  };
  struct Rectangle {
    Size size;
    Affine world;
    Color4 color;
  };
  struct Text {
    std::string text;
    TextStyle style;
    Size box;
    Affine world;
    unsigned char opacity;
  };
  struct Dot {
    Vec2 centre;
    float diameter;
    Affine world;
    Color4 color;
  };
  // A drawing inside a drawing: held as it was when recorded.
  struct Nested {
    std::shared_ptr<const Drawing> drawing;
    Size size;
    Affine world;
    unsigned char opacity;
    Color3 tint;
  };
  using Call = std::variant<Picture, Rectangle, Text, Dot, Nested>;

  Size size_;
  std::vector<Call> calls_;
};

// A canvas that records into a new Drawing.
class DrawingRecorder final : public Canvas {
 public:
  explicit DrawingRecorder(Size size) : drawing_(std::make_shared<Drawing>(size)) {}

  void picture(const std::string& name, Size size, const Affine& world, unsigned char opacity,
               Color3 tint) override;
  void rect(Size size, const Affine& world, Color4 color) override;
  void text(const std::string& text, const TextStyle& style, Size box, const Affine& world,
            unsigned char opacity) override;
  void soft_dot(Vec2 centre, float diameter, const Affine& world, Color4 color) override;
  void drawing(const std::shared_ptr<const Drawing>& drawing, Size size, const Affine& world,
               unsigned char opacity, Color3 tint) override;

  // The drawing so far; the recorder starts a new, empty one.
  std::shared_ptr<const Drawing> finish();

 private:
  std::shared_ptr<Drawing> drawing_;
};

}  // namespace engine
