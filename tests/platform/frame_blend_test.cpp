#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "platform/desktop/pixel_blend.h"
#include "platform/desktop/sdl_canvas.h"
#include "tests/platform/offscreen_fixture.h"

namespace {

// SDL's blitters divide by 256 and round down where ours divide by 255 and
// round: a level or two a blend, four where two pictures overlap.
constexpr int kSlack = 4;

// A surface of its own, freed with the test.
struct OwnedSurface {
  OwnedSurface(int w, int h, Uint32 format) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
  ~OwnedSurface() { SDL_FreeSurface(s); }
  OwnedSurface(const OwnedSurface&) = delete;
  OwnedSurface& operator=(const OwnedSurface&) = delete;
  std::uint32_t& at(int x, int y) const { return rows().row(y)[x]; }
  platform::PixelRows rows() const { return {static_cast<std::uint32_t*>(s->pixels), s->pitch}; }
  SDL_Surface* s;
};

// Every colour and alpha level turns up: alpha 0 and 255 in runs (the
// shortcuts), mixed levels between them.
std::uint32_t pattern(int x, int y, unsigned seed) {
  std::uint32_t v =
      (static_cast<std::uint32_t>(x) * 2654435761u) ^ (static_cast<std::uint32_t>(y) * 40503u) ^ seed;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  const int band = (x / 8 + y) % 4;
  const std::uint32_t alpha = band == 0 ? 0 : band == 1 ? 255 : (v >> 24);
  return alpha << 24 | (v & 0xffffff);
}

int largest_difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most =
        std::max(most, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
  return most;
}

struct BlendCase {
  const char* name;
  int width;
  platform::BlendWeight weight;
};

// What blending means, worked out in full: each channel weighed by the
// source's alpha (times the opacity, rounded) out of 255, rounded.
std::uint32_t blended(std::uint32_t s, std::uint32_t d, platform::BlendWeight w) {
  const double alpha = w.per_pixel ? std::lround((s >> 24) * w.opacity / 255.0) : w.opacity;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double sc = s >> shift & 0xff, dc = d >> shift & 0xff;
    out |= static_cast<std::uint32_t>(std::lround((sc * alpha + dc * (255 - alpha)) / 255)) << shift;
  }
  return out;
}

// Every width (the eight-pixel steps and the pixels after them), per-pixel
// alpha with and without a fade, and an opaque picture faded.
TEST(FrameBlend, BlendingOverTheFrameWeighsEachPixelExactly) {
  const BlendCase cases[] = {
      {"see-through", 37, {255, true}},      {"see-through faded", 29, {150, true}},
      {"one pixel", 1, {90, true}},          {"opaque faded", 43, {128, false}},
      {"opaque nearly gone", 8, {3, false}},
  };
  constexpr int kRows = 6;
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    OwnedSurface source(c.width, kRows, SDL_PIXELFORMAT_ARGB8888),
        target(c.width, kRows, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < c.width; ++x) {
        source.at(x, y) = pattern(x, y, 1);
        target.at(x, y) = pattern(x, y, 2) & 0xffffff;
      }
    platform::blend_over(source.rows(), target.rows(), c.width, kRows, c.weight);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t expected = blended(source.at(x, y), pattern(x, y, 2), c.weight);
        ASSERT_EQ(target.at(x, y) & 0xffffff, expected)
            << "pixel " << x << "," << y << std::hex << ", source " << source.at(x, y);
      }
  }
}

// A mirrored row starts just past the picture's right edge: that pixel is
// left clear rather than taken from the next row.
TEST(FrameBlend, AMirroredRowTakesNothingFromBeyondThePicturesEdge) {
  OwnedSurface source(4, 2, SDL_PIXELFORMAT_ARGB8888), target(5, 2, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) {
      if (x < 4) source.at(x, y) = y == 1 && x == 0 ? 0xffff0000u : 0;
      target.at(x, y) = 0x00202020u;
    }
  const platform::SourceMapping mirrored{4.25f, -1, 0, 0.5f, 0, 1};
  platform::blend_mapped(source.rows(), 4, 2, mirrored, target.rows(), 5, 2, 255);
  EXPECT_EQ(target.at(0, 0) & 0xffffff, 0x202020u) << "took the next row's first pixel";
  EXPECT_EQ(target.at(4, 1) & 0xffffff, 0xff0000u) << "the mirrored pixel is where it belongs";
}

// The same scene drawn by a canvas that blends into its frame itself and by
// one that leaves all to SDL.
class FrameBlendCanvasTest : public OffscreenTest {
 protected:
  FrameBlendCanvasTest()
      : sdl_frame_(768, 1024, SDL_PIXELFORMAT_RGB888),
        sdl_renderer_(SDL_CreateSoftwareRenderer(sdl_frame_.s)) {}
  ~FrameBlendCanvasTest() override {
    sdl_only_.reset();
    SDL_DestroyRenderer(sdl_renderer_);
  }

