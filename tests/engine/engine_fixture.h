#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/layer.h"
#include "platform/common/file_store.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_http.h"
#include "platform/headless/recording_log.h"
#include "platform/common/seeded_random.h"

// An engine on headless services, with a scene running, stepped by hand.
class EngineTest : public ::testing::Test {
 protected:
  // Sixty frames make one second, which lets tests count durations in frames.
  static constexpr float kFrame = 1.0f / 60;

  // The services are members and already constructed when this body runs, so the engine can be
  // given their addresses. The fixed seed makes random draws repeat from run to run.
  EngineTest() : store_(""), random_(1) {
    engine_ = std::make_unique<engine::Engine>(engine::Services{.trace = &trace_,
                                                                 .log = &log_,
                                                                 .store = &store_,
                                                                 .audio = &audio_,
                                                                 .http = &http_,
                                                                 .host = &host_,
                                                                 .random = &random_,
                                                                 .device = &device_});
    scene_ = std::make_shared<engine::Scene>("Test");
    director().run_with_scene(scene_);
  }

  engine::Director& director() { return engine_->director(); }
  engine::EventDispatcher& events() { return engine_->events(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director().frame(kFrame);
  }
  // Only queues the event; the caller has to run a frame afterwards, as tap() does.
  void touch(engine::InputEvent::Kind kind, engine::Vec2 at) {
    engine::InputEvent e;
    e.kind = kind;
    e.location = at;
    events().queue(e);
  }
  // Both touches are queued before the single frame, so press and release arrive within it.
  void tap(engine::Vec2 at) {
    touch(engine::InputEvent::Kind::touch_began, at);
    touch(engine::InputEvent::Kind::touch_ended, at);
    frames(1);
  }
  void key(engine::KeyCode code) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::key;
    e.key = code;
    events().queue(e);
    frames(1);
  }

  // Members are destroyed in reverse order: scene_ and engine_ go first, then the services the
  // engine points to. Keep the services declared above engine_.
  platform::RecordingLog log_;
  platform::RecordingTrace trace_;
  platform::FileStore store_;
  platform::HeadlessAudio audio_;
  platform::HeadlessHttp http_;
  platform::HeadlessHost host_;
  platform::SeededRandom random_;
  platform::HeadlessDevice device_;
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<engine::Scene> scene_;
};
