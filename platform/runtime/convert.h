// Rounding and conversion helpers of the old runtime.
//
// Rounding into integers takes halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); a
// result outside the target range, or NaN, is the run-time error Overflow (6). The Variant
// conversions CLng, CInt, CByte, CSng, CDbl, CBool, CStr, CDate live with Variant
// (platform/automation/variant.h).
#pragma once

#include <cstdint>

namespace vgk {

// Round half to even, as a double (no range check; NaN and infinities pass through).
double RoundHalfEven(double v);
// Round half away from zero at `decimals` places (0 .. 15), as the old Format rounds.
double RoundHalfAway(double v, int decimals = 0);

std::int32_t RoundToLong(double v);
std::int16_t RoundToInteger(double v);
std::uint8_t RoundToByte(double v);
// Double to Single; a finite value beyond the Single range is Overflow (6).
float ToSingle(double v);

} // namespace vgk
