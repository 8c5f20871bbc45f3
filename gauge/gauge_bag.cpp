// The Gauge's property bag: the user-control values, the frame, then the panels, bands, captions,
// fonts, pointers and tic sets, each list as its count and its items' keys. Reading rebuilds the
// lists from blank records and ends with the full redraw; every step stands alone.
#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"

#include "platform/control/property_bag.h"
#include "shared/frame_bag.h"
#include "shared/step_guard.h"

namespace vgk::gauge {

// A count above its list's limit leaves the list as it was; one below 1 is kept as read and gives
// no list (no item key is read).
constexpr auto Below = schema::CountBelow::EmptyList;

void Gauge::WriteProperties(PropertyBag& bag) {
    Host h = frameHost();
    bag::WriteUserControlValues(bag, h);
    bag::WriteFrameValues(bag, h);
    schema::WriteList(bag, *this, PanelList());
    schema::WriteList(bag, *this, BandList());
    bag::WriteCaptions(bag, h);
    bag::WriteFonts(bag, h);
    schema::WriteList(bag, *this, PointerList());
    schema::WriteList(bag, *this, TicList());
}

void Gauge::ReadProperties(PropertyBag& bag) {
    Host h = frameHost();
    // 1-2. The user-control values straight to the object; AutoRedraw, the background picture
    // through its setter, the other frame values without setters.
    bag::ReadUserControlValues(bag, h);
    bag::ReadFrameValues(bag, h);
    // 3-8. The lists from blank records; band and pointer pictures through their setters, with
    // the selector on each item in turn and 0 afterwards.
    schema::ReadList(bag, *this, PanelList(), Below);
    schema::ReadList(bag, *this, BandList(), Below);
    bag::ReadCaptions(bag, h);
    bag::ReadFonts(bag, h);
    schema::ReadList(bag, *this, PointerList(), Below);
    schema::ReadList(bag, *this, TicList(), Below);
    // 9. The full redraw.
    GuardedStep([this] { RedrawAll(); });
}

} // namespace vgk::gauge
