// The cluster list's schema and rules, and the per-cluster properties with rules of their own
// (Value, AlphaText, Decimals, BlinkEnabled, LedOnColor) and BlinkRate.
#include "segdisplay/cluster_list.h"

#include "segdisplay/segdisplay.h"

#include <algorithm>
#include <cmath>

namespace vgk::segdisplay {

namespace {

using C = LEDCluster;
using Check = std::function<bool(const SegDisplay&, const C&, double)>;

// AnyMode makes Rule skip the mode test, so the setter works whatever mode the selected cluster is
// in.
constexpr std::int32_t AnyMode = -1;

// A setter's rule: the selected cluster in `mode` (AnyMode: any), the value within lo..hi, and,
// with `field`, not the value stored there.
template <class T>
Check Rule(std::int32_t mode, double lo, double hi, T C::*field = nullptr) {
    // The check refuses a wrong mode, a value outside lo..hi (NaN fails the comparison too) and,
    // when field is given, the stored value. For example, Rule(0, 0, 11, &C::DateType) refuses any
    // DateType on a Mode 1 cluster, refuses 12, and refuses the current value.
    return [=](const SegDisplay&, const C& c, double v) {
        if (mode != AnyMode && c.Mode != mode) return false;
        if (!(lo <= v && v <= hi)) return false;
        return !field || double(c.*field) != v;
    };
}
// Infinite bounds admit every finite value, so such a rule keeps only its mode or unchanged-value
// test.
constexpr double Unbounded = HUGE_VAL;

// This recomputes cell positions only, for properties that move or resize cells without changing
// their count.
void Relayout(SegDisplay& d) {
    d.LayoutDigits();
}

// Mode: the clock runs while a cluster is in Mode 0 (started at run time only); the cluster
// gets the cell count of its new mode.
void AfterMode(SegDisplay& d) {
    if (!d.AnyClusterInMode0())
        d.timClock.put_Enabled(false);
    else if (d.UserMode())
        d.timClock.put_Enabled(true);
    // The cell list is rebuilt before layout, because fresh cells have no position until
    // LayoutDigits runs.
    d.SetDigitCount(d.LEDClusterID);
    d.LayoutDigits();
}

// DateType is accepted only in Mode 0, where it decides the cell count.
void AfterDateType(SegDisplay& d) {
    d.SetDigitCount(d.LEDClusterID);
    d.LayoutDigits();
}

// LEDBitNum: a fresh cell list (Mode 0 puts back its DateType's count), Decimals kept below it.
void AfterCellCount(SegDisplay& d) {
    d.SetDigitCount(d.LEDClusterID);
    if (LEDCluster* c = d.SelectedCluster())
        if (c->Decimals >= c->LEDBitNum) c->Decimals = std::max(c->LEDBitNum - 1, 0);
    d.LayoutDigits();
}

} // namespace

const schema::Schema<SegDisplay, C>& ClusterSchema() {
    static const schema::Schema<SegDisplay, C> s = [] {
        schema::Schema<SegDisplay, C> s;
        // Mode is 0, 1 or 2, with a default of 2; the cell count and the clock both depend on it.
        s.Long("Mode", &C::Mode, 2).customCheck(Rule(AnyMode, 0, 2, &C::Mode)).then(AfterMode);
        s.Long("DateType", &C::DateType, 0)
            .customCheck(Rule(0, 0, 11, &C::DateType))
            .then(AfterDateType);
        // A count outside 1..CellNumMax is refused, and in Mode 0 AfterCellCount still puts back
        // the DateType's count.
        s.Long("LEDBitNum", &C::LEDBitNum, 7).range(1, CellNumMax).then(AfterCellCount);
        // Kept below LEDBitNum; redrawn in Mode 1 only.
        s.Long("Decimals", &C::Decimals, 1).byHand();
        // Asks the container first; Mode 1 only.
        s.Double("Value", &C::Value, 0).byHand();
        // Mode 2 only, compared exactly.
        s.String("AlphaText", &C::AlphaText, QStringLiteral("velorix")).byHand();
        // Rule needs its type argument here because no field is given to deduce it from, which
        // leaves only the Mode 1 test.
        s.Boolean("LeadingZeros", &C::LeadingZeros, false)
            .customCheck(Rule<std::int32_t>(1, -Unbounded, Unbounded));
        // A relayout is needed because PlusMinusMode 2 moves every cell one slot right to make
        // room for the sign block.
        s.Long("PlusMinusMode", &C::PlusMinusMode, 0)
            .customCheck(Rule<std::int32_t>(1, 0, 2))
            .then(Relayout);
        // Starts and stops the blink timer at run time.
        s.Boolean("BlinkEnabled", &C::BlinkEnabled, false).byHand();
        // From here the bag's order departs from the record's (the lit colour stands before
        // LedOnColor in the record).
        s.Long("ItalicAngle", &C::ItalicAngle, 90).range(70, 110).fieldPosition(13);
        // A non-zero LedType moves separators left by a twentieth of the cell width.
        s.Long("LedType", &C::LedType, 1)
            .customCheck(Rule(AnyMode, 0, 2, &C::LedType))
            .fieldPosition(9);
        s.Color("LedOffColor", &C::LedOffColor, 0xFF0000FF)
            .customCheck(Rule(AnyMode, -Unbounded, Unbounded, &C::LedOffColor))
            .fieldPosition(10);
        // Reads and compares the lit colour; sets both.
        s.Color("LedOnColor", &C::LedOnColor, 0xFFFFFF00).byHand().fieldPosition(12);
        // Height and width change the cell size and the slot spacing, hence the relayout.
        s.Long("LedHeight", &C::LedHeight, 30).range(4, 1000).then(Relayout).fieldPosition(14);
        s.Long("LedWidth", &C::LedWidth, 20).range(4, 1000).then(Relayout).fieldPosition(15);
        // LedX and LedY are multiplied by the scale width and height, so 0.05 of a 200-wide area
        // puts the first cell at x 10.
        s.Double("LedX", &C::LedX, 0.05).then(Relayout).fieldPosition(16);
        s.Double("LedY", &C::LedY, 0.1).then(Relayout).fieldPosition(17);
        s.Long("SegmentWidth", &C::SegmentWidth, 3).range(1, 100).fieldPosition(18);
        s.Long("InSegmentWidth", &C::InSegmentWidth, 3).range(1, 100).fieldPosition(19);
        s.Long("SegmentSeparation", &C::SegmentSeparation, 1).range(0, 100).fieldPosition(20);
        // HSpace is part of each cell's slot, so it moves every cell after the first.
        s.Long("HSpace", &C::HSpace, 6).range(0, 65535).then(Relayout).fieldPosition(21);
        // 0 draws square separator dots and 1 draws round ones.
        s.Long("DecimalShape", &C::DecimalShape, 0).range(0, 1).fieldPosition(25);
        s.Long("DecimalSize", &C::DecimalSize, 3).range(0, 100).fieldPosition(22);
        s.Long("DecimalXOffset", &C::DecimalXOffset, 1).offset(65535).fieldPosition(23);
        s.Long("DecimalYOffset", &C::DecimalYOffset, 2).offset(65535).fieldPosition(24);
        return s;
    }();
    return s;
}

const schema::ItemList<SegDisplay, C>& ClusterList() {
    // Clusters are counted by LEDClusterNum and chosen by LEDClusterID, between 1 and
    // ClusterNumMax, and new ones come from DefaultCluster.
    static const schema::ItemList<SegDisplay, C> list = [] {
        auto L = schema::DescribeList(&SegDisplay::Clusters, &SegDisplay::LEDClusterNum,
                                      &SegDisplay::LEDClusterID, "LEDCluster", 1, ClusterNumMax,
                                      ClusterSchema());
        L.ignoreUnchanged = true;
        L.selectorReports = false;
        L.makeDefault = [](SegDisplay&) { return DefaultCluster(); };
        // Counts leave the timers alone.
        L.afterResize = Relayout;
        return L;
    }();
    return list;
}

const schema::ItemList<SegDisplay, C>& StoredClusterList() {
    static const schema::ItemList<SegDisplay, C> list = [] {
        // This is a copy of ClusterList that differs only in its maximum count.
        auto L = ClusterList();
        L.maxCount = StoredClusterNumMax;
        return L;
    }();
    return list;
}

void BindClusterMembers(DispatchBuilder<SegDisplay>& b) {
    using D = SegDisplay;
    // The properties marked byHand in the schema, plus BlinkRate, get the hand-written accessors
    // below.
    schema::BindItemList(b, ClusterList());
    BindProperty(b, QStringLiteral("Value"), &D::get_Value, &D::put_Value);
    BindProperty(b, QStringLiteral("AlphaText"), &D::get_AlphaText, &D::put_AlphaText);
    BindProperty(b, QStringLiteral("Decimals"), &D::get_Decimals, &D::put_Decimals);
    BindProperty(b, QStringLiteral("BlinkEnabled"), &D::get_BlinkEnabled, &D::put_BlinkEnabled);
    BindProperty(b, QStringLiteral("LedOnColor"), &D::get_LedOnColor, &D::put_LedOnColor);
    BindProperty(b, QStringLiteral("BlinkRate"), &D::get_BlinkRate, &D::put_BlinkRate);
}

// ---- the control's side -----------------------------------------------------------------------

LEDCluster* SegDisplay::SelectedCluster() {
    // Returns the cluster the selector names, or null; every accessor below returns a default or
    // does nothing on null.
    return schema::Selected(*this, ClusterList());
}
const LEDCluster* SegDisplay::SelectedCluster() const {
    return schema::Selected(*this, ClusterList());
}

void SegDisplay::FinishSetter(const QString& name) {
    if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    PropertyChanged(name);
}

double SegDisplay::get_Value() const {
    const LEDCluster* c = SelectedCluster();
    return c ? c->Value : 0;
}

// Only Mode 1 takes a value, and an equal value is skipped before the container is asked. A
// refusal leaves the value unchanged and sends no notification.
void SegDisplay::put_Value(double v) {
    LEDCluster* c = SelectedCluster();
    if (!c || c->Mode != 1 || v == c->Value) return;
    if (!CanPropertyChange(QStringLiteral("Value"))) return;
    c->Value = v;
    PropertyChanged(QStringLiteral("Value"));
    if (Frame.AutoRedraw != VariantFalse) RedrawAll();
}

QString SegDisplay::get_AlphaText() const {
    const LEDCluster* c = SelectedCluster();
    // In Modes 0 and 1 this is the last drawn text, because each pass rewrites AlphaText.
    return c ? c->AlphaText : QString();
}

void SegDisplay::put_AlphaText(const QString& v) {
    LEDCluster* c = SelectedCluster();
    // Only Mode 2 keeps a set text, because the other modes overwrite it on every pass.
    if (!c || c->Mode != 2 || v == c->AlphaText) return;
    c->AlphaText = v;
    FinishSetter(QStringLiteral("AlphaText"));
}

std::int32_t SegDisplay::get_Decimals() const {
    const LEDCluster* c = SelectedCluster();
    return c ? c->Decimals : 0;
}

void SegDisplay::put_Decimals(std::int32_t v) {
    LEDCluster* c = SelectedCluster();
    // Values outside 0..10 are dropped silently. The equality test uses v before clamping, so with
    // LEDBitNum 3 and Decimals 2, setting 5 stores 2 again and still notifies.
    if (!c || v < 0 || v > 10 || v == c->Decimals) return;
    c->Decimals = v >= c->LEDBitNum ? std::max(c->LEDBitNum - 1, 0) : v;
    // Decimals show only in Mode 1 numbers, so other modes skip the redraw.
    if (c->Mode == 1 && Frame.AutoRedraw != VariantFalse) RedrawAll();
    PropertyChanged(QStringLiteral("Decimals"));
}

std::int16_t SegDisplay::get_BlinkEnabled() const {
    const LEDCluster* c = SelectedCluster();
    return c ? c->BlinkEnabled : std::int16_t(VariantFalse);
}

void SegDisplay::put_BlinkEnabled(std::int16_t v) {
    LEDCluster* c = SelectedCluster();
    if (!c || v == c->BlinkEnabled) return;
    c->BlinkEnabled = v;
    // A cluster that stops blinking in its dark phase lights again.
    for (LEDCluster& other : Clusters)
        if (other.BlinkEnabled == VariantFalse) other.LitColor = other.LedOnColor;
    if (UserMode()) {
        // The timer runs only at run time, and it runs while any cluster, not just the selected
        // one, blinks.
        timBlink.put_Enabled(AnyClusterBlinking());
        if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    }
    PropertyChanged(QStringLiteral("BlinkEnabled"));
}

ArgbColor SegDisplay::get_LedOnColor() const {
    const LEDCluster* c = SelectedCluster();
    // This returns LitColor, so a read during a dark blink phase returns the dark colour.
    return c ? c->LitColor : ArgbColor(0);
}

void SegDisplay::put_LedOnColor(ArgbColor v) {
    LEDCluster* c = SelectedCluster();
    if (!c || v == c->LitColor) return;
    c->LitColor = v;
    // Setting both keeps the colour after the next blink phase restores LedOnColor.
    c->LedOnColor = v;
    FinishSetter(QStringLiteral("LedOnColor"));
}

std::int32_t SegDisplay::get_BlinkRate() const {
    // BlinkRate is the blink timer's interval, a single value that every cluster shares.
    return timBlink.get_Interval();
}

void SegDisplay::put_BlinkRate(std::int32_t v) {
    // Values outside 0..65535 are dropped, and there is no redraw because only timing changes.
    if (v < 0 || v > 65535) return;
    timBlink.put_Interval(v);
    PropertyChanged(QStringLiteral("BlinkRate"));
}

} // namespace vgk::segdisplay
