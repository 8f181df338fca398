#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace art::gen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Point {
  float x = 0, y = 0;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
};

// Rgba with each channel moved towards white (amount > 0) or black (< 0).
Rgba lighter(Rgba c, float amount);
Rgba with_alpha(Rgba c, std::uint8_t a);

// The corners of a star: `tips` points, the first straight up when not turned.
std::vector<Point> star_points(Point centre, float outer, float inner, int tips, float turn_degrees);

// A font file and how text in it is shaped: the face within a collection,
// the script (an ISO 15924 tag such as "Arab") and the writing direction.
struct Face {
  const char* file = "";
  int index = 0;
  const char* script = "Latn";
  bool right_to_left = false;
};

// Every face at every size asked for, opened once; text without a face of
// its own is drawn in the default one.
class Fonts {
 public:
  explicit Fonts(Face default_face);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  const Face& default_face() const { return default_; }
  // Null when the font file cannot be opened.
  TTF_Font* at(const Face& face, int size, int outline);

 private:
  Face default_;
  std::map<std::tuple<std::string, int, int, int>, TTF_Font*> open_;
};

// A transparent RGBA picture with anti-aliased flat shapes. Coordinates are
// pixels from the top-left corner, y down; a pixel's centre is at +0.5.
class Canvas {
 public:
  Canvas(int width, int height, Fonts& fonts);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Point centre() const { return {width_ / 2.0f, height_ / 2.0f}; }
  Fonts& fonts() const { return fonts_; }

  // Pixels copied as they are, without blending; (x, y) must lie inside.
  Rgba pixel(int x, int y) const;
  void set_pixel(int x, int y, Rgba colour);

  void vertical_gradient(Rgba top, Rgba bottom);
  void rect(Point min, Point max, Rgba colour);
  void rounded_rect(Point min, Point max, float radius, Rgba colour);
  void circle(Point centre, float radius, Rgba colour);
  void ellipse(Point centre, float rx, float ry, Rgba colour);
  void ring(Point centre, float radius, float thickness, Rgba colour);
  void line(Point a, Point b, float thickness, Rgba colour);
  // Any simple polygon, convex or not.
  void polygon(std::span<const Point> points, Rgba colour);
  void star(Point centre, float outer, float inner, int tips, float turn_degrees, Rgba colour);
  // Centred text, shrunk to max_width when wider; an outline of outline_px
  // pixels in outline_colour is drawn behind it when outline_px > 0. Drawn
  // in `face`, or in the default face when none is given.
  void text(std::string_view text, Point centre, int size, Rgba colour, float max_width = 0, int outline_px = 0,
            Rgba outline_colour = {0, 0, 0, 255}, const Face* face = nullptr);
  // Punches a fully transparent rectangle (the phone's screen opening).
  void clear_rect(Point min, Point max);
  void turn_half();

  // False with SDL's message in `error` when the file cannot be written.
  bool save_png(const std::string& path, std::string& error);

 private:
  template <typename Distance>
  void fill(Point min, Point max, Rgba colour, Distance distance);
  void blend(int x, int y, Rgba colour, float coverage);
  void blit_text(SDL_Surface* glyphs, int left, int top, Rgba colour);

  int width_;
  int height_;
  Fonts& fonts_;
  SDL_Surface* surface_;
};

}  // namespace art::gen
