#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "ludo/Ludo.h"
#include "tests/flow_helpers.h"

// A match started directly, with dice rolls the test chooses.
namespace ludo_test {

// Hands out the queued rolls (1 to 6); a roll of 1 once the queue is empty.
class ScriptedRolls final : public engine::RandomSource {
 public:
  std::deque<int> rolls;
  std::uint32_t next_u32() override {
    int r = 1;
    if (!rolls.empty()) {
      r = rolls.front();
      rolls.pop_front();
    }
    return static_cast<std::uint32_t>(r - 1);
  }
};

struct Match {
  std::unique_ptr<platform::HeadlessRun> run;
  ScriptedRolls dice;
  Ludo* ludo = nullptr;

  void at(double t) { run->run_until(t); }
  void tap(double t, engine::Vec2 p) {
    run->add_events(
        flow::script(std::to_string(t) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"));
  }
  // Puts token k of a seat on a square, idle.
  void place(int seat, int k, int value) {
    ludo->token_pos[seat][k] = value;
    ludo->token(seat, k)->set_tag(ludo::kIdle);
    ludo->token(seat, k)->set_position(ludo->path[value]);
  }
  // Puts token k of a seat in its home slot, done.
  void bring_home(int seat, int k, int slot) {
    ludo->token_pos[seat][k] = ludo::seat_rules(seat).yard_value;
    token(seat, k)->set_tag(ludo::kHome);
    token(seat, k)->set_opacity(ludo::kDone);
    token(seat, k)->set_position(ludo->path[slot]);
  }
  engine::Sprite* token(int seat, int k) { return ludo->token(seat, k); }
  std::string scene() { return run->engine().director().running_scene()->screen_class(); }
};

inline std::unique_ptr<Match> start(int seats,
                                    std::vector<std::pair<std::string, std::string>> globals = {}) {
  platform::HeadlessOptions o;
  o.start_class = "Ludo";
  o.put_ints = {{"temp", 1}};
  o.put_strings = {{"PLAYER_1_NAME", "Ada"}, {"PLAYER_2_NAME", "Bo"}, {"PLAYER_3_NAME", "Cy"}};
  globals.emplace_back("MAX_PLAYER", std::to_string(seats));
  o.globals = std::move(globals);
  auto m = std::make_unique<Match>();
  m->run = flow::start(o);
  m->run->engine().services().random = &m->dice;
  m->ludo = dynamic_cast<Ludo*>(flow::screen(*m->run));
  return m;
}

// Where to touch each seat's dice and token k in its yard.
inline constexpr engine::Vec2 kDice[5] = {{}, {190, 110}, {95, 920}, {537, 920}, {650, 110}};

inline engine::Vec2 yard_spot(const Ludo& l, int seat, int k) {
  return l.path[ludo::seat_rules(seat).yard_spot_base + k];
}

}  // namespace ludo_test
