/*
 * Sizes text by estimate rather than from font metrics, and draws it through the canvas. Changing
 * the text or the fitted width recomputes the content size, which is also the box the text is
 * drawn in.
 */
#include "engine/label.h"

#include <algorithm>

namespace engine {

namespace {
// Characters of a UTF-8 string, not bytes.
std::size_t glyph_count(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter
    // once.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
}  // namespace

Size Label::measure(const std::string& text, float font_size) {
  std::size_t lines = 1, longest = 0, current = 0, start = 0;
  // Running one step past the end closes the last line. At size 20, "ab\ncde" has two lines, the
  // longest of three characters, giving 33 by 48.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      current = glyph_count(text.substr(start, i - start));
      longest = std::max(longest, current);
      if (i < text.size()) ++lines;
      start = i + 1;
    }
  }
  return {0.55f * font_size * static_cast<float>(longest), 1.2f * font_size * static_cast<float>(lines)};
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& font, float size) {
  TextStyle style;
  style.font = font;
  style.size = size;
  return std::make_shared<Label>(text, style);
}

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) { set_text(std::move(text)); }

void Label::set_text(const std::string& text) {
  text_ = text;
  Size measured = measure(text_, style_.size);
  if (fitted_width_ > 0) measured.width = fitted_width_;
  set_content_size(measured);
}

void Label::fit_to_width(float width) {
  // A width of zero or less returns the label to its measured width.
  fitted_width_ = width;
  style_.fit_width = width > 0;
  set_text(text_);
}

void Label::draw(Canvas& canvas, const Affine& world) const {
  canvas.text(text_, style_, content_size(), world, opacity());
}

}  // namespace engine
