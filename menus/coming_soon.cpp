/*
 * Builds a placeholder scene for a game screen, with the game's name looked up from the screen
 * class. A tap and the back key both end in leave(), which shuts the touch gate and fades to the
 * main menu.
 */
#include "menus/coming_soon.h"

#include "app/helpers.h"
#include "engine/label.h"
#include "menus/node_builders.h"

namespace menus {

namespace {

struct Game {
  const char* screen_class;
  const char* name;
};
// Each game is listed under two class names, its level chooser and its board, so both show the
// same caption.
constexpr Game kGames[] = {
    {"Ludo_LevelScreen", "Ludo"},           {"Ludo", "Ludo"},
    {"Snake_LevelScreen", "Snake and Ladder"}, {"SnakeLadder", "Snake and Ladder"},
    {"ShapePuzzle_LevelScreen", "Jigsaw puzzle"}, {"Jigsaw_puzzle", "Jigsaw puzzle"},
};

std::string game_name(const std::string& screen_class) {
  for (const Game& g : kGames)
    if (screen_class == g.screen_class) return g.name;
  // An unlisted class still gets a readable caption, "This game" above "coming soon".
  return "This game";
}

class ComingSoon : public engine::Layer {
 public:
  explicit ComingSoon(const std::string& screen_class) {
    add_sprite(*this, "Level_bg.png", {384, 512});
    add_caption(game_name(screen_class) + "\ncoming soon", 56, {384, 600});
    add_caption("Tap to go back", 32, {384, 420});
    listen_to_touches();
    set_keyboard_enabled(true);
    // The gate is opened here so that the tap to go back gets through even if the previous screen
    // left it shut.
    app::set_touch_gate(true);
  }
  bool on_touch_began(const engine::Touch&) override {
    leave();
    return true;
  }
  void on_key_released(engine::KeyCode key) override {
    if (key == engine::KeyCode::back) leave();
  }

 private:
  void add_caption(const std::string& text, float size, engine::Vec2 at) {
    auto label = engine::Label::create(text, "arial.ttf", size);
    label->set_text_color({255, 255, 255});
    label->set_position(at);
    add_child(std::move(label), 10);
  }
  void leave() {
    TapSound();
    // Shut before the fade starts, so that further taps do not start it again.
    app::set_touch_gate(false);
    fade_to_main_menu();
  }
};

}  // namespace

std::shared_ptr<engine::Scene> coming_soon_scene(const std::string& screen_class) {
  auto scene = std::make_shared<engine::Scene>(screen_class);
  scene->add_child(std::make_shared<ComingSoon>(screen_class));
  return scene;
}

}  // namespace menus
