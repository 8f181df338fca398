#include <gtest/gtest.h>

#include "engine/pcg32.h"
#include "tests/flow_helpers.h"

namespace {

// Whatever a player does, the app goes on: a long run of random taps, drags,
// back keys, typing and trips to the background, on every screen, must end
// without a crash (the sanitizer build checks memory on the way).
std::vector<platform::ScriptEvent> random_play(std::uint64_t seed, double seconds) {
  using Kind = platform::ScriptEvent::Kind;
  engine::Pcg32 random(seed, 7);
  auto uniform = [&](float max) { return static_cast<float>(random.next_u32() % 10000) / 10000.0f * max; };
  std::vector<platform::ScriptEvent> events;
  for (double t = 0.5; t < seconds; t += 0.05 + uniform(0.4f)) {
    platform::ScriptEvent e;
    e.time = t;
    e.at = {uniform(768), uniform(1024)};
    switch (random.next_u32() % 20) {
      case 0: e.kind = Kind::back; break;
      case 1: e.kind = Kind::text, e.text = "zoë and bob"; break;
      case 2: e.kind = Kind::enter; break;
      case 3: e.kind = Kind::down; break;
      case 4: e.kind = Kind::move; break;
      case 5: e.kind = Kind::up; break;
      case 6: e.kind = Kind::cancel; break;
      case 7: e.kind = Kind::key, e.text = "backspace"; break;
      case 8: {
        e.kind = Kind::background;
        events.push_back(e);
        e.time = t + 0.2;
        e.kind = Kind::foreground;
        break;
      }
      default: e.kind = Kind::tap; break;
    }
    events.push_back(e);
  }
  return events;
}

TEST(RandomPlay, NoScreenFallsOverUnderRandomInput) {
  const char* starts[] = {"Loading_Screen",   "Main_Screen", "LevelScreen",      "LevelScreen_NAME",
                          "HelloWorld",       "Ludo_LevelScreen", "Ludo",        "Snake_LevelScreen",
                          "SnakeLadder",      "ShapePuzzle_LevelScreen",        "Jigsaw_puzzle"};
  for (const char* start : starts) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(start) + " seed " + std::to_string(seed));
      platform::HeadlessOptions o;
      o.start_class = start;
      o.seed = seed;
      auto run = flow::start(o);
      run->add_events(random_play(seed, 40));
      run->run_until(40);
      EXPECT_TRUE(run->engine().director().running_scene());
    }
  }
}

}  // namespace
