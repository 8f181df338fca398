/*
 * Blends blocks of 32-bit pixels row by row, eight at a time with AVX2 where the processor has it
 * and one at a time otherwise. Both paths use the same rounded arithmetic, so colours do not
 * depend on the machine. The choice between per-pixel alpha and plain opacity is a template
 * parameter, settled once per block rather than inside the loops.
 */
#include "platform/desktop/pixel_blend.h"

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
  // Alpha 128 under opacity 128 gives 16384 / 255, rounded to 64.
  return PerPixel ? over_255((pixel >> 24) * opacity) : opacity;
}

std::uint32_t blend_pixel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  std::uint32_t out = 0;
  // Stops before the top byte, which stays zero. With s = 200, d = 100 and a = 128 a channel
  // becomes (25600 + 12700) / 255, rounded to 150.
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sc = s >> shift & 0xff, dc = d >> shift & 0xff;
    out |= over_255(sc * a + dc * (255 - a)) << shift;
  }
  return out;
}

template <bool PerPixel>
void blend_scalar(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t opacity) {
  for (int x = 0; x < n; ++x) {
    const std::uint32_t a = weight_of<PerPixel>(s[x], opacity);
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
  // Nothing overflows an unsigned 16-bit lane: the largest input, 65025, grows to 65153 here and
  // to 65407 in the next sum. The shifts must be logical, since such values have the top bit set.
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
  // Each pixel fills four lanes with alpha in the highest; selector 0xff copies that lane over all
  // four, so every channel meets its own pixel's alpha.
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
      // A mask of -1 means all 32 bytes matched, so all eight pixels are clear and the target
      // stays as it is.
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
      // With alpha 255 throughout, the weight is exactly the opacity, so the per-pixel
      // multiplication can be skipped.
      solid = _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1;
      if (solid && opacity == 255) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), src);
        continue;
      }
    }
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
    // Unpacking and the final pack both work within 128-bit halves, so the pixels come back in
    // their original order.
    const __m256i s_lo = _mm256_unpacklo_epi8(src, zero), s_hi = _mm256_unpackhi_epi8(src, zero);
    const __m256i w_lo = solid ? weight : weights<PerPixel>(s_lo, weight);
    const __m256i w_hi = solid ? weight : weights<PerPixel>(s_hi, weight);
    const __m256i lo = blend_lanes(s_lo, _mm256_unpacklo_epi8(dst, zero), w_lo);
    const __m256i hi = blend_lanes(s_hi, _mm256_unpackhi_epi8(dst, zero), w_hi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_packus_epi16(lo, hi));
  }
  // The last n % 8 pixels: for n = 21 the loop stops at 16 and five remain here.
  blend_scalar<PerPixel>(s + x, d + x, n - x, opacity);
}

bool has_avx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

template <bool PerPixel>
void blend_rows(PixelRows source, PixelRows target, int width, int height, std::uint32_t opacity) {
#if defined(QM_X86_BLEND)
  // The AVX2 functions are compiled for that instruction set whatever the rest of the build
  // targets, so they may run only behind this test.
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
  if (weight.per_pixel)
    blend_rows<true>(source, target, width, height, weight.opacity);
  else
    blend_rows<false>(source, target, width, height, weight.opacity);
}

}  // namespace platform
