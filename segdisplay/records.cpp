#include "segdisplay/records.h"

#include "segdisplay/cluster_list.h"
#include "shared/schema.h"

namespace vgk::segdisplay {

LEDCluster DefaultCluster() {
    // Every field with a row takes the row's default; the lit colour follows LedOnColor.
    LEDCluster c = schema::DefaultRecord(ClusterSchema());
    c.LitColor = c.LedOnColor;
    c.Cells.assign(std::size_t(c.LEDBitNum), DigitCell{});
    return c;
}

} // namespace vgk::segdisplay
