/*
 * Builds an animated picture from tables of design-size coordinates, starts the timer that leads
 * to the main menu and sends one connectivity probe. The timer alone decides when the scene
 * changes; the probe's answer is logged and may trigger squeeze_scale_seen. The window must be
 * measured before build_picture, since add_picture places and scales everything by sx and sy.
 */
#include "menus/Loading_Screen.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "app/probe.h"
#include "engine/engine.h"
#include "menus/Main_Screen.h"

using namespace engine::act;
using engine::ActionPtr;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// Trees are anchored at the foot, so rotating them sways the crown while the base stays put.
constexpr Vec2 kBottomCentre{0.5f, 0.0f};

// Clouds 1 and 3 drift from right to left, cloud 2 from left to right.
struct Drift {
  const char* picture;
  Vec2 from;
  Vec2 to;
};
// Clouds cross the sky and start again from where they came in.
constexpr Drift kClouds[] = {
    {"Cloud-1.png", {1000, 680}, {-200, 680}},
    {"Cloud-2.png", {-384, 830}, {850, 830}},
    {"Cloud-3.png", {1000, 950}, {-200, 950}},
};

// The second swing is the negative of first_angle, so neighbours lean opposite ways: tree 1 turns
// to -2 while tree 2 turns to 2.
struct Sway {
  const char* picture;
  Vec2 at;
  float first_angle;
};
constexpr Sway kTrees[] = {
    {"Tree-1.png", {252.216034f, 108.498505f}, -2},
    {"Tree-2.png", {396.978241f, 135.454239f}, 2},
    {"Tree-3.png", {528.761841f, 133.45752f}, -2},
};

struct Flight {
  Vec2 from;
  Vec2 to;
  float seconds;
  // Each bird comes back to a start point of its own, not its first place.
  Vec2 back_to;
};
// Unequal flight times keep the birds from moving in step: with the 0.1 s return, their laps last
// 5.1, 5.6 and 6.1 s.
constexpr Flight kBirds[] = {
    {{-30, 650.772095f}, {770, 940}, 5.0f, {-210, 650}},
    {{-120, 700.772095f}, {770, 740}, 5.5f, {-30, 650}},
    {{-210, 500.772095f}, {770, 840}, 6.0f, {-120, 650}},
};

// The sprite is hidden during the 0.1 s trip back, so nobody sees it dash across the sky.
ActionPtr cross_and_return(Vec2 to, float seconds, Vec2 back_to) {
  return repeat_forever(sequence({move_to(seconds, to), hide(), move_to(0.1f, back_to), show()}));
}

// Frame numbers start at 1; five bird frames at 0.2 s each make a loop of one second.
ActionPtr frames_forever(const char* format, int count, float each) {
  return repeat_forever(animate(frame_names(format, 1, count), each));
}

}  // namespace

bool Loading_Screen::init() {
  set_anchor_point({0.5f, 1.0f});
  app::set_touch_gate(true);
  set_keyboard_enabled(true);

  win_size = engine::Engine::current().director().visible_size();
  sx = win_size.width / engine::kDesignSize.width;
  sy = win_size.height / engine::kDesignSize.height;
  build_picture();

  schedule_once(&Loading_Screen::Replace_scene, 10.0f);
  listen_to_touches();
  auto& http = *engine::Engine::current().services().http;
  // The lambda captures a bare this, and the weak pointer passed beside it does not keep the
  // screen alive while the request is pending.
  http.get(app::probe_url(), weak_from_this(), [this](bool answered) { onHttpRequestCompleted(answered); });
  start_squeeze();
  return true;
}

// Returns null when the picture can't be created; callers test for that before running actions, so
// a missing file costs only its own figure. The raw pointer is taken before the move, because the
// sprite's ownership then passes to add_child.
engine::Sprite* Loading_Screen::add_picture(const char* picture, Vec2 anchor, Vec2 at) {
  auto sprite = engine::Sprite::create(picture);
  if (!sprite) return nullptr;
  sprite->set_anchor_point(anchor);
  sprite->set_position(at.x * sx, at.y * sy);
  sprite->set_scale(sx, sy);
  engine::Sprite* kept = sprite.get();
  add_child(std::move(sprite), 0);
  return kept;
}

// Every picture is added at z 0, so the stacking rests on the order of these calls, with the
// background first.
void Loading_Screen::build_picture() {
  background = add_picture("Loading_Background.png", kCentre, {384, 512});
  build_clouds_and_trees();
  build_birds();
  build_title_and_sign();
  build_children();
}

