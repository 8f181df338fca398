#include "platform/desktop/picture_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/pictures.h"
#include "engine/sprite.h"
#include "tests/platform/offscreen_fixture.h"

namespace {

namespace fs = std::filesystem;

class PictureFileTest : public OffscreenTest {
 protected:
  // Rewrites the size a PNG's header claims; its pixels stay as they were.
  void claim_size(const std::string& name, std::uint32_t width, std::uint32_t height) {
    std::fstream file(folder_ / name, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(16);
    for (const std::uint32_t side : {width, height})
      for (int shift = 24; shift >= 0; shift -= 8) file.put(static_cast<char>((side >> shift) & 0xff));
  }
};

// A picture file is decoded only when it is a PNG no more than a few times
// its table size; otherwise its labelled box is drawn, at once.
TEST_F(PictureFileTest, APictureClaimingFarMoreThanItsTableSizeIsALabelledBox) {
  const engine::Size table = engine::Sprite::create("Home_Btn.png")->content_size();
  const int w = static_cast<int>(table.width), h = static_cast<int>(table.height);
  struct Case {
    const char* name;
    int file_width, file_height;
    // What the header is made to claim, when not the truth.
    std::uint32_t claimed_width, claimed_height;
    bool drawn;
  };
  const Case cases[] = {
      {"as in the table", w, h, 0, 0, true},
      {"four times finer", 4 * w, 4 * h, 0, 0, true},
      {"five times wider", 5 * w, h, 0, 0, false},
      {"a header claiming 30000 x 30000", w, h, 30000, 30000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_picture("Home_Btn.png", c.file_width, c.file_height, [](int, int) { return kRed; });
    if (c.claimed_width) claim_size("Home_Btn.png", c.claimed_width, c.claimed_height);
    // A renderer of its own per case: pictures are loaded once per renderer.
    platform::OffscreenRenderer offscreen(768, 1024);
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    auto sprite = engine::Sprite::create("Home_Btn.png");
    ASSERT_TRUE(sprite);
    sprite->set_position(384, 512);
    scene_->remove_all_children();
    scene_->add_child(sprite);
    const auto started = std::chrono::steady_clock::now();
    offscreen.frames().draw(director());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    // The box's rim is a calm colour of its own, never the file's red.
    const SDL_Color rim = pixel(offscreen.pixels(), static_cast<int>(384 - table.width / 2 + 1), 1023 - 512);
    EXPECT_EQ(near(rim, kRed), c.drawn) << rim;
  }
}

TEST(PictureFile, TellsWhyAFileIsRefused) {
  const fs::path text = fs::temp_directory_path() / "qm-not-a-picture.png";
  std::ofstream(text) << "not a picture at all, but long enough to hold a header";
  // Cut inside its data, as a copy that stopped half-way leaves it.
  const fs::path cut = fs::temp_directory_path() / "qm-cut-picture.png";
  std::ifstream whole(engine::asset_path("Loading_Background.png"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
  ASSERT_GT(bytes.size(), 2000u);
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  const std::pair<fs::path, const char*> cases[] = {
      {text, "is not a PNG file"},
      {cut, "is cut short"},
      {fs::temp_directory_path() / "qm-no-such-picture.png", "is missing"},
  };
  for (const auto& [file, why] : cases) {
    std::string said;
    EXPECT_FALSE(platform::picture_file_fits(file.string(), {768, 1024}, said));
    EXPECT_EQ(said, why);
  }
  fs::remove(text);
  fs::remove(cut);
}

// The check must never refuse one of the game's own pictures.
TEST(PictureFile, EveryGeneratedPictureFitsItsTableSize) {
  int checked = 0;
  for (const std::string& name : art::all_picture_names()) {
    const fs::path file = fs::path(QM_ASSETS_DIR) / name;
    if (!fs::exists(file)) continue;
    const auto size = art::picture_size(name);
    ASSERT_TRUE(size);
    std::string why;
    EXPECT_TRUE(platform::picture_file_fits(file.string(), {size->width, size->height}, why))
        << name << " " << why;
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
