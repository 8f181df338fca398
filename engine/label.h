#pragma once

#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

// One or more lines of text in a TTF font. The content size is measured the
// same way everywhere (a fixed advance per character), so layout does not
// depend on the renderer.
class Label : public Node {
 public:
  static std::shared_ptr<Label> create(const std::string& text, const std::string& font, float size);
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  const TextStyle& style() const { return style_; }
  void set_text_color(Color3 c) { style_.color = c; }
  void set_alignment(TextAlign a) { style_.align = a; }
  // Keeps the label `width` wide whatever its text; a text wider than that is
  // drawn smaller, so all of it shows inside.
  void fit_to_width(float width);
  void draw(Canvas& canvas, const Affine& world) const override;

  static Size measure(const std::string& text, float font_size);

 private:
  std::string text_;
  TextStyle style_;
  float fitted_width_ = 0;
};

}  // namespace engine
