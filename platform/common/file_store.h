#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services.h"
#include "platform/common/store_writer.h"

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
// A file that was read and found malformed (one over 4 MiB included) is
// renamed to "<file>.corrupt" (or "<file>.corrupt.N", never replacing an
// earlier one) and the store starts empty, with one warning; or, with
// Malformed::refuse, it is left as it is and treated as one that cannot be
// read. A file that cannot be read at all (a folder, no permission, a FIFO,
// a device, a socket) is left where it is: the store starts empty, warns
// once, reports problem() and never writes. Nothing is opened in a way that
// could wait.
//
// A path that is a symbolic link stands for the file it leads to: that file
// is read and replaced, the link stays. Links that go on past 40 hops are
// refused like an unreadable file.
//
// flush() hands the complete new content to a writer thread and returns at
// once. The writer writes a locked temp file of its own ("<file>.tmp.XXXXXX",
// the name cut short where it would be too long), syncs it, renames it over
// the file and syncs the folder, so concurrent flushes of two stores on one
// file each leave a complete file; on failure the old file stays as it was
// and a warning is given (from the writer thread). Temp files of writers
// that died mid-save are removed when a store opens. Nothing here throws. An
// empty path keeps the store in memory only.
class FileStore final : public engine::KeyValueStore {
 public:
  using Warning = std::function<void(const std::string& line)>;

  enum class Malformed { set_aside, refuse };

  explicit FileStore(std::string path, Warning warning = {}, Malformed malformed = Malformed::set_aside);
  // Waits for the last flush to be on disk.
  ~FileStore() override;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  int get_int(const std::string& key) const override;
  std::string get_string(const std::string& key) const override;
  void set_int(const std::string& key, int value) override;
  void set_string(const std::string& key, const std::string& value) override;
  void flush() override;
  // Returns once every flush so far is on disk (or has failed and warned).
  void wait_saved();

  // Why the file is not being saved; empty while saving works as it should.
  const std::string& problem() const { return problem_; }

 private:
  void load();
  void refuse(const std::string& why);
  void set_aside(const std::string& reason);

  std::string path_;
  Warning warning_;
  Malformed malformed_;
  std::string problem_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
  std::unique_ptr<StoreWriter> writer_;
};

}  // namespace platform
