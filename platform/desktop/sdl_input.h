#pragma once

#include "engine/events.h"

union SDL_Event;

namespace engine {
class Director;
}  // namespace engine

namespace platform {

// The mouse is the finger (down, move, up with the left button); Escape,
// and Backspace while no text box is editing, are the back key; typed text
// and Backspace or Enter go to the text box being edited.
class SdlInput {
 public:
  SdlInput(engine::Director& director, engine::EventDispatcher& events);

  // Queues what the SDL event means to the game, if anything.
  void translate(const SDL_Event& event);
  // Turns SDL's text input on while a text box is editing, off otherwise.
  void follow_text_focus();

 private:
  void touch(engine::InputEvent::Kind kind, int x, int y);
  void key(engine::KeyCode code);

  engine::Director& director_;
  engine::EventDispatcher& events_;
  bool button_down_ = false;
  bool text_input_on_ = false;
};

}  // namespace platform
