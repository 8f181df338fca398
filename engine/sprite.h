#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/picture_catalogue.h"

namespace engine {

class RenderTexture;

// A picture from the picture table; its content size is the picture's size.
class Sprite : public Node {
 public:
  // Nothing when the game names no such picture.
  static std::shared_ptr<Sprite> create(const std::string& picture);
  explicit Sprite(std::string picture);
  // A sprite showing a render texture instead of a table picture.
  static std::shared_ptr<Sprite> create_with_texture(std::shared_ptr<const RenderTexture> texture);

  const std::string& picture() const { return picture_; }
  const RenderTexture* texture() const { return texture_.get(); }
  // Switches the picture (frame animation) and takes its size.
  void set_picture(const std::string& picture);
  void draw(Canvas& canvas, const Affine& world) const override;

 private:
  std::string picture_;
  std::shared_ptr<const RenderTexture> texture_;
};

}  // namespace engine
