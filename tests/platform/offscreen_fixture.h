#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "platform/desktop/offscreen.h"
#include "tests/engine/engine_fixture.h"

// An engine with a running scene, drawn by the offscreen renderer at the
// design size (one pixel per unit; pixel row 0 is design y 1023), with a
// temporary asset folder holding the test pictures.
class OffscreenTest : public EngineTest {
 protected:
  static constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
  static constexpr SDL_Color kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

  OffscreenTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("qm-offscreen-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        offscreen_(768, 1024) {
    std::filesystem::create_directories(folder_);
    saved_folder_ = engine::asset_folder();
    engine::set_asset_folder(folder_.string());
    device_.set_writable_folder((folder_ / "writable").string());
    // 40 x 20: red top-left, green top-right, blue bottom-left, white bottom-right.
    write_picture("quad.png", 40, 20, [](int x, int y) {
      if (y < 10) return x < 20 ? kRed : kGreen;
      return x < 20 ? kBlue : kWhite;
    });
    write_picture("blue.png", 40, 20, [](int, int) { return kBlue; });
  }

  ~OffscreenTest() override {
    engine::set_asset_folder(saved_folder_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  template <class Colour>
  void write_picture(const std::string& name, int w, int h, Colour colour_at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        SDL_Color c = colour_at(x, y);
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      }
    ASSERT_EQ(IMG_SavePNG(s, (folder_ / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  void draw() { offscreen_.frames().draw(director()); }

  // The drawn colour at a point of the design space.
  SDL_Color at(float x, float y) {
    return pixel(offscreen_.pixels(), static_cast<int>(x), static_cast<int>(1023 - y));
  }

  // `s` in ARGB8888, as the offscreen renderer draws.
  static SDL_Color pixel(SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    SDL_Color c;
    SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  static bool near(SDL_Color a, SDL_Color b, int slack = 3) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
  }

  std::filesystem::path folder_;
  std::string saved_folder_;
  platform::OffscreenRenderer offscreen_;
};

inline std::ostream& operator<<(std::ostream& out, SDL_Color c) {
  return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
