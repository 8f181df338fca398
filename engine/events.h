#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

class Node;
class TextBox;
class Trace;

struct InputEvent {
  enum class Kind { touch_began, touch_moved, touch_ended, touch_cancelled, key, text };
  Kind kind = Kind::touch_began;
  int id = 0;
  Vec2 location;  // design units
  KeyCode key = KeyCode::other;
  std::string text;
};

// The app's one event dispatcher. Its on/off switch is the touch gate: while
// off, no touch and no key reaches any listener.
class EventDispatcher {
 public:
  explicit EventDispatcher(Trace* trace) : trace_(trace) {}

  void set_enabled(bool on);
  bool enabled() const { return enabled_; }

  void queue(InputEvent event);
  // Delivers every queued event to the listeners in the tree of `scene`.
  void dispatch_queued(Node* scene);

  void focus_text_box(TextBox* box);
  TextBox* focused_text_box() const;

 private:
  void dispatch(Node* scene, const InputEvent& e);
  void touch_began(Node* scene, const InputEvent& e);
  void touch_follow(const InputEvent& e);
  void key(Node* scene, KeyCode code);
  void text(const InputEvent& e);

  struct Claim {
    std::weak_ptr<Node> node;
    std::weak_ptr<TouchListener> listener;
  };
  struct ActiveTouch {
    Vec2 start;
    std::vector<Claim> claims;
  };

  Trace* trace_;
  bool enabled_ = true;
  std::deque<InputEvent> queue_;
  std::map<int, ActiveTouch> touches_;
  std::weak_ptr<Node> focused_;
};

}  // namespace engine
