/*
 * Drives the game frame by frame and swaps its scenes. replace_scene() only parks a request in
 * pending_; frame() delivers input and network answers, advances the scenes, and then
 * carry_out_pending() makes the swap, after the callbacks of that step have returned. A timed swap
 * keeps the old scene in outgoing_, where it still advances and is drawn before the new one. Event
 * dispatch stays off from then until end_transition() cleans the old scene up.
 */
#include "engine/director.h"

#include <cstdio>

#include "engine/canvas.h"
#include "engine/events.h"
#include "engine/services.h"

namespace engine {

const char* transition_name(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::none: return "none";
    case TransitionKind::fade: return "fade";
    case TransitionKind::fade_tiles: return "tiles";
    case TransitionKind::radial_wipe: return "radial";
    case TransitionKind::in_out: return "in-out";
    case TransitionKind::shrink_grow: return "shrink-grow";
  }
  return "none";
}

Director::Director(Services& services, EventDispatcher& events) : services_(services), events_(events) {}

Director::~Director() {
  for (auto* scene : {running_.get(), outgoing_.get()})
    if (scene) scene->cleanup();
}

void Director::create_view(const std::string& name) {
  view_name_ = name;
  if (view_maker_) window_ = view_maker_(name);
}

// Scales each axis on its own and flips y: with a 960x640 window and a 480x320 design, pixel (0,
// 640) becomes (0, 0). An axis without a window size uses scale 1.
Vec2 Director::view_to_design(Vec2 pixel) const {
  float sx = window_.width > 0 ? design_.width / window_.width : 1;
  float sy = window_.height > 0 ? design_.height / window_.height : 1;
  return {pixel.x * sx, design_.height - pixel.y * sy};
}

void Director::run_with_scene(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  if (running_) {
    running_->set_running_root(false);
    running_->cleanup();
  }
  running_ = std::move(scene);
  running_->set_running_root(true);
}

void Director::replace_scene(std::shared_ptr<Scene> scene, Transition transition) {
  if (!scene) return;
  if (pending_) pending_->cleanup();  // overtaken: dropped unshown
  pending_ = std::move(scene);
  pending_transition_ = transition;
}

float Director::transition_progress() const {
  if (!outgoing_ || transition_.duration <= 0) return 1;
  return static_cast<float>(std::min(1.0, transition_elapsed_ / transition_.duration));
}

void Director::frame(float dt) {
  // Queued input and a pending scene stay where they are until the loop resumes.
  if (paused_) return;
  events_.dispatch_queued(running_.get());
  if (services_.http) services_.http->poll();
  // Keep both scenes alive for the whole step.
  auto incoming = running_;
  auto outgoing = outgoing_;
  if (outgoing) advance(*outgoing, dt);
  if (incoming) advance(*incoming, dt);
  if (outgoing_) {
    transition_elapsed_ += dt;
    // The small tolerance keeps rounding in the summed steps from holding the transition for one
    // more frame.
    if (transition_elapsed_ + 1e-6 >= transition_.duration) end_transition();
  }
  carry_out_pending();
}

void Director::advance(Node& root, float dt) {
  // Actions first, then timers, each over a snapshot of the tree; nodes added
  // during the frame start with the next one.
  std::vector<std::shared_ptr<Node>> nodes;
  root.visit([&](Node& n) { nodes.push_back(n.shared_from_this()); });
  // A callback may detach a node that is still in the snapshot. The root check skips it, and the
  // shared pointers keep it alive until both passes end.
  for (auto& n : nodes)
    if (n->root() == &root) n->advance_actions(dt);
  for (auto& n : nodes)
    if (n->root() == &root) n->advance_timers(dt);
}

void Director::end_transition() {
  if (!outgoing_) return;
  outgoing_->set_running_root(false);
  outgoing_->cleanup();
  outgoing_.reset();
  transition_ = {};
  transition_elapsed_ = 0;
  events_.set_enabled(true);
}

void Director::carry_out_pending() {
  if (!pending_) return;
  auto next = std::move(pending_);
  Transition t = pending_transition_;
  pending_.reset();
  // A change requested during a transition ends that transition first, or outgoing_ would be
  // overwritten without its cleanup. Ending it turns events back on, so this must come before they
  // are switched off below.
  if (outgoing_) end_transition();
  if (services_.trace) {
    char line[160];
    std::snprintf(line, sizeof line, "scene %s %s %g", next->screen_class().c_str(), transition_name(t.kind),
                  static_cast<double>(t.duration));
    services_.trace->record(line);
  }
  auto old = std::move(running_);
  running_ = std::move(next);
  running_->set_running_root(true);
  if (t.kind == TransitionKind::none || t.duration <= 0 || !old) {
    if (old) {
      old->set_running_root(false);
      old->cleanup();
    }
    return;
  }
  outgoing_ = std::move(old);
  transition_ = t;
  transition_elapsed_ = 0;
  events_.set_enabled(false);
}

void Director::draw(Canvas& canvas) const {
  // Transitions are drawn by the renderer from transition() and progress;
  // here each scene draws its own nodes.
  for (Scene* scene : {outgoing_.get(), running_.get()}) {
    if (!scene) continue;
    scene->visit([&](Node& n) {
      if (n.visible_in_tree()) n.draw(canvas, n.node_to_world());
    });
  }
}

}  // namespace engine
