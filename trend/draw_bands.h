// Bands (x ranges across every track, value ranges of a scale across its track) and the digital
// read-out of every variable's newest value.
#pragma once

#include "trend/trend.h"

#include <cstdint>

namespace vgk::trend {

// The bands of one track, clipped to its frame: kinds 1 the y bands only, 2 the x bands (scroll
// display only) and then the y bands. Positions far outside the track are cut to its
// neighbourhood, so a band of a zoomed-in chart shows exactly its visible part; a band whose
// axis has an empty displayed range is not drawn.
void DrawBands(Trend& t, Graphics& g, std::int32_t track, std::int32_t kinds);

// Every variable's newest y value, its measured box centred on (DigitalX, DigitalY) of the
// control; Logic variables without decimals.
void DrawDigitalValues(Trend& t, Graphics& g);

} // namespace vgk::trend
