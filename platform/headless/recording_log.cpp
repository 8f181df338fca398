/*
 * Both recorders choose between callback and list for each line, so lines() stays empty while a
 * callback is set.
 */
#include "platform/headless/recording_log.h"

namespace platform {

void RecordingLog::write(const std::string& line) {
  if (forward_)
    forward_(line);
  else
    lines_.push_back(line);
}

void RecordingTrace::record(const std::string& line) {
  if (forward_)
    forward_(line);
  else
    lines_.push_back(line);
}

}  // namespace platform
