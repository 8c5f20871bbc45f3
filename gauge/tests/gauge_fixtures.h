// Gauges for the tests: a fresh control of a size, and a full gauge with every kind of element.
#pragma once

#include "gauge/gauge.h"

#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "shared/gdip.h"
#include "tests/support/trace_find.h"

#include <QImage>

#include <memory>

namespace vgk::gauge::testing {

using GaugePtr = std::shared_ptr<Gauge>;

// A fresh w x h control with its defaults taken; it draws only when told to unless redraw.
inline GaugePtr NewGauge(int w = 300, int h = 100, bool autoRedraw = false) {
    GaugePtr g = NewControl<Gauge>();
    g->setExtent(w, h);
    g->initNew();
    g->Frame.AutoRedraw = autoRedraw ? VariantTrue : VariantFalse;
    return g;
}

// Ends every use of this thread's engine for the scope, then starts as many again.
struct EngineDownScope {
    std::int32_t users = CurrentGdiPlusEngine().Users;
    EngineDownScope() {
        for (std::int32_t i = 0; i < users; ++i)
            TerminateGDIPlus();
    }
    ~EngineDownScope() {
        for (std::int32_t i = 0; i < users; ++i)
            InitGDIPlus(false);
    }
};

inline QImage Picture(Gauge& g) {
    return g.Image().image().copy();
}

// What one full redraw draws.
inline DrawTrace FullTrace(Gauge& g) {
    return test::TraceOf(g.Image(), [&] { g.RedrawAll(); });
}

// Three bands (a red-to-black rectangle 0..4, a thermometer 0..6 with a shadow, a rounded
// green zone 7..10), three tic sets (the default, a minor row of triangles, a row of stars with
// numbers in a second format), three pointers (a draggable rectangle at 3, a range 2..5 and a
// draggable triangle with a floating readout at 8) on the one panel.
inline void BuildFullGauge(Gauge& g) {
    g.put_FontNum(2);
    g.putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(3)));
    g.Bands[0].Stop = 4;
    g.Bands[0].Inner = 0.7;
    g.Bands[0].Outer = 0.8;
    g.Bands[1].Shape = BandThermometer;
    g.Bands[1].Stop = 6;
    g.Bands[1].Inner = 0.82;
    g.Bands[1].Outer = 0.95;
    g.Bands[1].ShadowWidth = 2;
    g.Bands[1].FillStartColor = ArgbFromBits(0xFFFF8000u);
    g.Bands[2].Shape = BandRoundedRectangle;
    g.Bands[2].Start = 7;
    g.Bands[2].Inner = 0.7;
    g.Bands[2].Outer = 0.8;
    g.Bands[2].FillStartColor = ArgbFromBits(0xFF00C000u);
    g.putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(3)));
    g.Tics[1].LineNum = 50;
    g.Tics[1].MajorNum = 5;
    g.Tics[1].MajorVisible = VariantFalse;
    g.Tics[1].LineShape = MarkTriangle;
    g.Tics[1].LineWidth = 4;
    g.Tics[1].Numerical = VariantFalse;
    g.Tics[2].LineShape = MarkStar;
    g.Tics[2].LineWidth = 8;
    g.Tics[2].LineInner = 0.05;
    g.Tics[2].LineOuter = 0.12;
    g.Tics[2].NumberPosition = 0.16;
    g.Tics[2].NumberFormat = QStringLiteral("##0.0");
    g.Tics[2].NumberFontID = 1;
    g.Tics[2].ShadowWidth = 1;
    g.putProperty(QStringLiteral("PointerNum"), Variant(std::int32_t(3)));
    g.Pointers[0].Value = 3;
    g.Pointers[0].MouseControl = 1;
    g.Pointers[0].ShadowWidth = 2;
    g.Pointers[1].Type = PointerRangeType;
    g.Pointers[1].Shape = BandRectangle;
    g.Pointers[1].Start = 2;
    g.Pointers[1].Stop = 5;
    g.Pointers[1].Inner = 0.64;
    g.Pointers[1].Outer = 0.68;
    g.Pointers[1].FillStartColor = ArgbFromBits(0xFF8000FFu);
    g.Pointers[2].Shape = MarkTriangle;
    g.Pointers[2].Width = 14;
    g.Pointers[2].Value = 8;
    g.Pointers[2].MouseControl = 1;
    g.Pointers[2].DigitalStyle = DigitalFloating;
    g.Pointers[2].DigitalY = 0.56;
    g.Pointers[2].DigitalFontID = 1;
}

} // namespace vgk::gauge::testing
