#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace platform {

using LineForward = std::function<void(const std::string& line)>;

// Hands each debug line to `forward` when one is given, else keeps it.
class RecordingLog final : public engine::LogSink {
 public:
  explicit RecordingLog(LineForward forward = {}) : forward_(std::move(forward)) {}
  void write(const std::string& line) override;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  LineForward forward_;
  std::vector<std::string> lines_;
};

// Hands each trace line to `forward` when one is given, else keeps it.
class RecordingTrace final : public engine::Trace {
 public:
  explicit RecordingTrace(LineForward forward = {}) : forward_(std::move(forward)) {}
  void record(const std::string& line) override;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  LineForward forward_;
  std::vector<std::string> lines_;
};

}  // namespace platform
