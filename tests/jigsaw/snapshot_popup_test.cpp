/*
 * Checks the camera button of the puzzle: it saves a picture of the screen as a PNG file and opens
 * a popup with a preview, sharing buttons and a close button. The fixture starts a level 1 puzzle
 * that writes into a folder of its own; tests queue taps with at() and then step run_ to the
 * moment they want to inspect. The popup layer stays in the scene between uses, and its scale and
 * contents tell whether it is open. The picture writer is shared by the whole process, so the
 * fixture installs it before the run and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render_texture.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_device.h"
#include "tests/flow_helpers.h"
#include "tests/jigsaw/jigsaw_test_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using flow::first_time;
using flow::kFrameSlack;

// A puzzle whose writable folder is a fresh folder of this test, with the
// real picture writer.
class SnapshotPopup : public ::testing::Test {
 protected:
  SnapshotPopup() {
    // The process id and the test name keep tests that run side by side out of each other's files.
    // The folder is emptied first in case an earlier process had the same id.
    folder_ = std::filesystem::temp_directory_path() /
              ("qm-snapshot-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    engine::set_drawing_writer(platform::write_drawing);
    run_ = jigsaw_test::puzzle(1);
    // The folder is set after the start but before any camera tap. Without it the snapshot would
    // not land where snapshot_file() looks.
    auto* device = dynamic_cast<platform::HeadlessDevice*>(run_->engine().services().device);
    if (device) device->set_writable_folder(folder_.string());
  }
  ~SnapshotPopup() override {
    engine::set_drawing_writer({});
    std::filesystem::remove_all(folder_);
  }

  engine::Node* screen() { return flow::screen(*run_); }
  // The popup is known by its z order of 5000 among the direct children of the screen. Gives null
  // when there is none; nodes_of accepts that and finds nothing.
  engine::Layer* popup_layer() {
    for (auto& child : screen()->children())
      if (child->local_z() == 5000) return dynamic_cast<engine::Layer*>(child.get());
    return nullptr;
  }
  std::filesystem::path snapshot_file() const { return folder_ / "Image_Save.png"; }
  // Gives an empty string when the file is missing or shorter than n bytes, because the read then
  // fails. Callers check the size before they take pieces out of it.
  std::string head_of_file(std::size_t n) const {
    std::ifstream in(snapshot_file(), std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return in ? bytes : std::string();
  }
  // Only the snapshot's sprite has a texture, so this leaves out the popup's frame and other
  // pictures.
  std::size_t previews() {
    std::size_t n = 0;
    for (auto* s : flow::nodes_of<engine::Sprite>(popup_layer()))
      if (s->texture()) ++n;
    return n;
  }
  void at(double t, const std::string& what) {
    run_->add_events(flow::script(std::to_string(t) + " " + what + "\n"));
  }

  std::filesystem::path folder_;
  std::unique_ptr<platform::HeadlessRun> run_;
};

TEST_F(SnapshotPopup, CameraSavesARealPngAndPopsThePreviewIn) {
  ASSERT_TRUE(popup_layer());
  at(3.5, "tap 700 980");
  run_->run_until(3.5 + kFrameSlack);
  EXPECT_TRUE(first_time(*run_, "sound camera_Click.wav", true));
  EXPECT_TRUE(first_time(*run_, "gate off", true));
  // The sound and the "gate off" line are expected within one frame of the tap, the file within
  // two.
  run_->run_until(3.5 + 2 * kFrameSlack);
  ASSERT_TRUE(std::filesystem::exists(snapshot_file()));
  // A PNG starts with an 8 byte signature, then the length and name of its first chunk, 4 bytes
  // each. Width and height follow from byte 16, so 24 bytes are enough.
  std::string head = head_of_file(24);
  ASSERT_EQ(head.size(), 24u);
  // The length is given for both expected strings. The size bytes contain zeros, and a plain
  // literal would end at the first one. 03 00 is 768 and 04 00 is 1024.
  EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // IHDR: the whole design area, 768 x 1024.
  EXPECT_EQ(head.substr(16, 8), std::string("\0\0\x03\x00\0\0\x04\x00", 8));
  EXPECT_EQ(previews(), 1u);
  auto* camera = flow::find_sprite(screen(), "Camera-Button.png");
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->visible());

  run_->run_until(4.2);
  EXPECT_FLOAT_EQ(popup_layer()->scale_x(), 1.0f);
  for (auto* s : flow::nodes_of<engine::Sprite>(popup_layer()))
    if (s->texture()) {
      // The preview is squeezed unevenly: 768 x 1024 becomes 384 x 696.32 in the popup.
      EXPECT_FLOAT_EQ(s->scale_x(), 0.5f);
      EXPECT_FLOAT_EQ(s->scale_y(), 0.68f);
      EXPECT_EQ(s->position(), (engine::Vec2{384, 540}));
    }
  run_->run_until(4.6);
  auto gate_on = flow::times_of(*run_, "gate on", true);
  ASSERT_FALSE(gate_on.empty());
  // The gate comes back one second after the tap. The other tests of the popup wait until 4.6 s
  // for their next tap.
  EXPECT_NEAR(gate_on.back(), 4.5, kFrameSlack);
}

// Notes the names of the pictures a drawing is made of.
class PictureNames final : public engine::Canvas {
 public:
  // In drawing order, with repeats. Opacity is not kept, so a picture drawn fully transparent is
  // listed too.
  std::vector<std::string> names;
  void picture(const std::string& name, engine::Size, const engine::Affine&, unsigned char,
               engine::Color3) override {
    names.push_back(name);
  }
  void rect(engine::Size, const engine::Affine&, engine::Color4) override {}
  void text(const std::string&, const engine::TextStyle&, engine::Size, const engine::Affine&,
            unsigned char) override {}
  void soft_dot(engine::Vec2, float, const engine::Affine&, engine::Color4) override {}
  // A drawing inside the drawing is not opened, so the names of its pictures are not collected.
  void drawing(const std::shared_ptr<const engine::Drawing>&, engine::Size, const engine::Affine&,
               unsigned char, engine::Color3) override {}
  bool has(const std::string& name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(SnapshotPopup, TheSnapshotShowsThePuzzleWithoutTheCameraButton) {
  at(3.5, "tap 700 980");
  run_->run_until(3.5 + 2 * kFrameSlack);
  const engine::RenderTexture* snapshot = nullptr;
  for (auto* s : flow::nodes_of<engine::Sprite>(popup_layer()))
    if (s->texture()) snapshot = s->texture();
  ASSERT_TRUE(snapshot && snapshot->drawing());
  PictureNames drawn;
  snapshot->drawing()->replay(drawn);
  EXPECT_TRUE(drawn.has("JigsawView_Level1_hint.png"));
  EXPECT_FALSE(drawn.has("Camera-Button.png"));
  auto* camera = flow::find_sprite(screen(), "Camera-Button.png");
  ASSERT_TRUE(camera);
  // The button is left out of the snapshot by being hidden for a moment, and it must not stay
  // hidden.
  EXPECT_TRUE(camera->visible()) << "shown again once the snapshot is taken";
}

TEST_F(SnapshotPopup, TheDimmerKeepsTapsFromThePuzzleAndCloseShrinksThePopupAway) {
  at(3.5, "tap 700 980");
  // A tray piece under the dimmer, then the close button.
  at(4.6, "tap 50 180");
  at(4.8, "tap 610 950");
  // Stops between the two taps, so a piece picked up through the dimmer would be seen before the
  // popup starts to close.
  run_->run_until(4.7);
  EXPECT_FALSE(first_time(*run_, "sound tap_sound.mp3", true));
  EXPECT_TRUE(jigsaw_test::piece(screen(), 1, 1).tray->visible());
  run_->run_until(5.6);
  EXPECT_TRUE(first_time(*run_, "sound Tap.mp3", true));
  EXPECT_FLOAT_EQ(popup_layer()->scale_x(), 0.0f);
  // Closing removes the contents as well as shrinking the layer. Otherwise a second opening would
  // add to what was left.
  EXPECT_EQ(previews(), 0u);
  EXPECT_FALSE(flow::find_sprite(popup_layer(), "IPhone_6S_Rose_Gold.png"));

  // Opened again: a new snapshot and a popup that looks as the first time.
  std::filesystem::remove(snapshot_file());
  at(6.0, "tap 700 980");
  run_->run_until(7.0);
  EXPECT_TRUE(std::filesystem::exists(snapshot_file()));
  EXPECT_EQ(previews(), 1u);
  auto* dimmer = menu_test::find_item(popup_layer(), "black_bg.png");
  ASSERT_TRUE(dimmer);
  EXPECT_EQ(dimmer->opacity(), 150);
  // Leftovers from the first opening would raise this number above six.
  EXPECT_EQ(flow::nodes_of<engine::MenuItem>(popup_layer()).size(), 6u);
}

// A second close while the popup shrinks starts the shrink again from where
// it is: it swells back over 1.0 and is gone 0.6 s after the second close,
// not 0.6 s after the first.
TEST_F(SnapshotPopup, ASecondCloseRestartsTheShrink) {
  at(3.5, "tap 700 980");
  at(4.6, "tap 610 950");
  // Half way through the first shrink. Two tap sounds below show that the button still answers
  // while the popup is closing.
  at(4.9, "tap 610 950");
  run_->run_until(4.9 + kFrameSlack);
  ASSERT_EQ(flow::times_of(*run_, "sound Tap.mp3", true).size(), 2u);
  const double second = flow::times_of(*run_, "sound Tap.mp3", true).back();
  run_->run_until(second + 0.2);
  EXPECT_NEAR(popup_layer()->scale_x(), 1.1f, 0.03f);
  run_->run_until(second + 0.5);
  // This is about 0.8 s after the first close, when a shrink that had not been restarted would
  // have reached 0.
  EXPECT_GT(popup_layer()->scale_x(), 0.1f);
  run_->run_until(second + 0.6 + 2 * kFrameSlack);
  EXPECT_FLOAT_EQ(popup_layer()->scale_x(), 0.0f);
}

TEST_F(SnapshotPopup, SharingButtonsCallTheHostAndTheMenuButtonFadesToTheLevelScreen) {
  at(3.5, "tap 700 980");
  at(4.6, "tap 260 280");
  at(4.7, "tap 390 280");
  at(4.8, "tap 510 280");
  // Comes last because it leaves the puzzle. The scene line is logged when the fade begins, so it
  // is expected at 4.9 s and not 0.3 s later.
  at(4.9, "tap 100 900");
  run_->run_until(5.0);
  EXPECT_TRUE(first_time(*run_, "host shareFb", true));
  EXPECT_TRUE(first_time(*run_, "host displayVideoAds", true));
  EXPECT_TRUE(first_time(*run_, "host shareTwitter", true));
  // One sound for each of the three sharing buttons and one for the menu button.
  EXPECT_EQ(flow::times_of(*run_, "sound Tap.mp3", true).size(), 4u);
  EXPECT_NEAR(*first_time(*run_, "scene ShapePuzzle_LevelScreen fade 0.3", true), 4.9, kFrameSlack);
}

}  // namespace
