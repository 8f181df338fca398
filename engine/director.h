#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"

namespace engine {

class Canvas;
class EventDispatcher;
struct Services;

enum class TransitionKind { none, fade, fade_tiles, radial_wipe, in_out, shrink_grow };

struct Transition {
  TransitionKind kind = TransitionKind::none;
  float duration = 0;
};

const char* transition_name(TransitionKind kind);

// Owns the running scene and the frame. One frame: queued input is
// dispatched, answers of the network are delivered, actions then timers
// advance, a pending scene change is carried out.
class Director {
 public:
  Director(Services& services, EventDispatcher& events);
  ~Director();

  void run_with_scene(std::shared_ptr<Scene> scene);
  // Carried out at the end of the frame; the last request of a frame wins.
  void replace_scene(std::shared_ptr<Scene> scene, Transition transition = {});

  Scene* running_scene() const { return running_.get(); }
  // The scene being faded out while a transition runs, else nothing.
  Scene* outgoing_scene() const { return outgoing_.get(); }
  const Transition& transition() const { return transition_; }
  // 0..1 while a transition runs.
  float transition_progress() const;
  bool in_transition() const { return outgoing_ != nullptr; }

  void frame(float dt);
  void draw(Canvas& canvas) const;

  // The frame loop: while paused, frame() does nothing.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  // The render view. A platform that makes its own view sets a view maker;
  // create_view() then asks it for a view of that name (the window title).
  using ViewMaker = std::function<Size(const std::string& name)>;
  void set_view_maker(ViewMaker maker) { view_maker_ = std::move(maker); }
  bool has_view() const { return !view_name_.empty(); }
  void create_view(const std::string& name);
  const std::string& view_name() const { return view_name_; }
  // Pixels of the render view.
  Size window_size() const { return window_; }
  void set_window_size(Size pixels) { window_ = pixels; }
  // The design space: the whole window shows it, stretched on each axis.
  void set_design_resolution(Size design) { design_ = design; }
  Size visible_size() const { return design_; }
  void set_display_stats(bool on) { display_stats_ = on; }
  bool display_stats() const { return display_stats_; }
  void set_animation_interval(float seconds) { animation_interval_ = seconds; }
  float animation_interval() const { return animation_interval_; }
  // A point of the view (pixels, origin top-left) in design units.
  Vec2 view_to_design(Vec2 pixel) const;

 private:
  void advance(Node& root, float dt);
  void carry_out_pending();
  void end_transition();

  Services& services_;
  EventDispatcher& events_;
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> outgoing_;
  std::shared_ptr<Scene> pending_;
  Transition pending_transition_;
  Transition transition_;
  double transition_elapsed_ = 0;
  bool paused_ = false;
  ViewMaker view_maker_;
  std::string view_name_;
  Size window_ = kDesignSize;
  Size design_ = kDesignSize;
  bool display_stats_ = true;
  float animation_interval_ = 1.0f / 60;
};

}  // namespace engine
