#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "bench/bench_stage.h"

namespace {

using bench::Screen;
using bench::Stage;

// From a fresh start to each game, the way a child goes there: the loading
// screen, the main menu's play button, a hub tile, a chooser item, the name
// screen's Next button (the puzzle: its first level, through its preview).
struct Road {
  const char* name;
  std::string taps;
  double seconds;
};
const Road kRoads[] = {
    {"ludo", "12 tap 392 540\n14 tap 134 471\n16 tap 388 471\n18.5 tap 384 125\n", 23},
    {"snake_ladder_after_rating",
     "12 tap 392 540\n14 tap 614 471\n14.5 tap 293 391\n16 tap 614 471\n18 tap 181 715\n20.5 tap 384 125\n",
     25},
    {"puzzle_level_1", "12 tap 392 540\n14 tap 388 471\n16 tap 140 858\n", 21},
    // Back from the level to its chooser, which zooms in from twice its size.
    {"puzzle_level_1_and_back", "12 tap 392 540\n14 tap 388 471\n16 tap 140 858\n19.5 tap 384 980\n", 23},
};

// Every frame of the road as the window makes it, one every 1/60 s of real
// time so the picture workers have the time they would have: the longest,
// and the peak memory from the road's start (the main menu on the way).
void whole_road(benchmark::State& state, Road road, int width, int height) {
  bench::restart_peak_memory();
  for (auto _ : state) {
    Stage stage({road.name, "", {}, {}, 0, road.taps}, width, height);
    constexpr std::chrono::nanoseconds kTick{16'666'667};
    double longest = 0, longest_at = 0, total = 0;
    int frames = 0, over = 0;
    auto next = std::chrono::steady_clock::now();
    while (stage.run().time() < road.seconds) {
      std::this_thread::sleep_until(next += kTick);
      const auto started = std::chrono::steady_clock::now();
      stage.run().step();
      stage.draw();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      if (seconds > longest) longest = seconds, longest_at = stage.run().time();
      total += seconds;
      ++frames;
      over += seconds > 1.0 / 60;
    }
    state.SetIterationTime(longest);
    state.counters["longest_frame_ms"] = 1000 * longest;
    state.counters["longest_at_s"] = longest_at;
    state.counters["mean_frame_ms"] = 1000 * total / std::max(1, frames);
    state.counters["frames_over_budget"] = over;
    state.counters["budget_ms"] = bench::kFrameBudgetMs;
  }
  state.counters["peak_rss_MB"] = bench::peak_memory_mb();
}

const bool kRegistered = [] {
  for (const auto& [width, height] : {std::pair{768, 1024}, std::pair{1080, 1440}})
    for (const Road& road : kRoads)
      benchmark::RegisterBenchmark(
          ("road/" + std::string(road.name) + "/" + std::to_string(width) + "x" + std::to_string(height))
              .c_str(),
          whole_road, road, width, height)
          ->UseManualTime()
          ->Iterations(1)
          ->Repetitions(1)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
