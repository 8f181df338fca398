/*
 * Declares the scene painters, which share one signature so that a Scene pointer can hold any of
 * them. A painter receives a Pen already bound to a canvas and corner, plus a Theme, and returns
 * nothing: its result is what it draws. Coordinates run over the 740 by 752 picture, so a painter
 * needs no knowledge of where on the canvas it lands.
 */
#pragma once

#include "art/generator/scene_parts.h"

namespace art::gen::scene {

// Each paints one whole puzzle picture in the level's theme.
using Scene = void (*)(const Pen&, const Theme&);

// Pets and farm animals.
void cat(const Pen& p, const Theme& t);
void dog(const Pen& p, const Theme& t);
void rabbit(const Pen& p, const Theme& t);
void pig(const Pen& p, const Theme& t);
// The theme's main colour tints just the muzzle here; the coat stays white with black spots.
void cow(const Pen& p, const Theme& t);
void sheep(const Pen& p, const Theme& t);
void duck(const Pen& p, const Theme& t);
// Wild animals.
void lion(const Pen& p, const Theme& t);
void elephant(const Pen& p, const Theme& t);
void giraffe(const Pen& p, const Theme& t);
void bear(const Pen& p, const Theme& t);
void frog(const Pen& p, const Theme& t);
void owl(const Pen& p, const Theme& t);
void penguin(const Pen& p, const Theme& t);
// Small creatures.
void fish_scene(const Pen& p, const Theme& t);
void bird(const Pen& p, const Theme& t);
void butterfly(const Pen& p, const Theme& t);
void ladybird(const Pen& p, const Theme& t);
void snail(const Pen& p, const Theme& t);
void turtle(const Pen& p, const Theme& t);
// On the road.
void car(const Pen& p, const Theme& t);
void bus(const Pen& p, const Theme& t);
void train(const Pen& p, const Theme& t);
void fire_engine(const Pen& p, const Theme& t);
void tractor(const Pen& p, const Theme& t);
void bicycle(const Pen& p, const Theme& t);
// In the air and on the water.
void plane(const Pen& p, const Theme& t);
void rocket(const Pen& p, const Theme& t);
void ship(const Pen& p, const Theme& t);
void sailboat(const Pen& p, const Theme& t);
void balloon(const Pen& p, const Theme& t);
// Places.
void house(const Pen& p, const Theme& t);
void castle(const Pen& p, const Theme& t);
void lighthouse(const Pen& p, const Theme& t);
void barn(const Pen& p, const Theme& t);
void tent(const Pen& p, const Theme& t);
void whale(const Pen& p, const Theme& t);
void planets(const Pen& p, const Theme& t);
void rainbow(const Pen& p, const Theme& t);
// Food and flowers.
void apple_tree(const Pen& p, const Theme& t);
// Here the main colour goes to the tablecloth, while the fruit and bowl keep fixed colours.
void fruit_bowl(const Pen& p, const Theme& t);
void ice_cream(const Pen& p, const Theme& t);
void cake(const Pen& p, const Theme& t);
// Does not read the main colour: petals come from a fixed palette, and the theme reaches the
// picture through the meadow.
void flower_garden(const Pen& p, const Theme& t);
// Toys and play.
void snowman(const Pen& p, const Theme& t);
void teddy(const Pen& p, const Theme& t);
void ball_and_blocks(const Pen& p, const Theme& t);
void kite(const Pen& p, const Theme& t);
void robot(const Pen& p, const Theme& t);
void umbrella(const Pen& p, const Theme& t);

}  // namespace art::gen::scene
