// Axes of the chart: tic placement (linear and logarithmic), axis lines and tics with relief,
// the grids drawn without smoothing, and the label texts through the runtime's Format.
#include "trend/draw_axes.h"

#include "platform/automation/errors.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "shared/dial/dial_scale.h"
#include "shared/dial/scale_map.h"
#include "shared/dial/tic_division.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "shared/gdip.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vgk::trend {

using dial::DivideTics;
using dial::Tic;

namespace {

// The major count of an axis's grid lines or labels. More than MaxScaleSteps intervals is a count
// no setter takes (stored data only): Overflow, as the division of its tics gives it, so that such
// a count ends its drawing step instead of running it for billions of lines.
std::int32_t MajorLines(std::int32_t n) {
    // The count is widened before subtracting, so a count of INT32_MIN cannot wrap, and it is
    // compared as intervals (n - 1). A count of 1, 0 or below passes unchanged, and each caller's
    // loop or its N < 2 test then draws nothing for it.
    if (std::int64_t(n) - 1 > dial::MaxScaleSteps) RaiseRuntimeError(6);
    return n;
}

// An integer position from stored offsets and lengths; outside the Long range it is the Overflow
// error, which ends the drawing step.
std::int32_t Long(std::int64_t v) {
    // Callers add in 64 bits (through L) before calling, so a sum like INT32_MAX + 1 reaches this
    // test as 2147483648 and raises, rather than wrapping to a negative pixel.
    if (v < INT32_MIN || v > INT32_MAX) RaiseRuntimeError(6);
    return std::int32_t(v);
}
using L = std::int64_t;

// A zero divisor raises error 11 instead of yielding an infinite or NaN position. In DrawScaleGrid
// a major count of 1 makes N - 1 zero, so Quotient(0, 0) raises on the first line.
double Quotient(double a, double b) {
    if (b == 0) RaiseRuntimeError(11);
    return a / b;
}

// Every pixel position computed in double goes through the runtime's own rounding, so labels,
// grids and GetXAxisByValue round the same way.
std::int32_t R16(double v) {
    return RoundToInteger(v);
}

// GridStyle 0 never gets here, because every grid drawer returns first on it. Style 1 and any
// unknown value draw solid.
DashStyle GridDash(std::int32_t style) {
    switch (style) {
    case 2:
        return DashStyle::Dot;
    case 3:
        return DashStyle::DashDotDot;
    case 4:
        return DashStyle::DashDot;
    case 5:
        return DashStyle::Dash;
    default:
        return DashStyle::Solid;
    }
}

// Grids are drawn without smoothing; the control's quality comes back however the grid ends.
struct GridQuality {
    Trend& t;
    Graphics& g;
    GridQuality(Trend& tr, Graphics& gr) : t(tr), g(gr) { t.SetRenderQuality(g, false); }
    // This runs on any exit from the enclosing scope, including a raised error such as MajorLines'
    // Overflow after the guard is made.
    ~GridQuality() { t.SetRenderQuality(g, true); }
};

Pen* GridPen(const Trend& t) {
    Pen* pen = PoolPen(t.GridColorARGB, 1);
    // A null pen from the pool is passed on unchanged to the draw calls, without a dash style.
    if (pen) pen->setDashStyle(GridDash(t.GridStyle));
    return pen;
}

std::int32_t TrackCount(const Trend& t) {
    // The smaller of the declared count and the stored records, so the loops index Tracks and
    // Scales only within the vector.
    return std::min<std::int32_t>(t.TrackNum, std::int32_t(t.Tracks.size()));
}
std::int32_t ScaleCount(const Trend& t) {
    return std::min<std::int32_t>(t.ScaleNum, std::int32_t(t.Scales.size()));
}

// A line across the frame at a position along the x axis.
void CrossLine(Graphics& g, const Pen* pen, bool vertical, const RectI& F, std::int32_t pos) {
    // For Orientation 0 the x axis runs left to right, so the cross line is vertical at x = pos
    // and spans the frame's height. For Orientation 1 it is horizontal at y = pos.
    if (!vertical)
        g.drawLineI(pen, pos, F.Y, pos, F.Y + F.Height);
    else
        g.drawLineI(pen, F.X, pos, F.X + F.Width, pos);
}

// The pens of a tic line's look: its colour's and, for a relief, the relief's, drawn a pixel
// aside (off). Made once for all the tics of an axis.
struct TicPens {
    // Null when the style has no relief; DrawTicLine then draws only the line pen.
    Pen* relief = nullptr;
    Pen* line = nullptr;
    // The sign is the side of the relief: -1 is above or left of the line, +1 below or right.
    std::int32_t off = 0;
};

// Styles 1 and 2 use a white-based relief and styles 3 and 4 a black-based one. Styles 1 and 4
// shift it by -1 and styles 2 and 3 by +1. Any other style, 0 included, leaves off at 0.
TicPens MakeTicPens(ArgbColor color, std::int32_t style) {
    TicPens pens;
    ArgbColor relief = 0;
    switch (style) {
    case 1:
        relief = ArgbColor(0xA0FFFFFFu), pens.off = -1;
        break;
    case 2:
        relief = ArgbColor(0x80FFFFFFu), pens.off = 1;
        break;
    case 3:
        relief = ArgbColor(0xA0000000u), pens.off = 1;
        break;
    case 4:
        relief = ArgbColor(0xA0000000u), pens.off = -1;
        break;
    default:
        break;
    }
    // No relief pen is fetched for a flat style, so one pool lookup is saved per axis.
    if (pens.off != 0) pens.relief = PoolPen(relief, 1);
    pens.line = PoolPen(color, 1);
    return pens;
}

// The relief is drawn first, so the line pen lands on top of it. A horizontal line moves its
// relief in y and a vertical line moves it in x.
void DrawTicLine(Graphics& g, const TicPens& pens, bool horizontal, std::int32_t x1,
                 std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int32_t off = pens.off;
    if (off != 0) {
        if (horizontal)
            g.drawLineI(pens.relief, x1, Long(L(y1) + off), x2, Long(L(y2) + off));
        else
            g.drawLineI(pens.relief, Long(L(x1) + off), y1, Long(L(x2) + off), y2);
    }
    g.drawLineI(pens.line, x1, y1, x2, y2);
}

// The x axis lines of a track (by its XTicMode) and the outer positions the tics start from.
struct XAxisLines {
    std::int32_t c1 = 0, c2 = 0;
};

// For Orientation 0, c1 lies below the plot and c2 above it, each by XTicOffset. For Orientation
// 1, c1 lies left of the plot and c2 right of it. Example: P.Y 20, Height 100, offset 5 gives c1 =
// 125 and c2 = 15.
XAxisLines DrawXAxisLines(Trend& t, Graphics& g, const TrackRecord& tr, const TicPens& pens) {
    const RectI& P = tr.PlotRect;
    const bool vertical = t.Orientation != 0;
    const std::int32_t o = tr.XTicOffset;
    const bool flat = tr.XTicLineStyle == 0;
    XAxisLines c;
    c.c1 = Long(vertical ? L(P.X) - o : L(P.Y) + P.Height + o);
    c.c2 = Long(vertical ? L(P.X) + P.Width + o : L(P.Y) - o);
    const std::int32_t a0 = vertical ? P.Y : P.X;
    const std::int32_t n = vertical ? P.Height : P.Width;
    auto axis = [&](std::int32_t at) {
        if (!vertical)
            DrawTicLine(g, pens, true, a0, at, Long(L(a0) + n), at);
        else
            DrawTicLine(g, pens, false, at, a0, at, Long(L(a0) + n));
    };
    // XTicMode 1 draws the c1 side, 2 the c2 side and 3 both. A relief style moves the axis line
    // one pixel toward the plot, e.g. c1 125 becomes 124 for Orientation 0.
    if (tr.XTicMode == 1 || tr.XTicMode == 3)
        axis(flat ? c.c1 : Long(vertical ? L(c.c1) + 1 : L(c.c1) - 1));
    if (tr.XTicMode == 2 || tr.XTicMode == 3)
        axis(flat ? c.c2 : Long(vertical ? L(c.c2) - 1 : L(c.c2) + 1));
    return c;
}

// Tics start at the outer position and grow away from the plot. Example for Orientation 0: c1 =
// 125 and len = 6 give a tic from y 125 to 131, while on the c2 side it runs upward from c2.
void DrawXTic(Trend& t, Graphics& g, const TrackRecord& tr, const TicPens& pens,
              const XAxisLines& c, std::int32_t pos, std::int32_t len) {
    const bool vertical = t.Orientation != 0;
    if (tr.XTicMode == 1 || tr.XTicMode == 3) {
        if (!vertical)
            DrawTicLine(g, pens, false, pos, c.c1, pos, Long(L(c.c1) + len));
        else
            DrawTicLine(g, pens, true, c.c1, pos, Long(L(c.c1) - len), pos);
    }
    if (tr.XTicMode == 2 || tr.XTicMode == 3) {
        if (!vertical)
            DrawTicLine(g, pens, false, pos, c.c2, pos, Long(L(c.c2) - len));
        else
            DrawTicLine(g, pens, true, c.c2, pos, Long(L(c.c2) + len), pos);
    }
}

// A label's text depends only on its value, the pattern and the default locale; the labels of a
// scrolling axis keep their values for many frames, so the last texts are kept and looked up.
QString LabelText(double value, bool log, const QString& pattern) {
    struct Kept {
        std::uint64_t bits = 0;
        bool log = false;
        QString pattern, text;
    };
    constexpr std::size_t Most = 16;
    thread_local std::array<Kept, Most> kept;
    thread_local std::size_t used = 0, next = 0;
    thread_local QLocale keptLocale;
    const QLocale locale;
    // A default QLocale is built on every call. When it differs from the one the texts were made
    // under, the whole cache is dropped.
    if (!(locale == keptLocale)) {
        keptLocale = locale;
        used = next = 0;
    }
    // The key is the exact bit pattern, so 0.0 and -0.0 are kept apart, and a value one ulp off
    // formats again.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < used; ++i)
        if (kept[i].bits == bits && kept[i].log == log && kept[i].pattern == pattern)
            return kept[i].text;
    QString text = Format(log ? std::pow(10.0, value) : value, pattern, locale);
    kept[next] = Kept{bits, log, pattern, text};
    next = (next + 1) % Most;
    // Example: after the 16th insertion, next wraps to 0 and used stays at 16 from then on.
    used = std::max(used, next == 0 ? Most : next);
    return text;
}

// The start of a moving walk: the largest multiple of the step at or below XDisplayMax (the
// maximum itself when it is one, within the chart's x comparison: a clock-time axis holds no
// exact multiple of its step).
double WalkStart(const Trend& t, double step) {
    // std::trunc rounds toward zero. Example: XDisplayMax 17.3 and step 5 give b = 15.
    double b = std::trunc(t.XDisplayMax / step) * step;
    // The start snaps to the maximum when it is within the chart's x comparison of either the next
    // multiple up (a remainder near one whole step) or the multiple itself.
    if (t.IsSameX(std::fabs(t.XDisplayMax - b), step) || t.IsSameX(t.XDisplayMax, b))
        b = t.XDisplayMax;
    return b;
}

// The values of a moving walk, from the start downwards while not below XDisplayMin.
std::vector<double> WalkValues(const Trend& t, double step) {
    // The test is written as !(step > 0) so that a NaN step also raises error 11. An empty display
    // range gives a zero step and raises here, as does a major count of 1, which gives an infinite
    // step.
    if (!(step > 0) || !std::isfinite(step)) RaiseRuntimeError(11);
    std::vector<double> out;
    double v = WalkStart(t, step);
    // The steps are bounded by the tic counts; the cap guards against a rounding standstill.
    for (int i = 0; i < 100000 && (v >= t.XDisplayMin || t.IsSameX(v, t.XDisplayMin)); ++i) {
        out.push_back(v);
        v -= step;
    }
    return out;
}

} // namespace

