/*
 * Keeps ints and strings in two maps and saves them as one escaped text file. The constructor
 * follows links and loads once; parsing is all or nothing, so the maps receive a complete file or
 * stay empty. Setters change memory only, and flush writes the whole content to a synced temp,
 * renames it over the file and syncs the folder. A failed read sets problem_, which turns flush
 * into a no-op for the life of the store.
 */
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

namespace platform {
namespace {

namespace fs = std::filesystem;

// parse_number<int> takes its range from int, so this keeps the file's int32 limits true.
static_assert(sizeof(int) == sizeof(std::int32_t), "stored ints are 32-bit");

constexpr std::string_view kHeader = "qm-store 1";
// The trailing blank belongs to the prefix, so the count starts right after it: "end 2".
constexpr std::string_view kEnd = "end ";
constexpr char kHex[] = "0123456789abcdef";

// Makes text free of blanks and control bytes, so a blank can separate fields and a newline can
// end an entry. The key "a b" becomes "a\sb" and byte 0x01 becomes "\x01".
std::string escape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (const char c : raw) {
    // As unsigned, bytes from 0x80 up do not compare as negative, so UTF-8 text passes unescaped.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ' ': out += "\\s"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0f];
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Accepts lower case only, the form that kHex writes.
std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// Reverses escape and refuses what it never writes: a raw blank or control byte, an unknown escape
// or a cut one. One bad character makes the whole file malformed.
std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f || text[i] == ' ') return std::nullopt;
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        // Both digits must exist: for "\x1" the size is 3 and i is 1, so 1 + 2 >= 3 refuses it.
        if (i + 2 >= text.size()) return std::nullopt;
        const auto high = hex_digit(text[i + 1]);
        const auto low = hex_digit(text[i + 2]);
        if (!high || !low) return std::nullopt;
        out += static_cast<char>(*high * 16 + *low);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}

// The whole text must be the number: an empty text, "12a", "+5" and values out of range all give
// nullopt.
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Contents {
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
};

// One "i KEY VALUE" or "s KEY VALUE" line into `contents`; false if malformed
// or a key repeats.
bool parse_entry(std::string_view line, Contents& contents) {
  if (line.size() < 2 || line[1] != ' ') return false;
  const std::string_view rest = line.substr(2);
  // Escaped keys hold no blank, so the first one ends the key. An empty string value leaves the
  // line ending in that blank and reads back as "".
  const std::size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return false;
  const auto key = unescape(rest.substr(0, blank));
  const std::string_view value = rest.substr(blank + 1);
  if (!key) return false;
  if (line[0] == 'i') {
    const auto number = parse_number<int>(value);
    // emplace reports false for a key already present, which turns a duplicate into a malformed
    // file.
    return number && contents.ints.emplace(*key, *number).second;
  }
  if (line[0] == 's') {
    auto text = unescape(value);
    return text && contents.strings.emplace(*key, std::move(*text)).second;
  }
  return false;
}

std::optional<Contents> parse(std::string_view text) {
  // Requiring the last newline catches a cut inside the end line: "end 12" shortened to "end 1"
  // would otherwise still look like a number. It also guarantees that the find below succeeds.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2 || lines.front() != kHeader) return std::nullopt;
  const std::string_view last = lines.back();
  if (!last.starts_with(kEnd)) return std::nullopt;
  const auto count = parse_number<std::size_t>(last.substr(kEnd.size()));
  // The header and end lines are not entries: 4 lines must carry the count 2.
  if (!count || *count != lines.size() - 2) return std::nullopt;

  Contents contents;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (!parse_entry(lines[i], contents)) return std::nullopt;
  }
  return contents;
}

// The maps iterate in key order, so equal contents always give the same text.
std::string serialize(const std::map<std::string, int>& ints,
                      const std::map<std::string, std::string>& strings) {
  std::string text{kHeader};
  text += '\n';
  for (const auto& [key, value] : ints) {
    text += "i " + escape(key) + " " + std::to_string(value) + "\n";
  }
  for (const auto& [key, value] : strings) {
    text += "s " + escape(key) + " " + escape(value) + "\n";
  }
  text += std::string{kEnd} + std::to_string(ints.size() + strings.size()) + "\n";
  return text;
}

// Must be called right after the failing call, before another one can change errno.
std::string last_error() { return std::strerror(errno); }

// An absent file is an ordinary first start; a failed read must block saving, so the two are kept
// apart.
enum class ReadResult { ok, absent, failed };

