#include "platform/desktop/stop_signals.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace platform {

namespace {

// The signal that asked for the stop, or 0.
volatile std::sig_atomic_t stop_signal = 0;
volatile std::sig_atomic_t in_modal_wait = 0;
pid_t game_pid = 0;

extern "C" void on_stop_signal(int signal) {
  stop_signal = signal;
  if (!in_modal_wait) return;
  // Only async-signal-safe calls here: die of the signal itself.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// SDL shows its message box from a child process of its own; a game that
// dies, of whatever, must take the box with it rather than leave it behind.
extern "C" void end_with_the_game() {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have died before the line above.
  if (::getppid() != game_pid) ::_exit(1);
}

}  // namespace

void catch_stop_signals() {
  game_pid = ::getpid();
  ::pthread_atfork(nullptr, nullptr, end_with_the_game);
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool stop_requested() { return stop_signal != 0; }

ModalWait::ModalWait() {
  in_modal_wait = 1;
  // A signal that came just before the wait began is not left waiting.
  if (stop_signal) on_stop_signal(stop_signal);
}

ModalWait::~ModalWait() { in_modal_wait = 0; }

}  // namespace platform
