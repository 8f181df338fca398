/*
 * Holds the process's single GameEntry in a function-local static, its callbacks empty until
 * set_game_entry fills them.
 */
#include "platform/common/game_entry.h"

#include <utility>

namespace platform {

namespace {

GameEntry& entry() {
  static GameEntry given;
  return given;
}

}  // namespace

void set_game_entry(GameEntry given) { entry() = std::move(given); }

const GameEntry& game_entry() { return entry(); }

}  // namespace platform
