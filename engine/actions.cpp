#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {
constexpr double kSlack = 1e-6;  // 1/60 steps do not add up exactly in binary

// Not clamped: progress above 1 goes past b, which is how an eased overshoot reaches the node.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// The slack ends a 1 s action at 0.9999999 s instead of a frame later. With duration 0 this is
// true straight after start().
bool Action::done() const { return elapsed_ + kSlack >= duration_; }

// Overrides call this first. Clearing all three fields lets one object run again; the node is held
// by a raw pointer, not owned.
void Action::start(Node* target) {
  target_ = target;
  elapsed_ = 0;
  stopped_ = false;
}

void Action::step(float dt) {
  elapsed_ += dt;
  // Returns before the division by zero below; update(1) then runs on each step, not just the
  // first.
  if (duration_ <= 0) {
    update(1);
    return;
  }
  // The finishing step passes exactly 1, so the end value does not depend on how the frames fell.
  update(done() ? 1.0f : static_cast<float>(elapsed_ / duration_));
}

namespace {

// Writes absolute positions from the point read at start(), so it overrides any other movement
// made meanwhile.
class MoveTo : public Action {
 public:
  MoveTo(float d, Vec2 to) : Action(d), to_(to) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->position();
  }
  void update(float t) override { target_->set_position(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

 private:
  Vec2 from_, to_;
};

class MoveBy : public Action {
 public:
  MoveBy(float d, Vec2 by) : Action(d), by_(by) {}
  void start(Node* t) override {
    Action::start(t);
    last_ = 0;
  }
  void update(float t) override {
    // Adds only the progress since the last update, so other movers' changes survive: by 100,
    // progress 0.25 and then 0.5 adds 25 twice. An overshoot that swings back gives a negative
    // share and is undone.
    target_->set_position(target_->position() + by_ * (t - last_));
    last_ = t;
  }

 private:
  Vec2 by_;
  float last_ = 0;
};

class ScaleTo : public Action {
 public:
  ScaleTo(float d, float sx, float sy) : Action(d), to_x_(sx), to_y_(sy) {}
  void start(Node* t) override {
    Action::start(t);
    from_x_ = t->scale_x();
    from_y_ = t->scale_y();
  }
  void update(float t) override { target_->set_scale(lerp(from_x_, to_x_, t), lerp(from_y_, to_y_, t)); }

 private:
  float from_x_ = 1, from_y_ = 1, to_x_, to_y_;
};

class RotateTo : public Action {
 public:
  RotateTo(float d, float degrees) : Action(d), to_(degrees) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->rotation();
    // The shorter way round.
    delta_ = std::fmod(to_ - from_, 360.0f);
    // The remainder keeps its sign: from 350 to 10 it is -340, which becomes 20, so the node ends
    // at 370 rather than 10. A half turn keeps its direction.
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
  }
  void update(float t) override { target_->set_rotation(from_ + delta_ * t); }

 private:
  float from_ = 0, to_, delta_ = 0;
};

// Keeps full turns, so 720 spins twice. Unlike MoveBy it sets absolute values, so overlapping
// turns do not add up.
class RotateBy : public Action {
 public:
  RotateBy(float d, float degrees) : Action(d), by_(degrees) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->rotation();
  }
  void update(float t) override { target_->set_rotation(from_ + by_ * t); }

 private:
  float from_ = 0, by_;
};

class JumpTo : public Action {
 public:
  JumpTo(float d, Vec2 to, float height, int jumps) : Action(d), to_(to), height_(height), jumps_(jumps) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->position();
  }
  void update(float t) override {
    // The position within the current hop. With 2 jumps and height 50, t = 0.25 gives 0.5 and a
    // lift of 50 * 4 * 0.25 = 50; t = 0.5 gives 0, a landing.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // Without this, progress eased past 1 would begin another hop.
    if (t >= 1) frac = 0;
    float lift = height_ * 4 * frac * (1 - frac);
    target_->set_position(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t) + lift);
  }

 private:
  Vec2 from_, to_;
  float height_;
  int jumps_;
};

class FadeTo : public Action {
 public:
  FadeTo(float d, unsigned char to) : Action(d), to_(to) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->opacity();
  }
  void update(float t) override {
    // The cap matters when easing overshoots: from 0 to 255, t = 1.1 would give 280.5, too much
    // for an unsigned char.
    target_->set_opacity(static_cast<unsigned char>(std::lround(lerp(from_, to_, std::fmin(t, 1.0f)))));
  }

 private:
  float from_ = 255;
  float to_;
};

