/*
 * Checks how nodes, layers and sprites turn position, anchor, scale and rotation into boxes, how
 * points convert between node and world space, and in which order a tree is visited. Expected
 * boxes are worked out by hand and given as lower left corner plus size. The nodes are built
 * directly, without the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// The tolerance absorbs rounding from float scaling and from the sine and cosine of a rotation.
void expect_box(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.origin.x, x, 1e-3);
  EXPECT_NEAR(r.origin.y, y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

// Sets no anchor: a 10 x 10 node at (5, 5) is expected to span 0..10, so the tests rely on a
// centred default.
std::shared_ptr<Node> box_node(float w, float h, Vec2 at) {
  auto n = Node::create();
  n->set_content_size({w, h});
  n->set_position(at);
  return n;
}

TEST(BoundingBox, AnchorScaleMirrorAndRotation) {
  struct Case {
    const char* what;
    float w, h, sx, sy, rotation;
    Vec2 anchor;
    float x, y, box_w, box_h;
  };
  // In "scaled", 40 x 40 becomes 80 x 20, and half of that taken from (100, 100) gives the corner
  // (60, 90). With a corner anchor the mirrored box flips to the other side of x = 100 and spans
  // 60..100.
  const Case cases[] = {
      {"centred", 40, 40, 1, 1, 0, {0.5f, 0.5f}, 80, 80, 40, 40},
      {"bottom anchor", 40, 40, 1, 1, 0, {0.5f, 0}, 80, 100, 40, 40},
      {"scaled", 40, 40, 2, 0.5f, 0, {0.5f, 0.5f}, 60, 90, 80, 20},
      {"mirrored on both axes", 40, 40, -1, -1, 0, {0.5f, 0.5f}, 80, 80, 40, 40},
      {"mirrored with a corner anchor", 40, 40, -1, 1, 0, {0, 0}, 60, 100, 40, 40},
      {"quarter turn of a wide box", 40, 20, 1, 1, 90, {0.5f, 0.5f}, 90, 80, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto n = box_node(c.w, c.h, {100, 100});
    n->set_anchor_point(c.anchor);
    n->set_scale(c.sx, c.sy);
    n->set_rotation(c.rotation);
    expect_box(n->bounding_box(), c.x, c.y, c.box_w, c.box_h);
  }
}

TEST(BoundingBox, TouchingEdgesCountAsInsideAndOverlapping) {
  auto a = box_node(10, 10, {5, 5});    // 0..10
  auto b = box_node(10, 10, {15, 5});   // 10..20, shares the edge x = 10
  // Spans 10.5..20.5, half a unit clear of the first box.
  auto c = box_node(10, 10, {15.5f, 5});
  EXPECT_TRUE(a->bounding_box().intersects(b->bounding_box()));
  EXPECT_FALSE(a->bounding_box().intersects(c->bounding_box()));
  EXPECT_TRUE(a->bounding_box().contains({10, 10}));
  EXPECT_TRUE(a->bounding_box().contains({0, 0}));
  EXPECT_FALSE(a->bounding_box().contains({10.01f, 5}));
}

// A scale of zero cannot be inverted, yet converting a point must still give a result outside the
// child's content, or a touch would land on something that has shrunk to nothing.
TEST(BoundingBox, ScaleZeroContainsNothingAndHidesItsSubtree) {
  auto parent = box_node(100, 100, {50, 50});
  auto child = box_node(100, 100, {50, 50});
  Node* kept = child.get();
  parent->add_child(child);
  parent->set_scale(0);
  EXPECT_FALSE(parent->bounding_box().contains({50, 50}));
  EXPECT_FALSE(parent->bounding_box().intersects(box_node(500, 500, {50, 50})->bounding_box()));
  Vec2 local = kept->convert_to_node_space({50, 50});
  EXPECT_FALSE((Rect{{0, 0}, kept->content_size()}.contains(local)));
}

// Visibility does not enter into the box, so code that should ignore hidden nodes has to check it
// separately.
TEST(BoundingBox, HiddenNodesKeepTheirBoxes) {
  auto n = box_node(10, 10, {5, 5});
  n->set_visible(false);
  EXPECT_TRUE(n->bounding_box().contains({5, 5}));
}

// Unlike a plain node, a layer has its lower left corner at its position whatever its anchor; the
// anchor is only the fixed point for scaling.
TEST(LayerTransform, PositionedByCornerScaledAboutAnchor) {
  auto layer = std::make_shared<engine::Layer>();
  layer->set_anchor_point({0.5f, 1.0f});
  layer->set_position(0, 0);
  // The corner sits at the position while unscaled.
  expect_box(layer->bounding_box(), 0, 0, 768, 1024);
  // A vertical squeeze about the top edge keeps the top in place.
  layer->set_scale(1, 0.9f);
  // 1024 x 0.9 = 921.6, and with the top held at 1024 the bottom rises to 102.4.
  expect_box(layer->bounding_box(), 0, 102.4f, 768, 921.6f);
  Vec2 top = layer->convert_to_world_space({384, 1024});
  EXPECT_NEAR(top.y, 1024, 1e-3);
  // The way back: the raised bottom edge must map to y = 0 in the layer's own space.
  Vec2 inside = layer->convert_to_node_space({384, 102.4f});
  EXPECT_NEAR(inside.y, 0, 1e-3);
}

// The box is centred on the position, and a name without a picture gives a null sprite rather than
// an empty one.
TEST(SpriteTransform, SpritePositionIsItsAnchorPoint) {
  auto s = engine::Sprite::create("Moving.png");
  ASSERT_TRUE(s);
  engine::Size size = s->content_size();
  s->set_position(200, 300);
  Rect box = s->bounding_box();
  EXPECT_NEAR(box.origin.x + box.size.width / 2, 200, 1e-3);
  EXPECT_NEAR(box.size.width, size.width, 1e-3);
  EXPECT_FALSE(engine::Sprite::create("no-such-picture.png"));
}

// Children below zero come before their parent, the others after it by rising z. Equal z keeps the
// order of adding: c before e, and a before d.
TEST(DrawOrder, NegativeZThenNodeThenRestByArrival) {
  auto root = Node::create();
  const std::pair<const char*, int> adds[] = {{"a z1", 1}, {"b z-1", -1}, {"c z0", 0}, {"d z1", 1}, {"e z0", 0}};
  std::vector<std::pair<Node*, std::string>> made;
  for (auto [name, z] : adds) {
    auto n = Node::create();
    made.emplace_back(n.get(), name);
    root->add_child(n, z);
  }
  std::vector<std::string> order;
  // Nodes are recognised by address, and their labels are collected in the order of the visit.
  root->visit([&](Node& n) {
    if (&n == root.get()) order.push_back("root");
    for (auto& [node, name] : made)
      if (node == &n) order.push_back(name);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"b z-1", "root", "c z0", "e z0", "a z1", "d z1"}));
}

}  // namespace
