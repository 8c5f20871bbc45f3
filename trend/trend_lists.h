// The Trend's track, scale, variable, x-band and y-band lists: their descriptions and property
// schemas (one row per per-item property, in the bag's key order).
#pragma once

#include "shared/item_list.h"
#include "trend/trend_binding.h"

namespace vgk::trend {

const schema::ItemList<Trend, TrackRecord>& TrackList();
const schema::ItemList<Trend, ScaleRecord>& ScaleList();
const schema::ItemList<Trend, VarRecord>& VarList();
const schema::ItemList<Trend, XBandRecord>& XBandList();
const schema::ItemList<Trend, YBandRecord>& YBandList();

// The chart settings in the bag's key order (trend_bag.cpp), which is also their order in a
// style-library entry, with their setters' rules.
using ChartSchema = schema::Schema<Trend, Trend>;
const ChartSchema& ChartSettings();

// Binds the counts, selectors and schema rows of the five lists.
void BindListMembers(TrendBuilder& b);

} // namespace vgk::trend
