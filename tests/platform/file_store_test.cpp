#include "platform/common/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void make_socket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// Frees a store that waits in opening a FIFO (by opening its other end), so
// that a store that waits fails the test instead of hanging it.
class FifoWatchdog {
 public:
  explicit FifoWatchdog(fs::path fifo)
      : watcher_([this, fifo = std::move(fifo)] {
          if (done_.get_future().wait_for(std::chrono::seconds(3)) == std::future_status::ready) return;
          waited_ = true;
          const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
        }) {}
  // True if the store had to be freed.
  bool waited() {
    if (watcher_.joinable()) {
      done_.set_value();
      watcher_.join();
    }
    return waited_;
  }
  ~FifoWatchdog() { waited(); }

 private:
  std::promise<void> done_;
  std::atomic<bool> waited_{false};
  std::thread watcher_;
};

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Root ignores folder permissions; drop to an ordinary user for the scope so
// a read-only folder really refuses writes.
class WithoutRootPrivileges {
 public:
  WithoutRootPrivileges() : was_root_(::geteuid() == 0) {
    // Only the effective user changes; the process keeps the right to return to root, which the
    // destructor relies on.
    if (was_root_) dropped_ = ::seteuid(65534) == 0;
  }
  ~WithoutRootPrivileges() {
    if (dropped_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  // False only when the test runs as root and could not drop it; the permission checks would then
  // prove nothing, so callers skip.
  bool ok() const { return !was_root_ || dropped_; }

 private:
  bool was_root_;
  bool dropped_ = false;
};

class FileStoreTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::permissions(folder, fs::perms(0755));
    file = folder / "store.txt";
  }

  platform::FileStore open() {
    return platform::FileStore(file.string(), [this](const std::string& line) { warnings.push_back(line); });
  }

  // A store file holding temp=1 and a name, as a flush left it.
  std::string make_saved_file() {
    auto store = open();
    store.set_int("temp", 1);
    store.set_string("PLAYER_1_NAME", "Player 1");
    store.flush();
    store.wait_saved();
    return read_file(file);
  }

  fs::path file;
  std::vector<std::string> warnings;
};

TEST_F(FileStoreTest, AwkwardKeysAndValuesComeBackExactly) {
  const std::vector<std::string> awkward = {"",
                                            " ",
                                            "a=b",
                                            "two words ",
                                            "line\nbreak",
                                            "\r\n",
                                            "tab\there",
                                            "back\\slash\\",
                                            "\\s",
                                            "\x01\x1f\x7f",
                                            "caf\xc3\xa9 \xe2\x9c\x93",
                                            "end 3",
                                            "i x 1",
                                            "s"};
  const std::vector<int> numbers = {0, -1, 1, INT_MIN, INT_MAX};
  {
    auto store = open();
    for (std::size_t i = 0; i < awkward.size(); ++i) {
      // Values are the same list read backwards: key 0, the empty string, gets entry 13, "s". Each
      // string is thus tried once as a key and once as a value, including those that look like
      // lines of the format, such as "end 3".
      store.set_string(awkward[i], awkward[awkward.size() - 1 - i]);
      // The same key also carries an int, cycling through five numbers: key 13 gets numbers[13 %
      // 5], which is INT_MIN.
      store.set_int(awkward[i], numbers[i % numbers.size()]);
    }
    store.flush();
  }
  const std::string saved = read_file(file);

  // The first store is gone by now, so these values can only come from the file.
  auto store = open();
  for (std::size_t i = 0; i < awkward.size(); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    EXPECT_EQ(store.get_string(awkward[i]), awkward[awkward.size() - 1 - i]);
    EXPECT_EQ(store.get_int(awkward[i]), numbers[i % numbers.size()]);
  }
  EXPECT_EQ(store.get_int("absent"), 0);
  EXPECT_EQ(store.get_string("absent"), "");
  store.flush();
  EXPECT_EQ(read_file(file), saved) << "reloading changed the map";
  EXPECT_TRUE(warnings.empty());
}

