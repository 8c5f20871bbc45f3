// Bands and digital values.
#include "trend/draw_bands.h"

#include "trend/draw_axes.h"

#include "platform/runtime/convert.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "shared/gdip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vgk::trend {

namespace {

// Ends a band pass with the clip reset, however it ends.
struct ClipReset {
    // Held by reference, so the clip is reset on the Graphics the pass drew on.
    Graphics& g;
    // Runs on every exit from DrawBands after the clip is set, including a thrown exception.
    ~ClipReset() { g.resetClip(); }
};

// The two pixel positions of a band, smaller first; a band whose ends differ keeps at least one
// pixel.
bool BandSpan(double p1, double p2, bool distinct, double lo, double hi, std::int32_t& out1,
              std::int32_t& out2) {
    // A position that is infinite or not a number gives no band, and the caller skips it.
    if (!std::isfinite(p1) || !std::isfinite(p2)) return false;
    // Both ends become whole pixels before they are compared, so two positions that round alike
    // count as equal.
    p1 = RoundHalfEven(p1);
    p2 = RoundHalfEven(p2);
    if (p1 > p2) std::swap(p1, p2);
    // For example, Start and Stop both rounding to 120 give 120..121, a band one pixel wide; a
    // band with Start == Stop stays zero wide.
    if (p1 == p2 && distinct) p2 = p1 + 1;
    // A position beyond the 16-bit range is cut to the frame's neighbourhood: what lies inside
    // the frame stays exactly where it was. Nearer positions are kept, so a picture band is
    // stretched over its whole extent.
    if (p1 < -32768 || p1 > 32767) p1 = std::clamp(p1, lo, hi);
    // For example, p2 = 40000 against a frame ending at 500 (hi = 502) becomes 502, so the cut
    // edge lies just outside the clip.
    if (p2 < -32768 || p2 > 32767) p2 = std::clamp(p2, lo, hi);
    out1 = std::int32_t(p1);
    out2 = std::int32_t(p2);
    return true;
}

// A picture, when given, is stretched over the whole rectangle instead of the colour.
void FillBand(Graphics& g, const RectI& r, ArgbColor color, const Image* picture) {
    if (picture)
        g.drawImageRectI(picture, r);
    else
        g.fillRectangleI(PoolSolidBrush(color), r);
}

} // namespace

