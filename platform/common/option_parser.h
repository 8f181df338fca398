#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// A whole-text number: no leading or trailing characters.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Outside text as a message may show it: control bytes as "\xHH", so that
// none can move the cursor or recolour the terminal.
std::string shown_escaped(const std::string& text);

// "KEY<sep>VALUE" with a non-empty key.
bool split_pair(const std::string& text, char sep, std::string& key, std::string& value);

// The flags of one command line: those that take a value check and store it
// (false when it is bad); switches stand alone.
template <class Options>
struct OptionTable {
  std::map<std::string, std::function<bool(const std::string& value, Options&)>> with_value;
  std::map<std::string, std::function<void(Options&)>> switches;
  // What a flag takes, told when its value is refused ("a number from 0 to 9").
  std::map<std::string, std::string> expects;
};

// One loop and one set of messages for every front end's command line.
template <class Options>
bool parse_options(const std::vector<std::string>& args, const OptionTable<Options>& table, Options& options,
                   std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (auto on = table.switches.find(flag); on != table.switches.end()) {
      on->second(options);
      continue;
    }
    auto it = table.with_value.find(flag);
    if (it == table.with_value.end()) {
      error = "unknown option '" + shown_escaped(flag) + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "option '" + shown_escaped(flag) + "' needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (!it->second(value, options)) {
      error = "bad value '" + shown_escaped(value) + "' for " + flag;
      if (auto hint = table.expects.find(flag); hint != table.expects.end()) error += ": " + hint->second;
      return false;
    }
  }
  return true;
}

}  // namespace platform
