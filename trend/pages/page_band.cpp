// pageBand: both band lists: for the x bands and the y bands the count, the selection, start and
// stop values, colour and picture; a y band's scale.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// The same two constants name the frames in Groups() and appear in every in() call, which ties
// each field to its frame.
const QString XBands = QStringLiteral("fraXBand");
const QString YBands = QStringLiteral("fraYBand");

// Each frame is given as name, caption, then x, y, width and height in twips. The x-band frame
// spans 120 to 9480 across and ends at y 1380, and the y-band frame begins 180 twips lower, at
// 1560.
std::vector<Group> Groups() {
    return {{XBands, QStringLiteral("X轴区域条："), 120, 60, 9360, 1320},
            {YBands, QStringLiteral("Y轴区域条："), 120, 1560, 9360, 1700}};
}

// Start and stop values are decimals shown with OneDecimal at column 3300 of the given frame, so
// rows 0 and 1 serve both frames.
Field BandValue(const char* control, const char* caption, const char* property,
            const QString& group, int line) {
    return Text(control, QString::fromUtf8(caption), property, Value::Decimal)
        .shown(OneDecimal)
        .in(group)
        .at(3300, line);
}

// Both counts are held to 0 to 50 by range(). Fields of the two frames share the same at() places,
// so those places are taken within each frame. Only the y band gets a scale list, which is given
// ScaleNum as its count.
std::vector<Field> Fields() {
    return {
        CountSpinner("vscXBandNum", "lblXBandNum", QStringLiteral("数目："), "XBandNum",
                     "XBandID", "cmbXBandID")
            .range(0, 50)
            .in(XBands)
            .at(120, 0),
        ItemSelector("cmbXBandID", QStringLiteral("索引："), "XBandID", "XBandNum", "XBand")
            .in(XBands)
            .at(120, 1),
        BandValue("txtXBandStart", "起始值：", "XBandStart", XBands, 0),
        BandValue("txtXBandStop", "终止值：", "XBandStop", XBands, 1),
        Colour("cmdXBandColorARGB", QStringLiteral("颜色："), "XBandColorARGB")
            .in(XBands)
            .at(6480, 0),
        CountSpinner("vscYBandNum", "lblYBandNum", QStringLiteral("数目："), "YBandNum",
                     "YBandID", "cmbYBandID")
            .range(0, 50)
            .in(YBands)
            .at(120, 0),
        ItemSelector("cmbYBandID", QStringLiteral("索引："), "YBandID", "YBandNum", "YBand")
            .in(YBands)
            .at(120, 1),
        ReferenceList("cmbYBandScaleID", QStringLiteral("对应刻度："), "YBandScaleID",
                      "ScaleNum", "Scale")
            .in(YBands)
            .at(120, 2),
        BandValue("txtYBandStart", "起始值：", "YBandStart", YBands, 0),
        BandValue("txtYBandStop", "终止值：", "YBandStop", YBands, 1),
        Colour("cmdYBandColor", QStringLiteral("颜色："), "YBandColor").in(YBands).at(6480, 0),
        Picture("cmdXBandPicture", QStringLiteral("图片"), "XBandPictureFile")
            .in(XBands)
            .at(6480, 1),
        Picture("cmdYBandPicture", QStringLiteral("图片"), "YBandPictureFile")
            .in(YBands)
            .at(6480, 1),
    };
}

} // namespace

pageBand::pageBand()
    : ChartPage(QStringLiteral("区域条"), ChartPageWidth, ChartPageHeight, Groups(), Fields()) {}

const ClassIdentity& pageBand::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageBand", "{7F39F4FE-4909-4190-8184-F8BA46700C2B}",
                     "{CD185EDB-58DC-48A0-914E-E55900BDA6F5}");
    return id;
}

} // namespace vgk::trend
