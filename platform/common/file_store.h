#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/services.h"

namespace platform {

// Key-value store kept in memory and saved to one text file.
//
// Int and string values live in separate namespaces: set_int("a") and
// set_string("a") keep both values, get_int / get_string each see their own.
//
// File format (UTF-8 text, one entry per line, every line ends in '\n'):
//   qm-store 1
//   i <key> <decimal int32>
//   s <key> <value>
//   end <number of entries>
// Entries are sorted by kind, then key. Keys and values are escaped so that
// neither holds a blank or a control byte: "\\" backslash, "\s" blank,
// "\n" newline, "\r" carriage return, "\t" tab, "\xHH" any other byte below
// 0x20 and 0x7f. Other bytes, non-ASCII included, stand as they are. The
// "end" line with its count tells a complete file from a truncated one.
//
// A file that was read and found malformed is renamed to "<file>.corrupt" (or
// "<file>.corrupt.N", never replacing an earlier one) and the store starts
// empty, with one warning. A file that cannot be read at all (a folder, no
// permission) is left where it is: the store starts empty, warns once,
// reports problem() and never writes.
//
// A path that is a symbolic link stands for the file it leads to: that file
// is read and replaced, the link stays.
//
// flush() writes a temp file of its own ("<file>.tmp.XXXXXX"), syncs it,
// renames it over the file and syncs the folder, so concurrent flushes of
// two stores on one file each leave a complete file; on failure the old file
// stays as it was and a warning is given. Nothing here throws. An empty path
// keeps the store in memory only.
class FileStore final : public engine::KeyValueStore {
 public:
  using Warning = std::function<void(const std::string& line)>;

  explicit FileStore(std::string path, Warning warning = {});

  int get_int(const std::string& key) const override;
  std::string get_string(const std::string& key) const override;
  void set_int(const std::string& key, int value) override;
  void set_string(const std::string& key, const std::string& value) override;
  void flush() override;

  // Why the file is not being saved; empty while saving works as it should.
  const std::string& problem() const { return problem_; }

 private:
  void load();
  void set_aside(const std::string& reason);

  std::string path_;
  Warning warning_;
  std::string problem_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
};

}  // namespace platform
