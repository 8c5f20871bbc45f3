// The four element lists as schemas, the panel range rules, PointerValue and the repair of panel
// references.
#include "gauge/gauge_lists.h"

#include "shared/frame.h"

namespace vgk::gauge {

namespace {

using P = GaugePanelRecord;
using B = GaugeBandRecord;
using Pt = GaugePointerRecord;
using T = GaugeTicRecord;

// Builds the panel rows once, on the first call, through a function-local static, so every caller
// shares one schema. Max and Min are checked against the record's other bound, so each new value
// must keep Min strictly below Max.
const schema::Schema<Gauge, P>& PanelSchema() {
    static const schema::Schema<Gauge, P> s = [] {
        schema::Schema<Gauge, P> s;
        // With the default Min 0, a PanelMax of 0 fails the check and 0.5 passes; the check reads
        // p.Min as it stands before this value is stored.
        s.Double("PanelMax", &P::Max, 10).customCheck([](const Gauge&, const P& p, double v) {
            return v > p.Min;
        });
        s.Double("PanelMin", &P::Min, 0).customCheck([](const Gauge&, const P& p, double v) {
            return v < p.Max;
        });
        s.Long("PanelOrientation", &P::Orientation, 0).range(0, 1);
        s.Long("PanelDirection", &P::Direction, 0).range(0, 1);
        s.Double("PanelStart", &P::Start, 0.1).fraction();
        // Stop must lie in 0 to 1 and differ from Start: with the default Start 0.1, a Stop of 0.1
        // fails and 0.9 passes.
        s.Double("PanelStop", &P::Stop, 0.9).customCheck([](const Gauge&, const P& p, double v) {
            return 0 <= v && v <= 1 && v != p.Start;
        });
        return s;
    }();
    return s;
}

const schema::Schema<Gauge, B>& BandSchema() {
    static const schema::Schema<Gauge, B> s = [] {
        schema::Schema<Gauge, B> s;
        // The panel index is tied to PanelNum; ResetPanelRefs later moves an index past the last
        // panel to 0.
        s.Long("BandPanelID", &B::PanelID, 0).indexInto(&Gauge::PanelNum);
        s.Color("BandFillStartColor", &B::FillStartColor, 0xFFFF0000).clears("BandPictureFile");
        s.Color("BandFillEndColor", &B::FillEndColor, 0xFF000000).clears("BandPictureFile");
        s.Long("BandGradientMode", &B::GradientMode, 4).range(0, 7);
        s.Color("BandBorderColor", &B::BorderColor, 0xFF000000);
        s.Long("BandBorderWidth", &B::BorderWidth, 1).range(0, 10);
        s.Long("BandShadowWidth", &B::ShadowWidth, 0).range(0, 10);
        s.Picture("BandPictureFile", &B::PictureFile, &B::PictureImage);
        s.Double("BandStart", &B::Start, 0);
        s.Double("BandStop", &B::Stop, 10);
        s.Double("BandInner", &B::Inner, 0.1).range(-2, 2);
        s.Double("BandOuter", &B::Outer, 0.5).range(-2, 2);
        s.Long("BandShape", &B::Shape, 1).range(0, 5);
        return s;
    }();
    return s;
}

// The pointer rows in the same order that PointerLayout names them. PointerValue is marked byHand,
// and BindListMembers binds its own getter and setter for it.
const schema::Schema<Gauge, Pt>& PointerSchema() {
    static const schema::Schema<Gauge, Pt> s = [] {
        schema::Schema<Gauge, Pt> s;
        s.Long("PointerPanelID", &Pt::PanelID, 0).indexInto(&Gauge::PanelNum);
        s.Double("PointerInner", &Pt::Inner, 0.47).range(-2, 2);
        s.Double("PointerOuter", &Pt::Outer, 0.62).range(-2, 2);
        s.Double("PointerStart", &Pt::Start, 0);
        s.Double("PointerStop", &Pt::Stop, 1);
        s.Color("PointerFillStartColor", &Pt::FillStartColor, 0xFF0000FF)
            .clears("PointerPictureFile");
        s.Color("PointerFillEndColor", &Pt::FillEndColor, 0xFFFFFFFF).clears("PointerPictureFile");
        s.Long("PointerGradientMode", &Pt::GradientMode, 6).range(0, 7);
        s.Color("PointerBorderColor", &Pt::BorderColor, 0xFF000000);
        s.Long("PointerBorderWidth", &Pt::BorderWidth, 1).range(0, 10);
        s.Long("PointerShadowWidth", &Pt::ShadowWidth, 0).range(0, 10);
        s.Picture("PointerPictureFile", &Pt::PictureFile, &Pt::PictureImage);
        s.Long("PointerMouseControl", &Pt::MouseControl, 0).range(0, 1).reportOnly();
        s.Long("PointerType", &Pt::Type, 0).range(0, 1);
        s.Long("PointerShape", &Pt::Shape, 1).range(0, 7);
        s.Long("PointerWidth", &Pt::Width, 10).range(0, 1000);
        // Clamped into the panel's range after asking the container.
        s.Double("PointerValue", &Pt::Value, 0).byHand();
        s.Long("PointerDigitalStyle", &Pt::DigitalStyle, 0).range(0, 2);
        s.Double("PointerDigitalX", &Pt::DigitalX, 0.5).fraction();
        s.Double("PointerDigitalY", &Pt::DigitalY, 0.5).fraction();
        s.Color("PointerDigitalColorARGB", &Pt::DigitalColorARGB, 0xFF000000);
        s.String("PointerDigitalFormat", &Pt::DigitalFormat, QStringLiteral("##0.0"));
        s.Long("PointerDigitalFontID", &Pt::DigitalFontID, 0).indexInto(&Gauge::FontNum);
        return s;
    }();
    return s;
}

const schema::Schema<Gauge, T>& TicSchema() {
    static const schema::Schema<Gauge, T> s = [] {
        schema::Schema<Gauge, T> s;
        s.Long("TicPanelID", &T::PanelID, 0).indexInto(&Gauge::PanelNum);
        s.Color("TicFillStartColor", &T::FillStartColor, 0xFF000000);
        s.Color("TicFillEndColor", &T::FillEndColor, 0xFFFFFFFF);
        s.Long("TicGradientMode", &T::GradientMode, 6).range(0, 7);
        s.Color("TicBorderColor", &T::BorderColor, 0xFF000000);
        s.Long("TicBorderWidth", &T::BorderWidth, 1).range(0, 10);
        s.Long("TicShadowWidth", &T::ShadowWidth, 0).range(0, 10);
        s.Double("TicMaxNumber", &T::MaxNumber, 10);
        s.Double("TicMinNumber", &T::MinNumber, 0);
        s.Double("TicStart", &T::Start, 0);
        s.Double("TicStop", &T::Stop, 10);
        s.Long("TicLineNum", &T::LineNum, 10).range(1, 1000);
        // The upper bound follows the set's own LineNum. With the default LineNum 10, values 2 to
        // 9 pass; with LineNum 2 the bound is 1, and no value passes.
        s.Long("TicMajorNum", &T::MajorNum, 2).customCheck([](const Gauge&, const T& t, double v) {
            return 2 <= v && v <= double(t.LineNum) - 1;
        });
        s.Boolean("TicMajorVisible", &T::MajorVisible, true);
        s.Long("TicLineShape", &T::LineShape, 1).range(0, 7);
        s.Long("TicLineWidth", &T::LineWidth, 3).range(1, 300);
        s.Double("TicLineInner", &T::LineInner, 0.3).fraction();
        s.Double("TicLineOuter", &T::LineOuter, 0.45).fraction();
        s.Boolean("TicNumerical", &T::Numerical, true);
        s.Color("TicNumberColor", &T::NumberColor, 0xFF000000);
        s.String("TicNumberFormat", &T::NumberFormat, QStringLiteral("##0"));
        s.Double("TicNumberPosition", &T::NumberPosition, 0.23).fraction();
        s.Long("TicNumberFontID", &T::NumberFontID, 0).indexInto(&Gauge::FontNum);
        return s;
    }();
    return s;
}

} // namespace

// The panel list is described with 1 where bands and tics use 0. After every resize,
// ResetPanelRefs runs so that no element keeps an index past the new last panel.
const schema::ItemList<Gauge, P>& PanelList() {
    static const schema::ItemList<Gauge, P> list = [] {
        auto L = schema::DescribeList(&Gauge::Panels, &Gauge::PanelNum, &Gauge::PanelID, "Panel", 1,
                                      PanelNumMax, PanelSchema());
        L.makeDefault = [](Gauge&) { return DefaultPanel(); };
        L.afterResize = [](Gauge& g) { g.ResetPanelRefs(); };
        return L;
    }();
    return list;
}

const schema::ItemList<Gauge, B>& BandList() {
    static const schema::ItemList<Gauge, B> list = [] {
        auto L = schema::DescribeList(&Gauge::Bands, &Gauge::BandNum, &Gauge::BandID, "Band", 0,
                                      BandNumMax, BandSchema());
        L.makeDefault = [](Gauge&) { return DefaultBand(); };
        return L;
    }();
    return list;
}

const schema::ItemList<Gauge, Pt>& PointerList() {
    static const schema::ItemList<Gauge, Pt> list = [] {
        auto L = schema::DescribeList(&Gauge::Pointers, &Gauge::PointerNum, &Gauge::PointerID,
                                      "Pointer", 1, PointerNumMax, PointerSchema());
        L.makeDefault = [](Gauge&) { return DefaultPointer(); };
        return L;
    }();
    return list;
}

const schema::ItemList<Gauge, T>& TicList() {
    static const schema::ItemList<Gauge, T> list = [] {
        auto L = schema::DescribeList(&Gauge::Tics, &Gauge::TicNum, &Gauge::TicID, "Tic", 0,
                                      TicNumMax, TicSchema());
        L.bagCountDefault = 1; // a new gauge has one tic set
        L.makeDefault = [](Gauge&) { return DefaultTic(); };
        return L;
    }();
    return list;
}

// PointerValue is bound here by name, after the four generic list bindings, because its schema row
// is marked byHand and its setter clamps and asks the container first.
void BindListMembers(DispatchBuilder<Gauge>& b) {
    schema::BindItemList(b, PanelList());
    schema::BindItemList(b, BandList());
    schema::BindItemList(b, PointerList());
    schema::BindItemList(b, TicList());
    BindProperty(b, QStringLiteral("PointerValue"), &Gauge::get_PointerValue,
                 &Gauge::put_PointerValue);
}

// Redraws unless AutoRedraw is exactly VariantFalse, then reports the change; the redraw always
// comes before the report.
void Gauge::FinishSetter(const QString& name) {
    if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    PropertyChanged(name);
}

// Moves every panel index above PanelNum - 1 to 0: the gauge's own PanelID, then those of tics,
// pointers and bands. If PanelNum drops from 3 to 2, last is 1: a band on panel 2 moves to 0, and
// one on panel 1 stays. Negative indexes are left as they are.
void Gauge::ResetPanelRefs() {
    const std::int32_t last = PanelNum - 1;
    if (PanelID > last) PanelID = 0;
    auto reset = [last](auto& list) {
        for (auto& r : list)
            if (r.PanelID > last) r.PanelID = 0;
    };
    reset(Tics);
    reset(Pointers);
    reset(Bands);
}

// Reads the value of the pointer the selector picks, or 0 when none is selected.
double Gauge::get_PointerValue() const {
    const GaugePointerRecord* p = schema::Selected(*this, PointerList());
    return p ? p->Value : 0;
}

// Clamps the value into the selected pointer's panel range, asks the container, and only then
// stores it and finishes through FinishSetter. The selector is saved before the container is
// asked.
void Gauge::put_PointerValue(double v) {
    GaugePointerRecord* p = schema::Selected(*this, PointerList());
    // A pointer whose panel is missing (only from a bag) takes no value.
    if (!p || p->PanelID < 0 || p->PanelID >= PanelNum || std::size_t(p->PanelID) >= Panels.size())
        return;
    const GaugePanelRecord& P = Panels[std::size_t(p->PanelID)];
    // With a panel range of 0 to 10, a value of 12 becomes 10 and -3 becomes 0. The Max test runs
    // first, so if Min were above Max the result would be Min.
    if (v > P.Max) v = P.Max;
    if (v < P.Min) v = P.Min;
    const std::int32_t index = PointerID;
    // A refusal leaves the pointer's value unchanged, with no redraw and no report.
    if (!CanPropertyChange(QStringLiteral("PointerValue"))) return;
    // The container's handler may have changed the list: the pointer is looked up again.
    p = schema::Selected(*this, PointerList());
    // If the handler moved PointerID or left no pointer selected, the value is dropped rather than
    // written to another pointer.
    if (!p || PointerID != index) return;
    p->Value = v;
    FinishSetter(QStringLiteral("PointerValue"));
}

} // namespace vgk::gauge