class Delay : public Action {
 public:
  explicit Delay(float d) : Action(d) {}
  void update(float) override {}
};

// Instant: runs once when reached.
class Instant : public Action {
 public:
  explicit Instant(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
  void start(Node* t) override {
    Action::start(t);
    fired_ = false;
  }
  void update(float) override {
    // A zero-duration step() and Spawn both send update(1) again on later frames; the flag keeps
    // it to one call per start(). It is set before the call, so a nested update cannot fire it
    // twice.
    if (fired_) return;
    fired_ = true;
    fn_(target_);
  }

 private:
  std::function<void(Node*)> fn_;
  bool fired_ = false;
};

// A long animation's frames are made ready a few ahead of the one shown,
// not all at once, so that they are not all held decoded together.
constexpr std::size_t kFramesPreparedAhead = 8;

class Animate : public Action {
 public:
  Animate(std::vector<std::string> frames, float each)
      : Action(each * static_cast<float>(frames.size())), frames_(std::move(frames)) {
    for (std::size_t i = 0; i < std::min(frames_.size(), kFramesPreparedAhead); ++i)
      prepare_picture(frames_[i]);
  }
  void update(float t) override {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty()) return;
    auto n = frames_.size();
    auto index = static_cast<std::size_t>(std::fmax(0.0f, t) * static_cast<float>(n));
    if (index >= n) index = n - 1;
    if (index != shown_) {
      shown_ = index;
      sprite->set_picture(frames_[index]);
      if (n > kFramesPreparedAhead) prepare_picture(frames_[(index + kFramesPreparedAhead) % n]);
    }
  }
  void start(Node* t) override {
    Action::start(t);
    shown_ = static_cast<std::size_t>(-1);
  }

 private:
  std::vector<std::string> frames_;
  std::size_t shown_ = static_cast<std::size_t>(-1);
};

float total_duration(const std::vector<ActionPtr>& steps) {
  float d = 0;
  for (auto& s : steps) d += s->duration();
  return d;
}

float longest_duration(const std::vector<ActionPtr>& parts) {
  float d = 0;
  for (auto& p : parts) d = std::fmax(d, p->duration());
  return d;
}

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : Action(total_duration(steps)), steps_(std::move(steps)) {}
  void start(Node* t) override {
    Action::start(t);
    current_ = 0;
    current_started_ = false;
  }
  void update(float t) override {
    double now = duration_ > 0 ? static_cast<double>(t) * duration_ : 0;
    if (t >= 1) now = duration_;
    double begin = 0;
    for (std::size_t i = 0; i < current_; ++i) begin += steps_[i]->duration();
    // One update may pass several steps. With a 0.5 s delay, a call and a 0.5 s move, now = 0.6
    // ends the delay, fires the call and starts the move at progress 0.2.
    while (current_ < steps_.size()) {
      auto& step = steps_[current_];
      // Eased progress can swing back before this step's begin; finished steps are not undone, the
      // sequence just waits.
      if (now + kSlack < begin) return;
      if (!current_started_) {
        // Started only when reached, so the step reads the node as the steps before left it.
        step->start(target_);
        current_started_ = true;
      }
      double end = begin + step->duration();
      bool finished = now + kSlack >= end;
      step->update(finished || step->duration() <= 0 ? 1.0f
                                                     : static_cast<float>((now - begin) / step->duration()));
      // A step may stop the node's actions, and so this sequence.
      if (stopped_) return;
      if (!finished) return;
      ++current_;
      current_started_ = false;
      begin = end;
    }
  }

  void stop() override {
    Action::stop();
    for (auto& s : steps_) s->stop();
  }

 private:
  std::vector<ActionPtr> steps_;
  std::size_t current_ = 0;
  bool current_started_ = false;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : Action(longest_duration(parts)), parts_(std::move(parts)) {}
  void start(Node* t) override {
    Action::start(t);
    for (auto& p : parts_) p->start(t);
  }
  void update(float t) override {
    double now = static_cast<double>(t) * duration_;
    for (auto& p : parts_) {
      float d = p->duration();
      // Each part runs on its own clock: with parts of 1 s and 2 s, t = 0.75 is 1.5 s, giving 1
      // and 0.75. Finished parts keep receiving 1, so a finished MoveTo goes on holding its place.
      float local = (d <= 0 || t >= 1) ? 1.0f : static_cast<float>(std::fmin(1.0, now / d));
      p->update(local);
      if (stopped_) return;
    }
  }

  void stop() override {
    Action::stop();
    for (auto& p : parts_) p->stop();
  }

 private:
  std::vector<ActionPtr> parts_;
};

