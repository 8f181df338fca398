#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Size {
  float width = 0;
  float height = 0;
  friend bool operator==(Size a, Size b) = default;
};

struct Color3 {
  unsigned char r = 255, g = 255, b = 255;
  friend bool operator==(Color3 a, Color3 b) = default;
};

struct Color4 {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};

// Axis-aligned box. Edges count as inside; a box without area (a node at
// scale 0) contains nothing and overlaps nothing.
struct Rect {
  Vec2 origin;
  Size size;

  float min_x() const { return origin.x; }
  float min_y() const { return origin.y; }
  float max_x() const { return origin.x + size.width; }
  float max_y() const { return origin.y + size.height; }
  bool empty() const { return !(size.width > 0) || !(size.height > 0); }

  bool contains(Vec2 p) const {
    return !empty() && p.x >= min_x() && p.x <= max_x() && p.y >= min_y() && p.y <= max_y();
  }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && min_x() <= o.max_x() && o.min_x() <= max_x() &&
           min_y() <= o.max_y() && o.min_y() <= max_y();
  }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this * o: apply o first, then this.
  Affine then_after(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float determinant() const { return a * d - b * c; }

  // A degenerate transform (scale 0 somewhere) has no inverse; points map to
  // infinity so that no box test can succeed.
  Affine inverse() const {
    float det = determinant();
    if (det == 0) {
      float inf = INFINITY;
      return {0, 0, 0, 0, inf, inf};
    }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  Rect apply(const Rect& r) const {
    Vec2 p[4] = {apply(r.origin), apply(Vec2{r.max_x(), r.min_y()}), apply(Vec2{r.min_x(), r.max_y()}),
                 apply(Vec2{r.max_x(), r.max_y()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
};

}  // namespace engine
