#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform {

// Pixels of a picture file, ARGB8888; no surface when the file cannot be read.
struct DecodedPicture {
  SDL_Surface* pixels = nullptr;
  // No pixel lets anything through.
  bool opaque = false;
  // Why there are no pixels, when there are none.
  std::string failure = "cannot be decoded";
};

// The surface's pixels in ARGB8888; takes the surface (null gives nothing).
DecodedPicture decoded_from(SDL_Surface* surface);
// Reads the named picture's file from the asset folder; a file far larger
// than the picture's catalogued size is refused unread. Every picture the
// game draws is read here.
DecodedPicture decode_picture_file(const std::string& name);

// Pictures come and go with scenes: from now on each large one is mapped
// on its own and handed back when freed, instead of glibc raising the
// threshold after the first frees and keeping the freed heap.
void map_large_pictures_apart();

// Decodes the pictures it is asked for on worker threads, so that a scene's
// pictures are ready before its first frame is drawn. Finished pictures wait
// to be taken; the taker owns their surfaces.
class PictureLoader {
 public:
  explicit PictureLoader(int workers);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Queues the picture (an asset name) unless it is queued or waiting already.
  void request(const std::string& name);
  // Every finished picture, handed over.
  std::vector<std::pair<std::string, DecodedPicture>> take_finished();
  enum class Taken { picture, pending, unknown };
  // Hands over a requested picture, waiting for it when `wait` is set; else
  // `pending` while it is still being decoded. `unknown` when it was never
  // requested (or was taken already).
  Taken take(const std::string& name, DecodedPicture& out, bool wait);
  // Blocks until nothing is queued or being decoded.
  void wait_idle();
  // Something is queued, being decoded, or finished and not yet taken.
  bool busy();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::set<std::string> pending_;  // queued or being decoded
  std::map<std::string, DecodedPicture> finished_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace platform
