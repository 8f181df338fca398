/*
 * Keeps one process-wide folder string and joins asset names to it; while it is empty, names pass
 * through unchanged.
 */
#include "engine/assets.h"

namespace engine {

namespace {
std::string& folder() {
  static std::string f;
  return f;
}
}  // namespace

void set_asset_folder(std::string f) { folder() = std::move(f); }

const std::string& asset_folder() { return folder(); }

std::string asset_path(const std::string& name) { return folder().empty() ? name : folder() + "/" + name; }

}  // namespace engine
