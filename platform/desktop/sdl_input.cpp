/*
 * Turns SDL events into the game's own and queues them on the dispatcher. translate() picks the
 * meaning, and touch() maps mouse positions to design units through the director. Two pieces of
 * state steer it: button_down_, which lets moves through only during a press, and the dispatcher's
 * focused text box, which decides what Backspace means. follow_text_focus() is a separate call
 * that keeps SDL's text input in step with that focus.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL.h>

#include "engine/director.h"

namespace platform {

using Kind = engine::InputEvent::Kind;
using engine::KeyCode;

SdlInput::SdlInput(engine::Director& director, engine::EventDispatcher& events)
    : director_(director), events_(events) {
  // Brings SDL in line with text_input_on_, which starts false; follow_text_focus() acts only on a
  // difference from it.
  SDL_StopTextInput();
}

void SdlInput::touch(Kind kind, int x, int y) {
  engine::InputEvent e;
  e.kind = kind;
  e.location = director_.view_to_design({static_cast<float>(x), static_cast<float>(y)});
  events_.queue(e);
}

void SdlInput::key(engine::KeyCode code) {
  engine::InputEvent e;
  e.kind = Kind::key;
  e.key = code;
  events_.queue(e);
}

void SdlInput::translate(const SDL_Event& event) {
  const bool editing = events_.focused_text_box() != nullptr;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A press while the button is already down is dropped, so each touch_began is followed by
      // one touch_ended before the next.
      if (event.button.button != SDL_BUTTON_LEFT || button_down_) return;
      button_down_ = true;
      return touch(Kind::touch_began, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      if (button_down_) touch(Kind::touch_moved, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !button_down_) return;
      button_down_ = false;
      return touch(Kind::touch_ended, event.button.x, event.button.y);
    case SDL_TEXTINPUT: {
      engine::InputEvent e;
      e.kind = Kind::text;
      e.text = event.text.text;
      return events_.queue(e);
    }
    case SDL_KEYDOWN:
      // Held down, Backspace keeps erasing.
      if (editing && event.key.keysym.sym == SDLK_BACKSPACE) key(KeyCode::backspace);
      return;
    case SDL_KEYUP:
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          return key(KeyCode::back);
        case SDLK_BACKSPACE:
          // While editing, the key-down has already erased, so the release must not also leave the
          // screen.
          if (!editing) key(KeyCode::back);
          return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          return key(KeyCode::enter);
        default:
          return;
      }
    default:
      return;
  }
}

void SdlInput::follow_text_focus() {
  const bool editing = events_.focused_text_box() != nullptr;
  if (editing == text_input_on_) return;
  text_input_on_ = editing;
  if (editing)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace platform
