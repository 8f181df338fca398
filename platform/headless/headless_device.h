#pragma once

#include <string>
#include <utility>

#include "engine/services.h"

namespace platform {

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
