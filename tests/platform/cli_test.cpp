/*
 * Tests the headless program from outside, by running the binary and reading its stdout and exit
 * code, and the event script parser from inside, by calling it on text. run_binary does the
 * running and temp_file supplies paths that don't exist yet. Log lines, trace lines and refusals
 * are covered in turn, then good and bad scripts.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/headless/script.h"

namespace {

struct Result {
  int code = -1;
  std::string out;
};

// The shell splits args into separate flags. Stderr is dropped, so out holds stdout alone, and the
// code remains -1 if the process didn't exit normally.
Result run_binary(const std::string& args) {
  std::string command = std::string(QM_BINARY) + " " + args + " 2>/dev/null";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
  int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string temp_file(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  // The name is fixed, so a file left by an earlier run is removed first; otherwise the check that
  // the store was written could pass on the old one.
  std::filesystem::remove(path);
  return path.string();
}

TEST(HeadlessCli, PrintsOnlyTimedLogLinesAndExitsZero) {
  std::string store = temp_file("qm_cli.store");
  Result r = run_binary("--headless --seconds 12 --probe fail --store " + store);
  EXPECT_EQ(r.code, 0);
  std::istringstream lines(r.out);
  std::string line;
  // A time with three decimals, a space and some text, as in "10.000 text". A trace line starts
  // with "# " and would not match, so this also shows that tracing is off without its flag.
  const std::regex timed(R"(^\d+\.\d{3} .+$)");
  int count = 0;
  while (std::getline(lines, line)) {
    EXPECT_TRUE(std::regex_match(line, timed)) << line;
    ++count;
  }
  // Without a minimum, empty output would pass the loop above unchecked.
  EXPECT_GT(count, 100);
  EXPECT_NE(r.out.find(" No internet connection\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(store));
}

TEST(HeadlessCli, TraceLinesAreMarked) {
  Result r = run_binary("--headless --seconds 10.5 --probe fail --trace");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("# 10.000 scene Main_Screen fade 1\n"), std::string::npos);
  EXPECT_NE(r.out.find("# 0.000 music play mainmenu.mp3\n"), std::string::npos);
}

TEST(HeadlessCli, BadInputIsRefusedWithExitCodeTwo) {
  std::string events = temp_file("qm_cli_bad.events");
  // The tap lacks its y. The unnamed stream closes at the end of this statement, so the file is
  // complete before the binary reads it.
  std::ofstream(events) << "1 tap 10\n";
  const char* cases[] = {"--headless --no-such-flag",         "--headless --seconds",
                         "--headless --seconds -1",           "--headless --probe maybe",
                         "--headless --set MAX_PLAYER=three", "--headless --start Nowhere",
                         "--headless --events /no/such/file"};
  for (const char* args : cases) EXPECT_EQ(run_binary(args).code, 2) << args;
  EXPECT_EQ(run_binary("--headless --events " + events).code, 2);
}

TEST(Script, ParsesEveryEventAndNamesTheBadLine) {
  std::istringstream good(
      "# comment\n\n0.5 tap 10 20\n1 down 1 2\n1 move 3 4\n1 up 5 6\n2 cancel\n3 back\n3 key escape\n"
      "4 text two words\n4 enter\n5 background\n6 foreground\n");
  std::vector<platform::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(platform::parse_script(good, events, error)) << error;
  // The comment and the blank line yield no events, and several events may share one time.
  ASSERT_EQ(events.size(), 11u);
  EXPECT_EQ(events[0].at.y, 20);
  EXPECT_EQ(events[7].text, "two words");
  EXPECT_EQ(events[10].kind, platform::ScriptEvent::Kind::foreground);

  const std::pair<const char*, const char*> bad[] = {
      {"1 tap 10\n", "line 1"}, {"x tap 1 1\n", "line 1"}, {"1 fly\n", "line 1"},
      {"1 back\n2 back now\n", "line 2"}, {"1 key\n", "line 1"}, {"-1 back\n", "line 1"}};
  for (auto [text, where] : bad) {
    std::istringstream in(text);
    events.clear();
    EXPECT_FALSE(platform::parse_script(in, events, error)) << text;
    // rfind with position 0 matches only at the start, so the message has to open with the line
    // number.
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
  }
}

}  // namespace
