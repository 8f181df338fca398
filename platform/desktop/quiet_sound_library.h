#pragma once

namespace platform {

// The system's sound library, when it is the one SDL opens, prints lines of
// its own on standard error for every device it fails to find. Silences
// them, so a machine without sound says so once, in the game's own words.
// Does nothing where that library is absent. Call before opening audio.
void silence_sound_library_messages();

}  // namespace platform
