#pragma once

#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// Small builders the menu screens share.
namespace screens {

// A sprite of `picture` at `at`, added to `parent` at `z`; nothing when the
// picture table has no such picture.
engine::Sprite* add_sprite(engine::Node& parent, const std::string& picture, engine::Vec2 at, int z = 0);

// A one-item menu: the item shows `picture` when normal and when pressed and
// sits at the menu's origin; the menu stands at `at` in `parent`.
struct Button {
  engine::MenuItem* item = nullptr;
  engine::Menu* menu = nullptr;
};
Button add_button(engine::Node& parent, const std::string& picture, engine::Vec2 at, int z, int tag,
                  engine::MenuCallback callback);

// Replaces the running scene through a fade of 1 s through black.
void fade_to(std::shared_ptr<engine::Scene> scene);
// Fades to a new main menu; the touch gate is left as it is.
void fade_to_main_menu();

}  // namespace screens
