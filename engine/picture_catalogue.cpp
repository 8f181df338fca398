/*
 * Keeps two replaceable callbacks behind free functions, one answering picture sizes and one told
 * of pictures to prepare. Both start empty; until they are set, lookups find nothing and preparing
 * does nothing.
 */
#include "engine/picture_catalogue.h"

namespace engine {

namespace {

PictureCatalogue& catalogue() {
  // Built on first use, so a setter may run during another file's static initialisation.
  static PictureCatalogue given;
  return given;
}

PicturePreparer& preparer() {
  static PicturePreparer given;
  return given;
}

std::optional<Size> lookup(const std::string& picture) {
  return catalogue() ? catalogue()(picture) : std::nullopt;
}

}  // namespace

void set_picture_catalogue(PictureCatalogue given) { catalogue() = std::move(given); }

Size picture_size(const std::string& picture) { return lookup(picture).value_or(Size{}); }

bool picture_exists(const std::string& picture) { return lookup(picture).has_value(); }

void set_picture_preparer(PicturePreparer given) { preparer() = std::move(given); }

void prepare_picture(const std::string& picture) {
  if (preparer() && !picture.empty()) preparer()(picture);
}

}  // namespace engine
