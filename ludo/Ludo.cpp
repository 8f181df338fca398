/*
 * Sets up a match's board, seats, names, crowns and tokens, and holds the scene's touch gate and
 * its way back to the chooser. init() runs the build steps in order. Pictures go through
 * add_picture(), which clears complete_ when one cannot be made, so the build carries on and
 * init() reports the failure at its end. Seat looks come from kLooks, while yard spots and finish
 * slots come from ludo::board_path() and ludo::seat_rules(). Panels and dice are made for all four
 * seats, names and tokens only for those seat_count() admits.
 */
#include "ludo/Ludo.h"

#include <algorithm>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/store.h"
#include "engine/engine.h"
#include "ludo/Ludo_LevelScreen.h"

using namespace engine::act;
using engine::Vec2;

namespace {

// Pictures and design-space places of one seat. add_picture() and build_name_labels() apply the
// window factors, so the numbers here stay unscaled.
struct SeatLook {
  Vec2 panel_at;
  bool turned;
  const char* dice_picture;
  Vec2 dice_at;
  Vec2 dice_anchor;
  // The middle of the coloured band along the yard's outer edge, where the
  // seat's name stands clear of the white inner yard.
  Vec2 name_at;
  const char* token_picture;
  const char* ring_picture;
  // Logged once per token made.
  const char* made_log;
};

// Indexed by seat number, so entry 0 is blank and loops over it start at 1.
constexpr SeatLook kLooks[ludo::kSeats + 1] = {
    {},
    {{200, 149},
     false,
     "dice_1.png",
     {197, 140},
     {0.6f, 1},
     {171.5f, 182},
     "cookery_1.png",
     "animashon 1.png",
     nullptr},
    {{98, 879},
     true,
     "dice_2.png",
     {99, 888},
     {0.4f, 0},
     {171.5f, 842},
     "cookery_2.png",
     "animeshon 2.png",
     "second.."},
    {{541, 879},
     true,
     "dice_3.png",
     {541.74f, 886.38f},
     {0.4f, 0},
     {599.5f, 842},
     "cookery_3.png",
     "animeshon 3.png",
     "thired.."},
    {{659, 150},
     false,
     "dice_4.png",
     {656.55f, 140.61f},
     {0.6f, 1},
     {599.5f, 182},
     "cookery_4.png",
     "animeshon 4.png",
     "fourth..."},
};

// A name longer than the yard's band is drawn smaller to fit it.
constexpr float kNameWidth = 236;

struct CrownPark {
  const char* picture;
  Vec2 at;
};

// Entry 0 has a null picture, so build_crowns() starts at 1. The spots lie far outside the board,
// which is centred on {384, 512}.
constexpr CrownPark kCrowns[4] = {
    {}, {"cruon 1.png", {1000, 3000}}, {"caruon 2.png", {1000, 6000}}, {"caruon 3.png", {6000, 6000}}};

}  // namespace

// Keeps seat loops inside the per-seat arrays whatever MAX_PLAYER holds: 0 gives 2, 3 stays 3 and
// 9 gives 4.
int Ludo::seat_count() { return std::clamp(MAX_PLAYER, 2, ludo::kSeats); }

bool Ludo::init() {
  whose_turn = 1;
  std::fill(entered_once.begin(), entered_once.end(), 1);
  touch_state = 1;
  const float m = app::mean_factor();
  bg_sprite = add_picture(*this, "PlayArea_bg.png", {384, 512}, 0);
  if (bg_sprite) bg_sprite->set_scale(m);
  set_anchor_point({0.5f, 1.0f});
  app::set_touch_gate(true);
  board_sprite = add_picture(*this, "PA_GameBoard.png", {384, 512}, 100);
  if (board_sprite) board_sprite->set_scale(m);
  build_seats();
  home_button = add_picture(*this, "Setting_Menu.png", {371.02f, 963.26f}, 100);
  if (home_button) home_button->set_scale_y(m);
  build_name_labels();
  build_crowns();
  create_play_area();
  listen_to_touches();
  set_keyboard_enabled(true);
  start_squeeze();
  return complete_;
}

// The returned pointer does not own the sprite, which is handed to the parent. It is null when the
// picture cannot be created, so callers check it before use.
engine::Sprite* Ludo::add_picture(engine::Node& parent, const char* picture, Vec2 at, int z) {
  auto sprite = engine::Sprite::create(picture);
  if (!sprite) {
    complete_ = false;
    return nullptr;
  }
  const Vec2 f = app::window_factors();
  sprite->set_position(at.x * f.x, at.y * f.y);
  engine::Sprite* kept = sprite.get();
  parent.add_child(std::move(sprite), z);
  return kept;
}