// With Direction 0, A0 sits at the origin, i.e. the plot's left edge or its top. FromEnd becomes
// true exactly when the end the offsets are measured from is not the one at the origin.
dial::ScaleMap XAxisMap(const Trend& t, const RectI& plot, double A0, double A1, bool fromLow) {
    const bool vertical = t.Orientation != 0;
    const bool lowAtOrigin = t.Direction == 0;
    dial::ScaleMap m;
    m.Start = lowAtOrigin ? A0 : A1;
    m.End = lowAtOrigin ? A1 : A0;
    m.Origin = vertical ? plot.Y : plot.X;
    m.Length = vertical ? plot.Height : plot.Width;
    m.FromEnd = lowAtOrigin != fromLow;
    // Only a positive XDataType gives a logarithmic map, while the drawers test XDataType != 0 for
    // their log flag.
    m.Kind = t.XDataType > 0 ? dial::ScaleKind::Logarithmic : dial::ScaleKind::Linear;
    return m;
}

dial::ScaleMap ValueAxisMap(const Trend& t, const ScaleRecord& sc, bool fromLow) {
    const RectI& L = sc.LabelRect;
    const bool vertical = t.Orientation != 0;
    // Unless inverted, DisplayMax lies at the top (horizontal charts) or the right (vertical).
    const bool maxAtOrigin = vertical == (sc.Invert != VariantFalse);
    dial::ScaleMap m;
    m.Start = maxAtOrigin ? sc.DisplayMax : sc.DisplayMin;
    m.End = maxAtOrigin ? sc.DisplayMin : sc.DisplayMax;
    m.Origin = vertical ? L.X : L.Y;
    m.Length = vertical ? L.Width : L.Height;
    // Example: maxAtOrigin with fromLow false gives FromEnd false, so offsets run from Start,
    // which is DisplayMax.
    m.FromEnd = maxAtOrigin == fromLow;
    m.Kind = sc.DataType > 0 ? dial::ScaleKind::Logarithmic : dial::ScaleKind::Linear;
    return m;
}

