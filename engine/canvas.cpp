/*
 * Walks a node tree recursively, accumulating transforms on the way down.
 */
#include "engine/canvas.h"

#include "engine/node.h"

namespace engine {

void draw_tree(const Node& node, Canvas& canvas, const Affine& parent) {
  if (!node.visible()) return;
  const Affine world = parent.then_after(node.node_to_parent());
  const auto& children = node.children();
  // Both loops share this iterator, so the order relies on children being sorted by local z.
  auto it = children.begin();
  for (; it != children.end() && (*it)->local_z() < 0; ++it) draw_tree(**it, canvas, world);
  node.draw(canvas, world);
  for (; it != children.end(); ++it) draw_tree(**it, canvas, world);
}

}  // namespace engine
