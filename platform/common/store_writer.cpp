#include "platform/common/store_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = ".tmp.";
constexpr std::string_view kTempTemplate = "XXXXXX";
// mkstemp may, rarely, hand out a name an old start is removing.
constexpr int kTempTries = 8;

std::string last_error() { return std::strerror(errno); }

fs::path folder_of(const std::string& file) {
  // A path, not a string: GCC 12 at -O3 warns falsely on assigning "." to one.
  fs::path folder = fs::path(file).parent_path();
  if (folder.empty()) folder = ".";
  return folder;
}

// The start of every temp name of `target`: its own name, cut short where
// the whole temp name would pass the file system's longest name.
std::string temp_prefix(const std::string& target) {
  const fs::path folder = folder_of(target);
  const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t longest = most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
  std::string name = fs::path(target).filename().string();
  const std::size_t room = longest - kTempMark.size() - kTempTemplate.size();
  if (name.size() > room) name.resize(room);
  return name + std::string(kTempMark);
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The rename is durable only once the folder entry itself is on disk.
std::string sync_folder(const std::string& file) {
  const int fd = ::open(folder_of(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return last_error();
  std::string error;
  if (::fsync(fd) != 0) error = last_error();
  ::close(fd);
  return error;
}

// A new temp file beside `target`, locked; -1 with the reason in `error`.
// A temp removed by a start between its creation and its lock is not used.
int locked_temp(const std::string& target, std::string& temp, std::string& error) {
  for (int attempt = 0; attempt < kTempTries; ++attempt) {
    temp = temp_pattern_beside(target);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
      error = "cannot create " + temp + ": " + last_error();
      return -1;
    }
    struct stat info {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
    ::close(fd);
  }
  error = "cannot keep a temp file beside " + target;
  return -1;
}

// Writes `text` to a locked temp file and syncs it; the temp's descriptor
// (still locked) or -1 with the reason.
int write_synced_temp(const std::string& target, std::string_view text, std::string& temp,
                      std::string& error) {
  const int fd = locked_temp(target, temp, error);
  if (fd < 0) return -1;
  if (::fchmod(fd, 0644) != 0) {
    error = "cannot set the mode of " + temp + ": " + last_error();
  } else if (!write_all(fd, text)) {
    error = "cannot write " + temp + ": " + last_error();
  } else if (::fsync(fd) != 0) {
    error = "cannot sync " + temp + ": " + last_error();
  }
  if (error.empty()) return fd;
  ::unlink(temp.c_str());
  ::close(fd);
  return -1;
}

bool is_temp_name(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kTempTemplate.size() && name.starts_with(prefix);
}

}  // namespace

std::string temp_pattern_beside(const std::string& target) {
  return (folder_of(target) / (temp_prefix(target) + std::string(kTempTemplate))).string();
}

std::string replace_file_synced(const std::string& target, std::string_view text) {
  std::string temp, error;
  const int fd = write_synced_temp(target, text, temp, error);
  if (fd < 0) return "store not saved, " + target + " left as it was: " + error;
  // Renamed while still locked, so no start ever takes it for abandoned.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = "cannot replace " + target + ": " + last_error();
    ::unlink(temp.c_str());
  }
  if (::close(fd) != 0 && error.empty()) error = "cannot close " + temp + ": " + last_error();
  if (!error.empty()) return "store not saved, " + target + " left as it was: " + error;
  if (const std::string sync_error = sync_folder(target); !sync_error.empty())
    return "store saved to " + target + " but its folder could not be synced: " + sync_error;
  return {};
}

void remove_abandoned_temps(const std::string& target) {
  const fs::path folder = folder_of(target);
  const std::string prefix = temp_prefix(target);
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(folder, failed)) {
    const std::string name = entry.path().filename().string();
    if (!is_temp_name(name, prefix)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(entry.path().c_str());
    ::close(fd);
  }
}

StoreWriter::StoreWriter(std::string target, Warning warning)
    : target_(std::move(target)), warning_(std::move(warning)) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void StoreWriter::save(std::string text) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(text);
    // Started with the first save: a store nobody saves needs no thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { write_each(); });
  }
  changed_.notify_all();
}

void StoreWriter::wait_saved() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void StoreWriter::write_each() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    const std::string text = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    const std::string error = replace_file_synced(target_, text);
    if (!error.empty()) warning_(error);
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace platform
