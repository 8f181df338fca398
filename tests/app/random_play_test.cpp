#include <gtest/gtest.h>

#include "engine/pcg32.h"
#include "tests/flow_helpers.h"
#include "tests/ludo/ludo_test_helpers.h"

namespace {

// Whatever a player does, the app goes on: a long run of random taps, drags,
// back keys, typing and trips to the background, on every screen, must end
// without a crash (the sanitizer build checks memory on the way).
// From `from` to `until` seconds; every point is one of `hot_spots`, when
// there are any.
std::vector<platform::ScriptEvent> random_play(std::uint64_t seed, double until,
                                               const std::vector<engine::Vec2>& hot_spots = {}, double from = 0.5) {
  using Kind = platform::ScriptEvent::Kind;
  engine::Pcg32 random(seed, 7);
  auto uniform = [&](float max) { return static_cast<float>(random.next_u32() % 10000) / 10000.0f * max; };
  std::vector<platform::ScriptEvent> events;
  for (double t = from; t < until; t += 0.05 + uniform(0.4f)) {
    platform::ScriptEvent e;
    e.time = t;
    e.at = {uniform(768), uniform(1024)};
    if (!hot_spots.empty()) e.at = hot_spots[random.next_u32() % hot_spots.size()];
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

// A two-seat match one exact roll from its end, its dice rolled at random:
// random input on its dice and last token decides it, then random input
// anywhere goes on over the result popup and past it.
TEST(RandomPlay, ReachesTheLudoResultPopupAndGoesOnOverIt) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto m = ludo_test::start(2);
    engine::Pcg32 dice(seed, 11);
    for (int i = 0; i < 500; ++i) m->dice.rolls.push_back(static_cast<int>(dice.next_u32() % 6) + 1);
    m->at(0.1);
    for (int k = 1; k <= 3; ++k) m->bring_home(1, k, 149 + k);
    m->ludo->finished_count[1] = 3;
    m->ludo->finish_slot[1] = 153;
    m->place(1, 4, 78);
    const std::vector<engine::Vec2> hot_spots = {ludo_test::kDice[1], ludo_test::kDice[2], ludo_test::kDice[3],
                                                 ludo_test::kDice[4], m->ludo->path[78]};
    // The back key (backspace too, outside a name box) would leave the match
    // long before it is decided.
    auto events = random_play(seed, 90, hot_spots);
    std::erase_if(events, [](const platform::ScriptEvent& e) {
      return e.kind == platform::ScriptEvent::Kind::back || e.kind == platform::ScriptEvent::Kind::key;
    });
    m->run->add_events(events);
    auto on_this_match = [&] { return flow::screen(*m->run) == m->ludo; };
    while (m->run->time() < 90 && on_this_match() && !m->ludo->result_layer) m->run->step();
    ASSERT_TRUE(on_this_match()) << "left for " << flow::running(*m->run) << " at " << m->run->time();
    ASSERT_NE(m->ludo->result_layer, nullptr) << "the match was not decided in 90 s";
    const double popup = m->run->time();
    m->run->add_events(random_play(seed, popup + 30, {}, popup + 0.5));
    m->run->run_until(popup + 30);
    EXPECT_TRUE(m->run->engine().director().running_scene());
  }
}

}  // namespace
