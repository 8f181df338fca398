#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "app/globals.h"
#include "engine/engine.h"
#include "platform/common/file_store.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_http.h"
#include "platform/headless/recording_log.h"
#include "platform/common/seeded_random.h"
#include "snake_ladder/SnakeLadder.h"

namespace snake_ladder_test {

// Hands out the values queued by a test first, then seeded ones.
class QueuedRandom final : public engine::RandomSource {
 public:
  std::uint32_t next_u32() override {
    if (queued.empty()) return fallback.next_u32();
    std::uint32_t v = queued.front();
    queued.pop_front();
    return v;
  }
  std::deque<std::uint32_t> queued;
  platform::SeededRandom fallback{1};
};

constexpr engine::Vec2 kDice1{130, 98};
constexpr engine::Vec2 kDice2{130, 923};
constexpr engine::Vec2 kHome{384, 950};

// A match running on headless services, stepped by hand at 60 frames a
// second; the dice rolls are queued by the test.
class MatchTest : public ::testing::Test {
 protected:
  MatchTest() : store_("") {
    app::reset_globals();
    engine_ = std::make_unique<engine::Engine>(engine::Services{.trace = &trace_,
                                                                .log = &log_,
                                                                .store = &store_,
                                                                .audio = &audio_,
                                                                .http = &http_,
                                                                .host = &host_,
                                                                .random = &random_,
                                                                .device = &device_});
  }
  ~MatchTest() override { app::reset_globals(); }

  // A match of `players`; the board picture and the layout come from the
  // values `board` and `layout` of the random source.
  SnakeLadder* start(int players, bool computer, std::uint32_t board, std::uint32_t layout) {
    MAX_PLAYER = players;
    IsComputerEnable = computer;
    random_.queued = {board, layout};
    auto scene = SnakeLadder::scene();
    engine_->director().run_with_scene(scene);
    return match();
  }
  SnakeLadder* match() {
    engine::Scene* scene = engine_->director().running_scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<SnakeLadder*>(scene->children().front().get());
  }
  std::string running_class() { return engine_->director().running_scene()->screen_class(); }

  // Rolls that the next dice animations draw (1..6).
  void queue_rolls(std::initializer_list<int> rolls) {
    for (int r : rolls) random_.queued.push_back(static_cast<std::uint32_t>(r - 1));
  }
  void queue_value(std::uint32_t v) { random_.queued.push_back(v); }

  // Puts player p's token on `square` (0: beside the board, not started).
  void put_on(SnakeLadder& m, int p, int square) {
    m.stepup[p] = square + 1;
    m.started[p] = square > 0;
    if (square > 0) m.token_sprite[p]->set_position(m.square_marker[square]->position());
  }
  int square_of(const SnakeLadder& m, int p) { return m.stepup[p] - 1; }

  // Advances app time to `seconds` since the start of the test.
  void run_until(double seconds) {
    long target = std::lround(seconds * 60);
    while (frame_ < target) {
      engine_->director().frame(1.0f / 60);
      ++frame_;
    }
  }
  double now() const { return static_cast<double>(frame_) / 60; }
  // Touch down and up at `at`, delivered before the next frame.
  void tap(engine::Vec2 at) {
    send(engine::InputEvent::Kind::touch_began, at);
    send(engine::InputEvent::Kind::touch_ended, at);
  }
  void back_key() {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::key;
    e.key = engine::KeyCode::back;
    engine_->events().queue(e);
  }
  std::size_t effects_named(const std::string& file) const {
    return static_cast<std::size_t>(std::count(audio_.effects().begin(), audio_.effects().end(), file));
  }
  bool logged(const std::string& line) const {
    return std::find(log_.lines().begin(), log_.lines().end(), line) != log_.lines().end();
  }
  bool gate_on() const { return engine_->events().enabled(); }

  platform::RecordingLog log_;
  platform::RecordingTrace trace_;
  platform::FileStore store_;
  platform::HeadlessAudio audio_;
  platform::HeadlessHttp http_;
  platform::HeadlessHost host_;
  QueuedRandom random_;
  platform::HeadlessDevice device_;
  std::unique_ptr<engine::Engine> engine_;
  long frame_ = 0;

 private:
  void send(engine::InputEvent::Kind kind, engine::Vec2 at) {
    engine::InputEvent e;
    e.kind = kind;
    e.location = at;
    engine_->events().queue(e);
  }
};

}  // namespace snake_ladder_test
