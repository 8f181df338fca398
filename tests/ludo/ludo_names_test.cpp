// The seat names on the Ludo board, as the player sees them.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/label.h"
#include "ludo/Ludo.h"
#include "platform/desktop/offscreen.h"
#include "tests/flow_helpers.h"

namespace {

// Wide letters, as long as a name box takes.
const std::string kNames[] = {"Bartholomewwwww", "Wilhelminawwwww", "Maximilianwwwww", "Wolfgangwwwwwww"};

// Starts a four-seat match in which every seat has a long name, and gives the tests the seat
// labels and their boxes. The asset folder is shared state outside the fixture, so the old one is
// kept and put back at the end.
class LudoNames : public ::testing::Test {
 protected:
  LudoNames() : saved_(engine::asset_folder()) {
    engine::set_asset_folder(QM_ASSETS_DIR);
    platform::HeadlessOptions o;
    o.start_class = "Ludo";
    o.globals = {{"MAX_PLAYER", "4"}};
    for (int seat = 1; seat <= 4; ++seat)
      o.put_strings.push_back({"PLAYER_" + std::to_string(seat) + "_NAME", kNames[seat - 1]});
    run_ = flow::start(o);
    run_->run_until(0.5);
  }
  ~LudoNames() override { engine::set_asset_folder(saved_); }

  // Finds a label by its text, which works because the four names differ; null if none shows that
  // name. The popup shows the same names again, so its test goes through place_label instead.
  engine::Label* label_of(int seat) {
    for (auto* l : flow::nodes_of<engine::Label>(run_->engine().director().running_scene()))
      if (l->text() == kNames[seat - 1]) return l;
    return nullptr;
  }

  static engine::Rect world_box(engine::Node& n) {
    return n.node_to_world().apply({{0, 0}, n.content_size()});
  }

  std::string saved_;
  std::unique_ptr<platform::HeadlessRun> run_;
};

// Under each name's box the board shows its coloured band, never the white
// inner yard or the cream track.
TEST_F(LudoNames, EachNameStandsOnItsYardsColouredBand) {
  SDL_Surface* read = IMG_Load((std::string(QM_ASSETS_DIR) + "/PA_GameBoard.png").c_str());
  ASSERT_TRUE(read) << IMG_GetError();
  SDL_Surface* board = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  ASSERT_TRUE(board);
  // The board is centred at (384, 512), unscaled.
  const float left = 384 - board->w / 2.0f, top = 512 + board->h / 2.0f;
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Label* label = label_of(seat);
    ASSERT_TRUE(label) << "seat " << seat;
    const engine::Rect box = world_box(*label);
    int pale = 0, outside = 0;
    for (float y = box.min_y(); y < box.max_y(); ++y)
      for (float x = box.min_x(); x < box.max_x(); ++x) {
        // World y grows upwards but image rows count downwards, so the row is taken from the top
        // edge: a point 30.5 below it reads row 30.
        int px = static_cast<int>(x - left), py = static_cast<int>(top - y);
        if (px < 0 || py < 0 || px >= board->w || py >= board->h) {
          ++outside;
          continue;
        }
        // Rows are stepped by pitch, in bytes, as a surface may pad them beyond 4 bytes a pixel.
        const Uint8* p = static_cast<const Uint8*>(board->pixels) + py * board->pitch + px * 4;
        // All three channels must be high. Blue has the lower limit, so a cream of 230, 225, 205
        // counts as pale too.
        pale += p[0] > 215 && p[1] > 215 && p[2] > 200;
      }
    EXPECT_EQ(pale, 0) << "seat " << seat;
    EXPECT_EQ(outside, 0) << "seat " << seat;
  }
  SDL_FreeSurface(board);
}

// The drawn letters stay inside the name's box however long the name.
TEST_F(LudoNames, EachNameIsDrawnWholeInsideItsBox) {
  platform::OffscreenRenderer offscreen(768, 1024);
  auto frame = [&] {
    offscreen.frames().draw(run_->engine().director());
    SDL_Surface* s = offscreen.pixels();
    const auto* first = static_cast<const Uint32*>(s->pixels);
    return std::vector<Uint32>(first, first + s->h * s->pitch / 4);
  };
  const std::vector<Uint32> shown = frame();
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Label* label = label_of(seat);
    ASSERT_TRUE(label) << "seat " << seat;
    // The run does not advance between the two frames, so the pixels that differ are the ones this
    // label draws.
    label->set_visible(false);
    const std::vector<Uint32> without = frame();
    label->set_visible(true);
    const engine::Rect box = world_box(*label);
    int inside = 0, beyond = 0;
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 768; ++x) {
        std::size_t i = static_cast<std::size_t>(y * 768 + x);
        if (shown[i] == without[i]) continue;
        // Compares the pixel's centre in world units: row 0 lies at y 1023.5 and row 1023 at 0.5.
        bool in = box.contains({x + 0.5f, 1023.5f - y});
        (in ? inside : beyond) += 1;
      }
    // Without a least number of changed pixels, a name that is not drawn at all would pass the
    // check below.
    EXPECT_GT(inside, 300) << "seat " << seat;
    EXPECT_EQ(beyond, 0) << "seat " << seat;
  }
}

// Four long names on the result popup: each stays inside the panel's rim and
// clear of the token beside it.
TEST_F(LudoNames, ThePopupsNamesStayInsideThePanelBesideTheirTokens) {
  Ludo* ludo = dynamic_cast<Ludo*>(flow::screen(*run_));
  ASSERT_TRUE(ludo);
  // The popup's labels and tokens are indexed by place, so giving each seat the place of its own
  // number lets one index serve for both.
  for (int seat = 1; seat <= 4; ++seat) ludo->seat_place[seat] = seat;
  ludo->popup(0);
  run_->run_until(2);
  ASSERT_TRUE(ludo->result_panel);
  const engine::Rect panel = world_box(*ludo->result_panel);
  constexpr float kRim = 14;
  for (int seat = 1; seat <= 3; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    engine::Label* name = ludo->place_label[seat];
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), kNames[seat - 1]);
    const engine::Rect box = world_box(*name);
    EXPECT_GE(box.min_x(), panel.min_x() + kRim);
    EXPECT_LE(box.max_x(), panel.max_x() - kRim);
    EXPECT_FALSE(box.intersects(world_box(*ludo->result_token[seat])));
  }
}

}  // namespace
