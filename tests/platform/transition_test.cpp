#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "platform/desktop/frame_renderer.h"
#include "tests/platform/offscreen_fixture.h"

namespace {

using engine::TransitionKind;

struct Probe {
  engine::Vec2 at;
  SDL_Color expected;
};

struct TransitionCase {
  TransitionKind kind;
  float progress;
  std::vector<Probe> probes;
};

// The old scene is red, the new one blue.
class TransitionTest : public OffscreenTest {
 protected:
  static std::shared_ptr<engine::Scene> filled(engine::Color4 colour) {
    auto scene = std::make_shared<engine::Scene>("Filled");
    scene->add_child(engine::make<engine::ColorLayer>(colour, engine::kDesignSize));
    return scene;
  }
  void run_to(TransitionKind kind, float progress) {
    director().run_with_scene(filled({255, 0, 0, 255}));
    director().replace_scene(filled({0, 0, 255, 255}), {kind, 1.0f});
    frames(1);
    frames(static_cast<int>(std::lround(progress * 60)));
  }
};

constexpr SDL_Color kHalfRed{128, 0, 0, 255}, kHalfBlue{0, 0, 128, 255};

TEST_F(TransitionTest, EachKindShowsTheOldAndTheNewSceneWhereItShould) {
  const std::vector<TransitionCase> cases = {
      // Through black: the old scene darkens, then the new one brightens.
      {TransitionKind::fade, 0.05f, {{{384, 512}, SDL_Color{229, 0, 0, 255}}}},
      {TransitionKind::fade, 0.25f, {{{384, 512}, kHalfRed}}},
      {TransitionKind::fade, 0.5f, {{{384, 512}, kBlack}}},
      {TransitionKind::fade, 0.75f, {{{384, 512}, kHalfBlue}}},
      // Tiles go from the top-right corner towards the bottom-left.
      {TransitionKind::fade_tiles, 0.1f, {{{760, 1020}, kBlue}, {{100, 1000}, kRed}, {{5, 5}, kRed}}},
      {TransitionKind::fade_tiles,
       0.5f,
       {{{760, 1020}, kBlue}, {{5, 5}, kRed}, {{416, 30}, kRed}, {{706, 2}, kBlue}}},
      // The hand sweeps clockwise from twelve o'clock.
      {TransitionKind::radial_wipe,
       0.3f,
       {{{400, 900}, kBlue},
        {{600, 600}, kBlue},
        {{600, 300}, kRed},
        {{200, 600}, kRed},
        {{370, 900}, kRed}}},
      {TransitionKind::radial_wipe,
       0.8f,
       {{{600, 300}, kBlue}, {{200, 300}, kBlue}, {{100, 700}, kRed}, {{370, 900}, kRed}}},
      // The new scene shows through a window opening from the centre.
      {TransitionKind::in_out,
       0.5f,
       {{{384, 512}, kBlue}, {{200, 300}, kBlue}, {{10, 10}, kRed}, {{760, 1020}, kRed}}},
      // The new scene grows over the shrinking old one; the corners are empty.
      {TransitionKind::shrink_grow, 0.5f, {{{384, 512}, kBlue}, {{5, 5}, kBlack}}},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(std::string(engine::transition_name(c.kind)) + " at " + std::to_string(c.progress));
    run_to(c.kind, c.progress);
    ASSERT_TRUE(director().in_transition());
    draw();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(near(at(p.at.x, p.at.y), p.expected, 4))
          << p.at.x << "," << p.at.y << " is " << at(p.at.x, p.at.y);
  }
}

// Where neither scene has drawn anything the frame stays black, however the
// transition has gone through the other scene.
TEST_F(TransitionTest, WhatNeitherSceneCoversStaysBlack) {
  for (TransitionKind kind : {TransitionKind::radial_wipe, TransitionKind::fade_tiles}) {
    SCOPED_TRACE(engine::transition_name(kind));
    auto corner = std::make_shared<engine::Scene>("Corner");
    auto square = engine::make<engine::ColorLayer>(engine::Color4{255, 0, 0, 255}, engine::Size{100, 100});
    corner->add_child(square);
    auto left_half = std::make_shared<engine::Scene>("LeftHalf");
    left_half->add_child(
        engine::make<engine::ColorLayer>(engine::Color4{0, 0, 255, 255}, engine::Size{384, 1024}));
    director().run_with_scene(corner);
    director().replace_scene(left_half, {kind, 1.0f});
    frames(31);
    draw();
    EXPECT_TRUE(near(at(50, 50), kRed)) << at(50, 50);
    // Swept or uncovered by now, and beyond the new scene's half.
    EXPECT_TRUE(near(at(700, 900), kBlack)) << at(700, 900);
    // Neither swept nor uncovered, beyond the old scene's square.
    EXPECT_TRUE(near(at(200, 60), kBlack)) << at(200, 60);
  }
}

TEST_F(TransitionTest, AfterTheTransitionOnlyTheNewSceneIsDrawn) {
  run_to(TransitionKind::radial_wipe, 1.1f);
  ASSERT_FALSE(director().in_transition());
  draw();
  for (engine::Vec2 p : {engine::Vec2{5, 5}, {384, 512}, {760, 1020}}) EXPECT_TRUE(near(at(p.x, p.y), kBlue));
}

// Against the angle of every pixel centre, measured clockwise from up.
TEST(SweptRuns, CoverExactlyThePixelsTheHandHasPassed) {
  constexpr int kWidth = 37, kHeight = 24;
  const float pi = std::numbers::pi_v<float>;
  for (float sweep : {0.0f, 0.3f, pi / 2, 2.0f, pi, 3.5f, 1.5f * pi, 5.5f, 2 * pi}) {
    for (int y = 0; y < kHeight; ++y) {
      std::vector<bool> covered(kWidth, false);
      for (const platform::PixelRun& run : platform::swept_runs(kWidth, kHeight, y, sweep))
        for (int x = run.first; x <= run.last; ++x) covered[static_cast<std::size_t>(x)] = true;
      for (int x = 0; x < kWidth; ++x) {
        const float dx = x + 0.5f - kWidth / 2.0f, up = kHeight / 2.0f - (y + 0.5f);
        float angle = std::atan2(dx, up);
        if (angle < 0) angle += 2 * pi;
        // Pixels right on the hand may go either way.
        if (std::abs(angle - sweep) < 1e-3f) continue;
        EXPECT_EQ(covered[static_cast<std::size_t>(x)], angle <= sweep)
            << "sweep " << sweep << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
