#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/drawing.h"

namespace engine {

class Node;
class Sprite;

enum class ImageFormat { png, jpg };

// A picture drawn from a subtree of nodes, one pixel per design unit.
// begin() starts a new, transparent picture; visit() draws a node and its
// subtree into it as they look at that moment, placed by the node's own
// transform (its parent's does not count, nor whether an ancestor is
// hidden); end() finishes it. Sprites made from the texture show what the
// latest end() finished.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
 public:
  static std::shared_ptr<RenderTexture> create(Size size);
  explicit RenderTexture(Size size);

  Size size() const { return size_; }
  void begin();
  // Does nothing outside begin() / end().
  void visit(const Node& node);
  void end();
  const std::shared_ptr<const Drawing>& drawing() const { return drawing_; }

  // Writes the picture into the app's writable folder under `name`. A name
  // ending in ".png" gets PNG content whatever `format` says; any other name
  // gets the format asked for. False when no file was written.
  bool save_to_file(const std::string& name, ImageFormat format, bool keep_alpha = true) const;
  // A sprite of the texture's size showing it upright.
  std::shared_ptr<Sprite> make_sprite();

 private:
  Size size_;
  std::optional<DrawingRecorder> recorder_;
  std::shared_ptr<const Drawing> drawing_;
};

// Turns a drawing into an image file at `path`; the platform provides it.
// `format` is already decided (png or jpg); alpha is kept only when asked.
using DrawingWriter =
    std::function<bool(const Drawing& drawing, const std::string& path, ImageFormat format, bool keep_alpha)>;
// Without a writer, save_to_file writes nothing and answers false.
void set_drawing_writer(DrawingWriter writer);

}  // namespace engine
