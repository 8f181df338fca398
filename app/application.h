#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"

namespace app {

// Attributes of the graphics context the render view is made with.
struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The application object: the engine calls it at launch, when the app goes to
// the background and when it comes back.
class Application {
 public:
  ContextAttributes context_attributes() const { return {}; }
  using SceneMaker = std::function<std::shared_ptr<engine::Scene>()>;
  // Runs the scene of `first_scene` instead of the loading screen when given.
  bool launch(const SceneMaker& first_scene = {});
  void enter_background();
  void enter_foreground();

 private:
  void write_first_run_defaults();
};

// The start-up entry: logs itself and makes the one application object.
Application& start_up_entry();

}  // namespace app
