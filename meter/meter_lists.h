// The Meter's panel, hand, annular and tic lists: their descriptions and property schemas (one
// row per per-item property) and the binding of their members.
#pragma once

#include "meter/meter.h"
#include "shared/item_list.h"

namespace vgk::meter {

const schema::ItemList<Meter, MeterPanelRecord>& PanelList();
const schema::ItemList<Meter, MeterHandRecord>& HandList();
const schema::ItemList<Meter, MeterAnnularRecord>& AnnularList();
const schema::ItemList<Meter, MeterTicRecord>& TicList();

// A write-order exception of a list's bag block: the key stem `row` is written right after
// `after` (reading keeps the rows' order).
struct TicWriteMove {
    QString row;
    QString after;
};
const std::vector<TicWriteMove>& TicWriteOrder();

// Binds the counts, selectors and per-item properties of the lists.
void BindListMembers(DispatchBuilder<Meter>& b);

// The properties kept from the earlier version (meter/meter_discarded.cpp), and the message a
// setter of one shows ("" for PanelBorderLight, which shows none).
void BindDiscardedMembers(DispatchBuilder<Meter>& b);
QString DiscardedMeterMessage(const QString& name);

} // namespace vgk::meter
