/*
 * Declares a screen that is set up once by init and then driven by callbacks: the timer calls
 * Replace_scene, and the HTTP service reports through onHttpRequestCompleted.
 */
#pragma once

#include "app/vertical_squeeze.h"
#include "engine/sprite.h"

// The first scene of every run: ten seconds of an animated outdoor picture,
// one connectivity probe, then a fade to the main menu.
class Loading_Screen : public app::SqueezedScreen<Loading_Screen> {
 public:
  static constexpr const char* class_name = "Loading_Screen";

  bool init();
  void Replace_scene(float);
  void onHttpRequestCompleted(bool answered);

  bool on_touch_began(const engine::Touch& touch) override;
  void on_touch_moved(const engine::Touch& touch) override;
  void on_touch_ended(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

 private:
  // Takes the position in design-size units and scales it to the window; the result may be null.
  engine::Sprite* add_picture(const char* picture, engine::Vec2 anchor, engine::Vec2 at);
  void build_picture();
  void build_clouds_and_trees();
  void build_birds();
  void build_title_and_sign();
  void build_children();

  engine::Size win_size;
  // Window size divided by design size, per axis. While they are 0, a picture would land at the
  // origin with no size.
  float sx = 0, sy = 0;
  // None of these pointers owns its sprite, and each is null if its picture couldn't be created.
  engine::Sprite* background = nullptr;
  engine::Sprite* bird1 = nullptr;
  engine::Sprite* bird2 = nullptr;
  engine::Sprite* bird3 = nullptr;
  engine::Sprite* boy = nullptr;
  engine::Sprite* girl = nullptr;
  engine::Sprite* loading_sprite = nullptr;
  engine::Sprite* tree1 = nullptr;
  engine::Sprite* tree2 = nullptr;
  engine::Sprite* tree3 = nullptr;
  engine::Sprite* title_sprite = nullptr;
  engine::Sprite* cloud1 = nullptr;
  engine::Sprite* cloud2 = nullptr;
  engine::Sprite* cloud3 = nullptr;
};
