/*
 * Supplies the steps of the squeeze that screens schedule: ask the host for a scale, notice it on
 * a later poll, then run one scale action on the layer.
 */
#include "app/vertical_squeeze.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"

namespace app {

namespace {

// SqueezedScreen dereferences its lookup unchecked, so every class built on it needs an entry
// here.
constexpr SqueezeVariant kVariants[] = {
    {"Loading_Screen", 1.0f, 1.0f, true, false},
    {"Main_Screen", 1.0f, 1.0f, true, true},
    {"Ludo", 1.0f, 1.0f, true, false},
    {"Jigsaw_puzzle", 0.0f, 0.0f, true, false},
    {"ShapePuzzle_LevelScreen", 0.0f, 0.0f, true, false},
    {"LevelScreen", 0.0f, 0.0f, false, false},
    {"LevelScreen_NAME", 0.0f, 0.0f, false, false},
    {"Ludo_LevelScreen", 0.0f, 0.0f, false, false},
    {"SnakeLadder", 0.0f, 0.0f, false, false},
    {"Snake_LevelScreen", 0.0f, 0.0f, false, false},
};

}  // namespace

const SqueezeVariant* squeeze_variant(std::string_view screen_class) {
  for (const auto& v : kVariants)
    if (v.screen == screen_class) return &v;
  return nullptr;
}

bool squeeze_scale_known() {
  // 1 doubles as "not known yet", so a host that reports exactly 1 is asked again on each poll.
  if (scale_view != 1.0f) return true;
  AdmobHelper::getScale_View();
  engine::log("continues call= %f", static_cast<double>(scale_view));
  return false;
}

void log_scale_seen() { engine::log("not zero call= %f", static_cast<double>(scale_view)); }

void ask_more_games() { AdmobHelper::moreGames(); }

bool squeeze_layer(engine::Layer& layer, const SqueezeVariant& variant) {
  // Any other scale means the layer is being scaled already; false makes the caller try again next
  // frame.
  if (layer.scale_y() != 1.0f) return false;
  engine::Vec2 f = variant.window_factors ? window_factors() : engine::Vec2{1, 1};
  layer.run_action(engine::act::scale_to(variant.duration, f.x, f.y * scale_view));
  engine::log("Dorvan_VIEW_SCALE= %f", static_cast<double>(scale_view));
  return true;
}

}  // namespace app
