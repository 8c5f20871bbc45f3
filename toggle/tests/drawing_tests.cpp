// What the Toggle draws, seen through the draw trace and a few pixels: the border's six
// polygons, the picture's place, the caption's place, the click modes' bevels.
#include "toggle/tests/toggle_fixture.h"

#include "platform/automation/stdfont.h"
#include "platform/control/plain_draw.h"
#include "platform/control/property_bag.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/olecolor.h"
#include "tests/support/snapshot.h"

#include <gtest/gtest.h>

#include <limits>

namespace vgk::toggle {
namespace {

using testing::Fixture;
using testing::SolidPicture;

// Cuts the traced float points down to ints, so polygons can be compared with exact integer
// corners.
std::vector<PointI> Points(const TraceItem& item) {
    std::vector<PointI> out;
    for (const QPointF& p : item.points)
        out.push_back({int(p.x()), int(p.y())});
    return out;
}

// A polygon's fill is its first traced colour, or 0 when none was recorded.
ArgbColor Fill(const TraceItem& item) {
    return item.colors.empty() ? 0 : item.colors[0];
}

// The opaque pixel of an OLE colour.
QRgb Opaque(std::uint32_t ole) {
    // OleTranslateColor resolves system colours. The result keeps red in the low byte and blue in
    // the third, so the bytes are swapped into qRgb order.
    std::uint32_t rgb = 0;
    OleTranslateColor(ole, &rgb);
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Takes 0xRRGGBB and adds full alpha. So OLE 0x0000FF, which is red, compares as Rgb(0xFF0000).
constexpr ArgbColor Rgb(std::uint32_t rgb) {
    return ArgbFromBits(0xFF000000u | rgb);
}

// The default 100 x 40 control with OutLineWidth 2, BorderWidth 3 and InLineWidth 1. The band runs
// from inset 2 to inset 5, and the inner bevel from 5 to 6.
TEST(ToggleBorder, SixPolygonsInOrderWithTheirPointsAndColours) {
    Fixture f;
    f.put("BorderColor", 0x0000FF);   // red
    f.put("BorderLight", 0x00FF00);   // green
    f.put("BorderShadow", 0xFF0000);  // blue
    f.put("OutLineWidth", 2);
    f.put("BorderWidth", 3);
    f.put("InLineWidth", 1);
    f.trace.clear();
    f.t->Refresh();
    const auto polys = f.polygons();
    ASSERT_EQ(polys.size(), 6u);
    // The band's top-left half runs from inset 2 to 5. Its third corner is (w - 5, 5) = (95, 5),
    // and its last two points close it at the bottom-left.
    EXPECT_EQ(Points(*polys[0]),
              (std::vector<PointI>{{2, 2}, {98, 2}, {95, 5}, {5, 5}, {5, 35}, {2, 38}}));
    // The outer bevel's top-left half runs from the edge to inset 2.
    EXPECT_EQ(Points(*polys[2]),
              (std::vector<PointI>{{0, 0}, {100, 0}, {98, 2}, {2, 2}, {2, 38}, {0, 40}}));
    // The inner bevel's bottom-right half is six points running from inset 5 to 6. In the order
    // drawn, this bottom-right half comes before the top-left one in polys[5].
    EXPECT_EQ(Points(*polys[4]),
              (std::vector<PointI>{{5, 35}, {95, 35}, {95, 5}, {94, 6}, {94, 34}, {6, 34}}));
    // Band in BorderColor; both bevels raised: light top-left, shadow bottom-right.
    EXPECT_EQ(Fill(*polys[0]), Rgb(0xFF0000));
    EXPECT_EQ(Fill(*polys[1]), Rgb(0xFF0000));
    EXPECT_EQ(Fill(*polys[2]), Rgb(0x00FF00));
    EXPECT_EQ(Fill(*polys[3]), Rgb(0x0000FF));
    EXPECT_EQ(Fill(*polys[4]), Rgb(0x0000FF));
    EXPECT_EQ(Fill(*polys[5]), Rgb(0x00FF00));
    for (const TraceItem* p : polys) {
        EXPECT_FALSE(p->antialias);
        EXPECT_FALSE(p->hasPen);
    }
    // Pixels: the outer bevel's corner is light, the band below it red, the face's inner
    // bevel bottom edge blue.
    const QImage img = f.picture();
    // (0, 0) lies in the outer bevel, which is 0 to 2 wide; (3, 20) lies in the band, from 2 to 5;
    // (99, 39) is the outer bevel's bottom-right corner.
    EXPECT_EQ(img.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(img.pixel(3, 20), 0xFFFF0000u);
    EXPECT_EQ(img.pixel(99, 39), 0xFF0000FFu);
    test::WriteSnapshot(img, QStringLiteral("toggle_border_2_3_1"));
}

// Style 2 on both bevels puts the shadow top-left and the light bottom-right, the reverse of polys
// 2 to 5 in the raised test above.
TEST(ToggleBorder, SunkenStylesSwapTheColoursAndOtherStylesDrawNoBevel) {
    Fixture f;
    f.put("BorderLight", 0x00FF00);
    f.put("BorderShadow", 0xFF0000);
    f.put("OutLineStyle", 2);
    f.put("InLineStyle", 2);
    f.put("InLineWidth", 2);
    f.trace.clear();
    f.t->Refresh();
    auto polys = f.polygons();
    ASSERT_EQ(polys.size(), 6u);
    EXPECT_EQ(Fill(*polys[2]), Rgb(0x0000FF));
    EXPECT_EQ(Fill(*polys[3]), Rgb(0x00FF00));
    EXPECT_EQ(Fill(*polys[4]), Rgb(0x00FF00));
    EXPECT_EQ(Fill(*polys[5]), Rgb(0x0000FF));
    // A style stored outside 1 and 2 (as a bag may hold) draws that bevel not at all.
    f.t->ShownOutLineStyle = 0;
    f.t->OutLineStyle = 5;
    f.trace.clear();
    f.t->RedrawToggle();
    EXPECT_EQ(f.polygons().size(), 4u);
}

// The third call has no overflow: inset 0 + max, so point 2 is (100 - max, max) = (-2147483547,
// 2147483647). In the first call, 1 + max leaves the 32-bit range; in the second, min + -1 does.
TEST(ToggleBorder, WidthsWhoseSumsLeaveThe32BitRangeEndTheBorderWithOverflow) {
    // Widths a bag stores as read: the band sums overflow, so the border step fails alone and
    // the face before it is still drawn.
    EXPECT_THROW(BorderPolygons(100, 40, 1, std::numeric_limits<int>::max(), 0), AutomationError);
    EXPECT_THROW(BorderPolygons(100, 40, 0, std::numeric_limits<int>::min(), -1), AutomationError);
    EXPECT_EQ(BorderPolygons(100, 40, 0, std::numeric_limits<int>::max(), 0)[0][2],
              (PointI{-2147483547, std::numeric_limits<int>::max()}));
    // Load stores the huge width because it skips the setters' range checks. Each redraw during
    // the load still writes the caption, but the failing border step adds no polygons.
    PropertyBag bag;
    bag.set(QStringLiteral("OutLineWidth"), Variant(1));
    bag.set(QStringLiteral("BorderWidth"), Variant(std::numeric_limits<std::int32_t>::max()));
    Fixture f;
    f.trace.clear();
    f.t->load(bag);
    EXPECT_EQ(f.t->BorderWidth, std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(f.trace.texts().empty()); // the caption of each redraw of the load
    EXPECT_TRUE(f.polygons().empty());
}

// Inset 2 + 3 + 1 = 6 leaves 88 x 28 inside. The 13 x 26 picture is centred at (100 - 13) / 2 =
// 43.5, which lands on 44, and (40 - 26) / 2 = 7; stretched, it fills (6, 6, 88, 28).
TEST(TogglePicture, CentredAtItsOwnSizeOrStretchedInsideTheBorder) {
    Fixture f;
    f.put("OutLineWidth", 2);
    f.put("BorderWidth", 3);
    f.put("InLineWidth", 1);
    f.put("Library", 99);
    f.t->putRefProperty(QStringLiteral("OffPicture"),
                        Variant(std::static_pointer_cast<Dispatchable>(
                            SolidPicture(13, 26, 0xFFFF00FF))));
    struct Case {
        bool stretch;
        QRectF rect;
    } cases[] = {{false, QRectF(44, 7, 13, 26)}, {true, QRectF(6, 6, 88, 28)}};
    for (const Case& c : cases) {
        f.put("Stretch", c.stretch);
        f.trace.clear();
        f.t->Refresh();
        const auto images = f.trace.of(TraceKind::DrawImage);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->bounds, c.rect) << c.stretch;
        // The picture is painted before the border.
        EXPECT_EQ(f.trace.items.back().kind, TraceKind::FillPolygon);
    }
    // Checks a point inside the stretched picture left by the last case.
    EXPECT_EQ(f.picture().pixel(50, 20), 0xFFFF00FFu);
}

// The inset is 2 on each side. A 10-wide control leaves 6 and draws one image; a 4-wide one leaves
// 0 and draws none.
TEST(TogglePicture, StretchPassesNegativeSizesOnAndZeroPaintsNothing) {
    struct Case {
        int w, h;
        int images;
    } cases[] = {{10, 10, 1}, {4, 10, 0}};
    for (const Case& c : cases) {
        Fixture f(c.w, c.h);
        f.put("BorderWidth", 1); // inset 2 with OutLineWidth 1
        f.put("Library", 99);
        f.t->putRefProperty(QStringLiteral("OffPicture"),
                            Variant(std::static_pointer_cast<Dispatchable>(
                                SolidPicture(3, 3, 0xFF00FF00))));
        f.put("Stretch", true);
        f.trace.clear();
        f.t->Refresh();
        EXPECT_EQ(f.trace.count(TraceKind::DrawImage), std::size_t(c.images)) << c.w;
    }
}

TEST(PlainPaintPicture, NegativeSizesMirror) {
    Fixture f(20, 20);
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, 0xFFFF0000);
    img.setPixel(1, 0, 0xFF0000FF);
    const auto pic = StdPicture::create(img);
    // A width of -10 at x 10 covers 0 to 10 mirrored, so the image's right (blue) column lands on
    // the left.
    plain::PaintPicture(*f.t, *pic, 10, 0, -10, 5); // spans 0..10, mirrored
    const QImage out = f.picture();
    EXPECT_EQ(out.pixel(1, 2), 0xFF0000FFu);
    EXPECT_EQ(out.pixel(8, 2), 0xFFFF0000u);
    // A height of -5 at y 10 covers 5 to 10. Nothing is mirrored sideways, so the red column stays
    // on the left.
    plain::PaintPicture(*f.t, *pic, 0, 10, 10, -5); // spans 5..10 vertically, not mirrored sideways
    EXPECT_EQ(f.picture().pixel(1, 7), 0xFFFF0000u);
}

// Each throwing call needs an edge or span outside int: -1 + Min, a width of 2^31, and Max + 1.
// Max with -Max spans 0 to Max, which fits, so it draws.
TEST(PlainPaintPicture, ARectangleOffThe32BitCoordinatesIsOverflowAndPaintsNothing) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    Fixture f(20, 20);
    const auto pic = SolidPicture(2, 2, 0xFFFF0000);
    f.trace.clear();
    EXPECT_THROW(plain::PaintPicture(*f.t, *pic, -1, 0, Min, 5), AutomationError);
    EXPECT_THROW(plain::PaintPicture(*f.t, *pic, 0, 0, Min, 5), AutomationError); // width 2^31
    EXPECT_THROW(plain::PaintPicture(*f.t, *pic, Max, 0, 1, 5), AutomationError);
    EXPECT_EQ(f.trace.count(TraceKind::DrawImage), 0u);
    plain::PaintPicture(*f.t, *pic, Max, 0, -Max, 5); // spans 0..Max
    EXPECT_EQ(f.trace.count(TraceKind::DrawImage), 1u);
}

// Case one: 1 + max already overflows the inset sum. Case two: an inset of 2^30 + 50 gives a
// stretched width of 100 - 2 * (2^30 + 50) = -2^31, so only the picture is skipped.
TEST(TogglePicture, StretchedInsideWidthsOffThe32BitRangeSkipsThePictureOnly) {
    // Widths as a bag stores them: the inset sum overflows (no picture, no border), or the
    // stretched width comes to -2^31 (no picture; the border is drawn).
    struct Case {
        std::int32_t out, border, in;
        std::size_t polygons;
    } cases[] = {{1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 0},
                 {0, (1 << 30) + 50, 0, 6}};
    for (const Case& c : cases) {
        Fixture f;
        f.t->Library = LibraryCustom;
        f.t->imgOff.Picture = SolidPicture(3, 3, 0xFF00FF00);
        f.t->Stretch = -1;
        f.t->OutLineWidth = c.out;
        f.t->BorderWidth = c.border;
        f.t->InLineWidth = c.in;
        f.trace.clear();
        f.t->RedrawToggle();
        EXPECT_EQ(f.trace.count(TraceKind::DrawImage), 0u) << c.border;
        EXPECT_EQ(f.polygons().size(), c.polygons) << c.border;
    }
}

// The results fit x = fx * w - tw / 2 and y = fy * h - th / 2, rounded half to even. Traced: 50 -
// 12 = 38 and 20 - 7.5 = 12.5, giving 12; 50 - 12.5 = 37.5, giving 38; 25 - 5 = 20 and 60 - 2.5 =
// 57.5, giving 58. A fraction above 1 places the caption past the control's edge.
TEST(ToggleCaption, PlacedByItsFractionsAndMeasuredSize) {
    EXPECT_EQ(CaptionOrigin(100, 40, 0.5, 0.5, 24, 15), (PointI{38, 12}));
    EXPECT_EQ(CaptionOrigin(100, 40, 0.5, 0.5, 25, 15), (PointI{38, 12})); // 37.5 -> 38
    EXPECT_EQ(CaptionOrigin(100, 40, 0.25, 1.5, 10, 5), (PointI{20, 58}));
    Fixture f;
    f.put("OffForeColor", 0x0000FF);
    f.trace.clear();
    f.t->Refresh();
    const auto texts = f.trace.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, QStringLiteral("OFF"));
    const plain::TextExtentI size = plain::TextExtent(*f.t, QStringLiteral("OFF"));
    const PointI at = CaptionOrigin(100, 40, 0.5, 0.5, size.Width, size.Height);
    EXPECT_EQ(texts[0]->layout.X, float(at.X));
    EXPECT_EQ(texts[0]->layout.Y, float(at.Y));
    // OLE 0x0000FF, which is red, is drawn as ARGB red.
    EXPECT_EQ(texts[0]->colors, std::vector<ArgbColor>{Rgb(0xFF0000)});
    EXPECT_FALSE(texts[0]->antialias);
    // A caption the code page lacks is written as the ANSI call sees it.
    f.put("OffCaption", QStringLiteral("A\u0e01\u7ea2"));
    f.trace.clear();
    f.t->Refresh();
    ASSERT_EQ(f.trace.texts().size(), 1u);
    EXPECT_EQ(f.trace.texts()[0]->text, QStringLiteral("A?\u7ea2"));
}

// A fresh 214 x 135 control shows the Off caption. It draws all six polygons even though its band
// and inner bevel are zero wide, and both bevels are shown with style 1.
TEST(ToggleFreshControl, ShowsOffCentredOnButtonFaceWithARaisedOnePixelBevel) {
    Fixture f(214, 135);
    const auto texts = f.trace.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, QStringLiteral("OFF"));
    const auto polys = f.polygons();
    ASSERT_EQ(polys.size(), 6u); // band and inner bevel 0 wide: drawn empty
    EXPECT_EQ(f.t->ShownOutLineStyle, 1);
    EXPECT_EQ(f.t->ShownInLineStyle, 1);
    const QImage img = f.picture();
    EXPECT_EQ(img.pixel(0, 0), 0xFFFFFFFFu);   // BorderLight
    // Opaque resolves the system colour the same way the control does, so the expected pixel
    // follows the platform's palette.
    EXPECT_EQ(img.pixel(213, 134), Opaque(0x80000010)); // button shadow
    EXPECT_EQ(img.pixel(5, 60), Opaque(0x8000000F));    // button face
    test::WriteSnapshot(img, QStringLiteral("toggle_fresh"));
}

