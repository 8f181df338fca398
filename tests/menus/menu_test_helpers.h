#pragma once

#include <string>

#include "engine/menu.h"
#include "engine/node.h"

// Node look-ups shared by the menu tests.
namespace menu_test {

// The first picture button showing `picture` in the subtree, in draw order.
inline engine::MenuItem* find_item(engine::Node* root, const std::string& picture) {
  engine::MenuItem* found = nullptr;
  if (!root) return nullptr;
  root->visit([&](engine::Node& n) {
    auto* item = dynamic_cast<engine::MenuItem*>(&n);
    if (!found && item && item->normal_picture() == picture) found = item;
  });
  return found;
}

// Where `node`'s position lies in the coordinates of `space`.
inline engine::Vec2 position_in(const engine::Node& node, const engine::Node& space) {
  engine::Vec2 world =
      node.parent() ? node.parent()->convert_to_world_space(node.position()) : node.position();
  return space.convert_to_node_space(world);
}

}  // namespace menu_test
