/*
 * Keeps a tree of nodes and drives what hangs on it: transforms, actions, timers and drawing
 * order. A parent owns its children, sorted by z and then by arrival, while the link upwards is a
 * plain pointer that is cleared when the two are parted. Time enters through advance_actions and
 * advance_timers, which cover this node alone, and visit carries a function over the subtree.
 * These three walk a copy of their list, because the code they call may change it.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
unsigned long next_arrival = 0;
}

struct Node::Timer {
  std::string key;
  Callback fn;
  double interval = 0;
  double delay = 0;
  unsigned repeats_left = 0;  // calls after the first; kForever for no end
  double elapsed = 0;
  bool fired_once = false;
  // A snapshot in advance_timers may still hold a timer that has left the list; this flag keeps it
  // from firing.
  bool cancelled = false;
};

Node::Node() = default;

Node::~Node() {
  // A child may be shared and outlive its parent; its link would then dangle.
  for (auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

void Node::add_child(NodePtr child, int z, int tag) {
  // A child that already has a parent is left where it is; it must be removed there before it can
  // move.
  if (!child || child->parent_) return;
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = ++next_arrival;
  if (tag != kNoTag) child->tag_ = tag;
  // Inserting in place keeps the list sorted: adding z 0 to children with z -1, 0 and 5 puts the
  // newcomer third, after its older equal.
  auto at = std::upper_bound(children_.begin(), children_.end(), child,
                             [](const NodePtr& a, const NodePtr& b) {
                               return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
                             });
  children_.insert(at, std::move(child));
}

void Node::remove_child(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = *it;  // lives until the end of this call
  children_.erase(it);
  keep->cleanup();
  keep->parent_ = nullptr;
}

void Node::remove_from_parent() {
  if (parent_) parent_->remove_child(this);
}

void Node::remove_all_children() {
  auto old = std::move(children_);
  children_.clear();
  for (auto& child : old) {
    child->cleanup();
    child->parent_ = nullptr;
  }
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

bool Node::is_running() const { return const_cast<Node*>(this)->root()->running_root_; }

bool Node::visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

Affine Node::node_to_parent() const {
  // A 100 x 40 node with a centred anchor has its pivot at (50, 20). Placed at (200, 300) without
  // scale or rotation, its translation is (150, 280); positioned by corner, the pivot is added
  // first and the translation is (200, 300) itself.
  Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Vec2 origin = positioned_by_corner_ ? position_ + pivot : position_;
  float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  Affine rotate_scale{c * scale_x_, s * scale_x_, -s * scale_y_, c * scale_y_, 0, 0};
  Affine t = rotate_scale;
  Vec2 shifted = rotate_scale.apply(pivot * -1.0f);
  t.tx = origin.x + shifted.x;
  t.ty = origin.y + shifted.y;
  return t;
}

Affine Node::node_to_world() const {
  Affine t = node_to_parent();
  for (const Node* p = parent_; p; p = p->parent_) t = p->node_to_parent().then_after(t);
  return t;
}

Rect Node::bounding_box() const {
  if (scale_x_ == 0 || scale_y_ == 0) return {position_, {0, 0}};
  return node_to_parent().apply(Rect{{0, 0}, size_});
}

Vec2 Node::convert_to_node_space(Vec2 world) const { return node_to_world().inverse().apply(world); }

Vec2 Node::convert_to_world_space(Vec2 local) const { return node_to_world().apply(local); }

// --- Actions ----------------------------------------------------------------

Action* Node::run_action(ActionPtr action) {
  if (!action) return nullptr;
  action->start(this);
  actions_.push_back(action);
  return action.get();
}

void Node::stop_all_actions() {
  for (auto& a : actions_) a->stop();
  actions_.clear();
}

std::size_t Node::running_action_count() const { return actions_.size(); }

void Node::advance_actions(float dt) {
  // Actions may stop or start others while stepping: walk a snapshot.
  auto snapshot = actions_;
  for (auto& a : snapshot) {
    // An action stopped by an earlier one in this pass is skipped; one started during the pass
    // waits for the next.
    if (a->stopped()) continue;
    a->step(dt);
    if (a->done() && !a->is_forever()) {
      a->stop();
      std::erase(actions_, a);
    }
  }
}

// --- Scheduler --------------------------------------------------------------

void Node::schedule(const std::string& key, Callback fn, float interval, unsigned repeat, float delay) {
  // The first registration wins: a repeated key keeps the old callback and timing, and the new
  // ones are dropped.
  if (is_scheduled(key)) return;
  auto t = std::make_shared<Timer>();
  t->key = key;
  t->fn = std::move(fn);
  t->interval = interval;
  t->delay = delay;
  t->repeats_left = repeat;
  timers_.push_back(std::move(t));
}

void Node::schedule_once(const std::string& key, Callback fn, float delay) {
  schedule(key, std::move(fn), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  for (auto& t : timers_)
    if (t->key == key) t->cancelled = true;
  std::erase_if(timers_, [&](const auto& t) { return t->key == key; });
}

void Node::unschedule_all() {
  for (auto& t : timers_) t->cancelled = true;
  timers_.clear();
}

bool Node::is_scheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t->key == key; });
}

// A timer with delay 1, interval 0.5 and repeat 2 fires three times, at about 1, 1.5 and 2
// seconds: the first call leaves repeats_left at 2, the next two bring it to 0. It fires at most
// once per pass, and elapsed restarts from 0, so time past the due moment is reported to the
// callback but not carried over.
void Node::advance_timers(float dt) {
  constexpr double slack = 1e-6;  // 1/60 steps do not add up exactly in binary
  auto snapshot = timers_;
  for (auto& t : snapshot) {
    if (t->cancelled) continue;
    t->elapsed += dt;
    double due = t->fired_once ? t->interval : t->delay;
    if (t->elapsed + slack < due) continue;
    float since = static_cast<float>(t->elapsed);
    t->elapsed = 0;
    bool first = !t->fired_once;
    t->fired_once = true;
    bool last = false;
    if (t->repeats_left != kForever) {
      if (!first) --t->repeats_left;
      last = t->repeats_left == 0;
    }
    if (last) {
      // A one-shot is over before it runs, so it may schedule itself again.
      t->cancelled = true;
      std::erase(timers_, t);
    }
    t->fn(since);
  }
}

void Node::cleanup() {
  stop_all_actions();
  unschedule_all();
  for (auto& child : children_) child->cleanup();
}

// --- Input ------------------------------------------------------------------

void Node::add_touch_listener(TouchListener listener) {
  touch_listeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::add_key_listener(std::function<void(KeyCode)> on_released) {
  key_listeners_.push_back(std::make_shared<KeyListener>(KeyListener{std::move(on_released)}));
}

// --- Drawing ----------------------------------------------------------------

void Node::visit(const std::function<void(Node&)>& fn) {
  auto snapshot = children_;
  auto it = snapshot.begin();
  // The sort puts negative z first, so one iterator splits the children around the node: z -1 is
  // visited before it, z 0 after.
  for (; it != snapshot.end() && (*it)->z_ < 0; ++it) (*it)->visit(fn);
  fn(*this);
  for (; it != snapshot.end(); ++it) (*it)->visit(fn);
}

void Node::draw(Canvas&, const Affine&) const {}

}  // namespace engine
