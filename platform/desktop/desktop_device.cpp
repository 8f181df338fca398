#include "platform/desktop/desktop_device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string language_from_locale(const char* lang) {
  const std::string value = lang ? lang : "";
  const bool named = value.size() >= 2 && is_letter(value[0]) && is_letter(value[1]) &&
                     (value.size() == 2 || value[2] == '_' || value[2] == '.' || value[2] == '@');
  if (!named) return "en";
  return {static_cast<char>(std::tolower(static_cast<unsigned char>(value[0]))),
          static_cast<char>(std::tolower(static_cast<unsigned char>(value[1])))};
}

std::string data_folder_from(const char* xdg_data_home, const char* home) {
  namespace fs = std::filesystem;
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute())
    return (fs::path(xdg_data_home) / "quenmarrow").string();
  if (home && fs::path(home).is_absolute()) return (fs::path(home) / ".local/share/quenmarrow").string();
  std::error_code failed;
  const fs::path temp = fs::temp_directory_path(failed);
  return ((failed ? fs::path("/tmp") : temp) / "quenmarrow").string();
}

DesktopDevice::DesktopDevice()
    : language_(language_from_locale(std::getenv("LANG"))),
      folder_(data_folder_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {}

// A folder that cannot be made is still named: the writer that needs it
// reports its own failure.
std::string DesktopDevice::writable_folder() const {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  return folder_;
}

}  // namespace platform
