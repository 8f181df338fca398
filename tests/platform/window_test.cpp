#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/sdl_reliance.h"
#include "tests/platform/virtual_display.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for `ready`, however slowly a loaded machine gets there.
bool wait_for(const std::function<bool()>& ready, std::chrono::seconds most = std::chrono::seconds(30)) {
  const auto give_up = Clock::now() + most;
  while (!ready()) {
    if (Clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// The game in a window, standard output and error into files of `folder`.
pid_t start_game(const fs::path& folder,
                 const std::vector<std::pair<const char*, std::string>>& environment) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::open((folder / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open((folder / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    for (const auto& [name, value] : environment) ::setenv(name, value.c_str(), 1);
    ::execl(QM_BINARY, QM_BINARY, "--probe-url", "http://127.0.0.1:9/", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// The status of `child` once it ends within `most`; -1 if it does not.
int wait_end(pid_t child, std::chrono::milliseconds most) {
  int status = 0;
  const auto give_up = Clock::now() + most;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > give_up) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

// The processes `parent` started (that its main thread started).
std::vector<pid_t> children_of(pid_t parent) {
  std::istringstream list(
      read_all("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children"));
  std::vector<pid_t> children;
  for (pid_t child = 0; list >> child;) children.push_back(child);
  return children;
}

// Still running: there, and not a zombie waiting to be reaped.
bool running(pid_t pid) {
  const std::string stat = read_all("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name_end = stat.rfind(')');
  return name_end != std::string::npos && name_end + 2 < stat.size() && stat[name_end + 2] != 'Z';
}

// How many windows on `display` have exactly this title (the message box
// has no class, which xdotool's search skips).
int windows_named(const std::string& display, const std::string& title) {
  const std::string command = "DISPLAY=" + display +
                              " xwininfo -root -tree 2>/dev/null | grep -c '^ *0x[0-9a-f]* \"" + title +
                              "\":'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  int count = -1;
  if (std::fscanf(pipe, "%d", &count) != 1) count = -1;
  ::pclose(pipe);
  return count;
}

// App time of the last debug line the game printed.
double app_time(const fs::path& out) {
  std::istringstream lines(read_all(out));
  std::string line, last;
  while (std::getline(lines, line)) last = line;
  return std::atof(last.c_str());
}

class WindowTest : public TempFolderTest {
 protected:
  // The squeeze polls once a frame from 1 s on; the probe fails at once.
  bool has_run_a_second() const {
    const std::string text = read_all(folder / "out.txt");
    return text.find("continues call=") != std::string::npos &&
           text.find("No internet connection") != std::string::npos;
  }
};

// On SDL's display-less video driver, closed as a window manager closes it.
TEST_F(WindowTest, RunsTheFrameLoopAndEndsWithExitCodeZeroWhenClosed) {
  const pid_t child = start_game(folder, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_GT(child, 0);
  wait_for([&] { return has_run_a_second(); });
  ::kill(child, SIGTERM);
  const int status = wait_end(child, std::chrono::seconds(10));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_NE(read_all(folder / "out.txt").find("main: start_up_entry"), std::string::npos);
  EXPECT_TRUE(has_run_a_second());
  EXPECT_TRUE(fs::exists(folder / "quenmarrow" / "store.txt"));
}

// A machine without sound says so in one line of its own, and plays on.
TEST_F(WindowTest, NoSoundCardIsOneLineOnStandardError) {
  const pid_t child = start_game(folder, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "alsa"}});
  ASSERT_GT(child, 0);
  wait_for([&] { return has_run_a_second(); });
  ::kill(child, SIGTERM);
  wait_end(child, std::chrono::seconds(10));
  const std::string err = read_all(folder / "err.txt");
  if (err.find("quenmarrow: no sound: ") == std::string::npos) GTEST_SKIP() << "this machine has sound";
  EXPECT_EQ(err.rfind("quenmarrow: no sound: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(has_run_a_second());
}

// A folder where the store file should be: said once, played on without
// saving, and the player's folder left as it was.
TEST_F(WindowTest, AStoreItCannotReadIsLeftAloneAndTheGamePlaysOn) {
  const fs::path store = folder / "quenmarrow" / "store.txt";
  fs::create_directories(store);
  std::ofstream(store / "mine.txt") << "keep me";
  const pid_t child = start_game(folder, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_GT(child, 0);
  EXPECT_TRUE(wait_for([&] { return has_run_a_second(); }));
  ::kill(child, SIGTERM);
  const int status = wait_end(child, std::chrono::seconds(10));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(read_all(folder / "err.txt").find("cannot be read (it is a folder); nothing is saved to it"),
            std::string::npos);
  EXPECT_EQ(read_all(store / "mine.txt"), "keep me");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(store.parent_path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

// A logout or kill while the modal "Quit?" box waits for an answer: the
// game still ends at once, killed by the signal as it asked.
TEST_F(WindowTest, StopSignalsEndTheGameWhileTheQuitBoxIsOpen) {
  if (std::system(
          "command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null") !=
      0)
    GTEST_SKIP() << "needs Xvfb, xdotool and xwininfo";
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const fs::path run = folder / std::to_string(signal);
    fs::create_directory(run);
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty());
    const pid_t child = start_game(run, {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_GT(child, 0);
    // The main menu, where the back key asks to quit, is up from 11 s on;
    // on a busy machine the game's clock runs slower than the wall's.
    ASSERT_TRUE(wait_for([&] { return app_time(run / "out.txt") > 12; }, std::chrono::seconds(90)));
    const std::string back = "DISPLAY=" + display.name() +
                             " xdotool search --sync --name '^Quenmarrow$' windowfocus --sync key Escape";
    ASSERT_EQ(std::system(back.c_str()), 0);
    // The box is a window of its own, shown by a child process of the game.
    std::vector<pid_t> box;
    ASSERT_TRUE(wait_for(
        [&] {
          box = children_of(child);
          return windows_named(display.name(), "Quenmarrow") == 2 && !box.empty();
        },
        std::chrono::seconds(10)))
        << "the Quit? box did not open";

    const auto sent = Clock::now();
    ::kill(child, signal);
    const int status = wait_end(child, std::chrono::seconds(5));
    ASSERT_NE(status, -1) << "still running 5 s after the signal";
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(2));
    ASSERT_TRUE(WIFSIGNALED(status)) << read_all(run / "err.txt");
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(wait_for([&] { return !running(box.front()); }, std::chrono::seconds(2)))
        << "the box's process outlived the game";
    EXPECT_TRUE(
        wait_for([&] { return windows_named(display.name(), "Quenmarrow") == 0; }, std::chrono::seconds(2)))
        << "a Quenmarrow window is still on the screen";
  }
}

// A laptop's screen of 768 lines: the whole window is on it, in the
// design's shape.
TEST_F(WindowTest, TheWindowFitsOnASmallScreen) {
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "needs Xvfb and xdotool";
  VirtualDisplay display("1366x768x24");
  ASSERT_FALSE(display.name().empty());
  const pid_t child = start_game(folder, {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_GT(child, 0);
  const fs::path geometry = folder / "geometry.txt";
  const std::string ask = "DISPLAY=" + display.name() +
                          " xdotool search --sync --name '^Quenmarrow$' getwindowgeometry --shell > " +
                          geometry.string();
  ASSERT_EQ(std::system(ask.c_str()), 0);
  ::kill(child, SIGTERM);
  wait_end(child, std::chrono::seconds(10));
  std::istringstream lines(read_all(geometry));
  std::map<std::string, int> value;
  for (std::string line; std::getline(lines, line);)
    if (const auto equals = line.find('='); equals != std::string::npos)
      value[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
  EXPECT_GE(value["X"], 0);
  EXPECT_GE(value["Y"], 0);
  EXPECT_LE(value["X"] + value["WIDTH"], 1366);
  EXPECT_LE(value["Y"] + value["HEIGHT"], 768);
  EXPECT_EQ(value["HEIGHT"], 768);
  EXPECT_EQ(value["WIDTH"], 576);
}

// The GL renderer leaves its context current, so the GL driver's name can
// be read: under Mesa's llvmpipe, the GL renderer counts as software.
TEST(SdlReliance, AGlRendererOnASoftwareGlDriverCountsAsSoftware) {
  if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "needs Xvfb";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty());
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
      ::_exit(3);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl")
      ::_exit(4);
    ::_exit(platform::renders_in_software(renderer) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "SDL could not open the virtual display";
  if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "no GL renderer on this display";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the GL driver's name does not say it is software";
}

}  // namespace
