// The Knob's settings and lists as schemas, its picture setters and the readout colour.
#include "knob/knob_lists.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "shared/picture_budget.h"
#include "shared/setting_rows.h"

#include <cmath>

namespace vgk::knob {

namespace {

using K = Knob;
using A = KnobAnnularRecord;
using T = KnobTicRecord;

// The fill colour's picture is emptied through its own setter when one is held.
std::function<void(Knob&)> Clears(QString Knob::*file, void (Knob::*setter)(const QString&)) {
    // Used as the follow-up step of a colour row. Only when a picture path is held, it calls the
    // picture setter with an empty path. That setter stores the empty path, releases the image,
    // loads nothing and runs FinishSetter. When no path is held, nothing more happens.
    return [file, setter](Knob& k) {
        if (!(k.*file).isEmpty()) (k.*setter)(QString());
    };
}

// Zero is rejected as well as negatives. ValuePerTurn is the divisor in TurnOfValue and
// AdvanceValueByAngle works per turn, so a zero there cannot be stored by this check.
bool Positive(const Knob&, const Knob&, double v) {
    return v > 0;
}

} // namespace

// Built once. The order of the rows is the order in which ReadSettings reads the keys and
// WriteRows writes them, and InitProperties takes each row's default value.
const SettingSchema& KnobSettings() {
    static const SettingSchema s = [] {
        SettingSchema s;
        // Value model.
        s.Double("OriginX", &K::OriginX, 0.5).fraction();
        s.Double("OriginY", &K::OriginY, 0.5).fraction();
        // Each limit is checked against the other limit as currently held. To move from 0..100 to
        // 200..300, set Max to 300 first: setting Min to 200 first fails, because 200 < 100 is
        // false.
        s.Double("Max", &K::Max, 100).customCheck([](const K& k, const K&, double v) {
            return v > k.Min;
        });
        s.Double("Min", &K::Min, 0).customCheck([](const K& k, const K&, double v) {
            return v < k.Max;
        });
        s.Long("Direction", &K::Direction, 0).range(0, 1);
        s.Double("StartAngle", &K::StartAngle, 135).range(0, 360);
        // With the default Min 0, Max 100 and ValuePerTurn 133.33, the full range turns 100 * 360
        // / 133.33 ≈ 270 degrees from StartAngle 135. This matches the default tic set's start of
        // 135 and span of 270.
        s.Double("ValuePerTurn", &K::ValuePerTurn, 133.33).customCheck(Positive);
        // Clamped, after asking the container.
        s.Double("Value", &K::Value, 0).byHand();
        s.Long("MouseControl", &K::MouseControl, 1).range(0, 1).reportOnly();
        s.Boolean("SnapEnabled", &K::SnapEnabled, false).reportOnly();
        s.Double("SnapValue", &K::SnapValue, 1).customCheck(Positive).reportOnly();
        // Readout.
        s.Double("DigitalX", &K::DigitalX, 0.5);
        s.Double("DigitalY", &K::DigitalY, 0.5);
        // The readout's font index is tied to the font count FontNum, like TicNumberFontID.
        s.Long("DigitalFontID", &K::DigitalFontID, 0).indexInto(&K::FontNum);
        // Travels as a Double on the interface, stored as a Long.
        s.Color("DigitalColorARGB", &K::DigitalColorARGB, 0xFFFFFFFF).byHand();
        s.Boolean("DigitalVisible", &K::DigitalVisible, true);
        s.Long("DigitalDecimals", &K::DigitalDecimals, 1).range(0, 10);
        // Mark.
        s.Double("MarkRadius", &K::MarkRadius, 0.45).fraction();
        s.Long("MarkWidth", &K::MarkWidth, 10).range(1, 1000);
        s.Long("MarkHeight", &K::MarkHeight, 12).range(1, 1000);
        s.Long("MarkShape", &K::MarkShape, 5).range(0, 10);
        // Setting either mark fill colour also drops a held mark picture; the same holds for the
        // body and the rotor colours below.
        s.Color("MarkFillStartColor", &K::MarkFillStartColor, 0xFFFFFFFF)
            .then(Clears(&K::MarkPictureFile, &K::put_MarkPictureFile));
        s.Color("MarkFillEndColor", &K::MarkFillEndColor, 0xFFFF0000)
            .then(Clears(&K::MarkPictureFile, &K::put_MarkPictureFile));
        s.Long("MarkGradientMode", &K::MarkGradientMode, 4).range(0, 7);
        s.Boolean("MarkGradientRotated", &K::MarkGradientRotated, true);
        s.Color("MarkBorderColor", &K::MarkBorderColor, 0xFF000000);
        s.Long("MarkBorderWidth", &K::MarkBorderWidth, 1).range(0, 10);
        s.Long("MarkShadowWidth", &K::MarkShadowWidth, 0).range(0, 10);
        // Picture rows are read through put_MarkPictureFile in ReadSettings and bound by hand in
        // BindKnobMembers, so the existence check and the image load always run.
        s.Picture("MarkPictureFile", &K::MarkPictureFile, &K::MarkImage).byHand();
        // Body.
        s.Long("KnobShape", &K::KnobShape, 6).range(0, 8);
        // Body width and height may be 0, unlike the mark's minimum of 1.
        s.Long("KnobWidth", &K::KnobWidth, 100).range(0, 3000);
        s.Long("KnobHeight", &K::KnobHeight, 100).range(0, 3000);
        s.Color("KnobFillStartColor", &K::KnobFillStartColor, 0xFFFFFFFF)
            .then(Clears(&K::KnobPictureFile, &K::put_KnobPictureFile));
        s.Color("KnobFillEndColor", &K::KnobFillEndColor, 0xFF808080)
            .then(Clears(&K::KnobPictureFile, &K::put_KnobPictureFile));
        s.Long("KnobGradientMode", &K::KnobGradientMode, 4).range(0, 7);
        s.Boolean("KnobGradientRotated", &K::KnobGradientRotated, false);
        s.Color("KnobBorderColorARGB", &K::KnobBorderColorARGB, 0xFF000000);
        s.Long("KnobBorderWidth", &K::KnobBorderWidth, 1).range(0, 10);
        s.Long("KnobShadowWidth", &K::KnobShadowWidth, 0).range(0, 10);
        s.Picture("KnobPictureFile", &K::KnobPictureFile, &K::KnobImage).byHand();
        // Rotor.
        s.Color("RotorFillStartColor", &K::RotorFillStartColor, 0xFFFFFFFF)
            .then(Clears(&K::RotorPictureFile, &K::put_RotorPictureFile));
        s.Color("RotorFillEndColor", &K::RotorFillEndColor, 0xFF00008B)
            .then(Clears(&K::RotorPictureFile, &K::put_RotorPictureFile));
        s.Long("RotorGradientMode", &K::RotorGradientMode, 4).range(0, 7);
        s.Color("RotorBorderColor", &K::RotorBorderColor, 0xFF000000);
        s.Long("RotorBorderWidth", &K::RotorBorderWidth, 1).range(0, 10);
        s.Long("RotorShadowWidth", &K::RotorShadowWidth, 0).range(0, 10);
        s.Picture("RotorPictureFile", &K::RotorPictureFile, &K::RotorImage).byHand();
        s.Boolean("RotorVisible", &K::RotorVisible, true);
        s.Long("RotorReflectionStyle", &K::RotorReflectionStyle, 2).range(0, 2);
        // RotorWidth may be 0, unlike the mark's minimum of 1.
        s.Long("RotorWidth", &K::RotorWidth, 30).range(0, 1000);
        return s;
    }();
    return s;
}

namespace {

// Built once. Each row's default is used by DefaultAnnular for every new annular record.
const schema::Schema<Knob, A>& AnnularSchema() {
    static const schema::Schema<Knob, A> s = [] {
        schema::Schema<Knob, A> s;
        s.Color("AnnularFillStartColor", &A::FillStartColor, 0xFFFFFFFF);
        s.Color("AnnularFillEndColor", &A::FillEndColor, 0xFFFF0000);
        s.Long("AnnularGradientMode", &A::GradientMode, 4).range(0, 7);
        s.Double("AnnularStartAngle", &A::StartAngle, 0).range(0, 360);
        s.Double("AnnularSpanAngle", &A::SpanAngle, 90).range(0, 360);
        // The upper end is inclusive: 5 passes, while 0 and any negative value fail.
        s.Double("AnnularRadius", &A::Radius, 0.5).customCheck([](const K&, const A&, double v) {
            return 0 < v && v <= 5;
        });
        // The rows stay in the order shown. fieldPosition gives the record place of the three
        // width rows where it differs from that order.
        s.Long("AnnularWidthMode", &A::WidthMode, 0).range(0, 1).fieldPosition(8);
        s.Long("AnnularStartWidth", &A::StartWidth, 5).range(1, 100).fieldPosition(6);
        s.Long("AnnularEndWidth", &A::EndWidth, 5).range(1, 100).fieldPosition(7);
        s.Color("AnnularBorderColor", &A::BorderColor, 0xFF000000);
        s.Long("AnnularBorderWidth", &A::BorderWidth, 1).range(0, 10);
        s.Long("AnnularShadowWidth", &A::ShadowWidth, 0).range(0, 10);
        return s;
    }();
    return s;
}

// The rows in the written order (the gradient mode before the border colour); the record holds
// the border first.
const schema::Schema<Knob, T>& TicSchema() {
    static const schema::Schema<Knob, T> s = [] {
        schema::Schema<Knob, T> s;
        s.Long("TicLineNum", &T::LineNum, 10).range(1, 1000);
        // The bound comes from the record's own LineNum. With the default LineNum of 10, MajorNum
        // may be 2 through 9, and raising MajorNum past that needs TicLineNum raised first.
        s.Long("TicMajorNum", &T::MajorNum, 2).customCheck([](const K&, const T& t, double v) {
            return 2 <= v && v < double(t.LineNum);
        });
        s.Boolean("TicMajorVisible", &T::MajorVisible, true);
        s.Long("TicShape", &T::Shape, 1).range(0, 10);
        s.Long("TicLineLength", &T::LineLength, 10).range(1, 300);
        s.Long("TicLineWidth", &T::LineWidth, 4).range(1, 300);
        s.Double("TicLineRadius", &T::LineRadius, 0.7).range(0, 5);
        s.Color("TicFillStartColor", &T::FillStartColor, 0xFF000000);
        s.Color("TicFillEndColor", &T::FillEndColor, 0xFFD3D3D3);
        s.Long("TicGradientMode", &T::GradientMode, 6).range(0, 7).fieldPosition(11);
        s.Color("TicBorderColor", &T::BorderColor, 0xFF000000).fieldPosition(9);
        s.Long("TicBorderWidth", &T::BorderWidth, 1).range(0, 10).fieldPosition(10);
        s.Double("TicMaxNumber", &T::MaxNumber, 100);
        s.Double("TicMinNumber", &T::MinNumber, 0);
        s.Long("TicDirection", &T::Direction, 0).range(0, 1);
        s.Boolean("TicNumerical", &T::Numerical, true);
        s.Double("TicNumberRadius", &T::NumberRadius, 0.8).range(0, 5);
        s.Color("TicNumberColor", &T::NumberColor, 0xFF000000);
        s.Long("TicNumberFontID", &T::NumberFontID, 0).indexInto(&K::FontNum);
        s.String("TicNumberFormat", &T::NumberFormat, QStringLiteral("##0"));
        s.Boolean("TicNumberRotateEnabled", &T::NumberRotateEnabled, false);
        s.Double("TicStartAngle", &T::StartAngle, 135).range(0, 360);
        s.Double("TicSpanAngle", &T::SpanAngle, 270).range(0, 360);
        s.Long("TicShadowWidth", &T::ShadowWidth, 0).range(0, 10);
        return s;
    }();
    return s;
}

// The picture setter of the body, the rotor and the mark: the path held changes nothing; a
// missing file is shown and changes nothing; otherwise the path is stored and the old image
// disposed (never kept under the new path), a new one loaded while the engine runs; then redraw
// and report.
void PutPicture(Knob& k, QString Knob::*file, std::shared_ptr<vgk::Image> Knob::*image,
                const QString& name, const QString& path) {
    // Setting the path already held returns at once, with no redraw and no PropertyChanged.
    if (path == k.*file) return;
    // An empty path skips the existence check, so it always clears the picture.
    if (!path.isEmpty() && !schema::NormalFileExists(path)) {
        MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
        return;
    }
    k.*file = path;
    (k.*image).reset();
    // The load runs only while the drawing engine's token is positive and the path is not empty.
    if (GdiPlusToken() > 0 && !path.isEmpty())
        k.*image =
            LoadControlPicture(path, [&k](const PictureVisitor& visit) { k.VisitPictures(visit); });
    // Every path that gets past the two early returns ends here, with a redraw under AutoRedraw
    // and a PropertyChanged report for the picture's property name.
    k.FinishSetter(name);
}

} // namespace

KnobAnnularRecord DefaultAnnular() {
    return schema::DefaultRecord(AnnularSchema());
}

// Used by InitProperties for the one tic set a new knob starts with, and by TicList for each added
// record.
KnobTicRecord DefaultTic() {
    return schema::DefaultRecord(TicSchema());
}

// Ties the schema to the Annulars vector, its count AnnularNum and its selector AnnularID, with
// the key prefix "Annular" and the limit AnnularNumMax. Unlike tics, the bag count is left at its
// default.
const schema::ItemList<Knob, A>& AnnularList() {
    static const schema::ItemList<Knob, A> list = [] {
        auto L = schema::DescribeList(&K::Annulars, &K::AnnularNum, &K::AnnularID, "Annular", 0,
                                      AnnularNumMax, AnnularSchema());
        L.makeDefault = [](Knob&) { return DefaultAnnular(); };
        return L;
    }();
    return list;
}

const schema::ItemList<Knob, T>& TicList() {
    static const schema::ItemList<Knob, T> list = [] {
        auto L = schema::DescribeList(&K::Tics, &K::TicNum, &K::TicID, "Tic", 0, TicNumMax,
                                      TicSchema());
        L.bagCountDefault = 1; // a new knob has one tic set
        L.makeDefault = [](Knob&) { return DefaultTic(); };
        return L;
    }();
    return list;
}

// The three picture properties differ only in the members and the name handed to PutPicture.
void Knob::put_KnobPictureFile(const QString& path) {
    PutPicture(*this, &Knob::KnobPictureFile, &Knob::KnobImage, QStringLiteral("KnobPictureFile"),
               path);
}
void Knob::put_RotorPictureFile(const QString& path) {
    PutPicture(*this, &Knob::RotorPictureFile, &Knob::RotorImage,
               QStringLiteral("RotorPictureFile"), path);
}
void Knob::put_MarkPictureFile(const QString& path) {
    PutPicture(*this, &Knob::MarkPictureFile, &Knob::MarkImage, QStringLiteral("MarkPictureFile"),
               path);
}

void Knob::put_DigitalColorARGB(double v) {
    // Half to even into the signed 32-bit range; beyond it the Overflow error reaches the caller.
    const double r = RoundHalfEven(v);
    // The negated test also catches NaN, which fails both comparisons. An unsigned colour like the
    // default 0xFFFFFFFF (4294967295) overflows here, so it must be passed as its signed value,
    // -1.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseRuntimeError(6);
    // The signed 32-bit value is converted to ArgbColor, so a negative value like -1 lands on a
    // colour with the top bit set.
    DigitalColorARGB = ArgbColor(std::int32_t(r));
    FinishSetter(QStringLiteral("DigitalColorARGB"));
}

// The redraw happens only when the frame's AutoRedraw is VariantTrue, but the property change is
// reported in every case.
void Knob::FinishSetter(const QString& name) {
    if (Frame.AutoRedraw == VariantTrue) RedrawAll();
    PropertyChanged(name);
}

// The generic setting rows are bound first. Value, DigitalColorARGB and the three picture paths
// are then bound by name to their own accessors, and the annular and tic lists last.
void BindKnobMembers(DispatchBuilder<Knob>& b) {
    schema::BindSettingRows(b, KnobSettings());
    BindProperty(b, QStringLiteral("Value"), &Knob::get_Value, &Knob::put_Value);
    BindProperty(b, QStringLiteral("DigitalColorARGB"), &Knob::get_DigitalColorARGB,
                 &Knob::put_DigitalColorARGB);
    BindProperty(
        b, QStringLiteral("KnobPictureFile"), [](Knob& k) { return k.KnobPictureFile; },
        [](Knob& k, const QString& v) { k.put_KnobPictureFile(v); });
    BindProperty(
        b, QStringLiteral("RotorPictureFile"), [](Knob& k) { return k.RotorPictureFile; },
        [](Knob& k, const QString& v) { k.put_RotorPictureFile(v); });
    BindProperty(
        b, QStringLiteral("MarkPictureFile"), [](Knob& k) { return k.MarkPictureFile; },
        [](Knob& k, const QString& v) { k.put_MarkPictureFile(v); });
    schema::BindItemList(b, AnnularList());
    schema::BindItemList(b, TicList());
}

} // namespace vgk::knob
