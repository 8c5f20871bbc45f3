// The Gauge's panel, band, pointer and tic-set lists: their descriptions and property schemas
// (one row per per-item property, in the bag's key order) and the binding of their members.
#pragma once

#include "gauge/gauge.h"
#include "shared/item_list.h"

namespace vgk::gauge {

const schema::ItemList<Gauge, GaugePanelRecord>& PanelList();
const schema::ItemList<Gauge, GaugeBandRecord>& BandList();
const schema::ItemList<Gauge, GaugePointerRecord>& PointerList();
const schema::ItemList<Gauge, GaugeTicRecord>& TicList();

// Binds the counts, selectors and per-item properties of the four lists.
void BindListMembers(DispatchBuilder<Gauge>& b);

} // namespace vgk::gauge
