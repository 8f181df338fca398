#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace platform {

// A host whose methods all exist, returning at once, except:
// - the names declared missing;
// - "getScaleLevel" ("()F"), present only while a scale is set.
// Every other method has the signature "()V"; a lookup with another signature
// fails. The class name is not checked.
class HeadlessHost final : public engine::Host {
 public:
  static constexpr const char* kScaleMethod = "getScaleLevel";

  explicit HeadlessHost(std::set<std::string> missing = {},
                        std::optional<float> scale = std::nullopt);

  void set_missing(std::set<std::string> missing) { missing_ = std::move(missing); }
  void set_scale(std::optional<float> scale) { scale_ = scale; }

  bool has_method(const std::string& cls, const std::string& name,
                  const std::string& signature) override;
  void call_void(const std::string& cls, const std::string& name) override;
  // The set scale for the scale method; 1 (no squeeze) when none is set.
  float call_float(const std::string& cls, const std::string& name) override;

  // Names of every call_void / call_float, in order.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::set<std::string> missing_;
  std::optional<float> scale_;
  std::vector<std::string> calls_;
};

}  // namespace platform
