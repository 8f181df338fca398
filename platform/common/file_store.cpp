#include "platform/common/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/common/store_text.h"
#include "platform/common/store_writer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Far more than any store the game writes; a bigger file is not one of them.
constexpr std::size_t kLargestStore = 4 << 20;
// The hops the system itself follows before it gives up on a path.
constexpr int kMostLinks = 40;

// Must be called right after the failing call, before another one can change errno.
std::string last_error() { return std::strerror(errno); }

// An absent file is an ordinary first start; a failed read must block saving, so the two are kept
// apart.
enum class ReadResult { ok, absent, failed };

std::string kind_refused(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file";
}

// Looks at what the path is before opening it, and opens it without
// waiting: a FIFO or a device must never hold the start up.
ReadResult read_whole_file(const std::string& path, std::string& text, std::string& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return ReadResult::absent;
    error = last_error();
    return ReadResult::failed;
  }
  if (!S_ISREG(info.st_mode)) {
    error = kind_refused(info);
    return ReadResult::failed;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::absent;
    error = last_error();
    return ReadResult::failed;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = kind_refused(info);
    ::close(fd);
    return ReadResult::failed;
  }
  char buffer[4096];
  ReadResult result = ReadResult::ok;
  while (text.size() <= kLargestStore) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = last_error();
      result = ReadResult::failed;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return result;
}

// A store reached through symbolic links is saved to the file they lead
// to, so the links stay and their target gets the new content. Nothing when
// the links go on past the system's own limit, or cannot be read.
std::optional<std::string> through_links(const std::string& path) {
  fs::path at = path;
  std::error_code error;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at.string();
    const fs::path next = fs::read_symlink(at, error);
    if (error) return std::nullopt;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return std::nullopt;
}

// Looks at the link itself, so a dangling link also counts as taken.
bool taken(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Tries ".corrupt", then ".corrupt.1", ".corrupt.2" and so on until a name is free.
std::string free_aside_name(const std::string& path) {
  std::string name = path + ".corrupt";
  for (int n = 1; taken(name); ++n) name = path + ".corrupt." + std::to_string(n);
  return name;
}

void warn_on_stderr(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace

FileStore::FileStore(std::string path, Warning warning, Malformed malformed)
    : path_(std::move(path)), warning_(warning ? std::move(warning) : warn_on_stderr), malformed_(malformed) {
  if (path_.empty()) return;
  const auto target = through_links(path_);
  if (!target) {
    refuse("cannot be followed (more than " + std::to_string(kMostLinks) + " links, or a loop)");
    return;
  }
  path_ = *target;
  load();
  if (!problem_.empty()) return;
  remove_abandoned_temps(path_);
  writer_ = std::make_unique<StoreWriter>(path_, warning_);
}

FileStore::~FileStore() = default;

int FileStore::get_int(const std::string& key) const {
  const auto found = ints_.find(key);
  // A missing key reads as 0 and cannot be told from a stored 0.
  return found == ints_.end() ? 0 : found->second;
}

std::string FileStore::get_string(const std::string& key) const {
  const auto found = strings_.find(key);
  return found == strings_.end() ? std::string{} : found->second;
}

void FileStore::set_int(const std::string& key, int value) { ints_[key] = value; }

void FileStore::set_string(const std::string& key, const std::string& value) { strings_[key] = value; }

void FileStore::flush() {
  if (writer_) writer_->save(store_text({ints_, strings_}));
}

void FileStore::wait_saved() {
  if (writer_) writer_->wait_saved();
}

void FileStore::load() {
  std::string text;
  std::string error;
  switch (read_whole_file(path_, text, error)) {
    case ReadResult::absent:
      return;
    // Only content that was read and found wrong is the store's to move.
    case ReadResult::failed:
      return refuse("cannot be read (" + error + ")");
    case ReadResult::ok:
      break;
  }
  auto contents = text.size() > kLargestStore ? std::nullopt : parse_store_text(text);
  if (!contents) {
    if (malformed_ == Malformed::refuse) return refuse("is not a store file; it is left as it is");
    set_aside("is not a valid store file");
    return;
  }
  ints_ = std::move(contents->ints);
  strings_ = std::move(contents->strings);
}

void FileStore::refuse(const std::string& why) {
  problem_ = "store " + path_ + " " + why;
  warning_(problem_ + "; nothing is saved to it");
}

void FileStore::set_aside(const std::string& reason) {
  const std::string aside = free_aside_name(path_);
  if (::rename(path_.c_str(), aside.c_str()) != 0) {
    warning_("store " + path_ + " " + reason + "; it could not be set aside (" + last_error() +
             "); starting empty");
    return;
  }
  warning_("store " + path_ + " " + reason + "; kept as " + aside + ", starting empty");
}

}  // namespace platform
