#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What a front end needs of the game it runs. The composition root hands it
// over once at start-up, so no backend knows the game's code.
struct GameEntry {
  // Back to the settings of a fresh process (a new run in the same process).
  std::function<void()> reset_settings;
  // Sets one setting by its name; false when there is none or the value does not parse.
  std::function<bool(const std::string& name, const std::string& value)> set_setting;
  std::function<std::vector<std::string>()> screen_classes;
  // Launches the app; a named first screen runs instead of the usual one.
  std::function<void(const std::string& first_screen)> launch;
  std::function<void()> enter_background;
  std::function<void()> enter_foreground;
  // Where the connectivity probe asks instead of the built-in address.
  std::function<void(const std::string& url)> set_probe_url;
};

void set_game_entry(GameEntry entry);
const GameEntry& game_entry();

}  // namespace platform
