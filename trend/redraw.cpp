// The redraw passes. The layers they draw come with the chart's drawing code; until then a pass
// only asks the container to show the surface.
#include "trend/trend.h"

namespace vgk::trend {

void Trend::RedrawAll() { Refresh(); }

void Trend::vgkRedrawDynamic() { Refresh(); }

} // namespace vgk::trend