std::int32_t GetXAxisByValue(const Trend& t, double value) {
    // The first track's plot rectangle stands for all tracks. Tracks.at throws when there are no
    // tracks.
    const dial::ScaleMap m = XAxisMap(t, t.Tracks.at(0).PlotRect, t.XDisplayMin, t.XDisplayMax);
    if (m.Range() == 0) RaiseRuntimeError(11);
    return R16(m.PositionOfAxis(value));
}

void DrawTicLine(Graphics& g, bool horizontal, ArgbColor color, std::int32_t x1, std::int32_t y1,
                 std::int32_t x2, std::int32_t y2, std::int32_t style) {
    // Pens are built anew on each call, so DrawScaleTics fetches pens for every tic it draws.
    DrawTicLine(g, MakeTicPens(color, style), horizontal, x1, y1, x2, y2);
}

void DrawXTics(Trend& t, Graphics& g, std::int32_t track) {
    const TrackRecord& tr = t.Tracks.at(std::size_t(track));
    // With XTicMode 0 neither the axis lines nor the tics are drawn.
    if (tr.XTicMode == 0) return;
    const TicPens pens = MakeTicPens(tr.XTicColor, tr.XTicLineStyle);
    const XAxisLines c = DrawXAxisLines(t, g, tr, pens);
    const RectI& P = tr.PlotRect;
    const bool vertical = t.Orientation != 0;
    // The major count minus one is passed as the interval count. For Orientation 1 the tics are
    // spread over the plot's y extent.
    const auto tics = DivideTics(vertical ? P.Y : P.X, vertical ? P.Height : P.Width,
                                 t.XMajorTicNum - 1, t.XMinorTicNum, t.XDataType != 0,
                                 t.XDisplayMin, t.XDisplayMax, t.Direction == 0);
    for (const Tic& tic : tics)
        DrawXTic(t, g, tr, pens, c, tic.Position, tic.Major ? t.MajorTicLen : t.MinorTicLen);
}

