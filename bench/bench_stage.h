#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture_catalogue.h"
#include "platform/desktop/offscreen.h"
#include "platform/desktop/picture_loader.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/script.h"

namespace bench {

inline constexpr double kFrameBudgetMs = 1000.0 / 60;
inline constexpr int kPictureWorkers = 3;

// Where the app starts and how long it runs before the frame is measured.
struct Screen {
  std::string name;
  std::string start_class;
  std::vector<std::pair<std::string, std::string>> globals;
  std::vector<std::pair<std::string, int>> stored;
  double seconds = 0;
  // Input script lines, as the headless driver's --events file holds them.
  std::string events = {};
};

// The app run headless up to a moment, drawn as the window draws it: an
// offscreen renderer of the window's size taking its pictures from a loader
// that decodes them as the scenes are made.
class Stage {
 public:
  Stage(const Screen& screen, int width, int height) : offscreen_(width, height) {
    engine::set_picture_preparer([this](const std::string& picture) { loader_.request(picture); });
    offscreen_.canvas().bank().set_loader(&loader_);
    platform::HeadlessOptions options;
    options.start_class = screen.start_class;
    options.globals = screen.globals;
    options.put_ints = screen.stored;
    run_ = std::make_unique<platform::HeadlessRun>(options);
    std::string error;
    if (!run_->launch(error)) throw std::runtime_error(error);
    std::istringstream script(screen.events);
    std::vector<platform::ScriptEvent> events;
    if (!platform::parse_script(script, events, error)) throw std::runtime_error(error);
    run_->add_events(events);
    run_->run_until(screen.seconds);
    settle();
  }
  ~Stage() { engine::set_picture_preparer({}); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  platform::HeadlessRun& run() { return *run_; }
  platform::OffscreenRenderer& offscreen() { return offscreen_; }

  // Waits until every picture set off so far is a texture, so a measured
  // frame neither uploads nor is held back.
  void settle() {
    loader_.wait_idle();
    while (offscreen_.canvas().bank().loading()) offscreen_.frames().prepare();
  }

  // One frame drawn and flushed to the pixels; its wall time in seconds.
  double draw() {
    const auto started = std::chrono::steady_clock::now();
    offscreen_.frames().draw(run_->engine().director());
    offscreen_.pixels();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

 private:
  platform::PictureLoader loader_{kPictureWorkers};
  platform::OffscreenRenderer offscreen_;
  std::unique_ptr<platform::HeadlessRun> run_;
};

// Peak memory counts from here on, not what the benchmarks before took: the
// memory they freed goes back to the system first.
inline void restart_peak_memory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

inline double peak_memory_mb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Prints the mean frame beside the 60 Hz budget.
inline void report(benchmark::State& state, double total_seconds) {
  const double ms =
      1000 * total_seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["frame_ms"] = ms;
  state.counters["budget_ms"] = kFrameBudgetMs;
  state.counters["of_budget_%"] = 100 * ms / kFrameBudgetMs;
}

}  // namespace bench
