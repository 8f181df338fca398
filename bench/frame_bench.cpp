#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_run.h"

namespace {

std::unique_ptr<platform::HeadlessRun> launched() {
  auto run = std::make_unique<platform::HeadlessRun>(platform::HeadlessOptions{});
  std::string error;
  run->launch(error);
  return run;
}

// One frame of the loading screen: every cloud, bird, tree and child moving.
void BM_LoadingScreenFrame(benchmark::State& state) {
  auto run = launched();
  for (auto _ : state) {
    run->step();
    if (run->time() > 9) {
      state.PauseTiming();
      run = launched();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_LoadingScreenFrame);

}  // namespace
