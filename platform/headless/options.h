#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_http.h"

namespace platform {

// The longest run (and latest shot) the frame counter can count, with room
// to spare: about 31 years.
constexpr double kLongestRunSeconds = 1e9;

struct ShotRequest {
  double time = 0;
  std::string file;
};

// The command line of a headless run.
struct HeadlessOptions {
  double seconds = 15;
  std::uint64_t seed = 1;
  std::string store_path;
  std::string language = "en";
  std::optional<float> host_scale;
  std::set<std::string> host_missing;
  ProbeAnswer probe = ProbeAnswer::ok;
  // When set, the real network probe is used.
  std::optional<std::string> probe_url;
  std::string start_class;
  std::vector<std::pair<std::string, std::string>> globals;
  std::vector<std::pair<std::string, int>> put_ints;
  std::vector<std::pair<std::string, std::string>> put_strings;
  std::string events_file;
  bool trace = false;
  std::vector<ShotRequest> shots;
};

// Parses the arguments after "--headless"; false with a message on bad input.
bool parse_headless_options(const std::vector<std::string>& args, HeadlessOptions& options, std::string& error);

extern const char* const kHeadlessUsage;

}  // namespace platform
