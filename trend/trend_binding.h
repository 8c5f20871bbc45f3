// Binding the Trend's declared members to their implementations, by name. The member table
// declares every method and property with its id, type and parameters; each group of accessors
// binds its own members from its own file through these helpers, keeping what was declared.
#pragma once

#include "trend/trend.h"

#include "platform/automation/dispatch_bind.h"

#include <QString>

namespace vgk::trend {

// BindProperty, BindGetter and BindMethod (platform/automation/dispatch_bind.h) bind by name.
using TrendBuilder = DispatchBuilder<Trend>;

// The groups of accessors and methods, each in its own file.
void BindFrameMembers(TrendBuilder& b); // frame, fonts, captions
void BindDataMembers(TrendBuilder& b);  // data methods, buffers, layout and variable properties
void BindPageMembers(TrendBuilder& b);  // About box and design-time pages
void BindChartMembers(TrendBuilder& b); // x axis, grid, display, cursor, Y, Pause, tracks, scales, bands
void BindDrawMembers(TrendBuilder& b);  // redraw, refresh and printing
void BindDiscardedMembers(TrendBuilder& b); // the properties kept from the earlier version

} // namespace vgk::trend