// ---- click modes ----------------------------------------------------------------------------------

TEST(ToggleClickMode, ZeroKeepsOneFlipsTwoInvertsFromPressToRelease) {
    // One action, then the outer and inner styles expected to be shown after it.
    struct Step {
        const char* what;
        int out, in; // shown styles after it
    };
    struct Case {
        int mode;
        std::vector<Step> steps;
    } cases[] = {
        {0, {{"press", 1, 1}, {"release", 1, 1}, {"press", 1, 1}}},
        {1, {{"press", 2, 2}, {"release", 2, 2}, {"refresh", 2, 2}, {"press", 1, 1},
             {"press", 2, 2}, {"mode", 1, 1}}},
        {2, {{"press", 2, 2}, {"release", 1, 1}, {"refresh", 1, 1}}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.put("ClickMode", c.mode);
        for (const Step& s : c.steps) {
            const QString what = QString::fromLatin1(s.what);
            // Steps are dispatched by name, and each step's expectations are checked right after
            // it runs.
            if (what == "press") f.press();
            if (what == "release") f.release();
            if (what == "refresh") f.t->Refresh();
            if (what == "mode") f.put("ClickMode", c.mode);
            EXPECT_EQ(f.t->ShownOutLineStyle, s.out) << c.mode << " " << s.what;
            EXPECT_EQ(f.t->ShownInLineStyle, s.in) << c.mode << " " << s.what;
        }
    }
}

} // namespace
} // namespace vgk::toggle
