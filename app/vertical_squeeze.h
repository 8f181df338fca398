#pragma once

#include <string_view>

#include "app/screen.h"
#include "engine/layer.h"

namespace app {

// How the full-screen scenes differ in their vertical squeeze.
struct SqueezeVariant {
  std::string_view screen;
  float start_delay;
  float duration;
  // Horizontal target width / 768 and vertical height / 1024 * scale_view;
  // otherwise (1, scale_view).
  bool window_factors;
  // Asks the host for its more-games page before polling.
  bool more_games_first;
};

// The variant of a full-screen scene class; a screen without an entry does
// not squeeze.
const SqueezeVariant* squeeze_variant(std::string_view screen_class);

// One polling step: asks the host while scale_view is 1; true once a scale
// other than 1 is known.
bool squeeze_scale_known();
// Scales the layer once its vertical scale reads exactly 1; true when done.
bool squeeze_layer(engine::Layer& layer, const SqueezeVariant& variant);
void log_scale_seen();
void ask_more_games();

// A full-screen scene: waits its start delay, polls the host every frame
// until a vertical scale is known, then shrinks itself once about its top edge.
template <class Derived>
class SqueezedScreen : public Screen<Derived> {
 public:
  void delay_5_second(float) {
    if (variant().more_games_first) ask_more_games();
    this->schedule_every_frame(&SqueezedScreen::getscale_method);
  }
  void getscale_method(float) {
    if (squeeze_scale_known()) squeeze_scale_seen();
  }
  void view_scale(float) {
    if (squeeze_layer(*this, variant())) this->unschedule(&SqueezedScreen::view_scale);
  }

 protected:
  // Set-up: starts the squeeze after the class's start delay.
  void start_squeeze() { this->schedule_once(&SqueezedScreen::delay_5_second, variant().start_delay); }
  // What the polling does once a scale is known; the loading screen's
  // connectivity answer does it early.
  void squeeze_scale_seen();

 private:
  static const SqueezeVariant& variant() { return *squeeze_variant(Derived::class_name); }
};

template <class Derived>
void SqueezedScreen<Derived>::squeeze_scale_seen() {
  this->unschedule(&SqueezedScreen::getscale_method);
  log_scale_seen();
  this->schedule_every_frame(&SqueezedScreen::view_scale);
}

}  // namespace app
