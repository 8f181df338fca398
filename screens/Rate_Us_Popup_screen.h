#pragma once

#include <array>

#include "app/screen.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// The overlay before a rate-us lock: a dimmer over the whole window, a panel
// with a title, a pulsing rate button and a cancel button. Rate stores the
// unlock; both buttons send the parts out of the window, while the popup
// itself stays attached to its screen until that screen goes.
class Rate_Us_Popup_screen : public app::Screen<Rate_Us_Popup_screen> {
 public:
  static constexpr const char* class_name = "Rate_Us_Popup_screen";

  bool init();
  void rate_TouchMethod(engine::MenuItem* sender);
  void cancel_TouchMethod(engine::MenuItem* sender);
  void Button_TouchMethod(engine::MenuItem* sender);

  bool on_touch_began(const engine::Touch& touch) override;
  void on_touch_moved(const engine::Touch& touch) override;
  void on_touch_ended(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

 private:
  engine::Menu* add_part_button(const char* picture, int tag, engine::Vec2 at, float item_scale,
                                void (Rate_Us_Popup_screen::*callback)(engine::MenuItem*),
                                engine::MenuItem** item);
  engine::Sprite* add_part_sprite(const char* picture, engine::Vec2 at);
  // The five parts that leave the window, the two buttons within their menus.
  std::array<engine::Node*, 5> parts() const;

  engine::Size win_size;
  float sx = 0, sy = 0;
  engine::MenuItem* dimmer_item = nullptr;
  engine::Menu* dimmer_menu = nullptr;
  engine::MenuItem* rate_item = nullptr;
  engine::Menu* rate_menu = nullptr;
  engine::MenuItem* cancel_item = nullptr;
  engine::Menu* cancel_menu = nullptr;
  engine::Sprite* panel_sprite = nullptr;
  engine::Sprite* title_sprite = nullptr;
};
