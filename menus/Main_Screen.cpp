/*
 * Builds the main menu and answers its touches. init adds the settings panel, background, title
 * and buttons, then schedules two delayed steps: the fan opens with the title sound after 0.5 s,
 * and the keys and the touch gate are switched on after 1 s. A touch first moves the marker sprite
 * and is then tested against play, video and title in that order. The gate is one shared flag that
 * close_gate_for shuts and a delayed action opens again, so overlapping pauses act on the same
 * flag.
 */
#include "menus/Main_Screen.h"

#include <string_view>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/store.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "menus/Baby_setting_panel.h"
#include "menus/LanguageSelection.h"
#include "menus/LevelScreen.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;

namespace {

// Titles are numbered 1 to 11; init treats a stored number outside that range as no choice made.
constexpr int kLanguages = 11;

struct DeviceTitle {
  std::string_view language;
  int title;
};
// Titles 6 and 7 belong to popup buttons that no device language selects.
constexpr DeviceTitle kDeviceTitles[] = {
    {"ar", 1}, {"zh", 2}, {"en", 3}, {"fr", 4}, {"de", 5}, {"ja", 8}, {"ko", 9}, {"ru", 10}, {"es", 11},
};
constexpr int kOtherLanguagesTitle = 3;

std::string numbered_title(int n) { return "Language_title_" + std::to_string(n) + ".png"; }

// The match is exact: "ja" gives 8 and so "Language_title_8.png", while "pt" or "en-US" matches no
// entry and gets title 3, the same as "en".
int device_title(const std::string& language) {
  for (const auto& t : kDeviceTitles)
    if (t.language == language) return t.title;
  return kOtherLanguagesTitle;
}

constexpr Vec2 kDicePoint{392.985229f, 540.914551f};
constexpr int kDiceFrames = 248;
constexpr Vec2 kTitlePoint{384, 850};
constexpr Vec2 kVideoPoint{80, 954.273621f};
constexpr Vec2 kLanguagePoint{662.542053f, 954.273621f};
// Just right of the visible area until the first touch.
constexpr Vec2 kMarkerStart{845.452698f, 688.499329f};
constexpr Vec2 kPanelPoint{-50, 0};

// The popup at 5000 has to stay above the language button at 500, and that above the panel and the
// video button at 100.
constexpr int kPanelZ = 100;
constexpr int kVideoZ = 100;
constexpr int kLanguageZ = 500;
constexpr int kPopupZ = 5000;

constexpr float kOpenFanAfter = 0.5f;
constexpr float kKeypadAfter = 1.0f;
constexpr float kFirstGateSeconds = 3.0f;
constexpr float kTitleGateSeconds = 1.5f;
constexpr float kVideoGateSeconds = 0.8f;

// Scales a design point to the window, each axis by its own factor: with factors 1.5 and 2, the
// title point (384, 850) becomes (576, 1700).
Vec2 design(Vec2 p) {
  Vec2 f = app::window_factors();
  return {p.x * f.x, p.y * f.y};
}

}  // namespace

bool Main_Screen::init() {
  set_anchor_point({0.5f, 1.0f});
  Vec2 f = app::window_factors();
  float m = app::mean_factor();

  add_settings_panel();
  menu_bg = add_sprite("Main_screen_BG.png", {384, 512}, f, 0);
  // A valid stored choice wins over the device language, which is asked only when there is none.
  int stored = app::stored_int(app::kLanguageKey);
  if (stored >= 1 && stored <= kLanguages) {
    IS_LANG_CHANGED(0);
  } else {
    std::string device = engine::Engine::current().services().device->language();
    show_title(numbered_title(device_title(device)));
  }

  dice_sprite =
      add_sprite("Main_Dice_Anim_1.png", kDicePoint, {1.5f * m, 1.5f * m}, 0,
                 {repeat_forever(animate(frame_names("Main_Dice_Anim_%d.png", 1, kDiceFrames), 0.1f))});
  // The pulse takes over from the starting scale 1.5 within the first second.
  play_button = add_sprite("Main_scren_Play.png", kDicePoint, {1.5f, 1.5f}, 0,
                           {repeat_forever(rotate_by(4.0f, 360)),
                            repeat_forever(sequence({scale_to(1.0f, 1.0f), scale_to(1.0f, 1.2f)}))});
  video_button = add_sprite("Setting_Video-Ads.png", kVideoPoint, {m, m}, kVideoZ,
                            {repeat_forever(sequence({scale_to(0.8f, 0.85f * m), scale_to(0.5f, m)}))});
  schedule_once(&Main_Screen::view_complete_SettingOPEN, kOpenFanAfter);
  add_language_button();

  listen_to_touches();
  close_gate_for(kFirstGateSeconds);
  touch_marker = add_sprite("Moving.png", kMarkerStart, f, 0);
  schedule_once(&Main_Screen::set_keypad_enable, kKeypadAfter);
  start_squeeze();
  return true;
}

