/*
 * Runs a stack of five buttons that fans out and folds back, with a variant table deciding the
 * pictures, pulses and extras of the two panel kinds. set_up has to succeed before the panel is
 * used, because the click, enable and fan code takes the variant and button pointers unchecked. A
 * press goes through panel_clicked, which disables the menus, schedules their return and then acts
 * on the item's tag. The sound button changes the shared is_music_on flag, which set_up also reads
 * for its picture and volumes.
 */
#include "screens/settings_fan_panel.h"

#include <vector>

#include "app/globals.h"
#include "app/helpers.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;

namespace {

// Every pulse ends at scale 1.0, which pulse turns into the resting scale given by add_button, so
// a button returns to its size. The longest takes 0.3 + 0.3 + 0.2 = 0.8 s, less than the
// one-second lock.
constexpr PanelPulse kDeepPulse{3, {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}}};
// Only two steps count here; the third array element is zero, and a count of 3 would shrink the
// button to nothing.
constexpr PanelPulse kLightPulse{2, {{0.9f, 0.2f}, {1.0f, 0.2f}}};
constexpr PanelPulse kDipPulse{3, {{0.5f, 0.3f}, {1.0f, 0.3f}, {1.0f, 0.2f}}};
constexpr PanelPulse kSharePulse{2, {{0.5f, 0.2f}, {1.0f, 0.2f}}};

constexpr FanPanelVariant kVariants[] = {
    {"Baby_setting_panel", "Setting_Rate-Us.png", true, kDeepPulse, kDeepPulse, kSharePulse, true, false},
    {"Setting_Playarea", "Setting_Menu.png", false, kLightPulse, kDipPulse, kSharePulse, false, true},
};

constexpr const char* kSoundOn = "Setting_Sound-On.png";
constexpr const char* kSoundOff = "Setting_Sound-Off.png";
constexpr float kMusicVolume = 0.2f;
constexpr float kLockSeconds = 1.0f;

// Buttons are made in this order, so button 1 lies on top of the closed stack.
constexpr int kMakingOrder[] = {2, 3, 5, 4, 1};
constexpr Vec2 kStackSpot{100, 100};
constexpr int kButtonZ = 100;

// Fanning out, button i moves 100 * (i - 1) units over 0.5 + 0.2 * (i - 1) s.
constexpr float kFanStep = 100;
constexpr float kFirstMoveSeconds = 0.5f;
constexpr float kMoveSecondsStep = 0.2f;

