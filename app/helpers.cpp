/*
 * Small shared helpers for sound, tap feedback, input gating and touch logs, each reaching the
 * current engine at the moment of the call.
 */
#include "app/helpers.h"

#include "engine/engine.h"
#include "engine/node.h"

using engine::act::scale_to;
using engine::act::sequence;

void TapSound() { app::play_effect("Tap.mp3"); }

void TapEffect(engine::Node* node) {
  if (!node) return;
  // A second tap in mid-pulse would otherwise leave two scale actions competing. Both targets are
  // absolute, so the node ends at scale 1.0 after 0.4 seconds, whatever its scale was before; its
  // other actions stop too.
  node->stop_all_actions();
  node->run_action(sequence({scale_to(0.2f, 1.1f), scale_to(0.2f, 1.0f)}));
}

namespace app {

void play_effect(const std::string& file) {
  engine::Engine::current().services().audio->play_effect(file, 1.0f, 0.0f, 1.0f);
}

void set_touch_gate(bool on) { engine::Engine::current().events().set_enabled(on); }

engine::Vec2 window_factors() {
  // The design resolution is fixed and exact-fit: the window always measures
  // the design size in design units.
  engine::Size visible = engine::Engine::current().director().visible_size();
  return {visible.width / engine::kDesignSize.width, visible.height / engine::kDesignSize.height};
}

float mean_factor() {
  engine::Vec2 f = window_factors();
  return (f.x + f.y) / 2;
}

void log_touch_location(engine::Vec2 location) {
  engine::log("x= %f  y = %f", static_cast<double>(location.x), static_cast<double>(location.y));
}

void log_touch_point(engine::Vec2 point) {
  engine::log("X=%3.0f y=%3.0f", static_cast<double>(point.x), static_cast<double>(point.y));
}

}  // namespace app
