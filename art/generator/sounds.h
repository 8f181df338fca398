#pragma once

#include <string>
#include <vector>

namespace art::gen {

struct SoundReport {
  std::vector<std::string> written;
  std::vector<std::string> voices_as_tones;  // espeak-ng missing or failed
  std::string error;                         // empty when every file was written
};

// Writes every sound the game plays into `folder`, as WAV data under the
// game's own file names.
SoundReport write_sounds(const std::string& folder);

}  // namespace art::gen
