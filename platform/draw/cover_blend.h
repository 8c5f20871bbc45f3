// A solid colour blended over a row of an image at the coverages of a row of a white drawing
// (the on-thread cover of Graphics), with the painter's bytes.
#pragma once

#include <QtGlobal>

namespace vgk::detail {

// The premultiplied colour over n pixels of d at the coverages the n pixels of m hold in their
// alpha, each as blendCovered blends it (draw_internal.h), and m cleared behind. Eight pixels at
// a time where the processor has AVX2, four with SSE2, else one: the same integer steps on every
// road, so the bytes do not depend on it.
void blendCoveredRow(quint32* d, quint32* m, int n, quint32 colour);

// Whether blendCoveredRow may take the AVX2 road where the processor has it; on unless a test
// turns it off to run the narrower one.
bool& wideCoverBlend();

} // namespace vgk::detail
