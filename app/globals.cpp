/*
 * Holds the game's process-wide state as plain globals, restores their starting values and sets
 * one of them from text. The setter finds the name in a table of typed pointers, lets the
 * pointer's type choose the parser, and writes only after the whole text has parsed.
 */
#include "app/globals.h"

#include <charconv>
#include <cmath>
#include <variant>

int MAX_PLAYER = 4;
bool IsComputerEnable = false;
int GameOpen = 0;
int get_rateus_item = 1;
bool is_music_on = true;
int Level_no = 0;
Setting_Playarea* setting_play = nullptr;
Baby_setting_panel* Mainscreen_setting = nullptr;
int setting_panel_open_mode = 0;
int LanguageID = 0;
bool isIphone5 = false;

namespace app {

namespace {

using GlobalRef = std::variant<float*, int*, bool*>;

struct NamedGlobal {
  const char* name;
  GlobalRef ref;
};

// The two panel pointers are left out: GlobalRef has no alternative for them, so text cannot set
// them.
const NamedGlobal kSettable[] = {
    {"scale_view", &scale_view}, {"MAX_PLAYER", &MAX_PLAYER},
    {"IsComputerEnable", &IsComputerEnable}, {"GameOpen", &GameOpen},
    {"get_rateus_item", &get_rateus_item}, {"is_music_on", &is_music_on},
    {"Level_no", &Level_no}, {"setting_panel_open_mode", &setting_panel_open_mode},
    {"LanguageID", &LanguageID}, {"isIphone5", &isIphone5},
};

template <class T>
bool parse(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  // Stopping short of the end counts as failure, so "12x" is refused, as are an empty text and a
  // number too large for T.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A scale must be a real number, as the host's scale is (--host-scale).
bool parse(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parse(const std::string& text, bool& out) {
  if (text == "1" || text == "true") return out = true, true;
  if (text == "0" || text == "false") return out = false, true;
  return false;
}

}  // namespace

void reset_globals() {
  // At 1 the scale counts as not yet known, so squeezed screens ask the host again. The other
  // values repeat the initialisers above and must change with them.
  scale_view = 1.0f;
  MAX_PLAYER = 4;
  IsComputerEnable = false;
  GameOpen = 0;
  get_rateus_item = 1;
  is_music_on = true;
  Level_no = 0;
  setting_play = nullptr;
  Mainscreen_setting = nullptr;
  setting_panel_open_mode = 0;
  LanguageID = 0;
  isIphone5 = false;
}

bool set_global(const std::string& name, const std::string& value) {
  for (const auto& g : kSettable) {
    if (name != g.name) continue;
    return std::visit(
        [&](auto* target) {
          // Parsed into a local first, so a refused text leaves the global as it was.
          std::remove_pointer_t<decltype(target)> parsed{};
          if (!parse(value, parsed)) return false;
          *target = parsed;
          return true;
        },
        g.ref);
  }
  return false;
}

}  // namespace app
