/*
 * Turns touches into button presses. A touch that begins on an enabled, visible item is claimed,
 * and the item under the finger is then held: marked selected, which makes it draw its pressed
 * picture, and remembered by weak reference. Moving the finger changes the hold, and lifting it
 * releases the hold before the callback runs.
 */
#include "engine/menu.h"

#include "engine/canvas.h"
#include "engine/sprite.h"

namespace engine {

std::shared_ptr<MenuItem> MenuItem::create(const std::string& normal, const std::string& pressed,
                                           MenuCallback callback) {
  // Null when the normal picture is missing, so the result needs a check; the pressed picture is
  // not checked here.
  if (!picture_exists(normal)) return nullptr;
  return std::make_shared<MenuItem>(normal, pressed, std::move(callback));
}

MenuItem::MenuItem(std::string normal, std::string pressed, MenuCallback callback)
    : callback_(std::move(callback)) {
  set_normal_picture(normal);
  set_pressed_picture(pressed);
}

void MenuItem::set_normal_picture(const std::string& picture) {
  normal_ = picture;
  prepare_picture(normal_);
  set_content_size(picture_size(normal_));
}

void MenuItem::set_pressed_picture(const std::string& picture) {
  pressed_ = picture;
  prepare_picture(pressed_);
}

void MenuItem::activate() {
  if (enabled_ && callback_) callback_(this);
}

void MenuItem::draw(Canvas& canvas, const Affine& world) const {
  const std::string& shown = selected_ && !pressed_.empty() ? pressed_ : normal_;
  canvas.picture(shown, content_size(), world, opacity(), color());
}

std::shared_ptr<Menu> Menu::create(std::shared_ptr<MenuItem> item) {
  auto menu = std::make_shared<Menu>();
  if (item) menu->add_child(std::move(item));
  return menu;
}

Menu::Menu() {
  TouchListener l;
  l.swallow = true;
  l.began = [this](const Touch& t) { return began(t); };
  l.moved = [this](const Touch& t) { moved(t); };
  l.ended = [this](const Touch& t) { ended(t); };
  l.cancelled = [this](const Touch& t) { cancelled(t); };
  add_touch_listener(std::move(l));
}

MenuItem* Menu::item_at(Vec2 world) const {
  const auto& items = children();
  // Children are sorted back to front, so walking backwards finds the topmost of overlapping items
  // first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item || !item->visible() || !item->enabled()) continue;
    Vec2 local = item->convert_to_node_space(world);
    if (Rect{{0, 0}, item->content_size()}.contains(local)) return item;
  }
  return nullptr;
}

// Only hold() sets held_, and only to menu items, so the static cast is valid; a destroyed item
// reads as null.
MenuItem* Menu::held() const { return static_cast<MenuItem*>(held_.lock().get()); }

void Menu::hold(MenuItem* item) {
  if (MenuItem* old = held()) old->set_selected(false);
  held_.reset();
  if (!item) return;
  item->set_selected(true);
  held_ = item->shared_from_this();
}

bool Menu::began(const Touch& t) {
  if (!enabled_ || !visible_in_tree()) return false;
  MenuItem* item = item_at(t.location);
  hold(item);
  return item != nullptr;
}

void Menu::moved(const Touch& t) {
  MenuItem* now = item_at(t.location);
  // Sliding onto another item moves the hold there, so the button that fires may not be the one
  // first touched; sliding off holds nothing, but coming back holds again.
  if (now != held()) hold(now);
}

void Menu::ended(const Touch& t) {
  MenuItem* was = held();
  bool over = was && item_at(t.location) == was;
  auto keep = held_.lock();  // the callback may remove the item
  hold(nullptr);
  if (over) was->activate();
}

void Menu::cancelled(const Touch&) { hold(nullptr); }

}  // namespace engine