// Only the scales on this track whose tics are not hidden are drawn. Tics point away from the
// plot, the same way as the x tics.
void DrawScaleTics(Trend& t, Graphics& g, std::int32_t track) {
    const RectI& P = t.Tracks.at(std::size_t(track)).PlotRect;
    const bool vertical = t.Orientation != 0;
    for (std::int32_t s = 0; s < ScaleCount(t); ++s) {
        const ScaleRecord& sc = t.Scales[std::size_t(s)];
        if (sc.TrackID != track || sc.TicVisible == VariantFalse) continue;
        const RectI& R = sc.LabelRect;
        const std::int32_t o = sc.TicOffset;
        const bool flat = sc.TicLineStyle == 0;
        const bool first = sc.TicMode == 0; // left (or below)
        const bool invert = sc.Invert != VariantFalse;
        if (!vertical) {
            // Example: P.X 50, offset 4 and TicMode 0 give c = 46, and a relief style puts the
            // axis line at 47, one pixel toward the plot.
            const std::int32_t c = Long(first ? L(P.X) - o : L(P.X) + P.Width + o);
            const std::int32_t line = flat ? c : Long(first ? L(c) + 1 : L(c) - 1);
            DrawTicLine(g, false, sc.TicColor, line, R.Y, line, Long(L(R.Y) + R.Height),
                        sc.TicLineStyle);
            for (const Tic& tic :
                 DivideTics(R.Y, R.Height, sc.MajorTicNum - 1, sc.MinorTicNum, sc.DataType != 0,
                            sc.DisplayMin, sc.DisplayMax, invert)) {
                const std::int32_t len = tic.Major ? t.MajorTicLen : t.MinorTicLen;
                DrawTicLine(g, true, sc.TicColor, c, tic.Position,
                            Long(first ? L(c) - len : L(c) + len), tic.Position, sc.TicLineStyle);
            }
        } else {
            const std::int32_t c = Long(first ? L(P.Y) + P.Height + o : L(P.Y) - o);
            const std::int32_t line = flat ? c : Long(first ? L(c) - 1 : L(c) + 1);
            DrawTicLine(g, true, sc.TicColor, R.X, line, Long(L(R.X) + R.Width), line,
                        sc.TicLineStyle);
            for (const Tic& tic :
                 DivideTics(R.X, R.Width, sc.MajorTicNum - 1, sc.MinorTicNum, sc.DataType != 0,
                            sc.DisplayMin, sc.DisplayMax, !invert)) {
                const std::int32_t len = tic.Major ? t.MajorTicLen : t.MinorTicLen;
                DrawTicLine(g, false, sc.TicColor, tic.Position, c, tic.Position,
                            Long(first ? L(c) + len : L(c) - len), sc.TicLineStyle);
            }
        }
    }
}

