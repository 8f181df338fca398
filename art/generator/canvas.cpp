/*
 * Draws anti-aliased shapes and text into an RGBA surface. Each shape hands a bounding box and a
 * signed distance function, negative inside, to one fill routine, which turns distance into
 * coverage and blends pixel by pixel. Text takes its faces from a shared font cache and blends
 * through the same path, using glyph alpha as coverage. Later drawing lies over earlier drawing,
 * so the order of calls matters.
 */
#include "art/generator/canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace art::gen {
namespace {

constexpr float kPi = 3.14159265358979f;

float length(Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }
float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

float segment_distance(Point p, Point a, Point b) {
  Point ab = b - a, ap = p - a;
  float len2 = dot(ab, ab);
  // Clamping keeps the nearest point between the ends, which gives lines round caps; a segment of
  // zero length counts as the point a.
  float t = len2 > 0 ? std::clamp(dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return length(ap - ab * t);
}

// Signed distance to a simple polygon: negative inside (even-odd rule).
float polygon_distance(Point p, std::span<const Point> v) {
  // Holds the squared distance to the nearest edge; the root is taken once, at the end.
  float d = dot(p - v[0], p - v[0]);
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Point e = v[j] - v[i], w = p - v[i];
    float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-12f), 0.0f, 1.0f);
    Point q = w - e * t;
    d = std::min(d, dot(q, q));
    // Counts edges crossed by a ray to the right. An edge counts only when its ends lie on
    // different sides of p.y, so horizontal edges drop out and the division never meets zero.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

// Faces of the one font library may be opened and closed by one thread at a time.
std::mutex& font_library() {
  static std::mutex lock;
  return lock;
}

}  // namespace

// The amount should lie within -1..1: at 0.5 a channel of 100 becomes 178, at -0.5 it becomes 50.
// Alpha is kept.
Rgba lighter(Rgba c, float amount) {
  std::uint8_t target = amount > 0 ? 255 : 0;
  float t = std::fabs(amount);
  return {mix(c.r, target, t), mix(c.g, target, t), mix(c.b, target, t), c.a};
}

Rgba with_alpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

Fonts::Fonts(Face default_face) : default_(default_face) {}

Fonts::~Fonts() {
  // Closing touches the library that all Fonts objects share, hence the lock; this must run before
  // SDL_ttf is shut down.
  std::lock_guard hold(font_library());
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* Fonts::at(const Face& face, int size, int outline) {
  // The outline is part of the key because SDL_ttf keeps it as state of the font. The cache is
  // searched outside the lock, so one Fonts object serves one thread at a time. Failures are not
  // cached and are tried again on the next call.
  auto key = std::make_tuple(std::string(face.file), face.index, size, outline);
  if (auto found = open_.find(key); found != open_.end()) return found->second;
  std::lock_guard hold(font_library());
  TTF_Font* font = TTF_OpenFontIndex(face.file, size, face.index);
  if (!font) return nullptr;
  if (outline > 0) TTF_SetFontOutline(font, outline);
  // Shaping joins Arabic letters and orders Devanagari vowel signs; it needs
  // the script and direction told, as the text does not say them.
  if (TTF_SetFontScriptName(font, face.script) != 0 ||
      TTF_SetFontDirection(font, face.right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) != 0) {
    TTF_CloseFont(font);
    return nullptr;
  }
  open_[key] = font;
  return font;
}

Canvas::Canvas(int width, int height, Fonts& fonts)
    : width_(width),
      height_(height),
      fonts_(fonts),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
  if (!surface_) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  SDL_FillRect(surface_, nullptr, 0);
}

Canvas::~Canvas() { SDL_FreeSurface(surface_); }

Rgba Canvas::pixel(int x, int y) const {
  // Rows are pitch bytes apart, which may be more than width * 4.
  const auto* px = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {px[0], px[1], px[2], px[3]};
}

void Canvas::set_pixel(int x, int y, Rgba c) {
  auto* px = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  px[0] = c.r;
  px[1] = c.g;
  px[2] = c.b;
  px[3] = c.a;
}

