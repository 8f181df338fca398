#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

// Replaces `target` with `text` the crash-safe way: a temp file of its own
// beside it (locked while it is written, so a later start can tell a live
// writer's temp from an abandoned one), synced, renamed over the target,
// then the folder synced. Empty on success, else a warning saying what went
// wrong; on failure the old file stays as it was and no temp is left.
std::string replace_file_synced(const std::string& target, std::string_view text);

// A mkstemp pattern for a temp file beside `target`: "<name>.tmp.XXXXXX",
// the name cut short where the whole would pass the file system's longest.
std::string temp_pattern_beside(const std::string& target);

// Removes the temp files that writers of `target` left when they died
// mid-save; a temp whose writer still holds it is left alone.
void remove_abandoned_temps(const std::string& target);

// Saves complete store texts to one file on a thread of its own, in the
// order given, so that no caller waits for the disk. A text handed over
// while another is being written replaces any that still waits: only the
// newest matters.
class StoreWriter {
 public:
  using Warning = std::function<void(const std::string& line)>;

  StoreWriter(std::string target, Warning warning);
  // Writes what still waits, then stops.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void save(std::string text);
  // Returns once every text handed over so far is on disk (or has failed).
  void wait_saved();

 private:
  void write_each();

  std::string target_;
  Warning warning_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
