/*
 * Checks how the window's opening size is fitted into the room a screen leaves, and that a
 * renderer SDL runs on the processor is recognised as such.
 */
#include "platform/desktop/game_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/sdl_reliance.h"

namespace {

using platform::PixelSize;

// The tighter side decides: 740 rows allow 740 * 768 / 1024 = 555 columns, and 500 columns allow
// 666.67 rows, cut to 666.
TEST(GameWindow, OpensAtTheDesignSizeOrTheLargestOfItsShapeThatFits) {
  const struct {
    PixelSize room, expected;
  } cases[] = {
      {{1920, 1200}, {768, 1024}},  // fits
      {{768, 1024}, {768, 1024}},   // exactly
      {{1366, 740}, {555, 740}},    // a laptop's screen less its panel
      {{1920, 1050}, {768, 1024}},  // a full-HD screen less its panel
      {{1000, 600}, {450, 600}},    // short and wide
      {{500, 2000}, {500, 666}},    // narrow and tall
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.room.width) + "x" + std::to_string(c.room.height));
    EXPECT_EQ(platform::window_size_within({768, 1024}, c.room), c.expected);
  }
}

TEST(SdlReliance, SdlsSoftwareRendererCountsAsSoftware) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer) << SDL_GetError();
  EXPECT_TRUE(platform::renders_in_software(renderer));
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
