#pragma once

#include <string>

#include "bridge/AdmobHelper.h"

class Baby_setting_panel;
class Setting_Playarea;

// Process-wide state that outlives the screens of one run. Never stored.
// scale_view is the bridge's, declared with it.
extern int MAX_PLAYER;
extern bool IsComputerEnable;
extern int GameOpen;
extern int get_rateus_item;
extern bool is_music_on;
extern int Level_no;
// Non-owning: the node tree of the running scene owns the panels.
extern Setting_Playarea* setting_play;
extern Baby_setting_panel* Mainscreen_setting;
extern int setting_panel_open_mode;
extern int LanguageID;
extern bool isIphone5;

namespace app {

// Back to the values of a fresh process (a new run in the same process).
void reset_globals();
// Sets a number or flag global by its name; false when there is no such
// global or the value does not parse.
bool set_global(const std::string& name, const std::string& value);

}  // namespace app
