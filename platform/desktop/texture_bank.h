#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "platform/desktop/picture_loader.h"
#include "platform/desktop/scaled_copies.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font file for a font name of the game: the asset folder's file when
// it holds one, else a DejaVu face of the system.
std::string font_file(const std::string& name);

// A texture with what drawing it needs to know.
struct Image {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // No pixel lets anything through: it may be copied without blending.
  bool opaque = false;
  // A partly see-through picture's own pixels (ARGB8888), which the canvas
  // blends into the frame itself, and copies of them scaled to the sizes it
  // is drawn at.
  SDL_Surface* pixels = nullptr;
  std::shared_ptr<ScaledCopies> scaled = {};
};
void destroy(const Image& image);

class PictureLoader;

// What uploading pictures may take of a drawn frame, and of one that only
// keeps the last frame on screen.
inline constexpr std::chrono::microseconds kUploadTimePerFrame{1500};
inline constexpr std::chrono::microseconds kUploadTimeHeldFrame{6000};

// Textures of one renderer. Pictures come from a loader that decoded them
// ahead of time when there is one, else they are read on first use; pictures
// and text images are let go once unused for a while, the dot is kept.
class TextureBank {
 public:
  explicit TextureBank(SDL_Renderer* renderer);
  ~TextureBank();
  TextureBank(const TextureBank&) = delete;
  TextureBank& operator=(const TextureBank&) = delete;

  // Pictures are then taken from `loader` (which must outlive the bank).
  void set_loader(PictureLoader* loader) { loader_ = loader; }
  // Makes textures of what the loader has finished, for as long as `within`
  // allows; called before a frame.
  void take_loaded(std::chrono::microseconds within = kUploadTimePerFrame);
  // Pictures are still being decoded or waiting for their textures.
  bool loading() const { return loader_ && (loader_->busy() || !to_upload_.empty()); }
  // Whether picture() waits for a picture the loader is still decoding (and
  // uploads a decoded one at once), or gives an empty image for now (waits
  // by default).
  void set_waiting(bool wait) { waiting_ = wait; }
  // The picture from the asset folder; a missing one is a labelled box of
  // `size` (with one warning on standard error).
  const Image& picture(const std::string& name, engine::Size size);
  // Picture files this bank has read itself, on the drawing's path.
  long files_read() const { return files_read_; }
  // Pictures held as textures now.
  std::size_t pictures_held() const { return pictures_.size(); }
  // White, opaque at the centre and fading out to the rim.
  const Image& soft_dot();
  // The text in white at `pixel_size`, its lines aligned as asked; an
  // empty image when the text is empty or no font can be opened.
  Image text(const std::string& font, int pixel_size, const std::string& text, engine::TextAlign align);
  // Height of a line of the font at `pixel_size`, 0 without the font.
  int line_height(const std::string& font, int pixel_size);

  // Called once per drawn frame.
  void end_frame();
  // Drawn frames so far: what the canvas dates its own copies by.
  long frame() const { return frame_; }

 private:
  TTF_Font* font(const std::string& name, int pixel_size);
  SDL_Surface* labelled_box(const std::string& name, engine::Size size);
  Image to_image(SDL_Surface* surface);
  Image to_image(DecodedPicture picture);
  const Image& keep_picture(const std::string& name, DecodedPicture picture, engine::Size size);

  struct Cached {
    Image image;
    long last_used = 0;
  };
  SDL_Renderer* renderer_;
  PictureLoader* loader_ = nullptr;
  bool waiting_ = true;
  Image none_;
  long files_read_ = 0;
  std::map<std::string, Cached> pictures_;
  std::map<std::string, DecodedPicture> to_upload_;
  std::set<std::string> pictures_missing_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> fonts_missing_;
  std::map<std::tuple<std::string, int, int, std::string>, Cached> texts_;
  Image dot_;
  long frame_ = 0;
};

}  // namespace platform
