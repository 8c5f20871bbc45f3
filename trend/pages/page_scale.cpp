// pageScale: one y scale at a time: count, selection, track, data type and range in user units,
// place along the track, tic counts, labels and tics, grid and slider.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// The same constants name the two frames in Groups() and in each in() call that puts a field
// inside them. In the Labels frame, colour, format, alignment, offset and font take rows 0 to 4 at
// 120 with 1000-twip labels, and the ScaleLabelVisible and ScaleInvert checks at 2760 share rows 0
// and 4. In the Tics frame, mode, colour, offset and line style take rows 0 to 3, with
// ScaleTicVisible at 2760 on row 1.
const QString Labels = QStringLiteral("fraText");
const QString Tics = QStringLiteral("fraTic");

// Both frames start at y 1740, under the page-level rows, and each is 4620 wide and 2400 high. The
// text frame spans 120 to 4740 and the tic frame 4860 to 9480, leaving 120 twips between them and
// at each edge of the 9600-twip page.
std::vector<Group> Groups() {
    return {{Labels, QStringLiteral("文本："), 120, 1740, 4620, 2400},
            {Tics, QStringLiteral("刻度："), 4860, 1740, 4620, 2400}};
}

// Range shows a decimal as Fraction in the middle column at 3300; rows 0 to 3 take max, min,
// display max and display min.
Field Range(const char* control, const char* caption, const char* property, int line) {
    return Text(control, QString::fromUtf8(caption), property, Value::Decimal)
        .shown(Fraction)
        .at(3300, line);
}

// Built on the first call and returned by reference; the items' leading numbers 0 to 4 match their
// positions.
const QStringList& LineStyles() {
    static const QStringList items{QStringLiteral("0-平面"), QStringLiteral("1-凸起1"),
                                   QStringLiteral("2-凹下1"), QStringLiteral("3-凸起2"),
                                   QStringLiteral("4-凹下2")};
    return items;
}

