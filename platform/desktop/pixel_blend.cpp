/*
 * Blends 32-bit pixels over a target, weighted by an overall opacity and, if asked, by each source
 * pixel's own alpha. blend_over() handles upright rectangles, choosing between an AVX2 and a
 * scalar row routine when the program runs. blend_mapped() handles sources that are turned or
 * scaled: it samples each target row into a temporary run and gives that to blend_over(), so the
 * blending arithmetic lives in one place.
 */
#include "platform/desktop/pixel_blend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QM_X86_BLEND 1
#endif

namespace platform {

namespace {

// x / 255, rounded, for x up to 255 * 255.
constexpr std::uint32_t over_255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

template <bool PerPixel>
std::uint32_t weight_of(std::uint32_t pixel, std::uint32_t opacity) {
  // Alpha 128 under opacity 128 gives 16384 / 255, a weight of 64.
  return PerPixel ? over_255((pixel >> 24) * opacity) : opacity;
}

std::uint32_t blend_pixel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sc = s >> shift & 0xff, dc = d >> shift & 0xff;
    // The two weights add up to 255, so the sum is at most 255 * 255, the limit of over_255. With
    // s = 200, d = 100 and a = 64, it is 31900 and the channel becomes 125. The top byte is not
    // blended and comes out zero.
    out |= over_255(sc * a + dc * (255 - a)) << shift;
  }
  return out;
}

template <bool PerPixel>
void blend_scalar(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t opacity) {
  for (int x = 0; x < n; ++x) {
    const std::uint32_t a = weight_of<PerPixel>(s[x], opacity);
    // Weights 255 and 0 need no arithmetic: the source pixel is copied whole or the target is left
    // as it is.
    if (a == 255)
      d[x] = s[x];
    else if (a != 0)
      d[x] = blend_pixel(s[x], d[x], a);
  }
}

#if defined(QM_X86_BLEND)

// Eight pixels at a time where the processor has AVX2, the same sums per
// 16-bit lane as blend_pixel: (s * a + d * (255 - a)) / 255.
__attribute__((target("avx2"))) __m256i over_255_lanes(__m256i x) {
  // The lanes are unsigned 16-bit and just wide enough: 65025 + 128 is 65153, and adding its upper
  // byte, 254, gives 65407.
  x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) __m256i blend_lanes(__m256i s, __m256i d, __m256i a) {
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  return over_255_lanes(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, rest)));
}

template <bool PerPixel>
__attribute__((target("avx2"))) __m256i weights(__m256i s16, __m256i opacity) {
  if (!PerPixel) return opacity;
  // Each pixel fills four lanes with alpha in the highest; the two shuffles copy that alpha into
  // all four, for the low and the high pixel of each half.
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xff), 0xff);
  return over_255_lanes(_mm256_mullo_epi16(alpha, opacity));
}

template <bool PerPixel>
__attribute__((target("avx2"))) void blend_row_avx2(const std::uint32_t* s, std::uint32_t* d, int n,
                                                    std::uint32_t opacity) {
  const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(opacity));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    bool solid = !PerPixel;
    if (PerPixel) {
      // Clear or solid runs make up most of a see-through picture.
      const __m256i a = _mm256_and_si256(src, alpha);
      // All eight pixels are clear, so the target is not even loaded.
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
      solid = _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1;
      if (solid && opacity == 255) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), src);
        continue;
      }
    }
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
    const __m256i s_lo = _mm256_unpacklo_epi8(src, zero), s_hi = _mm256_unpackhi_epi8(src, zero);
    // For solid pixels the weight works out as the opacity itself, since 255 * opacity / 255 is
    // exact, so the shuffles can be skipped.
    const __m256i w_lo = solid ? weight : weights<PerPixel>(s_lo, weight);
    const __m256i w_hi = solid ? weight : weights<PerPixel>(s_hi, weight);
    const __m256i lo = blend_lanes(s_lo, _mm256_unpacklo_epi8(dst, zero), w_lo);
    const __m256i hi = blend_lanes(s_hi, _mm256_unpackhi_epi8(dst, zero), w_hi);
    // Unpacking and packing both work within 128-bit halves, so the pixels return to their
    // original order. No lane exceeds 255, so packing clips nothing.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_packus_epi16(lo, hi));
  }
  // The up to seven pixels left over: a width of 19 leaves 3.
  blend_scalar<PerPixel>(s + x, d + x, n - x, opacity);
}

