// The store file as a player's disk may hold it. A file the store accepts
// must save back to a file that loads and saves to the very same bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/common/file_store.h"

namespace {

const std::string& store_path() {
  static const std::string path = [] {
    std::string folder = "/tmp/qm-fuzz-store-XXXXXX";
    if (!::mkdtemp(folder.data())) std::abort();
    return folder + "/store.txt";
  }();
  return path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads the file and saves it again; false when loading warned.
bool load_and_save() {
  bool warned = false;
  platform::FileStore store(store_path(), [&](const std::string&) { warned = true; });
  if (warned) return false;
  store.set_int("fuzz", 1);
  store.flush();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(store_path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!load_and_save()) return 0;
  const std::string saved = read_file(store_path());
  if (!load_and_save() || read_file(store_path()) != saved) std::abort();
  return 0;
}
