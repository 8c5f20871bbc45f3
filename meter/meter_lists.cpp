// The panel and hand lists: their schemas, counts and selectors, the properties with rules of
// their own (HandValue, HandDigitalDecimals) and the fitting of panel 0.
#include "meter/meter_lists.h"

#include "platform/runtime/convert.h"
#include "shared/frame.h"

namespace vgk::meter {

namespace {

using P = MeterPanelRecord;
using H = MeterHandRecord;
using A = MeterAnnularRecord;
using T = MeterTicRecord;

// Built once, on the first call, by the lambda that initialises the function-local static; later
// calls return the same object. Each row names a bag key, the panel record field it reads and
// writes, and its default, and may add a range or other rule.
const schema::Schema<Meter, P>& PanelSchema() {
    static const schema::Schema<Meter, P> s = [] {
        schema::Schema<Meter, P> s;
        s.Long("PanelLeft", &P::Left, 20);
        s.Long("PanelTop", &P::Top, 20);
        s.Long("PanelWidth", &P::Width, 200).range(1, 2000);
        s.Long("PanelHeight", &P::Height, 200).range(1, 2000);
        s.Double("PanelOriginX", &P::OriginX, 0.5).range(-5, 5);
        s.Double("PanelOriginY", &P::OriginY, 0.5).range(-5, 5);
        s.Boolean("PanelVisible", &P::Visible, true);
        s.Long("PanelEffect", &P::Effect, 1).range(0, 1);
        s.Color("PanelFillStartColor", &P::FillStartColor, 0xFFFFFFFF).clears("PanelPictureFile");
        s.Color("PanelFillEndColor", &P::FillEndColor, 0xFF00008B).clears("PanelPictureFile");
        s.Long("PanelGradientMode", &P::GradientMode, 4).range(0, 7);
        s.Picture("PanelPictureFile", &P::PictureFile, &P::PictureImage);
        s.Long("PanelBorderShape", &P::BorderShape, 1).range(0, 2);
        s.Long("PanelBorderMode", &P::BorderMode, 2).range(0, 2);
        s.Long("PanelBorderOuterWidth", &P::BorderOuterWidth, 6).range(0, 100);
        s.Long("PanelBorderInnerWidth", &P::BorderInnerWidth, 3).range(0, 100);
        s.Color("PanelBorderFillStartColor", &P::BorderFillStartColor, 0xFFFFFFFF);
        s.Color("PanelBorderFillEndColor", &P::BorderFillEndColor, 0xFF000000);
        s.Long("PanelBorderGradientMode", &P::BorderGradientMode, 4).range(0, 7);
        return s;
    }();
    return s;
}

// Built once, like PanelSchema. HandValue and HandDigitalDecimals are marked byHand, and
// BindListMembers binds them through Meter's own getters and setters, which keep the range and
// text rules for those two.
const schema::Schema<Meter, H>& HandSchema() {
    static const schema::Schema<Meter, H> s = [] {
        schema::Schema<Meter, H> s;
        s.Double("HandMin", &H::Min, 0);
        s.Double("HandMax", &H::Max, 100);
        s.Long("HandDirection", &H::Direction, 0).range(0, 1);
        s.Double("HandStartAngle", &H::StartAngle, 135).range(0, 360);
        s.Double("HandSpanAngle", &H::SpanAngle, 270).range(0, 360);
        s.Color("HandFillStartColor", &H::FillStartColor, 0xFFFF0000).clears("HandPictureFile");
        s.Color("HandFillEndColor", &H::FillEndColor, 0xFFFFFFFF).clears("HandPictureFile");
        s.Long("HandGradientMode", &H::GradientMode, 4).range(0, 7);
        s.Color("HandBorderColor", &H::BorderColor, 0xFF000000);
        s.Long("HandBorderWidth", &H::BorderWidth, 1).range(0, 10);
        s.Double("HandRadius", &H::Radius, 0.8).range(0, 5);
        s.Long("HandWidth", &H::Width, 14).range(0, 100);
        s.Long("HandShape", &H::Shape, 0).range(0, 15);
        s.Long("HandMouseControl", &H::MouseControl, 0).range(0, 1).reportOnly();
        s.Double("HandDigitalX", &H::DigitalX, 0.5).range(0, 1);
        s.Double("HandDigitalY", &H::DigitalY, 0.7).range(0, 1);
        s.Color("HandDigitalColor", &H::DigitalColor, 0xFFFFFFFF);
        // Kept as text, set and read as a number 0..10.
        s.Other("HandDigitalDecimals", &H::DigitalDecimals, Variant(std::int32_t(1)),
                schema::Stored::String)
            .byHand();
        // indexInto ties the font index to the count FontNum, in the same way the PanelID rows of
        // all four lists are tied to PanelNum.
        s.Long("HandDigitalFontID", &H::DigitalFontID, 0).indexInto(&Meter::FontNum);
        s.Boolean("HandDigitalVisible", &H::DigitalVisible, true);
        // Set within Min..Max after asking the container.
        s.Double("HandValue", &H::Value, 0).byHand();
        s.Long("HandPanelID", &H::PanelID, 0).indexInto(&Meter::PanelNum);
        s.Long("HandType", &H::Type, 0).range(0, 2);
        s.Long("HandMarkShape", &H::MarkShape, 4).range(0, 10);
        s.Long("HandMarkLength", &H::MarkLength, 10).range(1, 100);
        s.Picture("HandPictureFile", &H::PictureFile, &H::PictureImage);
        s.Long("HandPictureOriginX", &H::PictureOriginX, 0);
        s.Long("HandPictureOriginY", &H::PictureOriginY, 0);
        s.Color("HandRotorFillStartColor", &H::RotorFillStartColor, 0xFFA9A9A9)
            .clears("HandRotorPictureFile");
        s.Color("HandRotorFillEndColor", &H::RotorFillEndColor, 0xFF000000)
            .clears("HandRotorPictureFile");
        s.Long("HandRotorGradientMode", &H::RotorGradientMode, 4).range(0, 7);
        s.Boolean("HandRotorVisible", &H::RotorVisible, true);
        s.Boolean("HandRotorOnTop", &H::RotorOnTop, true);
        s.Long("HandRotorReflectionStyle", &H::RotorReflectionStyle, 1).range(0, 2);
        s.Long("HandRotorWidth", &H::RotorWidth, 8).range(2, 1000);
        // The bag keeps the rotor's border width before its picture; the record after it.
        s.Long("HandRotorBorderWidth", &H::RotorBorderWidth, 1).range(0, 10).fieldPosition(36);
        s.Picture("HandRotorPictureFile", &H::RotorPictureFile, &H::RotorPictureImage)
            .fieldPosition(35);
        s.Long("HandShadowWidth", &H::ShadowWidth, 0).range(0, 10);
        return s;
    }();
    return s;
}

// Built once, like the other schemas. AnnularRadius is the only row here with a custom check in
// place of a range, because its lower bound of 0 is itself excluded.
const schema::Schema<Meter, A>& AnnularSchema() {
    static const schema::Schema<Meter, A> s = [] {
        schema::Schema<Meter, A> s;
        s.Color("AnnularFillStartColor", &A::FillStartColor, 0xFFFFFFFF);
        s.Color("AnnularFillEndColor", &A::FillEndColor, 0xFFFF0000);
        s.Long("AnnularGradientMode", &A::GradientMode, 4).range(0, 7);
        s.Double("AnnularStartAngle", &A::StartAngle, 0).range(0, 360);
        s.Double("AnnularSpanAngle", &A::SpanAngle, 90).range(0, 360);
        // Above 0, up to 5.
        s.Double("AnnularRadius", &A::Radius, 0.5)
            .customCheck([](const Meter&, const A&, double v) { return v > 0 && v <= 5; });
        s.Long("AnnularStartWidth", &A::StartWidth, 5).range(1, 100);
        s.Long("AnnularEndWidth", &A::EndWidth, 5).range(1, 100);
        s.Color("AnnularBorderColor", &A::BorderColor, 0xFF000000);
        s.Long("AnnularBorderWidth", &A::BorderWidth, 1).range(0, 10);
        s.Long("AnnularPanelID", &A::PanelID, 0).indexInto(&Meter::PanelNum);
        s.Long("AnnularShadowWidth", &A::ShadowWidth, 0).range(0, 10);
        return s;
    }();
    return s;
}

// The rows in the bag's reading order; writing puts TicGradientMode right after TicFillEndColor
// (TicWriteOrder).
const schema::Schema<Meter, T>& TicSchema() {
    static const schema::Schema<Meter, T> s = [] {
        schema::Schema<Meter, T> s;
        s.Long("TicLineNum", &T::LineNum, 10).range(1, 1000);
        // 2..LineNum - 1 of the tic set at the time it is set.
        s.Long("TicMajorNum", &T::MajorNum, 2).customCheck([](const Meter&, const T& t, double v) {
            return v > 1 && v < t.LineNum;
        });
        s.Boolean("TicMajorVisible", &T::MajorVisible, true);
        s.Long("TicShape", &T::Shape, 1).range(0, 10);
        s.Long("TicLineLength", &T::LineLength, 10).range(1, 300);
        s.Long("TicLineWidth", &T::LineWidth, 4).range(1, 300);
        s.Double("TicLineRadius", &T::LineRadius, 0.7).range(0, 5);
        s.Color("TicFillStartColor", &T::FillStartColor, 0xFF000000);
        s.Color("TicFillEndColor", &T::FillEndColor, 0xFFD3D3D3);
        s.Color("TicBorderColor", &T::BorderColor, 0xFF000000);
        s.Long("TicBorderWidth", &T::BorderWidth, 1).range(0, 10);
        s.Long("TicGradientMode", &T::GradientMode, 6).range(0, 7);
        s.Double("TicMaxNumber", &T::MaxNumber, 100);
        s.Double("TicMinNumber", &T::MinNumber, 0);
        s.Long("TicDirection", &T::Direction, 0).range(0, 1);
        s.Boolean("TicNumerical", &T::Numerical, true);
        s.Double("TicNumberRadius", &T::NumberRadius, 0.8).range(0, 5);
        s.Color("TicNumberColor", &T::NumberColor, 0xFF000000);
        s.Long("TicNumberFontID", &T::NumberFontID, 0).indexInto(&Meter::FontNum);
        s.String("TicNumberFormat", &T::NumberFormat, QStringLiteral("##0"));
        s.Boolean("TicNumberRotateEnabled", &T::NumberRotateEnabled, false);
        s.Double("TicStartAngle", &T::StartAngle, 135).range(0, 360);
        s.Double("TicSpanAngle", &T::SpanAngle, 270).range(0, 360);
        s.Long("TicPanelID", &T::PanelID, 0).indexInto(&Meter::PanelNum);
        s.Long("TicShadowWidth", &T::ShadowWidth, 0).range(0, 10);
        return s;
    }();
    return s;
}

} // namespace

// The description ties the Panels vector to its count PanelNum and its selector PanelID under the
// key stem "Panel", with PanelNumMax as the top count; the annular and tic lists pass 0 where the
// panel and hand lists pass 1.
const schema::ItemList<Meter, P>& PanelList() {
    static const schema::ItemList<Meter, P> list = [] {
        auto L = schema::DescribeList(&Meter::Panels, &Meter::PanelNum, &Meter::PanelID, "Panel", 1,
                                      PanelNumMax, PanelSchema());
        // An added panel is sized from the control, not from the bag's geometry.
        L.makeDefault = [](Meter& m) { return DefaultPanel(m.ScaleWidth(), m.ScaleHeight()); };
        // After the count changes, ResetPanelRefs moves the selector, and every tic, hand and
        // annular whose PanelID points past the new last panel, back to panel 0.
        L.afterResize = [](Meter& m) { m.ResetPanelRefs(); };
        return L;
    }();
    return list;
}

const schema::ItemList<Meter, H>& HandList() {
    static const schema::ItemList<Meter, H> list = [] {
        auto L = schema::DescribeList(&Meter::Hands, &Meter::HandNum, &Meter::HandID, "Hand", 1,
                                      HandNumMax, HandSchema());
        L.makeDefault = [](Meter&) { return DefaultHand(); };
        // A grabbed hand that is gone is let go.
        L.afterResize = [](Meter& m) {
            // GrabbedHand -1 means no hand is held. For example, if HandNum drops to 2, a
            // GrabbedHand of 3 becomes -1 while a GrabbedHand of 1 is kept; -1 itself stays as it
            // is.
            if (m.GrabbedHand > m.HandNum - 1) m.GrabbedHand = -1;
        };
        return L;
    }();
    return list;
}

const schema::ItemList<Meter, A>& AnnularList() {
    static const schema::ItemList<Meter, A> list = [] {
        auto L = schema::DescribeList(&Meter::Annulars, &Meter::AnnularNum, &Meter::AnnularID,
                                      "Annular", 0, AnnularNumMax, AnnularSchema());
        L.makeDefault = [](Meter&) { return DefaultAnnular(); };
        return L;
    }();
    return list;
}

const schema::ItemList<Meter, T>& TicList() {
    static const schema::ItemList<Meter, T> list = [] {
        auto L = schema::DescribeList(&Meter::Tics, &Meter::TicNum, &Meter::TicID, "Tic", 0,
                                      TicNumMax, TicSchema());
        // The tic list was described with 0 like the annular list, but it sets bagCountDefault to
        // 1.
        L.bagCountDefault = 1;
        L.makeDefault = [](Meter&) { return DefaultTic(); };
        return L;
    }();
    return list;
}

// Holds a single move, built once: TicGradientMode is written right after TicFillEndColor. In
// TicSchema's reading order it sits after TicBorderWidth.
const std::vector<TicWriteMove>& TicWriteOrder() {
    static const std::vector<TicWriteMove> moves{
        {QStringLiteral("TicGradientMode"), QStringLiteral("TicFillEndColor")}};
    return moves;
}

// Binds the four lists first, then the two hand properties whose schema rows are marked byHand, so
// that their Meter getters and setters carry the rules.
void BindListMembers(DispatchBuilder<Meter>& b) {
    schema::BindItemList(b, PanelList());
    schema::BindItemList(b, HandList());
    schema::BindItemList(b, AnnularList());
    schema::BindItemList(b, TicList());
    BindProperty(b, QStringLiteral("HandValue"), &Meter::get_HandValue, &Meter::put_HandValue);
    BindProperty(b, QStringLiteral("HandDigitalDecimals"), &Meter::get_HandDigitalDecimals,
                 &Meter::put_HandDigitalDecimals);
}

// Called only after the record has been written, so the redraw already sees the new value. The
// redraw runs unless Frame.AutoRedraw equals VariantFalse, and the change is reported by name in
// every case.
void Meter::FinishSetter(const QString& name) {
    if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    PropertyChanged(name);
}

MeterPanelRecord* Meter::SelectedPanel() {
    // Bounds are checked against the vector's size, not against PanelNum. A negative or too-large
    // PanelID gives nullptr.
    if (PanelID < 0 || std::size_t(PanelID) >= Panels.size()) return nullptr;
    return &Panels[std::size_t(PanelID)];
}
const MeterPanelRecord* Meter::SelectedPanel() const {
    // The const overload casts away const only to share the bounds check; the non-const version
    // changes nothing.
    return const_cast<Meter*>(this)->SelectedPanel();
}
MeterHandRecord* Meter::SelectedHand() {
    if (HandID < 0 || std::size_t(HandID) >= Hands.size()) return nullptr;
    return &Hands[std::size_t(HandID)];
}
const MeterHandRecord* Meter::SelectedHand() const {
    return const_cast<Meter*>(this)->SelectedHand();
}
const MeterPanelRecord* Meter::PanelAt(std::int32_t index) const {
    // Unlike SelectedPanel, this checks both PanelNum and the vector size. For example, with
    // PanelNum 2 and three records, index 2 gives nullptr.
    if (index < 0 || index >= PanelNum || std::size_t(index) >= Panels.size()) return nullptr;
    return &Panels[std::size_t(index)];
}

// ---- panels -------------------------------------------------------------------------------------

void Meter::put_PanelNum(std::int32_t n) {
    // The count change runs through the shared list description, whose afterResize for panels is
    // ResetPanelRefs.
    schema::PutCount(*this, PanelList(), n);
}

void Meter::ResetPanelRefs() {
    // last is the highest valid panel index. When PanelNum is 2, last is 1: a hand on panel 3 is
    // moved to 0 and one on panel 1 is kept. When PanelNum is 0, last is -1, so every PanelID of 0
    // or more is set to 0. Negative PanelIDs are left as they are.
    const std::int32_t last = PanelNum - 1;
    if (PanelID > last) PanelID = 0;
    auto reset = [last](auto& list, std::int32_t count) {
        // The loop stops at the smaller of the count and the vector size, so records beyond the
        // count are not touched.
        for (std::int32_t i = 0; i < count && std::size_t(i) < list.size(); ++i)
            if (list[std::size_t(i)].PanelID > last) list[std::size_t(i)].PanelID = 0;
    };
    reset(Tics, TicNum);
    reset(Hands, HandNum);
    reset(Annulars, AnnularNum);
}

void Meter::put_PanelID(std::int32_t id) {
    schema::PutSelector(*this, PanelList(), id);
}

// Only panel 0 is fitted, and an empty panel vector leaves nothing to do.
void Meter::FitPanelToControl() {
    if (Panels.empty()) return;
    MeterPanelRecord& p = Panels[0];
    const double sw = ScaleWidth(), sh = ScaleHeight();
    // The size is the control's scale size less one, rounded. For example, a ScaleWidth of 300.3
    // gives Width 299 and Left RoundToLong(0.65), which is 1.
    p.Width = RoundToLong(sw - 1);
    p.Height = RoundToLong(sh - 1);
    // Only a negative result is replaced by 10, so a ScaleWidth of 1 leaves Width at 0. A
    // ScaleWidth of 0.4 gives 10 here and a Left of RoundToLong(-4.8), so the panel runs past both
    // edges.
    if (p.Width < 0) p.Width = 10;
    if (p.Height < 0) p.Height = 10;
    p.Left = RoundToLong((sw - p.Width) * 0.5);
    p.Top = RoundToLong((sh - p.Height) * 0.5);
    // The origin goes back to the middle, 0.5, which is the schema's default.
    p.OriginX = 0.5;
    p.OriginY = 0.5;
}

// ---- hands --------------------------------------------------------------------------------------

void Meter::put_HandNum(std::int32_t n) {
    schema::PutCount(*this, HandList(), n);
}

void Meter::put_HandID(std::int32_t id) {
    schema::PutSelector(*this, HandList(), id);
}

double Meter::get_HandValue() const {
    const MeterHandRecord* h = SelectedHand();
    // With no hand selected, the getter reports 0 rather than failing.
    return h ? h->Value : 0;
}

void Meter::put_HandValue(double v) {
    MeterHandRecord* h = SelectedHand();
    // The negated form also rejects NaN, because every comparison with NaN is false. If Min
    // exceeds Max, no value passes at all. A rejected value is dropped without any notice.
    if (!h || !(v >= h->Min) || !(v <= h->Max)) return;
    // The container is asked before anything is written; if it refuses, the old value and the
    // display stay as they are.
    if (!CanPropertyChange(QStringLiteral("HandValue"))) return;
    h->Value = v;
    FinishSetter(QStringLiteral("HandValue"));
}

std::int32_t Meter::get_HandDigitalDecimals() const {
    const MeterHandRecord* h = SelectedHand();
    if (!h) return 0;
    bool ok = false;
    // The field holds text. Text that is not a whole number reads as 0.
    const int n = h->DigitalDecimals.toInt(&ok);
    return ok ? n : 0;
}

void Meter::put_HandDigitalDecimals(std::int32_t v) {
    MeterHandRecord* h = SelectedHand();
    // Only 0 through 10 are accepted. Unlike HandValue, the container is not asked first.
    if (!h || !(v >= 0 && v <= 10)) return;
    // The number is stored as decimal text, so 3 is kept as "3", matching the schema row's String
    // storage.
    h->DigitalDecimals = QString::number(v);
    FinishSetter(QStringLiteral("HandDigitalDecimals"));
}

} // namespace vgk::meter