void Loading_Screen::build_clouds_and_trees() {
  // Pointers to the members let one loop fill them; entry i must match row i of the table.
  engine::Sprite** clouds[] = {&cloud1, &cloud2, &cloud3};
  for (int i = 0; i < 3; ++i) {
    const Drift& d = kClouds[i];
    if ((*clouds[i] = add_picture(d.picture, kCentre, d.from)))
      (*clouds[i])->run_action(cross_and_return(d.to, 12.0f, d.from));
  }
  engine::Sprite** trees[] = {&tree1, &tree2, &tree3};
  for (int i = 0; i < 3; ++i) {
    const Sway& s = kTrees[i];
    if ((*trees[i] = add_picture(s.picture, kBottomCentre, s.at)))
      (*trees[i])->run_action(
          repeat_forever(sequence({rotate_to(1.0f, s.first_angle), rotate_to(1.0f, -s.first_angle)})));
  }
}

void Loading_Screen::build_birds() {
  engine::Sprite** birds[] = {&bird1, &bird2, &bird3};
  for (int i = 0; i < 3; ++i) {
    const Flight& f = kBirds[i];
    // A bird that can't be created is skipped, and the others still fly.
    if (!(*birds[i] = add_picture("Bird-1.png", kCentre, f.from))) continue;
    (*birds[i])->run_action(cross_and_return(f.to, f.seconds, f.back_to));
    (*birds[i])->run_action(frames_forever("Bird-%d.png", 5, 0.2f));
  }
}

void Loading_Screen::build_title_and_sign() {
  if ((title_sprite = add_picture("Loding_Tamberly_Title.png", kCentre, {384, 1500}))) {
    // The title waits above the picture for 2 s and settles at 4 s, rocking all the while because
    // the second action runs beside the first.
    title_sprite->run_action(sequence({delay(2.0f), move_to(2.0f, {384 * sx, 800 * sy})}));
    title_sprite->run_action(repeat_forever(sequence({rotate_to(1.0f, 5), rotate_to(1.0f, -5)})));
  }
  if ((loading_sprite = add_picture("Loading-1.png", kCentre, {384, 480}))) {
    // Replaces the scale set by add_picture, so the sign stays invisible until it grows between 3
    // s and 6 s.
    loading_sprite->set_scale(0);
    loading_sprite->run_action(sequence({delay(3.0f), scale_to(3.0f, (sx + sy) / 2)}));
    loading_sprite->run_action(frames_forever("Loading-%d.png", 4, 0.5f));
  }
}

// The children enter in turn: the boy arrives from the right at 2 s, just as the girl sets off
// from the left to arrive at 4 s.
void Loading_Screen::build_children() {
  if ((boy = add_picture("boy1.png", kCentre, {800, 175.552643f}))) {
    boy->run_action(move_to(2.0f, {642.574829f * sx, 190.552643f * sy}));
    boy->run_action(frames_forever("boy%d.png", 10, 0.5f));
  }
  if ((girl = add_picture("girl1.png", kCentre, {-200, 175.552643f}))) {
    girl->run_action(sequence({delay(2.0f), move_to(2.0f, {135.414459f * sx, 190.552643f * sy})}));
    girl->run_action(frames_forever("girl%d.png", 10, 0.5f));
  }
}

// The fade takes one more second, so the menu stands alone about 11 s after init.
void Loading_Screen::Replace_scene(float) {
  auto next = Main_Screen::scene();
  engine::Engine::current().director().replace_scene(next, {engine::TransitionKind::fade, 1.0f});
}

// Neither answer touches the timer, so a device without a connection reaches the menu just as
// soon.
void Loading_Screen::onHttpRequestCompleted(bool answered) {
  if (!answered) {
    engine::log("No internet connection");
    return;
  }
  engine::log("Internet available");
  if (scale_view != 1.0f) squeeze_scale_seen();
}

bool Loading_Screen::on_touch_began(const engine::Touch&) { return true; }

void Loading_Screen::on_touch_moved(const engine::Touch&) {}

void Loading_Screen::on_touch_ended(const engine::Touch& touch) {
  app::log_touch_location(touch.location);
}

// Back is only logged here; it neither leaves the app nor shortens the wait.
void Loading_Screen::on_key_released(engine::KeyCode key) {
  if (key == engine::KeyCode::back) engine::log("You pressed back button");
}
