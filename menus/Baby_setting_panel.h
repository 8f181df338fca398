#pragma once

#include "app/screen.h"
#include "screens/settings_fan_panel.h"

// The main menu's settings fan: button 2 rates the app; the panel keeps its
// own fan direction.
class Baby_setting_panel : public app::Screen<Baby_setting_panel, SettingsFanPanel> {
 public:
  static constexpr const char* class_name = "Baby_setting_panel";

  bool init() { return set_up(class_name, panel_open_mode); }

 private:
  int panel_open_mode = 0;
};
