/*
 * On x86 builds, clears the upper vector register halves when the processor supports AVX, checked
 * once per process; elsewhere it does nothing.
 */
#include "platform/draw/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vgk {

#if defined(__x86_64__) || defined(__i386__)
namespace {

__attribute__((target("avx"))) void ZeroUpper() {
    _mm256_zeroupper();
}

} // namespace

void ClearUpperVectorState() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ZeroUpper();
}
#else
void ClearUpperVectorState() {}
#endif

} // namespace vgk
