/*
 * Runs one puzzle level from layout to solved. A piece exists three times: a small one in the tray
 * to pick up, a full-size one that follows the finger, and a full-size one faded out at its home;
 * play only shows, hides and moves these. A touch starts in on_touch_began and pick_piece, is
 * followed by on_touch_moved and ends in place_piece or return_piece, with is_drag and
 * select_piece carrying the drag between them. Placing the last piece leads to complete_level.
 */
#include "jigsaw/Jigsaw_puzzle.h"

#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/store.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "jigsaw/ShapePuzzle_LevelScreen.h"
#include "jigsaw/design_units.h"
#include "jigsaw/Setting_Playarea.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;
using jigsaw::design;

namespace {

constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kHintPlace{384, 639};
constexpr Vec2 kParked{12000, 12000};
constexpr Vec2 kPanelPlace{999990, 870};
constexpr Vec2 kDragMarkerStart{512, 384};
// Used as it stands, not scaled by the window factors.
constexpr Vec2 kVideoParked{944000, 692};
constexpr Vec2 kVideoShown{940, 690};
constexpr Vec2 kCameraPlace{700, 980};
constexpr Vec2 kTopButtonPlace{384, 980};
constexpr Vec2 kParticlePlace{512, 384};

// Tray: two rows, pieces 1-6 from (50, 180) and 7-11 from (50, 60), 130 apart.
constexpr Vec2 kTrayFirstRow{50, 180};
constexpr Vec2 kTraySecondRow{50, 60};
constexpr int kFirstRowPieces = 6;
constexpr float kTrayStep = 130;
constexpr float kTrayScale = 0.35f;

constexpr float kPreviewSeconds = 2.0f;
constexpr float kPreviewFadeSeconds = 1.0f;
constexpr float kLiftAboveFinger = 10;
constexpr float kGateAfterSetup = 1.0f;
constexpr float kGateAfterCamera = 1.0f;
constexpr float kGateAfterVideo = 0.8f;
constexpr float kBackFadeSeconds = 0.3f;
constexpr float kTopButtonFadeSeconds = 1.0f;

constexpr int kFanButton = 1;
// Draw order from back to front: board, home and tray pieces at 0, hint and video button at 100,
// dragged piece and settings panel at 1000, popup at 5000.
constexpr int kPanelZ = 1000;
constexpr int kDragZ = 1000;
constexpr int kHintZ = 100;
constexpr int kVideoZ = 100;
constexpr int kPopupZ = 5000;

// Row (value mod 7) + 1 is the praise voice of a solved level.
constexpr const char* kPraise[] = {"I like it.mp3",  "Cool!.mp3", "Fantastic!.mp3", "Perfect.mp3",
                                   "Fantastic!.mp3", "nice.mp3",  "Fantastic!.mp3"};
constexpr unsigned kPraiseRows = sizeof kPraise / sizeof kPraise[0];

// scale_to takes absolute scales, so both ends carry the same mean factor as the button's own
// scale. One beat lasts 1.3 seconds.
engine::ActionPtr pulse_forever(float low, float high) {
  float m = app::mean_factor();
  return repeat_forever(sequence({scale_to(0.8f, low * m), scale_to(0.5f, high * m)}));
}

std::string piece_picture(int level, int piece) {
  return "JigsawView_Level" + std::to_string(level) + "_shape_" + std::to_string(piece) + ".png";
}

}  // namespace

// The order matters: add_piece also fades hint_sprite, so the hint must exist before the loop, and
// place_home_pieces moves sprites the loop creates. Level_no must already hold the chosen level,
// as the picture names are built from it.
bool Jigsaw_puzzle::init() {
  set_anchor_point({0.5f, 1.0f});
  piece_count = jigsaw::kPieces;
  add_settings_panel();
  engine::log("MIRREN_1");
  bg_sprite = add_sprite("JigsawView_BG.png", kCentre, 0);
  engine::log("MIRREN_2");
  frame_sprite = add_sprite("JigsawView_Main_Frame.png", kCentre, 0);
  engine::log("MIRREN_3");
  hint_sprite = add_sprite("JigsawView_Level" + std::to_string(Level_no) + "_hint.png", kHintPlace, kHintZ);
  engine::log("MIRREN_4");
  engine::log("MIRREN_5");
  for (int i = 1; i <= piece_count; ++i) {
    Vec2 row = i <= kFirstRowPieces ? kTrayFirstRow : kTraySecondRow;
    // Piece 8 has column 8 - 1 - 6 = 1 and lands at (50 + 130, 60) = (180, 60).
    int column = i <= kFirstRowPieces ? i - 1 : i - 1 - kFirstRowPieces;
    add_piece(i, {row.x + kTrayStep * static_cast<float>(column), row.y});
  }
  engine::log("MIRREN_8");
  if ((drag_marker = add_sprite("Icon-57.png", kDragMarkerStart, 0))) drag_marker->set_visible(false);
  engine::log("MIRREN_9");
  place_home_pieces();
  engine::log("7");
  schedule_once(&Jigsaw_puzzle::set_touch_enable, kGateAfterSetup);
  add_buttons();
  engine::log("MIRREN_10");
  listen_to_touches();
  set_keyboard_enabled(true);
  app::set_touch_gate(true);
  start_squeeze();
  return true;
}

