#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// A virtual display of its own, for as long as the object lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const char* screen = "1024x1280x24") {
    int ready[2];
    if (::pipe(ready) != 0) return;
    server_ = ::fork();
    if (server_ == 0) {
      ::close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      ::dup2(::open("/dev/null", O_WRONLY), 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", screen,
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ready[1]);
    char number[16] = {};
    if (server_ > 0 && ::read(ready[0], number, sizeof number - 1) > 0) {
      // Appended rather than concatenated: GCC 12 warns falsely on ":" + string.
      name_ = ":";
      name_ += std::to_string(std::atoi(number));
    }
    ::close(ready[0]);
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  // Empty when no display could be started.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};
