// Accessors of the cursor and of the per-item properties of the track, scale and band lists,
// written as free functions over the chart's public state; trend_bind_chart.cpp binds them.
#pragma once

#include "trend/trend.h"

#include <QString>

#include <cstdint>

namespace vgk::trend {

// Cursor mode: 0 none, 1 free, 2 on samples. Leaving 0 makes the cursor cache at the control's
// size; returning to 0 releases it.
void PutCursorMode(Trend& t, std::int32_t v);
void PutCursorX(Trend& t, double v);
double GetCursorY(const Trend& t);

} // namespace vgk::trend
