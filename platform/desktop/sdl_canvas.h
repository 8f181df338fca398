#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "platform/desktop/texture_bank.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// Design units (768 x 1024, y up) stretched over `width` x `height` pixels
// (y down), each axis on its own.
engine::Affine design_to_pixels(engine::Size design, int width, int height);

// The canvas of the game on an SDL renderer: the one rasteriser behind the
// window, the headless shots and saved render textures.
//
// A picture goes from file to screen so: a PictureLoader worker decodes the
// file (decode_picture_file) when a scene is made; the TextureBank makes a
// texture of it between frames and keeps a see-through picture's pixels
// too; the canvas then draws it by one of three routes:
//   1. SDL's copy of the texture (SDL_RenderCopy, SDL_RenderCopyEx when
//      turned or mirrored): opaque pictures, tinted ones, text in colour,
//      recorded drawings, and everything on a window's GPU renderer;
//   2. our own blend of the decoded pixels into the frame: see-through
//      pictures drawn untinted at their own size, faded or not; turned or
//      mirrored ones take the nearest pixel, as SDL's turning copy does;
//   3. the same from a smooth copy of those pixels kept at the size drawn
//      (a few sizes per picture; beyond them, route 1).
// The FrameRenderer draws scenes and transitions into the design-size frame
// through this canvas; the GameWindow shows that frame stretched smoothly.
class SdlCanvas final : public engine::Canvas {
 public:
  // `frame`, when given, is the surface a software renderer draws into
  // while no render target is set: blended copies go straight into it when
  // it has no alpha channel.
  explicit SdlCanvas(SDL_Renderer* renderer, SDL_Surface* frame = nullptr);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Maps design units onto the pixels of the current render target.
  void set_view(const engine::Affine& view) { view_ = view; }
  const engine::Affine& view() const { return view_; }
  TextureBank& bank() { return bank_; }

  void picture(const std::string& name, engine::Size size, const engine::Affine& world, unsigned char opacity,
               engine::Color3 tint) override;
  void rect(engine::Size size, const engine::Affine& world, engine::Color4 color) override;
  void text(const std::string& text, const engine::TextStyle& style, engine::Size box,
            const engine::Affine& world, unsigned char opacity) override;
  void soft_dot(engine::Vec2 centre, float diameter, const engine::Affine& world,
                engine::Color4 color) override;
  void drawing(const std::shared_ptr<const engine::Drawing>& drawing, engine::Size size,
               const engine::Affine& world, unsigned char opacity, engine::Color3 tint) override;

  // Called once per drawn frame: lets go of what was not drawn lately.
  void end_frame();

 private:
  // Tint and opacity multiplied into each colour channel and alpha.
  struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  // `area` (node space) through `to_pixels`, filled with the whole image
  // or with the colour alone.
  void quad(const Image* image, const engine::Affine& to_pixels, engine::Rect area, Tint tint);
  // Whether `area` through `to_pixels` reaches into the render target.
  bool on_target(const engine::Affine& to_pixels, engine::Rect area) const;
  // The image over `area`, copied without blending where it is opaque and
  // shown in full.
  void copy(const Image& image, const engine::Affine& to_pixels, engine::Rect area, Tint tint);
  // Blends a see-through image drawn upright and untinted into the frame
  // itself; false when it is not such a picture or is not drawn so.
  bool blend_into_frame(const Image& image, const SDL_FRect& placed, Tint tint);
  // The same for one turned, mirrored or skewed.
  bool blend_turned_into_frame(const Image& image, const engine::Affine& to_pixels, engine::Rect area,
                               Tint tint);
  // Whether the canvas blends the picture itself, drawn with `tint`.
  bool blends_itself(const Image& image, Tint tint) const;
  bool drawable(SDL_Rect& bounds) const;
  void fill(const engine::Affine& to_pixels, engine::Rect area, Tint tint);
  const Image* raster_of(const std::shared_ptr<const engine::Drawing>& drawing);
  Image rasterise(const engine::Drawing& drawing);

  struct Raster {
    std::shared_ptr<const engine::Drawing> drawing;
    Image image;
    long last_used = 0;
  };
  SDL_Renderer* renderer_;
  SDL_Surface* frame_;
  engine::Affine view_;
  TextureBank bank_;
  std::vector<Raster> rasters_;
};

}  // namespace platform
