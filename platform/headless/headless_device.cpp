/*
 * Answers language and folder queries from stored strings; made_folder runs at each query, so a
 * changed folder counts from the next one.
 */
#include "platform/headless/headless_device.h"

#include <utility>

#include "platform/common/app_folder.h"

namespace platform {

HeadlessDevice::HeadlessDevice(std::string language, std::string folder)
    : language_(std::move(language)),
      folder_(folder.empty() ? temp_app_folder() : std::move(folder)) {}

std::string HeadlessDevice::writable_folder() const { return made_folder(folder_); }

}  // namespace platform
