#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ParticleColour {
  unsigned char r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(ParticleColour, ParticleColour) = default;
};

// A burst of untextured particles: every particle is a filled disc whose
// colour and diameter go from the start to the end values over its life.
// Each particle's colours are the description's, each channel moved by up
// to its variance either way.
// Directions are degrees counter-clockwise from +x; distances, speeds and
// gravity are design units (per second, per second squared).
struct ParticleDescription {
  float duration = 0;        // seconds during which particles are emitted; 0 emits all at once
  int particle_count = 0;    // particles emitted over the duration
  float life = 1;            // seconds each particle lives, > 0
  float life_variance = 0;   // life is life +- this, never below a frame
  float speed = 0;
  float speed_variance = 0;
  float angle = 90;          // mean direction
  float angle_variance = 180;  // 180 spreads the burst over a full circle
  ParticleColour start_colour;
  ParticleColour end_colour;
  ParticleColour start_colour_variance{0, 0, 0, 0};
  ParticleColour end_colour_variance{0, 0, 0, 0};
  float start_size = 10;
  float end_size = 0;
  float gravity_x = 0;
  float gravity_y = 0;

  friend bool operator==(const ParticleDescription&, const ParticleDescription&) = default;
};

// An XML property list: a "plist" root holding one "dict" with a key per
// field, named as the fields are; numbers as "real" or "integer", colours as
// an "array" of four "integer" 0-255 (r g b a). Numbers are written so that
// reading them back gives the same values.
std::string write_particle_description(const ParticleDescription& description);

// Reads what write_particle_description writes; a "real" may be written as an
// "integer". Every key must appear exactly once, except the colour variances,
// which are 0 when absent. On bad input returns nullopt and says what was
// wrong in `error`.
std::optional<ParticleDescription> read_particle_description(std::string_view text, std::string& error);

}  // namespace engine