ReadResult read_whole_file(const std::string& path, std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::absent;
    error = last_error();
    return ReadResult::failed;
  }
  struct stat info {};
  // A folder can be opened read-only without error, so the kind is checked on the open descriptor.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file";
    ::close(fd);
    return ReadResult::failed;
  }
  char buffer[4096];
  ReadResult result = ReadResult::ok;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the call before it read anything, so it is simply repeated.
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

// A write may take only part of the data: if 6 of 10 bytes went out, the loop goes on with the
// remaining 4.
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
// Empty on success, else the reason.
std::string sync_folder(const std::string& file) {
  // A path, not a string: GCC 12 at -O3 warns falsely on assigning "." to one.
  fs::path folder = fs::path(file).parent_path();
  // A bare file name has no parent path; its folder is the working directory.
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return last_error();
  std::string error;
  if (::fsync(fd) != 0) error = last_error();
  ::close(fd);
  return error;
}

// Writes `text` to a temp file of its own beside `target` and syncs it, so
// that two copies of the game saving at once never share one. Returns the
// temp's name, or empty with the reason in `error`.
std::string write_synced_temp(const std::string& target, std::string_view text, std::string& error) {
  // mkstemp replaces the six X in place, so afterwards temp holds the real name for the messages
  // and the rename.
  std::string temp = target + ".tmp.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot create " + temp + ": " + last_error();
    return {};
  }
  // mkstemp creates the file readable by its owner alone; the renamed store should be readable by
  // others too.
  if (::fchmod(fd, 0644) != 0) {
    error = "cannot set the mode of " + temp + ": " + last_error();
  } else if (!write_all(fd, text)) {
    error = "cannot write " + temp + ": " + last_error();
  } else if (::fsync(fd) != 0) {
    error = "cannot sync " + temp + ": " + last_error();
  }
  // The descriptor is closed on every path, but a close error is reported only if nothing failed
  // earlier.
  if (::close(fd) != 0 && error.empty()) error = "cannot close " + temp + ": " + last_error();
  if (error.empty()) return temp;
  ::unlink(temp.c_str());
  return {};
}

// A store reached through symbolic links is saved to the file they lead
// to, so the links stay and their target gets the new content.
std::string through_links(const std::string& path) {
  // Bounds the walk, so links that lead in a circle cannot loop forever.
  constexpr int kMostLinks = 40;
  fs::path at = path;
  std::error_code error;
  for (int hop = 0; hop < kMostLinks && fs::is_symlink(fs::symlink_status(at, error)); ++hop) {
    const fs::path next = fs::read_symlink(at, error);
    if (error) break;
    // A relative target counts from the link's own folder: "/a/b" pointing to "c" leads to "/a/c".
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at.string();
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

FileStore::FileStore(std::string path, Warning warning)
    : path_(std::move(path)), warning_(warning ? std::move(warning) : warn_on_stderr) {
  if (path_.empty()) return;
  // Resolved before loading and kept, so load and flush work on the same file.
  path_ = through_links(path_);
  load();
}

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

void FileStore::set_string(const std::string& key, const std::string& value) {
  strings_[key] = value;
}

void FileStore::flush() {
  if (path_.empty() || !problem_.empty()) return;
  std::string error;
  const std::string temp = write_synced_temp(path_, serialize(ints_, strings_), error);
  // The temp lies in the same folder, hence on the same filesystem, so rename swaps the file in
  // one step and a reader sees the old content or the new.
  if (!temp.empty() && ::rename(temp.c_str(), path_.c_str()) != 0) {
    error = "cannot replace " + path_ + ": " + last_error();
    ::unlink(temp.c_str());
  }
  if (!error.empty()) {
    warning_("store not saved, " + path_ + " left as it was: " + error);
    return;
  }
  // By now the new content is in place, so a failed folder sync is only a warning about
  // durability.
  if (const std::string sync_error = sync_folder(path_); !sync_error.empty()) {
    warning_("store saved to " + path_ + " but its folder could not be synced: " + sync_error);
  }
}

void FileStore::load() {
  std::string text;
  std::string error;
  switch (read_whole_file(path_, text, error)) {
    case ReadResult::absent: return;
    case ReadResult::failed:
      // Only content that was read and found wrong is the store's to move.
      problem_ = "store " + path_ + " cannot be read (" + error + ")";
      warning_(problem_ + "; nothing is saved to it");
      return;
    case ReadResult::ok: break;
  }
  // From here on the content was really read, so a parse failure may move the file aside.
  auto contents = parse(text);
  if (!contents) {
    set_aside("is not a valid store file");
    return;
  }
  ints_ = std::move(contents->ints);
  strings_ = std::move(contents->strings);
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