// An unknown direction gives a zero vector, so the moves still run but the buttons stay put.
Vec2 fan_unit(int direction) {
  switch (direction) {
    case 1:
      return {0, -1};
    case 2:
      return {0, 1};
    case 3:
      return {1, 0};
    case 4:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

engine::Audio& audio() { return *engine::Engine::current().services().audio; }

}  // namespace

// The result points into a constant table, so it stays valid and may be kept.
const FanPanelVariant* fan_panel_variant(std::string_view panel_class) {
  for (const auto& v : kVariants)
    if (v.panel == panel_class) return &v;
  return nullptr;
}

bool SettingsFanPanel::set_up(std::string_view panel_class, int& fan_direction) {
  variant_ = fan_panel_variant(panel_class);
  if (!variant_) return false;
  button_count = kButtons;
  // Kept by address, so fan reads the current direction at each press; the int must live as long
  // as the panel uses it.
  fan_direction_ = &fan_direction;
  fan_direction = 3;
  const char* pictures[kButtons + 1] = {nullptr,
                                        "Setting_Setting.png",
                                        variant_->button2_picture,
                                        is_music_on ? kSoundOn : kSoundOff,
                                        "Setting_More.png",
                                        "Setting_Share.png"};
  // A missing picture stops the set-up at once and leaves the later buttons null, so a panel whose
  // set_up returned false must not be pressed.
  for (int tag : kMakingOrder)
    if (!add_button(tag, pictures[tag])) return false;
  apply_sound_state();
  // The layer itself claims no touch; only its buttons react.
  listen_to_touches();
  return true;
}

bool SettingsFanPanel::add_button(int tag, const char* picture) {
  Vec2 f = app::window_factors();
  screens::Button button = screens::add_button(*this, picture, {kStackSpot.x * f.x, kStackSpot.y * f.y}, kButtonZ,
                                           tag, [this](engine::MenuItem* i) { panel_clicked(i); });
  if (!button.item) return false;
  button.item->set_scale(app::mean_factor());
  button_item[tag] = button.item;
  button_menu[tag] = button.menu;
  return true;
}

void SettingsFanPanel::apply_sound_state() {
  if (!is_music_on) {
    audio().set_effects_volume(0);
    audio().set_music_volume(0);
    return;
  }
  audio().set_music_volume(kMusicVolume);
  audio().set_effects_volume(1.0f);
  audio().resume_music();
}

// The range check makes tag 0, the unused slot, and tags above 5 return null.
engine::MenuItem* SettingsFanPanel::button(int tag) const {
  return tag >= 1 && tag <= kButtons ? button_item[tag] : nullptr;
}

void SettingsFanPanel::panel_desable(float) {
  for (int i = 1; i <= button_count; ++i) button_menu[i]->set_enabled(false);
}

void SettingsFanPanel::panel_enable(float) {
  for (int i = 1; i <= button_count; ++i) button_menu[i]->set_enabled(true);
}

void SettingsFanPanel::panel_clicked(engine::MenuItem* item) {
  if (!item) return;
  int tag = item->tag();
  // Disabled menus do not stop a direct call to this method, so an owner's call acts during the
  // lock as well and restarts it.
  panel_desable(0);
  // The lock lasts one second from this press, even when one is still running.
  unschedule(&SettingsFanPanel::panel_enable);
  schedule_once(&SettingsFanPanel::panel_enable, kLockSeconds);
  TapSound();
  switch (tag) {
    case 1:
      fan();
      break;
    case 2:
      pulse(item, variant_->button2_and_sound_pulse);
      if (variant_->button2_rates) {
        engine::log("RATE US");
        AdmobHelper::rateUs();
      }
      break;
    case 3:
      pulse(item, variant_->button2_and_sound_pulse);
      switch_sound();
      break;
    case 4:
      pulse(item, variant_->more_games_pulse);
      engine::log("More_games");
      AdmobHelper::moreGames();
      break;
    case 5:
      if (variant_->share_taps_twice) TapSound();
      pulse(item, variant_->share_pulse);
      if (variant_->share_logs) engine::log("SHARE IT");
      AdmobHelper::shareApp();
      break;
    default:
      break;
  }
}

// Opening to the right moves buttons 1 to 5 by 0, 100, 200, 300 and 400 units, times the window
// factor, in 0.5, 0.7, 0.9, 1.1 and 1.3 s; closing uses the same distances negated. The direction
// and the window factors must not change while the fan is open, or the buttons miss the stack spot
// on the way back.
void SettingsFanPanel::fan() {
  float step = is_open ? -kFanStep : kFanStep;
  // The flag flips when the moves start, not when they end; the slowest outlasts the lock, so the
  // next press can come while buttons are still moving.
  is_open = !is_open;
  Vec2 f = app::window_factors();
  Vec2 unit = fan_unit(*fan_direction_);
  Vec2 way{unit.x * f.x, unit.y * f.y};
  float d = 0;
  float seconds = kFirstMoveSeconds;
  for (int i = 1; i <= button_count; ++i) {
    // Relative moves add up, so a close during an open still ends on the spot.
    button_menu[i]->run_action(sequence({delay(0), back_out(move_by(seconds, way * d))}));
    d += step;
    seconds += kMoveSecondsStep;
  }
}

// Sound is switched through the two volumes alone: nothing is paused here, and switching on
// restores 1.0 for effects and 0.2 for music.
void SettingsFanPanel::switch_sound() {
  if (!is_music_on) {
    is_music_on = true;
    set_sound_picture(kSoundOn);
    audio().set_effects_volume(1.0f);
    audio().set_music_volume(kMusicVolume);
    // The press's own tap played at volume 0.
    TapSound();
    return;
  }
  is_music_on = false;
  set_sound_picture(kSoundOff);
  audio().set_effects_volume(0);
  audio().set_music_volume(0);
}

void SettingsFanPanel::set_sound_picture(const char* picture) {
  // Both pictures change together, or the button would show the old state while held down.
  button_item[3]->set_normal_picture(picture);
  button_item[3]->set_pressed_picture(picture);
}

void SettingsFanPanel::pulse(engine::MenuItem* item, const PanelPulse& p) {
  float m = app::mean_factor();
  std::vector<engine::ActionPtr> steps;
  // With a mean factor of 1.5, the deep pulse's 0.5, 1.2 and 1.0 become scales of 0.75, 1.8 and
  // 1.5.
  for (int i = 0; i < p.steps; ++i) steps.push_back(scale_to(p.step[i].seconds, p.step[i].scale * m));
  item->run_action(sequence(std::move(steps)));
}