TEST_F(FileStoreTest, IntAndStringOfOneNameAreKeptApart) {
  auto store = open();
  store.set_int("k", 7);
  store.set_string("k", "seven");
  store.flush();
  store.wait_saved();
  auto again = open();
  EXPECT_EQ(again.get_int("k"), 7);
  EXPECT_EQ(again.get_string("k"), "seven");
  EXPECT_EQ(again.get_int("temp"), 0);
}

TEST_F(FileStoreTest, NoFileStartsEmptyAndWritesNothingUntilFlush) {
  auto store = open();
  store.set_int("temp", 1);
  EXPECT_EQ(store.get_int("temp"), 1);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(FileStoreTest, EachFlushReplacesTheWholeFileAndLeavesNoTemp) {
  auto store = open();
  store.set_int("temp", 1);
  store.flush();
  store.set_int("chack_lock_level", 2);
  store.set_int("temp", 5);
  store.flush();
  store.wait_saved();

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"store.txt"});
  auto again = open();
  EXPECT_EQ(again.get_int("temp"), 5);
  EXPECT_EQ(again.get_int("chack_lock_level"), 2);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(FileStoreTest, EmptyPathKeepsValuesInMemoryOnly) {
  platform::FileStore store("", [this](const std::string& line) { warnings.push_back(line); });
  store.set_string("a", "b");
  store.flush();
  EXPECT_EQ(store.get_string("a"), "b");
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(warnings.empty());
}

// A failed flush leaves the old file byte for byte, warns once, and keeps
// the new values in memory for a later flush.
TEST_F(FileStoreTest, FailedFlushKeepsTheOldFile) {
  const std::string saved = make_saved_file();
  auto store = open();
  store.set_int("temp", 2);
  fs::permissions(folder, fs::perms(0555));
  {
    WithoutRootPrivileges unprivileged;
    if (!unprivileged.ok()) GTEST_SKIP() << "cannot drop root privileges";
    store.flush();
    store.wait_saved();
  }
  fs::permissions(folder, fs::perms(0755));

  EXPECT_EQ(read_file(file), saved);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(store.get_int("temp"), 2);
  store.flush();
  store.wait_saved();
  EXPECT_EQ(open().get_int("temp"), 2) << "a later flush saves what the failed one could not";
}

TEST_F(FileStoreTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  const std::string good = make_saved_file();
  // Each text breaks one rule of the format. Cutting after the "i temp" line leaves only whole
  // lines, so just the absent end line gives it away; "end 2" after a single entry fails the
  // count; 2147483648 is one more than INT_MAX.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not a store", "hello\n"},
      {"empty", ""},
      {"other version", "qm-store 2\nend 0\n"},
      {"cut inside a line", good.substr(0, good.size() - 3)},
      {"cut at a line end", good.substr(0, good.find('\n', good.find("i temp")) + 1)},
      {"count wrong", "qm-store 1\ni temp 1\nend 2\n"},
      {"int not a number", "qm-store 1\ni temp 1x\nend 1\n"},
      {"int out of range", "qm-store 1\ni temp 2147483648\nend 1\n"},
      {"unknown escape", "qm-store 1\ns temp a\\qb\nend 1\n"},
      {"raw control byte", "qm-store 1\ns temp a\rb\nend 1\n"},
      {"key repeated", "qm-store 1\ni temp 1\ni temp 2\nend 2\n"},
      {"unknown kind", "qm-store 1\nf temp 1.5\nend 1\n"},
      {"text after the end", good + "i x 1\n"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    warnings.clear();
    // With an earlier .corrupt file still present, this case's file would be set aside under a
    // numbered name instead.
    fs::remove(file.string() + ".corrupt");
    write_file(file, text);

    auto store = open();
    // Several cases hold a well-formed temp entry before the fault, so 0 shows that nothing read
    // up to that point is kept.
    EXPECT_EQ(store.get_int("temp"), 0);
    EXPECT_EQ(store.get_string("PLAYER_1_NAME"), "");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(read_file(file.string() + ".corrupt"), text);
  }
}

