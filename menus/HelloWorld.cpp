/*
 * Shows one picture stretched to the window and leaves the back key for a timer to switch on;
 * touches are accepted but only logged.
 */
#include "menus/HelloWorld.h"

#include "app/helpers.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "screens/node_builders.h"

bool HelloWorld::init() {
  engine::Vec2 f = app::window_factors();
  background = screens::add_sprite(*this, "BACKGROUND.png", {384 * f.x, 512 * f.y});
  if (background) background->set_scale(f.x, f.y);
  listen_to_touches();
  schedule_once(&HelloWorld::set_keypad_enable, 1.0f);
  return true;
}

// Runs once, one second after init, and turns on the keyboard and the touch gate together.
void HelloWorld::set_keypad_enable(float) {
  set_keyboard_enabled(true);
  app::set_touch_gate(true);
}

bool HelloWorld::on_touch_began(const engine::Touch&) { return true; }

void HelloWorld::on_touch_moved(const engine::Touch&) {}

void HelloWorld::on_touch_ended(const engine::Touch& touch) {
  app::log_touch_location(touch.location);
}

void HelloWorld::on_key_released(engine::KeyCode key) {
  if (key != engine::KeyCode::back) return;
  engine::log("You pressed back button");
  AdmobHelper::exitDialog();
}
