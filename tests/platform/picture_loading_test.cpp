#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/picture_catalogue.h"
#include "engine/sprite.h"
#include "platform/desktop/picture_loader.h"
#include "tests/platform/offscreen_fixture.h"

namespace {

// The quadrant picture at (100, 100) of the test scene.
class PictureLoadingTest : public OffscreenTest {
 protected:
  ~PictureLoadingTest() override { engine::set_picture_preparer({}); }

  void add_quad() {
    auto sprite = engine::make<engine::Sprite>("quad.png");
    sprite->set_content_size({40, 20});
    sprite->set_position(100, 100);
    scene_->add_child(sprite);
  }
  platform::TextureBank& bank() { return offscreen_.canvas().bank(); }
};

TEST_F(PictureLoadingTest, APreparedSceneIsDrawnWithoutReadingAFile) {
  platform::PictureLoader loader(2);
  engine::set_picture_preparer([&](const std::string& picture) { loader.request(picture); });
  bank().set_loader(&loader);
  add_quad();
  loader.wait_idle();
  draw();
  EXPECT_EQ(bank().files_read(), 0) << "the picture was read inside the draw call";
  EXPECT_TRUE(near(at(90, 105), kRed)) << at(90, 105);
  EXPECT_TRUE(near(at(110, 95), kWhite)) << at(110, 95);
}

// Whoever waits for a scene's pictures must not stop at decoded ones that
// are not textures yet.
TEST_F(PictureLoadingTest, ADecodedPictureIsStillLoadingUntilItIsATexture) {
  platform::PictureLoader loader(1);
  engine::set_picture_preparer([&](const std::string& picture) { loader.request(picture); });
  bank().set_loader(&loader);
  add_quad();
  loader.wait_idle();
  EXPECT_TRUE(bank().loading()) << "decoded, not yet taken";
  while (bank().loading()) offscreen_.frames().prepare();
  EXPECT_EQ(bank().pictures_held(), 1u);
  bank().set_loader(nullptr);
}

// A loader without workers never finishes: a picture that is not loaded
// yet is left out of the frame instead of stalling it.
TEST_F(PictureLoadingTest, OnlyAFreshSceneShownAtOnceWaitsForItsPictures) {
  const struct {
    const char* name;
    bool transition;
  } cases[] = {{"a scene behind a transition", true}, {"a node added to a scene already shown", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::PictureLoader never(0);
    engine::set_picture_preparer([&](const std::string& picture) { never.request(picture); });
    bank().set_loader(&never);
    auto scene = std::make_shared<engine::Scene>("Shown");
    director().replace_scene(
        scene, {c.transition ? engine::TransitionKind::radial_wipe : engine::TransitionKind::none, 1.0f});
    frames(3);
    draw();
    auto sprite = engine::make<engine::Sprite>("quad.png");
    sprite->set_position(384, 900);
    scene->add_child(sprite);
    frames(1);
    ASSERT_EQ(director().in_transition(), c.transition);
    draw();
    EXPECT_EQ(bank().files_read(), 0);
    EXPECT_EQ(bank().pictures_held(), 0u);
    bank().set_loader(nullptr);
    engine::set_picture_preparer({});
  }
}

// The loader never finishes: a scene shown at once leaves the last frame on
// screen for a few frames rather than appear half drawn.
TEST_F(PictureLoadingTest, AFreshSceneShownAtOnceKeepsTheLastFrameWhileItLoads) {
  scene_->add_child(engine::make<engine::ColorLayer>(engine::Color4{255, 0, 0, 255}, engine::kDesignSize));
  draw();
  platform::PictureLoader never(0);
  engine::set_picture_preparer([&](const std::string& picture) { never.request(picture); });
  bank().set_loader(&never);
  auto next = std::make_shared<engine::Scene>("Next");
  auto sprite = engine::make<engine::Sprite>("quad.png");
  sprite->set_position(384, 512);
  next->add_child(sprite);
  director().replace_scene(next);
  frames(1);
  for (int frame = 0; frame < 6; ++frame) draw();
  EXPECT_TRUE(near(at(384, 512), kRed)) << at(384, 512);
  EXPECT_EQ(bank().files_read(), 0);
  bank().set_loader(nullptr);
}

TEST_F(PictureLoadingTest, PicturesUnusedForFiveSecondsAreLetGoAndReadAgainWhenShown) {
  add_quad();
  draw();
  ASSERT_EQ(bank().pictures_held(), 1u);
  scene_->remove_all_children();
  for (int frame = 0; frame < 290; ++frame) draw();
  EXPECT_EQ(bank().pictures_held(), 1u) << "let go too soon";
  for (int frame = 0; frame < 20; ++frame) draw();
  EXPECT_EQ(bank().pictures_held(), 0u);

  add_quad();
  draw();
  EXPECT_EQ(bank().files_read(), 2);
  EXPECT_TRUE(near(at(90, 105), kRed)) << at(90, 105);
}

// Half-see-through red rows above, opaque green in the middle, half-see-through
// blue below: the middle is copied on its own, the bands around it blended.
TEST_F(PictureLoadingTest, ANearlyOpaquePictureKeepsItsBandsInPlace) {
  write_picture("banded.png", 40, 40, [](int, int y) {
    if (y < 10) return SDL_Color{255, 0, 0, 128};
    return y < 30 ? kGreen : SDL_Color{0, 0, 255, 128};
  });
  struct Case {
    const char* name;
    float scale_y;
    unsigned char opacity;
    SDL_Color top, middle, bottom;
  };
  const Case cases[] = {
      {"upright", 1, 255, {128, 0, 0, 255}, kGreen, {0, 0, 128, 255}},
      {"upside down", -1, 255, {0, 0, 128, 255}, kGreen, {128, 0, 0, 255}},
      {"fading", 1, 128, {64, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 64, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->remove_all_children();
    auto sprite = engine::make<engine::Sprite>("banded.png");
    sprite->set_content_size({40, 40});
    sprite->set_position(100, 100);
    sprite->set_scale(1, c.scale_y);
    sprite->set_opacity(c.opacity);
    scene_->add_child(sprite);
    draw();
    EXPECT_TRUE(near(at(100, 115), c.top)) << at(100, 115);
    EXPECT_TRUE(near(at(100, 100), c.middle)) << at(100, 100);
    EXPECT_TRUE(near(at(100, 85), c.bottom)) << at(100, 85);
    EXPECT_TRUE(near(at(100, 122), kBlack)) << at(100, 122);
  }
}

// A partly see-through picture drawn pixel for pixel goes in parts: empty
// squares skipped, opaque ones copied unblended. Every pixel must come out
// as a whole copy would draw it, a single hole in an opaque square included.
TEST_F(PictureLoadingTest, APartlySeeThroughPictureDrawsEveryPixelAsAWholeCopyWould) {
  static constexpr SDL_Color kClear{0, 0, 0, 0}, kHalfRed{255, 0, 0, 128};
  write_picture("parts.png", 48, 48, [](int x, int y) {
    if (x < 16) return kClear;
    if (x < 32) return kGreen;
    if (y < 16) return kHalfRed;
    return x == 40 && y == 32 ? kClear : kBlue;
  });
  struct Case {
    const char* name;
    float scale;
    unsigned char opacity;
    engine::Color3 tint;
    SDL_Color opaque, half, hole, blue;
  };
  const Case cases[] = {
      {"shown in full", 1, 255, {255, 255, 255}, kGreen, {128, 0, 0, 255}, kBlack, kBlue},
      {"fading", 1, 128, {255, 255, 255}, {0, 128, 0, 255}, {64, 0, 0, 255}, kBlack, {0, 0, 128, 255}},
      {"tinted", 1, 255, {128, 255, 64}, kGreen, {64, 0, 0, 255}, kBlack, {0, 0, 64, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->remove_all_children();
    auto sprite = engine::make<engine::Sprite>("parts.png");
    sprite->set_content_size({48, 48});
    sprite->set_position(100, 100);
    sprite->set_scale(c.scale);
    sprite->set_opacity(c.opacity);
    sprite->set_color(c.tint);
    scene_->add_child(sprite);
    draw();
    // The middle of picture pixel (x, y), counted from the top-left, in the
    // frame (at() counts its rows from the frame's last one).
    auto seen = [&](int x, int y) {
      return at(100 + (static_cast<float>(x) - 23.5f) * c.scale,
                99 + (23.5f - static_cast<float>(y)) * c.scale);
    };
    EXPECT_TRUE(near(seen(8, 24), kBlack)) << seen(8, 24);
    EXPECT_TRUE(near(seen(24, 24), c.opaque)) << seen(24, 24);
    EXPECT_TRUE(near(seen(40, 8), c.half)) << seen(40, 8);
    EXPECT_TRUE(near(seen(40, 32), c.hole)) << seen(40, 32);
    EXPECT_TRUE(near(seen(41, 32), c.blue)) << seen(41, 32);
  }
}

// A tinted, faded see-through picture's tinted copy is let go a while after
// the fade and made again for the next one. (The tint leaves red as it is.)
TEST_F(PictureLoadingTest, AFadeAfterAnotherShowsThePictureAsTheFirstDid) {
  write_picture("edge.png", 32, 32, [](int, int) { return SDL_Color{255, 0, 0, 128}; });
  auto sprite = engine::make<engine::Sprite>("edge.png");
  sprite->set_content_size({32, 32});
  sprite->set_position(100, 100);
  sprite->set_color({255, 120, 120});
  sprite->set_opacity(128);
  scene_->add_child(sprite);
  draw();
  ASSERT_TRUE(near(at(100, 100), {64, 0, 0, 255})) << at(100, 100);
  sprite->set_color({255, 255, 255});
  sprite->set_opacity(255);
  for (int frame = 0; frame < 90; ++frame) draw();
  EXPECT_TRUE(near(at(100, 100), {128, 0, 0, 255})) << at(100, 100);
  sprite->set_color({255, 120, 120});
  sprite->set_opacity(128);
  draw();
  EXPECT_TRUE(near(at(100, 100), {64, 0, 0, 255})) << at(100, 100);
}

// A picture drawn at one scale frame after frame is scaled once and kept;
// the kept copy must show what scaling it each time showed, see-through
// parts included.
TEST_F(PictureLoadingTest, APictureKeptAtOneScaleLooksAsWhenFirstScaled) {
  write_picture("parts.png", 48, 48, [](int x, int y) {
    if (x < 16) return SDL_Color{0, 0, 0, 0};
    if (x < 32) return kGreen;
    return y < 16 ? SDL_Color{255, 0, 0, 128} : kBlue;
  });
  scene_->add_child(
      engine::make<engine::ColorLayer>(engine::Color4{255, 255, 255, 255}, engine::kDesignSize));
  auto sprite = engine::make<engine::Sprite>("parts.png");
  sprite->set_content_size({48, 48});
  sprite->set_position(200, 200);
  sprite->set_scale(2.5f);
  scene_->add_child(sprite);
  const engine::Vec2 probes[] = {{160, 200}, {200, 200}, {240, 240}, {240, 160}};
  std::vector<SDL_Color> first;
  draw();
  for (engine::Vec2 p : probes) first.push_back(at(p.x, p.y));
  ASSERT_TRUE(near(first[0], kWhite)) << first[0];
  ASSERT_TRUE(near(first[2], {255, 127, 127, 255})) << first[2];
  for (int frame = 2; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    draw();
    for (std::size_t i = 0; i < first.size(); ++i)
      EXPECT_TRUE(near(at(probes[i].x, probes[i].y), first[i]))
          << at(probes[i].x, probes[i].y) << " was " << first[i];
  }
}

// Sprites are drawn once into a frame of the design size; a window of any
// other size gets that frame stretched smoothly over it.
TEST_F(PictureLoadingTest, AnotherWindowSizeGetsTheDesignFrameStretched) {
  platform::OffscreenRenderer tall(1080, 1440);
  ASSERT_TRUE(tall.ok()) << tall.error();
  add_quad();
  tall.frames().draw(director());
  const engine::Affine view = tall.canvas().view();
  EXPECT_FLOAT_EQ(view.a, 1) << "drawn at the window's size";
  EXPECT_FLOAT_EQ(view.d, -1);
  // Design (90, 105) and (110, 95) land 1.40625 times further out.
  auto window_at = [&](float x, float y) {
    return pixel(tall.pixels(), static_cast<int>(x * 1.40625f), static_cast<int>((1023 - y) * 1.40625f));
  };
  EXPECT_TRUE(near(window_at(90, 105), kRed)) << window_at(90, 105);
  EXPECT_TRUE(near(window_at(110, 95), kWhite)) << window_at(110, 95);
  EXPECT_TRUE(near(window_at(70, 100), kBlack)) << window_at(70, 100);
  // Smoothly: across the picture's left edge the red comes up in steps.
  int between = 0;
  for (float x = 78; x <= 82; x += 0.25f) {
    const SDL_Color c = window_at(x, 105);
    between += c.r > 20 && c.r < 235;
  }
  EXPECT_GT(between, 0) << "stretched by nearest pixel";
}

}  // namespace
