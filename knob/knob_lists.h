// The Knob's control-wide settings (value model, readout, mark, body, rotor) as one schema over
// the control itself, in the bag's key order, and its annular and tic-set lists (descriptions and
// per-item schemas in the bag's key order), with the binding of their members.
#pragma once

#include "knob/knob.h"
#include "shared/item_list.h"

namespace vgk::knob {

using SettingSchema = schema::Schema<Knob, Knob>;

const SettingSchema& KnobSettings();
const schema::ItemList<Knob, KnobAnnularRecord>& AnnularList();
const schema::ItemList<Knob, KnobTicRecord>& TicList();

KnobAnnularRecord DefaultAnnular();
KnobTicRecord DefaultTic();

// Binds the settings, the counts, selectors and per-item properties of both lists.
void BindKnobMembers(DispatchBuilder<Knob>& b);

} // namespace vgk::knob
