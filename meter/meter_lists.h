// The Meter's panel and hand lists: their descriptions and property schemas (one row per
// per-item property) and the binding of their members.
#pragma once

#include "meter/meter.h"
#include "shared/item_list.h"

namespace vgk::meter {

const schema::ItemList<Meter, MeterPanelRecord>& PanelList();
const schema::ItemList<Meter, MeterHandRecord>& HandList();

// Binds the counts, selectors and per-item properties of both lists.
void BindListMembers(DispatchBuilder<Meter>& b);

} // namespace vgk::meter
