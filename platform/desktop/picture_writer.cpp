#include "platform/desktop/picture_writer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/common/store_writer.h"

namespace platform {
namespace {

constexpr int kJpegQuality = 90;

// Where the encoder's bytes go: a descriptor, and the first write error.
struct Sink {
  int fd = -1;
  int error = 0;
};

Sink& sink_of(SDL_RWops* rw) { return *static_cast<Sink*>(rw->hidden.unknown.data1); }

// SDL_image's encoders do not all check their writes; this one remembers
// the first that fails, so a full disk cannot pass for a saved picture.
size_t write_to_sink(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  Sink& sink = sink_of(rw);
  const char* bytes = static_cast<const char*>(data);
  size_t left = size * count;
  while (left > 0 && sink.error == 0) {
    const ssize_t put = ::write(sink.fd, bytes, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      sink.error = put < 0 ? errno : ENOSPC;
      return 0;
    }
    bytes += put;
    left -= static_cast<size_t>(put);
  }
  return sink.error == 0 ? count : 0;
}

Sint64 seek_sink(SDL_RWops* rw, Sint64 offset, int whence) {
  const int from = whence == RW_SEEK_SET ? SEEK_SET : whence == RW_SEEK_CUR ? SEEK_CUR : SEEK_END;
  return ::lseek(sink_of(rw).fd, offset, from);
}

// The descriptor is closed by its owner, where the close can be checked.
int leave_open(SDL_RWops*) { return 0; }

// Empty on success, else the encoder's or the disk's complaint.
std::string encode_into(SDL_Surface* surface, int fd, PictureEncoding encoding) {
  Sink sink{fd};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return SDL_GetError();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = seek_sink;
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = write_to_sink;
  rw->close = leave_open;
  const int failed = encoding == PictureEncoding::png ? IMG_SavePNG_RW(surface, rw, 0)
                                                      : IMG_SaveJPG_RW(surface, rw, 0, kJpegQuality);
  SDL_FreeRW(rw);
  if (sink.error != 0) return std::strerror(sink.error);
  if (failed) return IMG_GetError();
  return {};
}

}  // namespace

std::string write_picture_file(SDL_Surface* surface, const std::string& path, PictureEncoding encoding) {
  std::string temp = temp_pattern_beside(path);
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string error = ::fchmod(fd, 0644) != 0 ? std::strerror(errno) : encode_into(surface, fd, encoding);
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = std::strerror(errno);
  if (!error.empty()) ::unlink(temp.c_str());
  return error;
}

}  // namespace platform
