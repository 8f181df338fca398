/*
 * Queues input and routes it to the listeners of a scene tree or to the focused text box. Events
 * are drained in order, and those met while the gate is off are dropped rather than kept. A touch
 * is offered from the top down when it begins; the listeners that claim it are remembered under
 * its id, and later moves and its end go to them alone. Nodes and listeners are held weakly
 * between events, so a claim does not keep them alive.
 */
#include "engine/events.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/services.h"
#include "engine/text_box.h"

namespace engine {

KeyCode key_from_name(const std::string& name) {
  if (name == "back" || name == "escape") return KeyCode::back;
  if (name == "backspace") return KeyCode::backspace;
  if (name == "enter" || name == "return") return KeyCode::enter;
  return KeyCode::other;
}

namespace {

template <class Listener>
struct Registered {
  std::shared_ptr<Node> node;
  std::shared_ptr<Listener> listener;
};

// Listeners of the tree, the node drawn on top first.
template <class Listener, class Get>
std::vector<Registered<Listener>> listeners_top_first(Node* scene, Get get) {
  std::vector<Registered<Listener>> found;
  scene->visit([&](Node& n) {
    for (auto& l : get(n)) found.push_back({n.shared_from_this(), l});
  });
  // This also reverses listeners within one node, so the one later in its list is asked first.
  std::reverse(found.begin(), found.end());
  return found;
}

// Callbacks run over a snapshot and may remove nodes or listeners further down it, so each entry
// is checked against the live tree just before its call.
template <class Listener>
bool still_registered(const Registered<Listener>& r, Node* scene, const std::vector<std::shared_ptr<Listener>>& now) {
  return r.node->root() == scene && std::find(now.begin(), now.end(), r.listener) != now.end();
}

}  // namespace

void EventDispatcher::set_enabled(bool on) {
  enabled_ = on;
  if (trace_) trace_->record(on ? "gate on" : "gate off");
}

void EventDispatcher::queue(InputEvent event) { queue_.push_back(std::move(event)); }

void EventDispatcher::dispatch_queued(Node* scene) {
  while (!queue_.empty()) {
    // The event leaves the queue before its handlers run, so one they queue is handled in this
    // same call. Without a scene, events are discarded.
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    if (scene) dispatch(scene, e);
  }
}

void EventDispatcher::focus_text_box(TextBox* box) {
  if (box) {
    // The old box ends its editing before the new focus is stored; should that clear the focus,
    // the assignment below still stands.
    if (TextBox* old = focused_text_box(); old && old != box) old->end_editing();
    focused_ = box->shared_from_this();
  } else {
    focused_.reset();
  }
}

// The cast holds because focus_text_box() is the only place that stores a node here.
TextBox* EventDispatcher::focused_text_box() const { return static_cast<TextBox*>(focused_.lock().get()); }

void EventDispatcher::dispatch(Node* scene, const InputEvent& e) {
  using K = InputEvent::Kind;
  // The gate holds back keys too, typing into a focused box included.
  if (!enabled_) return;
  if (e.kind == K::text) return text(e);
  // Backspace and enter belong to a focused box. With none, backspace reaches the key listeners as
  // back.
  if (e.kind == K::key && e.key != KeyCode::back && e.key != KeyCode::other && focused_text_box())
    return text(e);
  switch (e.kind) {
    case K::touch_began: return touch_began(scene, e);
    case K::touch_moved:
    case K::touch_ended:
    case K::touch_cancelled: return touch_follow(e);
    case K::key: return key(scene, e.key == KeyCode::backspace ? KeyCode::back : e.key);
    case K::text: return;
  }
}

void EventDispatcher::text(const InputEvent& e) {
  // The shared pointer keeps the box alive if editing it removes it from the tree.
  auto keep = focused_.lock();
  auto* box = static_cast<TextBox*>(keep.get());
  if (!box) return;
  if (e.kind == InputEvent::Kind::text) box->insert(e.text);
  else if (e.key == KeyCode::backspace) box->erase_back();
  else if (e.key == KeyCode::enter) box->press_return();
}

void EventDispatcher::touch_began(Node* scene, const InputEvent& e) {
  if (auto box = focused_.lock()) {
    Vec2 local = box->convert_to_node_space(e.location);
    // A touch outside the box ends editing but still goes on to the listeners below.
    if (!Rect{{0, 0}, box->content_size()}.contains(local)) static_cast<TextBox*>(box.get())->end_editing();
  }
  ActiveTouch& active = touches_[e.id];
  active = ActiveTouch{e.location, {}};
  Touch touch{e.id, e.location, e.location};
  auto all = listeners_top_first<TouchListener>(scene, [](Node& n) -> auto& { return n.touch_listeners(); });
  for (auto& r : all) {
    if (!still_registered(r, scene, r.node->touch_listeners()) || !r.listener->began) continue;
    if (!r.listener->began(touch)) continue;
    touches_[e.id].claims.push_back({r.node, r.listener});
    if (r.listener->swallow) break;
  }
}

void EventDispatcher::touch_follow(const InputEvent& e) {
  auto it = touches_.find(e.id);
  if (it == touches_.end()) return;
  Touch touch{e.id, e.location, it->second.start};
  // Claims are copied, and a finished touch is erased, before any callback runs, so changes to
  // touches_ made by a callback cannot disturb the loop.
  auto claims = it->second.claims;
  if (e.kind != InputEvent::Kind::touch_moved) touches_.erase(it);
  for (auto& c : claims) {
    auto node = c.node.lock();
    auto listener = c.listener.lock();
    if (!node || !listener) continue;
    const auto& now = node->touch_listeners();
    if (std::find(now.begin(), now.end(), listener) == now.end()) continue;
    auto& fn = e.kind == InputEvent::Kind::touch_moved   ? listener->moved
               : e.kind == InputEvent::Kind::touch_ended ? listener->ended
                                                         : listener->cancelled;
    if (fn) fn(touch);
  }
}

void EventDispatcher::key(Node* scene, KeyCode code) {
  auto all = listeners_top_first<KeyListener>(scene, [](Node& n) -> auto& { return n.key_listeners(); });
  for (auto& r : all) {
    if (!still_registered(r, scene, r.node->key_listeners()) || !r.listener->released) continue;
    r.listener->released(code);
  }
}

}  // namespace engine
