/*
 * Takes snapshots of a small node tree into a RenderTexture and checks them in two ways: saved to
 * a file and read back, or shown by a sprite in the scene. Saving needs both a drawing writer,
 * which is set process-wide by the fixture and cleared after each test, and a writable folder on
 * the device. Scene positions count from the bottom-left, file pixels from the top-left, so the
 * expected places are mirrored between the two.
 */
#include "engine/render_texture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "platform/desktop/offscreen.h"
#include "tests/platform/offscreen_fixture.h"

namespace {

// A 64 x 32 texture of a small scene: red left half, green bottom-right
// quarter, the top-right quarter left transparent.
class RenderTextureTest : public OffscreenTest {
 protected:
  RenderTextureTest() {
    engine::set_drawing_writer(platform::write_drawing);
    root_ = engine::Node::create();
    add_fill(root_, {255, 0, 0, 255}, {0, 0}, {32, 32});
    add_fill(root_, {0, 255, 0, 255}, {32, 0}, {32, 16});
    texture_ = engine::RenderTexture::create({64, 32});
  }
  ~RenderTextureTest() override { engine::set_drawing_writer({}); }

  // The reference returned lets a test change the layer later; it is good for as long as the
  // parent holds the layer.
  static engine::ColorLayer& add_fill(const engine::NodePtr& parent, engine::Color4 c, engine::Vec2 at,
                                      engine::Size size) {
    auto layer = engine::make<engine::ColorLayer>(c, size);
    layer->set_position(at);
    engine::ColorLayer& kept = *layer;
    parent->add_child(layer);
    return kept;
  }
  // One full recording: visit() has to stand between begin() and end(). Calling this again
  // replaces what the texture shows.
  void snapshot(const engine::Node& node) {
    texture_->begin();
    texture_->visit(node);
    texture_->end();
  }
  std::string written(const std::string& name) { return device_.writable_folder() + "/" + name; }
  // A missing or short file leaves zero bytes at the end, so comparing with a signature fails
  // rather than reading stray data.
  static std::string head_of(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return bytes;
  }
  // Pixel (x, y) from the top-left of a picture file.
  static SDL_Color file_pixel(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_TRUE(loaded) << IMG_GetError();
    // EXPECT does not leave the function, so a failed load returns a transparent black pixel here
    // instead of using a null surface.
    if (!loaded) return {};
    // pixel() reads 32-bit words, while a loaded file may have another layout, such as 24 bits
    // without alpha.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Color c = pixel(argb, x, y);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return c;
  }