engine::Sprite* Jigsaw_puzzle::add_sprite(const std::string& picture, Vec2 at, int z) {
  return screens::add_sprite(*this, picture, design(at), z);
}

void Jigsaw_puzzle::add_settings_panel() {
  auto panel = Setting_Playarea::create();
  setting_play = panel.get();
  if (!panel) return;
  panel->set_position(design(kPanelPlace));
  add_child(std::move(panel), kPanelZ);
}

// A piece whose picture the level lacks gets no nodes at all, so it can
// neither be picked nor placed.
void Jigsaw_puzzle::add_piece(int i, Vec2 tray_place) {
  std::string picture = piece_picture(Level_no, i);
  if (!engine::picture_exists(picture)) return;
  home_piece[i] = add_sprite(picture, kParked, 0);
  // Each call builds a new sequence, so the home piece and the hint get one each: full for two
  // seconds, gone after three.
  auto preview_then_fade = [] { return sequence({delay(kPreviewSeconds), fade_out(kPreviewFadeSeconds)}); };
  home_piece[i]->run_action(preview_then_fade());
  // One run per piece; they coincide and fade the hint as one.
  if (hint_sprite) hint_sprite->run_action(preview_then_fade());
  engine::log("MIRREN_6");
  drag_piece[i] = add_sprite(picture, kParked, kDragZ);
  engine::log("MIRREN_6.1");
  // Stays hidden; its box is the drop target for this piece.
  home_marker[i] = add_sprite("Icon-57.png", kParked, 0);
  if (home_marker[i]) home_marker[i]->set_visible(false);
  engine::log("MIRREN_6.2");
  tray_piece[i] = add_sprite(picture, tray_place, 0);
  tray_piece[i]->set_scale(kTrayScale * app::mean_factor());
  engine::log("MIRREN_7");
}

void Jigsaw_puzzle::place_home_pieces() {
  for (int i = 1; i <= piece_count; ++i) {
    if (!home_piece[i]) continue;
    // Without a table entry the piece stays parked, and its marker, which copies its position,
    // stays out of reach too.
    if (auto home = jigsaw::home_position(Level_no, i)) home_piece[i]->set_position(design(*home));
    if (home_marker[i]) home_marker[i]->set_position(home_piece[i]->position());
  }
}

void Jigsaw_puzzle::add_buttons() {
  if ((video_button = screens::add_sprite(*this, "Video_Ad.png", kVideoParked, kVideoZ))) {
    video_button->set_scale(app::mean_factor());
    video_button->run_action(pulse_forever(0.85f, 1.0f));
  }
  if ((camera_button = add_sprite("Camera-Button.png", kCameraPlace, 0))) {
    camera_button->set_scale(0.8f * app::mean_factor());
    camera_button->run_action(pulse_forever(0.7f, 0.8f));
  }
  auto popup = engine::make<engine::Layer>();
  popup->set_anchor_point({0.5f, 0.5f});
  // Scale 0 keeps the layer unseen until the popup's opening animation scales it up. The layer is
  // built once and refilled on each opening.
  popup->set_scale(0);
  popup_layer = popup.get();
  add_child(std::move(popup), kPopupZ);
  screens::Button top = screens::add_button(*this, "Setting_Menu.png", design(kTopButtonPlace), 0, engine::kNoTag,
                                        [this](engine::MenuItem* sender) { Level_clicked(sender); });
  if ((top_item = top.item)) top_item->set_scale(0.7f * app::mean_factor());
}

void Jigsaw_puzzle::set_touch_enable(float) { app::set_touch_gate(true); }

Vec2 Jigsaw_puzzle::touch_point(const engine::Touch& touch) const {
  // Through this layer's transform, so a squeeze is taken into account.
  return convert_to_node_space(touch.location);
}

bool Jigsaw_puzzle::on_touch_began(const engine::Touch& touch) {
  Vec2 p = touch_point(touch);
  if (camera_button && camera_button->bounding_box().contains(p)) {
    app::play_effect("camera_Click.wav");
    // The gate closes for a second while the popup opens; the zero delay hands the popup to the
    // scheduler instead of building it inside this touch handler.
    app::set_touch_gate(false);
    schedule_once(&Jigsaw_puzzle::set_touch_enable, kGateAfterCamera);
    schedule_once(&Jigsaw_puzzle::complete_popup, 0);
  } else if (video_button && video_button->bounding_box().contains(p)) {
    app::play_effect("tap_sound.mp3");
    AdmobHelper::showVideo();
    app::set_touch_gate(false);
    schedule_once(&Jigsaw_puzzle::set_touch_enable, kGateAfterVideo);
    engine::log("Video_ad");
  }
  // A button hit does not end the method, but a touch during a drag picks nothing, so the piece in
  // hand is not swapped.
  if (!is_drag) pick_piece(p);
  return true;
}

