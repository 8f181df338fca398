#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "art/generator/canvas.h"

namespace art::gen::scene {

// The puzzle picture's size; scene coordinates run over it, y down.
constexpr float kWidth = 740, kHeight = 752;

constexpr Rgba kInk{40, 30, 55, 255};
constexpr Rgba kBlack{30, 25, 35, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

struct Disc {
  Point at;
  float r = 0;
};

// Shapes in the picture's own coordinates, each laid over a dark copy
// `outline` pixels larger so that it reads as an outlined cut-out.
class Pen {
 public:
  Pen(Canvas& c, Point corner, float outline = 6) : c_(c), corner_(corner), outline_(outline) {}

  // The same pen without an outline, or with a thin one for small details.
  Pen plain() const { return {c_, corner_, 0}; }
  Pen thin() const { return {c_, corner_, 3.5f}; }

  void rect(Point min, Point max, Rgba fill) const { rounded(min, max, 0, fill); }
  void rounded(Point min, Point max, float radius, Rgba fill) const;
  void circle(Point at, float r, Rgba fill) const;
  void ellipse(Point at, float rx, float ry, Rgba fill) const;
  void ring(Point at, float r, float thickness, Rgba fill) const;
  // A thick stroke with round ends.
  void line(Point a, Point b, float thickness, Rgba fill) const;
  void polygon(std::span<const Point> points, Rgba fill) const;
  // Strokes from point to point, not closed.
  void stroke(std::span<const Point> points, float thickness, Rgba fill) const;
  void polygon(std::initializer_list<Point> points, Rgba fill) const {
    polygon(std::span<const Point>(points.begin(), points.size()), fill);
  }
  void star(Point at, float outer, float inner, int tips, float turn_degrees, Rgba fill) const;
  // Overlapping discs under one outline (clouds, wool, tree tops).
  void blob(std::span<const Disc> discs, Rgba fill) const;
  void blob(std::initializer_list<Disc> discs, Rgba fill) const {
    blob(std::span<const Disc>(discs.begin(), discs.size()), fill);
  }

 private:
  Point at(Point p) const { return corner_ + p; }

  Canvas& c_;
  Point corner_;
  float outline_;
};

// Well-spread points of a rectangle for scattered detail: point i of a
// low-discrepancy sequence, shifted by `seed`.
Point scatter(int i, Point min, Point max, float seed = 0);

// The point `r` from `centre` in the direction `degrees` (0 is right, 90 is down).
Point around(Point centre, float r, float degrees);

// Points along an ellipse from `from` to `to` degrees (0 is right, 90 is
// down), ends included.
std::vector<Point> arc(Point centre, float rx, float ry, float from_degrees, float to_degrees,
                       int steps = 24);

// Point p mirrored about the vertical line x = axis when side < 0.
inline Point side_of(float axis, float side, Point p) { return {axis + side * (p.x - axis), p.y}; }

}  // namespace art::gen::scene
