/*
 * Declares the main menu layer, which creates its nodes in init and afterwards works through plain
 * pointers to them. Scheduled calls arrive at the public methods that take a float, touches are
 * passed on to the private click handlers, and close_gate_for holds back input while a sound or
 * video starts.
 */
#pragma once

#include <string>
#include <vector>

#include "app/vertical_squeeze.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// The main menu: title, dice and spinning play button, video and language
// buttons and the settings fan, which opens by itself. Nothing answers during
// the first second.
class Main_Screen : public app::SqueezedScreen<Main_Screen> {
 public:
  static constexpr const char* class_name = "Main_Screen";

  bool init();
  // The float lets these methods be scheduled; none of their bodies uses it.
  void view_complete_SettingOPEN(float);
  void set_keypad_enable(float);
  void IS_LANG_CHANGED(float);
  void MultiLang_clicked(engine::MenuItem* item);
  void set_touch_enable();

  bool on_touch_began(const engine::Touch& touch) override;
  void on_touch_ended(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

 private:
  engine::Sprite* add_sprite(const std::string& picture, engine::Vec2 at, engine::Vec2 scale, int z,
                             std::vector<engine::ActionPtr> actions = {});
  void add_settings_panel();
  void show_title(const std::string& picture);
  void add_language_button();
  void close_gate_for(float seconds);
  void spin_title();
  bool hit(const engine::Node* target, engine::Vec2 p) const;
  void play_clicked();
  void video_clicked();
  void title_clicked();

  // These point at children of the layer and own nothing. They are null until init fills them and
  // remain null when a node could not be added.
  engine::Sprite* menu_bg = nullptr;
  engine::Sprite* title_sprite = nullptr;
  engine::Sprite* play_button = nullptr;
  engine::Sprite* touch_marker = nullptr;
  engine::Sprite* dice_sprite = nullptr;
  engine::MenuItem* language_item = nullptr;
  engine::Menu* language_menu = nullptr;
  engine::Sprite* video_button = nullptr;
};
