#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/generator/level_art.h"
#include "art/generator/painters.h"
#include "art/generator/widgets.h"
#include "art/level_homes.h"

namespace art::gen {
namespace {

void puzzle_background(Canvas& c, Numbers) {
  c.vertical_gradient({255, 220, 240, 255}, {200, 230, 255, 255});
  for (int i = 0; i < 36; ++i) {
    Point at{static_cast<float>((i * 211) % 768), static_cast<float>((i * 373) % 1024)};
    c.star(at, 9, 4, 5, i * 7.0f, with_alpha(bright(i), 120));
  }
}

// The board above the tray and the tray shelf below it, over the puzzle's
// background: the two are always drawn together, one on the other, and a
// frame with nothing to let through is copied instead of blended.
void frame(Canvas& c, Numbers n) {
  puzzle_background(c, n);
  c.rounded_rect({14, 6}, {754, 772}, 30, colour::brown);
  c.rounded_rect({28, 20}, {740, 758}, 22, {255, 250, 235, 210});
  c.rounded_rect({6, 790}, {762, 1018}, 26, {150, 95, 50, 170});
  c.rounded_rect({16, 800}, {752, 1008}, 20, {255, 240, 210, 120});
}

// The level's picture where its pieces cover it, transparent elsewhere, so
// the preview and the solved board show the same picture.
void hint(Canvas& c, Numbers n) {
  const LevelArt& art = level_art(n.first, c.fonts());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (art.cut.owner_at(x, y) >= 0) c.set_pixel(x, y, art.at(x, y));
}

// The pixels of the level's picture that belong to the piece, placed so that
// the picture's centre lies on the piece's home.
void piece(Canvas& c, Numbers n) {
  if (n.first < 1 || n.first > jigsaw::kLevels || n.second < 1 || n.second > jigsaw::kPieces) return;
  const LevelArt& art = level_art(n.first, c.fonts());
  const jigsaw::Home& home = jigsaw::kHomes[n.first - 1][n.second - 1];
  jigsaw::PicturePixel centre = jigsaw::picture_pixel(home.x, home.y);
  int left = centre.x - c.width() / 2, top = centre.y - c.height() / 2;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      int px = left + x, py = top + y;
      if (px < 0 || py < 0 || px >= jigsaw::kPictureWidth || py >= jigsaw::kPictureHeight) continue;
      if (art.cut.owner_at(px, py) == n.second - 1) c.set_pixel(x, y, art.at(px, py));
    }
  }
}

void app_icon(Canvas& c, Numbers) {
  c.rounded_rect({0, 0}, {57, 57}, 12, colour::purple);
  caption(c, "Q", {28.5f, 28.5f}, 36, 0, colour::yellow);
}

void video_ad(Canvas& c, Numbers) {
  round_button(c, colour::red);
  play_icon(c, {58, 45}, 46, colour::white);
  caption(c, "Video", {55, 82}, 17);
}

void camera_button(Canvas& c, Numbers) {
  round_button(c, colour::blue);
  camera_icon(c, c.centre(), 56, colour::white);
}

// The snapshot preview shows through the screen opening, which the picture
// leaves transparent: at scale 0.55 it frames the 384 x 696 preview.
void phone(Canvas& c, Numbers) {
  Rgba rose{235, 175, 160, 255};
  c.rounded_rect({0, 0}, {790, 1542}, 110, lighter(rose, -0.2f));
  c.rounded_rect({10, 10}, {780, 1532}, 100, rose);
  c.rounded_rect({40, 150}, {750, 1428}, 12, colour::ink);
  c.clear_rect({48, 158}, {742, 1420});
  c.rounded_rect({330, 70}, {460, 86}, 8, lighter(rose, -0.4f));
  c.circle({395, 1486}, 40, lighter(rose, -0.25f));
  c.circle({395, 1486}, 32, rose);
}

void menu_button(Canvas& c, Numbers) {
  round_button(c, colour::orange);
  bars_icon(c, {55, 45}, 50, colour::white);
  caption(c, "Menu", {55, 80}, 18);
}

void share_first(Canvas& c, Numbers) {
  round_button(c, colour::blue);
  c.circle({52, 46}, 12, colour::white);
  c.circle({80, 46}, 12, colour::white);
  c.rounded_rect({34, 60}, {98, 82}, 10, colour::white);
  caption(c, "Share", {65, 98}, 20);
}

void share_second(Canvas& c, Numbers) {
  round_button(c, colour::teal);
  c.rounded_rect({36, 30}, {94, 70}, 14, colour::white);
  std::array tail{Point{50, 68}, Point{64, 68}, Point{46, 82}};
  c.polygon(tail, colour::white);
  caption(c, "Post", {65, 98}, 20);
}

void video_share(Canvas& c, Numbers) {
  round_button(c, colour::red);
  play_icon(c, {68, 52}, 54, colour::white);
  caption(c, "Video", {65, 98}, 20);
}

