// Looks at the pixels of pictures the build generated.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/colour_contrast.h"

namespace {

const std::string kAssets = QM_ASSETS_DIR;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture in RGBA32, or null when it cannot be read.
Surface load(const std::string& name) {
  Surface read(IMG_Load((kAssets + "/" + name).c_str()), SDL_FreeSurface);
  if (!read) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

const Uint8* pixel(const SDL_Surface& s, int x, int y) {
  return static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
}

bool white_ink(const Uint8* p) { return p[3] > 200 && p[0] > 220 && p[1] > 220 && p[2] > 220; }

// Pixels of a band of rows that are white text in one picture and not in the
// other; the captions are white whatever the button's colour.
int differing_ink(const SDL_Surface& a, const SDL_Surface& b, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < a.w; ++x) count += white_ink(pixel(a, x, y)) != white_ink(pixel(b, x, y));
  return count;
}

// The puzzle's frame is always drawn over its background; it carries the
// background where its board and shelf let it through, so it is opaque and
// the two together look as before.
TEST(GeneratedPictures, ThePuzzleFrameHoldsItsBackgroundAndIsOpaque) {
  Surface frame = load("JigsawView_Main_Frame.png"), background = load("JigsawView_BG.png");
  ASSERT_TRUE(frame && background) << IMG_GetError();
  int see_through = 0, background_showing = 0;
  for (int y = 0; y < frame->h; ++y)
    for (int x = 0; x < frame->w; ++x) {
      see_through += pixel(*frame, x, y)[3] != 255;
      background_showing +=
          std::equal(pixel(*frame, x, y), pixel(*frame, x, y) + 4, pixel(*background, x, y));
    }
  EXPECT_EQ(see_through, 0);
  // Outside the board and the shelf (the corners, the gap between them).
  EXPECT_GT(background_showing, frame->w * 10) << "the background is not under the frame";
}

TEST(GeneratedPictures, TokensKeepAClearEdgeSoTheirShadowIsNotCut) {
  for (int seat = 1; seat <= 4; ++seat) {
    std::string name = "cookery_" + std::to_string(seat) + ".png";
    Surface token = load(name);
    ASSERT_TRUE(token) << name << ": " << IMG_GetError();
    int last_x = token->w - 1, last_y = token->h - 1;
    for (int i = 0; i < token->w; ++i) {
      EXPECT_EQ(pixel(*token, i, 0)[3], 0) << name << " top, x " << i;
      EXPECT_EQ(pixel(*token, i, last_y)[3], 0) << name << " bottom, x " << i;
    }
    for (int i = 0; i < token->h; ++i) {
      EXPECT_EQ(pixel(*token, 0, i)[3], 0) << name << " left, y " << i;
      EXPECT_EQ(pixel(*token, last_x, i)[3], 0) << name << " right, y " << i;
    }
  }
}

double contrast(const Uint8* a, const Uint8* b) {
  return colour_test::contrast({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
}

// On every Snake and Ladder board each token's outline stands out against
// both square colours, and the square numbers read on the dark squares.
// Squares 2 (light) and 3 (dark) stand at picture (108, 665) and (178, 665);
// a number is centred 16 left of and 20 above its square's centre.
TEST(GeneratedPictures, SnakeLadderTokensAndNumbersStandOutOnEveryBoard) {
  std::vector<Surface> tokens;
  for (int seat = 1; seat <= 4; ++seat) {
    tokens.push_back(load("cookery_" + std::to_string(seat) + ".png"));
    ASSERT_TRUE(tokens.back()) << IMG_GetError();
  }
  for (int n = 1; n <= 8; ++n) {
    const std::string name = "SnakeLadderBoard_" + std::to_string(n) + ".png";
    Surface board = load(name);
    ASSERT_TRUE(board) << name << ": " << IMG_GetError();
    const Uint8* light = pixel(*board, 108 + 25, 665 + 25);
    const Uint8* dark = pixel(*board, 178 + 25, 665 + 25);
    for (int seat = 1; seat <= 4; ++seat) {
      // The outermost opaque pixel on the token's middle row.
      const SDL_Surface& token = *tokens[static_cast<std::size_t>(seat - 1)];
      int x = 0;
      while (x < token.w && pixel(token, x, token.h / 2)[3] < 250) ++x;
      ASSERT_LT(x, token.w);
      const Uint8* outline = pixel(token, x, token.h / 2);
      EXPECT_GE(contrast(outline, light), 3.0) << name << " light square, token " << seat;
      EXPECT_GE(contrast(outline, dark), 3.0) << name << " dark square, token " << seat;
    }
    double number = 0;
    for (int y = 665 - 32; y < 665 - 8; ++y)
      for (int x = 178 - 30; x < 178 - 2; ++x) number = std::max(number, contrast(pixel(*board, x, y), dark));
    EXPECT_GE(number, 4.5) << name << " number on a dark square";
  }
}

// Every language writes its own line under the game's name and its own name
// on its button, so no two titles' lines and no two buttons look alike.
TEST(GeneratedPictures, EachLanguageHasItsOwnTitleLineAndButton) {
  struct Set {
    const char* format;
    int top, bottom;  // the rows holding the language's text
  };
  for (Set set : {Set{"Language_title_%d.png", 150, 212}, Set{"Language_%d.png", 30, 100}}) {
    std::vector<Surface> pictures;
    char name[64];
    for (int n = 1; n <= 11; ++n) {
      std::snprintf(name, sizeof name, set.format, n);
      pictures.push_back(load(name));
      ASSERT_TRUE(pictures.back()) << name << ": " << IMG_GetError();
    }
    for (int a = 0; a < 11; ++a)
      for (int b = a + 1; b < 11; ++b)
        EXPECT_GT(differing_ink(*pictures[static_cast<std::size_t>(a)],
                                *pictures[static_cast<std::size_t>(b)], set.top, set.bottom),
                  300)
            << set.format << " " << a + 1 << " and " << b + 1;
  }
}

}  // namespace
