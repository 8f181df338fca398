#pragma once

#include <string>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/services.h"

namespace engine {

// The engine of this run: services, the event dispatcher and the director.
// Made once by the platform (or a test); game code reaches it via current().
class Engine {
 public:
  explicit Engine(Services services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  Services& services() { return services_; }
  EventDispatcher& events() { return events_; }
  Director& director() { return director_; }

 private:
  Services services_;
  EventDispatcher events_;
  Director director_;
};

// printf-style debug line into the log sink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
