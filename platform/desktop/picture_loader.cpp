/*
 * Decodes asset pictures to ARGB8888, either on the calling thread or on the loader's workers. In
 * the loader a name enters queue_ and pending_ together, leaves queue_ when a worker picks it up,
 * and moves from pending_ to finished_ once decoded. mutex_ guards all of these, and one condition
 * variable announces new work, finished pictures and the stop.
 */
#include "platform/desktop/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/picture_catalogue.h"
#include "platform/desktop/picture_file.h"

namespace platform {

namespace {

// Allocations this large or larger (a picture of 512 x 512 pixels) are
// mapped apart.
constexpr int kMappedFrom = 1024 * 1024;

// Stops at the first row with a see-through pixel. Rows are found by pitch, since they may be
// padded beyond their width.
bool every_pixel_opaque(SDL_Surface* argb) {
  SDL_LockSurface(argb);
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    opaque = std::all_of(row, row + argb->w, [](Uint32 pixel) { return pixel >> 24 == 0xff; });
  }
  SDL_UnlockSurface(argb);
  return opaque;
}

}  // namespace

void map_large_pictures_apart() { mallopt(M_MMAP_THRESHOLD, kMappedFrom); }

DecodedPicture decoded_from(SDL_Surface* surface) {
  if (!surface) return {};
  // The original is freed whether or not the conversion succeeds, so the caller must not touch it
  // afterwards.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return {};
  return {.pixels = argb, .opaque = every_pixel_opaque(argb)};
}

DecodedPicture decode_picture_file(const std::string& name) {
  const std::string path = engine::asset_path(name);
  // A refused file leaves its reason in failure and no pixels; a file that passes but does not
  // decode gets the default text, because the whole struct is replaced.
  DecodedPicture picture;
  // The header is read first: a file claiming a huge picture is never decoded.
  if (picture_file_fits(path, engine::picture_size(name), picture.failure))
    picture = decoded_from(IMG_Load(path.c_str()));
  return picture;
}

PictureLoader::PictureLoader(int workers) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a worker cannot test the flag, miss the notification and then
    // sleep for good.
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  // Must follow the joins: a worker in the middle of a picture still finishes it and adds it here.
  // Names left in the queue are dropped undecoded.
  for (auto& [name, picture] : finished_) SDL_FreeSurface(picture.pixels);
}

void PictureLoader::request(const std::string& name) {
  {
    std::lock_guard lock(mutex_);
    if (pending_.contains(name) || finished_.contains(name)) return;
    pending_.insert(name);
    queue_.push_back(name);
  }
  changed_.notify_one();
}

std::vector<std::pair<std::string, DecodedPicture>> PictureLoader::take_finished() {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::string, DecodedPicture>> taken(finished_.begin(), finished_.end());
  finished_.clear();
  return taken;
}

PictureLoader::Taken PictureLoader::take(const std::string& name, DecodedPicture& out, bool wait) {
  std::unique_lock lock(mutex_);
  if (!wait && pending_.contains(name)) return Taken::pending;
  // A name that was never requested is not pending either, so this returns at once and the lookup
  // below reports it as unknown.
  changed_.wait(lock, [&] { return !pending_.contains(name); });
  auto it = finished_.find(name);
  if (it == finished_.end()) return Taken::unknown;
  out = it->second;
  finished_.erase(it);
  return Taken::picture;
}

void PictureLoader::wait_idle() {
  std::unique_lock lock(mutex_);
  // Tests pending_ rather than queue_, which is already empty while the last picture is being
  // decoded.
  changed_.wait(lock, [&] { return pending_.empty(); });
}

bool PictureLoader::busy() {
  std::lock_guard lock(mutex_);
  return !pending_.empty() || !finished_.empty();
}

void PictureLoader::work() {
  // The frame loop comes first; decoding fills the time it leaves.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    const std::string name = std::move(queue_.front());
    queue_.pop_front();
    // Decoding runs unlocked, so requests, takes and the other workers go on meanwhile.
    lock.unlock();
    const DecodedPicture picture = decode_picture_file(name);
    lock.lock();
    // Both changes happen under one lock, so take() never finds the name in neither place. The
    // slot in finished_ is free, as request() refuses names waiting there, and no surface is
    // overwritten.
    pending_.erase(name);
    finished_[name] = picture;
    changed_.notify_all();
  }
  // SDL keeps per-thread data (its error text) that only it frees.
  SDL_TLSCleanup();
}

}  // namespace platform
