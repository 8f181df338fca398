#pragma once

#include <memory>
#include <new>
#include <string_view>

#include "engine/layer.h"

namespace app {

// The factory of every screen: a new object, set up; nothing when its set-up
// fails (the half-made object is destroyed at once).
template <class T>
std::shared_ptr<T> create_screen() {
  std::shared_ptr<T> screen(new (std::nothrow) T());
  if (!screen || !screen->init()) return nullptr;
  return screen;
}

// A new scene whose only child is a new screen. When the screen cannot be
// made, the scene stays empty, so callers always get a scene to show.
template <class T>
std::shared_ptr<engine::Scene> create_scene() {
  auto scene = std::make_shared<engine::Scene>(T::class_name);
  if (auto screen = create_screen<T>()) scene->add_child(std::move(screen));
  return scene;
}

// Gives a screen class its factory `create()` and scene factory `scene()`.
// Each derived class names itself in `static constexpr const char* class_name`
// and sets itself up in `bool init()`.
template <class Derived, class Base = engine::Layer>
class Screen : public Base {
 public:
  static std::shared_ptr<Derived> create() { return create_screen<Derived>(); }
  static std::shared_ptr<engine::Scene> scene() { return create_scene<Derived>(); }
};

}  // namespace app
