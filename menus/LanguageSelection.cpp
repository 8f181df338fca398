/*
 * Lays the popup out from design-size coordinates and sends every button to one handler, which
 * tells them apart by tag. The window is measured first because the builders place and scale with
 * sx and sy. init returns false at the first button that can't be created, while a missing panel
 * picture is tolerated.
 */
#include "menus/LanguageSelection.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "app/store.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "menus/Main_Screen.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;

namespace {

// Both tags must stay outside 0 to kLanguages - 1, or the handler would take the dimmer or the
// close button for a language.
constexpr int kDimmerTag = 1000;
constexpr int kCloseTag = 420;
constexpr int kCloseZ = 100;
constexpr Vec2 kCloseFrom{-670, 860};
constexpr Vec2 kCloseTo{670, 860};
// Far outside the window: a closed popup stays attached but out of reach.
constexpr Vec2 kGone{564654592, 56456456};
constexpr float kPanelSlide = 500;

// Button i lies in column i mod 3 and row i div 3.
constexpr float kColumnX[] = {180, 380, 580};
// Four rows of three give twelve places for eleven buttons: the last, i = 10, lies in column 1 of
// row 3, at 380, 235.
constexpr float kRowY[] = {740, 570, 400, 235};

// Pictures count from 1 and indexes from 0, so index 0 gives Language_1.png.
std::string language_picture(int index) { return "Language_" + std::to_string(index + 1) + ".png"; }

engine::ActionPtr pulse_between(float from, float to) {
  return repeat_forever(sequence({scale_to(1.0f, from), scale_to(1.0f, to)}));
}

}  // namespace

bool LanguageSelection::init() {
  set_anchor_point({0.5f, 1.0f});
  app::set_touch_gate(true);
  win_size = engine::Engine::current().director().visible_size();
  sx = win_size.width / engine::kDesignSize.width;
  sy = win_size.height / engine::kDesignSize.height;
  return add_dimmer() && add_close_button() && add_language_buttons();
}

engine::MenuItem* LanguageSelection::add_button(const std::string& picture, int tag, Vec2 at, int z,
                                                engine::Menu** menu) {
  screens::Button button =
      screens::add_button(*this, picture, at, z, tag, [this](engine::MenuItem* i) { Button_TouchMethod(i); });
  *menu = button.menu;
  return button.item;
}

bool LanguageSelection::add_dimmer() {
  dimmer_item =
      add_button("black_bg.png", kDimmerTag, {win_size.width / 2, win_size.height / 2}, 0, &dimmer_menu);
  if (!dimmer_item) return false;
  dimmer_item->set_scale(sx, sy);
  if (auto panel = engine::Sprite::create("popup.png")) {
    // The panel is a child of the dimmer, so its centre comes from the dimmer's content size and
    // not from the window.
    engine::Size dim = dimmer_item->content_size();
    Vec2 centre{dim.width / 2, dim.height / 2};
    panel->set_position(centre.x - kPanelSlide, centre.y);
    panel->run_action(move_to(1.0f, centre));
    dimmer_item->add_child(std::move(panel), 0);
  }
  return true;
}

bool LanguageSelection::add_close_button() {
  close_item =
      add_button("PopUp_Close.png", kCloseTag, {kCloseFrom.x * sx, kCloseFrom.y * sy}, kCloseZ, &close_menu);
  if (!close_item) return false;
  close_item->set_anchor_point({0.5f, 1.0f});
  close_item->set_scale((sx + sy) / 2);
  close_item->run_action(pulse_between(0.9f, 0.8f));
  close_menu->set_visible(false);
  // The menu travels for a second while hidden and waits another, so the button shows at 2 s,
  // already in place.
  close_menu->run_action(sequence({move_to(1.0f, {kCloseTo.x * sx, kCloseTo.y * sy}), delay(1.0f), show()}));
  return true;
}

bool LanguageSelection::add_language_buttons() {
  float avg = (sx + sy) / 2;
  for (int i = 0; i < kLanguages; ++i) {
    Vec2 at{kColumnX[i % 3] * sx, kRowY[i / 3] * sy};
    engine::MenuItem* item = add_button(language_picture(i), i, at, 0, &language_button_menu[i]);
    if (!item) return false;
    language_button[i] = item;
    item->set_scale(0.7f * avg);
    item->set_visible(false);
    // The two actions run side by side: the pulse is already going when the button appears after a
    // second.
    item->run_action(sequence({delay(1.0f), show()}));
    item->run_action(pulse_between(0.7f * avg, 0.6f * avg));
  }
  return true;
}

void LanguageSelection::Button_TouchMethod(engine::MenuItem* item) {
  if (!item) return;
  int tag = item->tag();
  TapSound();
  if (tag == kCloseTag) {
    set_position(kGone);
    return;
  }
  // The dimmer's tag ends here: it takes the tap and plays the sound, but changes nothing.
  if (tag < 0 || tag >= kLanguages) return;
  // LanguageID counts from 0 and the stored value from 1: button 4 sets LanguageID to 4 and stores
  // 5.
  LanguageID = tag;
  engine::log("lang_id%d", LanguageID);
  app::store_int(app::kLanguageKey, tag + 1);
  engine::Engine::current().director().replace_scene(Main_Screen::scene());
}
