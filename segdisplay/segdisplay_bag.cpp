// The SegDisplay's property bag: the user-control values, the frame, BlinkRate, the clusters,
// the captions and the fonts, each key on its own.
#include "segdisplay/segdisplay.h"

#include "segdisplay/cluster_list.h"
#include "shared/frame_bag.h"
#include "shared/step_guard.h"

namespace vgk::segdisplay {

void SegDisplay::WriteProperties(PropertyBag& bag) {
    Host h = frameHost();
    bag::WriteUserControlValues(bag, h);
    bag::WriteFrameValues(bag, h);
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("BlinkRate"), Variant(std::int32_t(get_BlinkRate())),
                          Variant(std::int32_t(500)));
    });
    schema::WriteList(bag, *this, ClusterList());
    bag::WriteCaptions(bag, h);
    bag::WriteFonts(bag, h);
}

// Values go straight into the fields, without the setters' rules, redraws or reports (but the
// background picture, through its setter). A count below 1 or above its bound leaves its list
// and count as they were. The platform's load runs Resize afterwards:
// back buffer, layout, the full redraw and the one Resize event.
void SegDisplay::ReadProperties(PropertyBag& bag) {
    Host h = frameHost();
    bag::ReadUserControlValues(bag, h);
    bag::ReadFrameValues(bag, h);
    GuardedStep([&] {
        timBlink.put_Interval(
            bag.ReadProperty(QStringLiteral("BlinkRate"), Variant(std::int32_t(500))).toLong());
    });
    schema::ReadList(bag, *this, StoredClusterList());
    for (std::int32_t i = 0; i < LEDClusterNum && std::size_t(i) < Clusters.size(); ++i) {
        LEDClusterID = i;
        GuardedStep([&] {
            LEDCluster& c = Clusters[std::size_t(i)];
            c.LitColor = c.LedOnColor;
            SetDigitCount(i);
        });
    }
    LEDClusterID = 0;
    bag::ReadCaptions(bag, h);
    bag::ReadFonts(bag, h);
    GuardedStep([this] { timClock.put_Enabled(AnyClusterInMode0() && UserMode()); });
    GuardedStep([this] {
        if (UserMode()) timBlink.put_Enabled(AnyClusterBlinking());
    });
}

} // namespace vgk::segdisplay
