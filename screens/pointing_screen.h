#pragma once

#include "app/helpers.h"
#include "app/vertical_squeeze.h"
#include "engine/engine.h"
#include "screens/node_builders.h"

namespace screens {

// What the hub, the choosers and the name screen share: they keep the last
// touch point in their own space, log where a touch ended, and leave for the
// main menu on the back key with input switched off.
template <class Derived>
class PointingScreen : public app::SqueezedScreen<Derived> {
 public:
  void TouchOff() { app::set_touch_gate(false); }
  // A keyboard listener of its own, whose key-released callback is the
  // screen's back-key handler.
  void Enable_Keyback() {
    this->add_key_listener([this](engine::KeyCode key) { this->on_key_released(key); });
  }

  void on_touch_moved(const engine::Touch& touch) override {
    touch_point = this->convert_to_node_space(touch.location);
  }
  void on_touch_ended(const engine::Touch& touch) override {
    touch_point = this->convert_to_node_space(touch.location);
    app::log_touch_point(touch_point);
  }
  void on_touch_cancelled(const engine::Touch&) override { engine::log("touch cancelled"); }
  void on_key_released(engine::KeyCode key) override {
    if (key != engine::KeyCode::back) return;
    TouchOff();
    fade_to_main_menu();
  }

 protected:
  engine::Vec2 touch_point;
};

}  // namespace screens
