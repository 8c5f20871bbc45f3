// The control's own input and window handlers.
#include "trend/trend.h"

namespace vgk::trend {

void Trend::Resize() {
    if (TrackNum == 0) return;
    ResizeBackBuffer();
    UpdateLayout();
    RedrawAll();
    RaiseResize();
}

} // namespace vgk::trend
