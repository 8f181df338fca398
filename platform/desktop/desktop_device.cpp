/*
 * Derives the language and the data folder from environment values once, at construction; the
 * folder itself is made only when writable_folder() is called.
 */
#include "platform/desktop/desktop_device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/common/app_folder.h"

namespace platform {

namespace {

// The cast matters because std::isalpha is undefined for negative char values.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string language_from_locale(const char* lang) {
  const std::string value = lang ? lang : "";
  // The third character must end the language part: "de" and "de_DE" pass, while "POSIX" fails on
  // its 'S' and "C" is too short.
  const bool named = value.size() >= 2 && is_letter(value[0]) && is_letter(value[1]) &&
                     (value.size() == 2 || value[2] == '_' || value[2] == '.' || value[2] == '@');
  if (!named) return "en";
  return {static_cast<char>(std::tolower(static_cast<unsigned char>(value[0]))),
          static_cast<char>(std::tolower(static_cast<unsigned char>(value[1])))};
}

std::string data_folder_from(const char* xdg_data_home, const char* home) {
  namespace fs = std::filesystem;
  // An empty or relative value is passed over, and HOME is tried next.
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute())
    return (fs::path(xdg_data_home) / "quenmarrow").string();
  if (home && fs::path(home).is_absolute()) return (fs::path(home) / ".local/share/quenmarrow").string();
  return temp_app_folder();
}

DesktopDevice::DesktopDevice()
    : language_(language_from_locale(std::getenv("LANG"))),
      folder_(data_folder_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {}

std::string DesktopDevice::writable_folder() const { return made_folder(folder_); }

}  // namespace platform
