/*
 * Turns picture files, rendered text and a computed dot into SDL textures and keeps them for
 * reuse. Pictures decoded by the loader pass through take_loaded() into to_upload_ and from there
 * into pictures_; picture() takes that step itself when it is allowed to wait, and reads the file
 * when the loader does not know the name. An Image is a plain bundle of handles with no
 * destructor, so the bank alone frees them. Lookups stamp cached pictures and texts with frame_;
 * end_frame() advances it and destroys what has gone unused too long, so callers should ask again
 * for each frame rather than keep an Image.
 */
#include "platform/desktop/texture_bank.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>

#include "engine/assets.h"
#include "engine/picture_catalogue.h"
#include "platform/desktop/picture_loader.h"

namespace platform {

namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
// Counted in end_frame() calls, not in time: a text last used at frame 10 survives frame 130 and
// goes at frame 131.
constexpr long kTextFramesKept = 120;
// Five seconds: a scene's pictures outlast a trip to a popup and back.
constexpr long kPictureFramesKept = 300;

// A calm colour of its own for every missing picture, so neighbours differ.
SDL_Color box_colour(const std::string& name) {
  // Each channel uses different bits of the hash and adds 0 to 95 to 130. The result is 225 at
  // most, so it fits a Uint8 and stays light enough for the dark label.
  std::size_t h = std::hash<std::string>{}(name);
  auto channel = [&](int shift) { return static_cast<Uint8>(130 + ((h >> shift) & 0x5f)); };
  return {channel(0), channel(8), channel(16), 255};
}

int wrapped_align(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case engine::TextAlign::right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::string font_file(const std::string& name) {
  std::error_code ignored;
  std::string own = engine::asset_path(name);
  // With the error code passed in, a path that cannot be examined counts as no file instead of
  // throwing, and the system font is used.
  if (std::filesystem::is_regular_file(own, ignored)) return own;
  // The game's handwriting face reads best as the bold one.
  bool bold = name.find("Marker") != std::string::npos || name.find("Bold") != std::string::npos;
  return std::string(kSystemFonts) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// Skips null handles, so an empty Image may be passed. The pointers stay set afterwards, so the
// caller must drop or overwrite the Image.
void destroy(const Image& image) {
  if (image.texture) SDL_DestroyTexture(image.texture);
  if (image.pixels) SDL_FreeSurface(image.pixels);
}

TextureBank::TextureBank(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer and SDL_ttf are still up: SDL_DestroyRenderer frees its textures
// itself, and fonts have to be closed before TTF_Quit.
TextureBank::~TextureBank() {
  for (auto& [name, picture] : pictures_) destroy(picture.image);
  for (auto& [name, picture] : to_upload_) SDL_FreeSurface(picture.pixels);
  for (auto& [key, text] : texts_) destroy(text.image);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  destroy(dot_);
}

Image TextureBank::to_image(SDL_Surface* surface) { return to_image(decoded_from(surface)); }

// Textures in the render target's own format blit several times faster, and
// an opaque one without an alpha channel fades on SDL's quick path. A
// see-through picture keeps its pixels for the canvas's own blending.
Image TextureBank::to_image(DecodedPicture picture) {
  // The surface belongs to this function from here on: it is freed on failure or after an opaque
  // upload, and otherwise handed to image.pixels. Null pixels give an empty Image, which callers
  // recognise by its null texture.
  SDL_Surface* argb = picture.pixels;
  if (!argb) return {};
  Image image{.texture = SDL_CreateTexture(renderer_,
                                           picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, argb->w, argb->h),
              .width = argb->w,
              .height = argb->h,
              .opaque = picture.opaque};
  // image.pixels is not set yet, so destroy() frees just the texture and the surface is freed
  // once.
  if (!image.texture || SDL_UpdateTexture(image.texture, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_FreeSurface(argb);
    destroy(image);
    return {};
  }
  if (picture.opaque) {
    SDL_FreeSurface(argb);
  } else {
    image.pixels = argb;
    image.scaled = std::make_shared<ScaledCopies>();
  }
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
  return image;
}

void TextureBank::take_loaded(std::chrono::microseconds within) {
  if (!loader_) return;
  for (auto& [name, picture] : loader_->take_finished()) {
    // The first copy of a name wins. One that is already a texture or already queued has its new
    // pixels freed here, since nothing else holds them.
    if (pictures_.contains(name) || !to_upload_.emplace(name, picture).second)
      SDL_FreeSurface(picture.pixels);
  }
  // A whole scene's textures at once would cost a frame; the rest follow in
  // the next frames, or as soon as one is drawn.
  const auto until = std::chrono::steady_clock::now() + within;
  // The clock is read before each upload, not during it, so the last one may overrun. With 1500 µs
  // allowed and 600 µs per upload, three are made and the fourth waits.
  while (!to_upload_.empty() && std::chrono::steady_clock::now() < until) {
    auto next = to_upload_.begin();
    // No drawing size is known here, so a failed picture's box takes its size from the catalogue.
    // The entry is erased only afterwards, because the name is passed by reference to its key.
    keep_picture(next->first, next->second, {});
    to_upload_.erase(next);
  }
}

const Image& TextureBank::picture(const std::string& name, engine::Size size) {
  auto it = pictures_.find(name);
  if (auto decoded = to_upload_.find(name); it == pictures_.end() && decoded != to_upload_.end()) {
    // Not waiting: the upload is left to take_loaded(), within its time.
    if (!waiting_) return none_;
    keep_picture(name, decoded->second, size);
    to_upload_.erase(decoded);
    it = pictures_.find(name);
  }
  if (it == pictures_.end()) {
    DecodedPicture loaded;
    // Having no loader counts as unknown, which leads to reading the file. A pending picture is
    // not cached, so the next call asks again.
    const auto taken = loader_ ? loader_->take(name, loaded, waiting_) : PictureLoader::Taken::unknown;
    if (taken == PictureLoader::Taken::pending) return none_;
    if (taken == PictureLoader::Taken::unknown) {
      ++files_read_;
      loaded = decode_picture_file(name);
    }
    // A failed read is kept too, as its box, so the file is not tried again on every draw.
    keep_picture(name, loaded, size);
    it = pictures_.find(name);
  }
  it->second.last_used = frame_;
  return it->second.image;
}

const Image& TextureBank::keep_picture(const std::string& name, DecodedPicture picture, engine::Size size) {
  Image image = to_image(picture);
  if (!image.texture) {
    // insert() reports true only for a new name, so the warning is not repeated when the box is
    // released and built again.
    if (pictures_missing_.insert(name).second)
      std::cerr << "quenmarrow: picture '" << name << "' " << picture.failure << "; drawing a labelled box\n";
    image = to_image(labelled_box(name, size.width > 0 ? size : engine::picture_size(name)));
  }
  // Overwrites without destroying, so the name must not be held already. Both callers ensure this
  // by calling only for names absent from pictures_.
  Cached& kept = pictures_[name];
  kept = {image, frame_};
  return kept.image;
}

SDL_Surface* TextureBank::labelled_box(const std::string& name, engine::Size size) {
  int w = std::clamp(static_cast<int>(std::lround(size.width)), 1, 4096);
  int h = std::clamp(static_cast<int>(std::lround(size.height)), 1, 4096);
  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!box) return nullptr;
  SDL_Color fill = box_colour(name);
  SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, fill.r / 2, fill.g / 2, fill.b / 2, 255));
  SDL_Rect inner{2, 2, w - 4, h - 4};
  SDL_FillRect(box, &inner, SDL_MapRGBA(box->format, fill.r, fill.g, fill.b, 255));
  if (TTF_Font* f = font("", std::clamp(h / 4, 8, 18))) {
    if (SDL_Surface* label = TTF_RenderUTF8_Blended(f, name.c_str(), {30, 30, 30, 255})) {
      // Shrinks but never enlarges, by one factor for both sides. In a box 100 wide, a label of
      // 188 by 20 becomes 94 by 10 and starts at x = 3.
      float shrink = std::min(1.0f, static_cast<float>(w - 6) / static_cast<float>(label->w));
      SDL_Rect at{0, 0, static_cast<int>(label->w * shrink), static_cast<int>(label->h * shrink)};
      at.x = (w - at.w) / 2;
      at.y = (h - at.h) / 2;
      SDL_BlitScaled(label, nullptr, box, &at);
      SDL_FreeSurface(label);
    }
  }
  return box;
}

const Image& TextureBank::soft_dot() {
  if (dot_.texture) return dot_;
  constexpr int kSide = 64;
  SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dot) return dot_;
  auto* pixels = static_cast<Uint32*>(dot->pixels);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured from pixel centres, so the dot is symmetric: r is near 0 in the middle, 1 at the
      // rim and about 1.39 in the corners, where the clamp below makes it fully transparent.
      float r = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
      float fade = std::clamp(1 - r, 0.0f, 1.0f);
      // A smooth step instead of a straight ramp, flat at both ends, so neither centre nor rim
      // shows an edge. Halfway out, fade 0.5 gives alpha 128.
      auto alpha = static_cast<Uint8>(std::lround(255 * fade * fade * (3 - 2 * fade)));
      pixels[y * (dot->pitch / 4) + x] = SDL_MapRGBA(dot->format, 255, 255, 255, alpha);
    }
  }
  dot_ = to_image(dot);
  return dot_;
}

