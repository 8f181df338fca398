#include "art/jigsaw_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "art/level_homes.h"
#include "art/pictures.h"

namespace jigsaw {
namespace {

// Knob radii tried, largest first, and the places along an edge, as fractions
// of its length, middle first. In the tray, at scale 0.35, the smallest knob
// is still 8 pixels across.
constexpr std::array kTabRadii{34.0f, 29.0f, 24.0f};
constexpr std::array kTabPlaces{0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f};
// The knob's centre lies this many radii past the shared edge, so its neck
// is narrower than the knob and the piece holds its neighbour.
constexpr float kKnobOffset = 0.8f;
// Room kept around a knob: it never touches a third piece or the outline.
constexpr float kTabMargin = 10;
// Edge pixels a shared edge needs before it gets a tab.
constexpr std::size_t kShortestTabbedEdge = 110;
// Rounds of evening out the pieces' areas, on a grid of this step.
constexpr int kBalanceRounds = 30;
constexpr int kBalanceStep = 4;
// How far a round moves a weight per unit of area off the mean, and the most
// a weight may move a piece's edges, in the distance's units (2.4 at a corner
// of its picture).
constexpr float kBalanceRate = 0.05f, kMostWeight = 0.4f;

struct Point {
  float x, y;
};
struct HalfSize {
  float w, h;
};
struct Piece {
  Point home;
  HalfSize half;
};
using Pieces = std::array<Piece, kPieces>;
// Each piece's weight is added to its distances: a heavier piece takes less.
using Weights = std::array<float, kPieces>;

// Half square, following the piece's box, and half round, so edges do not
// run in long diagonals.
float distance(const Piece& piece, float x, float y) {
  float u = std::fabs(x - piece.home.x) / piece.half.w, v = std::fabs(y - piece.home.y) / piece.half.h;
  return std::max(u, v) + std::sqrt(u * u + v * v);
}

bool in_box(const Piece& piece, int x, int y) {
  return x >= piece.home.x - piece.half.w && x < piece.home.x + piece.half.w &&
         y >= piece.home.y - piece.half.h && y < piece.home.y + piece.half.h;
}

bool in_picture(int x, int y) { return x >= 0 && y >= 0 && x < kPictureWidth && y < kPictureHeight; }

std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kPictureWidth + x); }

// The nearest piece, by weighted distance, whose picture holds (x, y); -1 for none.
int nearest_piece(const Pieces& pieces, const Weights& weights, int x, int y) {
  float best_distance = 0;
  int best = -1;
  for (int i = 0; i < kPieces; ++i) {
    const Piece& piece = pieces[static_cast<std::size_t>(i)];
    if (!in_box(piece, x, y)) continue;
    float d = distance(piece, x + 0.5f, y + 0.5f) + weights[static_cast<std::size_t>(i)];
    if (best < 0 || d < best_distance) best = i, best_distance = d;
  }
  return best;
}

// Lightens any piece whose home a neighbour would take, until it is its own.
void keep_homes(const Pieces& pieces, Weights& weights) {
  for (int i = 0; i < kPieces; ++i) {
    Point home = pieces[static_cast<std::size_t>(i)].home;
    while (nearest_piece(pieces, weights, static_cast<int>(home.x), static_cast<int>(home.y)) != i)
      weights[static_cast<std::size_t>(i)] -= kBalanceRate;
  }
}

// Weights that bring the pieces' areas closer together: a piece larger than
// the mean grows heavier and yields ground to its neighbours, as far as
// their pictures reach.
Weights balanced_weights(const Pieces& pieces) {
  Weights weights{};
  for (int round = 0; round < kBalanceRounds; ++round) {
    std::array<float, kPieces> area{};
    float total = 0;
    for (int y = 0; y < kPictureHeight; y += kBalanceStep)
      for (int x = 0; x < kPictureWidth; x += kBalanceStep)
        if (int owner = nearest_piece(pieces, weights, x, y); owner >= 0)
          ++area[static_cast<std::size_t>(owner)], ++total;
    for (std::size_t i = 0; i < weights.size(); ++i)
      weights[i] =
          std::clamp(weights[i] + kBalanceRate * (area[i] * kPieces / total - 1), -kMostWeight, kMostWeight);
    keep_homes(pieces, weights);
  }
  return weights;
}

std::vector<std::int8_t> nearest_owners(const Pieces& pieces, const Weights& weights) {
  std::vector<std::int8_t> owner(static_cast<std::size_t>(kPictureWidth * kPictureHeight), -1);
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      owner[index(x, y)] = static_cast<std::int8_t>(nearest_piece(pieces, weights, x, y));
  return owner;
}

