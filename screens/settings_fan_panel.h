#pragma once

#include <array>
#include <string_view>

#include "engine/layer.h"
#include "engine/menu.h"

// One step of a press pulse: scale to `scale` times the mean window factor.
struct PulseStep {
  float scale;
  float seconds;
};

struct PanelPulse {
  int steps;
  PulseStep step[3];
};

// Everything in which the two settings fan panels differ.
struct FanPanelVariant {
  std::string_view panel;
  const char* button2_picture;
  // Button 2 logs "RATE US" and opens the rating page; otherwise it only pulses.
  bool button2_rates;
  PanelPulse button2_and_sound_pulse;
  PanelPulse more_games_pulse;
  PanelPulse share_pulse;
  // A second "Tap.mp3" before the share pulse.
  bool share_taps_twice;
  // "SHARE IT" after the share pulse.
  bool share_logs;
};

// The variant of a panel class, or nothing.
const FanPanelVariant* fan_panel_variant(std::string_view panel_class);

// Five buttons stacked on one spot: button 1 fans the other four out along a
// line and gathers them back; 2 rates (or is a menu button), 3 switches sound,
// 4 shows more games, 5 shares the app. After every press, also one made from
// outside, no button reacts for one second.
class SettingsFanPanel : public engine::Layer {
 public:
  static constexpr int kButtons = 5;

  // The callback of all five buttons; owners press a button by calling it.
  void panel_clicked(engine::MenuItem* item);
  void panel_desable(float);
  void panel_enable(float);

  bool fan_open() const { return is_open; }
  // The button with tag 1..5, or nothing.
  engine::MenuItem* button(int tag) const;

 protected:
  // `fan_direction` is where the class keeps its direction (1 down, 2 up,
  // 3 right, 4 left, anything else: no move); set-up sets it to 3.
  bool set_up(std::string_view panel_class, int& fan_direction);

 private:
  bool add_button(int tag, const char* picture);
  void apply_sound_state();
  void fan();
  void switch_sound();
  void pulse(engine::MenuItem* item, const PanelPulse& p);
  void set_sound_picture(const char* picture);

  const FanPanelVariant* variant_ = nullptr;
  int* fan_direction_ = nullptr;
  int button_count = 0;
  bool is_open = false;
  // Indexed by tag, 1..kButtons.
  std::array<engine::MenuItem*, kButtons + 1> button_item{};
  std::array<engine::Menu*, kButtons + 1> button_menu{};
};
