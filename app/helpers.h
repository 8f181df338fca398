#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {
class Node;
}

// Plays "Tap.mp3" with the standard effect arguments.
void TapSound();
// Stops the node's actions, then pulses it to 1.1 and back to 1.0.
void TapEffect(engine::Node* node);

namespace app {

// Every effect plays once with pitch 1, pan 0 and gain 1.
void play_effect(const std::string& file);
// The touch gate: the one switch of all touch and key input.
void set_touch_gate(bool on);
// Window-to-design factors (width / 768, height / 1024) and their mean.
engine::Vec2 window_factors();
float mean_factor();
// The debug lines of a touch's end: "x= %f  y = %f" with the location, and
// "X=%3.0f y=%3.0f" with a point in a screen's space.
void log_touch_location(engine::Vec2 location);
void log_touch_point(engine::Vec2 point);

}  // namespace app
