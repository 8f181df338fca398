#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/scene_registry.h"
#include "bench/bench_stage.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "root/wiring.h"

namespace {

using bench::Screen;
using bench::Stage;

struct Size {
  int width;
  int height;
};
const Size kSizes[] = {{768, 1024}, {1080, 1440}};

const std::vector<std::pair<std::string, int>> kPlayed = {{"temp", 1}, {"chack_lock_level", 50}};

// Every screen as a player sees it at its busiest.
std::vector<Screen> screens() {
  return {
      {"loading", "", {}, {}, 5.0},
      {"main_menu_fan_open", "Main_Screen", {}, kPlayed, 2.5},
      {"hub", "LevelScreen", {}, kPlayed, 2.0},
      {"ludo_four_seats", "Ludo", {{"MAX_PLAYER", "4"}}, kPlayed, 6.0},
      {"snake_ladder_four_players", "SnakeLadder", {{"MAX_PLAYER", "4"}}, kPlayed, 6.0},
      {"puzzle_fading", "Jigsaw_puzzle", {{"Level_no", "1"}}, kPlayed, 2.5},
      {"puzzle_after_fade", "Jigsaw_puzzle", {{"Level_no", "1"}}, kPlayed, 4.0},
  };
}

const Screen kMenu{"main_menu", "Main_Screen", {}, kPlayed, 2.5};

// Draws the stage's frame once per iteration and reports the figures.
void measure_frames(benchmark::State& state, Stage& stage) {
  double total = 0;
  for (auto _ : state) {
    const double seconds = stage.draw();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  bench::report(state, total);
}

// The app steps 1/60 s before each frame, so what animates (the menu's
// dice) shows new pictures as it does in the window.
void running_frame(benchmark::State& state, Screen screen, Size size) {
  Stage stage(screen, size.width, size.height);
  stage.draw();
  double total = 0;
  for (auto _ : state) {
    stage.run().step();
    const double seconds = stage.draw();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  bench::report(state, total);
}

void steady_frame(benchmark::State& state, Screen screen, Size size) {
  Stage stage(screen, size.width, size.height);
  stage.draw();
  measure_frames(state, stage);
}

// Where in a transition its frame is measured: its first frame (the main
// menu drawn just before), a little way in, half-way, nearly done.
const float kTransitionShares[] = {0.0f, 0.05f, 0.5f, 0.95f};

void transition_first_frame(benchmark::State& state, engine::TransitionKind kind, Size size) {
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Stage stage(kMenu, size.width, size.height);
    stage.draw();
    stage.run().engine().director().replace_scene(app::scene_of("LevelScreen"), {kind, 1.0f});
    stage.run().step();
    stage.settle();
    state.ResumeTiming();
    const double seconds = stage.draw();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  bench::report(state, total);
}

// The main menu handing over to the hub (a one-second transition), every
// frame until `share` of it drawn as the window would; then that frame.
void transition_frame(benchmark::State& state, engine::TransitionKind kind, float share, Size size) {
  if (share == 0) return transition_first_frame(state, kind, size);
  Stage stage(kMenu, size.width, size.height);
  engine::Director& director = stage.run().engine().director();
  director.replace_scene(app::scene_of("LevelScreen"), {kind, 1.0f});
  stage.run().step();
  stage.settle();
  while (director.in_transition() && director.transition_progress() < share) {
    stage.draw();
    stage.run().step();
  }
  stage.settle();
  measure_frames(state, stage);
}

// The first frame of a scene just made, drawn by a renderer that has never
// drawn it, its making included; the decoding its making set off is timed
// on its own.
void first_frame(benchmark::State& state, Screen screen, Size size) {
  double total = 0, preparing = 0, making = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Stage stage(kMenu, size.width, size.height);
    stage.draw();
    for (auto& [name, value] : screen.globals) app::set_global(name, value);
    const auto started = std::chrono::steady_clock::now();
    stage.run().engine().director().replace_scene(app::scene_of(screen.start_class));
    stage.run().step();
    const double made = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    making += made;
    // The frames the window holds the last picture for, until all is loaded.
    stage.settle();
    preparing += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.ResumeTiming();
    // The scene is made in the frame that first shows it.
    const double seconds = made + stage.draw();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  bench::report(state, total);
  state.counters["making_ms"] =
      1000 * making / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["making_and_loading_ms"] =
      1000 * preparing / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// Puzzle levels 1 to 50 in one run, every frame drawn: the peak memory.
void puzzle_levels_memory(benchmark::State& state) {
  bench::restart_peak_memory();
  for (auto _ : state) {
    Stage stage({"puzzle", "Jigsaw_puzzle", {{"Level_no", "1"}}, kPlayed, 0.1}, 768, 1024);
    for (int level = 1; level <= 50; ++level) {
      app::set_global("Level_no", std::to_string(level));
      stage.run().engine().director().replace_scene(app::scene_of("Jigsaw_puzzle"));
      for (int frame = 0; frame < 200; ++frame) {
        stage.run().step();
        stage.draw();
      }
    }
  }
  state.counters["peak_rss_MB"] = bench::peak_memory_mb();
}

std::string size_name(Size size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

void register_all() {
  for (Size size : kSizes) {
    for (const Screen& screen : screens())
      benchmark::RegisterBenchmark(("frame/" + screen.name + "/" + size_name(size)).c_str(), steady_frame,
                                   screen, size)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("frame/main_menu_dice_running/" + size_name(size)).c_str(), running_frame,
                                 kMenu, size)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (auto kind : {engine::TransitionKind::fade, engine::TransitionKind::fade_tiles,
                      engine::TransitionKind::radial_wipe, engine::TransitionKind::in_out,
                      engine::TransitionKind::shrink_grow})
      for (float share : kTransitionShares) {
        auto* measured = benchmark::RegisterBenchmark(
                             ("transition/" + std::string(engine::transition_name(kind)) + "/at_" +
                              std::to_string(std::lround(share * 100)) + "%/" + size_name(size))
                                 .c_str(),
                             transition_frame, kind, share, size)
                             ->UseManualTime()
                             ->Unit(benchmark::kMillisecond);
        // Each first frame needs a renderer of its own.
        if (share == 0) measured->Iterations(20);
      }
    for (const Screen& screen : screens()) {
      if (screen.name == "puzzle_after_fade" || screen.name == "main_menu_fan_open") continue;
      Screen made = screen;
      if (made.start_class.empty()) made.start_class = "Loading_Screen";
      benchmark::RegisterBenchmark(("first_frame/" + made.start_class + "/" + size_name(size)).c_str(),
                                   first_frame, made, size)
          ->UseManualTime()
          ->Iterations(20)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("memory/puzzle_levels_1_to_50", puzzle_levels_memory)
      ->Iterations(1)
      ->Repetitions(1)
      ->Unit(benchmark::kSecond);
}

}  // namespace

int main(int argc, char** argv) {
  root::wire_up();
  // As the window does.
  platform::map_large_pictures_apart();
  const char* given = std::getenv("QM_ASSETS");
  engine::set_asset_folder(given && *given ? given : QM_ASSETS_DIR);
  register_all();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