  void draw_with(platform::SdlCanvas& canvas, const SDL_Rect* clip) {
    SDL_Renderer* r = canvas.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 40, 90, 160, 255);
    SDL_RenderClear(r);
    SDL_RenderSetClipRect(r, clip);
    canvas.set_view(platform::design_to_pixels(engine::kDesignSize, 768, 1024));
    engine::draw_tree(*scene_, canvas);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
  }

  // A piece's outline: clear corners, a soft rim, an opaque middle.
  void write_piece() {
    write_picture("piece.png", 70, 54, [](int x, int y) {
      const int edge = std::min({x, y, 69 - x, 53 - y});
      const Uint8 alpha = edge < 4 ? 0 : edge < 12 ? static_cast<Uint8>(edge * 20) : 255;
      return SDL_Color{static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 4), 200, alpha};
    });
  }

  // Each pixel as SDL's within the slack; when `shifted` is allowed, as
  // one of SDL's pixels next to it (a pixel's centre rounded otherwise).
  void expect_frames_alike(bool shifted = false) {
    SDL_Surface* ours = offscreen_.pixels();
    int differing = 0, most = 0;
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 768; ++x) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch);
        int nearest = largest_difference(row[x], sdl_frame_.at(x, y));
        for (int dy = -1; shifted && dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < 768 && y + dy >= 0 && y + dy < 1024)
              nearest = std::min(nearest, largest_difference(row[x], sdl_frame_.at(x + dx, y + dy)));
        most = std::max(most, nearest);
        if (nearest > kSlack && ++differing <= 3)
          ADD_FAILURE() << "pixel " << x << "," << y << std::hex << ": " << row[x] << " against SDL's "
                        << sdl_frame_.at(x, y);
      }
    EXPECT_EQ(differing, 0) << "largest difference " << most;
  }

  OwnedSurface sdl_frame_;
  SDL_Renderer* sdl_renderer_;
  std::unique_ptr<platform::SdlCanvas> sdl_only_ = std::make_unique<platform::SdlCanvas>(sdl_renderer_);
};

TEST_F(FrameBlendCanvasTest, BlendedIntoTheFrameItShowsWhatSdlShows) {
  write_piece();
  struct Case {
    const char* name;
    engine::Vec2 at;
    unsigned char opacity;
    float scale;
    bool clipped;
  };
  const Case cases[] = {
      {"in full", {300, 400}, 255, 1, false},
      {"fading", {300, 400}, 140, 1, false},
      {"over the left and bottom edges", {10, 15}, 200, 1, false},
      {"over the right and top edges", {760, 1020}, 255, 1, false},
      {"scaled", {300, 400}, 255, 0.6f, false},
      {"under a clip", {300, 400}, 170, 1, true},
  };
  const SDL_Rect clip{280, 600, 31, 40};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->remove_all_children();
    // Two of them overlapping: each blends over what is beneath it.
    for (float dx : {0.0f, 23.0f}) {
      auto sprite = engine::make<engine::Sprite>("piece.png");
      sprite->set_content_size({70, 54});
      sprite->set_position(c.at.x + dx, c.at.y + dx / 2);
      sprite->set_opacity(c.opacity);
      sprite->set_scale(c.scale);
      scene_->add_child(sprite);
    }
    draw_with(offscreen_.canvas(), c.clipped ? &clip : nullptr);
    draw_with(*sdl_only_, c.clipped ? &clip : nullptr);
    expect_frames_alike();
  }
}

// A picture drawn scaled is scaled once and kept: it must show what SDL's
// own scaling of the picture shows, smoothing included.
// Turned or mirrored, each pixel takes the nearest picture pixel as SDL's
// turning copy does; where the two round a pixel's centre differently a
// pixel may show its neighbour's colour.
TEST_F(FrameBlendCanvasTest, ATurnedOrMirroredPictureShowsWhatSdlsTurningCopyShows) {
  write_piece();
  struct Case {
    const char* name;
    float degrees;
    engine::Vec2 scale;
    unsigned char opacity;
  };
  const Case cases[] = {
      {"turned a little", 5, {1, 1}, 255}, {"turned the other way, fading", -12, {1, 1}, 150},
      {"turned far", 40, {1, 1}, 255},     {"turned and grown", 10, {1.5f, 1.5f}, 255},
      {"mirrored", 0, {-1, 1}, 255},       {"upside down", 0, {1, -1}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->remove_all_children();
    auto sprite = engine::make<engine::Sprite>("piece.png");
    sprite->set_content_size({70, 54});
    sprite->set_position(300, 400);
    sprite->set_rotation(c.degrees);
    sprite->set_scale(c.scale.x, c.scale.y);
    sprite->set_opacity(c.opacity);
    scene_->add_child(sprite);
    draw_with(offscreen_.canvas(), nullptr);
    draw_with(*sdl_only_, nullptr);
    expect_frames_alike(true);
  }
}

TEST_F(FrameBlendCanvasTest, AScaledPictureShowsWhatSdlsScalingShows) {
  write_piece();
  constexpr float kScale = 0.6f;
  const engine::Vec2 at{300, 400};
  auto sprite = engine::make<engine::Sprite>("piece.png");
  sprite->set_content_size({70, 54});
  sprite->set_position(at.x, at.y);
  sprite->set_scale(kScale);
  scene_->add_child(sprite);
  draw_with(offscreen_.canvas(), nullptr);

  SDL_Surface* picture = IMG_Load((folder_ / "piece.png").c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_renderer_, picture);
  SDL_FreeSurface(picture);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetRenderDrawColor(sdl_renderer_, 40, 90, 160, 255);
  SDL_RenderClear(sdl_renderer_);
  const float w = 70 * kScale, h = 54 * kScale;
  const SDL_FRect placed{at.x - w / 2, 1024 - at.y - h / 2, w, h};
  SDL_RenderCopyF(sdl_renderer_, texture, nullptr, &placed);
  SDL_RenderFlush(sdl_renderer_);
  SDL_DestroyTexture(texture);
  expect_frames_alike();
}

}  // namespace