// Takes the position in design units but applies the scale as given, so callers multiply by the
// window or mean factor themselves where they want it. When no sprite could be added the actions
// are dropped and null is returned, which is why users of the stored pointers check them.
engine::Sprite* Main_Screen::add_sprite(const std::string& picture, Vec2 at, Vec2 scale, int z,
                                        std::vector<engine::ActionPtr> actions) {
  engine::Sprite* sprite = screens::add_sprite(*this, picture, design(at), z);
  if (!sprite) return nullptr;
  sprite->set_scale(scale.x, scale.y);
  for (auto& a : actions) sprite->run_action(std::move(a));
  return sprite;
}

void Main_Screen::add_settings_panel() {
  auto panel = Baby_setting_panel::create();
  // The plain pointer must be taken before add_child receives the panel by move. It is null after
  // a failed creation, and view_complete_SettingOPEN relies on that.
  Mainscreen_setting = panel.get();
  if (!panel) return;
  panel->set_position(design(kPanelPoint));
  add_child(std::move(panel), kPanelZ);
}

// Sways the title between -3 and 3 degrees, one full swing a second, and makes it the sprite that
// spin_title and the hit test use.
void Main_Screen::show_title(const std::string& picture) {
  title_sprite = add_sprite(picture, kTitlePoint, {0.7f, 0.7f}, 0,
                            {repeat_forever(sequence({rotate_to(0.5f, -3), rotate_to(0.5f, 3)}))});
}

// Shows the title of the stored number without checking its range; init checks it before calling
// here. The float is ignored.
void Main_Screen::IS_LANG_CHANGED(float) {
  engine::log("lockopen");
  engine::log("ID%d", LanguageID);
  show_title(numbered_title(app::stored_int(app::kLanguageKey)));
}

void Main_Screen::add_language_button() {
  screens::Button button =
      screens::add_button(*this, "Multi_Button.png", design(kLanguagePoint), kLanguageZ, engine::kNoTag,
                        [this](engine::MenuItem* i) { MultiLang_clicked(i); });
  language_item = button.item;
  language_menu = button.menu;
  if (language_item) language_item->set_scale(app::mean_factor());
}

// The reopening is an action of this layer, so it depends on the layer still running its actions
// when the delay ends.
void Main_Screen::close_gate_for(float seconds) {
  app::set_touch_gate(false);
  run_action(sequence({delay(seconds), call([this] { set_touch_enable(); })}));
}

void Main_Screen::set_touch_enable() { app::set_touch_gate(true); }

void Main_Screen::spin_title() {
  if (title_sprite) title_sprite->run_action(rotate_by(1.0f, 360));
}

// Gives the menu its opening: sound, a 1.5 s pause for touches and one title spin, then a
// simulated press on panel button 1 to open the fan.
void Main_Screen::view_complete_SettingOPEN(float) {
  app::play_effect("Moorvale_Title.mp3");
  close_gate_for(kTitleGateSeconds);
  spin_title();
  // A fresh panel is closed, so the fan opens on every visit.
  if (Mainscreen_setting && !Mainscreen_setting->fan_open())
    Mainscreen_setting->panel_clicked(Mainscreen_setting->button(1));
}

// Opens the gate at once, whatever delay is still pending: the one from init would end at 3 s, the
// one from view_complete_SettingOPEN at 2 s.
void Main_Screen::set_keypad_enable(float) {
  set_keyboard_enabled(true);
  app::set_touch_gate(true);
}

void Main_Screen::MultiLang_clicked(engine::MenuItem*) {
  TapSound();
  if (auto popup = LanguageSelection::create()) add_child(std::move(popup), kPopupZ);
}

// A null target is never hit, so a picture that failed to load just does not answer.
bool Main_Screen::hit(const engine::Node* target, Vec2 p) const {
  if (!target) return false;
  engine::Rect box = target->bounding_box();
  // The marker sits on the touch point and widens every target by half its size.
  return box.contains(p) || (touch_marker && touch_marker->bounding_box().intersects(box));
}

bool Main_Screen::on_touch_began(const engine::Touch& touch) {
  // Used as a point of this layer as it stands; a squeeze is not undone.
  Vec2 p = touch.location;
  // The marker has to move before the tests below, because hit also compares its box with the
  // target's.
  if (touch_marker) touch_marker->set_position(p);
  // The first match wins, so where widened boxes overlap play goes before video and video before
  // the title.
  if (hit(play_button, p))
    play_clicked();
  else if (hit(video_button, p))
    video_clicked();
  else if (hit(title_sprite, p))
    title_clicked();
  return true;
}

void Main_Screen::play_clicked() {
  app::play_effect("PLay_button.wav");
  engine::Engine::current().director().replace_scene(LevelScreen::scene(),
                                                     {engine::TransitionKind::radial_wipe, 1.0f});
}

void Main_Screen::video_clicked() {
  TapSound();
  AdmobHelper::showVideo();
  close_gate_for(kVideoGateSeconds);
  engine::log("Video_ad");
}

void Main_Screen::title_clicked() {
  app::play_effect("Moorvale_Title.mp3");
  close_gate_for(kTitleGateSeconds);
  spin_title();
}

void Main_Screen::on_touch_ended(const engine::Touch& touch) {
  app::log_touch_location(touch.location);
}

void Main_Screen::on_key_released(engine::KeyCode key) {
  // Keys other than back are ignored here.
  if (key != engine::KeyCode::back) return;
  engine::log("You pressed back button");
  AdmobHelper::exitDialog();
}