// Pixels no piece holds in a gap narrower than kNarrowestGap between two
// picture pixels, across or down.
std::vector<bool> narrow_gaps(const std::vector<std::int8_t>& owner) {
  std::vector<bool> narrow(owner.size(), false);
  auto scan = [&](int start, int step, int length) {
    auto at = [&](int k) { return static_cast<std::size_t>(start + step * k); };
    for (int k = 0; k < length;) {
      bool gap = owner[at(k)] < 0;
      int end = k;
      while (end < length && (owner[at(end)] < 0) == gap) ++end;
      if (gap && k > 0 && end < length && end - k < kNarrowestGap)
        for (int j = k; j < end; ++j) narrow[at(j)] = true;
      k = end;
    }
  };
  for (int y = 0; y < kPictureHeight; ++y) scan(y * kPictureWidth, 1, kPictureWidth);
  for (int x = 0; x < kPictureWidth; ++x) scan(x, kPictureWidth, kPictureHeight);
  return narrow;
}

// Marks every pixel within `reach` of a marked one, across and down: the
// marks grown into squares.
std::vector<bool> grown(const std::vector<bool>& marked, int reach) {
  auto grow = [&](const std::vector<bool>& in, int step, int length, auto position) {
    std::vector<bool> out(in.size(), false);
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (!in[i]) continue;
      int at = position(i);
      for (int k = std::max(0, at - reach); k <= std::min(length - 1, at + reach); ++k)
        out[i + static_cast<std::size_t>((k - at) * step)] = true;
    }
    return out;
  };
  auto column = [](std::size_t i) { return static_cast<int>(i % kPictureWidth); };
  auto row = [](std::size_t i) { return static_cast<int>(i / kPictureWidth); };
  return grow(grow(marked, 1, kPictureWidth, column), kPictureWidth, kPictureHeight, row);
}

// No slit between pieces, which would look like a piece that does not fit:
// the picture gives up a square band around it, so what no piece reaches is
// a wide bay. Square, so that the bay's end is as wide as the bay.
void open_narrow_gaps(std::vector<std::int8_t>& owner) {
  std::vector<bool> cleared = grown(narrow_gaps(owner), kNarrowestGap / 2);
  for (std::size_t i = 0; i < owner.size(); ++i)
    if (cleared[i]) owner[i] = -1;
}

// What the widening left narrow where two of its bays meet at a slant is
// filled from the pieces beside it whose pictures hold it.
void fill_narrow_gaps(std::vector<std::int8_t>& owner, const Pieces& pieces) {
  for (bool filled = true; filled;) {
    filled = false;
    std::vector<bool> narrow = narrow_gaps(owner);
    std::vector<std::int8_t> before = owner;
    for (int y = 0; y < kPictureHeight; ++y)
      for (int x = 0; x < kPictureWidth; ++x) {
        if (!narrow[index(x, y)]) continue;
        for (auto [nx, ny] :
             {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
          if (!in_picture(nx, ny) || before[index(nx, ny)] < 0) continue;
          if (!in_box(pieces[static_cast<std::size_t>(before[index(nx, ny)])], x, y)) continue;
          owner[index(x, y)] = before[index(nx, ny)];
          filled = true;
          break;
        }
      }
  }
}

// The points between neighbouring pixels of two pieces, by pair of pieces.
std::map<std::pair<int, int>, std::vector<Point>> shared_edges(const Cut& cut) {
  std::map<std::pair<int, int>, std::vector<Point>> edges;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      int a = cut.owner_at(x, y);
      if (a < 0) continue;
      for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
        if (!in_picture(nx, ny)) continue;
        int b = cut.owner_at(nx, ny);
        if (b < 0 || b == a) continue;
        edges[std::minmax(a, b)].push_back({(x + nx) / 2.0f + 0.5f, (y + ny) / 2.0f + 0.5f});
      }
    }
  }
  return edges;
}

struct EdgeFrame {
  Point middle;
  Point normal;  // from the pair's first piece towards its second
};

