/*
 * Draws either a catalogued picture or a render texture, with texture_ taking precedence whenever
 * it is set. set_picture() returns a sprite to the catalogue.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"
#include "engine/render_texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
  if (!picture_exists(picture)) return nullptr;
  return std::make_shared<Sprite>(picture);
}

Sprite::Sprite(std::string picture) { set_picture(std::move(picture)); }

std::shared_ptr<Sprite> Sprite::create_with_texture(std::shared_ptr<const RenderTexture> texture) {
  if (!texture) return nullptr;
  // The constructor runs set_picture(), which clears texture_ and sets the size, so both are
  // assigned afterwards. The size is read before the move empties the pointer.
  auto sprite = std::make_shared<Sprite>(std::string());
  sprite->set_content_size(texture->size());
  sprite->texture_ = std::move(texture);
  return sprite;
}

void Sprite::set_picture(const std::string& picture) {
  texture_.reset();
  picture_ = picture;
  prepare_picture(picture_);
  set_content_size(picture_size(picture_));
}

void Sprite::draw(Canvas& canvas, const Affine& world) const {
  // The drawing is fetched on each draw, so a later end() on the texture shows up here.
  if (texture_) return canvas.drawing(texture_->drawing(), content_size(), world, opacity(), color());
  canvas.picture(picture_, content_size(), world, opacity(), color());
}

}  // namespace engine
