#pragma once

#include <array>

#include "app/screen.h"
#include "engine/menu.h"

// The language popup over the main menu: a dimmer that takes every stray tap,
// a panel sliding in, eleven language buttons from 1 s and a close button from
// 2 s. A language is stored and opens a new main menu at once.
class LanguageSelection : public app::Screen<LanguageSelection> {
 public:
  static constexpr const char* class_name = "LanguageSelection";
  static constexpr int kLanguages = 11;

  bool init();
  void Button_TouchMethod(engine::MenuItem* item);

 private:
  engine::MenuItem* add_button(const std::string& picture, int tag, engine::Vec2 at, int z,
                               engine::Menu** menu);
  bool add_dimmer();
  bool add_close_button();
  bool add_language_buttons();

  engine::Size win_size;
  float sx = 0, sy = 0;
  engine::MenuItem* dimmer_item = nullptr;
  engine::Menu* dimmer_menu = nullptr;
  engine::MenuItem* close_item = nullptr;
  engine::Menu* close_menu = nullptr;
  std::array<engine::MenuItem*, kLanguages> language_button{};
  std::array<engine::Menu*, kLanguages> language_button_menu{};
};
