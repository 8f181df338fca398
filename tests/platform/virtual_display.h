#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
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
    if (!name_.empty() && !takes_connections()) name_.clear();
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  // Empty when no display could be started.
  const std::string& name() const { return name_; }

 private:
  // On a busy machine the number can come before a client gets through.
  bool takes_connections() const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + name_.substr(1);
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    for (int attempt = 0; attempt < 250; ++attempt) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool through = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      if (through) return true;
      ::usleep(20000);
    }
    return false;
  }

  pid_t server_ = -1;
  std::string name_;
};
