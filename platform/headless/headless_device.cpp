#include "platform/headless/headless_device.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {
namespace {

std::string default_folder() {
  std::error_code ignored;
  const auto temp = std::filesystem::temp_directory_path(ignored);
  return ((ignored ? std::filesystem::path("/tmp") : temp) / "quenmarrow").string();
}

}  // namespace

HeadlessDevice::HeadlessDevice(std::string language, std::string folder)
    : language_(std::move(language)),
      folder_(folder.empty() ? default_folder() : std::move(folder)) {}

// A folder that cannot be made is still named: the writer that needs it
// reports its own failure.
std::string HeadlessDevice::writable_folder() const {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  return folder_;
}

}  // namespace platform
