/*
 * Writes noise pictures through write_picture_file and judges each call by the text it returns,
 * empty for success, and by what the temp folder holds afterwards. Success is also checked by
 * loading the file back with SDL_image. For the failing write, the process's own file size limit
 * stands in for a full disk.
 */
#include "platform/desktop/picture_writer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Noise, so the encoded picture is far larger than the file size allowed.
Surface noisy_picture() {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  std::mt19937 noise(7);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  // The mask makes each pixel opaque and leaves 24 random bits: 256 * 256 * 3 = 196608 bytes of
  // noise, which PNG can hardly shrink, against a limit of 12288.
  for (int i = 0; i < surface->w * surface->h; ++i) pixels[i] = noise() | 0xff000000u;
  return surface;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Files of this process may grow to `bytes` only, as on a nearly full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // By default SIGXFSZ kills the process; ignored, a write past the limit fails with EFBIG and
    // the writer can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    // Just the soft limit drops. The hard one stays, so the destructor may raise the soft limit
    // again without privileges.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit before_{};
};

class PictureWriterTest : public TempFolderTest {};

TEST_F(PictureWriterTest, EachEncodingWritesAPictureThatReadsBack) {
  const Surface picture = noisy_picture();
  for (const auto& [name, encoding] : {std::pair{"shot.png", platform::PictureEncoding::png},
                                       std::pair{"shot.jpg", platform::PictureEncoding::jpeg}}) {
    SCOPED_TRACE(name);
    const fs::path path = folder / name;
    EXPECT_EQ(platform::write_picture_file(picture.get(), path.string(), encoding), "");
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, 256);
    SDL_FreeSurface(read);
  }
  EXPECT_EQ(names_in(folder).size(), 2u) << "no temp file left";
}

// A disk that fills up mid-picture: the failure is told, no truncated file
// takes the picture's name, the picture that was there stays, no temp stays.
TEST_F(PictureWriterTest, AWriteThatRunsOutOfRoomFailsAndLeavesTheOldPicture) {
  const fs::path path = folder / "photo.png";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the limit applies.
  std::ofstream(path) << "the old picture";
  const Surface picture = noisy_picture();
  std::string error;
  {
    // Lives for this block alone, so the checks below run under the normal limit.
    FileSizeLimit nearly_full(12288);
    error = platform::write_picture_file(picture.get(), path.string(), platform::PictureEncoding::png);
  }
  EXPECT_NE(error, "");
  std::ifstream kept(path);
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), "the old picture");
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"photo.png"});
}

TEST_F(PictureWriterTest, AFolderThatIsNotThereIsAnErrorAndWritesNothing) {
  const Surface picture = noisy_picture();
  EXPECT_NE(platform::write_picture_file(picture.get(), (folder / "no/such.png").string(),
                                         platform::PictureEncoding::png),
            "");
  EXPECT_TRUE(names_in(folder).empty());
}

}  // namespace
