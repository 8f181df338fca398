// The generated puzzle pieces against the level pictures they were cut from.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "art/jigsaw_cut.h"
#include "art/level_homes.h"
#include "art/pictures.h"

namespace {

// Plain ints, so that channel differences can go below zero. The default is fully transparent
// black, which stands for no picture here.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// A PNG read into straight RGBA.
class Picture {
 public:
  // A failed load leaves the surface null, so ok() must be checked before the size or a pixel is
  // read. Converting to RGBA32 fixes the byte order to r, g, b, a, whatever format the PNG had.
  explicit Picture(const std::string& name) {
    SDL_Surface* loaded = IMG_Load((std::string(QM_ASSETS_DIR) + "/" + name).c_str());
    if (!loaded) return;
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgba at(int x, int y) const {
    // Rows are stepped by pitch, not by width times 4, because SDL may pad them.
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

// `top` drawn over `under`, as the renderer blends pictures.
Rgba over(Rgba top, Rgba under) {
  double ta = top.a / 255.0, ua = under.a / 255.0, oa = ta + ua * (1 - ta);
  // With both pixels clear there is no colour to work out, and the division below would be by
  // zero.
  if (oa <= 0) return {};
  // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
  // resulting alpha. For 200 at alpha 51 over an opaque 100: 200 * 0.2 + 100 * 0.8 = 120.
  auto channel = [&](int t, int u) { return static_cast<int>((t * ta + u * ua * (1 - ta)) / oa + 0.5); };
  return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b),
          static_cast<int>(oa * 255 + 0.5)};
}

bool near(Rgba a, Rgba b) {
  // Leaves room for rounding in blended values.
  constexpr int kSlack = 2;
  return std::abs(a.r - b.r) <= kSlack && std::abs(a.g - b.g) <= kSlack && std::abs(a.b - b.b) <= kSlack &&
         std::abs(a.a - b.a) <= kSlack;
}

std::string piece_name(int level, int piece) {
  return "JigsawView_Level" + std::to_string(level) + "_shape_" + std::to_string(piece) + ".png";
}

// The eleven pieces of a level, each placed as the game places it: the
// centre of its picture on its home.
struct Level {
  explicit Level(int level) : hint("JigsawView_Level" + std::to_string(level) + "_hint.png") {
    for (int i = 0; i < jigsaw::kPieces; ++i) {
      pieces.push_back(std::make_unique<Picture>(piece_name(level, i + 1)));
      const jigsaw::Home& home =
          jigsaw::kHomes[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(i)];
      // Homes are in the game's coordinates and are turned into picture pixels first. The corner
      // is then the centre less half the size, rounded down: centre 200 and width 101 give 150.
      jigsaw::PicturePixel centre = jigsaw::picture_pixel(home.x, home.y);
      // A piece that failed to load adds no corner, which shifts the later ones. Corners match
      // pieces by index only when ok() is true, so check that before calling piece_at.
      if (pieces.back()->ok())
        corners.push_back({centre.x - pieces.back()->width() / 2, centre.y - pieces.back()->height() / 2});
    }
  }
  bool ok() const {
    if (!hint.ok()) return false;
    for (const auto& p : pieces)
      if (!p->ok()) return false;
    return true;
  }
  // Piece i's pixel over picture pixel (x, y); transparent outside its picture.
  Rgba piece_at(std::size_t i, int x, int y) const {
    int px = x - corners[i].x, py = y - corners[i].y;
    if (px < 0 || py < 0 || px >= pieces[i]->width() || py >= pieces[i]->height()) return {};
    return pieces[i]->at(px, py);
  }

