/*
 * Covers a screen with a prompt whose rate button opens a rate-us lock and whose cancel button
 * just clears the prompt away. init lays the parts out from design coordinates scaled to the
 * window, and the two button handlers later move those parts far outside it. The screen beneath
 * learns of the unlock from stored state such as get_rateus_item, not by a call from here.
 */
#include "screens/Rate_Us_Popup_screen.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "app/rate_us_lock.h"
#include "app/scene_registry.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;

namespace {
constexpr Vec2 kRatedAway{3000, 3000};
constexpr Vec2 kCancelledAway{2000, 2000};
constexpr float kRatedLeaveDelay = 1.0f;
}  // namespace

bool Rate_Us_Popup_screen::init() {
  app::set_touch_gate(true);
  set_keyboard_enabled(true);

  // sx and sy must be set before the first add_part call, which multiplies positions and scales by
  // them; a window twice the design width gives sx = 2 and puts a part designed for x 384 at x
  // 768.
  win_size = engine::Engine::current().director().visible_size();
  sx = win_size.width / engine::kDesignSize.width;
  sy = win_size.height / engine::kDesignSize.height;

  dimmer_menu = add_part_button("black_bg.png", 1000, {384, 512}, 1.0f,
                                &Rate_Us_Popup_screen::Button_TouchMethod, &dimmer_item);
  panel_sprite = add_part_sprite("rate_popup.png", {384, 512});
  title_sprite = add_part_sprite("rate_title.png", {384.997955f, 598.857361f});
  rate_menu = add_part_button("rateus_button.png", 2000, {293.14389f, 391.198425f}, 0.9f,
                              &Rate_Us_Popup_screen::rate_TouchMethod, &rate_item);
  // The item starts at 0.9 and from then on swings between 0.7 and 0.75, times the window factors,
  // each swing taking 0.8 s.
  if (rate_item)
    rate_item->run_action(repeat_forever(
        sequence({scale_to(0.8f, 0.7f * sx, 0.7f * sy), scale_to(0.8f, 0.75f * sx, 0.75f * sy)})));
  cancel_menu = add_part_button("cancel.png", 3000, {481.835602f, 391.198425f}, 0.7f,
                                &Rate_Us_Popup_screen::cancel_TouchMethod, &cancel_item);
  if (cancel_menu) cancel_menu->set_scale(sx, sy);

  listen_to_touches();
  app::set_touch_gate(true);
  return true;
}

// The callback comes in as a member pointer and is bound to this popup, so the popup must outlive
// the button. A missing picture leaves both the returned menu and *item null, so later uses have
// to check them.
engine::Menu* Rate_Us_Popup_screen::add_part_button(const char* picture, int tag, Vec2 at, float item_scale,
                                                    void (Rate_Us_Popup_screen::*callback)(engine::MenuItem*),
                                                    engine::MenuItem** item) {
  screens::Button b =
      screens::add_button(*this, picture, {at.x * sx, at.y * sy}, 0, tag,
                        [this, callback](engine::MenuItem* sender) { (this->*callback)(sender); });
  if (b.item) b.item->set_scale(item_scale * sx, item_scale * sy);
  *item = b.item;
  return b.menu;
}

engine::Sprite* Rate_Us_Popup_screen::add_part_sprite(const char* picture, Vec2 at) {
  engine::Sprite* sprite = screens::add_sprite(*this, picture, {at.x * sx, at.y * sy});
  if (sprite) sprite->set_scale(sx, sy);
  return sprite;
}

// An entry is null when its picture was missing, so users of this list test each one.
std::array<engine::Node*, 5> Rate_Us_Popup_screen::parts() const {
  return {dimmer_menu, panel_sprite, title_sprite, rate_item, cancel_item};
}

// The press itself earns the unlock: nothing here waits for an answer from the rating page. The
// value 2 is what show_lock_seen_open tests when a chooser is set up.
void Rate_Us_Popup_screen::rate_TouchMethod(engine::MenuItem*) {
  TapSound();
  AdmobHelper::rateUs();
  app::store_rate_us_unlock();
  get_rateus_item = 2;
  // The screen beneath opens its lock at its next frame; the popup stays a
  // second longer and still answers meanwhile.
  for (engine::Node* part : parts())
    if (part) part->run_action(sequence({delay(kRatedLeaveDelay), move_to(0.0f, kRatedAway)}));
}

void Rate_Us_Popup_screen::cancel_TouchMethod(engine::MenuItem*) {
  TapSound();
  for (engine::Node* part : parts())
    if (part) part->set_position(kCancelledAway);
}

// A press on the dimmer does nothing, not even a tap sound.
void Rate_Us_Popup_screen::Button_TouchMethod(engine::MenuItem*) {}

bool Rate_Us_Popup_screen::on_touch_began(const engine::Touch&) { return true; }

void Rate_Us_Popup_screen::on_touch_moved(const engine::Touch&) {}

void Rate_Us_Popup_screen::on_touch_ended(const engine::Touch& touch) {
  app::log_touch_location(touch.location);
}

void Rate_Us_Popup_screen::on_key_released(engine::KeyCode key) {
  if (key != engine::KeyCode::back) return;
  engine::log("You pressed back button");
  // The screen beneath hears the key after the popup and asks for its own
  // scene in the same frame; the last request of a frame wins.
  engine::Engine::current().director().replace_scene(app::scene_of("HelloWorld"));
}
