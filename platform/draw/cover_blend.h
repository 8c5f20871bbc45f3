// A solid colour blended over a row of an image at the coverages of a row of a white drawing
// (the on-thread cover of Graphics), with the painter's bytes.
#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vgk::detail {

#if defined(__SSE2__)
// ByteMul (draw_internal.h) of four pixels, each by its own factor (0-255, in both 16-bit halves
// of the pixel's lane).
inline __m128i byteMul4(__m128i v, __m128i factors) {
    const __m128i mask = _mm_set1_epi32(0x00ff00ff), half = _mm_set1_epi16(0x80);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(v, mask), factors);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    __m128i ag = _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(v, 8), mask), factors);
    ag = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half), 8);
    return _mm_or_si128(rb, _mm_slli_epi16(ag, 8));
}

// Four 0-255 factors, one a lane, in both 16-bit halves of their lanes.
inline __m128i bothHalves4(__m128i factors) {
    return _mm_or_si128(factors, _mm_slli_epi32(factors, 16));
}
#endif

// The premultiplied colour over n pixels of d at the coverages the n pixels of m hold in their
// alpha, each as blendCovered blends it (draw_internal.h), and m cleared behind. Eight pixels at
// a time where the processor has AVX2, four with SSE2, else one: the same integer steps on every
// road, so the bytes do not depend on it.
void blendCoveredRow(quint32* d, quint32* m, int n, quint32 colour);

// Whether blendCoveredRow may take the AVX2 road where the processor has it; on unless a test
// turns it off to run the narrower one.
bool& wideCoverBlend();

} // namespace vgk::detail