// Lines are evenly spaced even on a log axis, and only the inner N - 2 are drawn, because the ends
// fall on the plot border. Example: N 5, X 10, width 400 gives lines at 110, 210 and 310, each
// spanning the frame rectangle.
void DrawXGrid(Trend& t, Graphics& g) {
    if (t.GridStyle == 0 || t.XGridVisible == VariantFalse) return;
    GridQuality quality(t, g);
    Pen* pen = GridPen(t);
    const bool vertical = t.Orientation != 0;
    const std::int32_t N = MajorLines(t.XMajorTicNum);
    for (std::int32_t i = 0; i < TrackCount(t); ++i) {
        const TrackRecord& tr = t.Tracks[std::size_t(i)];
        const double a0 = vertical ? tr.PlotRect.Y : tr.PlotRect.X;
        const double n = vertical ? tr.PlotRect.Height : tr.PlotRect.Width;
        for (std::int32_t j = 1; j <= N - 2; ++j)
            CrossLine(g, pen, vertical, tr.FrameRect, R16(j * n / (N - 1) + a0));
    }
}

// All N lines are placed across the label rectangle, including both ends, and any that land
// exactly on a plot edge are skipped. Example: R.Y 20, Height 300, N 4 gives y 20, 120, 220 and
// 320, and y 20 is dropped when P.Y is 20.
void DrawScaleGrid(Trend& t, Graphics& g) {
    if (t.GridStyle == 0) return;
    GridQuality quality(t, g);
    Pen* pen = GridPen(t);
    const bool vertical = t.Orientation != 0;
    for (std::int32_t s = 0; s < ScaleCount(t); ++s) {
        const ScaleRecord& sc = t.Scales[std::size_t(s)];
        if (sc.GridVisible == VariantFalse) continue;
        const TrackRecord& tr = t.Tracks.at(std::size_t(sc.TrackID));
        const RectI &P = tr.PlotRect, &F = tr.FrameRect, &R = sc.LabelRect;
        const double a0 = vertical ? R.X : R.Y, n = vertical ? R.Width : R.Height;
        const std::int32_t edge0 = vertical ? P.X : P.Y;
        const std::int32_t edge1 = vertical ? P.X + P.Width : P.Y + P.Height;
        const std::int32_t N = MajorLines(sc.MajorTicNum);
        // A count of 1 reaches Quotient with a zero divisor and raises. A count of 0 or below
        // draws nothing.
        for (std::int32_t i = 0; i <= N - 1; ++i) {
            const std::int32_t pos = R16(Quotient(i * n, N - 1) + a0);
            if (pos == edge0 || pos == edge1) continue;
            if (!vertical)
                g.drawLineI(pen, F.X, pos, F.X + F.Width, pos);
            else
                g.drawLineI(pen, pos, F.Y, pos, F.Y + F.Height);
        }
    }
}

