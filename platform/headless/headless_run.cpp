/*
 * Runs the game without a window in fixed time steps, feeding it scripted input and reporting its
 * log and trace as timed lines. headless_main() refuses bad options first, then builds a
 * HeadlessRun, launches the game, adds the events and steps frames until the end time or until a
 * screen turns out empty. Each step delivers the events now due, runs the director's frame and
 * then calls the after-frame hook, which headless_main() uses for shots and pacing. The game
 * reaches its services through traced wrappers around headless ones, with a real HTTP client
 * swapped in on request.
 */
#include "platform/headless/headless_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/common/app_folder.h"
#include "platform/common/game_entry.h"
#include "platform/common/option_parser.h"

namespace platform {

namespace {

// A static inside a function exists from the first call on, so a maker can be registered during
// static initialisation in any order. Until then it is empty and tests as false.
RealHttpMaker& real_http_maker() {
  static RealHttpMaker maker;
  return maker;
}

ShotWriterMaker& shot_writer_maker() {
  static ShotWriterMaker maker;
  return maker;
}

long frame_at(double seconds) { return std::lround(seconds * HeadlessRun::kFramesPerSecond); }

// Every shot must fall on a frame of the run, or it would silently be missing.
bool check_shots(const HeadlessOptions& options, std::string& error) {
  // Must match the rounding in run_until(), or a shot could pass here and never be reached. The
  // small addition guards whole frames against binary rounding: at 100 frames per second, 0.29 s
  // computes to 28.999999999999996 and would be cut to 28.
  const long last = static_cast<long>(options.seconds * HeadlessRun::kFramesPerSecond + 1e-9);
  for (const ShotRequest& shot : options.shots) {
    // Negative times are tested by themselves because one just below zero would round to frame 0.
    if (shot.time >= 0 && frame_at(shot.time) <= last) continue;
    char text[160];
    std::snprintf(text, sizeof text, "shot at %g s is outside the run (0 to %g s)", shot.time,
                  options.seconds);
    error = text;
    return false;
  }
  if (!options.shots.empty() && !shot_writer_maker()) {
    error = "this build cannot draw shots";
    return false;
  }
  return true;
}

// A screen whose set-up failed leaves its scene empty: a black screen that
// hears nothing. Names it, or empty while the running scene has content.
std::string unbuilt_screen(const engine::Director& director) {
  const engine::Scene* scene = director.running_scene();
  // Having no running scene is not taken as a failure; only a scene without children is.
  if (!scene || !scene->children().empty()) return {};
  return "screen '" + scene->screen_class() + "' could not be built";
}

}  // namespace

void set_real_http_maker(RealHttpMaker maker) { real_http_maker() = std::move(maker); }

void set_shot_writer_maker(ShotWriterMaker maker) { shot_writer_maker() = std::move(maker); }

// A log line at one and a half seconds reads "1.500 text", a trace line "# 1.500 text".
std::string OutputLine::formatted() const {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", time);
  return (trace ? std::string("# ") : std::string()) + stamp + " " + text;
}

// log_ and trace_ capture `this`, and the services are passed on as pointers to members, so the
// object must stay at the address where it was built. The game itself starts only in launch().
HeadlessRun::HeadlessRun(HeadlessOptions options, std::function<void(const OutputLine&)> out)
    : options_(std::move(options)),
      out_(std::move(out)),
      log_([this](const std::string& line) { emit(false, line); }),
      trace_([this](const std::string& line) { emit(true, line); }),
      http_(options_.probe),
      host_(options_.host_missing, options_.host_scale),
      random_(options_.seed),
      device_(options_.language) {
  // A file named by mistake (the events file, a photo) is not the run's to move.
  store_ = std::make_unique<FileStore>(
      options_.store_path, [](const std::string& warning) { std::cerr << shown_escaped(warning) << "\n"; },
      FileStore::Malformed::refuse);
  // Stored before the engine exists, so the game finds these values from its first read. Nothing
  // is flushed when no values were given.
  for (auto& [key, value] : options_.put_ints) store_->set_int(key, value);
  for (auto& [key, value] : options_.put_strings) store_->set_string(key, value);
  if (!options_.put_ints.empty() || !options_.put_strings.empty()) store_->flush();

  engine::HttpClient* http = &http_;
  // Needs both a probe URL and a registered maker; otherwise the headless client stays in use and
  // answers as options_.probe says.
  if (options_.probe_url && real_http_maker()) {
    real_http_ = real_http_maker()();
    http = real_http_.get();
    game_entry().set_probe_url(*options_.probe_url);
  }
  engine::Services real{.trace = &trace_,
                        .log = &log_,
                        .store = store_.get(),
                        .audio = &audio_,
                        .http = http,
                        .host = &host_,
                        .random = &random_,
                        .device = &device_};
  traced_ = std::make_unique<engine::TracedServices>(real, trace_);
  engine_ = std::make_unique<engine::Engine>(traced_->services());
}

HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::emit(bool trace, const std::string& text) {
  if (trace && !options_.trace) return;
  OutputLine line{time(), trace, text};
  // A long command-line run must not grow with its output.
  if (out_)
    out_(line);
  else
    output_.push_back(std::move(line));
}

bool HeadlessRun::launch(std::string& error) {
  const GameEntry& game = game_entry();
  // Reset first, so that this run's globals are not laid over settings made for an earlier run in
  // the same process.
  game.reset_settings();
  for (auto& [name, value] : options_.globals) {
    if (!game.set_setting(name, value)) {
      error = "cannot set global '" + shown_escaped(name) + "' to '" + shown_escaped(value) + "'";
      return false;
    }
  }
  // Checked before game.launch(), so an unknown class starts nothing. An empty one skips the check
  // and is passed on as it is.
  if (!options_.start_class.empty()) {
    auto classes = game.screen_classes();
    if (std::find(classes.begin(), classes.end(), options_.start_class) == classes.end()) {
      error = "unknown screen class '" + shown_escaped(options_.start_class) + "'";
      return false;
    }
  }
  game.launch(options_.start_class);
  return true;
}

void HeadlessRun::add_events(const std::vector<ScriptEvent>& events) {
  // Only the part not yet delivered is sorted, which keeps next_event_ valid. The sort is stable,
  // so a down and an up at the same time stay in the order given. An event whose time has already
  // passed goes out at the next step.
  events_.insert(events_.end(), events.begin(), events.end());
  std::stable_sort(events_.begin() + static_cast<long>(next_event_), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
}

void HeadlessRun::run_until(double seconds, const std::function<bool()>& stop) {
  // `seconds` is a point in app time, not a duration: run_until(2) after run_until(1) runs one
  // more second, and an earlier time runs nothing. `stop` is asked before each step, the first
  // included.
  long last = static_cast<long>(seconds * kFramesPerSecond + 1e-9);
  while (frame_ < last && !(stop && stop())) step();
}

void HeadlessRun::step() {
  // The frame number rises before the events are looked at, so they are already queued when the
  // director runs that frame. The step length is constant, whatever the real time taken.
  ++frame_;
  deliver_due_events();
  engine_->director().frame(1.0f / kFramesPerSecond);
  if (after_frame_) after_frame_(*this);
}

void HeadlessRun::deliver_due_events() {
  // The tolerance keeps an event set for exactly a frame's time from slipping to the next frame
  // through rounding. All events due go out in the same frame, in order.
  while (next_event_ < events_.size() && events_[next_event_].time <= time() + 1e-9)
    deliver(events_[next_event_++]);
}

void HeadlessRun::deliver(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  using I = engine::InputEvent::Kind;
  // These two go to the game directly and come before the paused() test, since a foreground event
  // has to get through while the game is paused.
  if (e.kind == K::background) {
    game_entry().enter_background();
    return store_->wait_saved();
  }
  if (e.kind == K::foreground) return game_entry().enter_foreground();
  // Nothing reaches the app while it is in the background.
  if (engine_->director().paused()) return;
  auto& events = engine_->events();
  auto touch = [&](I kind, engine::Vec2 at) {
    engine::InputEvent ie;
    ie.kind = kind;
    ie.location = at;
    events.queue(ie);
  };
  auto key = [&](engine::KeyCode code) {
    engine::InputEvent ie;
    ie.kind = I::key;
    ie.key = code;
    events.queue(ie);
  };
  switch (e.kind) {
    case K::tap:
      // Both halves of a tap are queued at one point within the same frame.
      touch(I::touch_began, e.at), touch(I::touch_ended, e.at);
      break;
    case K::down:
      touch(I::touch_began, e.at);
      break;
    case K::move:
      touch(I::touch_moved, e.at);
      break;
    case K::up:
      touch(I::touch_ended, e.at);
      break;
    case K::cancel:
      // A cancel uses the last known touch position: after a down at (10, 10) and a move to (40,
      // 10), it is reported at (40, 10).
      touch(I::touch_cancelled, last_touch_);
      break;
    case K::back:
      key(engine::KeyCode::back);
      break;
    case K::key:
      key(engine::key_from_name(e.text));
      break;
    case K::enter:
      key(engine::KeyCode::enter);
      break;
    case K::text: {
      engine::InputEvent ie;
      ie.kind = I::text;
      ie.text = e.text;
      events.queue(ie);
      break;
    }
    // Both have returned above; they are listed so that the switch names them.
    case K::background:
    case K::foreground:
      break;
  }
  if (e.kind == K::tap || e.kind == K::down || e.kind == K::move || e.kind == K::up) last_touch_ = e.at;
}

int headless_main(const std::vector<std::string>& args) {
  HeadlessOptions options;
  std::string error;
  if (!parse_headless_options(args, options, error)) {
    std::cerr << "quenmarrow: " << error << "\n" << kHeadlessUsage;
    return 2;
  }
  if (const std::string problem = asset_variable_problem(); !problem.empty()) {
    std::cerr << "quenmarrow: " << shown_escaped(problem) << "\n";
    return 2;
  }
  std::vector<ScriptEvent> events;
  // The script is read only when one is named, and a failure there skips the shot check, so
  // `error` holds the first problem. Refusing here comes before HeadlessRun opens the store.
  if ((!options.events_file.empty() && !read_script_file(options.events_file, events, error)) ||
      !check_shots(options, error)) {
    std::cerr << "quenmarrow: " << error << "\n";
    return 2;
  }
  HeadlessRun run(options, [](const OutputLine& line) { std::cout << line.formatted() << "\n"; });
  // The store has said why on standard error.
  if (!run.store().problem().empty()) return 2;
  if (!run.launch(error)) {
    std::cerr << "quenmarrow: " << error << "\n";
    return 2;
  }
  bool shots_written = true;
  std::string unbuilt;
  // Calling the maker is possible here because check_shots() has refused any shots without one.
  ShotWriter write_shot = options.shots.empty() ? ShotWriter() : shot_writer_maker()();
  const auto started = std::chrono::steady_clock::now();
  auto after_frame = [&](HeadlessRun& r) {
    // Keeps the first failure found, even if the scene changes later.
    if (unbuilt.empty()) unbuilt = unbuilt_screen(r.engine().director());
    for (const ShotRequest& shot : options.shots) {
      if (frame_at(shot.time) != r.frame()) continue;
      // A failed shot does not end the run: the remaining ones are still tried, and the exit code
      // tells of it at the end.
      if (write_shot(r.engine().director(), shot.file, error)) continue;
      std::cerr << "quenmarrow: cannot write shot '" << shown_escaped(shot.file) << "': " << error << "\n";
      shots_written = false;
    }
    // The real network answers in real time: keep app time with the clock,
    // so that its answer lands when it would in the window.
    const auto frame = std::chrono::microseconds(1000000 / HeadlessRun::kFramesPerSecond);
    // Sleeps towards a time counted from the start, not for a fixed span, so a slow frame is made
    // up by shorter sleeps instead of adding delay.
    if (options.probe_url) std::this_thread::sleep_until(started + frame * r.frame());
  };
  // Covers frame 0, which no step() passes through: a shot at 0 s is taken here, and an empty
  // first screen ends the run before its first step.
  after_frame(run);
  run.set_after_frame(after_frame);
  run.add_events(events);
  run.run_until(options.seconds, [&] { return !unbuilt.empty(); });
  // Puts out the run's lines before any closing message on standard error.
  std::cout.flush();
  if (!unbuilt.empty()) {
    std::cerr << "quenmarrow: " << unbuilt << "\n";
    return 2;
  }
  return shots_written ? 0 : 2;
}

}  // namespace platform
