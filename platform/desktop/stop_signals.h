#pragma once

namespace platform {

// SIGTERM and SIGINT (a logout, kill, Ctrl-C) end the game promptly in every
// state. Catches both: outside a modal wait they only ask the frame loop to
// stop (stop_requested()); during one, which no loop of ours sees, they end
// the process at once, as the signal would by default. Every child process
// the game starts (SDL's message box) ends when the game does.
void catch_stop_signals();
bool stop_requested();

// Marks a modal wait (the exit dialog) for its lifetime.
class ModalWait {
 public:
  ModalWait();
  ~ModalWait();
  ModalWait(const ModalWait&) = delete;
  ModalWait& operator=(const ModalWait&) = delete;
};

}  // namespace platform
