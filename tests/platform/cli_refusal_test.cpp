/*
 * Runs the game's binary with bad command lines and checks that it stops with exit code 2, says
 * why on stderr and leaves the user's files alone. Those tests go through run_for_stderr, which
 * hands a command line to the shell and returns the exit code with the captured text. Files they
 * need are made in the fixture's temporary folder, so counting its entries afterwards shows
 * whether anything was added. The last two tests call the platform code directly in the test
 * process and compare whole messages.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/common/app_folder.h"
#include "platform/headless/script.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 when the shell could not be started or did not exit normally, so it matches
// neither the 0 nor the 2 the tests expect.
struct Refusal {
  int code = -1;
  std::string err;
};

// Runs the binary with stdout dropped, keeping what it says on stderr.
Refusal run_for_stderr(const std::string& args) {
  // The order of the redirections matters: stderr is first pointed at the pipe, then stdout alone
  // is sent away. Swapped, both would be dropped. The shell also splits and expands `args`, which
  // is how the `$(printf ...)` cases deliver raw control bytes.
  const std::string command = std::string(QM_BINARY) + " " + args + " 2>&1 >/dev/null";
  Refusal r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.err.append(buf.data(), n);
  // pclose waits for the child and gives a wait status, not an exit code, hence the unpacking
  // below.
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class HeadlessRefusal : public TempFolderTest {};

// Each is refused before the run starts, or as soon as it goes wrong, with
// exit code 2 and a message saying what is wrong.
TEST_F(HeadlessRefusal, OutOfRangeTimesFoldersAndUnbuiltScreensExitTwoWithAMessage) {
  fs::create_directory(folder / "events");
  const std::string events_folder = (folder / "events").string();
  const std::string shot = (folder / "shot.png").string();
  const std::string long_line = (folder / "long_line").string();
  // 5002 characters before the newline, past the 4096 that the expected message names.
  std::ofstream(long_line) << "# " << std::string(5000, 'x') << "\n";
  const std::pair<std::string, const char*> cases[] = {
      {"--seconds 1e300", "from 0 to 1000000000"},
      {"--seconds 3e17", "from 0 to 1000000000"},
      {"--shot 1e300:" + shot, "from 0 to 1000000000"},
      {"--events " + events_folder, "cannot read events file"},
      {"--events /dev/zero", "events file '/dev/zero' is larger than 1 MiB"},
      {"--events " + long_line, "line 1: longer than 4096 bytes"},
      {"--start \"$(printf '\\033[31mRED')\"", "unknown screen class '\\x1b[31mRED'"},
      {"--lang \"$(printf '\\033[')\"", "bad value '\\x1b[' for --lang"},
      {"--set scale_view=inf", "cannot set global 'scale_view' to 'inf'"},
      {"--shot 1:" + (folder / "no/such/folder.png").string(), "cannot write shot"},
      {"--lang \xc3\xa9", "two ASCII letters"},
      {"--lang e1", "two ASCII letters"},
      {"--start SnakeLadder --set MAX_PLAYER=5 --seconds 3", "screen 'SnakeLadder' could not be built"},
  };
  for (const auto& [args, message] : cases) {
    const Refusal r = run_for_stderr("--headless " + args);
    EXPECT_EQ(r.code, 2) << args;
    // The code alone proves little, as a shell may also exit with 2 on a syntax error; the text
    // shows the binary itself refused.
    EXPECT_NE(r.err.find(message), std::string::npos) << args << ": " << r.err;
  }
  // The 1e300 case names this path, so its refusal must come without a picture being written.
  EXPECT_FALSE(fs::exists(shot));
  // The upper bound itself is accepted, as is a mixed-case language. The later `--seconds 1` keeps
  // the run short.
  EXPECT_EQ(
      run_for_stderr("--headless --seconds 1000000000 --shot 0:" + shot + " --lang Fr --seconds 1").code, 0);
}

TEST_F(HeadlessRefusal, AFolderGivenAsTheStoreIsLeftAsItIs) {
  const fs::path store = folder / "saves";
  fs::create_directory(store);
  std::ofstream(store / "mine.txt") << "keep me";

  const Refusal r = run_for_stderr("--headless --seconds 1 --put-int temp=1 --store " + store.string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("it is a folder"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_directory(store));
  std::ifstream kept(store / "mine.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  // Counts the parent folder, where a renamed or temporary sibling of `saves` would appear.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1u) << "nothing set aside or written beside it";
}

// --store and --events swapped by mistake: the notes stay where they are.
TEST_F(HeadlessRefusal, AStoreFileThatIsNotAStoreIsRefusedAndLeftAsItIs) {
  const fs::path notes = folder / "notes.txt";
  std::ofstream(notes) << "0.5 tap 384 512\n";
  // Either swapped argument may cause this refusal, since store.txt does not exist either; the
  // second run drops `--events` to pin the message on the store.
  const Refusal r = run_for_stderr("--headless --seconds 1 --store " + notes.string() + " --events " +
                                   (folder / "store.txt").string());
  EXPECT_EQ(r.code, 2);
  const Refusal swapped = run_for_stderr("--headless --seconds 1 --store " + notes.string());
  EXPECT_EQ(swapped.code, 2);
  EXPECT_NE(swapped.err.find("is not a store file; it is left as it is"), std::string::npos) << swapped.err;
  std::ifstream kept(notes);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "0.5 tap 384 512\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A wrong QM_ASSETS is one line naming it, not a line per picture.
TEST_F(HeadlessRefusal, AnAssetFolderVariableNamingNoFolderIsOneLine) {
  const fs::path file = folder / "a_file";
  std::ofstream(file) << "not a folder";
  const std::pair<std::string, std::string> cases[] = {
      {(folder / "missing").string(),
       "QM_ASSETS names '" + (folder / "missing").string() + "': No such file"},
      {file.string(), "QM_ASSETS names '" + file.string() + "', which is not a folder"},
  };
  for (const auto& [value, message] : cases) {
    ::setenv("QM_ASSETS", value.c_str(), 1);
    // The child inherits the variable from this process; it is unset straight after so that later
    // tests do not see it.
    const Refusal r = run_for_stderr("--headless --seconds 1 --shot 1:" + (folder / "shot.png").string());
    ::unsetenv("QM_ASSETS");
    EXPECT_EQ(r.code, 2) << value;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.err.rfind("quenmarrow: " + message, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The folder's own error, not the "no such file" its writers would meet.
TEST_F(HeadlessRefusal, AFolderThatCannotBeMadeSaysWhy) {
  // A regular file as the parent makes creation fail even for root, whom folder permissions would
  // not stop.
  std::ofstream(folder / "a_file") << "not a folder";
  const std::string made = (folder / "a_file" / "quenmarrow").string();
  testing::internal::CaptureStderr();
  // The path comes back unchanged although the folder could not be made.
  EXPECT_EQ(platform::made_folder(made), made);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quenmarrow: cannot make the folder '" + made + "': Not a directory\n");
}

TEST(ScriptMessages, NameTheBadTimeAndEscapeControlBytes) {
  // The explicit length of 11 keeps the text whole past its embedded NUL, where a plain literal
  // would be cut to `1 ta`.
  const std::pair<std::string, const char*> cases[] = {
      {"0x1 tap 1 2\n", "line 1: expected a time in seconds, not '0x1'"},
      {"1e999 tap 1 2\n", "line 1: expected a time in seconds, not '1e999'"},
      {std::string("1 ta\0p 1 2\n", 11), "line 1: unknown event 'ta\\x00p'"},
      {std::string("1 back \x1b[2J\n"), "line 1: unexpected '\\x1b[2J'"},
  };
  for (const auto& [text, message] : cases) {
    std::istringstream in(text);
    std::vector<platform::ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(platform::parse_script(in, events, error)) << message;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
