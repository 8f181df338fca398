#pragma once

namespace root {

// Called once at start-up, for the window and for --headless alike: hands
// the engine the picture table, the app its screens, the front ends the game,
// and the headless driver what only the desktop backend can do (the real
// network probe, shots, render textures as files).
void wire_up();

}  // namespace root
