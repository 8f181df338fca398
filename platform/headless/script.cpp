/*
 * Turns script text into events ordered by time. The file reader loads a bounded amount of text
 * and passes it to the stream parser, which checks each line's length, skips blanks and comments,
 * and has the rest decoded with the help of a verb table. The first bad line ends the parse, and
 * each level puts its own context in front of the message: the path, then the line number, then
 * the reason.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/common/option_parser.h"

namespace platform {

namespace {

using Kind = ScriptEvent::Kind;

// With `point` set, two numbers must follow the verb; with `rest` set, the remainder of the line
// becomes the text. With neither, nothing may follow.
struct Verb {
  const char* name;
  Kind kind;
  bool point;
  bool rest;
};

constexpr Verb kVerbs[] = {
    {"tap", Kind::tap, true, false},
    {"down", Kind::down, true, false},
    {"move", Kind::move, true, false},
    {"up", Kind::up, true, false},
    {"cancel", Kind::cancel, false, false},
    {"back", Kind::back, false, false},
    {"key", Kind::key, false, true},
    {"text", Kind::text, false, true},
    {"enter", Kind::enter, false, false},
    {"background", Kind::background, false, false},
    {"foreground", Kind::foreground, false, false},
};

std::string trim_left(std::string s) {
  s.erase(0, std::min(s.find_first_not_of(" \t"), s.size()));
  return s;
}

// The whole token must be the number: "0x1" is no time.
bool parse_time(const std::string& token, double& time) {
  const char* end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, time);
  // from_chars also accepts "inf" and "nan", so the finite test is needed; "1.5s" fails because
  // parsing stops before the end.
  return error == std::errc() && stop == end && std::isfinite(time) && time >= 0;
}

// On false, `e` may be partly filled; the caller drops it.
bool parse_line(const std::string& line, ScriptEvent& e, std::string& why) {
  std::istringstream in(line);
  std::string time, verb;
  in >> time;
  if (!parse_time(time, e.time))
    return why = "expected a time in seconds, not '" + shown_escaped(time) + "'", false;
  if (!(in >> verb)) return why = "expected an event after the time", false;
  const Verb* v =
      std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Verb& x) { return verb == x.name; });
  if (v == std::end(kVerbs)) return why = "unknown event '" + shown_escaped(verb) + "'", false;
  e.kind = v->kind;
  // The verb is printed unescaped here because it has already matched a table entry.
  if (v->point && !(in >> e.at.x >> e.at.y)) return why = "expected X Y after '" + verb + "'", false;
  if (v->rest) {
    std::string rest;
    std::getline(in, rest);
    // Only leading blanks go; trailing ones stay part of the text. An empty text is accepted, an
    // empty key name is not.
    e.text = trim_left(rest);
    if (e.kind == Kind::key && e.text.empty()) return why = "expected a key name", false;
    return true;
  }
  std::string extra;
  // Catches leftovers such as the 30 in "2 tap 10 20 30".
  if (in >> extra) return why = "unexpected '" + shown_escaped(extra) + "'", false;
  return true;
}

}  // namespace

// Events are appended, so those read before a bad line remain in `events` on failure.
bool parse_script(std::istream& in, std::vector<ScriptEvent>& events, std::string& error) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.size() > kLongestScriptLine) {
      error =
          "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestScriptLine) + " bytes";
      return false;
    }
    // The file is opened in binary mode, so a CRLF ending leaves its '\r' here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string body = trim_left(line);
    if (body.empty() || body[0] == '#') continue;
    ScriptEvent e;
    std::string why;
    if (!parse_line(body, e, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    events.push_back(std::move(e));
  }
  // Stable, so events with equal times keep their script order, such as a down and an up both at
  // 1.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return true;
}

bool read_script_file(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, ignored)) {
    error = "cannot read events file '" + shown_escaped(path) + "'";
    return false;
  }
  // Read no further than the bound: the file may be a device that never ends.
  std::string text(kLargestScript + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short read is normal; gcount gives the real length. The one extra byte tells a file of
  // exactly the limit from a larger one.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestScript) {
    error = "events file '" + shown_escaped(path) + "' is larger than " +
            std::to_string(kLargestScript >> 20) + " MiB";
    return false;
  }
  std::istringstream lines(text);
  if (!parse_script(lines, events, error)) {
    error = shown_escaped(path) + ": " + error;
    return false;
  }
  return true;
}

}  // namespace platform