float squared(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// The direction along the points of `edge` within `reach` of `at` (all of
// them for a reach of 0), in radians.
float direction_near(const std::vector<Point>& edge, Point at, float reach) {
  float sxx = 0, syy = 0, sxy = 0;
  for (Point p : edge) {
    if (reach > 0 && squared(p, at) > reach * reach) continue;
    sxx += (p.x - at.x) * (p.x - at.x);
    syy += (p.y - at.y) * (p.y - at.y);
    sxy += (p.x - at.x) * (p.y - at.y);
  }
  return 0.5f * std::atan2(2 * sxy, sxx - syy);
}

// The edge point at `fraction` of the way along the edge, and the direction
// across the edge there.
std::optional<EdgeFrame> frame_at(const std::vector<Point>& edge, float fraction, const Cut& cut,
                                  std::pair<int, int> pair, float radius) {
  float along = direction_near(edge, edge.front(), 0);
  auto position = [&](Point p) { return p.x * std::cos(along) + p.y * std::sin(along); };
  std::vector<Point> sorted = edge;
  std::sort(sorted.begin(), sorted.end(), [&](Point a, Point b) { return position(a) < position(b); });
  Point middle = sorted[static_cast<std::size_t>(fraction * static_cast<float>(sorted.size() - 1))];
  float local = direction_near(edge, middle, 1.5f * radius);
  Point normal{-std::sin(local), std::cos(local)};
  int px = static_cast<int>(std::floor(middle.x + normal.x * radius));
  int py = static_cast<int>(std::floor(middle.y + normal.y * radius));
  if (!in_picture(px, py)) return std::nullopt;
  if (cut.owner_at(px, py) == pair.first) {
    normal = {-normal.x, -normal.y};
  } else if (cut.owner_at(px, py) != pair.second) {
    return std::nullopt;
  }
  return EdgeFrame{middle, normal};
}

// Calls `visit(x, y, distance)` for every pixel whose centre lies within
// `radius` of `centre`; stops and answers false when a visit does.
template <typename Visit>
bool each_pixel_within(Point centre, float radius, Visit visit) {
  int x0 = static_cast<int>(std::floor(centre.x - radius)),
      x1 = static_cast<int>(std::ceil(centre.x + radius));
  int y0 = static_cast<int>(std::floor(centre.y - radius)),
      y1 = static_cast<int>(std::ceil(centre.y + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y);
      if (d <= radius && !visit(x, y, d)) return false;
    }
  }
  return true;
}

class TabCutter {
 public:
  TabCutter(Cut& cut, const Pieces& pieces) : cut_(cut), pieces_(pieces), claimed_(cut.owner.size(), false) {}

  // One tab on the edge between the pair: the first place along the edge,
  // middle first, where a knob of either piece fits whole.
  void cut_edge(const std::vector<Point>& edge, std::pair<int, int> pair, bool first_has_knob) {
    for (float radius : kTabRadii) {
      for (float fraction : kTabPlaces) {
        std::optional<EdgeFrame> frame = frame_at(edge, fraction, cut_, pair, radius);
        if (!frame) continue;
        for (bool first : {first_has_knob, !first_has_knob}) {
          if (first ? try_tab(*frame, pair.first, pair.second, 1, radius)
                    : try_tab(*frame, pair.second, pair.first, -1, radius))
            return;
        }
      }
    }
  }

 private:
  bool try_tab(const EdgeFrame& frame, int knob, int blank, float towards_blank, float radius) {
    float offset = kKnobOffset * radius * towards_blank;
    Point centre{frame.middle.x + frame.normal.x * offset, frame.middle.y + frame.normal.y * offset};
    bool fits = each_pixel_within(centre, radius + kTabMargin, [&](int x, int y, float d) {
      if (!in_picture(x, y) || claimed_[index(x, y)]) return false;
      int owner = cut_.owner_at(x, y);
      if (owner != knob && owner != blank) return false;
      Point blank_home = pieces_[static_cast<std::size_t>(blank)].home;
      if (x == static_cast<int>(blank_home.x) && y == static_cast<int>(blank_home.y)) return false;
      return d > radius || in_box(pieces_[static_cast<std::size_t>(knob)], x, y);
    });
    if (!fits) return false;
    each_pixel_within(centre, radius + kTabMargin, [&](int x, int y, float d) {
      claimed_[index(x, y)] = true;
      if (d <= radius) cut_.owner[index(x, y)] = static_cast<std::int8_t>(knob);
      return true;
    });
    cut_.tabs.push_back({knob, blank, centre.x, centre.y, radius});
    return true;
  }

  Cut& cut_;
  const Pieces& pieces_;
  std::vector<bool> claimed_;
};

// The pixels of one piece four-connected to (x, y), marked in `component`.
int fill_component(const Cut& cut, int x, int y, std::vector<int>& component, int label) {
  int piece = cut.owner_at(x, y), size = 0;
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    if (!in_picture(px, py) || component[index(px, py)] >= 0 || cut.owner_at(px, py) != piece) continue;
    component[index(px, py)] = label;
    ++size;
    todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
  return size;
}

