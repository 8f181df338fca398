/*
 * Answers method lookups from a set of missing names and an optional scale, and records calls by
 * name without consulting has_method.
 */
#include "platform/headless/headless_host.h"

#include <utility>

namespace platform {

HeadlessHost::HeadlessHost(std::set<std::string> missing, std::optional<float> scale)
    : missing_(std::move(missing)), scale_(scale) {}

bool HeadlessHost::has_method(const std::string&, const std::string& name,
                              const std::string& signature) {
  // Tested first, so a getScaleLevel declared missing is not found even while a scale is set.
  if (missing_.contains(name)) return false;
  if (name == kScaleMethod) return scale_.has_value() && signature == "()F";
  return signature == "()V";
}

void HeadlessHost::call_void(const std::string&, const std::string& name) {
  calls_.push_back(name);
}

float HeadlessHost::call_float(const std::string&, const std::string& name) {
  calls_.push_back(name);
  return name == kScaleMethod && scale_ ? *scale_ : 1.0f;
}

}  // namespace platform
