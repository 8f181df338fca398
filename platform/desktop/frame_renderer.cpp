#include "platform/desktop/frame_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "platform/desktop/pixel_blend.h"
#include "platform/desktop/target_switch.h"

namespace platform {

namespace {

// Tiles of the top-right fade: 64 design units square at the design size.
constexpr int kTileColumns = 12;
constexpr int kTileRows = 16;
// Share of the transition over which one tile shrinks away.
constexpr float kTileTime = 0.35f;
// How long a scene shown at once may keep the last frame on screen while its
// pictures load: a tenth of a second.
constexpr int kFramesHeld = 6;

// Points of the half row whose offset from the centre's column is
// `e` > 0 (pixels) and whose height above the centre is `u` lie at
// angle(e) = atan2(e, u) from straight up; it grows with e above the
// centre and shrinks below it. These give the e for which angle(e) <= limit.
struct Reach {
  float from = 0, to = 0;  // e in [from, to]
};
std::optional<Reach> reach_within(float u, float limit, float half_width) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  if (limit <= 0) return std::nullopt;
  if (u > 0) return limit >= kQuarter ? Reach{0, half_width} : Reach{0, u * std::tan(limit)};
  if (u < 0) {
    if (limit <= kQuarter) return std::nullopt;
    if (limit >= std::numbers::pi_v<float>) return Reach{0, half_width};
    return Reach{u * std::tan(limit), half_width};
  }
  if (limit >= kQuarter) return Reach{0, half_width};
  return std::nullopt;
}

engine::Affine scaled_about(engine::Vec2 pivot, float s) {
  return {s, 0, 0, s, pivot.x * (1 - s), pivot.y * (1 - s)};
}

}  // namespace

std::vector<PixelRun> swept_runs(int width, int height, int y, float sweep) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float cx = width / 2.0f, u = height / 2.0f - (y + 0.5f);
  std::vector<PixelRun> runs;
  auto add = [&](float x0, float x1) {
    const int first = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
    const int last = std::min(width - 1, static_cast<int>(std::floor(x1 - 0.5f)));
    if (first <= last) runs.push_back({first, last});
  };
  // The left half is seen from the other side: angle = 2 pi - angle(e),
  // so angle <= sweep where angle(e) >= 2 pi - sweep.
  if (sweep > kPi) {
    const float needed = 2 * kPi - sweep;
    const auto short_of = reach_within(u, needed, cx);
    if (!short_of)
      add(0, cx);
    else if (short_of->to < cx)
      add(0, cx - short_of->to);
    else if (short_of->from > 0)
      add(cx - short_of->from, cx);
  }
  if (const auto right = reach_within(u, sweep, cx)) add(cx + right->from, cx + std::min(right->to, cx));
  return runs;
}

FrameRenderer::FrameRenderer(SDL_Surface* frame) { draw_into_pixels(frame); }

FrameRenderer::FrameRenderer(SDL_Renderer* window_renderer) {
  if (!window_renderer) {
    draw_into_pixels(nullptr);
    return;
  }
  renderer_ = window_renderer;
  own_renderer_ = false;
  size_ = {static_cast<int>(engine::kDesignSize.width), static_cast<int>(engine::kDesignSize.height)};
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size_.width,
                              size_.height);
  if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0) {
    error_ = SDL_GetError();
    return;
  }
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
  canvas_ = std::make_unique<SdlCanvas>(renderer_);
}

void FrameRenderer::draw_into_pixels(SDL_Surface* frame) {
  // Without alpha, as the window is: copies between them are plain.
  if (!frame)
    frame = own_frame_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(engine::kDesignSize.width),
                                                        static_cast<int>(engine::kDesignSize.height), 32,
                                                        SDL_PIXELFORMAT_RGB888);
  frame_ = frame;
  if (frame_) {
    size_ = {frame_->w, frame_->h};
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
  }
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  canvas_ = std::make_unique<SdlCanvas>(renderer_, frame_);
}

FrameRenderer::~FrameRenderer() {
  if (scene_copy_) SDL_DestroyTexture(scene_copy_);
  canvas_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_ && own_renderer_) SDL_DestroyRenderer(renderer_);
  if (own_frame_) SDL_FreeSurface(own_frame_);
}

SDL_Surface* FrameRenderer::frame() {
  // Drawing is batched; the surface is up to date only once flushed.
  if (renderer_) SDL_RenderFlush(renderer_);
  return frame_;
}

