/*
 * Edits one line of UTF-8 text while the box has focus. A tap leads to begin_editing(), which
 * takes focus and selects everything; insert() and erase_back() then change text_ and report
 * through changed(), and end_editing() gives the focus up. Outside editing, those input calls do
 * nothing.
 */
#include "engine/text_box.h"

#include <cctype>

#include "engine/engine.h"
#include "engine/picture_catalogue.h"

namespace engine {

namespace {
// True for UTF-8 continuation bytes, which have the bits 10xxxxxx. Counting the other bytes counts
// characters: C3 A9 is two bytes but one glyph.
bool continues_glyph(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t glyphs(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) n += continues_glyph(c) ? 0 : 1;
  return n;
}
}  // namespace

TextBox::TextBox(Size size, std::string background_picture) : background_(std::move(background_picture)) {
  prepare_picture(background_);
  set_content_size(size);
  TouchListener l;
  l.swallow = true;
  l.began = [this](const Touch& t) {
    return visible_in_tree() && Rect{{0, 0}, content_size()}.contains(convert_to_node_space(t.location));
  };
  l.ended = [this](const Touch& t) {
    // The finger must also lift inside the box, so dragging out cancels the tap.
    if (Rect{{0, 0}, content_size()}.contains(convert_to_node_space(t.location))) begin_editing();
  };
  add_touch_listener(std::move(l));
}

// Bypasses the length limit and capitalisation, and the delegate is not told.
void TextBox::set_text(const std::string& text) { text_ = text; }

void TextBox::set_font(const std::string& font, float size) {
  text_style_.font = font;
  text_style_.size = size;
}

void TextBox::set_placeholder(const std::string& text, Color3 color) {
  placeholder_ = text;
  placeholder_color_ = color;
}

void TextBox::begin_editing() {
  if (editing_) return;
  auto& events = Engine::current().events();
  events.focus_text_box(this);
  editing_ = true;
  all_selected_ = true;
  if (delegate_) delegate_->editing_began(this);
}

void TextBox::end_editing() {
  if (!editing_) return;
  // Cleared before the calls below, so an end_editing() made from within them returns at once.
  editing_ = false;
  all_selected_ = false;
  Engine::current().events().focus_text_box(nullptr);
  if (delegate_) delegate_->editing_ended(this);
}

void TextBox::insert(const std::string& typed) {
  if (!editing_) return;
  // The first input after a tap replaces the old text, before the length limit is checked.
  if (all_selected_) {
    text_.clear();
    all_selected_ = false;
  }
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t len = 1;
    while (i + len < typed.size() && continues_glyph(typed[i + len])) ++len;
    if (typed[i] == '\n' || typed[i] == '\r') break;  // one line only
    // Checked per character: with a limit of 3 and "ab" present, typing "cd" gives "abc" and drops
    // the rest.
    if (max_length_ && glyphs(text_) >= max_length_) break;
    std::string glyph = typed.substr(i, len);
    bool word_start = text_.empty() || text_.back() == ' ';
    // Only single-byte characters are raised, since toupper() sees one byte. The word start is
    // found anew for each character, so "ann lee" becomes "Ann Lee".
    if (capitalize_words_ && word_start && len == 1)
      glyph[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(glyph[0])));
    text_ += glyph;
    i += len;
  }
  changed();
}

void TextBox::erase_back() {
  if (!editing_) return;
  if (all_selected_) {
    text_.clear();
    all_selected_ = false;
  } else {
    while (!text_.empty() && continues_glyph(text_.back())) text_.pop_back();
    // The loop above removed the continuation bytes; this removes the lead byte, so a whole
    // character goes.
    if (!text_.empty()) text_.pop_back();
  }
  changed();
}

void TextBox::press_return() {
  if (!editing_) return;
  // Told while editing is still on; if the delegate ends editing itself, the call below does
  // nothing.
  if (delegate_) delegate_->return_pressed(this);
  end_editing();
}

void TextBox::changed() {
  if (delegate_) delegate_->text_changed(this, text_);
}

void TextBox::draw(Canvas& canvas, const Affine& world) const {
  canvas.picture(background_, content_size(), world, opacity(), {255, 255, 255});
  TextStyle style = text_style_;
  const std::string* shown = &text_;
  if (text_.empty() && !editing_) {
    shown = &placeholder_;
    style.color = placeholder_color_;
  }
  style.align = TextAlign::left;
  style.fit_width = true;
  style.caret = editing_;
  style.selected = editing_ && all_selected_ && !text_.empty();
  // The text keeps clear of the box's rim.
  constexpr float kInset = 8;
  // The inset comes off both sides: a box 200 wide leaves 184 for text, starting at x = 8.
  const Size inner{content_size().width - 2 * kInset, content_size().height};
  canvas.text(*shown, style, inner, world.then_after(Affine{1, 0, 0, 1, kInset, 0}), opacity());
}

}  // namespace engine
