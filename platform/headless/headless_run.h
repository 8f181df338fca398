#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/traced_services.h"
#include "platform/common/file_store.h"
#include "platform/common/seeded_random.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_http.h"
#include "platform/headless/options.h"
#include "platform/headless/recording_log.h"
#include "platform/headless/script.h"

namespace platform {

// One line of output: a debug line of the game, or (trace) what it did.
struct OutputLine {
  double time = 0;
  bool trace = false;
  std::string text;
  // "T LINE" or "# T LINE", T with three decimals.
  std::string formatted() const;
};

// The app without a window: a fixed 60 frames per second, a seeded random
// source, scripted input. The command line and the flow tests both run it.
class HeadlessRun {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Starts the app at time 0 (writes the stored keys of the options first).
  // `out` hears every line as it happens; without it the run keeps every
  // line for output() instead.
  explicit HeadlessRun(HeadlessOptions options, std::function<void(const OutputLine&)> out = {});
  ~HeadlessRun();

  // Fails (with a message) when --start names no screen.
  bool launch(std::string& error);
  void add_events(const std::vector<ScriptEvent>& events);
  // Steps frames until app time reaches `seconds` (at most
  // kLongestRunSeconds), or until `stop` says so.
  void run_until(double seconds, const std::function<bool()>& stop = {});
  void step();
  double time() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  long frame() const { return frame_; }

  // Hook for drawing a frame (screenshots), called after each frame.
  void set_after_frame(std::function<void(HeadlessRun&)> fn) { after_frame_ = std::move(fn); }

  // Every line so far; empty when the lines went to `out`.
  const std::vector<OutputLine>& output() const { return output_; }
  engine::Engine& engine() { return *engine_; }
  HeadlessAudio& audio() { return audio_; }
  HeadlessHost& host() { return host_; }
  FileStore& store() { return *store_; }
  const HeadlessOptions& options() const { return options_; }

 private:
  void emit(bool trace, const std::string& text);
  void deliver_due_events();
  void deliver(const ScriptEvent& e);

  HeadlessOptions options_;
  std::function<void(const OutputLine&)> out_;
  std::function<void(HeadlessRun&)> after_frame_;
  std::vector<OutputLine> output_;
  RecordingLog log_;
  RecordingTrace trace_;
  std::unique_ptr<FileStore> store_;
  HeadlessAudio audio_;
  HeadlessHttp http_;
  std::unique_ptr<engine::HttpClient> real_http_;
  HeadlessHost host_;
  SeededRandom random_;
  HeadlessDevice device_;
  std::unique_ptr<engine::TracedServices> traced_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<ScriptEvent> events_;
  std::size_t next_event_ = 0;
  long frame_ = 0;
  engine::Vec2 last_touch_;
};

// Creates the network client for --probe-url; set by the desktop front end.
using RealHttpMaker = std::function<std::unique_ptr<engine::HttpClient>()>;
void set_real_http_maker(RealHttpMaker maker);

// Writes a PNG of what the director shows (--shot); false with the reason.
// The desktop front end sets the maker: this library draws nothing itself.
using ShotWriter =
    std::function<bool(const engine::Director& director, const std::string& file, std::string& error)>;
using ShotWriterMaker = std::function<ShotWriter()>;
void set_shot_writer_maker(ShotWriterMaker maker);

// quenmarrow --headless ...: returns the exit code.
int headless_main(const std::vector<std::string>& args);

}  // namespace platform