  Picture hint;
  std::vector<std::unique_ptr<Picture>> pieces;
  std::vector<jigsaw::PicturePixel> corners;
};

TEST(JigsawPieces, PiecesAtTheirHomesMakeUpTheHintAndNeverOverlap) {
  for (int level = 1; level <= jigsaw::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Level l(level);
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.hint.width(), jigsaw::kPictureWidth);
    ASSERT_EQ(l.hint.height(), jigsaw::kPictureHeight);
    // Pixels are counted and the totals checked at the end, so a bad cut gives a few numbers
    // instead of a failure for each pixel.
    int differing = 0, shared = 0, visible = 0;
    for (int y = 0; y < jigsaw::kPictureHeight; ++y) {
      for (int x = 0; x < jigsaw::kPictureWidth; ++x) {
        Rgba board{};
        int owners = 0;
        for (std::size_t i = 0; i < l.pieces.size(); ++i) {
          Rgba p = l.piece_at(i, x, y);
          // Even the faintest alpha makes a piece an owner, so soft edges may not overlap either.
          owners += p.a > 0;
          board = over(p, board);
        }
        shared += owners > 1;
        // Alpha is compared as well: where no piece reaches, the hint must be clear too.
        differing += !near(board, l.hint.at(x, y));
        visible += l.hint.at(x, y).a > 0;
      }
    }
    // No pinholes: a left-out pixel is never surrounded by the picture.
    int pinholes = 0;
    // The outermost rows and columns are left out, as their pixels lack one of the four
    // neighbours.
    for (int y = 1; y + 1 < jigsaw::kPictureHeight; ++y)
      for (int x = 1; x + 1 < jigsaw::kPictureWidth; ++x)
        pinholes += l.hint.at(x, y).a == 0 && l.hint.at(x - 1, y).a > 0 && l.hint.at(x + 1, y).a > 0 &&
                    l.hint.at(x, y - 1).a > 0 && l.hint.at(x, y + 1).a > 0;
    EXPECT_EQ(pinholes, 0);
    // Nothing of a piece shows beyond the picture's edges.
    int outside = 0;
    // The pass above visits only pixels of the picture, so anything sticking out past its edges
    // has to be looked for from the pieces' side.
    for (std::size_t i = 0; i < l.pieces.size(); ++i)
      for (int y = 0; y < l.pieces[i]->height(); ++y)
        for (int x = 0; x < l.pieces[i]->width(); ++x) {
          int px = l.corners[i].x + x, py = l.corners[i].y + y;
          bool inside = px >= 0 && py >= 0 && px < jigsaw::kPictureWidth && py < jigsaw::kPictureHeight;
          outside += !inside && l.pieces[i]->at(x, y).a > 0;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(shared, 0);
    // The picture's outline may leave out corners no piece reaches, not more.
    EXPECT_GT(visible, jigsaw::kPictureWidth * jigsaw::kPictureHeight * 3 / 4);
  }
}

// Pixels of one piece reachable from its first one, four-connected.
int connected_from_first(const Picture& p) {
  std::vector<char> seen(static_cast<std::size_t>(p.width() * p.height()), 0);
  std::vector<std::pair<int, int>> todo;
  // Scans row by row and stops at the first visible pixel. A fully clear picture leaves the list
  // empty and the result 0.
  for (int i = 0; i < p.width() * p.height() && todo.empty(); ++i)
    if (p.at(i % p.width(), i / p.width()).a > 0) todo.push_back({i % p.width(), i / p.width()});
  int reached = 0;
  while (!todo.empty()) {
    // Copied out, since the entry is removed on the next line.
    auto [x, y] = todo.back();
    todo.pop_back();
    // Neighbours are pushed unchecked, so the bounds test has to come before the index into seen.
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height()) continue;
    char& s = seen[static_cast<std::size_t>(y * p.width() + x)];
    // A pixel can be pushed by several neighbours; the mark makes it count once and lets the loop
    // end.
    if (s || p.at(x, y).a == 0) continue;
    s = 1;
    ++reached;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return reached;
}

TEST(JigsawPieces, EveryPieceIsOneShapeWithItsHomeInside) {
  for (int level = 1; level <= jigsaw::kLevels; ++level) {
    for (int piece = 1; piece <= jigsaw::kPieces; ++piece) {
      SCOPED_TRACE(piece_name(level, piece));
      Picture p(piece_name(level, piece));
      ASSERT_TRUE(p.ok());
      int opaque = 0;
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) opaque += p.at(x, y).a > 0;
      // Without this an empty piece would pass the next check, with 0 equal to 0.
      EXPECT_GT(opaque, 0);
      // If the fill misses any visible pixel, the piece is in two or more parts.
      EXPECT_EQ(connected_from_first(p), opaque);
      // The picture's centre is what the game puts on the home, so it must belong to the piece
      // itself.
      EXPECT_GT(p.at(p.width() / 2, p.height() / 2).a, 0);
    }
  }
}

// Which piece shows at each picture pixel once all are home, from the
// pieces' own pixels: -1 where none does.
struct Owners {
  std::vector<int> piece;
  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= jigsaw::kPictureWidth || y >= jigsaw::kPictureHeight) return -1;
    return piece[static_cast<std::size_t>(y * jigsaw::kPictureWidth + x)];
  }
};

Owners owners_of(const Level& l) {
  Owners o{std::vector<int>(static_cast<std::size_t>(jigsaw::kPictureWidth * jigsaw::kPictureHeight), -1)};
  for (int y = 0; y < jigsaw::kPictureHeight; ++y)
    for (int x = 0; x < jigsaw::kPictureWidth; ++x)
      for (std::size_t i = 0; i < l.pieces.size(); ++i)
        if (l.piece_at(i, x, y).a > 0)
          o.piece[static_cast<std::size_t>(y * jigsaw::kPictureWidth + x)] = static_cast<int>(i);
  return o;
}

// A slit of board narrower than this between two parts of the picture looks
// like a piece that does not fit.
constexpr int kCrackWidth = 16;

