// The state of the processor's vector registers between drawing steps.
#pragma once

namespace vgk {

// Marks the upper halves of the AVX registers unused (vzeroupper) where the processor has AVX;
// nothing elsewhere. Code that ran before (a library's AVX code that returns without doing so)
// can leave them in use, and on some processors the two-lane SSE2 code of the hot drawing loops
// then runs as if each instruction waited for its register's last value: the Trend's dense frame
// took up to half as long again so. Called where such a loop starts; it costs a few cycles.
void ClearUpperVectorState();

} // namespace vgk