// The lowest-numbered tray piece under the finger wins where boxes overlap. The test looks at the
// box, not at visibility, so hiding a tray piece does not take it out of the search.
void Jigsaw_puzzle::pick_piece(Vec2 p) {
  for (int i = 1; i <= piece_count; ++i) {
    if (!tray_piece[i] || !tray_piece[i]->bounding_box().contains(p)) continue;
    drag_piece[i]->set_position(p);
    app::play_effect("tap_sound.mp3");
    // on_touch_ended tests this marker, so it must follow at once: after a tap without movement it
    // would still lie where the last drag ended.
    if (drag_marker) drag_marker->set_position(p);
    tray_piece[i]->set_visible(false);
    drag_piece[i]->set_visible(true);
    is_drag = true;
    select_piece = i;
    return;
  }
}

void Jigsaw_puzzle::on_touch_moved(const engine::Touch& touch) {
  if (!is_drag) return;
  Vec2 p = touch_point(touch);
  // Marker and piece share the lifted point, so a drop is judged by where the piece is seen, not
  // by the finger. With a vertical factor of 1.5 the lift is 15.
  Vec2 lifted{p.x, p.y + kLiftAboveFinger * app::window_factors().y};
  if (drag_marker) drag_marker->set_position(lifted);
  drag_piece[select_piece]->set_position(lifted);
}

void Jigsaw_puzzle::on_touch_ended(const engine::Touch&) {
  if (!is_drag) return;
  int s = select_piece;
  // The two hidden marker boxes set the tolerance, not the piece outlines. With boxes 60 units
  // square, a drop 50 off in x and y counts as home and one 70 off does not. A missing marker
  // sends the piece back to the tray.
  bool home =
      drag_marker && home_marker[s] && drag_marker->bounding_box().intersects(home_marker[s]->bounding_box());
  if (home)
    place_piece(s);
  else
    return_piece(s);
}

void Jigsaw_puzzle::place_piece(int s) {
  app::play_effect("Button_press.m4a");
  is_drag = false;
  float m = app::mean_factor();
  // The opening preview's fade may still be pending; a placed piece must stay.
  home_piece[s]->stop_all_actions();
  home_piece[s]->set_visible(true);
  home_piece[s]->set_opacity(255);
  home_piece[s]->run_action(
      sequence({ease_in(scale_to(0.3f, 0.95f * m), 1.0f), ease_in_out(scale_to(0.1f, 1.1f * m), 0.1f),
                bounce_out(scale_to(0.2f, 1.0f * m))}));
  drag_piece[s]->set_visible(false);
  // Left in the tray, the hidden piece could be picked again and counted twice.
  tray_piece[s]->set_position(kParked);
  if (++placed_count == piece_count) complete_level();
}

void Jigsaw_puzzle::return_piece(int s) {
  is_drag = false;
  tray_piece[s]->set_visible(true);
  drag_piece[s]->set_visible(false);
}

void Jigsaw_puzzle::complete_level() {
  partice(1.0f);
  if (setting_play) setting_play->panel_clicked(setting_play->button(kFanButton));
  unlock_next_level();
  if (video_button) video_button->run_action(move_to(1.0f, design(kVideoShown)));
}

void Jigsaw_puzzle::partice(float) {
  auto& audio = *engine::Engine::current().services().audio;
  audio.stop_all_effects();
  app::play_effect("spa_glitter.mp3");
  if (auto particle = engine::ParticleSystem::create("yanhua.plist")) {
    particle->set_position(design(kParticlePlace));
    particle->set_scale(1);
    // Taken before the move below, which leaves particle empty.
    finish_particle = particle;
    add_child(std::move(particle), kDragZ);
  }
  audio.stop_all_effects();
  unsigned value = engine::Engine::current().services().random->next_u32();
  app::play_effect(kPraise[value % kPraiseRows]);
}

void Jigsaw_puzzle::unlock_next_level() {
  // Only the highest open level moves progress on. With 7 stored, solving 7 stores 8, while
  // replaying 3 changes nothing, so a replay cannot lower the progress.
  if (app::stored_int(app::kLockLevelKey) != Level_no) return;
  app::store_int(app::kLockLevelKey, Level_no + 1);
  engine::log("Dorvan level_open=%d", app::stored_int(app::kLockLevelKey));
}

void Jigsaw_puzzle::on_key_released(engine::KeyCode key) {
  if (key != engine::KeyCode::back) return;
  engine::log("You pressed back button");
  leave_to_level_screen(kBackFadeSeconds);
}

// The back key, the menu button and the popup's level button all leave through here, each with its
// own fade time.
void Jigsaw_puzzle::leave_to_level_screen(float fade_seconds) {
  engine::Engine::current().director().replace_scene(ShapePuzzle_LevelScreen::scene(),
                                                     {engine::TransitionKind::fade, fade_seconds});
}

void Jigsaw_puzzle::Level_clicked(engine::MenuItem*) {
  TapSound();
  TapEffect(top_item);
  leave_to_level_screen(kTopButtonFadeSeconds);
}
