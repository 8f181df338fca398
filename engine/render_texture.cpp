/*
 * Records node trees into a drawing that sprites can show or a platform writer can save. begin()
 * opens a recorder, visit() adds to it, and end() swaps the finished drawing in; until then
 * drawing_ keeps the previous result.
 */
#include "engine/render_texture.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {

DrawingWriter& writer() {
  static DrawingWriter w;
  return w;
}

bool ends_with_png(const std::string& name) {
  // Without this guard the subtraction below would wrap and substr() would throw.
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".png";
}

}  // namespace

void set_drawing_writer(DrawingWriter w) { writer() = std::move(w); }

std::shared_ptr<RenderTexture> RenderTexture::create(Size size) {
  return std::make_shared<RenderTexture>(size);
}

RenderTexture::RenderTexture(Size size) : size_(size), drawing_(std::make_shared<Drawing>(size)) {}

// A second begin() without end() discards what was recorded so far.
void RenderTexture::begin() { recorder_.emplace(size_); }

void RenderTexture::visit(const Node& node) {
  if (recorder_) draw_tree(node, *recorder_);
}

void RenderTexture::end() {
  if (!recorder_) return;
  // The pointer is replaced, so anyone still holding the earlier drawing keeps it intact.
  drawing_ = recorder_->finish();
  recorder_.reset();
}

bool RenderTexture::save_to_file(const std::string& name, ImageFormat format, bool keep_alpha) const {
  if (!writer() || name.empty() || !Engine::exists()) return false;
  DeviceInfo* device = Engine::current().services().device;
  if (!device) return false;
  // Callers name the file after the format they want to read back; the
  // flag alone must not give a .png file JPEG content.
  if (ends_with_png(name)) format = ImageFormat::png;
  return writer()(*drawing_, device->writable_folder() + "/" + name, format, keep_alpha);
}

std::shared_ptr<Sprite> RenderTexture::make_sprite() {
  // The texture must already be owned by a shared_ptr, as after create(); otherwise
  // shared_from_this() throws.
  return Sprite::create_with_texture(shared_from_this());
}

}  // namespace engine
