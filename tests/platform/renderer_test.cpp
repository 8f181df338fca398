/*
 * Builds small scenes, draws them into an offscreen frame and compares single pixels with the
 * colours expected there. Each test hands its nodes to scene_, calls draw(), then reads the frame
 * with at(). Scene coordinates have y pointing up, so a larger y is higher in the picture. A node
 * changed after it was added shows the change only after another draw(), which is why several
 * tests keep a reference and draw twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/text_box.h"
#include "tests/platform/offscreen_fixture.h"

namespace {

struct Probe {
  engine::Vec2 at;
  SDL_Color expected;
};

// One row of the sprite table. set_up runs on a sprite already placed at (100, 100), so a case
// states only what differs from that.
struct SpriteCase {
  const char* name;
  std::function<void(engine::Sprite&)> set_up;
  std::vector<Probe> probes;
};

class RendererTest : public OffscreenTest {
 protected:
  // The local pointer ends with this call, so the returned reference relies on the scene keeping
  // the sprite. It must not be used after remove_all_children().
  engine::Sprite& add_sprite(const std::string& picture, engine::Size size) {
    auto sprite = engine::make<engine::Sprite>(picture);
    sprite->set_content_size(size);
    engine::Sprite& kept = *sprite;
    scene_->add_child(sprite);
    return kept;
  }
  // Scans in steps of one unit and stops at the first match. The upper bounds are exclusive, so
  // areas that share an edge do not overlap, and an empty area gives false. It suits text, where
  // the exact place of a glyph's pixels is not known.
  bool any_pixel(engine::Rect area, const std::function<bool(SDL_Color)>& is) {
    for (float y = area.min_y(); y < area.max_y(); ++y)
      for (float x = area.min_x(); x < area.max_x(); ++x)
        if (is(at(x, y))) return true;
    return false;
  }
};

// The quadrant picture is 40 x 20 at (100, 100), anchored at its centre, so
// it covers x 80..120 and y 90..110 unless a case moves it.
TEST_F(RendererTest, SpritesFollowAnchorScaleMirroringRotationOpacityAndTint) {
  // Upright, the quadrants are red top-left, green top-right, blue bottom-left and white
  // bottom-right. Probes sit well inside a quadrant, away from the seams; black ones lie just
  // outside the sprite.
  const std::vector<SpriteCase> cases = {
      {"upright",
       [](engine::Sprite&) {},
       {{{90, 105}, kRed},
        {{110, 105}, kGreen},
        {{90, 95}, kBlue},
        {{110, 95}, kWhite},
        {{78, 100}, kBlack}}},
      {"mirrored across",
       [](engine::Sprite& s) { s.set_scale(-1, 1); },
       {{{90, 105}, kGreen}, {{110, 105}, kRed}, {{90, 95}, kWhite}}},
      {"mirrored upside down",
       [](engine::Sprite& s) { s.set_scale(1, -1); },
       {{{90, 105}, kBlue}, {{110, 95}, kGreen}}},
      {"turned a quarter clockwise",
       [](engine::Sprite& s) { s.set_rotation(90); },
       {{{105, 110}, kRed},
        {{105, 90}, kGreen},
        {{95, 110}, kBlue},
        {{95, 90}, kWhite},
        {{115, 100}, kBlack}}},
      {"anchored bottom-left",
       [](engine::Sprite& s) {
         // The position now marks the bottom-left corner, so the sprite covers x 100..140 and y
         // 100..120. The point (95, 100), inside the centred sprite, is therefore black.
         s.set_anchor_point({0, 0});
       },
       {{{110, 115}, kRed}, {{130, 105}, kWhite}, {{95, 100}, kBlack}}},
      {"scaled twice", [](engine::Sprite& s) { s.set_scale(2); }, {{{65, 115}, kRed}, {{135, 85}, kWhite}}},
      {"half transparent",
       [](engine::Sprite& s) { s.set_opacity(128); },
       {{{90, 105}, {128, 0, 0, 255}}, {{110, 95}, {128, 128, 128, 255}}}},
      // Mostly outside the frame, the part inside still shows.
      {"hanging over the left edge",
       [](engine::Sprite& s) { s.set_position(-15, 100); },
       {{{2, 105}, kGreen}}},
      {"hanging over the right edge",
       [](engine::Sprite& s) { s.set_position(783, 100); },
       {{{765, 95}, kBlue}}},
      {"hanging over the top edge",
       [](engine::Sprite& s) { s.set_position(100, 1032); },
       {{{110, 1023}, kWhite}}},
      {"hanging over the bottom edge", [](engine::Sprite& s) { s.set_position(100, -8); }, {{{90, 1}, kRed}}},
      {"turned, one corner reaching in",
       [](engine::Sprite& s) {
         // The probe (5, 1) is (15, -4) from the centre. Turned back by 45 degrees that is about
         // (13.4, 7.8), inside the 20 by 10 half size and in the top-right quadrant, hence green.
         s.set_position(-10, 5);
         s.set_rotation(45);
       },
       {{{5, 1}, kGreen}}},
      {"tinted green",
       [](engine::Sprite& s) {
         // The tint multiplies each channel: white keeps only its green, and red, which has none,
         // becomes black.
         s.set_color({0, 255, 0});
       },
       {{{110, 95}, kGreen}, {{90, 105}, kBlack}}},
  };
  for (const SpriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene is shared by all the cases. A sprite left from the case before would still be
    // drawn and could light a probe that must be black.
    scene_->remove_all_children();
    engine::Sprite& sprite = add_sprite("quad.png", {40, 20});
    sprite.set_position(100, 100);
    // Runs after the default placement, so a case that sets its own position wins.
    c.set_up(sprite);
    draw();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(near(at(p.at.x, p.at.y), p.expected))
          << p.at.x << "," << p.at.y << " is " << at(p.at.x, p.at.y);
  }
}

// The layer's position is its bottom-left corner: at (10, 20) with size 100 x 50 it covers x
// 10..110 and y 20..70. The probes lie about one unit to either side of those edges.
TEST_F(RendererTest, ColourLayerFillsItsRectangleBlendedByOpacity) {
  auto layer = engine::make<engine::ColorLayer>(engine::Color4{0, 0, 255, 255}, engine::Size{100, 50});
  layer->set_position(10, 20);
  engine::ColorLayer& kept = *layer;
  scene_->add_child(layer);
  draw();
  EXPECT_TRUE(near(at(11, 21), kBlue));
  EXPECT_TRUE(near(at(109, 69), kBlue));
  EXPECT_TRUE(near(at(9, 30), kBlack));
  EXPECT_TRUE(near(at(50, 71), kBlack));
  // Over black, 255 * 128 / 255 gives a blue of 128. This also needs draw() to start from a
  // cleared frame, since blending over the earlier blue would leave it at 255.
  kept.set_opacity(128);
  draw();
  EXPECT_TRUE(near(at(50, 40), {0, 0, 128, 255}));
}

TEST_F(RendererTest, HiddenNodesHideTheirSubtree) {
  auto parent = engine::Node::create();
  auto child = engine::make<engine::Sprite>("quad.png");
  child->set_content_size({40, 20});
  child->set_position(100, 100);
  parent->add_child(child);
  // Only the parent is hidden. The child keeps its own state and would otherwise show red at (90,
  // 105), as the upright sprite does.
  parent->set_visible(false);
  scene_->add_child(parent);
  draw();
  EXPECT_TRUE(near(at(90, 105), kBlack));
}

TEST_F(RendererTest, MissingPictureIsALabelledBoxOfItsTableSize) {
  // In the picture table, but not in the test's asset folder.
  auto sprite = engine::Sprite::create("Home_Btn.png");
  ASSERT_TRUE(sprite);
  const engine::Size size = sprite->content_size();
  sprite->set_position(384, 512);
  scene_->add_child(sprite);
  draw();
  auto lit = [](SDL_Color c) { return c.r + c.g + c.b > 0; };
  // The size comes from the sprite itself, so the test holds whatever the table says. Points one
  // unit inside the left and right edges must be lit, and points two units beyond the left and top
  // edges must be black.
  EXPECT_TRUE(lit(at(384 - size.width / 2 + 1, 512)));
  EXPECT_TRUE(lit(at(384 + size.width / 2 - 1, 512)));
  EXPECT_FALSE(lit(at(384 - size.width / 2 - 2, 512)));
  EXPECT_FALSE(lit(at(384, 512 + size.height / 2 + 2)));
}

TEST_F(RendererTest, MenuItemShowsItsPressedPictureWhileHeld) {
  auto item = engine::MenuItem::create("Home_Btn.png", "blue.png", nullptr);
  ASSERT_TRUE(item);
  // The picture given at creation is replaced, so the red probe also shows that the new normal
  // picture is the one drawn.
  item->set_normal_picture("quad.png");
  item->set_content_size({40, 20});
  item->set_position(100, 100);
  engine::MenuItem& kept = *item;
  scene_->add_child(engine::Menu::create(item));
  draw();
  EXPECT_TRUE(near(at(90, 105), kRed));
  // Sets the held state directly, with no touch involved. The probe is in the red quadrant, so
  // blue there can only come from the other picture.
  kept.set_selected(true);
  draw();
  EXPECT_TRUE(near(at(90, 105), kBlue));
}

TEST_F(RendererTest, LabelInkStaysInItsBoxAndFollowsAlignment) {
  auto label = engine::Label::create("IIII", "arial.ttf", 40);
  label->set_text_color({255, 0, 0});
  label->set_anchor_point({0, 0});
  label->set_position(100, 300);
  label->set_content_size({400, 60});
  engine::Label& kept = *label;
  scene_->add_child(label);
  auto red = [](SDL_Color c) { return c.r > 128 && c.g < 100; };
  // The box spans x 100..500 and y 300..360. Both rows look at the same two windows, 60 wide at
  // either end, with their roles swapped. The same label is realigned between draws, so ink left
  // at the old side would fail the test.
  for (auto [align, inked, empty] : {std::tuple{engine::TextAlign::left, 100.0f, 440.0f},
                                     std::tuple{engine::TextAlign::right, 440.0f, 100.0f}}) {
    kept.set_alignment(align);
    draw();
    EXPECT_TRUE(any_pixel({{inked, 300}, {60, 60}}, red));
    EXPECT_FALSE(any_pixel({{empty, 300}, {60, 60}}, red));
    EXPECT_FALSE(any_pixel({{100, 240}, {400, 60}}, red));
  }
}

// Particles are drawn as soft dots: full colour at the centre, fading out.
TEST_F(RendererTest, SoftDotFadesFromItsCentreToItsRim) {
  // A bare node that calls the canvas directly, so the dot is tested without any particle system
  // around it.
  struct Dots final : engine::Node {
    void draw(engine::Canvas& canvas, const engine::Affine& world) const override {
      canvas.soft_dot({200, 200}, 40, world, {255, 0, 0, 255});
    }
  };
  scene_->add_child(std::make_shared<Dots>());
  draw();
  // Samples 0, 10, 19 and 22 units from the centre. The size 40 is the dot's full width, so its
  // radius is 20 and the last sample falls outside.
  const SDL_Color centre = at(200, 200), middle = at(210, 200), rim = at(219, 200), outside = at(222, 200);
  EXPECT_GT(centre.r, 240);
  EXPECT_LT(middle.r, centre.r);
  EXPECT_GT(middle.r, rim.r);
  EXPECT_TRUE(near(outside, kBlack));
  EXPECT_EQ(centre.g, 0);
}

TEST_F(RendererTest, TextBoxShowsPlaceholderOrTextInTheirColours) {
  auto box = engine::make<engine::TextBox>(engine::Size{300, 60}, "");
  box->set_anchor_point({0, 0});
  box->set_position(100, 600);
  box->set_font("fonts/Marker Felt.ttf", 30);
  box->set_text_color({255, 0, 0});
  box->set_placeholder("Choose Name", {0, 255, 255});
  engine::TextBox& kept = *box;
  scene_->add_child(box);
  const engine::Rect area{{100, 600}, {300, 60}};
  // The limits accept only nearly pure colours. Blended pixels at the glyph edges may match
  // neither test, but the solid strokes do.
  auto cyan = [](SDL_Color c) { return c.r < 60 && c.g > 200 && c.b > 200; };
  auto red = [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; };
  draw();
  EXPECT_TRUE(any_pixel(area, cyan));
  EXPECT_FALSE(any_pixel(area, red));
  // The placeholder must vanish entirely once there is text, so both colours are checked before
  // and after.
  kept.set_text("Player 1");
  draw();
  EXPECT_FALSE(any_pixel(area, cyan));
  EXPECT_TRUE(any_pixel(area, red));
}

}  // namespace
