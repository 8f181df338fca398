#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions.h"
#include "engine/geometry.h"
#include "engine/input.h"

namespace engine {

class Canvas;
class Node;
using NodePtr = std::shared_ptr<Node>;

inline constexpr int kNoTag = -1;

// A node of the scene tree. Children are owned through shared pointers; the
// parent link is plain. Actions and scheduled callbacks belong to the node and
// advance only while it is part of a running scene.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> create();

  // --- Tree -------------------------------------------------------------
  void add_child(NodePtr child, int z = 0, int tag = kNoTag);
  // Stops the node's (and its subtree's) actions and callbacks too.
  void remove_from_parent();
  void remove_child(Node* child);
  void remove_all_children();
  Node* parent() const { return parent_; }
  const std::vector<NodePtr>& children() const { return children_; }
  int local_z() const { return z_; }
  // True when this node's root is a scene that the director runs.
  bool is_running() const;
  Node* root();
  // Set by the director on the scenes it runs.
  void set_running_root(bool running) { running_root_ = running; }

  // --- Properties ---------------------------------------------------------
  Vec2 position() const { return position_; }
  void set_position(Vec2 p) { position_ = p; }
  void set_position(float x, float y) { position_ = {x, y}; }
  Vec2 anchor_point() const { return anchor_; }
  void set_anchor_point(Vec2 a) { anchor_ = a; }
  Size content_size() const { return size_; }
  void set_content_size(Size s) { size_ = s; }
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  void set_scale(float s) { scale_x_ = scale_y_ = s; }
  void set_scale(float sx, float sy) { scale_x_ = sx, scale_y_ = sy; }
  void set_scale_x(float s) { scale_x_ = s; }
  void set_scale_y(float s) { scale_y_ = s; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { rotation_ = degrees; }
  unsigned char opacity() const { return opacity_; }
  void set_opacity(unsigned char o) { opacity_ = o; }
  Color3 color() const { return color_; }
  void set_color(Color3 c) { color_ = c; }
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }
  // This node and every ancestor are visible.
  bool visible_in_tree() const;
  int tag() const { return tag_; }
  void set_tag(int t) { tag_ = t; }

  // Layers and scenes are positioned by their bottom-left corner; the anchor
  // is then only the pivot of scale and rotation.
  bool positioned_by_corner() const { return positioned_by_corner_; }
  void set_positioned_by_corner(bool v) { positioned_by_corner_ = v; }

  Affine node_to_parent() const;
  Affine node_to_world() const;
  // Content rectangle through node_to_parent, as a box in the parent's space.
  Rect bounding_box() const;
  Vec2 convert_to_node_space(Vec2 world) const;
  Vec2 convert_to_world_space(Vec2 local) const;

  // --- Actions ------------------------------------------------------------
  Action* run_action(ActionPtr action);
  void stop_all_actions();
  std::size_t running_action_count() const;
  void advance_actions(float dt);

  // --- Scheduler ----------------------------------------------------------
  // Scheduling a key that is pending or running leaves it as it is.
  static constexpr unsigned kForever = ~0u;
  using Callback = std::function<void(float)>;
  void schedule(const std::string& key, Callback fn, float interval, unsigned repeat, float delay);
  void schedule_once(const std::string& key, Callback fn, float delay);
  void unschedule(const std::string& key);
  void unschedule_all();
  bool is_scheduled(const std::string& key) const;
  void advance_timers(float dt);

  // Member-function forms, keyed by the member.
  template <class T>
  void schedule_every_frame(void (T::*fn)(float)) {
    schedule(key_of(fn), bind(fn), 0, kForever, 0);
  }
  template <class T>
  void schedule(void (T::*fn)(float), float interval) {
    schedule(key_of(fn), bind(fn), interval, kForever, interval);
  }
  template <class T>
  void schedule_once(void (T::*fn)(float), float delay) {
    schedule_once(key_of(fn), bind(fn), delay);
  }
  template <class T>
  void unschedule(void (T::*fn)(float)) {
    unschedule(key_of(fn));
  }
  template <class T>
  bool is_scheduled(void (T::*fn)(float)) const {
    return is_scheduled(key_of(fn));
  }

  // Stops actions and callbacks of the whole subtree.
  void cleanup();

  // --- Input --------------------------------------------------------------
  void add_touch_listener(TouchListener listener);
  void add_key_listener(std::function<void(KeyCode)> on_released);
  const std::vector<std::shared_ptr<TouchListener>>& touch_listeners() const { return touch_listeners_; }
  const std::vector<std::shared_ptr<KeyListener>>& key_listeners() const { return key_listeners_; }

  // --- Drawing ------------------------------------------------------------
  // Children with z < 0, then the node, then the rest; equal z by arrival.
  void visit(const std::function<void(Node&)>& fn);
  // Draws this node alone (not its children) with its world transform.
  virtual void draw(Canvas& canvas, const Affine& world) const;

 private:
  template <class T>
  static std::string key_of(void (T::*fn)(float)) {
    std::string key(sizeof(fn), '\0');
    std::memcpy(key.data(), &fn, sizeof(fn));
    return key;
  }
  template <class T>
  Callback bind(void (T::*fn)(float)) {
    T* self = static_cast<T*>(this);
    return [self, fn](float dt) { (self->*fn)(dt); };
  }
  struct Timer;

  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  int z_ = 0;
  unsigned long arrival_ = 0;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size size_;
  float scale_x_ = 1, scale_y_ = 1;
  float rotation_ = 0;
  unsigned char opacity_ = 255;
  Color3 color_;
  bool visible_ = true;
  int tag_ = kNoTag;
  bool positioned_by_corner_ = false;
  bool running_root_ = false;
  std::vector<ActionPtr> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<TouchListener>> touch_listeners_;
  std::vector<std::shared_ptr<KeyListener>> key_listeners_;
};

// Creates a node of type T (constructed, not yet shown).
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
