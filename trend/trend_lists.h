// The Trend's track, scale, variable, x-band, y-band, legend, mark and annotation lists: their
// descriptions and property schemas (one row per per-item property, in the bag's key order).
#pragma once

#include "shared/item_list.h"
#include "trend/trend_binding.h"

namespace vgk::trend {

const schema::ItemList<Trend, TrackRecord>& TrackList();
const schema::ItemList<Trend, ScaleRecord>& ScaleList();
const schema::ItemList<Trend, VarRecord>& VarList();
const schema::ItemList<Trend, XBandRecord>& XBandList();
const schema::ItemList<Trend, YBandRecord>& YBandList();
const schema::ItemList<Trend, LegendRecord>& LegendList();
const schema::ItemList<Trend, MarkRecord>& MarkList();
const schema::ItemList<Trend, AnnotationRecord>& AnnotationList();

// The chart settings in the bag's key order (trend_bag.cpp), which is also their order in a
// style-library entry, with their setters' rules.
using ChartSchema = schema::Schema<Trend, Trend>;
const ChartSchema& ChartSettings();

// Binds the counts, selectors and schema rows of the eight lists.
void BindListMembers(TrendBuilder& b);

} // namespace vgk::trend
