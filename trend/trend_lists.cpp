// The schemas and descriptions of the track, scale, variable, band, legend, mark and annotation
// lists. Rows marked byHand keep accessors of their own (values converted to their axis, the
// switch of a scale's data type, LastX following the pause).
#include "trend/trend_lists.h"

#include "trend/props_rules.h"

namespace vgk::trend {

namespace {

using schema::Schema;
using schema::Stored;

// The rules every Trend list shares.
template <class R>
schema::ItemList<Trend, R> Describe(std::vector<R> Trend::*items, std::int32_t Trend::*count,
                                    std::int32_t Trend::*selector, const char* prefix,
                                    std::int32_t minCount, std::int32_t maxCount,
                                    const Schema<Trend, R>& rows) {
    // Builds the list from the shared generic description, then applies the two settings every
    // Trend list gets, since all eight lists below go through this helper. ignoreUnchanged is on
    // only when the list can never be empty: Tracks with a minimum of 1 turn it on, a list whose
    // minimum is 0 leaves it off. pictureSetterQuiet is set for all of them.
    auto L = schema::DescribeList(items, count, selector, prefix, minCount, maxCount, rows);
    L.ignoreUnchanged = minCount >= 1;
    L.pictureSetterQuiet = true;
    return L;
}

// The schema is built once, on the first call, as a function-local static, so every caller shares
// the same rows and the returned reference stays valid for the rest of the program.
const Schema<Trend, TrackRecord>& TrackSchema() {
    using T = TrackRecord;
    static const Schema<Trend, T> s = [] {
        // Start and Stop share this hook, so a change to either end reruns the Trend's layout
        // after the value is stored.
        const auto layout = [](Trend& t) { t.UpdateLayout(); };
        Schema<Trend, T> s;
        // Setting either fill colour clears the row named here, so a colour set after a picture
        // drops the picture.
        s.Color("TrackFillStartColor", &T::FillStartColor, 0xFF87CEEB).clears("TrackPictureFile");
        s.Color("TrackFillEndColor", &T::FillEndColor, 0xFF000000).clears("TrackPictureFile");
        // Range rules bound the stored value: GradientMode defaults to 4 inside 0 to 7, XTicMode
        // to 1 inside 0 to 3.
        s.Long("TrackGradientMode", &T::GradientMode, 4).range(0, 7);
        s.Picture("TrackPictureFile", &T::PictureFile, &T::PictureImage);
        s.Long("TrackXTicMode", &T::XTicMode, 1).range(0, 3);
        s.Color("TrackXTicColor", &T::XTicColor, 0xFF0000FF);
        s.Long("TrackXTicOffset", &T::XTicOffset, 5).offset(1000);
        s.Long("TrackXTicLineStyle", &T::XTicLineStyle, 2).range(0, 4);
        // The track runs from Start to Stop as fractions, by default 0 to 1, the whole span; any
        // change relays out the tracks.
        s.Double("TrackStart", &T::Start, 0).fraction().then(layout);
        s.Double("TrackStop", &T::Stop, 1).fraction().then(layout);
        return s;
    }();
    return s;
}

const Schema<Trend, ScaleRecord>& ScaleSchema() {
    using S = ScaleRecord;
    static const Schema<Trend, S> s = [] {
        // Scales have a layout pass of their own, separate from the track layout used in
        // TrackSchema.
        const auto layout = [](Trend& t) { t.UpdateScaleLayout(); };
        Schema<Trend, S> s;
        s.Double("ScaleStart", &S::Start, 0).fraction().then(layout);
        s.Double("ScaleStop", &S::Stop, 1).fraction().then(layout);
        // These five rows only give a name and default here; their getters and setters are written
        // by hand because the limits are kept in the form of the scale's data type, and switching
        // DataType has to handle the stored values.
        s.Long("ScaleDataType", &S::DataType, 0).byHand();
        s.Double("ScaleMax", &S::Max, 10).byHand();
        s.Double("ScaleMin", &S::Min, -10).byHand();
        s.Double("ScaleDisplayMax", &S::DisplayMax, 10).byHand();
        s.Double("ScaleDisplayMin", &S::DisplayMin, -10).byHand();
        // The rows from here on use the generic setter; only TicMode and TrackID also rerun the
        // scale layout.
        s.Color("ScaleTicColor", &S::TicColor, 0xFF000000);
        s.Long("ScaleTicOffset", &S::TicOffset, 5).offset(1000);
        // TicMode takes only 0 or 1 and, unlike the other tic rows, changes the layout.
        s.Long("ScaleTicMode", &S::TicMode, 0).range(0, 1).then(layout);
        s.Long("ScaleTicLineStyle", &S::TicLineStyle, 2).range(0, 4);
        s.Color("ScaleLabelColor", &S::LabelColor, 0xFF000000);
        // The font ID is taken as an index bound by the Trend's FontNum.
        s.Long("ScaleLabelFontID", &S::LabelFontID, 0).indexInto(&Trend::FontNum);
        s.Long("ScaleLabelAlignMode", &S::LabelAlignMode, 2).range(0, 2);
        s.Long("ScaleLabelOffset", &S::LabelOffset, 0).offset(1000);
        // The default label format is the literal "##0.0".
        s.String("ScaleLabelFormat", &S::LabelFormat, QStringLiteral("##0.0"));
        s.Boolean("ScaleLabelVisible", &S::LabelVisible, true);
        s.Boolean("ScaleInvert", &S::Invert, false);
        // At least 2 major tics are required, while minor tics may be 0, both capped at 100.
        s.Long("ScaleMajorTicNum", &S::MajorTicNum, 5).range(2, 100);
        s.Long("ScaleMinorTicNum", &S::MinorTicNum, 4).range(0, 100);
        s.Boolean("ScaleTicVisible", &S::TicVisible, true);
        s.Boolean("ScaleGridVisible", &S::GridVisible, true);
        s.Boolean("ScaleSliderVisible", &S::SliderVisible, true);
        // TrackID is an index bound by TrackNum, and moving a scale to another track reruns the
        // scale layout.
        s.Long("ScaleTrackID", &S::TrackID, 0).indexInto(&Trend::TrackNum).then(layout);
        return s;
    }();
    return s;
}

const Schema<Trend, VarRecord>& VarSchema() {
    using V = VarRecord;
    // No row here has a layout hook; the variable rows are read at drawing time.
    static const Schema<Trend, V> s = [] {
        Schema<Trend, V> s;
        // The stored set point is not converted to the new scale's form.
        s.Long("VarScaleID", &V::ScaleID, 0).indexInto(&Trend::ScaleNum);
        // Candle matrices appear at the next ClearAllBuf, not here.
        s.Long("VarGraphType", &V::GraphType, 0).range(0, 4);
        s.Boolean("VarAreaFill", &V::AreaFill, false);
        // The set point has hand-written accessors because it is stored in the form of its scale.
        s.Double("VarSetPointValue", &V::SetPointValue, 0).byHand();
        s.Color("VarLineColorARGB", &V::LineColorARGB, 0xFF000000);
        s.Long("VarLineWidth", &V::LineWidth, 1).range(0, 10);
        s.Boolean("VarVisible", &V::Visible, true);
        s.Long("VarPointSize", &V::PointSize, 3).range(0, 100);
        s.Long("VarPointShape", &V::PointShape, 1).range(0, 6);
        s.Long("VarPointBorderWidth", &V::PointBorderWidth, 0).range(0, 10);
        s.Color("VarPointBorderColor", &V::PointBorderColor, 0xFF000000);
        s.Color("VarPointFillStartColor", &V::PointFillStartColor, 0xFFFFFF00);
        s.Color("VarPointFillEndColor", &V::PointFillEndColor, 0xFF000000);
        s.Long("VarPointGradientMode", &V::PointGradientMode, 0).range(0, 7);
        s.Long("VarPointShadowWidth", &V::PointShadowWidth, 0).range(0, 10);
        s.Long("VarDigitalFontID", &V::DigitalFontID, 0).indexInto(&Trend::FontNum);
        // DigitalX and DigitalY default to 0.5, and their range of -1 to 2 lets the readout sit
        // outside the plot.
        s.Double("VarDigitalX", &V::DigitalX, 0.5).range(-1, 2);
        s.Double("VarDigitalY", &V::DigitalY, 0.5).range(-1, 2);
        s.Color("VarDigitalColorARGB", &V::DigitalColorARGB, 0xFF000000);
        s.Double("VarDeltaX", &V::DeltaX, 1);
        // LastX starts at -1 and keeps its own accessors, which follow the pause.
        s.Double("VarLastX", &V::LastX, -1).byHand();
        return s;
    }();
    return s;
}

// The bands keep their colour and picture before their ends in the bag, after them in the record.
const Schema<Trend, XBandRecord>& XBandSchema() {
    using X = XBandRecord;
    // fieldPosition gives each row's place in the record, apart from its row order: XBandStart is
    // the third row but field 0, XBandColorARGB the first row but field 2.
    static const Schema<Trend, X> s = [] {
        Schema<Trend, X> s;
        // As with tracks, setting the band colour clears the band picture.
        s.Color("XBandColorARGB", &X::ColorARGB, 0xFFFF0000)
            .clears("XBandPictureFile")
            .fieldPosition(2);
        s.Picture("XBandPictureFile", &X::PictureFile, &X::PictureImage).fieldPosition(3);
        // The band ends default to -1 and 1 and are stored in the form of the x axis, so they have
        // accessors of their own.
        s.Double("XBandStart", &X::Start, -1).byHand().fieldPosition(0);
        s.Double("XBandStop", &X::Stop, 1).byHand().fieldPosition(1);
        return s;
    }();
    return s;
}

const Schema<Trend, YBandRecord>& YBandSchema() {
    using Y = YBandRecord;
    static const Schema<Trend, Y> s = [] {
        Schema<Trend, Y> s;
        // The field positions match the x bands for the first four fields; ScaleID adds field 4 at
        // the end.
        s.Color("YBandColor", &Y::Color, 0xFFFF0000).clears("YBandPictureFile").fieldPosition(2);
        s.Picture("YBandPictureFile", &Y::PictureFile, &Y::PictureImage).fieldPosition(3);
        s.Double("YBandStart", &Y::Start, -1).byHand().fieldPosition(0);
        // Y band ends are stored in the form of their scale, hence byHand like the x band ends.
        s.Double("YBandStop", &Y::Stop, 1).byHand().fieldPosition(1);
        // The bag's default is the Integer 0.
        s.Other("YBandScaleID", &Y::ScaleID, Variant(std::int16_t(0)), Stored::Long)
            .indexInto(&Trend::ScaleNum)
            .fieldPosition(4);
        // YBandScaleID is the only row given through Other, so its bag default and its Long
        // storage can be set apart.
        return s;
    }();
    return s;
}

// Legends are placed by fractions of the control and drawn in the static layer.
const Schema<Trend, LegendRecord>& LegendSchema() {
    using L = LegendRecord;
    static const Schema<Trend, L> s = [] {
        Schema<Trend, L> s;
        // Position may run from -2 to 2, beyond the control on either side, while Width and Height
        // stay within 1 to 2000.
        s.Double("LegendX", &L::X, 0.5).range(-2, 2);
        s.Double("LegendY", &L::Y, 0.5).range(-2, 2);
        s.Long("LegendWidth", &L::Width, 20).range(1, 2000);
        s.Long("LegendHeight", &L::Height, 10).range(1, 2000);
        // The two fill colours clear the legend picture, as with tracks.
        s.Color("LegendFillStartColor", &L::FillStartColor, 0xFFFF0000).clears("LegendPictureFile");
        s.Color("LegendFillEndColor", &L::FillEndColor, 0xFF000000).clears("LegendPictureFile");
        s.Long("LegendGradientMode", &L::GradientMode, 0).range(0, 7);
        s.Picture("LegendPictureFile", &L::PictureFile, &L::PictureImage);
        s.Color("LegendBorderColor", &L::BorderColor, 0xFF000000);
        s.Long("LegendBorderWidth", &L::BorderWidth, 1).range(0, 10);
        s.Long("LegendShadowWidth", &L::ShadowWidth, 0).range(0, 10);
        s.String("LegendText", &L::Text, QStringLiteral("Legend"));
        s.Long("LegendTextAlign", &L::TextAlign, 0).range(0, 1);
        s.Long("LegendTextFontID", &L::TextFontID, 0).indexInto(&Trend::FontNum);
        // Text offsets use an offset bound of 100, against 200 for marks and annotations and 1000
        // for tic offsets.
        s.Long("LegendTextXOffset", &L::TextXOffset, 0).offset(100);
        s.Long("LegendTextYOffset", &L::TextYOffset, 0).offset(100);
        s.Color("LegendTextColor", &L::TextColor, 0xFF000000);
        return s;
    }();
    return s;
}

// Marks and annotations are pinned to an x value and a value of their scale (accessors of their
// own: the values are stored in the form of their axis). A new ScaleID converts nothing.
const Schema<Trend, MarkRecord>& MarkSchema() {
    using M = MarkRecord;
    static const Schema<Trend, M> s = [] {
        Schema<Trend, M> s;
        // MarkShape takes 0 to 12, and marks default to 8 by 8 in size.
        s.Long("MarkShape", &M::Shape, 1).range(0, 12);
        s.Long("MarkWidth", &M::Width, 8).range(1, 1000);
        s.Long("MarkHeight", &M::Height, 8).range(1, 1000);
        // The x and y values go through hand-written accessors that hold them in the form of their
        // axis.
        s.Double("MarkXValue", &M::XValue, 0).byHand();
        s.Double("MarkYValue", &M::YValue, 0).byHand();
        s.Long("MarkScaleID", &M::ScaleID, 0).indexInto(&Trend::ScaleNum);
        s.Long("MarkYAlignMode", &M::YAlignMode, 2).range(0, 2);
        s.Long("MarkXAlignMode", &M::XAlignMode, 2).range(0, 2);
        s.Long("MarkYOffset", &M::YOffset, 0).offset(200);
        s.Long("MarkXOffset", &M::XOffset, 0).offset(200);
        // Setting either mark fill colour clears the mark picture.
        s.Color("MarkFillStartColor", &M::FillStartColor, 0xFFFF0000).clears("MarkPictureFile");
        s.Color("MarkFillEndColor", &M::FillEndColor, 0xFF000000).clears("MarkPictureFile");
        s.Long("MarkGradientMode", &M::GradientMode, 4).range(0, 7);
        s.Picture("MarkPictureFile", &M::PictureFile, &M::PictureImage);
        s.Color("MarkBorderColor", &M::BorderColor, 0xFF000000);
        s.Long("MarkBorderWidth", &M::BorderWidth, 1).range(0, 10);
        s.Long("MarkShadowWidth", &M::ShadowWidth, 0).range(0, 10);
        return s;
    }();
    return s;
}

// Annotations have no picture: their fill colours clear nothing.
const Schema<Trend, AnnotationRecord>& AnnotationSchema() {
    using A = AnnotationRecord;
    static const Schema<Trend, A> s = [] {
        Schema<Trend, A> s;
        // The default text is the literal "AnnotationX".
        s.String("AnnotationText", &A::Text, QStringLiteral("AnnotationX"));
        s.Color("AnnotationTextColor", &A::TextColor, 0xFFFFFFFF);
        // As with marks, the x and y values have hand-written accessors.
        s.Double("AnnotationXValue", &A::XValue, 0).byHand();
        s.Double("AnnotationYValue", &A::YValue, 0).byHand();
        s.Long("AnnotationScaleID", &A::ScaleID, 0).indexInto(&Trend::ScaleNum);
        s.Long("AnnotationTextFontID", &A::TextFontID, 0).indexInto(&Trend::FontNum);
        // Annotations default both align modes to 0, where marks default to 2.
        s.Long("AnnotationYAlignMode", &A::YAlignMode, 0).range(0, 2);
        s.Long("AnnotationXAlignMode", &A::XAlignMode, 0).range(0, 2);
        s.Long("AnnotationYOffset", &A::YOffset, 0).offset(200);
        s.Long("AnnotationXOffset", &A::XOffset, 0).offset(200);
        s.Color("AnnotationFillStartColor", &A::FillStartColor, 0xFFD3D3D3);
        s.Color("AnnotationFillEndColor", &A::FillEndColor, 0xFF808080);
        s.Long("AnnotationGradientMode", &A::GradientMode, 4).range(0, 7);
        s.Long("AnnotationShadowWidth", &A::ShadowWidth, 0).range(0, 10);
        s.Color("AnnotationBorderColor", &A::BorderColor, 0xFF000000);
        s.Long("AnnotationBorderWidth", &A::BorderWidth, 1).range(0, 10);
        return s;
    }();
    return s;
}

} // namespace

// Built once as a static on first call; Describe ties it to the Tracks vector, the TrackNum count
// and the TrackID selector under the "Track" prefix.
const schema::ItemList<Trend, TrackRecord>& TrackList() {
    static const auto L = [] {
        auto L = Describe(&Trend::Tracks, &Trend::TrackNum, &Trend::TrackID, "Track", TrackNumMin,
                          TrackNumMax, TrackSchema());
        // New tracks take fixed defaults that do not depend on the Trend.
        L.makeDefault = [](Trend&) { return InitTrackDefaults(); };
        // After the count changes, track references are reset first, then the tracks are spread
        // out again, and the layout is recomputed last.
        L.afterResize = [](Trend& t) {
            t.ResetTrackRefs();
            t.DistributeTracks();
            t.UpdateLayout();
        };
        return L;
    }();
    return L;
}

const schema::ItemList<Trend, ScaleRecord>& ScaleList() {
    static const auto L = [] {
        auto L = Describe(&Trend::Scales, &Trend::ScaleNum, &Trend::ScaleID, "Scale", ScaleNumMin,
                          ScaleNumMax, ScaleSchema());
        L.makeDefault = [](Trend&) { return InitScaleDefaults(); };
        // References to scales are reset before the memo is trimmed and the scale layout rerun.
        L.afterResize = [](Trend& t) {
            t.ResetScaleRefs();
            // The memo is only ever shrunk to the scale count, never grown: with 5 entries and 3
            // scales it is cut to 3, with 2 entries and 3 scales it is left at 2.
            if (t.ScaleLogMemo.size() > t.Scales.size()) t.ScaleLogMemo.resize(t.Scales.size());
            t.UpdateScaleLayout();
        };
        return L;
    }();
    return L;
}

const schema::ItemList<Trend, VarRecord>& VarList() {
    static const auto L = [] {
        auto L = Describe(&Trend::Vars, &Trend::VarNum, &Trend::VarID, "Var", VarNumMin, VarNumMax,
                          VarSchema());
        // A new variable takes the x data type and the data type of scale 0, or 0 when there are
        // no scales.
        L.makeDefault = [](Trend& t) {
            return InitVarDefaults(t.XDataType, t.Scales.empty() ? 0 : t.Scales[0].DataType);
        };
        // The count also reshapes the sample store (props_vars.cpp).
        L.putCount = [](Trend& t, std::int32_t v) { t.put_VarNum(v); };
        return L;
    }();
    return L;
}

const schema::ItemList<Trend, XBandRecord>& XBandList() {
    static const auto L = [] {
        auto L = Describe(&Trend::XBands, &Trend::XBandNum, &Trend::XBandID, "XBand", XBandNumMin,
                          XBandNumMax, XBandSchema());
        // An x band depends only on the x data type.
        L.makeDefault = [](Trend& t) { return InitXBandDefaults(t.XDataType); };
        return L;
    }();
    return L;
}

const schema::ItemList<Trend, YBandRecord>& YBandList() {
    static const auto L = [] {
        auto L = Describe(&Trend::YBands, &Trend::YBandNum, &Trend::YBandID, "YBand", YBandNumMin,
                          YBandNumMax, YBandSchema());
        // A y band depends only on scale 0's data type, falling back to 0 with no scales.
        L.makeDefault = [](Trend& t) {
            return InitYBandDefaults(t.Scales.empty() ? 0 : t.Scales[0].DataType);
        };
        return L;
    }();
    return L;
}

const schema::ItemList<Trend, LegendRecord>& LegendList() {
    static const auto L = [] {
        auto L = Describe(&Trend::Legends, &Trend::LegendNum, &Trend::LegendID, "Legend",
                          LegendNumMin, LegendNumMax, LegendSchema());
        // Legend defaults are fixed, like track defaults.
        L.makeDefault = [](Trend&) { return InitLegendDefaults(); };
        return L;
    }();
    return L;
}

// New marks and annotations are stored in the form of the x axis and of scale 0 as they are now.
const schema::ItemList<Trend, MarkRecord>& MarkList() {
    static const auto L = [] {
        auto L = Describe(&Trend::Marks, &Trend::MarkNum, &Trend::MarkID, "Mark", MarkNumMin,
                          MarkNumMax, MarkSchema());
        // The Trend's current XDataType and scale 0's DataType decide the defaults, with 0
        // standing in when the scale list is empty.
        L.makeDefault = [](Trend& t) {
            return InitMarkDefaults(t.XDataType, t.Scales.empty() ? 0 : t.Scales[0].DataType);
        };
        return L;
    }();
    return L;
}

const schema::ItemList<Trend, AnnotationRecord>& AnnotationList() {
    static const auto L = [] {
        auto L = Describe(&Trend::Annotations, &Trend::AnnotationNum, &Trend::AnnotationID,
                          "Annotation", AnnotationNumMin, AnnotationNumMax, AnnotationSchema());
        // Annotations take their defaults the same way as marks.
        L.makeDefault = [](Trend& t) {
            return InitAnnotationDefaults(t.XDataType,
                                          t.Scales.empty() ? 0 : t.Scales[0].DataType);
        };
        return L;
    }();
    return L;
}

// Binds the lists in the order tracks, scales, variables, x bands, y bands, legends, marks,
// annotations; each call also builds that list's static description and schema on first use.
void BindListMembers(TrendBuilder& b) {
    schema::BindItemList(b, TrackList());
    schema::BindItemList(b, ScaleList());
    schema::BindItemList(b, VarList());
    schema::BindItemList(b, XBandList());
    schema::BindItemList(b, YBandList());
    schema::BindItemList(b, LegendList());
    schema::BindItemList(b, MarkList());
    schema::BindItemList(b, AnnotationList());
}

} // namespace vgk::trend
