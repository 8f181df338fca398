#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/assets.h"
#include "platform/desktop/backends.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_run.h"

namespace {

// Drawing one frame of the loading screen at 5 s (everything on screen) with
// the software renderer the window uses, at the window's default size.
void BM_DrawLoadingScreen(benchmark::State& state) {
  engine::set_asset_folder(platform::find_asset_folder());
  platform::HeadlessRun run{platform::HeadlessOptions{}};
  std::string error;
  run.launch(error);
  run.run_until(5);
  platform::OffscreenRenderer offscreen(768, 1024);
  for (auto _ : state) {
    offscreen.frames().draw(run.engine().director());
    SDL_RenderFlush(offscreen.renderer());
  }
}
BENCHMARK(BM_DrawLoadingScreen)->Unit(benchmark::kMillisecond);

}  // namespace
