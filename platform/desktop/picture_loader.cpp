/*
 * Turns asset names into ARGB8888 surfaces, with a note per tile of what can be skipped or copied
 * unblended, on the calling thread or on workers. A requested name enters the pending set and the
 * queue together; a worker pops it, decodes it unlocked, then moves it from pending to finished.
 * One mutex guards all of that state, and one condition variable carries every change to it.
 */
#include "platform/desktop/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/picture_catalogue.h"
#include "platform/desktop/picture_file.h"

namespace platform {

namespace {

// Rounds up, so a partial tile at the edge counts: with tiles of 16, 40 pixels give (40 + 15) / 16
// = 3.
int tiles_along(int pixels) { return (pixels + kPictureTile - 1) / kPictureTile; }

// Whether every pixel is opaque, or else what each tile holds.
void measure_opacity(SDL_Surface* argb, DecodedPicture& picture) {
  const int across = tiles_along(argb->w), down = tiles_along(argb->h);
  // Per tile: whether some pixel shows, whether some pixel lets light through.
  std::vector<std::uint8_t> shows(static_cast<std::size_t>(across * down)), through(shows.size());
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      // Row-major index: with 3 tiles across, pixel (20, 35) falls in column 1, row 2, so tile 2 *
      // 3 + 1 = 7.
      const std::size_t tile = static_cast<std::size_t>(y / kPictureTile * across + x / kPictureTile);
      shows[tile] |= alpha != 0;
      through[tile] |= alpha != 0xff;
    }
  }
  SDL_UnlockSurface(argb);
  picture.opaque = std::find(through.begin(), through.end(), 1) == through.end();
  // A wholly opaque picture leaves `tiles` empty, so readers must check for that before indexing.
  if (picture.opaque) return;
  picture.tiles.resize(shows.size());
  for (std::size_t i = 0; i < shows.size(); ++i)
    picture.tiles[i] = !shows[i] ? tile_empty : through[i] ? tile_mixed : tile_opaque;
}

}  // namespace

DecodedPicture decoded_from(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  // The original is released whether or not the conversion worked; callers must not touch it
  // afterwards.
  SDL_FreeSurface(surface);
  if (!argb) return {};
  DecodedPicture picture{.pixels = argb};
  measure_opacity(argb, picture);
  return picture;
}

DecodedPicture decode_picture_file(const std::string& name) {
  const std::string path = engine::asset_path(name);
  DecodedPicture picture;
  // The header is read first: a file claiming a huge picture is never decoded.
  if (picture_file_fits(path, engine::picture_size(name), picture.failure))
    picture = decoded_from(IMG_Load(path.c_str()));
  // `failure` keeps its default text even on success, so test `pixels`, not the text.
  return picture;
}

PictureLoader::PictureLoader(int workers) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker cannot miss it between testing its condition and going to
    // sleep. Names still queued are dropped; a decode under way is finished first.
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  // Only after the joins is no worker left to add a surface. Those nobody took are still owned
  // here.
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
  // The copies share the surface pointers, so clearing the map leaves the caller as sole owner.
  finished_.clear();
  return taken;
}

PictureLoader::Taken PictureLoader::take(const std::string& name, DecodedPicture& out, bool wait) {
  std::unique_lock lock(mutex_);
  if (!wait && pending_.contains(name)) return Taken::pending;
  changed_.wait(lock, [&] { return !pending_.contains(name); });
  auto it = finished_.find(name);
  if (it == finished_.end()) return Taken::unknown;
  out = it->second;
  finished_.erase(it);
  return Taken::picture;
}

void PictureLoader::wait_idle() {
  std::unique_lock lock(mutex_);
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
    lock.unlock();
    const DecodedPicture picture = decode_picture_file(name);
    lock.lock();
    // Both sets change under one lock: a name seen in neither would make `take` answer `unknown`
    // for a picture just decoded.
    pending_.erase(name);
    finished_[name] = picture;
    changed_.notify_all();
  }
  // SDL keeps per-thread data (its error text) that only it frees.
  SDL_TLSCleanup();
}

}  // namespace platform