bool FrameRenderer::present(SDL_Surface* output) {
  SDL_Surface* drawn = frame();
  if (!drawn || !output) return false;
  if (drawn == output) return true;
  SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
  if (drawn->w == output->w && drawn->h == output->h)
    return SDL_BlitSurface(drawn, nullptr, output, nullptr) == 0;
  // Smoothly; SDL smooths only between pixels of one format.
  if (drawn->format->format != output->format->format)
    return SDL_BlitScaled(drawn, nullptr, output, nullptr) == 0;
  return SDL_SoftStretchLinear(drawn, nullptr, output, nullptr) == 0;
}

void FrameRenderer::draw(const engine::Director& director) {
  if (!canvas_) return;
  // A scene shown at once, with no transition, must not appear half drawn:
  // the last frame stays a few frames while its pictures load, and then it
  // waits for them. Nodes added to a shown scene, and a scene coming in
  // behind a transition (a sliver at first), show each picture from the
  // frame it is loaded in instead of stalling the frame.
  engine::Scene* running = director.running_scene();
  const bool first_sight = !director.in_transition() && running && shown_.lock().get() != running;
  // A frame that keeps the last one on screen draws nothing: its time is the uploads'.
  canvas_->bank().take_loaded(first_sight ? kUploadTimeHeldFrame : kUploadTimePerFrame);
  if (first_sight && canvas_->bank().loading() && frames_held_ < kFramesHeld) {
    ++frames_held_;
    return;
  }
  frames_held_ = 0;
  if (running) shown_ = running->weak_from_this();
  const Output out = size_;
  // Made ahead, so the first transition does not pay for it.
  scene_copy();
  canvas_->set_view(design_to_pixels(director.visible_size(), out.width, out.height));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  canvas_->bank().set_waiting(first_sight);
  if (director.in_transition())
    draw_transition(director, out);
  else
    draw_scene(running);
  canvas_->bank().set_waiting(true);
  canvas_->end_frame();
}

void FrameRenderer::draw_scene(const engine::Scene* scene, const engine::Affine& placement) {
  if (scene) engine::draw_tree(*scene, *canvas_, placement);
}

void FrameRenderer::draw_transition(const engine::Director& director, Output out) {
  const float p = std::clamp(director.transition_progress(), 0.0f, 1.0f);
  switch (director.transition().kind) {
    case engine::TransitionKind::fade:
      return fade(director, p);
    case engine::TransitionKind::fade_tiles:
      return fade_tiles(director, p, out);
    case engine::TransitionKind::radial_wipe:
      return radial_wipe(director, p, out);
    case engine::TransitionKind::in_out:
      return in_out(director, p, out);
    case engine::TransitionKind::shrink_grow:
      return shrink_grow(director, p);
    case engine::TransitionKind::none:
      return draw_scene(director.running_scene());
  }
}

// The old scene darkens to black over the first half, the new one comes
// out of black over the second.
void FrameRenderer::fade(const engine::Director& director, float p) {
  const bool first_half = p < 0.5f;
  const float dark = first_half ? p * 2 : (1 - p) * 2;
  const auto alpha = static_cast<Uint8>(std::lround(255 * dark));
  // The frame starts black: all dark, there is nothing to draw.
  if (alpha == 255) return;
  draw_scene(first_half ? director.outgoing_scene() : director.running_scene());
  if (alpha > 0) darken(alpha);
}

// Black blended over the whole frame. In pixels we own it is done in
// place: the software renderer's blended fill costs several times as much.
void FrameRenderer::darken(std::uint8_t alpha) {
  if (SDL_Surface* drawn = frame()) {
    black_row_.assign(static_cast<std::size_t>(drawn->w), 0);
    blend_over({black_row_.data(), 0}, {static_cast<std::uint32_t*>(drawn->pixels), drawn->pitch}, drawn->w,
               drawn->h, {alpha, false});
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha);
  SDL_RenderFillRect(renderer_, nullptr);
}

