#pragma once

#include <iosfwd>
#include <string>

#include "engine/services.h"

namespace platform {

// The host activity on the desktop. Every bridge method exists. The scale
// method reports the scale given (1, no squeeze, unless told otherwise).
// Ads, the rating page, sharing and store pages print one line on `notes`
// saying what a phone would have shown. The exit dialog is only asked for
// here, so the call returns at once; the window shows it between frames.
class DesktopHost final : public engine::Host {
 public:
  static constexpr const char* kScaleMethod = "getScaleLevel";
  static constexpr const char* kExitDialogMethod = "extiDialog";

  explicit DesktopHost(float scale, std::ostream& notes);

  bool has_method(const std::string& cls, const std::string& name, const std::string& signature) override;
  void call_void(const std::string& cls, const std::string& name) override;
  float call_float(const std::string& cls, const std::string& name) override;

  // True once after the game asked for the exit dialog.
  bool take_exit_request();

 private:
  float scale_;
  std::ostream& notes_;
  bool exit_requested_ = false;
};

}  // namespace platform