// Pixels no piece holds that lie in a slit between pieces, across or down,
// or in a hole the picture surrounds.
int cracks(const Owners& o) {
  const int w = jigsaw::kPictureWidth, h = jigsaw::kPictureHeight;
  int found = 0;
  auto held_within = [&](int x, int y, int dx, int dy) {
    for (int k = 1; k < kCrackWidth; ++k)
      if (o.at(x + dx * k, y + dy * k) >= 0) return k;
    return 0;
  };
  std::vector<char> open(static_cast<std::size_t>(w * h), 0);
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (o.at(x, y) >= 0) continue;
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) todo.push_back({x, y});
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        int a = held_within(x, y, dx, dy), b = held_within(x, y, -dx, -dy);
        if (a && b && a + b - 1 < kCrackWidth) {
          ++found;
          break;
        }
      }
    }
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || o.at(x, y) >= 0) continue;
    char& seen = open[static_cast<std::size_t>(y * w + x)];
    if (seen) continue;
    seen = 1;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) found += o.at(x, y) < 0 && !open[static_cast<std::size_t>(y * w + x)];
  return found;
}

TEST(JigsawPieces, TheSolvedPictureHasNoCracks) {
  for (int level = 1; level <= jigsaw::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Level l(level);
    ASSERT_TRUE(l.ok());
    Owners o = owners_of(l);
    int cut = 0;
    for (int p : o.piece) cut += p < 0;
    RecordProperty("level_" + std::to_string(level) + "_cut_permille",
                   std::to_string(cut * 1000 / static_cast<int>(o.piece.size())));
    EXPECT_EQ(cracks(o), 0);
  }
}

// Piece pixels on a circle of `radius` around (cx, cy), by piece.
std::array<int, jigsaw::kPieces> on_circle(const Owners& o, float cx, float cy, float radius, int& samples) {
  std::array<int, jigsaw::kPieces> count{};
  constexpr int kSteps = 90;
  samples = kSteps;
  for (int k = 0; k < kSteps; ++k) {
    double a = 2 * 3.14159265 * k / kSteps;
    int p = o.at(static_cast<int>(std::floor(cx + radius * std::cos(a))),
                 static_cast<int>(std::floor(cy + radius * std::sin(a))));
    if (p >= 0) ++count[static_cast<std::size_t>(p)];
  }
  return count;
}

// Neighbours sharing a long edge hold each other with a rounded tab: in the
// pieces' pixels, a disc of one piece (the knob) that lies in the other (the
// blank), which surrounds it but for its neck.
TEST(JigsawPieces, LongSharedEdgesCarryATabInThePiecesPixels) {
  constexpr int kLongEdge = 200;
  for (int level = 1; level <= jigsaw::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Level l(level);
    ASSERT_TRUE(l.ok());
    Owners o = owners_of(l);
    using PairCounts = std::array<std::array<int, jigsaw::kPieces>, jigsaw::kPieces>;
    PairCounts edge{}, tabs{};
    for (int y = 0; y < jigsaw::kPictureHeight; ++y)
      for (int x = 0; x < jigsaw::kPictureWidth; ++x)
        for (int n : {o.at(x + 1, y), o.at(x, y + 1)}) {
          int a = o.at(x, y);
          if (a >= 0 && n >= 0 && a != n)
            ++edge[static_cast<std::size_t>(std::min(a, n))][static_cast<std::size_t>(std::max(a, n))];
        }
    for (const jigsaw::Tab& t : jigsaw::cut_level(level).tabs) {
      SCOPED_TRACE("knob of piece " + std::to_string(t.knob_piece + 1) + " in piece " +
                   std::to_string(t.blank_piece + 1));
      int samples = 0;
      auto inside = on_circle(o, t.centre_x, t.centre_y, t.radius - 2, samples);
      EXPECT_EQ(inside[static_cast<std::size_t>(t.knob_piece)], samples);
      // Beyond the knob, much of the way round (three quarters on a straight
      // edge, less at a bend), the blank's piece.
      auto beyond = on_circle(o, t.centre_x, t.centre_y, t.radius + 3, samples);
      EXPECT_GT(beyond[static_cast<std::size_t>(t.blank_piece)], samples * 2 / 5);
      ++tabs[static_cast<std::size_t>(std::min(t.knob_piece, t.blank_piece))]
            [static_cast<std::size_t>(std::max(t.knob_piece, t.blank_piece))];
    }
    for (std::size_t a = 0; a < edge.size(); ++a)
      for (std::size_t b = a + 1; b < edge.size(); ++b) {
        if (edge[a][b] < kLongEdge) continue;
        EXPECT_EQ(tabs[a][b], 1) << "pieces " << a + 1 << " and " << b + 1 << " share " << edge[a][b]
                                 << " edge pixels";
      }
  }
}

}  // namespace
