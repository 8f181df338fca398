/*
 * Names the game's temp folder and creates folders on demand, using error codes so that a
 * filesystem failure falls back or is ignored, not thrown.
 */
#include "platform/common/app_folder.h"

#include <filesystem>
#include <system_error>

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

}  // namespace platform
