// The on-thread cover's row blend (cover_blend.h). Every road computes, per pixel of coverage a
// (0-255) under the premultiplied colour s, c = s * a / 255 and then c + d * (255 - alpha(c)) /
// 255, each product rounded as the painter's ByteMul rounds it. A product by 255 leaves a byte
// as it is, so a run of full coverage blends the colour itself, one product a pixel instead of
// two; coverage 0 leaves the pixel.
#include "platform/draw/cover_blend.h"

#include "platform/draw/draw_internal.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// The AVX2 road is built for any x86 target; blendCoveredRow only takes it after the run-time
// check in hasAvx2, so the same build still runs where the processor lacks AVX2.
#define VGK_COVER_AVX2 1
#endif

namespace vgk::detail {

namespace {

#if defined(__SSE2__)
// Blends whole groups of four pixels and returns how many it handled, a multiple of four no larger
// than n; the caller's scalar loop does the rest.
int blend4(quint32* d, quint32* m, int n, quint32 color) {
    const __m128i colour = _mm_set1_epi32(int(color)), full = _mm_set1_epi32(255);
    const __m128i zero = _mm_setzero_si128();
    // The destination's factor at full coverage, 255 minus the colour's alpha, in both 16-bit
    // halves, since there c is the colour itself.
    const __m128i solidRest = _mm_set1_epi32(int((255 - (color >> 24)) * 0x10001u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        auto* mp = reinterpret_cast<__m128i*>(m + i);
        auto* dp = reinterpret_cast<__m128i*>(d + i);
        const __m128i cover = _mm_loadu_si128(mp);
        // A group whose four mask words are all zero is skipped: nothing is written and its mask
        // is already clear.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(cover, zero)) == 0xFFFF) continue;
        const __m128i a = _mm_srli_epi32(cover, 24);
        __m128i c = colour, rest = solidRest;
        // The colour is scaled only when some lane's coverage is below 255; a ByteMul by 255
        // leaves each byte as it is, so lanes at 255 get the same bytes either way.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, full)) != 0xFFFF) {
            c = byteMul4(colour, bothHalves4(a));
            rest = bothHalves4(_mm_sub_epi32(full, _mm_srli_epi32(c, 24)));
        }
        _mm_storeu_si128(dp, _mm_add_epi32(c, byteMul4(_mm_loadu_si128(dp), rest)));
        _mm_storeu_si128(mp, zero);
    }
    return i;
}
#endif

#if defined(VGK_COVER_AVX2)
// Eight-pixel form of byteMul4: red/blue and alpha/green go through separate 16-bit lanes, each
// rounded as (x*f + (x*f >> 8) + 0x80) >> 8.
__attribute__((target("avx2"))) inline __m256i byteMul8(__m256i v, __m256i factors) {
    const __m256i mask = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(v, mask), factors);
    rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half),
                           8);
    __m256i ag = _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(v, 8), mask), factors);
    ag = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half),
                           8);
    return _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8));
}

__attribute__((target("avx2"))) inline __m256i bothHalves8(__m256i factors) {
    return _mm256_or_si256(factors, _mm256_slli_epi32(factors, 16));
}

__attribute__((target("avx2"))) int blend8(quint32* d, quint32* m, int n, quint32 color) {
    const __m256i colour = _mm256_set1_epi32(int(color)), full = _mm256_set1_epi32(255);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i solidRest = _mm256_set1_epi32(int((255 - (color >> 24)) * 0x10001u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* mp = reinterpret_cast<__m256i*>(m + i);
        auto* dp = reinterpret_cast<__m256i*>(d + i);
        const __m256i cover = _mm256_loadu_si256(mp);
        // testz is true only when all 256 bits of the masks are zero.
        if (_mm256_testz_si256(cover, cover)) continue;
        const __m256i a = _mm256_srli_epi32(cover, 24);
        __m256i c = colour, rest = solidRest;
        if (unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, full))) != 0xFFFFFFFFu) {
            c = byteMul8(colour, bothHalves8(a));
            rest = bothHalves8(_mm256_sub_epi32(full, _mm256_srli_epi32(c, 24)));
        }
        _mm256_storeu_si256(dp, _mm256_add_epi32(c, byteMul8(_mm256_loadu_si256(dp), rest)));
        _mm256_storeu_si256(mp, zero);
    }
    return i;
}

bool hasAvx2() {
    // The processor is asked once; the static keeps the answer for every later call.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

// Returned by reference so a test can switch it off and run the SSE2 road.
bool& wideCoverBlend() {
    static bool on = true;
    return on;
}

void blendCoveredRow(quint32* d, quint32* m, int n, quint32 colour) {
    int i = 0;
#if defined(VGK_COVER_AVX2)
    // Each wide road leaves whole groups done and hands on the rest: with n = 13, AVX2 takes 8,
    // SSE2 takes 4 of the remaining 5, and the loop below takes 1.
    if (wideCoverBlend() && hasAvx2()) i = blend8(d, m, n, colour);
#endif
#if defined(__SSE2__)
    i += blend4(d + i, m + i, n - i, colour);
#endif
    for (; i < n; ++i) {
        // The coverage is the mask's alpha byte; a pixel whose mask word is zero is left, its mask
        // already clear.
        if (m[i] == 0) continue;
        blendCovered(d[i], colour, m[i] >> 24);
        m[i] = 0;
    }
}

} // namespace vgk::detail