void DrawBands(Trend& t, Graphics& g, std::int32_t track, std::int32_t kinds) {
    const TrackRecord& tr = t.Tracks.at(std::size_t(track));
    const RectI &P = tr.PlotRect, &F = tr.FrameRect;
    // Each count is the smaller of the declared number and the stored records, so a larger
    // declared number never indexes past the vectors.
    const std::int32_t scales = std::min<std::int32_t>(t.ScaleNum, std::int32_t(t.Scales.size()));
    const std::int32_t ybands = std::min<std::int32_t>(t.YBandNum, std::int32_t(t.YBands.size()));
    const std::int32_t xbands = std::min<std::int32_t>(t.XBandNum, std::int32_t(t.XBands.size()));
    auto scaleOf = [&](const YBandRecord& b) -> const ScaleRecord* {
        // A band whose ScaleID names no counted scale has no scale and is skipped.
        if (b.ScaleID < 0 || b.ScaleID >= scales) return nullptr;
        return &t.Scales[std::size_t(b.ScaleID)];
    };
    bool anyY = false;
    for (std::int32_t i = 0; i < ybands; ++i) {
        const ScaleRecord* sc = scaleOf(t.YBands[std::size_t(i)]);
        // Only y bands whose scale sits on this track count.
        anyY = anyY || (sc && sc->TrackID == track);
    }
    // With no x bands and no y band of this track, nothing is drawn and no clip is set.
    if (t.XBandNum == 0 && !anyY) return;

    g.setClipRectI(F);
    // Built only after the clip is set, so every later return resets it.
    ClipReset reset{g};
    const bool vertical = t.Orientation != 0;
    // Cut positions land two pixels outside the frame, where the clip hides the edge.
    const double margin = 2;
    // Positions along the x axis (across the bands' long side) and across it.
    const double xLo = (vertical ? F.Y : F.X) - margin;
    const double xHi = (vertical ? F.Y + F.Height : F.X + F.Width) + margin;
    const double yLo = (vertical ? F.X : F.Y) - margin;
    const double yHi = (vertical ? F.X + F.Width : F.Y + F.Height) + margin;

    const double D = t.XDisplayMax - t.XDisplayMin;
    // X bands need kind 2, the scroll display and a non-empty x range, since an empty range has no
    // mapping.
    if (kinds == 2 && t.DisplayMode == 0 && D != 0) {
        const dial::ScaleMap map = XAxisMap(t, P, t.XDisplayMin, t.XDisplayMax, true);
        auto pos = [&](double v) { return map.PositionOfAxis(v); };
        for (std::int32_t i = 0; i < xbands; ++i) {
            const XBandRecord& b = t.XBands[std::size_t(i)];
            // Only a band lying wholly below or wholly above the displayed range is skipped; one
            // straddling an end is drawn.
            if ((b.Start < t.XDisplayMin && b.Stop < t.XDisplayMin) ||
                (b.Start > t.XDisplayMax && b.Stop > t.XDisplayMax))
                continue;
            std::int32_t p1 = 0, p2 = 0;
            if (!BandSpan(pos(b.Start), pos(b.Stop), b.Start != b.Stop, xLo, xHi, p1, p2)) continue;
            const RectI r =
                vertical ? RectI{P.X, p1, P.Width, p2 - p1} : RectI{p1, P.Y, p2 - p1, P.Height};
            FillBand(g, r, b.ColorARGB, b.PictureImage.get());
        }
    }
    // Any kind other than 1 or 2 stops here, before the y bands.
    if (kinds != 1 && kinds != 2) return;
    for (std::int32_t i = 0; i < ybands; ++i) {
        const YBandRecord& b = t.YBands[std::size_t(i)];
        const ScaleRecord* sc = scaleOf(b);
        if (!sc) continue;
        const double SD = sc->DisplayMax - sc->DisplayMin;
        // A scale with an empty displayed range cannot place its bands.
        if (SD == 0) continue;
        if ((b.Start < sc->DisplayMin && b.Stop < sc->DisplayMin) ||
            (b.Start > sc->DisplayMax && b.Stop > sc->DisplayMax))
            continue;
        // Horizontal charts measure from DisplayMax, vertical ones from DisplayMin.
        const dial::ScaleMap map = ValueAxisMap(t, *sc, vertical);
        auto pos = [&](double v) { return map.PositionOfAxis(v); };
        std::int32_t p1 = 0, p2 = 0;
        if (!BandSpan(pos(b.Start), pos(b.Stop), b.Start != b.Stop, yLo, yHi, p1, p2)) continue;
        const RectI r =
            vertical ? RectI{p1, F.Y, p2 - p1, F.Height} : RectI{F.X, p1, F.Width, p2 - p1};
        FillBand(g, r, b.Color, b.PictureImage.get());
    }
}

void DrawDigitalValues(Trend& t, Graphics& g) {
    for (std::int32_t v = 0; v < t.VarNum; ++v) {
        const VarRecord& r = t.Vars.at(std::size_t(v));
        const double value = std::as_const(t.YSamples).at(t.GetLatestIndex(v), v);
        // GraphType 2 shows no decimals.
        const QString text = FormatDecimals(value, r.GraphType == 2 ? 0 : t.DigitalDecimals);
        const std::shared_ptr<StdFont> font = FontEntry(t.Fonts, r.DigitalFontID);
        // A variable whose font entry is null shows no value.
        if (!font) continue;
        const TextSize size = MeasureText(g, text, *font);
        // For example, ScaleWidth 400, DigitalX 0.5 and a text 60 wide give x = 200 - 30 = 170.
        const std::int32_t x = RoundToLong(double(t.ScaleWidth()) * r.DigitalX - size.Width / 2.0);
        const std::int32_t y =
            RoundToLong(double(t.ScaleHeight()) * r.DigitalY - size.Height / 2.0);
        DrawTextAt(g, text, r.DigitalColorARGB, *font, x, y, 0);
    }
}

} // namespace vgk::trend
