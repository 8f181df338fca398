/*
 * Passes hand-made SDL events to the input translator and checks what reaches the scene. The
 * fixture's listeners record touches and keys in order, while typed text is read back from a text
 * box. Every event is followed by one frame, so its effects have arrived before the next event or
 * check.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/text_box.h"
#include "tests/engine/engine_fixture.h"

namespace {

// The window at half the design size: a pixel is two design units.
class SdlInputTest : public EngineTest {
 protected:
  SdlInputTest() : input_(director(), events()) {
    director().set_window_size({384, 512});
    engine::TouchListener l;
    // The comma records the touch first and then returns true.
    l.began = [this](const engine::Touch& t) { return touches_.push_back({'b', t.location}), true; };
    l.moved = [this](const engine::Touch& t) { touches_.push_back({'m', t.location}); };
    l.ended = [this](const engine::Touch& t) { touches_.push_back({'e', t.location}); };
    scene_->add_touch_listener(l);
    scene_->add_key_listener([this](engine::KeyCode k) { keys_.push_back(k); });
  }
  void send(const SDL_Event& e) {
    input_.translate(e);
    frames(1);
  }
  // The event starts zeroed, so fields not set here hold no stray values.
  static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
  }
  static SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the zeroed event supplies the
    // terminator.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
  }

  struct Seen {
    char what;
    engine::Vec2 at;
  };
  platform::SdlInput input_;
  std::vector<Seen> touches_;
  std::vector<engine::KeyCode> keys_;
};

// Pixels count down from the top and design units up from the bottom: (192, 128) becomes (192 * 2,
// (512 - 128) * 2) = (384, 768). Moves without the button held and the right button leave no
// touch, so six events give three.
TEST_F(SdlInputTest, LeftButtonIsTheFingerInDesignUnits) {
  send(motion(10, 10));
  send(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  send(button(SDL_MOUSEBUTTONDOWN, 192, 128));
  send(motion(100, 256));
  send(button(SDL_MOUSEBUTTONUP, 0, 512));
  send(motion(50, 50));
  ASSERT_EQ(touches_.size(), 3u);
  EXPECT_EQ(touches_[0].what, 'b');
  EXPECT_EQ(touches_[0].at, (engine::Vec2{384, 768}));
  EXPECT_EQ(touches_[1].what, 'm');
  EXPECT_EQ(touches_[1].at, (engine::Vec2{200, 512}));
  EXPECT_EQ(touches_[2].what, 'e');
  EXPECT_EQ(touches_[2].at, (engine::Vec2{0, 0}));
}

// The back key is sent on release. Backspace going down adds nothing, so the two entries come from
// the two releases, and the letter is ignored.
TEST_F(SdlInputTest, EscapeAndBackspaceAreTheBackKeyWhileNothingIsEdited) {
  send(key(SDL_KEYUP, SDLK_ESCAPE));
  send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
  send(key(SDL_KEYUP, SDLK_BACKSPACE));
  send(key(SDL_KEYUP, SDLK_a));
  EXPECT_EQ(keys_, (std::vector<engine::KeyCode>{engine::KeyCode::back, engine::KeyCode::back}));
}

TEST_F(SdlInputTest, TypingBackspaceAndEnterGoToTheTextBoxBeingEdited) {
  auto box = engine::make<engine::TextBox>(engine::Size{200, 50}, "");
  box->set_text("Player 1");
  box->set_max_length(5);
  box->set_capitalize_words(true);
  engine::TextBox& kept = *box;
  scene_->add_child(box);
  kept.begin_editing();
  // Typing replaces the old text. "ab" and "c de" join to "abc de", are cut to five characters and
  // capitalised by word, giving "Abc D".
  send(typed("ab"));
  send(typed("c de"));
  EXPECT_EQ(kept.text(), "Abc D");
  // Deletes on the press; the release must neither delete again nor count as the back key.
  send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
  send(key(SDL_KEYUP, SDLK_BACKSPACE));
  EXPECT_EQ(kept.text(), "Abc ");
  EXPECT_TRUE(keys_.empty());
  // Releasing Enter ends editing, so the "x" typed afterwards is dropped.
  send(key(SDL_KEYUP, SDLK_RETURN));
  EXPECT_FALSE(kept.editing());
  send(typed("x"));
  EXPECT_EQ(kept.text(), "Abc ");
}

}  // namespace
