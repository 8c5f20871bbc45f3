// Charts for the drawing tests: the traces of the full and the dynamic redraw, and the setups of
// the whole-chart pictures (the layout, the samples of each graph type, a logarithmic x axis, the
// sweep display), each made the same way wherever a test draws it.
#pragma once

#include "tests/support/trace_find.h"
#include "trend/tests/data_fixture.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace vgk::trend::testing {

// The trace of one full redraw.
inline DrawTrace FullTrace(Chart& c) {
    return test::TraceOf(c->Image(), [&] { c->RedrawAll(); });
}

// The trace of one dynamic redraw.
inline DrawTrace DynamicTrace(Chart& c) {
    return test::TraceOf(c->Image(), [&] { c->vgkRedrawDynamic(); });
}

// A width x height chart that draws only when told, its grid standing still, in that orientation
// and direction, its layout computed.
inline void StillChart(Chart& c, int width, int height, std::int32_t orientation,
                       std::int32_t direction) {
    c->setExtent(width, height);
    c->Frame.AutoRedraw = VariantFalse;
    c->GridMove = VariantFalse;
    c->Orientation = orientation;
    c->Direction = direction;
    c->UpdateLayout();
}

// Variable 0 drawn as that graph type (0 line, 1 step, 2 logic, 3 bar, 4 candle): a blue line 2
// wide, green points with a red end colour and a border of 1 (translucent and over a filled area
// for the line and the step), square points on the line only.
inline void TypeStyle(VarRecord& v, std::int32_t type) {
    v.GraphType = type;
    v.LineColorARGB = ArgbColor(0xFF1050C0u);
    v.LineWidth = 2;
    v.PointShape = type == 0 ? 3 : 0;
    v.PointSize = type >= 3 ? 5 : 6;
    v.PointFillStartColor = type <= 1 ? ArgbColor(0x6020B040u) : ArgbColor(0xFF20B040u);
    v.PointFillEndColor = ArgbColor(0xFFD03020u);
    v.PointBorderWidth = 1;
    v.AreaFill = type <= 1 ? VariantTrue : VariantFalse;
}

// 41 samples of variable 0, xStep apart from x = 0: a sine wave of amplitude 7 raised by yOffset,
// a square wave of 0 and 1 for the logic type, candles about the sine wave for the candle type
// (which starts from empty buffers).
inline void TypeSamples(Chart& c, std::int32_t type, double xStep, double yOffset) {
    if (type == 4) c->ClearAllBuf();
    for (int i = 0; i <= 40; ++i) {
        const double y = 7 * std::sin(i / 5.0) + yOffset;
        if (type == 4)
            c->AddXYCandleData(0, i * xStep, 45000 + i, y - 1.5 * std::cos(i), y, y + 2, y - 2);
        else if (type == 2)
            c->AddXY(0, i * xStep, (i / 4) % 2);
        else
            c->AddXY(0, i * xStep, y);
    }
}

// A logarithmic x axis from 1 to 1000 (4 major and 8 minor tics, whole-number labels) and a
// logarithmic curve across it, without points.
inline void LogXAxis(Chart& c) {
    c->put_XDataType(1);
    c->put_XMin(1);
    c->put_XMax(1000);
    c->put_XDisplayMin(1);
    c->put_XDisplayMax(1000);
    c->XMajorTicNum = 4;
    c->XMinorTicNum = 8;
    c->XLabelFormat = QStringLiteral("##0");
    c->Vars[0].PointShape = 0;
    for (int i = 1; i <= 1000; i += 7)
        c->AddXY(0, i, 9 * std::log10(double(i)) / 3 - 4);
}

// The sweep display with a sweep line 2 wide: a sine wave without points from x = 0 to 23, the
// window showing 13 to 23.
inline void SweepDisplay(Chart& c) {
    c->DisplayMode = 1;
    c->SweepLineWidth = 2;
    c->Vars[0].PointShape = 0;
    c->XMax = 1000;
    for (int i = 0; i <= 230; ++i)
        c->AddXY(0, i / 10.0, 8 * std::sin(i / 9.0));
    c->XDisplayMin = 13;
    c->XDisplayMax = 23;
}

} // namespace vgk::trend::testing
