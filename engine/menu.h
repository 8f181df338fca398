#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem*)>;

// A picture button: the normal picture, or the pressed one while held.
class MenuItem : public Node {
 public:
  static std::shared_ptr<MenuItem> create(const std::string& normal, const std::string& pressed,
                                          MenuCallback callback);
  MenuItem(std::string normal, std::string pressed, MenuCallback callback);

  void set_normal_picture(const std::string& picture);
  void set_pressed_picture(const std::string& picture);
  const std::string& normal_picture() const { return normal_; }
  const std::string& pressed_picture() const { return pressed_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool e) { enabled_ = e; }
  bool selected() const { return selected_; }
  void set_selected(bool s) { selected_ = s; }
  void activate();
  void draw(Canvas& canvas, const Affine& world) const override;

 private:
  std::string normal_, pressed_;
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// Holds picture buttons and takes the touches that begin on one of them.
// It claims a touch only when it begins on an enabled item that is visible
// with all its ancestors, swallows it, and fires the item when the touch ends
// over that same item. A hidden or disabled menu takes nothing.
class Menu : public Node {
 public:
  static std::shared_ptr<Menu> create(std::shared_ptr<MenuItem> item = nullptr);
  Menu();

  bool enabled() const { return enabled_; }
  void set_enabled(bool e) { enabled_ = e; }

 private:
  MenuItem* item_at(Vec2 world) const;
  MenuItem* held() const;
  void hold(MenuItem* item);
  bool began(const Touch& t);
  void moved(const Touch& t);
  void ended(const Touch& t);
  void cancelled(const Touch& t);

  bool enabled_ = true;
  std::weak_ptr<Node> held_;
};

}  // namespace engine
