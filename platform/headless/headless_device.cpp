#include "platform/headless/headless_device.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

std::string temp_app_folder() {
  std::error_code failed;
  const auto temp = std::filesystem::temp_directory_path(failed);
  return ((failed ? std::filesystem::path("/tmp") : temp) / "quenmarrow").string();
}

std::string made_folder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

HeadlessDevice::HeadlessDevice(std::string language, std::string folder)
    : language_(std::move(language)),
      folder_(folder.empty() ? temp_app_folder() : std::move(folder)) {}

std::string HeadlessDevice::writable_folder() const { return made_folder(folder_); }

}  // namespace platform