TTF_Font* TextureBank::font(const std::string& name, int pixel_size) {
  auto key = std::make_pair(name, pixel_size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::string file = font_file(name);
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixel_size);
  if (!f) {
    // Failures are not cached, so a later call tries again, but the warning is given once per file
    // whatever the size.
    if (fonts_missing_.insert(file).second)
      std::cerr << "quenmarrow: cannot open font '" << file << "': " << TTF_GetError() << "\n";
    return nullptr;
  }
  fonts_[key] = f;
  return f;
}

Image TextureBank::text(const std::string& font_name, int pixel_size, const std::string& text,
                        engine::TextAlign align) {
  if (text.empty()) return {};
  auto key = std::make_tuple(font_name, pixel_size, static_cast<int>(align), text);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.last_used = frame_;
    return it->second.image;
  }
  TTF_Font* f = font(font_name, pixel_size);
  if (!f) return {};
  // The alignment is state of the font object, which all texts of that name and size share, so it
  // has to be set before each rendering.
  TTF_SetFontWrappedAlign(f, wrapped_align(align));
  // A wrap width of 0 breaks lines only at the newlines in the text.
  Image image = to_image(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, 0));
  if (!image.texture) return {};
  texts_[key] = {image, frame_};
  return image;
}

int TextureBank::line_height(const std::string& font_name, int pixel_size) {
  TTF_Font* f = font(font_name, pixel_size);
  return f ? TTF_FontHeight(f) : 0;
}

void TextureBank::end_frame() {
  ++frame_;
  auto release_unused = [&](auto& textures, long kept_for) {
    // The handles are destroyed inside the test because dropping the map entry alone would leak
    // them.
    std::erase_if(textures, [&](auto& entry) {
      if (frame_ - entry.second.last_used <= kept_for) return false;
      destroy(entry.second.image);
      return true;
    });
  };
  release_unused(texts_, kTextFramesKept);
  release_unused(pictures_, kPictureFramesKept);
}

}  // namespace platform
