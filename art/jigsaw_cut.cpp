#include "art/jigsaw_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "art/level_homes.h"

namespace jigsaw {
namespace {

// Knob radii tried, largest first, and the places along an edge, as fractions
// of its length, middle first.
constexpr std::array kTabRadii{21.0f, 16.0f, 12.0f};
constexpr std::array kTabPlaces{0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f};
// The knob's centre lies this many radii past the shared edge, so its neck
// is narrower than the knob and the piece holds its neighbour.
constexpr float kKnobOffset = 0.8f;
// Room kept around a knob: it never touches a third piece or the outline.
constexpr float kTabMargin = 10;
// Edge pixels a shared edge needs before it gets a tab.
constexpr std::size_t kShortestTabbedEdge = 110;

struct Point {
  float x, y;
};
struct HalfSize {
  float w, h;
};
using Homes = std::array<Point, kPieces>;

// Half square, following the piece's box, and half round, so edges do not
// run in long diagonals.
float distance(Point home, float x, float y, HalfSize half) {
  float u = std::fabs(x - home.x) / half.w, v = std::fabs(y - home.y) / half.h;
  return std::max(u, v) + std::sqrt(u * u + v * v);
}

bool in_box(Point home, int x, int y, HalfSize half) {
  return x >= home.x - half.w && x < home.x + half.w && y >= home.y - half.h && y < home.y + half.h;
}

bool in_picture(int x, int y) { return x >= 0 && y >= 0 && x < kPictureWidth && y < kPictureHeight; }

// Each pixel goes to the nearest home whose piece picture holds it.
std::vector<std::int8_t> nearest_owners(const Homes& homes, HalfSize half) {
  std::vector<std::int8_t> owner(static_cast<std::size_t>(kPictureWidth * kPictureHeight), -1);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      float best_distance = 0;
      std::int8_t& best = owner[static_cast<std::size_t>(y * kPictureWidth + x)];
      for (int i = 0; i < kPieces; ++i) {
        Point home = homes[static_cast<std::size_t>(i)];
        if (!in_box(home, x, y, half)) continue;
        float d = distance(home, x + 0.5f, y + 0.5f, half);
        if (best < 0 || d < best_distance) best = static_cast<std::int8_t>(i), best_distance = d;
      }
    }
  }
  return owner;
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

std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kPictureWidth + x); }

class TabCutter {
 public:
  TabCutter(Cut& cut, const Homes& homes, HalfSize half)
      : cut_(cut), homes_(homes), half_(half), claimed_(cut.owner.size(), false) {}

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
      Point blank_home = homes_[static_cast<std::size_t>(blank)];
      if (x == static_cast<int>(blank_home.x) && y == static_cast<int>(blank_home.y)) return false;
      return d > radius || in_box(homes_[static_cast<std::size_t>(knob)], x, y, half_);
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
  const Homes& homes_;
  HalfSize half_;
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
void join_strays(Cut& cut, const Homes& homes, HalfSize half) {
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
        if (in_box(homes[static_cast<std::size_t>(neighbour)], x, y, half)) next = neighbour;
      }
      cut.owner[index(x, y)] = next;
    }
  }
}

}  // namespace

PicturePixel picture_pixel(int design_x, int design_y) {
  return {design_x - (kPictureCentreX - kPictureWidth / 2), kPictureCentreY + kPictureHeight / 2 - design_y};
}

Cut cut_level(int level, int piece_width, int piece_height) {
  Homes homes{};
  for (int i = 0; i < kPieces; ++i) {
    const Home& home = kHomes[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(i)];
    PicturePixel at = picture_pixel(home.x, home.y);
    homes[static_cast<std::size_t>(i)] = {static_cast<float>(at.x), static_cast<float>(at.y)};
  }
  HalfSize half{piece_width / 2.0f, piece_height / 2.0f};
  Cut cut{nearest_owners(homes, half), {}};
  TabCutter cutter(cut, homes, half);
  for (const auto& [pair, edge] : shared_edges(cut)) {
    if (edge.size() < kShortestTabbedEdge) continue;
    // Knobs alternate between the two sides from pair to pair and level to level.
    cutter.cut_edge(edge, pair, (pair.first + pair.second + level) % 2 == 0);
  }
  join_strays(cut, homes, half);
  return cut;
}

}  // namespace jigsaw