void DrawXLabels(Trend& t, Graphics& g) {
    // MajorLines is checked before the early returns, so an oversized count raises even with no
    // tracks.
    const std::int32_t N = MajorLines(t.XMajorTicNum);
    const std::int32_t tracks = TrackCount(t);
    if (tracks <= 0 || N < 2) return;
    // The labels go beside the last track's plot rectangle.
    const TrackRecord& last = t.Tracks[std::size_t(tracks - 1)];
    const RectI& P = last.PlotRect;
    const std::int32_t o = last.XTicOffset;
    const double D = t.XDisplayMax - t.XDisplayMin;
    const bool log = t.XDataType != 0;
    const std::shared_ptr<StdFont> font = FontEntry(t.Fonts, t.XFontID);
    if (!font) return;
    std::int32_t w1 = 0;
    for (std::int32_t b = 1; b <= N; ++b) {
        double value = 0;
        // In DisplayMode 0 the labels run evenly from XDisplayMin to XDisplayMax.
        if (t.DisplayMode == 0) {
            value = t.XDisplayMin + (b - 1) * D / (N - 1);
        } else {
            // A sweep label past SweepNewestX wraps to before SweepStartX. Example: D 100, N 5,
            // start 60, newest 90 gives 60, 85, 10, 35 and 60.
            value = t.SweepStartX + (b - 1) * D / (N - 1);
            if (value > t.SweepNewestX) value = t.SweepStartX - (N - b) * D / (N - 1);
        }
        const QString text = LabelText(value, log, t.XLabelFormat);
        const TextSize size = MeasureText(g, text, *font);
        // The first label's width sets a common column for Orientation 1, so every label in it
        // lines up.
        if (b == 1) w1 = size.Width;
        std::int32_t x = 0, y = 0;
        if (t.Orientation == 0) {
            y = Long(L(P.Y) + P.Height + o + 10 + t.XLabelOffset);
            const std::int32_t x0 =
                t.Direction == 0
                    ? R16((b - 1) * double(P.Width) / (N - 1) + P.X)
                    : R16((double(P.X) + P.Width) - (b - 1) * double(P.Width) / (N - 1));
            // Align 0 starts the text at the tic, align 1 ends it there, and any other value
            // centres it on the tic.
            x = t.XLabelAlign == 0   ? x0
                : t.XLabelAlign == 1 ? Long(L(x0) - size.Width)
                                     : R16(x0 - size.Width / 2.0);
        } else {
            const double y0 = t.Direction == 0
                                  ? (b - 1) * double(P.Height) / (N - 1) + P.Y
                                  : (double(P.Y) + P.Height) - (b - 1) * double(P.Height) / (N - 1);
            y = R16(y0 - size.Height / 2.0);
            const std::int32_t E = Long(L(P.X) - o - 10 - t.XLabelOffset);
            // The column's right edge is E. Align 0 left-aligns every label at E - w1, align 1
            // right-aligns at E, and any other value centres on E - w1/2.
            x = t.XLabelAlign == 0 ? Long(L(E) - w1)
                : t.XLabelAlign == 1
                    ? Long(L(E) - size.Width)
                    : R16(Long(L(P.X) - o - 10) - w1 / 2.0 - size.Width / 2.0 - t.XLabelOffset);
        }
        DrawTextAt(g, text, t.XLabelColor, *font, x, y, 0);
    }
}

