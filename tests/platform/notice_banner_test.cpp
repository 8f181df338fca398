/*
 * Draws the banner over a plain green frame and reads single pixels back: where green remains, the
 * banner painted nothing. The number given to draw() decides whether the text still shows, so the
 * test passes times before and after the limit instead of waiting. The frame is filled anew before
 * each draw, or an earlier strip would still be there.
 */
#include "platform/desktop/notice_banner.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/offscreen_fixture.h"

namespace {

class NoticeBannerTest : public OffscreenTest {
 protected:
  void fill_green() {
    SDL_SetRenderDrawColor(offscreen_.renderer(), 0, 255, 0, 255);
    SDL_RenderClear(offscreen_.renderer());
  }
  // Pixel rows count from the top of the window.
  bool row_has_white(int row) {
    // The slack of 40 accepts slightly greyed letter pixels, while green stays far outside it.
    for (int x = 0; x < 768; ++x)
      if (near(pixel(offscreen_.pixels(), x, row), kWhite, 40)) return true;
    return false;
  }
};

TEST_F(NoticeBannerTest, ShowsItsTextAlongTheBottomForAWhileOnly) {
  ASSERT_TRUE(offscreen_.ok()) << offscreen_.error();
  platform::NoticeBanner notice(offscreen_.renderer(),
                                "store /home/a/store.txt cannot be read (it is a folder); "
                                "nothing is saved to it");
  fill_green();
  notice.draw(1);
  // With QM_KEEP_SHOT set to a path, the frame is saved there for a look, before the pixel checks
  // that might fail.
  if (const char* keep = std::getenv("QM_KEEP_SHOT")) {
    std::string error;
    ASSERT_TRUE(offscreen_.save(keep, error)) << error;
  }
  const SDL_Color strip = pixel(offscreen_.pixels(), 5, 1020);
  EXPECT_LT(strip.g, 60) << "a dark strip at the bottom: " << strip;
  bool text = false;
  for (int row = 960; row < 1024; ++row) text = text || row_has_white(row);
  EXPECT_TRUE(text);
  EXPECT_TRUE(near(pixel(offscreen_.pixels(), 5, 900), kGreen)) << "the game above stays visible";

  fill_green();
  notice.draw(platform::NoticeBanner::kShownSeconds + 0.1f);
  EXPECT_TRUE(near(pixel(offscreen_.pixels(), 5, 1020), kGreen)) << "gone after a while";

  // An empty text draws no strip, even at a time when a text would show.
  platform::NoticeBanner nothing(offscreen_.renderer(), "");
  fill_green();
  nothing.draw(1);
  EXPECT_TRUE(near(pixel(offscreen_.pixels(), 5, 1020), kGreen));
}

}  // namespace
