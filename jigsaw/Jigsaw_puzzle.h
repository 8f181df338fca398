#pragma once

#include <array>
#include <memory>

#include "app/vertical_squeeze.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "jigsaw/level_table.h"

// One puzzle level (Level_no): a framed board, eleven small pieces in a tray
// that the player drags to their places, a menu button back to the level
// screen and a camera button that opens a snapshot popup. The first two
// seconds show the finished picture. Solving the highest open level opens
// the next one.
class Jigsaw_puzzle : public app::SqueezedScreen<Jigsaw_puzzle> {
 public:
  static constexpr const char* class_name = "Jigsaw_puzzle";

  bool init();
  void set_touch_enable(float);
  void Level_clicked(engine::MenuItem* sender);
  void partice(float);

  // The snapshot popup.
  void complete_popup(float);
  void Cancle_popup(engine::MenuItem* sender);
  void facebook(engine::MenuItem* sender);
  void Twitter(engine::MenuItem* sender);
  void VideoAd(engine::MenuItem* sender);
  void level_btn(engine::MenuItem* sender);
  void complete_bg(engine::MenuItem* sender);

  bool on_touch_began(const engine::Touch& touch) override;
  void on_touch_moved(const engine::Touch& touch) override;
  void on_touch_ended(const engine::Touch& touch) override;
  void on_key_released(engine::KeyCode key) override;

 private:
  engine::Sprite* add_sprite(const std::string& picture, engine::Vec2 at, int z);
  void add_settings_panel();
  void add_piece(int i, engine::Vec2 tray_place);
  void place_home_pieces();
  void add_buttons();
  engine::Vec2 touch_point(const engine::Touch& touch) const;
  void pick_piece(engine::Vec2 p);
  void place_piece(int s);
  void return_piece(int s);
  void complete_level();
  void unlock_next_level();
  void leave_to_level_screen(float fade_seconds);
  engine::MenuItem* add_popup_button(const char* picture, engine::Vec2 at, float scale, int z,
                                     void (Jigsaw_puzzle::*callback)(engine::MenuItem*));
  void take_snapshot();
  void pop_popup(float last_scale);

  engine::Sprite* bg_sprite = nullptr;
  engine::Sprite* video_button = nullptr;
  int piece_count = 0;
  bool is_drag = false;
  int select_piece = 0;
  engine::Sprite* frame_sprite = nullptr;
  engine::Sprite* hint_sprite = nullptr;
  engine::Sprite* drag_marker = nullptr;
  // Piece i in slot i, 1..kPieces; a slot stays empty when the level has no
  // such picture.
  std::array<engine::Sprite*, jigsaw::kPieces + 1> home_piece{};
  std::array<engine::Sprite*, jigsaw::kPieces + 1> tray_piece{};
  std::array<engine::Sprite*, jigsaw::kPieces + 1> drag_piece{};
  std::array<engine::Sprite*, jigsaw::kPieces + 1> home_marker{};
  int placed_count = 0;
  engine::MenuItem* top_item = nullptr;
  // The particle removes itself once it has played.
  std::weak_ptr<engine::ParticleSystem> finish_particle;
  engine::Sprite* camera_button = nullptr;
  engine::Sprite* preview_sprite = nullptr;
  engine::Sprite* phone_frame = nullptr;
  engine::Layer* popup_layer = nullptr;
  engine::MenuItem* dimmer_item = nullptr;
  engine::MenuItem* levelscreen_item = nullptr;
  engine::MenuItem* fb_item = nullptr;
  engine::MenuItem* twitter_item = nullptr;
  engine::MenuItem* video_item = nullptr;
  engine::MenuItem* close_item = nullptr;
};