// The labels go beside the last track's plot rectangle, even for scales on other tracks. The loop
// skips a scale whose labels are hidden, whose count is under 2 or whose font is missing.
void DrawScaleLabels(Trend& t, Graphics& g) {
    const std::int32_t tracks = TrackCount(t);
    if (tracks <= 0) return;
    const RectI& P = t.Tracks[std::size_t(tracks - 1)].PlotRect;
    for (std::int32_t s = 0; s < ScaleCount(t); ++s) {
        const ScaleRecord& sc = t.Scales[std::size_t(s)];
        if (sc.LabelVisible == VariantFalse) continue;
        const std::int32_t N = MajorLines(sc.MajorTicNum);
        if (N < 2) continue;
        const RectI& R = sc.LabelRect;
        const std::int32_t o = sc.TicOffset;
        const std::shared_ptr<StdFont> font = FontEntry(t.Fonts, sc.LabelFontID);
        if (!font) continue;
        const bool invert = sc.Invert != VariantFalse;
        std::int32_t w1 = 0;
        for (std::int32_t c = 1; c <= N; ++c) {
            // c = 1 is DisplayMax, and the values fall evenly to DisplayMin at c = N.
            const double value =
                sc.DisplayMax - (sc.DisplayMax - sc.DisplayMin) * (c - 1) / (N - 1);
            const QString text = LabelText(value, sc.DataType != 0, sc.LabelFormat);
            const TextSize size = MeasureText(g, text, *font);
            if (c == 1) w1 = size.Width;
            const std::int32_t w = size.Width, h = size.Height;
            std::int32_t x = 0, y = 0;
            if (t.Orientation == 0) {
                // For a scale that is not inverted, DisplayMax is at the top of the label
                // rectangle, and inverting puts it at the bottom.
                const double y0 =
                    !invert ? R.Y + (c - 1) * double(R.Height) / (N - 1)
                            : (double(R.Y) + R.Height) - (c - 1) * double(R.Height) / (N - 1);
                y = R16(y0 - h / 2.0);
                if (sc.TicMode == 0) {
                    const std::int32_t E = Long(L(P.X) - o - 10 - sc.LabelOffset);
                    x = sc.LabelAlignMode == 0 ? Long(L(E) - w1)
                        : sc.LabelAlignMode == 1
                            ? Long(L(E) - w)
                            : R16(Long(L(P.X) - o - 10) - w1 / 2.0 - w / 2.0 - sc.LabelOffset);
                } else {
                    // On the right-hand side, align 0 starts every label at B, align 1
                    // right-aligns them at B + w1 and any other value centres them on B + w1/2.
                    const std::int32_t B = Long(L(P.X) + P.Width + o + 10 + sc.LabelOffset);
                    x = sc.LabelAlignMode == 0   ? B
                        : sc.LabelAlignMode == 1 ? Long(L(B) + w1 - w)
                                                 : R16(Long(L(P.X) + P.Width + o + 10) + w1 / 2.0 -
                                                       w / 2.0 + sc.LabelOffset);
                }
            } else {
                const std::int32_t x0 =
                    !invert ? R16((double(R.X) + R.Width) - (c - 1) * double(R.Width) / (N - 1))
                            : R16((c - 1) * double(R.Width) / (N - 1) + R.X);
                x = sc.LabelAlignMode == 0   ? x0
                    : sc.LabelAlignMode == 1 ? Long(L(x0) - w)
                                             : R16(x0 - w / 2.0);
                // TicMode 0 puts the labels below the plot. Otherwise the h term lifts them so
                // their bottom keeps the same gap above it.
                y = Long(sc.TicMode == 0 ? L(P.Y) + P.Height + o + 10 + sc.LabelOffset
                                         : L(P.Y) - o - sc.LabelOffset - 10 - h);
            }
            DrawTextAt(g, text, sc.LabelColor, *font, x, y, 0);
        }
    }
}

void DrawMovingXGrid(Trend& t, Graphics& g) {
    if (t.GridStyle == 0) return;
    GridQuality quality(t, g);
    Pen* pen = GridPen(t);
    // Example: XDisplayMin 0, XDisplayMax 60 and N 7 give step 10 and walk values 60, 50 … 0.
    const double step = (t.XDisplayMax - t.XDisplayMin) / (double(MajorLines(t.XMajorTicNum)) - 1);
    const std::vector<double> values = WalkValues(t, step);
    const bool vertical = t.Orientation != 0;
    for (std::int32_t i = 0; i < TrackCount(t); ++i)
        for (double v : values)
            if (t.XDisplayMin < v && v < t.XDisplayMax)
                CrossLine(g, pen, vertical, t.Tracks[std::size_t(i)].FrameRect,
                          GetXAxisByValue(t, v));
}

