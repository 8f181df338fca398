/*
 * Computes eased progress from linear progress, with apply() choosing the curve by kind. Only
 * ease_in and ease_in_out use the rate.
 */
#pragma once

#include <cmath>

// Easing curves: pure functions of progress t in [0, 1]; 0 maps to 0 and 1 to 1.
namespace engine::easing {

enum class Kind { linear, back_out, back_in_out, bounce_out, bounce_in_out, ease_in, ease_in_out };

inline float back_out(float t) {
  constexpr float overshoot = 1.70158f;
  // Shifting t to [-1, 0] puts the end of the curve at zero. The result passes 1 before settling:
  // t = 0.5 gives about 1.088.
  t -= 1;
  return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

inline float back_in_out(float t) {
  constexpr float overshoot = 1.70158f * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((overshoot + 1) * t - overshoot)) / 2;
  t -= 2;
  return (t * t * ((overshoot + 1) * t + overshoot)) / 2 + 1;
}

inline float bounce_out(float t) {
  // 7.5625 is 2.75 squared, so this arc reaches exactly 1 at t = 1/2.75. The later arcs dip to
  // 0.75, 0.9375 and 0.984375.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

inline float bounce_in_out(float t) {
  if (t < 0.5f) return (1 - bounce_out(1 - t * 2)) * 0.5f;
  return bounce_out(t * 2 - 1) * 0.5f + 0.5f;
}

inline float ease_in(float t, float rate) { return std::pow(t, rate); }

inline float ease_in_out(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  // Mirrors the first half: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return 1 - 0.5f * std::pow(2 - t, rate);
}

inline float apply(Kind kind, float t, float rate) {
  switch (kind) {
    case Kind::linear: return t;
    case Kind::back_out: return back_out(t);
    case Kind::back_in_out: return back_in_out(t);
    case Kind::bounce_out: return bounce_out(t);
    case Kind::bounce_in_out: return bounce_in_out(t);
    case Kind::ease_in: return ease_in(t, rate);
    case Kind::ease_in_out: return ease_in_out(t, rate);
  }
  return t;
}

}  // namespace engine::easing