// Source-over blending with straight, not premultiplied, alpha. Opaque red at coverage 0.5 on an
// empty pixel stays full red with alpha 128; dividing by the resulting alpha is what keeps it from
// darkening. The early return also keeps that divisor above zero.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
  float sa = c.a / 255.0f * coverage;
  if (sa <= 0) return;
  auto* px = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  float da = px[3] / 255.0f;
  float oa = sa + da * (1 - sa);
  auto channel = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
  };
  px[0] = channel(c.r, px[0]);
  px[1] = channel(c.g, px[1]);
  px[2] = channel(c.b, px[2]);
  px[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

template <typename Distance>
void Canvas::fill(Point min, Point max, Rgba colour, Distance distance) {
  // The box grows by a pixel because the soft edge reaches half a pixel beyond the shape, and is
  // then clipped to the canvas, so blend needs no bounds check.
  int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1)));
  int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(max.x + 1)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(max.y + 1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // A pixel centre on the outline gets coverage 0.5, one half a pixel inside gets 1, and one
      // half a pixel outside gets 0.
      float coverage = std::clamp(0.5f - distance(Point{x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      if (coverage > 0) blend(x, y, colour, coverage);
    }
  }
}

void Canvas::vertical_gradient(Rgba top, Rgba bottom) {
  for (int y = 0; y < height_; ++y) {
    // The last row reaches t = 1 exactly; a canvas one row high takes the top colour.
    float t = height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0;
    Rgba c{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), mix(top.a, bottom.a, t)};
    for (int x = 0; x < width_; ++x) blend(x, y, c, 1);
  }
}

void Canvas::rect(Point min, Point max, Rgba colour) { rounded_rect(min, max, 0, colour); }