// Every field calls keepGoing() except the selector, the track list, the data type, the four range
// values and the two tic counts. The page-level right column at 6480 holds the start position,
// stop position, and major and minor tic counts on rows 0 to 3, all with 1050-twip labels. The
// grid and slider switches share row 11, at 120 and 3300. The track list is given TrackNum as its
// count.
std::vector<Field> Fields() {
    return {
        CountSpinner("vscScaleNum", "lblScaleNum", QStringLiteral("数目："), "ScaleNum",
                     "ScaleID", "cmbScaleID")
            .keepGoing()
            .at(120, 0),
        ItemSelector("cmbScaleID", QStringLiteral("索引："), "ScaleID", "ScaleNum", "Scale")
            .at(120, 1),
        ReferenceList("cmbScaleTrackID", QStringLiteral("频道："), "ScaleTrackID", "TrackNum",
                      "Track")
            .at(120, 2),
        Choice("cmbScaleDataType", QStringLiteral("数据类型："), "ScaleDataType",
               {QStringLiteral("0-线性"), QStringLiteral("1-对数")})
            .at(120, 3),
        Range("txtScaleMax", "最大：", "ScaleMax", 0),
        Range("txtScaleMin", "最小：", "ScaleMin", 1),
        Range("txtScaleDisplayMax", "显示最大：", "ScaleDisplayMax", 2),
        Range("txtScaleDisplayMin", "显示最小：", "ScaleDisplayMin", 3),
        PositionPair("vscScaleStartPos", "txtScaleStartPos", QStringLiteral("起始位置："),
                     "ScaleStart")
            .keepGoing()
            .at(6480, 0)
            .labelWidth(1050),
        PositionPair("vscScaleStopPos", "txtScaleStopPos", QStringLiteral("终止位置："),
                     "ScaleStop")
            .keepGoing()
            .at(6480, 1)
            .labelWidth(1050),
        Text("txtScaleMajorTicNum", QStringLiteral("主刻度数："), "ScaleMajorTicNum",
             Value::Whole)
            .shown(WholeNumber)
            .at(6480, 2)
            .labelWidth(1050),
        Text("txtScaleMinorTicNum", QStringLiteral("从刻度数："), "ScaleMinorTicNum",
             Value::Whole)
            .shown(WholeNumber)
            .at(6480, 3)
            .labelWidth(1050),
        Colour("cmdScaleLabelColor", QStringLiteral("颜色："), "ScaleLabelColor")
            .keepGoing()
            .in(Labels)
            .at(120, 0)
            .labelWidth(1000),
        Text("txtScaleLabelFormat", QStringLiteral("格式："), "ScaleLabelFormat", Value::String)
            .keepGoing()
            .in(Labels)
            .at(120, 1)
            .labelWidth(1000),
        Choice("cmbScaleLabelAlignMode", QStringLiteral("对齐："), "ScaleLabelAlignMode",
               {QStringLiteral("0-左对齐"), QStringLiteral("1-右对齐"), QStringLiteral("2-中对齐")})
            .keepGoing()
            .in(Labels)
            .at(120, 2)
            .labelWidth(1000),
        ValuePair("vscScaleLabelOffset", "txtScaleLabelOffset", QStringLiteral("偏移："),
                  "ScaleLabelOffset")
            .keepGoing()
            .in(Labels)
            .at(120, 3)
            .labelWidth(1000),
        FontSpinner("vscScaleLabelFontID", "lblScaleLabelFontID", QStringLiteral("字体索引："),
                    "ScaleLabelFontID")
            .keepGoing()
            .in(Labels)
            .at(120, 4)
            .labelWidth(1000),
        Check("chkScaleLabelVisible", QStringLiteral("可见"), "ScaleLabelVisible")
            .keepGoing()
            .in(Labels)
            .at(2760, 0),
        Check("chkScaleInvert", QStringLiteral("反向"), "ScaleInvert")
            .keepGoing()
            .in(Labels)
            .at(2760, 4),
        Choice("cmbScaleTicMode", QStringLiteral("模式："), "ScaleTicMode",
               {QStringLiteral("0-左边"), QStringLiteral("1-右边")})
            .keepGoing()
            .in(Tics)
            .at(120, 0)
            .labelWidth(1000),
        Choice("cmbScaleTicLineStyle", QStringLiteral("线风格："), "ScaleTicLineStyle",
               LineStyles())
            .keepGoing()
            .in(Tics)
            .at(120, 3)
            .labelWidth(1000),
        Colour("cmdScaleTicColor", QStringLiteral("颜色："), "ScaleTicColor")
            .keepGoing()
            .in(Tics)
            .at(120, 1)
            .labelWidth(1000),
        ValuePair("vscScaleTicOffset", "txtScaleTicOffset", QStringLiteral("偏移："),
                  "ScaleTicOffset")
            .keepGoing()
            .in(Tics)
            .at(120, 2)
            .labelWidth(1000),
        Check("chkScaleTicVisible", QStringLiteral("可见"), "ScaleTicVisible")
            .keepGoing()
            .in(Tics)
            .at(2760, 1),
        Check("chkScaleGridVisible", QStringLiteral("栅格可见"), "ScaleGridVisible")
            .keepGoing()
            .at(120, 11),
        Check("chkScaleSliderVisible", QStringLiteral("滑块可见"), "ScaleSliderVisible")
            .keepGoing()
            .at(3300, 11),
    };
}

} // namespace

// The two frames are passed ahead of the fields that name them.
pageScale::pageScale()
    : ChartPage(QStringLiteral("刻度"), ChartPageWidth, ChartPageHeight, Groups(), Fields()) {}

// Built on the first call and returned by reference, so each call gives the same identity.
const ClassIdentity& pageScale::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageScale", "{22D44803-3888-4912-92F2-81CE96B524F2}",
                     "{AB99E682-078C-4669-ADA2-02F693EFA3D8}");
    return id;
}

} // namespace vgk::trend
