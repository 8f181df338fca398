#include "platform/headless/recording_log.h"

namespace platform {

void RecordingLog::write(const std::string& line) {
  lines_.push_back(line);
  if (forward_) forward_(line);
}

void RecordingTrace::record(const std::string& line) {
  lines_.push_back(line);
  if (forward_) forward_(line);
}

}  // namespace platform