void Canvas::rounded_rect(Point min, Point max, float radius, Rgba colour) {
  Point centre = (min + max) * 0.5f;
  Point half = (max - min) * 0.5f;
  // A radius beyond half the shorter side is cut down: a 40 by 20 box with radius 15 gets 10.
  radius = std::min({radius, half.x, half.y});
  fill(min, max, colour, [&](Point p) {
    // Folds all four corners into one and measures from the corner circle's centre. In that 40 by
    // 20 box the middle gives q = (-10, 0) and so -10, its distance to the nearest long side.
    Point q{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
    Point outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  });
}

void Canvas::circle(Point c, float r, Rgba colour) {
  fill(c - Point{r, r}, c + Point{r, r}, colour, [&](Point p) { return length(p - c) - r; });
}

void Canvas::ellipse(Point c, float rx, float ry, Rgba colour) {
  float k = std::min(rx, ry);
  fill(c - Point{rx, ry}, c + Point{rx, ry}, colour, [&](Point p) {
    // An approximate distance, exact along the shorter axis. Both radii must be above zero.
    Point q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    return (length(q) - 1) * k;
  });
}

void Canvas::ring(Point c, float r, float thickness, Rgba colour) {
  // The band straddles the radius: r = 10 with thickness 4 covers 8 to 12.
  float half = thickness / 2;
  fill(c - Point{r + half, r + half}, c + Point{r + half, r + half}, colour,
       [&](Point p) { return std::fabs(length(p - c) - r) - half; });
}

void Canvas::line(Point a, Point b, float thickness, Rgba colour) {
  float half = thickness / 2;
  Point min{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half};
  Point max{std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
  fill(min, max, colour, [&](Point p) { return segment_distance(p, a, b) - half; });
}

void Canvas::polygon(std::span<const Point> points, Rgba colour) {
  // Fewer than three points enclose nothing and draw nothing.
  if (points.size() < 3) return;
  Point min = points[0], max = points[0];
  for (Point p : points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  fill(min, max, colour, [&](Point p) { return polygon_distance(p, points); });
}

std::vector<Point> star_points(Point c, float outer, float inner, int tips, float turn_degrees) {
  std::vector<Point> points;
  for (int i = 0; i < tips * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    // Outer and inner corners alternate at equal angles, 36 degrees apart for five tips. The -90
    // points the first one up, since y grows downwards.
    float a = (turn_degrees - 90) * kPi / 180 + i * kPi / tips;
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return points;
}

void Canvas::star(Point c, float outer, float inner, int tips, float turn_degrees, Rgba colour) {
  polygon(star_points(c, outer, inner, tips, turn_degrees), colour);
}

void Canvas::blit_text(SDL_Surface* glyphs, int left, int top, Rgba colour) {
  // The conversion puts alpha in byte 3, the only byte read; the glyphs' own colour is ignored.
  // The caller still owns and frees the glyphs.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  if (!argb) return;
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      int tx = left + x, ty = top + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      auto* g = static_cast<std::uint8_t*>(argb->pixels) + y * argb->pitch + x * 4;
      blend(tx, ty, colour, g[3] / 255.0f);
    }
  }
  SDL_FreeSurface(argb);
}

void Canvas::text(std::string_view text, Point centre, int size, Rgba colour, float max_width, int outline_px,
                  Rgba outline_colour, const Face* face) {
  std::string s(text);
  const Face& drawn_in = face ? *face : fonts_.default_face();
  TTF_Font* font = fonts_.at(drawn_in, size, 0);
  if (!font) throw std::runtime_error(std::string("cannot open the font ") + drawn_in.file + ": " + TTF_GetError());
  int w = 0, h = 0;
  TTF_SizeUTF8(font, s.c_str(), &w, &h);
  // Shrinks in proportion and measures again, as glyph widths do not scale exactly: size 40 at
  // width 400 with a limit of 300 retries at 30. Size 6 is the floor, where text may still be
  // wider than the limit.
  if (max_width > 0 && w > max_width && size > 6) {
    int smaller = std::max(6, static_cast<int>(size * max_width / w));
    return this->text(text, centre, smaller, colour, max_width, outline_px, outline_colour, face);
  }
  SDL_Color white{255, 255, 255, 255};
  // The outline goes first so the fill covers its inner part; each is centred by its own size, as
  // the outlined glyphs are larger.
  if (outline_px > 0) {
    if (SDL_Surface* back = TTF_RenderUTF8_Blended(fonts_.at(drawn_in, size, outline_px), s.c_str(), white)) {
      blit_text(back, static_cast<int>(std::lround(centre.x - back->w / 2.0f)),
                static_cast<int>(std::lround(centre.y - back->h / 2.0f)), outline_colour);
      SDL_FreeSurface(back);
    }
  }
  if (SDL_Surface* front = TTF_RenderUTF8_Blended(font, s.c_str(), white)) {
    blit_text(front, static_cast<int>(std::lround(centre.x - front->w / 2.0f)),
              static_cast<int>(std::lround(centre.y - front->h / 2.0f)), colour);
    SDL_FreeSurface(front);
  }
}

void Canvas::clear_rect(Point min, Point max) {
  int x0 = std::max(0, static_cast<int>(std::lround(min.x))), x1 = std::min(width_, static_cast<int>(std::lround(max.x)));
  int y0 = std::max(0, static_cast<int>(std::lround(min.y))), y1 = std::min(height_, static_cast<int>(std::lround(max.y)));
  for (int y = y0; y < y1; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    // Writes zeros directly, since blending a transparent colour would change nothing.
    std::fill(row + x0 * 4, row + x1 * 4, std::uint8_t{0});
  }
}

// Turns the picture by 180 degrees in place, swapping each pixel with its opposite.
void Canvas::turn_half() {
  auto* pixels = static_cast<std::uint32_t*>(surface_->pixels);
  int stride = surface_->pitch / 4;
  for (int y = 0; y < (height_ + 1) / 2; ++y) {
    // With an odd height the middle row is its own partner, so only its left half is walked; going
    // across all of it would swap every pair back.
    int last_x = (y == height_ - 1 - y) ? width_ / 2 : width_;
    for (int x = 0; x < last_x; ++x) std::swap(pixels[y * stride + x], pixels[(height_ - 1 - y) * stride + (width_ - 1 - x)]);
  }
}

bool Canvas::save_png(const std::string& path, std::string& error) {
  if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
  error = IMG_GetError();
  return false;
}

}  // namespace art::gen
