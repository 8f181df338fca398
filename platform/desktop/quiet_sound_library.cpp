#include "platform/desktop/quiet_sound_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silence_sound_library_messages() {
  // Kept open for good: SDL loads the same library and shares its handler.
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  if (auto set_handler = reinterpret_cast<SetErrorHandler>(::dlsym(library, "snd_lib_error_set_handler")))
    set_handler(say_nothing);
}

}  // namespace platform