// Bits of a piece cut off from its main part (a pixel touching it only at a
// corner) go to a neighbouring piece whose picture holds them, or to none,
// so every piece is one shape.
void join_strays(Cut& cut, const Pieces& pieces) {
  std::vector<int> component(cut.owner.size(), -1), sizes;
  std::array<int, kPieces> main_part{};
  main_part.fill(-1);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      int piece = cut.owner_at(x, y);
      if (piece < 0 || component[index(x, y)] >= 0) continue;
      int label = static_cast<int>(sizes.size());
      sizes.push_back(fill_component(cut, x, y, component, label));
      int& main = main_part[static_cast<std::size_t>(piece)];
      if (main < 0 || sizes.back() > sizes[static_cast<std::size_t>(main)]) main = label;
    }
  }
  auto in_main = [&](int x, int y) {
    int piece = cut.owner_at(x, y);
    return piece >= 0 && component[index(x, y)] == main_part[static_cast<std::size_t>(piece)];
  };
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      if (cut.owner_at(x, y) < 0 || in_main(x, y)) continue;
      std::int8_t next = -1;
      for (auto [nx, ny] :
           {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
        if (!in_picture(nx, ny) || !in_main(nx, ny)) continue;
        std::int8_t neighbour = cut.owner[index(nx, ny)];
        if (in_box(pieces[static_cast<std::size_t>(neighbour)], x, y)) next = neighbour;
      }
      cut.owner[index(x, y)] = next;
    }
  }
}

// True if a pixel no piece holds lies in a narrow gap or in a hole that the
// picture surrounds: a crack a child would take for a missing piece.
bool has_crack(const Cut& cut) {
  std::vector<bool> narrow = narrow_gaps(cut.owner);
  if (std::find(narrow.begin(), narrow.end(), true) != narrow.end()) return true;
  std::vector<bool> open(cut.owner.size(), false);
  std::vector<std::pair<int, int>> todo;
  for (int x = 0; x < kPictureWidth; ++x) todo.insert(todo.end(), {{x, 0}, {x, kPictureHeight - 1}});
  for (int y = 0; y < kPictureHeight; ++y) todo.insert(todo.end(), {{0, y}, {kPictureWidth - 1, y}});
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (!in_picture(x, y) || open[index(x, y)] || cut.owner_at(x, y) >= 0) continue;
    open[index(x, y)] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (std::size_t i = 0; i < open.size(); ++i)
    if (cut.owner[i] < 0 && !open[i]) return true;
  return false;
}

Cut cut_with(const Pieces& pieces, const Weights& weights, int level) {
  Cut cut{nearest_owners(pieces, weights), {}};
  open_narrow_gaps(cut.owner);
  // A widened gap may cut a bit off a piece.
  join_strays(cut, pieces);
  fill_narrow_gaps(cut.owner, pieces);
  TabCutter cutter(cut, pieces);
  for (const auto& [pair, edge] : shared_edges(cut)) {
    if (edge.size() < kShortestTabbedEdge) continue;
    // Knobs alternate between the two sides from pair to pair and level to level.
    cutter.cut_edge(edge, pair, (pair.first + pair.second + level) % 2 == 0);
  }
  join_strays(cut, pieces);
  return cut;
}

struct PieceSize {
  int width, height;
};

// Each piece's picture size, as the picture table gives it.
std::array<PieceSize, kPieces> piece_sizes(int level) {
  std::array<PieceSize, kPieces> sizes{};
  for (int i = 0; i < kPieces; ++i) {
    std::string name =
        "JigsawView_Level" + std::to_string(level) + "_shape_" + std::to_string(i + 1) + ".png";
    art::PictureSize size = *art::picture_size(name);
    sizes[static_cast<std::size_t>(i)] = {static_cast<int>(size.width), static_cast<int>(size.height)};
  }
  return sizes;
}

}  // namespace

PicturePixel picture_pixel(int design_x, int design_y) {
  return {design_x - (kPictureCentreX - kPictureWidth / 2), kPictureCentreY + kPictureHeight / 2 - design_y};
}

Cut cut_level(int level) {
  Pieces pieces{};
  std::array<PieceSize, kPieces> sizes = piece_sizes(level);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Home& home = kHomes[static_cast<std::size_t>(level - 1)][i];
    PicturePixel at = picture_pixel(home.x, home.y);
    pieces[i] = {{static_cast<float>(at.x), static_cast<float>(at.y)},
                 {static_cast<float>(sizes[i].width) / 2, static_cast<float>(sizes[i].height) / 2}};
  }
  Cut cut = cut_with(pieces, balanced_weights(pieces), level);
  // Evened-out pieces whose bits would leave a crack give way to plain nearest homes.
  if (has_crack(cut)) cut = cut_with(pieces, Weights{}, level);
  return cut;
}

}  // namespace jigsaw
