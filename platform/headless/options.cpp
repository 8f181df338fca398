/*
 * Turns the command line into HeadlessOptions by way of one table. Each option with a value has a
 * small function that parses, checks and stores the text, and returns false to refuse it. The
 * table also holds the switches and, for some options, the wording of what they expect.
 * parse_headless_options passes the table to the shared parse_options. Checks that involve more
 * than one option are left to the run itself.
 */
#include "platform/headless/options.h"

#include <cmath>
#include <map>

#include "platform/common/option_parser.h"

namespace platform {

const char* const kHeadlessUsage =
    "usage: quenmarrow --headless [--seconds S] [--seed N] [--store FILE] [--lang CODE]\n"
    "         [--host-scale F] [--host-missing NAME]... [--probe ok|fail|none] [--probe-url URL]\n"
    "         [--start CLASS] [--set NAME=VALUE]... [--put-int KEY=N]... [--put-str KEY=TEXT]...\n"
    "         [--events FILE] [--trace] [--shot T:FILE]...\n";

namespace {

// NaN and infinity fail here along with negative times; both ends, 0 and kLongestRunSeconds, are
// allowed.
bool within_run(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestRunSeconds; }

// Compares ranges instead of calling isalpha, whose answer depends on the locale and which is
// undefined for negative char values.
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const std::string& run_range() {
  // The cast to long gives "1000000000"; to_string on the double would add six decimals.
  static const std::string text = "a time in seconds from 0 to " + std::to_string(static_cast<long>(kLongestRunSeconds));
  return text;
}

// Built once, at the first call. Several entries store the value before they check it, so after a
// failed parse the options may hold a refused value and must not be used.
const OptionTable<HeadlessOptions>& table() {
  static const OptionTable<HeadlessOptions> flags{
      .with_value =
          {
              {"--seconds",
               [](const std::string& v, HeadlessOptions& o) {
                 return parse_number(v, o.seconds) && within_run(o.seconds);
               }},
              {"--seed", [](const std::string& v, HeadlessOptions& o) { return parse_number(v, o.seed); }},
              {"--store",
               [](const std::string& v, HeadlessOptions& o) { return o.store_path = v, !v.empty(); }},
              {"--lang",
               [](const std::string& v, HeadlessOptions& o) {
                 // The comma stores first and then returns the check: "en" passes, "eng" and "e1"
                 // do not.
                 return o.language = v, v.size() == 2 && ascii_letter(v[0]) && ascii_letter(v[1]);
               }},
              {"--host-scale",
               [](const std::string& v, HeadlessOptions& o) {
                 float f = 0;
                 // Parsed into a local, so a refused value leaves host_scale unset and
                 // getScaleLevel absent.
                 if (!parse_number(v, f) || !std::isfinite(f)) return false;
                 o.host_scale = f;
                 return true;
               }},
              {"--host-missing",
               [](const std::string& v, HeadlessOptions& o) { return o.host_missing.insert(v), !v.empty(); }},
              {"--probe",
               [](const std::string& v, HeadlessOptions& o) {
                 static const std::map<std::string, ProbeAnswer> answers = {
                     {"ok", ProbeAnswer::ok}, {"fail", ProbeAnswer::fail}, {"none", ProbeAnswer::none}};
                 auto it = answers.find(v);
                 // Only the exact lower-case words match; "OK" is refused.
                 if (it == answers.end()) return false;
                 o.probe = it->second;
                 return true;
               }},
              {"--probe-url",
               [](const std::string& v, HeadlessOptions& o) { return o.probe_url = v, !v.empty(); }},
              {"--start",
               [](const std::string& v, HeadlessOptions& o) { return o.start_class = v, !v.empty(); }},
              {"--set",
               [](const std::string& v, HeadlessOptions& o) {
                 std::string key, value;
                 if (!split_pair(v, '=', key, value)) return false;
                 // Repeated options are all kept, and launch applies them in command-line order.
                 o.globals.emplace_back(key, value);
                 return true;
               }},
              {"--put-int",
               [](const std::string& v, HeadlessOptions& o) {
                 std::string key, value;
                 int n = 0;
                 if (!split_pair(v, '=', key, value) || !parse_number(value, n)) return false;
                 // The run stores the integers before the strings, whatever their order on the
                 // command line.
                 o.put_ints.emplace_back(key, n);
                 return true;
               }},
              {"--put-str",
               [](const std::string& v, HeadlessOptions& o) {
                 std::string key, value;
                 if (!split_pair(v, '=', key, value)) return false;
                 o.put_strings.emplace_back(key, value);
                 return true;
               }},
              {"--events",
               [](const std::string& v, HeadlessOptions& o) { return o.events_file = v, !v.empty(); }},
              {"--shot",
               [](const std::string& v, HeadlessOptions& o) {
                 std::string time, file;
                 ShotRequest shot;
                 // "2.5:a.png" asks for a.png at 2.5 s. The time is held only to the longest
                 // possible run here, because --seconds may still follow; check_shots compares it
                 // with the real length later.
                 if (!split_pair(v, ':', time, file) || file.empty() || !parse_number(time, shot.time) ||
                     !within_run(shot.time))
                   return false;
                 shot.file = file;
                 o.shots.push_back(shot);
                 return true;
               }},
          },
      .switches = {{"--trace", [](HeadlessOptions& o) { o.trace = true; }}},
      .expects = {{"--seconds", run_range()},
                  {"--shot", "T:FILE, T " + run_range()},
                  {"--lang", "two ASCII letters"}}};
  return flags;
}

}  // namespace

bool parse_headless_options(const std::vector<std::string>& args, HeadlessOptions& options,
                            std::string& error) {
  return parse_options(args, table(), options, error);
}

}  // namespace platform