TEST_F(FileStoreTest, SettingAsideNeverReplacesAnEarlierCorruptFile) {
  write_file(file.string() + ".corrupt", "first");
  write_file(file.string() + ".corrupt.1", "second");
  write_file(file, "third");

  auto store = open();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("store.txt.corrupt.2"), std::string::npos) << warnings[0];
  EXPECT_EQ(read_file(file.string() + ".corrupt"), "first");
  EXPECT_EQ(read_file(file.string() + ".corrupt.1"), "second");
  EXPECT_EQ(read_file(file.string() + ".corrupt.2"), "third");

  store.set_int("temp", 1);
  store.flush();
  store.wait_saved();
  EXPECT_EQ(open().get_int("temp"), 1);
}

// Only a file that was read and found malformed is the store's to move:
// one it cannot read stays as it is, and the store then never writes.
TEST_F(FileStoreTest, AFileThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& file);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f), write_file(f / "mine", "keep"); }},
      {"no read permission",
       [](const fs::path& f) { write_file(f, "qm-store 1\nend 0\n"), fs::permissions(f, fs::perms(0200)); }},
      // Opening either of these the ordinary way would wait for ever.
      {"a FIFO",
       [](const fs::path& f) {
         ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0);
         ::chmod(f.c_str(), 0666);
       }},
      {"a socket", [](const fs::path& f) { make_socket(f); }},
      {"a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
  };
  // A folder the unprivileged user may write in, so setting aside could.
  fs::permissions(folder, fs::perms::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    fs::remove_all(file);
    c.make(file);
    const auto before = fs::status(file);
    {
      WithoutRootPrivileges unprivileged;
      if (!unprivileged.ok()) GTEST_SKIP() << "cannot drop root privileges";
      FifoWatchdog watchdog(file);
      auto store = open();
      EXPECT_FALSE(watchdog.waited()) << "opening the store waited";
      EXPECT_FALSE(store.problem().empty());
      store.set_int("temp", 3);
      store.flush();
    }
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(fs::status(file).type(), before.type());
    EXPECT_EQ(fs::status(file).permissions(), before.permissions());
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1u);
  }
}

TEST_F(FileStoreTest, ALinkedStoreIsSavedThroughTheLink) {
  fs::create_directory(folder / "real");
  const fs::path target = folder / "real" / "store.txt";
  const std::string saved = make_saved_file();
  fs::rename(file, target);
  fs::create_symlink("real/store.txt", file);

  auto store = open();
  EXPECT_EQ(store.get_int("temp"), 1);
  store.set_int("temp", 7);
  store.flush();
  store.wait_saved();

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(fs::read_symlink(file), "real/store.txt");
  EXPECT_NE(read_file(target), saved);
  EXPECT_EQ(open().get_int("temp"), 7);
  EXPECT_TRUE(warnings.empty());
}

// Two copies of the game on one store: every flush of either one succeeds
// and the file left is always a complete one.
TEST_F(FileStoreTest, ConcurrentFlushesOfTwoStoresOnOneFileAllSucceed) {
  constexpr int kFlushes = 200;
  std::atomic<int> failures{0};
  auto copy = [&](const char* key) {
    // Each thread has a store of its own, so the two share just the file and the atomic failure
    // counter.
    platform::FileStore store(file.string(), [&](const std::string&) { ++failures; });
    for (int i = 0; i < kFlushes; ++i) {
      store.set_int(key, i);
      store.flush();
    }
  };
  std::thread first(copy, "first");
  std::thread second(copy, "second");
  first.join();
  second.join();

  EXPECT_EQ(failures.load(), 0);
  auto after = open();
  EXPECT_TRUE(warnings.empty()) << "the file left is complete";
  // Each store writes its own map, without merging in the other's newer values. The last flush to
  // land is the final one of either store, so at least one key must be 199; the other may hold an
  // older value.
  EXPECT_TRUE(after.get_int("first") == kFlushes - 1 || after.get_int("second") == kFlushes - 1);
}

