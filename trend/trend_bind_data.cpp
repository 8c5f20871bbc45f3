// Binds the data methods, the layout and buffer properties and the variable list properties.
#include "trend/trend_binding.h"

#include "platform/automation/variant.h"

namespace vgk::trend {

namespace {

// Each binding unpacks positional arguments with c.lng(i), c.dbl(i) or c[i] and returns the
// method's result as a Variant. Methods that return nothing hand back an empty Variant.
void BindDataMethods(TrendBuilder& b) {
    BindMethod(b, QStringLiteral("AddY"),
               [](Trend& t, DispCall& c) { return Variant(t.AddY(c.lng(0), c.dbl(1))); });
    BindMethod(b, QStringLiteral("AddXY"), [](Trend& t, DispCall& c) {
        return Variant(t.AddXY(c.lng(0), c.dbl(1), c.dbl(2)));
    });
    // The array argument is passed on as the raw c[1], so AddYArray and AddXYArray do their own
    // conversion of it.
    BindMethod(b, QStringLiteral("AddYArray"),
               [](Trend& t, DispCall& c) { return Variant(t.AddYArray(c.lng(0), c[1])); });
    BindMethod(b, QStringLiteral("AddXYArray"),
               [](Trend& t, DispCall& c) { return Variant(t.AddXYArray(c.lng(0), c[1])); });
    // The candle's date comes in as argument 1 and is converted with toDate. The four prices that
    // follow are read as doubles.
    BindMethod(b, QStringLiteral("AddYCandleData"), [](Trend& t, DispCall& c) {
        return Variant(
            t.AddYCandleData(c.lng(0), c[1].toDate(), c.dbl(2), c.dbl(3), c.dbl(4), c.dbl(5)));
    });
    BindMethod(b, QStringLiteral("AddXYCandleData"), [](Trend& t, DispCall& c) {
        return Variant(t.AddXYCandleData(c.lng(0), c.dbl(1), c[2].toDate(), c.dbl(3), c.dbl(4),
                                         c.dbl(5), c.dbl(6)));
    });
    BindMethod(b, QStringLiteral("CursorValue"),
               [](Trend& t, DispCall& c) { return Variant(t.CursorValue(c.lng(0))); });
    // The out values are written back into the caller's argument slots 1 to 5 only when the result
    // is 1. On any other result those arguments stay as the caller passed them, and only the code
    // is returned.
    BindMethod(b, QStringLiteral("CursorCandleValue"), [](Trend& t, DispCall& c) {
        double date = 0, open = 0, close = 0, high = 0, low = 0;
        const std::int32_t r = t.CursorCandleValue(c.lng(0), date, open, close, high, low);
        if (r == 1) {
            c[1] = Variant::fromDate(date);
            c[2] = Variant(open);
            c[3] = Variant(close);
            c[4] = Variant(high);
            c[5] = Variant(low);
        }
        return Variant(r);
    });
    // Same write-back rule as CursorCandleValue, here over slots 2 to 7: x comes first, then the
    // date, then open, close, high and low.
    BindMethod(b, QStringLiteral("GetCandleXYValueFromBuf"), [](Trend& t, DispCall& c) {
        double x = 0, date = 0, open = 0, close = 0, high = 0, low = 0;
        const std::int32_t r =
            t.GetCandleXYValueFromBuf(c.lng(0), c.lng(1), x, date, open, close, high, low);
        if (r == 1) {
            c[2] = Variant(x);
            c[3] = Variant::fromDate(date);
            c[4] = Variant(open);
            c[5] = Variant(close);
            c[6] = Variant(high);
            c[7] = Variant(low);
        }
        return Variant(r);
    });
    // The arguments arrive as a long, a date, a long and then five doubles. This order differs
    // from GetCandleXYValueFromBuf, whose first two arguments are both longs.
    BindMethod(b, QStringLiteral("SetCandleXYValueInBuf"), [](Trend& t, DispCall& c) {
        return Variant(t.SetCandleXYValueInBuf(c.lng(0), c[1].toDate(), c.lng(2), c.dbl(3),
                                               c.dbl(4), c.dbl(5), c.dbl(6), c.dbl(7)));
    });
    BindMethod(b, QStringLiteral("GetCandleAvgValue"), [](Trend& t, DispCall& c) {
        return Variant(t.GetCandleAvgValue(c.lng(0), c.lng(1), c.lng(2)));
    });
    // The clearing methods report nothing to the caller, so failures inside them cannot be seen
    // through this binding.
    BindMethod(b, QStringLiteral("ClearAll"), [](Trend& t, DispCall&) {
        t.ClearAll();
        return Variant();
    });
    BindMethod(b, QStringLiteral("ClearVariable"), [](Trend& t, DispCall& c) {
        t.ClearVariable(c.lng(0));
        return Variant();
    });
    BindMethod(b, QStringLiteral("ClearTrack"), [](Trend& t, DispCall& c) {
        t.ClearTrack(c.lng(0));
        return Variant();
    });
    BindMethod(b, QStringLiteral("ClearAfter"), [](Trend& t, DispCall& c) {
        t.ClearAfter(c.dbl(0));
        return Variant();
    });
    BindMethod(b, QStringLiteral("ClearBefore"), [](Trend& t, DispCall& c) {
        t.ClearBefore(c.dbl(0));
        return Variant();
    });
    BindMethod(b, QStringLiteral("SetXDisplay"),
               [](Trend& t, DispCall& c) { return Variant(t.SetXDisplay(c.dbl(0), c.dbl(1))); });
    BindMethod(b, QStringLiteral("SetYDisplay"), [](Trend& t, DispCall& c) {
        return Variant(t.SetYDisplay(c.lng(0), c.dbl(1), c.dbl(2), c.dbl(3), c.dbl(4)));
    });
    BindMethod(b, QStringLiteral("AddBrokenPoint"),
               [](Trend& t, DispCall& c) { return Variant(t.AddBrokenPoint(c.lng(0), c.dbl(1))); });
    BindMethod(b, QStringLiteral("ClearAllBrokenPoints"), [](Trend& t, DispCall&) {
        t.ClearAllBrokenPoints();
        return Variant();
    });
}

// Each layout property goes through its get_/put_ pair. The script name "bufferSize" is spelled
// separately from the "BufferSize" key that ChartSettings writes to the bag.
void BindLayoutProperties(TrendBuilder& b) {
    BindProperty(b, QStringLiteral("Orientation"), &Trend::get_Orientation,
                 &Trend::put_Orientation);
    BindProperty(b, QStringLiteral("Direction"), &Trend::get_Direction, &Trend::put_Direction);
    BindProperty(b, QStringLiteral("AreaLeft"), &Trend::get_AreaLeft, &Trend::put_AreaLeft);
    BindProperty(b, QStringLiteral("AreaRight"), &Trend::get_AreaRight, &Trend::put_AreaRight);
    BindProperty(b, QStringLiteral("AreaTop"), &Trend::get_AreaTop, &Trend::put_AreaTop);
    BindProperty(b, QStringLiteral("AreaBottom"), &Trend::get_AreaBottom, &Trend::put_AreaBottom);
    BindProperty(b, QStringLiteral("bufferSize"), &Trend::get_bufferSize, &Trend::put_bufferSize);
    BindProperty(b, QStringLiteral("TrackSeparation"), &Trend::get_TrackSeparation,
                 &Trend::put_TrackSeparation);
    BindProperty(b, QStringLiteral("TrackBorder"), &Trend::get_TrackBorder,
                 &Trend::put_TrackBorder);
}

// #Name becomes the script-visible name and ##Name is pasted onto get_ and put_. The property name
// must therefore match the accessor suffix exactly, or the code does not compile.
#define VGK_BIND_VAR(Name)                                                                         \
    BindProperty(b, QStringLiteral(#Name), &Trend::get_##Name, &Trend::put_##Name)
// The read-only form binds only the getter, with no setter.
#define VGK_BIND_VAR_RO(Name) BindGetter(b, QStringLiteral(#Name), &Trend::get_##Name)

void BindVariableProperties(TrendBuilder& b) {
    VGK_BIND_VAR(VarSetPointValue);
    VGK_BIND_VAR(VarLastX);
    // The buffer index and the statistics are results computed from the samples, so they are
    // exposed for reading only.
    VGK_BIND_VAR_RO(VarLatestBufIndex);
    VGK_BIND_VAR_RO(VarMax);
    VGK_BIND_VAR_RO(VarMaxToX);
    VGK_BIND_VAR_RO(VarMin);
    VGK_BIND_VAR_RO(VarMinToX);
    VGK_BIND_VAR_RO(VarAvg);
    VGK_BIND_VAR_RO(VarVisibleMax);
    VGK_BIND_VAR_RO(VarVisibleMin);
    VGK_BIND_VAR_RO(VarVisibleAvg);
}

#undef VGK_BIND_VAR
#undef VGK_BIND_VAR_RO

} // namespace

// Registers the data methods, then the layout properties, then the variable properties on the
// builder.
void BindDataMembers(TrendBuilder& b) {
    BindDataMethods(b);
    BindLayoutProperties(b);
    BindVariableProperties(b);
}

} // namespace vgk::trend
