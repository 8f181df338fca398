/*
 * Creates sprites and one-item menus from picture names, hangs them in a parent node and returns
 * plain pointers to them; it also switches scenes with a fade. The parent takes ownership, so a
 * returned pointer must not be used once its node has gone.
 */
#include "screens/node_builders.h"

#include "engine/engine.h"
#include "app/scene_registry.h"

namespace screens {

engine::Sprite* add_sprite(engine::Node& parent, const std::string& picture, engine::Vec2 at, int z) {
  auto sprite = engine::Sprite::create(picture);
  if (!sprite) return nullptr;
  sprite->set_position(at);
  engine::Sprite* kept = sprite.get();
  parent.add_child(std::move(sprite), z);
  return kept;
}

Button add_button(engine::Node& parent, const std::string& picture, engine::Vec2 at, int z, int tag,
                  engine::MenuCallback callback) {
  auto item = engine::MenuItem::create(picture, picture, std::move(callback));
  if (!item) return {};
  item->set_tag(tag);
  // The raw pointers are noted before the owning handles are moved away. A missing picture has
  // already returned with both null, so callers check item or menu.
  Button made{item.get(), nullptr};
  auto menu = engine::Menu::create(std::move(item));
  menu->set_position(at);
  made.menu = menu.get();
  parent.add_child(std::move(menu), z);
  return made;
}

void fade_to(std::shared_ptr<engine::Scene> scene) {
  engine::Engine::current().director().replace_scene(std::move(scene), {engine::TransitionKind::fade, 1.0f});
}

void fade_to_main_menu() { fade_to(app::scene_of("Main_Screen")); }

}  // namespace screens
