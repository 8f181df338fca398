/*
 * Places layers and scenes by their corner and passes touch and key events to a layer's virtual
 * handlers through lambdas that hold a plain `this`.
 */
#include "engine/layer.h"

#include "engine/canvas.h"

namespace engine {

Layer::Layer() {
  set_positioned_by_corner(true);
  set_content_size(kDesignSize);
}

void Layer::listen_to_touches() {
  TouchListener l;
  l.began = [this](const Touch& t) { return on_touch_began(t); };
  l.moved = [this](const Touch& t) { on_touch_moved(t); };
  l.ended = [this](const Touch& t) { on_touch_ended(t); };
  l.cancelled = [this](const Touch& t) { on_touch_cancelled(t); };
  add_touch_listener(std::move(l));
}

void Layer::set_keyboard_enabled(bool enabled) {
  keyboard_enabled_ = enabled;
  // The listener outlives a switch-off and just skips the handler then, so enabling a second time
  // must not add another, or a key would be heard twice.
  if (!enabled || keyboard_listener_added_) return;
  keyboard_listener_added_ = true;
  add_key_listener([this](KeyCode key) {
    if (keyboard_enabled_) on_key_released(key);
  });
}

ColorLayer::ColorLayer(Color4 color, Size size) : fill_(color) { set_content_size(size); }

void ColorLayer::draw(Canvas& canvas, const Affine& world) const {
  Color4 c = fill_;
  // Alpha 200 at opacity 128 gives 200 * 128 / 255 = 100; zero draws nothing.
  c.a = static_cast<unsigned char>(c.a * opacity() / 255);
  if (c.a > 0) canvas.rect(content_size(), world, c);
}

Scene::Scene(std::string screen_class) : screen_class_(std::move(screen_class)) {
  set_positioned_by_corner(true);
  set_content_size(kDesignSize);
}

}  // namespace engine
