/*
 * Publishes the engine through one global pointer, which current() and log() read; without an
 * engine, log lines are dropped.
 */
#include "engine/engine.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
Engine* the_engine = nullptr;
}

Engine::Engine(Services services)
    : services_(services), events_(services_.trace), director_(services_, events_) {
  the_engine = this;
}

Engine::~Engine() {
  // A newer engine may have replaced this one, and its pointer must survive.
  if (the_engine == this) the_engine = nullptr;
}

Engine& Engine::current() {
  if (!the_engine) throw std::logic_error("no engine is running");
  return *the_engine;
}

bool Engine::exists() { return the_engine != nullptr; }

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring consumes an argument list, so it works on a copy and the original remains for the
  // real formatting.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buf(static_cast<std::size_t>(n > 0 ? n : 0) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  va_end(args);
  if (the_engine && the_engine->services().log) the_engine->services().log->write(buf.data());
}

}  // namespace engine
