#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "platform/headless/headless_run.h"

// Helpers for tests that drive the whole app through the headless driver.
namespace flow {

// Starts the app with these options (trace on) and fails the test on error.
inline std::unique_ptr<platform::HeadlessRun> start(platform::HeadlessOptions options) {
  options.trace = true;
  auto run = std::make_unique<platform::HeadlessRun>(std::move(options));
  std::string error;
  EXPECT_TRUE(run->launch(error)) << error;
  return run;
}

// `screen_class` as the first scene, over a store an earlier run left behind
// (past the first start, the rate-us lock key at `lock_level`), with these
// globals set.
inline std::unique_ptr<platform::HeadlessRun> start_screen(
    const std::string& screen_class, int lock_level,
    std::vector<std::pair<std::string, std::string>> globals = {}) {
  platform::HeadlessOptions o;
  o.start_class = screen_class;
  o.put_ints = {{"temp", 1}, {"chack_lock_level", lock_level}};
  o.globals = std::move(globals);
  return start(o);
}

// An input script written as the driver's file would be.
inline std::vector<platform::ScriptEvent> script(const std::string& text) {
  std::istringstream in(text);
  std::vector<platform::ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(platform::parse_script(in, events, error)) << error;
  return events;
}

// Texts of the debug lines (trace = false) or trace lines (trace = true).
inline std::vector<std::string> lines(const platform::HeadlessRun& run, bool trace) {
  std::vector<std::string> out;
  for (const auto& l : run.output())
    if (l.trace == trace) out.push_back(l.text);
  return out;
}

// Times at which exactly this line appeared.
inline std::vector<double> times_of(const platform::HeadlessRun& run, const std::string& text, bool trace) {
  std::vector<double> out;
  for (const auto& l : run.output())
    if (l.trace == trace && l.text == text) out.push_back(l.time);
  return out;
}

inline std::optional<double> first_time(const platform::HeadlessRun& run, const std::string& text, bool trace) {
  auto t = times_of(run, text, trace);
  if (t.empty()) return std::nullopt;
  return t.front();
}

// Trace lines that start with `prefix` ("store ", "scene ", "host ").
inline std::vector<std::string> trace_starting(const platform::HeadlessRun& run, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : lines(run, true))
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The first sprite showing `picture` in the subtree, drawn order.
inline engine::Sprite* find_sprite(engine::Node* root, const std::string& picture) {
  engine::Sprite* found = nullptr;
  if (!root) return nullptr;
  root->visit([&](engine::Node& n) {
    auto* s = dynamic_cast<engine::Sprite*>(&n);
    if (!found && s && s->picture() == picture) found = s;
  });
  return found;
}

// Every node of type T in the subtree, in draw order.
template <class T>
std::vector<T*> nodes_of(engine::Node* root) {
  std::vector<T*> found;
  if (!root) return found;
  root->visit([&](engine::Node& n) {
    if (auto* t = dynamic_cast<T*>(&n)) found.push_back(t);
  });
  return found;
}

// One script line: a tap at `at` at time t.
inline std::string tap_at(double t, engine::Vec2 at) {
  return std::to_string(t) + " tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

// How often this trace line appeared.
inline std::size_t count(const platform::HeadlessRun& run, const std::string& trace_line) {
  return times_of(run, trace_line, true).size();
}

// Where this trace line first appeared among the trace lines (their count
// when it never did), to check the order of two events.
inline std::size_t trace_index(const platform::HeadlessRun& run, const std::string& line) {
  auto all = lines(run, true);
  return static_cast<std::size_t>(std::find(all.begin(), all.end(), line) - all.begin());
}

// The screen class of the running scene.
inline std::string running(platform::HeadlessRun& run) {
  return run.engine().director().running_scene()->screen_class();
}

// The sliding page strip of the hub and the choosers: the screen's first
// colour layer.
inline engine::ColorLayer* page_layer(engine::Node* screen) {
  auto layers = nodes_of<engine::ColorLayer>(screen);
  return layers.empty() ? nullptr : layers.front();
}

// The screen layer of the running scene (its first child).
inline engine::Node* screen(platform::HeadlessRun& run) {
  engine::Scene* scene = run.engine().director().running_scene();
  if (!scene || scene->children().empty()) return nullptr;
  return scene->children().front().get();
}

// One frame of slack for timing assertions.
inline constexpr double kFrameSlack = 1.0 / 60 + 1e-6;

}  // namespace flow
