#include "platform/desktop/sdl_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/drawing.h"
#include "platform/desktop/pixel_blend.h"
#include "platform/desktop/target_switch.h"

namespace platform {

namespace {

constexpr long kRasterFramesKept = 120;
constexpr float kStraight = 1e-4f;
constexpr double kStraightDegrees = 0.01;

unsigned char scaled(unsigned char value, unsigned char opacity) {
  return static_cast<unsigned char>(value * opacity / 255);
}

SDL_FPoint at(engine::Vec2 p) { return {p.x, p.y}; }

}  // namespace

engine::Affine design_to_pixels(engine::Size design, int width, int height) {
  return {static_cast<float>(width) / design.width,    0, 0,
          -static_cast<float>(height) / design.height, 0, static_cast<float>(height)};
}

// Our blending keeps no alpha: a drawing saved with its transparency is
// left to SDL.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* frame)
    : renderer_(renderer), frame_(frame && frame->format->Amask == 0 ? frame : nullptr), bank_(renderer) {}

SdlCanvas::~SdlCanvas() {
  for (Raster& r : rasters_) SDL_DestroyTexture(r.image.texture);
}

// SDL's software renderer has two sound paths for textures: the plain
// blit and the turning one. Its textured triangles read outside large
// textures, so they are never used; a skewed transform (a turned node
// inside an unevenly scaled one) is drawn as its nearest rectangle.
void SdlCanvas::quad(const Image* image, const engine::Affine& m, engine::Rect area, Tint tint) {
  if (image && image->texture && on_target(m, area)) copy(*image, m, area, tint);
}

// Nodes parked far outside the frame would still cost a copy.
bool SdlCanvas::on_target(const engine::Affine& m, engine::Rect area) const {
  using engine::Vec2;
  const Vec2 corners[] = {
      m.apply(Vec2{area.min_x(), area.min_y()}), m.apply(Vec2{area.max_x(), area.min_y()}),
      m.apply(Vec2{area.min_x(), area.max_y()}), m.apply(Vec2{area.max_x(), area.max_y()})};
  SDL_Rect target{};
  SDL_RenderGetViewport(renderer_, &target);
  auto outside = [&](auto along, float low, float high) {
    return std::all_of(std::begin(corners), std::end(corners), [&](Vec2 p) { return along(p) < low; }) ||
           std::all_of(std::begin(corners), std::end(corners), [&](Vec2 p) { return along(p) > high; });
  };
  return !outside([](Vec2 p) { return p.x; }, 0, static_cast<float>(target.w)) &&
         !outside([](Vec2 p) { return p.y; }, 0, static_cast<float>(target.h));
}

void SdlCanvas::copy(const Image& image, const engine::Affine& m, engine::Rect area, Tint tint) {
  if (tint.a == 0 || m.determinant() == 0 || area.empty()) return;
  // Pixel steps along the picture's rows and down its columns.
  const engine::Vec2 across{m.a, m.b}, down{-m.c, -m.d};
  const float w = std::hypot(across.x, across.y) * area.size.width;
  const float h = std::hypot(down.x, down.y) * area.size.height;
  const engine::Vec2 centre =
      m.apply(engine::Vec2{area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2});
  double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
  // A mirrored picture is the unmirrored one turned and flipped top to bottom.
  const bool mirrored = m.determinant() > 0;
  SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  if (mirrored && std::abs(std::abs(degrees) - 180) < kStraightDegrees)
    degrees = 0, flip = SDL_FLIP_HORIZONTAL;
  if (std::abs(degrees) < kStraightDegrees) degrees = 0;

  const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  const bool straight = degrees == 0 && flip == SDL_FLIP_NONE;
  if (straight ? blend_into_frame(image, dst, tint) : blend_turned_into_frame(image, m, area, tint)) return;
  SDL_Texture* texture = image.texture;
  SDL_SetTextureBlendMode(texture, image.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  // Smoothing a turned picture costs the software renderer five times as
  // much; the game turns pictures by a few degrees at a time.
  SDL_SetTextureScaleMode(texture, degrees != 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (straight)
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, degrees, nullptr, flip);
}

bool SdlCanvas::blends_itself(const Image& image, Tint tint) const {
  return image.pixels && frame_ && (tint.r & tint.g & tint.b) == 255 && !SDL_GetRenderTarget(renderer_);
}

// The frame's pixels drawing may reach now: all of it, or its clip.
bool SdlCanvas::drawable(SDL_Rect& bounds) const {
  bounds = {0, 0, frame_->w, frame_->h};
  if (!SDL_RenderIsClipEnabled(renderer_)) return true;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  return SDL_IntersectRect(&bounds, &clip, &bounds);
}

// SDL's blitters blend two to three times slower than our own, and scale a
// blended picture through temporary surfaces on every copy: a see-through
// picture drawn untinted into the frame is blended from its own pixels, or
// from a copy of them kept at the size drawn.
bool SdlCanvas::blend_into_frame(const Image& image, const SDL_FRect& placed, Tint tint) {
  if (!blends_itself(image, tint)) return false;
  // Drawn at its own size give or take a rounding, it is copied pixel for
  // pixel; the software renderer truncates the placement so.
  const bool own_size = std::abs(placed.w - static_cast<float>(image.width)) < 0.5f &&
                        std::abs(placed.h - static_cast<float>(image.height)) < 0.5f;
  const SDL_Rect to{static_cast<int>(placed.x), static_cast<int>(placed.y),
                    own_size ? image.width : static_cast<int>(placed.w),
                    own_size ? image.height : static_cast<int>(placed.h)};
  SDL_Surface* source = own_size ? image.pixels : image.scaled->at(image.pixels, to.w, to.h, bank_.frame());
  if (!source) return false;
  SDL_Rect bounds{}, shown{};
  if (!drawable(bounds) || !SDL_IntersectRect(&to, &bounds, &shown)) return true;
  // What the renderer has queued lies beneath.
  SDL_RenderFlush(renderer_);
  PixelRows from{static_cast<std::uint32_t*>(source->pixels), source->pitch};
  from.pixels = from.row(shown.y - to.y) + (shown.x - to.x);
  PixelRows target{static_cast<std::uint32_t*>(frame_->pixels), frame_->pitch};
  target.pixels = target.row(shown.y) + shown.x;
  blend_over(from, target, shown.w, shown.h, {tint.a, true});
  return true;
}

// SDL's turning copy costs the software renderer several times our own:
// a turned or mirrored see-through picture is blended from its own pixels,
// each frame pixel taking the nearest picture pixel, as SDL's does.
bool SdlCanvas::blend_turned_into_frame(const Image& image, const engine::Affine& m, engine::Rect area,
                                        Tint tint) {
  if (!blends_itself(image, tint)) return false;
  using engine::Vec2;
  const engine::Rect reach = m.apply(area);
  const auto x0 = static_cast<int>(std::floor(reach.min_x())),
             y0 = static_cast<int>(std::floor(reach.min_y()));
  const SDL_Rect box{x0, y0, static_cast<int>(std::ceil(reach.max_x())) - x0,
                     static_cast<int>(std::ceil(reach.max_y())) - y0};
  SDL_Rect bounds{}, shown{};
  if (!drawable(bounds) || !SDL_IntersectRect(&box, &bounds, &shown)) return true;
  SDL_RenderFlush(renderer_);
  // Frame pixel centres back through the node's transform to picture pixels
  // (row 0 at the picture's top).
  const engine::Affine to_node = m.inverse();
  const float su = static_cast<float>(image.width) / area.size.width;
  const float sv = static_cast<float>(image.height) / area.size.height;
  const Vec2 first = to_node.apply(Vec2{shown.x + 0.5f, shown.y + 0.5f});
  const SourceMapping mapping{(first.x - area.min_x()) * su, to_node.a * su,  to_node.c * su,
                              (area.max_y() - first.y) * sv, -to_node.b * sv, -to_node.d * sv};
  PixelRows target{static_cast<std::uint32_t*>(frame_->pixels), frame_->pitch};
  target.pixels = target.row(shown.y) + shown.x;
  blend_mapped({static_cast<std::uint32_t*>(image.pixels->pixels), image.pixels->pitch}, image.width,
               image.height, mapping, target, shown.w, shown.h, tint.a);
  return true;
}

void SdlCanvas::fill(const engine::Affine& m, engine::Rect area, Tint tint) {
  if (tint.a == 0 || m.determinant() == 0 || area.empty()) return;
  using engine::Vec2;
  const Vec2 tl = m.apply(Vec2{area.min_x(), area.max_y()}), tr = m.apply(Vec2{area.max_x(), area.max_y()});
  const Vec2 bl = m.apply(Vec2{area.min_x(), area.min_y()}), br = m.apply(Vec2{area.max_x(), area.min_y()});
  SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (std::abs(m.b) < kStraight && std::abs(m.c) < kStraight) {
    const SDL_FRect dst{std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x),
                        std::abs(br.y - tl.y)};
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const SDL_Color c{tint.r, tint.g, tint.b, tint.a};
  const SDL_Vertex corners[4] = {
      {at(tl), c, {0, 0}}, {at(tr), c, {0, 0}}, {at(br), c, {0, 0}}, {at(bl), c, {0, 0}}};
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, corners, 4, triangles, 6);
}

void SdlCanvas::picture(const std::string& name, engine::Size size, const engine::Affine& world,
                        unsigned char opacity, engine::Color3 tint) {
  if (name.empty()) return;
  quad(&bank_.picture(name, size), view_.then_after(world), {{0, 0}, size},
       {tint.r, tint.g, tint.b, opacity});
}

void SdlCanvas::rect(engine::Size size, const engine::Affine& world, engine::Color4 color) {
  fill(view_.then_after(world), {{0, 0}, size}, {color.r, color.g, color.b, color.a});
}

void SdlCanvas::text(const std::string& text, const engine::TextStyle& style, engine::Size box,
                     const engine::Affine& world, unsigned char opacity) {
  if (text.empty() && !style.caret) return;
  const engine::Affine m = view_.then_after(world);
  // Pixels per unit up the text: glyphs are drawn at the size they show.
  const float k = std::hypot(m.c, m.d);
  if (!(k > 0)) return;
  int px = std::clamp(static_cast<int>(std::lround(style.size * k)), 1, 512);
  Image image = bank_.text(style.font, px, text, style.align);
  if (style.fit_width) {
    // The caret, when shown, needs room of its own after the text.
    const float room = box.width * k - (style.caret ? 3 * std::max(2.0f, style.size * 0.06f * k) : 0);
    // Glyphs do not shrink exactly in proportion: step down until it fits.
    for (int tries = 0; image.texture && image.width > room && px > 1 && tries < 8; ++tries) {
      px = std::max(1, std::min(px - 1, static_cast<int>(px * room / static_cast<float>(image.width))));
      image = bank_.text(style.font, px, text, style.align);
    }
  }
  const float w = static_cast<float>(image.width) / k;
  const float h = static_cast<float>(image.texture ? image.height : bank_.line_height(style.font, px)) / k;
  float x = 0;
  if (style.align == engine::TextAlign::center)
    x = (box.width - w) / 2;
  else if (style.align == engine::TextAlign::right)
    x = box.width - w;
  const float y = (box.height - h) / 2;

  if (style.selected) fill(m, {{x, y}, {w, h}}, {70, 130, 255, scaled(120, opacity)});
  if (image.texture)
    quad(&image, m, {{x, y}, {w, h}}, {style.color.r, style.color.g, style.color.b, opacity});
  if (style.caret) {
    const float thickness = std::max(2 / k, style.size * 0.06f);
    fill(m, {{x + w + thickness, y + h * 0.1f}, {thickness, h * 0.8f}},
         {style.color.r, style.color.g, style.color.b, opacity});
  }
}

void SdlCanvas::soft_dot(engine::Vec2 centre, float diameter, const engine::Affine& world,
                         engine::Color4 color) {
  const float r = diameter / 2;
  quad(&bank_.soft_dot(), view_.then_after(world), {{centre.x - r, centre.y - r}, {diameter, diameter}},
       {color.r, color.g, color.b, color.a});
}

void SdlCanvas::drawing(const std::shared_ptr<const engine::Drawing>& drawing, engine::Size size,
                        const engine::Affine& world, unsigned char opacity, engine::Color3 tint) {
  if (!drawing || drawing->empty()) return;
  quad(raster_of(drawing), view_.then_after(world), {{0, 0}, size}, {tint.r, tint.g, tint.b, opacity});
}

const Image* SdlCanvas::raster_of(const std::shared_ptr<const engine::Drawing>& drawing) {
  // Held by shared pointer, a drawing's address names it for as long as
  // the raster is kept.
  auto it =
      std::find_if(rasters_.begin(), rasters_.end(), [&](const Raster& r) { return r.drawing == drawing; });
  if (it == rasters_.end()) {
    Image image = rasterise(*drawing);
    if (!image.texture) return nullptr;
    it = rasters_.insert(rasters_.end(), {drawing, image, bank_.frame()});
  }
  it->last_used = bank_.frame();
  return &it->image;
}

Image SdlCanvas::rasterise(const engine::Drawing& drawing) {
  const int w = std::max(1, static_cast<int>(std::ceil(drawing.size().width)));
  const int h = std::max(1, static_cast<int>(std::ceil(drawing.size().height)));
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  const engine::Affine view = view_;
  {
    TargetSwitch into(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    view_ = {1, 0, 0, -1, 0, static_cast<float>(h)};
    drawing.replay(*this);
  }
  view_ = view;
  return {.texture = texture, .width = w, .height = h, .opaque = false};
}

void SdlCanvas::end_frame() {
  bank_.end_frame();
  std::erase_if(rasters_, [&](Raster& r) {
    if (bank_.frame() - r.last_used <= kRasterFramesKept) return false;
    SDL_DestroyTexture(r.image.texture);
    return true;
  });
}

}  // namespace platform
