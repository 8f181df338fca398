#pragma once

#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

class TextBox;

class TextBoxDelegate {
 public:
  virtual ~TextBoxDelegate() = default;
  virtual void editing_began(TextBox* box) = 0;
  virtual void editing_ended(TextBox* box) = 0;
  virtual void text_changed(TextBox* box, const std::string& text) = 0;
  virtual void return_pressed(TextBox* box) = 0;
};

// A one-line text-input box. A tap on it starts editing with the whole text
// selected, so typing replaces it; Enter, or a tap elsewhere, ends editing.
// A text too long for the box is drawn smaller, so all of it and the caret
// stay inside.
class TextBox : public Node {
 public:
  TextBox(Size size, std::string background_picture);

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  void set_font(const std::string& font, float size);
  void set_text_color(Color3 c) { text_style_.color = c; }
  void set_placeholder(const std::string& text, Color3 color);
  const std::string& placeholder() const { return placeholder_; }
  // Characters, not bytes; 0 means no limit.
  void set_max_length(std::size_t n) { max_length_ = n; }
  void set_capitalize_words(bool on) { capitalize_words_ = on; }
  void set_delegate(TextBoxDelegate* d) { delegate_ = d; }
  const std::string& background_picture() const { return background_; }
  const TextStyle& text_style() const { return text_style_; }

  bool editing() const { return editing_; }
  bool all_selected() const { return all_selected_; }
  void begin_editing();
  void end_editing();
  void insert(const std::string& typed);
  void erase_back();
  void press_return();

  void draw(Canvas& canvas, const Affine& world) const override;

 private:
  void changed();

  std::string background_;
  std::string text_;
  std::string placeholder_;
  Color3 placeholder_color_;
  TextStyle text_style_;
  std::size_t max_length_ = 0;
  bool capitalize_words_ = false;
  bool editing_ = false;
  bool all_selected_ = false;
  TextBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine
