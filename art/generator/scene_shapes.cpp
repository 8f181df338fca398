/*
 * Turns picture coordinates into canvas calls and computes the point sets that scenes draw with. A
 * Pen adds its corner once, right at the canvas call, so star and stroke hand unshifted points on
 * to polygon and line. Dark outline shapes go down first, and the fill then covers their inside.
 */
#include "art/generator/scene_shapes.h"

#include <cmath>

namespace art::gen::scene {
namespace {

constexpr float kPi = 3.14159265358979f;

// Floor, unlike truncation, keeps negative input in range too: -0.25 gives 0.75.
float fraction(float v) { return v - std::floor(v); }

}  // namespace

void Pen::rounded(Point min, Point max, float radius, Rgba fill) const {
  if (outline_ > 0) {
    Point o{outline_, outline_};
    c_.rounded_rect(at(min) - o, at(max) + o, radius + outline_, kInk);
  }
  c_.rounded_rect(at(min), at(max), radius, fill);
}

void Pen::circle(Point p, float r, Rgba fill) const {
  if (outline_ > 0) c_.circle(at(p), r + outline_, kInk);
  c_.circle(at(p), r, fill);
}

void Pen::ellipse(Point p, float rx, float ry, Rgba fill) const {
  if (outline_ > 0) c_.ellipse(at(p), rx + outline_, ry + outline_, kInk);
  c_.ellipse(at(p), rx, ry, fill);
}

void Pen::ring(Point p, float r, float thickness, Rgba fill) const {
  if (outline_ > 0) c_.ring(at(p), r, thickness + 2 * outline_, kInk);
  c_.ring(at(p), r, thickness, fill);
}

void Pen::line(Point a, Point b, float thickness, Rgba fill) const {
  if (outline_ > 0) c_.line(at(a), at(b), thickness + 2 * outline_, kInk);
  c_.line(at(a), at(b), thickness, fill);
}

void Pen::polygon(std::span<const Point> points, Rgba fill) const {
  // Also keeps size() - 1 below from wrapping on an empty span.
  if (points.size() < 3) return;
  std::vector<Point> placed;
  placed.reserve(points.size());
  for (Point p : points) placed.push_back(at(p));
  // Round-ended strokes along the edges give an even outline at every corner.
  if (outline_ > 0) {
    // Starting j at the last point adds the closing edge.
    for (std::size_t i = 0, j = placed.size() - 1; i < placed.size(); j = i++) {
      c_.line(placed[j], placed[i], 2 * outline_, kInk);
    }
  }
  c_.polygon(placed, fill);
}

void Pen::stroke(std::span<const Point> points, float thickness, Rgba fill) const {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], thickness, fill);
}

void Pen::star(Point p, float outer, float inner, int tips, float turn_degrees, Rgba fill) const {
  polygon(star_points(p, outer, inner, tips, turn_degrees), fill);
}

// Needs two passes: in one, a later disc's ink would cut across earlier fills.
void Pen::blob(std::span<const Disc> discs, Rgba fill) const {
  if (outline_ > 0) {
    for (const Disc& d : discs) c_.circle(at(d.at), d.r + outline_, kInk);
  }
  for (const Disc& d : discs) c_.circle(at(d.at), d.r, fill);
}

Point around(Point centre, float r, float degrees) {
  float a = degrees * kPi / 180;
  return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}

// Returns steps + 1 points, so steps must be above zero; a `from` larger than `to` walks the curve
// backwards.
std::vector<Point> arc(Point centre, float rx, float ry, float from_degrees, float to_degrees, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    float a = (from_degrees + (to_degrees - from_degrees) * i / steps) * kPi / 180;
    points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return points;
}

Point scatter(int i, Point min, Point max, float seed) {
  // The plastic-number sequence covers a rectangle evenly without clumps.
  float u = fraction(0.5f + seed + 0.7548777f * static_cast<float>(i));
  // For i = 1 and seed 0, u is about 0.255 and v 0.070, giving (188.6, 52.5) over the whole
  // picture.
  float v = fraction(0.5f + seed * 0.37f + 0.5698403f * static_cast<float>(i));
  return {min.x + u * (max.x - min.x), min.y + v * (max.y - min.y)};
}

}  // namespace art::gen::scene
