#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

inline constexpr Size kDesignSize{768, 1024};

// A full-window node positioned by its corner. Screens derive from it and
// override the handlers they need.
class Layer : public Node {
 public:
  Layer();
  virtual bool on_touch_began(const Touch&) { return false; }
  virtual void on_touch_moved(const Touch&) {}
  virtual void on_touch_ended(const Touch&) {}
  virtual void on_touch_cancelled(const Touch&) {}
  virtual void on_key_released(KeyCode) {}

  // Registers a non-swallowing one-by-one listener on the handlers above.
  void listen_to_touches();
  // The layer's own keyboard handling: on_key_released hears every key.
  void set_keyboard_enabled(bool enabled);
  bool keyboard_enabled() const { return keyboard_enabled_; }

 private:
  bool keyboard_enabled_ = false;
  bool keyboard_listener_added_ = false;
};

// A layer that fills its rectangle with one colour.
class ColorLayer : public Layer {
 public:
  ColorLayer(Color4 color, Size size);
  Color4 fill() const { return fill_; }
  void draw(Canvas& canvas, const Affine& world) const override;

 private:
  Color4 fill_;
};

// The root of a tree the director can run. `screen_class` names the screen it
// was made for, as shown in traces.
class Scene : public Node {
 public:
  explicit Scene(std::string screen_class = "Scene");
  const std::string& screen_class() const { return screen_class_; }
  void set_screen_class(std::string name) { screen_class_ = std::move(name); }

 private:
  std::string screen_class_;
};

}  // namespace engine
