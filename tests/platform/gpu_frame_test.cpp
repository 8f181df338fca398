#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_run.h"
#include "tests/platform/virtual_display.h"

namespace {

namespace fs = std::filesystem;

// A screen of the game at a moment: start, taps, time.
struct Moment {
  const char* name;
  const char* start;
  std::vector<std::pair<std::string, std::string>> globals;
  std::vector<platform::ScriptEvent> taps;
  double seconds;
};

platform::ScriptEvent tap(double time, float x, float y) {
  return {.time = time, .kind = platform::ScriptEvent::Kind::tap, .at = {x, y}, .text = {}};
}

const std::vector<Moment>& every_screen() {
  static const std::vector<Moment> moments = {
      {"loading", "", {}, {}, 5},
      {"fade into the menu", "", {}, {}, 10.25},
      {"menu", "Main_Screen", {}, {}, 2.5},
      {"wipe into the hub", "Main_Screen", {}, {tap(2.6, 392, 540)}, 3.1},
      {"hub", "LevelScreen", {}, {}, 2},
      {"name", "LevelScreen_NAME", {}, {}, 2},
      {"ludo chooser", "Ludo_LevelScreen", {}, {}, 2},
      {"snake chooser", "Snake_LevelScreen", {}, {}, 2},
      {"ludo", "Ludo", {{"MAX_PLAYER", "4"}}, {}, 3},
      {"tiles back to the chooser", "Ludo", {{"MAX_PLAYER", "2"}}, {tap(3, 384, 980)}, 3.5},
      {"snake and ladder", "SnakeLadder", {{"MAX_PLAYER", "4"}}, {}, 3},
      {"puzzle chooser zooming", "ShapePuzzle_LevelScreen", {}, {}, 0.2},
      {"puzzle chooser", "ShapePuzzle_LevelScreen", {}, {}, 2},
      {"puzzle fading in", "Jigsaw_puzzle", {{"Level_no", "1"}}, {}, 0.5},
      {"puzzle", "Jigsaw_puzzle", {{"Level_no", "1"}}, {}, 4},
  };
  return moments;
}

// Mean difference of two frames' colour channels, in levels of 255.
double mean_difference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16})
      sum += std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255));
  return sum / (3.0 * static_cast<double>(a.size()));
}

// In a child with the display: each moment drawn by the software path and
// through the GL renderer's target texture, read back; one line per moment
// "name difference" into `report`. Exits 3 without SDL's display, 4 without GL.
[[noreturn]] void compare_on(const std::string& display, const fs::path& report) {
  ::setenv("DISPLAY", display.c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ::_exit(3);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Window* window = SDL_CreateWindow("frames", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) ::_exit(4);
  engine::set_asset_folder(QM_ASSETS_DIR);
  std::ofstream out(report);
  for (const Moment& moment : every_screen()) {
    platform::OffscreenRenderer software(768, 1024);
    platform::FrameRenderer gpu(renderer);
    platform::HeadlessOptions options;
    options.start_class = moment.start;
    options.globals = moment.globals;
    platform::HeadlessRun run{options};
    std::string error;
    if (!software.ok() || !gpu.ok() || !gpu.target() || !run.launch(error)) ::_exit(5);
    run.add_events(moment.taps);
    run.run_until(moment.seconds);
    software.frames().draw(run.engine().director());
    gpu.draw(run.engine().director());
    SDL_Surface* drawn = software.pixels();
    std::vector<Uint32> ours(static_cast<std::size_t>(drawn->w * drawn->h)), read(ours.size());
    for (int y = 0; y < drawn->h; ++y)
      std::memcpy(&ours[static_cast<std::size_t>(y * drawn->w)],
                  static_cast<const char*>(drawn->pixels) + y * drawn->pitch, 4u * drawn->w);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, read.data(), 4 * drawn->w) != 0)
      ::_exit(6);
    out << moment.name << '\t' << mean_difference(ours, read) << '\n';
  }
  out.close();
  ::_exit(0);
}

// Drawn through a GL renderer into a target texture, every screen, and the
// transitions that keep a scene drawn, look as the software path draws
// them: only edges placed a fraction of a pixel apart, smoothing and
// rounding differ (a few levels on average; a scene or fade missing is
// tens).
TEST(GpuFrames, EveryScreenThroughTheGlRendererMatchesTheSoftwareRenderer) {
  if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "needs Xvfb";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty());
  const fs::path report = fs::temp_directory_path() / ("qm-gpu-frames-" + std::to_string(::getpid()));
  const pid_t child = ::fork();
  if (child == 0) compare_on(display.name(), report);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "SDL could not open the virtual display";
  if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "no GL renderer on this display";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::ifstream lines(report);
  std::size_t moments = 0;
  for (std::string name, difference; std::getline(lines, name, '\t') && std::getline(lines, difference);
       ++moments)
    EXPECT_LT(std::atof(difference.c_str()), 5)
        << name << ": channels differ by " << difference << " levels on average";
  EXPECT_EQ(moments, every_screen().size());
  fs::remove(report);
}

}  // namespace
