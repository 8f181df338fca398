#pragma once

#include <string>
#include <utility>

#include "engine/services.h"

namespace platform {

// "quenmarrow" under the system temp folder.
std::string temp_app_folder();
// Makes the folder when it is missing and names it. A folder that cannot be
// made is still named: the writer that needs it reports its own failure.
std::string made_folder(const std::string& folder);

class HeadlessDevice final : public engine::DeviceInfo {
 public:
  // Empty folder: "quenmarrow" under the system temp folder.
  explicit HeadlessDevice(std::string language = "en", std::string folder = {});

  void set_language(std::string language) { language_ = std::move(language); }
  void set_writable_folder(std::string folder) { folder_ = std::move(folder); }

  std::string language() const override { return language_; }
  // Creates the folder if it does not exist yet.
  std::string writable_folder() const override;

 private:
  std::string language_;
  std::string folder_;
};

}  // namespace platform
