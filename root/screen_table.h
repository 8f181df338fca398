#pragma once

namespace root {

// Registers the scene factory of every full-screen class with the app.
void register_screens();

}  // namespace root
