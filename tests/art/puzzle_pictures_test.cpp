// The fifty puzzle pictures the build generated: each a scene of its own, with
// something to see in every part, so that a child can tell the pieces apart.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "art/level_homes.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

std::string hint_name(int level) { return "JigsawView_Level" + std::to_string(level) + "_hint.png"; }

// Empty when the file is missing or unreadable.
Picture load(const std::string& name) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load((std::string(QM_ASSETS_DIR) + "/" + name).c_str());
  if (!loaded) return picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::copy(row, row + rgba->w * 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

// The mean colour of each `block` x `block` square: what the eye compares at
// a glance, free of single-pixel noise.
std::vector<float> thumbnail(const Picture& p, int block) {
  std::vector<float> means;
  for (int by = 0; by + block <= p.height; by += block) {
    for (int bx = 0; bx + block <= p.width; bx += block) {
      float sum[3] = {0, 0, 0};
      for (int y = by; y < by + block; ++y) {
        for (int x = bx; x < bx + block; ++x) {
          for (int c = 0; c < 3; ++c) sum[c] += p.at(x, y)[c];
        }
      }
      for (float s : sum) means.push_back(s / static_cast<float>(block * block));
    }
  }
  return means;
}

float mean_difference(const std::vector<float>& a, const std::vector<float>& b) {
  float total = 0;
  for (std::size_t i = 0; i < a.size(); ++i) total += std::fabs(a[i] - b[i]);
  return total / static_cast<float>(a.size());
}

struct ColourShare {
  float commonest = 1;  // share of the visible pixels taken by the commonest colour
  float visible = 0;    // share of the region that is visible at all
};

// Colours that differ by less than the eye notices count as one.
ColourShare colour_share(const Picture& p, int x0, int y0, int x1, int y1) {
  std::map<int, int> counts;
  int visible = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* px = p.at(x, y);
      if (px[3] < 128) continue;
      ++visible;
      ++counts[(px[0] / 24) << 16 | (px[1] / 24) << 8 | (px[2] / 24)];
    }
  }
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  const float area = static_cast<float>((x1 - x0) * (y1 - y0));
  return {visible > 0 ? static_cast<float>(most) / static_cast<float>(visible) : 1.0f,
          static_cast<float>(visible) / area};
}

class PuzzlePictures : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int level = 1; level <= jigsaw::kLevels; ++level) hints_.push_back(load(hint_name(level)));
  }
  static std::vector<Picture> hints_;
};
std::vector<Picture> PuzzlePictures::hints_;

TEST_F(PuzzlePictures, EveryLevelLooksClearlyDifferentFromEveryOther) {
  // Mean difference per colour channel of 20-pixel blocks, out of 255; two
  // pictures sharing a backdrop and differing in the subject stay well above.
  constexpr float kLeastDifference = 20;
  std::vector<std::vector<float>> thumbnails;
  for (std::size_t i = 0; i < hints_.size(); ++i) {
    ASSERT_FALSE(hints_[i].rgba.empty()) << hint_name(static_cast<int>(i) + 1) << " missing";
    thumbnails.push_back(thumbnail(hints_[i], 20));
  }
  for (std::size_t a = 0; a < thumbnails.size(); ++a) {
    for (std::size_t b = a + 1; b < thumbnails.size(); ++b) {
      ASSERT_EQ(thumbnails[a].size(), thumbnails[b].size());
      EXPECT_GT(mean_difference(thumbnails[a], thumbnails[b]), kLeastDifference)
          << "levels " << a + 1 << " and " << b + 1
          << " look alike: " << mean_difference(thumbnails[a], thumbnails[b]);
    }
  }
}

constexpr float kMostOfOneColour = 0.8f;

TEST_F(PuzzlePictures, NoPartOfAPictureIsOnePlainColour) {
  // A 4 x 4 grid of cells, each about the size of a piece; cells the pieces'
  // outline cuts into are judged piece by piece below.
  constexpr int kGrid = 4;
  constexpr float kLeastVisible = 0.95f;
  for (std::size_t i = 0; i < hints_.size(); ++i) {
    const Picture& p = hints_[i];
    ASSERT_FALSE(p.rgba.empty()) << hint_name(static_cast<int>(i) + 1) << " missing";
    for (int row = 0; row < kGrid; ++row) {
      for (int col = 0; col < kGrid; ++col) {
        ColourShare share = colour_share(p, col * p.width / kGrid, row * p.height / kGrid,
                                         (col + 1) * p.width / kGrid, (row + 1) * p.height / kGrid);
        if (share.visible < kLeastVisible) continue;
        EXPECT_LT(share.commonest, kMostOfOneColour) << "level " << i + 1 << ", cell row " << row << " column "
                                                     << col << ": " << share.commonest * 100 << " % one colour";
      }
    }
  }
}

TEST_F(PuzzlePictures, NoPieceIsOnePlainColour) {
  // A piece shows a part of the scene, so it may be mostly sky; never all of it.
  constexpr float kMostOfOnePiece = 0.9f;
  for (int level = 1; level <= jigsaw::kLevels; ++level) {
    for (int piece = 1; piece <= jigsaw::kPieces; ++piece) {
      const std::string name =
          "JigsawView_Level" + std::to_string(level) + "_shape_" + std::to_string(piece) + ".png";
      const Picture p = load(name);
      ASSERT_FALSE(p.rgba.empty()) << name << " missing";
      ColourShare share = colour_share(p, 0, 0, p.width, p.height);
      EXPECT_LT(share.commonest, kMostOfOnePiece) << name << ": " << share.commonest * 100 << " % one colour";
    }
  }
}

}  // namespace
