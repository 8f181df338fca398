#pragma once

#include <string>

#include "engine/services.h"

namespace platform {

// The first two letters of a LANG value ("de_DE.UTF-8" gives "de"); "en"
// when it names no language ("C", "POSIX", unset).
std::string language_from_locale(const char* lang);
// $XDG_DATA_HOME/quenmarrow when that is an absolute path, else
// ~/.local/share/quenmarrow, else a folder under the system temp folder.
std::string data_folder_from(const char* xdg_data_home, const char* home);

// Language and writable folder of the desktop, read from the environment.
class DesktopDevice final : public engine::DeviceInfo {
 public:
  DesktopDevice();

  std::string language() const override { return language_; }
  // Creates the folder if it does not exist yet.
  std::string writable_folder() const override;

 private:
  std::string language_;
  std::string folder_;
};

}  // namespace platform
