// Plain drawing on a control surface: whole-pixel polygons without an outline, the back colour
// fill, transparent text in the control's font, and the trace of each.
#include "platform/automation/dispatch.h"
#include "platform/control/plain_draw.h"
#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "platform/runtime/errors.h"
#include "platform/surface/surface.h"

#include <gtest/gtest.h>

namespace vgk {
namespace {

class Plain : public UserControl {
public:
    Plain() : UserControl(20, 12) {}
    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table;
        return table;
    }
};

TEST(PlainDraw, PolygonFillsThePixelsInsideWithoutAnOutline) {
    Plain c;
    DrawTrace trace;
    c.Image().setTrace(&trace);
    plain::SetBackColor(c, 0x00FFFFFF);
    const PointI rect[] = {{2, 2}, {10, 2}, {10, 6}, {2, 6}};
    plain::Polygon(c, rect, 0x000000FF);
    const QImage& img = c.Image().image();
    // Columns 2..9 and rows 2..5 filled: the right and bottom edges stay outside.
    struct Probe {
        int x, y;
        QRgb rgb;
    } probes[] = {{2, 2, 0xFFFF0000}, {9, 5, 0xFFFF0000}, {10, 4, 0xFFFFFFFF},
                  {5, 6, 0xFFFFFFFF}, {1, 2, 0xFFFFFFFF}, {5, 1, 0xFFFFFFFF}};
    for (const Probe& p : probes)
        EXPECT_EQ(img.pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
    ASSERT_EQ(trace.items.size(), 2u);
    EXPECT_EQ(trace.items[0].kind, TraceKind::Clear);
    EXPECT_EQ(trace.items[1].kind, TraceKind::FillPolygon);
    EXPECT_FALSE(trace.items[1].antialias);
    EXPECT_FALSE(trace.items[1].hasPen);
    // Two points draw nothing; an invalid colour is error 380.
    plain::Polygon(c, std::span(rect, 2), 0);
    EXPECT_EQ(trace.items.size(), 2u);
    EXPECT_THROW(plain::Polygon(c, rect, 0x7F000000), AutomationError);
    c.Image().setTrace(nullptr);
}

TEST(PlainDraw, TextIsTransparentInTheControlFontAndMeasuredInWholePixels) {
    Plain c;
    c.setExtent(80, 30);
    plain::SetBackColor(c, 0x00FFFFFF);
    DrawTrace trace;
    c.Image().setTrace(&trace);
    const plain::TextExtentI size = plain::TextExtent(c, QStringLiteral("Ag"));
    EXPECT_GT(size.Width, 5);
    EXPECT_GT(size.Height, 10);
    EXPECT_EQ(plain::TextExtent(c, QString()).Width, 0);
    plain::TextOut(c, 3, 4, QStringLiteral("Ag"), 0);
    ASSERT_EQ(trace.texts().size(), 1u);
    EXPECT_EQ(trace.texts()[0]->layout.X, 3.0f);
    EXPECT_EQ(trace.texts()[0]->layout.Y, 4.0f);
    const QImage& img = c.Image().image();
    int dark = 0, other = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb p = img.pixel(x, y);
            if (p == 0xFF000000) ++dark;
            else if (p != 0xFFFFFFFF) ++other;
        }
    EXPECT_GT(dark, 0);
    EXPECT_EQ(other, 0); // aliased: no mixed pixels, and the background kept around the glyphs
    c.Image().setTrace(nullptr);
}

} // namespace
} // namespace vgk