  engine::NodePtr root_;
  std::shared_ptr<engine::RenderTexture> texture_;
};

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

TEST_F(RenderTextureTest, SavedPngHoldsThePixelsDrawnWhateverFormatIsAsked) {
  snapshot(*root_);
  // The name's .png ending wins over the jpg asked for.
  ASSERT_TRUE(texture_->save_to_file("Image_Save.png", engine::ImageFormat::jpg, true));
  const std::string path = written("Image_Save.png");
  EXPECT_EQ(head_of(path, 8), kPngSignature);
  // In the 32-row file, row 28 is scene y 3, inside the green fill, and row 5 is y 26, in the
  // empty quarter.
  SDL_Color left = file_pixel(path, 5, 20), bottom_right = file_pixel(path, 50, 28),
            top_right = file_pixel(path, 50, 5);
  EXPECT_TRUE(near(left, kRed)) << left;
  EXPECT_TRUE(near(bottom_right, kGreen)) << bottom_right;
  EXPECT_EQ(top_right.a, 0) << "alpha kept";
}

// A see-through picture over the transparent quarter: the file keeps both
// its colour and how much it lets through.
TEST_F(RenderTextureTest, ASeeThroughPictureKeepsItsAlphaInTheSavedFile) {
  write_picture("half.png", 32, 16, [](int, int) { return SDL_Color{0, 0, 255, 128}; });
  auto sprite = engine::make<engine::Sprite>("half.png");
  sprite->set_content_size({32, 16});
  // The position is the sprite's centre: 32 x 16 around (48, 24) covers x 32 to 64 and y 16 to 32,
  // exactly the empty quarter.
  sprite->set_position(48, 24);
  root_->add_child(sprite);
  snapshot(*root_);
  ASSERT_TRUE(texture_->save_to_file("half_kept.png", engine::ImageFormat::png, true));
  const SDL_Color seen = file_pixel(written("half_kept.png"), 50, 5);
  EXPECT_NEAR(seen.a, 128, 3) << seen;
  // Blending onto transparent black scales the colour by its alpha: 255 * 128 / 255 = 128 blue.
  // near() ignores alpha, hence the separate check above.
  EXPECT_TRUE(near(seen, {0, 0, 128, 128})) << seen;
}

TEST_F(RenderTextureTest, OtherNamesGetTheFormatAskedAndAlphaOnlyWhenKept) {
  snapshot(*root_);
  ASSERT_TRUE(texture_->save_to_file("snap.jpg", engine::ImageFormat::jpg, true));
  EXPECT_EQ(head_of(written("snap.jpg"), 2), "\xff\xd8");
  ASSERT_TRUE(texture_->save_to_file("opaque.png", engine::ImageFormat::png, false));
  // With alpha dropped, even the empty quarter is saved as opaque.
  EXPECT_EQ(file_pixel(written("opaque.png"), 50, 5).a, 255);
}

TEST_F(RenderTextureTest, SavingFailsWithoutAWriterOrAWritableFolder) {
  snapshot(*root_);
  // Each cause is tried alone: first a writer without a usable folder, as none can be made under
  // /proc, then a good folder without a writer.
  device_.set_writable_folder("/proc/no-such-folder");
  EXPECT_FALSE(texture_->save_to_file("Image_Save.png", engine::ImageFormat::png));
  engine::set_drawing_writer({});
  device_.set_writable_folder((folder_ / "writable").string());
  EXPECT_FALSE(texture_->save_to_file("Image_Save.png", engine::ImageFormat::png));
  EXPECT_FALSE(std::filesystem::exists(written("Image_Save.png")));
}

// The texture shows the subtree as it was at visit(): placed by the node's
// own transform, whatever its parent does, and without what was hidden.
TEST_F(RenderTextureTest, VisitKeepsTheSubtreeAsItLookedThen) {
  auto parent = engine::Node::create();
  parent->set_position(300, 300);
  parent->set_visible(false);
  parent->add_child(root_);
  // Covers the whole texture, so if the snapshot took it in, both probed pixels would be white.
  engine::ColorLayer& hidden = add_fill(root_, {255, 255, 255, 255}, {0, 0}, {64, 32});
  hidden.set_visible(false);
  snapshot(*root_);
  hidden.set_visible(true);
  // Moved by 10 after the snapshot, the red fill would no longer reach column 2, so red there
  // proves the old position was kept.
  root_->set_position(10, 0);
  ASSERT_TRUE(texture_->save_to_file("kept.png", engine::ImageFormat::png));
  EXPECT_TRUE(near(file_pixel(written("kept.png"), 2, 20), kRed));
  EXPECT_TRUE(near(file_pixel(written("kept.png"), 50, 28), kGreen));
}

TEST_F(RenderTextureTest, SpriteOfTheTextureShowsItUprightAndFollowsLaterSnapshots) {
  snapshot(*root_);
  auto sprite = texture_->make_sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->content_size(), (engine::Size{64, 32}));
  // With the anchor at the corner, scene point (150, 105) is texture point (50, 5), green, and
  // (150, 125) is (50, 25), empty. An upside-down texture would swap the two.
  sprite->set_anchor_point({0, 0});
  sprite->set_position(100, 100);
  scene_->add_child(sprite);
  draw();
  EXPECT_TRUE(near(at(110, 110), kRed));
  EXPECT_TRUE(near(at(150, 105), kGreen));
  EXPECT_TRUE(near(at(150, 125), kBlack));

  // Fills the empty quarter and records again; the sprite made earlier must show it without being
  // made anew.
  add_fill(root_, {0, 0, 255, 255}, {32, 16}, {32, 16});
  snapshot(*root_);
  draw();
  EXPECT_TRUE(near(at(150, 125), kBlue));
}

}  // namespace
