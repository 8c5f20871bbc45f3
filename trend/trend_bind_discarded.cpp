// The Trend's properties kept from its earlier version. None has a member any more: each getter
// answers the empty value of its type, each put or put-by-reference only shows the message naming
// what replaces it. Nothing is stored, converted, redrawn or reported.
#include "trend/trend_binding.h"

#include "shared/discarded.h"
#include "shared/discarded_binding.h"

namespace vgk::trend {

namespace {

struct DiscardedProperty {
    const char* name;
    VarType type; // vbLong also for the OLE colours, vbObject for the pictures
    const char* replacement;
    const char* alsoReplacement; // the second replacement, or nullptr
};

// In the order of their ids, from the highest down.
constexpr DiscardedProperty kDiscarded[] = {
    {"XTicColor", vbLong, "TrackXTicColor", nullptr},
    {"GridMode", vbLong, "XGridVisible", "ScaleGridVisible"},
    {"GridColor", vbLong, "GridColorARGB", nullptr},
    {"SweepLineColor", vbLong, "SweepLineColorARGB", nullptr},
    {"SliderMode", vbLong, "XSliderVisible", "ScaleSliderVisible"},
    {"XBandColor", vbLong, "XBandColorARGB", nullptr},
    {"XBandPicture", vbObject, "XBandPictureFile", nullptr},
    {"TrackBandNum", vbLong, "YBandNum", nullptr},
    {"TrackBandID", vbLong, "YBandID", nullptr},
    {"TrackBandColor", vbLong, "YBandColor", nullptr},
    {"TrackBandPicture", vbObject, "YBandPictureFile", nullptr},
    {"TrackBandStart", vbDouble, "YBandStart", nullptr},
    {"TrackBandStop", vbDouble, "YBandStop", nullptr},
    {"VarTrackID", vbLong, "VarScaleID", nullptr},
    {"VarLineColor", vbLong, "VarLineColorARGB", nullptr},
    {"VarDigitalColor", vbLong, "VarDigitalColorARGB", nullptr},
    {"TrackBackColor", vbLong, "TrackFillStartColor", "TrackFillEndColor"},
    {"TrackBackPicture", vbObject, "TrackPictureFile", nullptr},
    {"TrackYMax", vbDouble, "ScaleMax", nullptr},
    {"TrackYMin", vbDouble, "ScaleMin", nullptr},
    {"TrackYDisplayMax", vbDouble, "ScaleDisplayMax", nullptr},
    {"TrackYDisplayMin", vbDouble, "ScaleDisplayMin", nullptr},
    {"TrackYMinorTicNum", vbLong, "ScaleMinorTicNum", nullptr},
    {"TrackYMajorTicNum", vbLong, "ScaleMajorTicNum", nullptr},
    {"TrackYTicMode", vbLong, "ScaleTicMode", nullptr},
    {"TrackYTicColor", vbLong, "ScaleTicColor", nullptr},
    {"TrackYFontID", vbLong, "ScaleLabelFontID", nullptr},
    {"TrackYLabel", vbBoolean, "ScaleLabelVisible", nullptr},
    {"TrackYLabelAlign", vbLong, "ScaleLabelAlignMode", nullptr},
    {"TrackYLabelOffset", vbLong, "ScaleLabelOffset", nullptr},
    {"TrackYLabelFormat", vbString, "ScaleLabelFormat", nullptr},
    {"TrackInvert", vbBoolean, "ScaleInvert", nullptr},
    {"TrackYDataType", vbLong, "ScaleDataType", nullptr},
    {"CursorColor", vbLong, "CursorColorARGB", nullptr},
    {"DigitalFontID", vbLong, "VarDigitalFontID", nullptr},
};

} // namespace

void BindDiscardedMembers(TrendBuilder& b) {
    for (const DiscardedProperty& p : kDiscarded) {
        const QString name = QString::fromLatin1(p.name);
        Q_ASSERT(b.table().findByName(name, DispKind::PropertyGet)->type == p.type);
        QStringList replacements{QString::fromLatin1(p.replacement)};
        if (p.alsoReplacement) replacements << QString::fromLatin1(p.alsoReplacement);
        BindDiscardedProperty<Trend>(b, name, [name, replacements](Trend&, const Variant&) {
            ShowDiscardedProperty(name, replacements);
        });
    }
}

} // namespace vgk::trend
