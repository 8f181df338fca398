#include <gtest/gtest.h>

#include "engine/assets.h"

namespace {

// Every test sees the pictures, sounds and particle descriptions of the build.
class BuildAssets : public ::testing::Environment {
 public:
  void SetUp() override { engine::set_asset_folder(QM_ASSETS_DIR); }
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new BuildAssets);

}  // namespace
