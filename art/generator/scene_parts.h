#pragma once

#include "art/generator/scene_shapes.h"

namespace art::gen::scene {

// A level's colours: the backdrop's top and bottom, its ground (grass, sea,
// floor), the subject's own colour, and a shift for scattered detail.
struct Theme {
  Rgba top, bottom, ground, main;
  float seed = 0;
};

// Backdrops that fill the whole picture, textured all over.
void gradient(const Pen& p, Rgba top, Rgba bottom, float y0, float y1);
void meadow(const Pen& p, const Theme& t, float horizon);
// The meadow's hills, grass and flowers from `horizon` down, without its sky.
void meadow_ground(const Pen& p, const Theme& t, float horizon);
void seaside(const Pen& p, const Theme& t, float horizon);
void underwater(const Pen& p, const Theme& t);
void night_sky(const Pen& p, const Theme& t, float horizon);
void room(const Pen& p, const Theme& t, float floor_y);
void snowfield(const Pen& p, const Theme& t, float horizon);
// Houses of many colours along a street from `street_y` down.
void town(const Pen& p, const Theme& t, float street_y);

// Details shared by many scenes.
void sun(const Pen& p, Point at, float r);
void cloud(const Pen& p, Point at, float size);
void tufts(const Pen& p, Point min, Point max, int count, Rgba colour, float seed);
void flowers(const Pen& p, Point min, Point max, int count, float seed);
void sparkles(const Pen& p, Point min, Point max, int count, Rgba colour, float seed);
void dots(const Pen& p, Point min, Point max, int count, float r, Rgba colour, float seed);
void waves(const Pen& p, float y, float r, Rgba colour);
void eye(const Pen& p, Point at, float r);
void wheel(const Pen& p, Point at, float r, Rgba hub);
void window(const Pen& p, Point min, Point max, Rgba frame);
void tree(const Pen& p, Point base, float size, Rgba leaves);
void pine(const Pen& p, Point base, float size, Rgba needles);
void fence(const Pen& p, float y, Rgba wood);
void rain(const Pen& p, Point min, Point max, int count, float seed);
// A fish facing right, or left when `facing` < 0.
void fish(const Pen& p, Point at, float size, Rgba body, float facing);
// A round friendly face: head, muzzle, two eyes, nose and smile.
void face(const Pen& p, Point at, float r, Rgba fur, Rgba muzzle, Rgba nose);

}  // namespace art::gen::scene