void DrawMovingXTics(Trend& t, Graphics& g) {
    // As many intervals as the tics' division takes at most (the same Overflow beyond).
    if ((std::int64_t(t.XMajorTicNum) - 1) * (std::int64_t(t.XMinorTicNum) + 1) >
        dial::MaxScaleSteps)
        RaiseRuntimeError(6);
    // step is the minor spacing and G the major spacing. Example: range 60, four majors and one
    // minor gives step 10 and G 20.
    const double step = (t.XDisplayMax - t.XDisplayMin) /
                        ((double(t.XMajorTicNum) - 1) * (double(t.XMinorTicNum) + 1));
    const double G = (double(t.XMinorTicNum) + 1) * step;
    const std::vector<double> values = WalkValues(t, step);
    const std::int32_t tracks = TrackCount(t);
    const bool vertical = t.Orientation != 0;
    std::shared_ptr<StdFont> font;
    if (t.XLabel != VariantFalse) font = FontEntry(t.Fonts, t.XFontID);
    std::int32_t labelIndex = 0, w1 = 0;
    // max(tracks - 1, 0) falls back to track 0 when the count is 0, and at() throws if Tracks
    // itself is empty.
    const RectI& Plast = t.Tracks.at(std::size_t(std::max(tracks - 1, 0))).PlotRect;
    const std::int32_t olast = t.Tracks.at(std::size_t(std::max(tracks - 1, 0))).XTicOffset;
    for (std::int32_t i = 0; i < tracks; ++i) {
        const TrackRecord& tr = t.Tracks[std::size_t(i)];
        const TicPens pens = MakeTicPens(tr.XTicColor, tr.XTicLineStyle);
        const XAxisLines c = DrawXAxisLines(t, g, tr, pens);
        for (double v : values) {
            const std::int32_t pos = GetXAxisByValue(t, v);
            // The remainder takes the sign of v from std::trunc. A value is major when the
            // remainder is near 0 or near a whole G. Example: v 40 gives r 0, which is major, and
            // v 30 gives r 10, which is minor.
            const double r = v - std::trunc(v / G) * G;
            const bool major = t.IsSameX(std::fabs(r), G) || t.IsSameX(r, 0);
            if (tr.XTicMode != 0)
                DrawXTic(t, g, tr, pens, c, pos, major ? t.MajorTicLen : t.MinorTicLen);
            if (!major || !font) continue;
            // In Orientation 1 the index counts labels across all tracks, so w1 comes only from
            // the very first label. In Orientation 0 it stays 0 and w1 is not used.
            const std::int32_t index = vertical ? ++labelIndex : 0;
            const QString text = LabelText(v, t.XDataType != 0, t.XLabelFormat);
            const TextSize size = MeasureText(g, text, *font);
            if (index == 1) w1 = size.Width;
            std::int32_t x = 0, y = 0;
            if (!vertical) {
                y = Long(L(Plast.Y) + Plast.Height + olast + 10 + t.XLabelOffset);
                x = t.XLabelAlign == 0   ? pos
                    : t.XLabelAlign == 1 ? Long(L(pos) - size.Width)
                                         : R16(pos - size.Width / 2.0);
            } else {
                // The label is centred on the tic by subtracting half its height, rounded
                // separately.
                y = Long(L(pos) - R16(size.Height / 2.0));
                const std::int32_t E = Long(L(Plast.X) - olast - 10 - t.XLabelOffset);
                x = t.XLabelAlign == 0   ? Long(L(E) - w1)
                    : t.XLabelAlign == 1 ? Long(L(E) - size.Width)
                                         : R16(Long(L(Plast.X) - olast - 10) - w1 / 2.0 -
                                               size.Width / 2.0 - t.XLabelOffset);
            }
            DrawTextAt(g, text, t.XLabelColor, *font, x, y, 0);
        }
    }
}

void DrawMovingXAxis(Trend& t, Graphics& g) {
    // The grid is drawn before the tics and labels, so they land on top of it. The tics are drawn
    // even when the grid is hidden.
    if (t.XGridVisible != VariantFalse) DrawMovingXGrid(t, g);
    DrawMovingXTics(t, g);
}

} // namespace vgk::trend