bool has_avx2() {
  // Asked once and remembered. The AVX2 routines may run only after this says yes; on another
  // processor they would be illegal instructions.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

template <bool PerPixel>
void blend_rows(PixelRows source, PixelRows target, int width, int height, std::uint32_t opacity) {
#if defined(QM_X86_BLEND)
  if (has_avx2()) {
    for (int y = 0; y < height; ++y) blend_row_avx2<PerPixel>(source.row(y), target.row(y), width, opacity);
    return;
  }
#endif
  for (int y = 0; y < height; ++y) blend_scalar<PerPixel>(source.row(y), target.row(y), width, opacity);
}

}  // namespace

void blend_over(PixelRows source, PixelRows target, int width, int height, BlendWeight weight) {
  if (weight.opacity == 0) return;
  // The choice is made once per call and compiled into the loops as a template argument, so it is
  // not tested for each pixel.
  if (weight.per_pixel)
    blend_rows<true>(source, target, width, height, weight.opacity);
  else
    blend_rows<false>(source, target, width, height, weight.opacity);
}

namespace {

// The x in [first, last) of a row where low <= at + step x < high.
void narrow_to(float at, float step, float low, float high, float& first, float& last) {
  // Without a step the whole row is either inside or outside; outside, the range is made empty,
  // and later narrowing cannot widen it again.
  if (step == 0) {
    if (at < low || at >= high) last = first;
    return;
  }
  // With at = 10, step = 2 and limits 0 and 100, x runs from -5 to 45. A step of -2 gives 5 and
  // -45, hence the swap.
  float from = (low - at) / step, to = (high - at) / step;
  if (step < 0) std::swap(from, to);
  first = std::max(first, from);
  last = std::min(last, to);
}

}  // namespace

// Row by row, in 16.16 fixed point: the source pixels a row meets are
// gathered into one run and blended as an upright picture's row would be.
void blend_mapped(PixelRows source, int source_width, int source_height, const SourceMapping& m,
                  PixelRows target, int width, int height, std::uint8_t opacity) {
  if (opacity == 0) return;
  constexpr float kOne = 65536;
  // One buffer serves all rows; a run is never longer than the width, because x0 and x1 are
  // clamped to it.
  std::vector<std::uint32_t> run(static_cast<std::size_t>(width));
  const auto columns = static_cast<unsigned>(source_width), rows = static_cast<unsigned>(source_height);
  const auto du = static_cast<std::int32_t>(m.du_dx * kOne), dv = static_cast<std::int32_t>(m.dv_dx * kOne);
  // The pitch counts bytes, while the source is indexed in pixels of four bytes.
  const int stride = source.pitch / 4;
  for (int y = 0; y < height; ++y) {
    float first = 0, last = static_cast<float>(width);
    const float u_at = m.u0 + m.du_dy * y, v_at = m.v0 + m.dv_dy * y;
    narrow_to(u_at, m.du_dx, 0, static_cast<float>(source_width), first, last);
    narrow_to(v_at, m.dv_dx, 0, static_cast<float>(source_height), first, last);
    // Rounded outward so that no covered pixel is lost: 2.3 to 7.1 becomes 2 up to but excluding
    // 8. The extra pixels at the ends are caught by the bounds test below.
    const int x0 = std::max(0, static_cast<int>(std::floor(first)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(last)));
    if (x0 >= x1) continue;
    // Each row starts afresh from the floating-point mapping, so the error of the truncated steps
    // builds up along one row at most.
    auto u = static_cast<std::int32_t>((u_at + m.du_dx * x0) * kOne);
    auto v = static_cast<std::int32_t>((v_at + m.dv_dx * x0) * kOne);
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
      // Pixels at the run's ends may fall just outside: they are left clear.
      const auto iu = static_cast<unsigned>(u >> 16), iv = static_cast<unsigned>(v >> 16);
      // The bounds test also keeps stray coordinates from reading beyond the source. A zero pixel
      // has zero alpha, and the per-pixel blend then leaves the target alone.
      run[static_cast<std::size_t>(x - x0)] =
          iu < columns && iv < rows && u >= 0 && v >= 0 ? source.pixels[iv * stride + iu] : 0;
    }
    // Both sides are a single row, so a pitch of 0 will do.
    blend_over({run.data(), 0}, {target.row(y) + x0, 0}, x1 - x0, 1, {opacity, true});
  }
}

}  // namespace platform
