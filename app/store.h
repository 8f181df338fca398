#pragma once

#include <string>

// The stored keys of the game; every write is flushed at once.
namespace app {

inline constexpr const char* kFirstRunKey = "temp";
inline constexpr const char* kLevelOpenKey = "level_open";
inline constexpr const char* kHintsKey = "no_of_hint";
inline constexpr const char* kLockLevelKey = "chack_lock_level";
inline constexpr const char* kLanguageKey = "set_language";
// "PLAYER_%d_NAME" for seat 1..4.
std::string player_name_key(int seat);

int stored_int(const std::string& key);
std::string stored_string(const std::string& key);
void store_int(const std::string& key, int value);
void store_string(const std::string& key, const std::string& value);

}  // namespace app