void close(Canvas& c, Numbers) {
  round_button(c, colour::red);
  cross_icon(c, c.centre(), 70, colour::white);
}

void level_screen_background(Canvas& c, Numbers) {
  c.vertical_gradient({255, 170, 90, 255}, {255, 100, 160, 255});
  for (int i = 0; i < 24; ++i) {
    Point at{static_cast<float>((i * 157) % 768), static_cast<float>((i * 419) % 1024)};
    c.circle(at, 8.0f + i % 3 * 6, with_alpha(colour::white, 60));
  }
}

// The level's picture shrunk into the box from `min` to `max` over what is
// drawn there, each pixel the mean of the picture pixels it covers, inside
// rounded corners of `radius`.
void small_view(Canvas& c, const LevelArt& art, Point min, Point max, float radius) {
  Point size = max - min;
  for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
    for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
      float qx = std::max(std::fabs(x + 0.5f - (min.x + max.x) / 2) - size.x / 2 + radius, 0.0f);
      float qy = std::max(std::fabs(y + 0.5f - (min.y + max.y) / 2) - size.y / 2 + radius, 0.0f);
      float inside = std::clamp(radius + 0.5f - std::hypot(qx, qy), 0.0f, 1.0f);
      int x0 = static_cast<int>((x - min.x) * jigsaw::kPictureWidth / size.x);
      int x1 = static_cast<int>((x + 1 - min.x) * jigsaw::kPictureWidth / size.x);
      int y0 = static_cast<int>((y - min.y) * jigsaw::kPictureHeight / size.y);
      int y1 = static_cast<int>((y + 1 - min.y) * jigsaw::kPictureHeight / size.y);
      float sum[4] = {0, 0, 0, 0};
      for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
          Rgba p = art.shown(px, py);
          float a = p.a / 255.0f;
          sum[0] += p.r * a, sum[1] += p.g * a, sum[2] += p.b * a, sum[3] += a;
        }
      float cover = inside * sum[3] / static_cast<float>((x1 - x0) * (y1 - y0));
      if (cover <= 0) continue;
      Rgba under = c.pixel(x, y);
      auto mix = [&](float picture, std::uint8_t below) {
        return static_cast<std::uint8_t>(std::lround(picture / sum[3] * cover + below * (1 - cover)));
      };
      c.set_pixel(x, y, {mix(sum[0], under.r), mix(sum[1], under.g), mix(sum[2], under.b), under.a});
    }
  }
}

void level_frame(Canvas& c, Rgba face) {
  c.rounded_rect({0, 4}, {108, 108}, 22, lighter(face, -0.35f));
  c.rounded_rect({0, 0}, {108, 104}, 22, colour::white);
  c.rounded_rect({6, 6}, {102, 98}, 18, face);
}

// An open level shows its picture as the solved puzzle shows it, above its
// number, so the number hides none of it.
void level_open(Canvas& c, Numbers n) {
  Rgba face = bright(n.first);
  level_frame(c, face);
  c.rounded_rect({19, 8}, {89, 73}, 10, colour::cream);
  small_view(c, level_art(n.first, c.fonts()), {21, 9}, {87, 72}, 8);
  caption(c, std::to_string(n.first), {54, 86}, 24, 60);
}

// A locked level stays grey with its padlock; its picture is a surprise.
void level_locked(Canvas& c, Numbers n) {
  level_frame(c, colour::grey);
  caption(c, std::to_string(n.first), {54, 42}, 44, 90);
  lock_icon(c, {54, 80}, 30, colour::gold, colour::white);
}

void home(Canvas& c, Numbers) {
  round_button(c, colour::blue);
  house_icon(c, {45, 38}, 40, colour::white);
  caption(c, "Home", {45, 66}, 15);
}

constexpr std::array kPainters{
    Painter{"JigsawView_BG.png", puzzle_background},
    Painter{"JigsawView_Main_Frame.png", frame},
    Painter{"JigsawView_Level%d_hint.png", hint},
    Painter{"JigsawView_Level%d_shape_%d.png", piece},
    Painter{"Icon-57.png", app_icon},
    Painter{"Video_Ad.png", video_ad},
    Painter{"Camera-Button.png", camera_button},
    Painter{"IPhone_6S_Rose_Gold.png", phone},
    Painter{"Menu-Button.png", menu_button},
    Painter{"FaceBook_sharing.png", share_first},
    Painter{"Twitter_sharing.png", share_second},
    Painter{"video_ads_button.png", video_share},
    Painter{"Setting_close.png", close},
    Painter{"LevelScreen_level_bg.png", level_screen_background},
    Painter{"JigsawView_LevelBtn_%d_On.png", level_open},
    Painter{"JigsawView_LevelBtn_%d_Off.png", level_locked},
    Painter{"Setting_Home.png", home},
};

}  // namespace

std::span<const Painter> jigsaw_painters() { return kPainters; }

}  // namespace art::gen
