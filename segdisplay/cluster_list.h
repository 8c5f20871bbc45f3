// The LED cluster list: its property schema (one row per per-cluster property, in the bag's key
// order, with the record's field order for the style library), its count and selector rules,
// and the binding of its members.
#pragma once

#include "platform/automation/dispatch.h"
#include "segdisplay/records.h"
#include "shared/item_list.h"

namespace vgk::segdisplay {

class SegDisplay;

const schema::Schema<SegDisplay, LEDCluster>& ClusterSchema();
// The list as its setters see it (1 to ClusterNumMax clusters).
const schema::ItemList<SegDisplay, LEDCluster>& ClusterList();
// The same list as a stored bag or library entry gives it: up to StoredClusterNumMax clusters.
const schema::ItemList<SegDisplay, LEDCluster>& StoredClusterList();

// Binds LEDClusterNum, LEDClusterID, every per-cluster property and BlinkRate.
void BindClusterMembers(DispatchBuilder<SegDisplay>& b);

} // namespace vgk::segdisplay
