#include "platform/desktop/desktop_main.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "engine/engine.h"
#include "engine/picture_catalogue.h"
#include "platform/common/app_folder.h"
#include "platform/common/file_store.h"
#include "platform/common/game_entry.h"
#include "platform/common/seeded_random.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_options.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/late_audio.h"
#include "platform/desktop/notice_banner.h"
#include "platform/desktop/picture_loader.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/sdl_libraries.h"
#include "platform/desktop/stop_signals.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A longer stall (the exit dialog, a debugger) is not caught up afterwards.
constexpr float kLongestStep = 0.1f;
// Decoding a scene's pictures beside the frame loop; the machine's other
// cores are left to the rest.
constexpr int kPictureWorkers = 3;

// Debug lines of the game on standard output, "T LINE" as the headless
// driver prints them; T is the app's running time.
class StdoutLog final : public engine::LogSink {
 public:
  explicit StdoutLog(const double& app_time) : time_(app_time) {}
  void write(const std::string& line) override { std::printf("%.3f %s\n", time_, line.c_str()); }

 private:
  const double& time_;
};

bool ask_to_quit(SDL_Window* window) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION, window, "Quenmarrow", "Quit?", 2, buttons, nullptr};
  int answer = 0;
  ModalWait signals_end_it;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    std::cerr << "quenmarrow: cannot show the exit dialog: " << SDL_GetError() << "\n";
    return false;
  }
  return answer == 1;
}

// Without a display SDL falls back to drivers that draw nowhere; a player
// would be left with a game running out of sight. Only asking for one by
// name (SDL_VIDEODRIVER) gets it.
bool shows_windows() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return !invisible || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

std::uint64_t fresh_seed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Everything a run of the game in a window owns, in the order it is built.
class Session {
 public:
  explicit Session(const DesktopOptions& options)
      : store_(device_.writable_folder() + "/store.txt",
               [](const std::string& w) { std::cerr << w << "\n"; }),
        host_(options.host_scale, std::cerr),
        random_(fresh_seed()),
        log_(app_time_),
        engine_(services()) {
    engine::set_picture_preparer([this](const std::string& picture) { pictures_.request(picture); });
    engine_.director().set_view_maker([this](const std::string& title) {
      if (!window_.open(title, window_error_)) return engine::Size{};
      return window_.size();
    });
  }

  ~Session() { engine::set_picture_preparer({}); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  int run() {
    const GameEntry& game = game_entry();
    game.launch({});
    FrameRenderer frames(window_.renderer());
    if (!window_.window() || !frames.ok()) {
      const std::string& why = window_.window() ? frames.error() : window_error_;
      std::cerr << "quenmarrow: cannot open the window: " << why << "\n";
      return 1;
    }
    frames.canvas().bank().set_loader(&pictures_);
    // The first scene is shown complete in the first frame, and the frames
    // after it upload nothing of it.
    pictures_.wait_idle();
    while (frames.canvas().bank().loading()) frames.prepare();
    NoticeBanner notice(frames.renderer(), store_.problem().empty()
                                               ? ""
                                               : "The game plays on without saving: " + store_.problem());
    SdlInput input(engine_.director(), engine_.events());
    loop(game, frames, notice, input);
    return 0;
  }

 private:
  engine::Services services() {
    return {.log = &log_,
            .store = &store_,
            .audio = &audio_,
            .http = &http_,
            .host = &host_,
            .random = &random_,
            .device = &device_};
  }

  void loop(const GameEntry& game, FrameRenderer& frames, NoticeBanner& notice, SdlInput& input) {
    engine::Director& director = engine_.director();
    Clock::time_point last = Clock::now(), next = last;
    while (handle_events(game, input)) {
      if (director.paused()) {
        // In the background nothing runs; wake up for the next event only.
        SDL_WaitEventTimeout(nullptr, 100);
        last = next = Clock::now();
        continue;
      }
      const Clock::time_point now = Clock::now();
      const float dt = std::min(kLongestStep, std::chrono::duration<float>(now - last).count());
      last = now;
      app_time_ += dt;
      audio_.settle();
      director.frame(dt);
      input.follow_text_focus();
      frames.prepare();
      frames.draw(director);
      notice.draw(static_cast<float>(app_time_));
      window_.show(frames);
      std::fflush(stdout);
      if (host_.take_exit_request()) {
        // Saves reach the disk first: a stop signal ends the game at once while the box is up.
        store_.wait_saved();
        if (ask_to_quit(window_.window())) return;
        last = next = Clock::now();
      }
      next = pace(next, director.animation_interval());
    }
  }

  // Sleeps until the next frame is due; a late frame does not make the
  // following ones hurry.
  static Clock::time_point pace(Clock::time_point due, float interval) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(interval));
    due += step;
    const Clock::time_point now = Clock::now();
    if (due < now) due = now;
    std::this_thread::sleep_until(due);
    return due;
  }

  // False once the window is closed.
  bool handle_events(const GameEntry& game, SdlInput& input) {
    if (stop_requested()) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_WINDOWEVENT)
        window_event(game, event.window);
      else
        input.translate(event);
    }
    return true;
  }

  void window_event(const GameEntry& game, const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!in_background_) game.enter_background();
        in_background_ = true;
        // A game in the background may be ended without a word.
        store_.wait_saved();
        return;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        if (in_background_) game.enter_foreground();
        in_background_ = false;
        return;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine_.director().set_window_size(window_.size());
        return;
      default:
        return;
    }
  }

  PictureLoader pictures_{kPictureWorkers};
  DesktopDevice device_;
  FileStore store_;
  LateAudio audio_{[](SdlAudio& device) {
    if (!device.has_device()) std::cerr << "quenmarrow: no sound: " << device.error() << "\n";
  }};
  CurlHttp http_;
  DesktopHost host_;
  SeededRandom random_;
  double app_time_ = 0;
  StdoutLog log_;
  GameWindow window_;
  std::string window_error_;
  engine::Engine engine_;
  bool in_background_ = false;
};

}  // namespace

int desktop_main(const std::vector<std::string>& args) {
  DesktopOptions options;
  std::string error;
  if (!parse_desktop_options(args, options, error)) {
    std::cerr << "quenmarrow: " << error << "\n" << kDesktopUsage;
    return 2;
  }
  if (const std::string problem = asset_variable_problem(); !problem.empty()) {
    std::cerr << "quenmarrow: " << problem << "\n";
    return 2;
  }
  if (options.probe_url) game_entry().set_probe_url(*options.probe_url);
  // Our own handlers, so that a signal also ends the modal exit dialog.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catch_stop_signals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !start_picture_and_font_libraries(error)) {
    std::cerr << "quenmarrow: cannot start the window: " << (error.empty() ? SDL_GetError() : error) << "\n";
    return 1;
  }
  if (!shows_windows()) {
    SDL_Quit();
    std::cerr << "quenmarrow: there is no display to open the window on; set DISPLAY, run it under "
                 "xvfb-run, or use --headless\n";
    return 1;
  }
  map_large_pictures_apart();
  int code = 0;
  {
    Session session(options);
    code = session.run();
  }
  SDL_Quit();
  return code;
}

}  // namespace platform
