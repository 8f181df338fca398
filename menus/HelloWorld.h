#pragma once

#include "app/screen.h"
#include "engine/sprite.h"

// The bare background screen: one picture; after its first second the back
// key asks the host for its exit dialog.
class HelloWorld : public app::Screen<HelloWorld> {
 public:
  static constexpr const char* class_name = "HelloWorld";

  bool init();
  void set_keypad_enable(float);

  bool on_touch_began(const engine::Touch& touch) override;
  void on_touch_moved(const engine::Touch& touch) override;
  void on_touch_ended(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

 private:
  engine::Sprite* background = nullptr;
};