class RepeatForever : public Action {
 public:
  // Duration 0 makes done() true from the start, so whoever runs this must ask is_forever() first.
  explicit RepeatForever(ActionPtr inner) : Action(0), inner_(std::move(inner)) {}
  bool is_forever() const override { return true; }
  void start(Node* t) override {
    Action::start(t);
    inner_->start(t);
  }
  void step(float dt) override {
    inner_->step(dt);
    // Carry what is left of the frame into the next round; an instant inner
    // action runs once per frame.
    while (!stopped_ && inner_->done()) {
      double left = inner_->elapsed() - inner_->duration();
      // start() clears the inner action's stopped flag, so the loop has to test stopped_ before
      // coming here or a stop from a callback would be lost. An inner action of 0.25 s given a 0.6
      // s frame restarts twice, with 0.35 s and then 0.1 s left.
      inner_->start(target_);
      if (inner_->duration() <= 0 || left <= kSlack) break;
      inner_->step(static_cast<float>(left));
    }
  }
  // The work is in step(). Sequence, Spawn and Eased call only update(), so inside them the inner
  // action would not advance.
  void update(float) override {}
  void stop() override {
    Action::stop();
    inner_->stop();
  }

 private:
  ActionPtr inner_;
};

class Eased : public Action {
 public:
  Eased(ActionPtr inner, easing::Kind kind, float rate)
      : Action(inner->duration()), inner_(std::move(inner)), kind_(kind), rate_(rate) {}
  void start(Node* t) override {
    Action::start(t);
    inner_->start(t);
  }
  // Only the progress is bent, so easing a sequence eases it as a whole. The end is pinned to 1
  // whatever the curve returns there.
  void update(float t) override { inner_->update(t >= 1 ? 1.0f : easing::apply(kind_, t, rate_)); }
  void stop() override {
    Action::stop();
    inner_->stop();
  }

 private:
  ActionPtr inner_;
  easing::Kind kind_;
  float rate_;
};

}  // namespace

namespace act {

// Each call makes a new object. An action holds its own target and progress, so one object cannot
// run on two nodes at once.
ActionPtr move_to(float d, Vec2 to) { return std::make_shared<MoveTo>(d, to); }
ActionPtr move_by(float d, Vec2 by) { return std::make_shared<MoveBy>(d, by); }
ActionPtr scale_to(float d, float s) { return std::make_shared<ScaleTo>(d, s, s); }
ActionPtr scale_to(float d, float sx, float sy) { return std::make_shared<ScaleTo>(d, sx, sy); }
ActionPtr rotate_to(float d, float degrees) { return std::make_shared<RotateTo>(d, degrees); }
ActionPtr rotate_by(float d, float degrees) { return std::make_shared<RotateBy>(d, degrees); }
ActionPtr jump_to(float d, Vec2 to, float height, int jumps) {
  return std::make_shared<JumpTo>(d, to, height, jumps);
}
// Starts from the node's present opacity, so a node already at 255 shows no change.
ActionPtr fade_in(float d) { return std::make_shared<FadeTo>(d, 255); }
ActionPtr fade_out(float d) { return std::make_shared<FadeTo>(d, 0); }
ActionPtr fade_to(float d, unsigned char opacity) { return std::make_shared<FadeTo>(d, opacity); }
ActionPtr delay(float d) { return std::make_shared<Delay>(d); }
ActionPtr call(std::function<void()> fn) {
  return std::make_shared<Instant>([fn = std::move(fn)](Node*) { fn(); });
}
ActionPtr hide() {
  return std::make_shared<Instant>([](Node* n) { n->set_visible(false); });
}
ActionPtr show() {
  return std::make_shared<Instant>([](Node* n) { n->set_visible(true); });
}
ActionPtr place(Vec2 at) {
  return std::make_shared<Instant>([at](Node* n) { n->set_position(at); });
}
ActionPtr animate(std::vector<std::string> frames, float each) {
  return std::make_shared<Animate>(std::move(frames), each);
}
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_shared<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_shared<Spawn>(std::move(parts)); }
ActionPtr repeat_forever(ActionPtr inner) { return std::make_shared<RepeatForever>(std::move(inner)); }
ActionPtr ease(ActionPtr inner, easing::Kind kind, float rate) {
  return std::make_shared<Eased>(std::move(inner), kind, rate);
}

// The format must take exactly one int. Both ends are included, first > last gives an empty list,
// and names are cut at 255 characters.
std::vector<std::string> frame_names(const char* format, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, i);
    names.emplace_back(buf);
  }
  return names;
}

}  // namespace act
}  // namespace engine
