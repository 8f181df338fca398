#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"

namespace engine {

class Node;

// A timed change of a node. step() advances by the frame delta; update(t)
// applies progress t (0..1, eased progress may overshoot). Instant actions
// have duration 0 and complete in the step that reaches them.
class Action {
 public:
  explicit Action(float duration) : duration_(duration) {}
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  float duration() const { return duration_; }
  Node* target() const { return target_; }
  bool done() const;
  bool stopped() const { return stopped_; }
  double elapsed() const { return elapsed_; }

  // Starts (or restarts) on a node; forever-actions restart their inner action.
  virtual void start(Node* target);
  virtual void step(float dt);
  virtual void update(float t) = 0;
  virtual bool is_forever() const { return false; }
  // Composite actions pass the stop on to what they hold.
  virtual void stop() { stopped_ = true; }

 protected:
  float duration_;
  Node* target_ = nullptr;
  double elapsed_ = 0;
  bool stopped_ = false;
};

using ActionPtr = std::shared_ptr<Action>;

namespace act {

ActionPtr move_to(float duration, Vec2 to);
// Relative and stackable: overlapping move-by actions add up.
ActionPtr move_by(float duration, Vec2 by);
ActionPtr scale_to(float duration, float scale);
ActionPtr scale_to(float duration, float scale_x, float scale_y);
ActionPtr rotate_to(float duration, float degrees);
ActionPtr rotate_by(float duration, float degrees);
ActionPtr jump_to(float duration, Vec2 to, float height, int jumps);
ActionPtr fade_in(float duration);
ActionPtr fade_out(float duration);
ActionPtr fade_to(float duration, unsigned char opacity);
ActionPtr delay(float duration);
ActionPtr call(std::function<void()> fn);
ActionPtr hide();
ActionPtr show();
ActionPtr place(Vec2 at);
// Shows each picture for delay_each seconds on a sprite; the last frame stays.
ActionPtr animate(std::vector<std::string> frames, float delay_each);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat_forever(ActionPtr inner);
ActionPtr ease(ActionPtr inner, easing::Kind kind, float rate = 1);
inline ActionPtr back_out(ActionPtr a) { return ease(std::move(a), easing::Kind::back_out); }
inline ActionPtr back_in_out(ActionPtr a) { return ease(std::move(a), easing::Kind::back_in_out); }
inline ActionPtr bounce_out(ActionPtr a) { return ease(std::move(a), easing::Kind::bounce_out); }
inline ActionPtr bounce_in_out(ActionPtr a) { return ease(std::move(a), easing::Kind::bounce_in_out); }
inline ActionPtr ease_in(ActionPtr a, float rate) { return ease(std::move(a), easing::Kind::ease_in, rate); }
inline ActionPtr ease_in_out(ActionPtr a, float rate) {
  return ease(std::move(a), easing::Kind::ease_in_out, rate);
}

// Frame names "fmt" filled with first..last, e.g. ("boy%d.png", 1, 10).
std::vector<std::string> frame_names(const char* format, int first, int last);

}  // namespace act
}  // namespace engine
