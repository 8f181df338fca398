/*
 * Names and makes the program's folder and checks the asset variable, using error codes so that a
 * file system failure becomes a fallback or a message.
 */
#include "platform/common/app_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <system_error>

namespace platform {

std::string temp_app_folder() {
  std::error_code failed;
  const auto temp = std::filesystem::temp_directory_path(failed);
  return ((failed ? std::filesystem::path("/tmp") : temp) / "quenmarrow").string();
}

std::string made_folder(const std::string& folder) {
  std::error_code failed;
  // A folder that already exists is no error, so repeated calls are fine.
  std::filesystem::create_directories(folder, failed);
  if (!failed) return folder;
  // Shared by all callers; the lock covers both the set and the message.
  static std::mutex told_mutex;
  static std::set<std::string> told;
  std::lock_guard lock(told_mutex);
  // The writer's own message would only say its file's folder is missing.
  if (told.insert(folder).second)
    std::cerr << "quenmarrow: cannot make the folder '" << folder << "': " << failed.message() << "\n";
  return folder;
}

std::string asset_variable_problem() {
  const char* given = std::getenv("QM_ASSETS");
  // A variable set to nothing counts as unset.
  if (!given || !*given) return {};
  struct stat info {};
  // stat follows symbolic links, so a link to a folder is accepted.
  if (::stat(given, &info) != 0)
    return "QM_ASSETS names '" + std::string(given) + "': " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return "QM_ASSETS names '" + std::string(given) + "', which is not a folder";
  return {};
}

}  // namespace platform
