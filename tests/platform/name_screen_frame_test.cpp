// What the player-name screen shows, drawn by the real renderer.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/label.h"
#include "engine/text_box.h"
#include "platform/desktop/offscreen.h"
#include "platform/headless/headless_run.h"
#include "tests/colour_contrast.h"

namespace {

using colour_test::contrast;
using Pixel = colour_test::Rgb;

// Launches the name screen for four players and lets it run half a second before each test. Time
// then stands still, so a test can change one node, draw again and put the difference down to that
// change.
class NameScreenFrame : public ::testing::Test {
 protected:
  NameScreenFrame() : saved_(engine::asset_folder()), offscreen_(768, 1024) {
    // Set before the launch, so that the screen's pictures are looked up in the game's own assets;
    // the destructor puts the former folder back.
    engine::set_asset_folder(QM_ASSETS_DIR);
    platform::HeadlessOptions o;
    o.start_class = "LevelScreen_NAME";
    o.globals = {{"MAX_PLAYER", "4"}, {"GameOpen", "1"}};
    run_ = std::make_unique<platform::HeadlessRun>(o);
    std::string error;
    // ASSERT_TRUE returns from the function and so cannot be used in a constructor.
    EXPECT_TRUE(run_->launch(error)) << error;
    run_->run_until(0.5);
  }
  ~NameScreenFrame() override { engine::set_asset_folder(saved_); }

  // Collects the running scene's nodes that are a T or derive from it, in visiting order. The
  // scene keeps owning them; without a scene the list is empty.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> found;
    if (engine::Node* scene = run_->engine().director().running_scene())
      scene->visit([&](engine::Node& n) {
        if (auto* t = dynamic_cast<T*>(&n)) found.push_back(t);
      });
    return found;
  }

  // The frame, pixel row 0 at design y 1023.
  std::vector<Pixel> frame() {
    offscreen_.frames().draw(run_->engine().director());
    SDL_Surface* s = offscreen_.pixels();
    std::vector<Pixel> out;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint8 r, g, b, a;
        // The pitch is in bytes, so a quarter of it steps one row of 32-bit pixels. The result is
        // packed without row padding, as each_pixel's y * 768 + x expects.
        SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
        out.push_back({r, g, b});
      }
    return out;
  }

  // Visits the pixels of a design rectangle, clipped to the window.
  static void each_pixel(engine::Rect area, const std::function<void(std::size_t)>& visit) {
    for (int y = std::max(0, int(1024 - area.max_y())); y < std::min(1024, int(1024 - area.min_y())); ++y)
      for (int x = std::max(0, int(area.min_x())); x < std::min(768, int(area.max_x())); ++x)
        visit(static_cast<std::size_t>(y * 768 + x));
  }

  static engine::Rect world_box(engine::Node& n) {
    return n.node_to_world().apply({{0, 0}, n.content_size()});
  }

  std::string saved_;
  platform::OffscreenRenderer offscreen_;
  std::unique_ptr<platform::HeadlessRun> run_;
};

// The prompt's letters against what lies behind them: at least the 4.5 : 1
// that body text needs to be easy to read.
TEST_F(NameScreenFrame, PromptsStandOutFromThePanelBehindThem) {
  auto prompts = all<engine::Label>();
  ASSERT_EQ(prompts.size(), 4u);
  const std::vector<Pixel> shown = frame();
  for (engine::Label* prompt : prompts) {
    // Hiding one prompt at a time uncovers exactly what lies behind it; it is shown again before
    // the next one is measured.
    prompt->set_visible(false);
    const std::vector<Pixel> behind = frame();
    prompt->set_visible(true);
    // Equal colours have a contrast of 1, the lowest there is. The best pixel counts, because
    // smoothed letter edges blend into the panel and would drag down a mean or a minimum.
    double best = 1;
    each_pixel(world_box(*prompt),
               [&](std::size_t i) { best = std::max(best, contrast(shown[i], behind[i])); });
    EXPECT_GE(best, 4.5) << "prompt at y " << prompt->position().y;
  }
}

// An emptied box shows its placeholder in letters that read on the box.
TEST_F(NameScreenFrame, AnEmptyBoxShowsItsPlaceholderLegibly) {
  engine::TextBox* box = all<engine::TextBox>().front();
  box->set_text("");
  const std::vector<Pixel> shown = frame();
  // With the placeholder empty too, the second frame is the bare box, so the pixels that differ
  // are the letters.
  box->set_placeholder("", {0, 0, 0});
  const std::vector<Pixel> under = frame();
  int letters = 0;
  double best = 1;
  each_pixel(world_box(*box), [&](std::size_t i) {
    if (shown[i].r == under[i].r && shown[i].g == under[i].g && shown[i].b == under[i].b) return;
    ++letters;
    best = std::max(best, contrast(shown[i], under[i]));
  });
  EXPECT_GT(letters, 200);
  EXPECT_GE(best, 4.5);
}

// The longest name a box takes, in wide letters, shows whole inside the box,
// and so does the caret while it is edited.
TEST_F(NameScreenFrame, AFifteenLetterNameStaysInsideItsBox) {
  engine::TextBox* box = nullptr;
  for (auto* b : all<engine::TextBox>())
    if (b->tag() == 1) box = b;
  ASSERT_TRUE(box);
  box->set_text("Bartholomewwwww");
  const engine::Rect inside = world_box(*box);
  auto red = [](Pixel p) { return p.r > 200 && p.g < 90 && p.b < 90; };
  // The order matters: nothing ends the editing, so the plain view has to be measured first.
  for (bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "editing" : "shown");
    if (editing) box->begin_editing();
    const std::vector<Pixel> f = frame();
    int in_box = 0, right_of_box = 0, near_right_edge = 0;
    each_pixel(inside, [&](std::size_t i) { in_box += red(f[i]); });
    // The strip from the box's right edge to the window's, as high as the box: a box ending at x
    // 600 leaves 168 columns, where any red would be a spilled name.
    each_pixel({{inside.max_x(), inside.min_y()}, {768 - inside.max_x(), inside.size.height}},
               [&](std::size_t i) { right_of_box += red(f[i]); });
    // The box's last 40 units. Red here shows that the end of the name was drawn, which a name cut
    // off early would fail even with enough red in the whole box.
    each_pixel({{inside.max_x() - 40, inside.min_y()}, {40, inside.size.height}},
               [&](std::size_t i) { near_right_edge += red(f[i]); });
    EXPECT_GT(in_box, 200);
    EXPECT_GT(near_right_edge, 20) << "the name's end is not shown";
    EXPECT_EQ(right_of_box, 0);
  }
}

}  // namespace