// A copy of the game killed mid-save leaves its temp file; the next start
// removes it, but never the temp a live copy is writing (it holds a lock).
TEST_F(FileStoreTest, AbandonedTempFilesGoAtTheNextStartButALiveCopysStays) {
  write_file(folder / "store.txt.tmp.AbCd12", "qm-store 1\n");
  write_file(folder / "store.txt.tmp.live01", "qm-store 1\ni");
  write_file(folder / "other.txt.tmp.AbCd12", "not ours");
  write_file(folder / "store.txt.tmp.sevenXY", "not a temp name of ours");
  const int live = ::open((folder / "store.txt.tmp.live01").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  auto store = open();
  store.set_int("temp", 4);
  store.flush();
  store.wait_saved();
  ::close(live);

  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"other.txt.tmp.AbCd12", "store.txt",
                                                        "store.txt.tmp.live01", "store.txt.tmp.sevenXY"}));
  EXPECT_TRUE(warnings.empty());
}

// The writer keeps no temp name too long for the file system: a store whose
// own name is as long as a name may be still saves.
TEST_F(FileStoreTest, AStoreNameAsLongAsTheFileSystemAllowsSaves) {
  for (const std::size_t length : {200u, 245u, 250u, 255u}) {
    SCOPED_TRACE(length);
    warnings.clear();
    file = folder / std::string(length, 's');
    auto store = open();
    store.set_int("temp", static_cast<int>(length));
    store.flush();
    store.wait_saved();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(open().get_int("temp"), static_cast<int>(length));
    fs::remove(file);
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

// Links are followed as far as the system follows them; past that the save
// is refused, and no link is ever turned into a file.
TEST_F(FileStoreTest, ALongChainOfLinksIsFollowedToItsLimitAndRefusedPastIt) {
  for (const int links : {40, 45}) {
    SCOPED_TRACE(links);
    warnings.clear();
    const fs::path chain = folder / std::to_string(links);
    fs::create_directory(chain);
    write_file(chain / "real", "qm-store 1\ni temp 1\nend 1\n");
    for (int i = 0; i < links; ++i)
      fs::create_symlink(i + 1 == links ? "real" : "link" + std::to_string(i + 1),
                         chain / ("link" + std::to_string(i)));
    file = chain / "link0";
    {
      auto store = open();
      store.set_int("temp", 2);
      store.flush();
    }
    const bool followed = links <= 40;
    EXPECT_EQ(warnings.empty(), followed);
    EXPECT_EQ(read_file(chain / "real"),
              followed ? "qm-store 1\ni temp 2\nend 1\n" : "qm-store 1\ni temp 1\nend 1\n");
    for (int i = 0; i < links; ++i) EXPECT_TRUE(fs::is_symlink(chain / ("link" + std::to_string(i)))) << i;
  }
}

// Told to refuse (the headless driver's --store), a file that is not a
// store is left exactly as it is and nothing is saved to it.
TEST_F(FileStoreTest, AMalformedFileTheStoreIsToldToRefuseIsLeftAsItIs) {
  const std::pair<const char*, std::string> cases[] = {
      {"prose", "Dear diary,\ntoday we went to the sea.\n"},
      {"empty", ""},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"far too big", "qm-store 1\n" + std::string(5 << 20, 'i')},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    warnings.clear();
    write_file(file, text);
    {
      platform::FileStore store(
          file.string(), [this](const std::string& line) { warnings.push_back(line); },
          platform::FileStore::Malformed::refuse);
      EXPECT_NE(store.problem().find("is not a store file"), std::string::npos) << store.problem();
      store.set_int("temp", 1);
      store.flush();
    }
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(read_file(file), text);
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"store.txt"});
  }
}

// Saves leave the caller at once and land in order: whatever a flush
// handed over last is what is on disk once the store says it is saved.
TEST_F(FileStoreTest, TheLastOfManyQuickFlushesIsWhatIsOnDisk) {
  {
    auto store = open();
    for (int i = 1; i <= 500; ++i) {
      store.set_int("temp", i);
      store.flush();
    }
    store.wait_saved();
    EXPECT_EQ(open().get_int("temp"), 500);
    store.set_int("temp", 501);
    store.flush();
  }
  EXPECT_EQ(open().get_int("temp"), 501) << "the store saves before it goes";
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
