#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The squeeze polls once a frame from 1 s on; the probe fails at once.
bool has_run_a_second(const fs::path& out) {
  std::string text = read_all(out);
  return text.find("continues call=") != std::string::npos &&
         text.find("No internet connection") != std::string::npos;
}

// The game in a window on SDL's display-less video driver, closed as a
// window manager closes it (SDL turns the signal into a quit request).
TEST(Window, RunsTheFrameLoopAndEndsWithExitCodeZeroWhenClosed) {
  const fs::path folder = fs::temp_directory_path() / ("qm-window-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path out = folder / "out.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    ::execl(QM_BINARY, QM_BINARY, "--probe-url", "http://127.0.0.1:9/", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  // Wait for a second of frames, however slowly a loaded machine starts it.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < give_up && !has_run_a_second(out))
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_NE(read_all(out).find("main: start_up_entry"), std::string::npos);
  EXPECT_TRUE(has_run_a_second(out));
  EXPECT_TRUE(fs::exists(folder / "quenmarrow" / "store.txt"));
  fs::remove_all(folder);
}

}  // namespace