// The old scene's tiles shrink away one after another, starting at the
// top-right corner, and uncover the new scene.
void FrameRenderer::fade_tiles(const engine::Director& director, float p, Output out) {
  auto shrink_of = [p](int row, int column) {
    const float far =
        static_cast<float>(kTileColumns - 1 - column + row) / (kTileColumns - 1 + kTileRows - 1);
    return std::clamp((p - far * (1 - kTileTime)) / kTileTime, 0.0f, 1.0f);
  };
  auto x_of = [&](int column) { return column * out.width / kTileColumns; };
  // The new scene shows only where tiles have begun to shrink: it is drawn
  // clipped to them (at first, the top-right corner alone).
  SDL_Rect uncovered{out.width, out.height, 0, 0};
  for (int row = 0; row < kTileRows; ++row)
    for (int column = 0; column < kTileColumns; ++column) {
      if (shrink_of(row, column) <= 0) continue;
      uncovered.x = std::min(uncovered.x, x_of(column));
      uncovered.y = std::min(uncovered.y, row * out.height / kTileRows);
      uncovered.w = std::max(uncovered.w, x_of(column + 1));
      uncovered.h = std::max(uncovered.h, (row + 1) * out.height / kTileRows);
    }
  uncovered.w -= uncovered.x;
  uncovered.h -= uncovered.y;
  SDL_Texture* old = kept_drawn(director.outgoing_scene());
  if (!old) return;
  if (uncovered.w > 0 && uncovered.h > 0) {
    SDL_RenderSetClipRect(renderer_, &uncovered);
    draw_scene(director.running_scene());
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  for (int row = 0; row < kTileRows; ++row) {
    const int y0 = row * out.height / kTileRows, y1 = (row + 1) * out.height / kTileRows;
    for (int column = 0; column < kTileColumns;) {
      const float shrink = shrink_of(row, column);
      // Whole tiles side by side go as one copy.
      int end = column + 1;
      while (shrink == 0 && end < kTileColumns && shrink_of(row, end) == 0) ++end;
      const int x0 = x_of(column), x1 = x_of(end);
      column = end;
      if (shrink >= 1) continue;
      SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
      const float s = 1 - shrink;
      // Truncated, as the software renderer places copies.
      SDL_Rect dst{static_cast<int>(x0 + (x1 - x0) * shrink / 2),
                   static_cast<int>(y0 + (y1 - y0) * shrink / 2), static_cast<int>((x1 - x0) * s),
                   static_cast<int>((y1 - y0) * s)};
      if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, old, &src, &dst);
    }
  }
}

// A hand sweeping clockwise from twelve o'clock uncovers the new scene.
void FrameRenderer::radial_wipe(const engine::Director& director, float p, Output out) {
  SDL_Texture* next = p > 0 ? kept_drawn(director.running_scene()) : nullptr;
  draw_scene(director.outgoing_scene());
  if (!next) return;
  // Row by row, as plain copies. Rows swept alike (all those the hand has
  // passed whole) go as one copy.
  const float sweep = p * 2 * std::numbers::pi_v<float>;
  std::vector<PixelRun> band;
  int band_top = 0;
  auto copy_band = [&](int bottom) {
    for (const PixelRun& run : band) {
      const SDL_Rect part{run.first, band_top, run.last - run.first + 1, bottom - band_top};
      SDL_RenderCopy(renderer_, next, &part, &part);
    }
  };
  for (int y = 0; y < out.height; ++y) {
    std::vector<PixelRun> runs = swept_runs(out.width, out.height, y, sweep);
    if (runs == band) continue;
    copy_band(y);
    band = std::move(runs);
    band_top = y;
  }
  copy_band(out.height);
}

// The new scene shows through a window that opens from the centre.
void FrameRenderer::in_out(const engine::Director& director, float p, Output out) {
  draw_scene(director.outgoing_scene());
  const int w = static_cast<int>(std::lround(out.width * p)),
            h = static_cast<int>(std::lround(out.height * p));
  if (w <= 0 || h <= 0) return;
  const SDL_Rect window{(out.width - w) / 2, (out.height - h) / 2, w, h};
  SDL_RenderSetClipRect(renderer_, &window);
  draw_scene(director.running_scene());
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// The old scene shrinks towards the left third while the new one grows out
// of the right third, slowing down as it ends.
void FrameRenderer::shrink_grow(const engine::Director& director, float p) {
  const float grown = 1 - (1 - p) * (1 - p);
  const engine::Size d = director.visible_size();
  draw_scene(director.outgoing_scene(), scaled_about({d.width / 3, d.height / 2}, 1 - grown));
  draw_scene(director.running_scene(), scaled_about({d.width * 2 / 3, d.height / 2}, grown));
}

SDL_Texture* FrameRenderer::scene_copy() {
  if (!scene_copy_) {
    scene_copy_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                    target_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING,
                                    size_.width, size_.height);
    if (scene_copy_) SDL_SetTextureBlendMode(scene_copy_, SDL_BLENDMODE_NONE);
    if (scene_copy_) SDL_SetTextureScaleMode(scene_copy_, SDL_ScaleModeNearest);
  }
  return scene_copy_;
}

// In pixels we own, a scene is drawn into the frame itself, where pictures
// are blended on the quick path, and copied out; on a window's renderer it
// is drawn into the scene copy as a target.
SDL_Texture* FrameRenderer::kept_drawn(const engine::Scene* scene) {
  SDL_Texture* copy = scene_copy();
  if (!copy) return nullptr;
  if (target_) {
    TargetSwitch into(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    draw_scene(scene);
    return copy;
  }
  draw_scene(scene);
  SDL_Surface* drawn = frame();
  SDL_UpdateTexture(copy, nullptr, drawn->pixels, drawn->pitch);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return copy;
}

}  // namespace platform
