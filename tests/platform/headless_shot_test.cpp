/*
 * Checks the pictures a headless run produces, in two ways. The HeadlessShot tests start the built
 * game through the shell and judge it by its exit status and the PNG files it leaves behind. The
 * loading screen test runs the engine inside this process, draws it offscreen, and compares the
 * full frame with one drawn while a sprite is hidden.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/assets.h"
#include "engine/sprite.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_run.h"

namespace {

namespace fs = std::filesystem;

int run_game(const std::string& args) {
  const int status =
      std::system((std::string(QM_BINARY) + " --headless " + args + " >/dev/null 2>&1").c_str());
  // A run ended by a signal gives -1, which matches neither status the tests expect, 0 or 2.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives each test a folder that is removed with its shots afterwards. The process id in the name
// keeps test processes running side by side apart.
class HeadlessShot : public ::testing::Test {
 protected:
  HeadlessShot() : folder_(fs::temp_directory_path() / ("qm-shot-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~HeadlessShot() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(HeadlessShot, WritesA768By1024PngOfTheFrameAtEachTime) {
  const fs::path early = folder_ / "early.png", late = folder_ / "late.png";
  ASSERT_EQ(run_game("--seconds 6 --shot 0:" + early.string() + " --shot 5:" + late.string()), 0);
  for (const fs::path& shot : {early, late}) {
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_TRUE(picture) << shot << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, 768);
    EXPECT_EQ(picture->h, 1024);
    SDL_FreeSurface(picture);
  }
}

TEST_F(HeadlessShot, ShotOutsideTheRunOrUnwritableIsAnError) {
  const fs::path never = folder_ / "never.png";
  EXPECT_EQ(run_game("--seconds 3 --shot 5:" + never.string()), 2);
  EXPECT_EQ(run_game("--seconds 3 --shot -1:" + never.string()), 2);
  EXPECT_FALSE(fs::exists(never));
  // The time lies within the run here; it is the folder, never created, that makes the shot fail.
  EXPECT_EQ(run_game("--seconds 1 --shot 1:" + (folder_ / "no/such/folder.png").string()), 2);
}

// Every picture of the loading screen that is on screen at 5 s shows in the
// frame: hiding it changes the pixels in its box.
TEST(LoadingScreenFrame, BackgroundCloudsTreesTitleSignAndChildrenAreVisibleAt5Seconds) {
  const std::string saved = engine::asset_folder();
  engine::set_asset_folder(QM_ASSETS_DIR);
  platform::HeadlessRun run{platform::HeadlessOptions{}};
  std::string error;
  ASSERT_TRUE(run.launch(error)) << error;
  run.run_until(5);
  platform::OffscreenRenderer offscreen(768, 1024);
  // Draws the engine as it stands without advancing time, so two frames differ only by what was
  // changed in between.
  auto frame = [&] {
    offscreen.frames().draw(run.engine().director());
    SDL_Surface* s = offscreen.pixels();
    const auto* first = static_cast<const Uint32*>(s->pixels);
    return std::vector<Uint32>(first, first + s->h * s->pitch / 4);
  };
  const std::vector<Uint32> full = frame();

  std::vector<engine::Sprite*> sprites;
  run.engine().director().running_scene()->visit([&](engine::Node& n) {
    if (auto* s = dynamic_cast<engine::Sprite*>(&n)) sprites.push_back(s);
  });
  const std::vector<std::string> expected = {
      "Loading_Background.png",    "Cloud-1.png", "Cloud-2.png", "Tree-1.png", "Tree-2.png", "Tree-3.png",
      "Loding_Tamberly_Title.png", "Loading-",    "boy",         "girl"};
  for (const std::string& name : expected) {
    SCOPED_TRACE(name);
    // Matches the start of the picture's name, so "boy" finds the first visited sprite whose file
    // name begins that way.
    auto it = std::find_if(sprites.begin(), sprites.end(),
                           [&](engine::Sprite* s) { return s->picture().rfind(name, 0) == 0; });
    ASSERT_NE(it, sprites.end());
    engine::Sprite& sprite = **it;
    const engine::Rect box = engine::Rect{{0, 0}, sprite.content_size()};
    const engine::Rect world = sprite.node_to_world().apply(box);
    sprite.set_visible(false);
    const std::vector<Uint32> without = frame();
    sprite.set_visible(true);
    int changed = 0;
    // Design y grows upwards and pixel rows downwards: a box from y 100 to 300 covers rows 724 to
    // 923. Parts outside the frame are clipped, which keeps the index in range.
    for (int y = std::max(0, int(1024 - world.max_y())); y < std::min(1024, int(1024 - world.min_y())); ++y)
      for (int x = std::max(0, int(world.min_x())); x < std::min(768, int(world.max_x())); ++x)
        changed +=
            full[static_cast<std::size_t>(y * 768 + x)] != without[static_cast<std::size_t>(y * 768 + x)];
    EXPECT_GT(changed, 100);
  }
  engine::set_asset_folder(saved);
}

}  // namespace
