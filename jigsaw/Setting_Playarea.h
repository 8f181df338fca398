#pragma once

#include "app/globals.h"
#include "app/screen.h"
#include "screens/settings_fan_panel.h"

// The puzzle scene's settings fan: button 2 is a menu button; the fan
// direction lives in the global setting_panel_open_mode.
class Setting_Playarea : public app::Screen<Setting_Playarea, SettingsFanPanel> {
 public:
  static constexpr const char* class_name = "Setting_Playarea";

  bool init() { return set_up(class_name, setting_panel_open_mode); }
};
