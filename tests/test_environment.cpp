#include <gtest/gtest.h>

#include "engine/assets.h"
#include "root/wiring.h"

namespace {

// Every test runs the game as the binary wires it, and sees the pictures,
// sounds and particle descriptions of the build.
class WiredGame : public ::testing::Environment {
 public:
  void SetUp() override {
    root::wire_up();
    engine::set_asset_folder(QM_ASSETS_DIR);
  }
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new WiredGame);

}  // namespace
