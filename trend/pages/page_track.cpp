// pageTrack: one track at a time (count, selection, fill, x tics, start and stop), and the
// chart-wide separation and border.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// The start and stop pairs are usable only while the chart has more than one track.
void EnablePositions(ChartPage& page, bool enabled) {
    // Each name is looked up on the page and all four controls get the same state, so a start and
    // its stop are always enabled or disabled together.
    for (const char* name :
         {"txtTrackStartPos", "vscTrackStartPos", "txtTrackStopPos", "vscTrackStopPos"})
        page.find(QString::fromLatin1(name))->put_Enabled(enabled);
}

std::vector<Field> Fields() {
    return {
        CountSpinner("vscTrackNum", "lblTrackNum", QStringLiteral("数目："), "TrackNum",
                     "TrackID", "cmbTrackID")
            .at(120, 0)
            .onCounted([](ChartPage& page, std::int32_t) {
                // The count is read back from the spinner, not from the callback's argument. A
                // value of 2 enables the four position controls; 1 or 0 disables them.
                EnablePositions(page, page.bar(QStringLiteral("vscTrackNum")).get_Value() > 1);
            }),
        ItemSelector("cmbTrackID", QStringLiteral("索引："), "TrackID", "TrackNum", "Track")
            .at(120, 1)
            .onLoaded([](ChartPage& page) {
                // Only a loaded chart whose first selected control reports at least one track sets
                // the state. With TrackNum 0, the four position controls keep whatever state they
                // already had.
                if (CLng(page.SelectedControls(0).getProperty(QStringLiteral("TrackNum"))) > 0)
                    EnablePositions(page,
                                    page.bar(QStringLiteral("vscTrackNum")).get_Value() > 1);
            }),
        Choice("cmbTrackXTicMode", QStringLiteral("X刻度模式："), "TrackXTicMode",
               {QStringLiteral("0-无"), QStringLiteral("1-下边"), QStringLiteral("2-上边"),
                QStringLiteral("3-上下都有")})
            .at(120, 4),
        Choice("cmbTrackXTicLineStyle", QStringLiteral("X刻度线风格："), "TrackXTicLineStyle",
               {QStringLiteral("0-平面"), QStringLiteral("1-凸起1"), QStringLiteral("2-凹下1"),
                QStringLiteral("3-凸起2"), QStringLiteral("4-凹下2")})
            .at(120, 5),
        ValuePair("vscTrackXTicOffset", "txtTrackXTicOffset", QStringLiteral("X刻度偏移："),
                  "TrackXTicOffset")
            .at(4800, 5),
        Colour("cmdTrackXTicColor", QStringLiteral("X刻度颜色："), "TrackXTicColor").at(4800, 4),
        Colour("cmdTrackFillStartColor", QStringLiteral("起始填充颜色："), "TrackFillStartColor")
            .at(120, 2),
        Colour("cmdTrackFillEndColor", QStringLiteral("终止填充颜色："), "TrackFillEndColor")
            .at(120, 3),
        Choice("cmbTrackGradientMode", QStringLiteral("填充方式："), "TrackGradientMode",
               GradientModeTexts())
            .at(4800, 2),
        PositionPair("hscTrackSeparation", "txtTrackSeparation", QStringLiteral("频道间距："),
                     "TrackSeparation")
            .across()
            .large(10)
            .showsOnly()
            .at(120, 6),
        Check("chkTrackBorder", QStringLiteral("边框"), "TrackBorder").asInteger().at(4800, 6),
        PositionPair("vscTrackStartPos", "txtTrackStartPos", QStringLiteral("起始位置："),
                     "TrackStart")
            .at(4800, 0),
        PositionPair("vscTrackStopPos", "txtTrackStopPos", QStringLiteral("终止位置："),
                     "TrackStop")
            .at(4800, 1),
        Picture("cmdTrackPicture", QStringLiteral("图  片"), "TrackPictureFile").at(4800, 3),
    };
}

} // namespace

// No groups are passed, so every field sits directly on the page.
pageTrack::pageTrack()
    : ChartPage(QStringLiteral("频道"), ChartPageWidth, ChartPageHeight, {}, Fields()) {}

const ClassIdentity& pageTrack::classIdentity() {
    // The identity is built once, on the first call, and the same object is returned on every
    // later call.
    static const ClassIdentity id =
        PageIdentity("pageTrack", "{CBC3A463-DF4B-4A3F-8EFA-9C7D8CDF74AE}",
                     "{091F6777-4A50-43A2-9040-19D8D8F350E5}");
    return id;
}

} // namespace vgk::trend