void Ludo::build_seats() {
  for (int p = 1; p <= ludo::kSeats; ++p) {
    const SeatLook& look = kLooks[p];
    if ((turn_panel[p] = add_picture(*this, "PA_Panel_0.png", look.panel_at, 1))) {
      turn_panel[p]->set_anchor_point({0.8f, 1});
      // Seat 1 has the first turn, so its panel alone begins at full size; the others exist at
      // scale 0.
      turn_panel[p]->set_scale(p == 1 ? 1 : 0);
      if (look.turned) turn_panel[p]->run_action(rotate_to(0.01f, 180));
    }
    if ((dice[p] = add_picture(*this, look.dice_picture, look.dice_at, 100))) {
      dice[p]->set_anchor_point(look.dice_anchor);
      dice[p]->set_scale(0);
      dice[p]->set_tag(ludo::kDiceNormal);
    }
  }
  // Every dice was made at scale 0. Seat 1's alone grows here, to 0.8 over one second after a
  // one-second wait.
  if (dice[1]) dice[1]->run_action(sequence({delay(1.0f), scale_to(1.0f, 0.8f)}));
}

void Ludo::build_name_labels() {
  for (int p = 1; p <= seat_count(); ++p) {
    auto label = engine::Label::create(app::stored_string(app::player_name_key(p)), "Marker Felt.ttf", 30);
    label->set_text_color({255, 255, 255});
    label->fit_to_width(kNameWidth);
    const SeatLook& look = kLooks[p];
    const Vec2 f = app::window_factors();
    label->set_position(look.name_at.x * f.x, look.name_at.y * f.y);
    // Seats across the board read their names from their own side.
    if (look.turned) label->set_scale(-1, -1);
    name_label[p] = label.get();
    add_child(std::move(label), 101);
  }
}

void Ludo::build_crowns() {
  for (int place = 1; place <= 3; ++place) {
    if ((crown[place] = add_picture(*this, kCrowns[place].picture, kCrowns[place].at, 130)))
      crown[place]->set_scale(0.4f);
  }
}

// path has to be filled before build_tokens() runs, because the yard spots are read from it.
// finish_slot is set for all four seats, playing or not.
void Ludo::create_play_area() {
  path = ludo::board_path();
  for (int p = 1; p <= ludo::kSeats; ++p) {
    finish_slot[p] = ludo::seat_rules(p).first_finish_slot;
    if (p <= seat_count()) build_tokens(p);
  }
}

void Ludo::build_tokens(int p) {
  const SeatLook& look = kLooks[p];
  const ludo::SeatRules& rules = ludo::seat_rules(p);
  for (int k = 1; k <= 4; ++k) {
    // {0, 0} only holds the place; the last loop moves the token to its yard spot.
    engine::Sprite* t = add_picture(*this, look.token_picture, {0, 0}, 120);
    token_sprite[p][k] = t;
    if (!t) continue;
    t->set_scale(0.7f);
    t->set_tag(ludo::kInYard);
    if (look.made_log) engine::log("%s", look.made_log);
    // A child of the token, so it travels with it and {20, 20} counts in the token's own space.
    engine::Sprite* ring = add_picture(*t, look.ring_picture, {20, 20}, -121);
    token_ring[p][k] = ring;
    if (!ring) continue;
    ring->set_scale(0.7f);
    ring->set_tag(ludo::kInYard);
    ring->set_visible(false);
  }
  // token() finds sprites through this order, so it starts with each token in its own slot: k = 3
  // gives sprite 3. token_sprite ends at slot 4, so entry 5 must not be looked up through token().
  token_order[p] = {0, 1, 2, 3, 4, 5};
  token_pos[p].assign(6, rules.yard_value);
  for (int k = 1; k <= 4; ++k)
    if (token_sprite[p][k]) token_sprite[p][k]->set_position(path[rules.yard_spot_base + k]);
}

void Ludo::on_key_released(engine::KeyCode key) {
  if (key != engine::KeyCode::back) return;
  engine::log("You pressed back button");
  leave_for_chooser();
}

void Ludo::leave_for_chooser() {
  auto chooser = Ludo_LevelScreen::scene();
  engine::Engine::current().director().replace_scene(chooser, {engine::TransitionKind::fade_tiles, 1.0f});
}

// The float is the argument a scheduled callback receives; both functions ignore it.
void Ludo::touch_off(float) { app::set_touch_gate(false); }
void Ludo::touch_on(float) { app::set_touch_gate(true); }

// A re-enable already on its way would keep its own, possibly earlier, time
// and drop this one; a gate switched off after it would then stay off.
void Ludo::touch_on_after(float seconds) {
  unschedule(&Ludo::touch_on);
  schedule_once(&Ludo::touch_on, seconds);
}
