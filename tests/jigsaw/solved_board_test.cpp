// What the player sees: the board the pieces make against the preview.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/particles.h"
#include "platform/desktop/offscreen.h"
#include "tests/jigsaw/jigsaw_test_helpers.h"

namespace {

// The level picture's rows and columns in a frame (row 0 at the top): 740 x
// 752 centred at design (384, 639).
constexpr int kLeft = 14, kTop = 1024 - 1015, kWidth = 740, kHeight = 752;

std::vector<std::uint32_t> frame_of(platform::HeadlessRun& run, platform::OffscreenRenderer& offscreen) {
  offscreen.frames().draw(run.engine().director());
  SDL_Surface* s = offscreen.pixels();
  std::vector<std::uint32_t> picture;
  for (int y = kTop; y < kTop + kHeight; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    picture.insert(picture.end(), row + kLeft, row + kLeft + kWidth);
  }
  return picture;
}

// Share of the pixels whose colour differs by more than a rounding step.
double differing_share(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      int ca = static_cast<int>((a[i] >> shift) & 0xff), cb = static_cast<int>((b[i] >> shift) & 0xff);
      if (std::abs(ca - cb) > 8) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(a.size());
}

TEST(JigsawSolvedBoard, ShowsThePictureThePreviewShowed) {
  platform::OffscreenRenderer offscreen(768, 1024);
  ASSERT_TRUE(offscreen.ok()) << offscreen.error();
  for (int level : {1, 27, 50}) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto run = jigsaw_test::puzzle(level);
    // The pieces go home after the preview has faded.
    run->add_events(flow::script(jigsaw_test::solve(level, 3.5)));
    run->run_until(1.0);
    const std::vector<std::uint32_t> preview = frame_of(*run, offscreen);
    // The last piece lands at 5.6 s; the pulse and the burst are over by 12 s.
    run->run_until(12.0);
    ASSERT_TRUE(flow::nodes_of<engine::ParticleSystem>(flow::screen(*run)).empty());
    for (int i = 1; i <= jigsaw::kPieces; ++i) {
      auto piece = jigsaw_test::piece(flow::screen(*run), level, i);
      ASSERT_TRUE(piece.home);
      EXPECT_EQ(piece.home->opacity(), 255) << "piece " << i << " not placed";
    }
    double share = differing_share(preview, frame_of(*run, offscreen));
    RecordProperty("level_" + std::to_string(level) + "_differing_percent", std::to_string(100 * share));
    EXPECT_LT(share, 0.05);
  }
}

}  // namespace
