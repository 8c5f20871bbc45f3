// The Knob's drawing: body outlines and gears, the mark, the readout, the dynamic layer's order
// and shadows, the dial (annulars, tapered bands, tic sets) and the passes.
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "platform/automation/dispatch.h"
#include "platform/runtime/errors.h"
#include "shared/dial/dial_bands.h"
#include "shared/dial/dial_kit.h"
#include "shared/gdip.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::knob {
namespace {

using testing::KnobPtr;
using testing::NewKnob;

QPointF OnCircle(QPointF c, double r, double degrees) {
    const double t = degrees * M_PI / 180;
    return {c.x() + r * std::cos(t), c.y() + r * std::sin(t)};
}

TEST(KnobBody, GearTeethAndGapsAlternateWithTheFirstGapOnTop) {
    const RectI box{70, 40, 200, 60}; // a gear is a circle of the height, centred in the box
    Path* path = BuildKnobShapePath(BodyGear24, box);
    const QPainterPath p = path->qt();
    const QPointF c(170, 70);
    EXPECT_EQ(path->worldBoundsI().X, 140);
    // The first inner arc starts at 262.5 degrees on the circle of radius 30 - 2.
    const QPointF first = p.elementAt(0);
    const QPointF expected = OnCircle(c, 28, 262.5);
    EXPECT_NEAR(first.x(), expected.x(), 0.05);
    EXPECT_NEAR(first.y(), expected.y(), 0.05);
    // 12 teeth of 15 degrees, 2 deep: radius 29 lies inside at a tooth, outside at a gap.
    for (int j = 0; j < 12; ++j) {
        EXPECT_TRUE(p.contains(OnCircle(c, 29, 285 + 30 * j))) << j;
        EXPECT_FALSE(p.contains(OnCircle(c, 29, 270 + 30 * j))) << j;
        EXPECT_TRUE(p.contains(OnCircle(c, 27.5, 270 + 30 * j))) << j;
    }
    ReleasePooledObjects();
}

TEST(KnobBody, RoundedCornersFollowTheSmallerSideAndOtherShapesAreEmpty) {
    struct Case {
        std::int32_t w, h, radius;
    };
    for (const Case& c : {Case{40, 20, 5}, Case{12, 40, 3}, Case{13, 13, 5}, Case{31, 60, 10}}) {
        const QPainterPath p = BuildKnobShapePath(BodyRoundedRectangle, {0, 0, c.w, c.h})->qt();
        const double r = c.radius, in = r - r * 0.6, out = r - r * 0.8;
        // Just inside the arc of radius r at the top-left corner, and just outside it.
        EXPECT_TRUE(p.contains(QPointF(in, in))) << c.w << "x" << c.h;
        EXPECT_FALSE(p.contains(QPointF(out, out))) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(BuildKnobShapePath(9, {0, 0, 50, 50})->isEmpty());
    EXPECT_TRUE(BuildKnobShapePath(BodyNone, {0, 0, 50, 50})->isEmpty());
    ReleasePooledObjects();
}

TEST(KnobMark, Triangle2StandsAboveTheCentre) {
    const QPainterPath p = dial::BuildMarkShapePath(100, 100, 40, 8, 12, 5)->qt();
    // (100, 60) twice, (104, 72), (96, 72): the doubled apex is one vertex of the outline.
    ASSERT_GE(p.elementCount(), 3);
    const QPointF want[] = {{100, 60}, {104, 72}, {96, 72}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QPointF(p.elementAt(i)), want[i]) << i;
    ReleasePooledObjects();
}

const TraceItem* FirstFill(const DrawTrace& t, std::uint32_t colour) {
    for (const TraceItem& item : t.items)
        if (item.kind == TraceKind::FillPath && !item.colors.empty() &&
            ArgbBits(item.colors[0]) == colour)
            return &item;
    return nullptr;
}

TEST(KnobLayer, ShadowsFirstThenBodyRotorMarkAndReadout) {
    KnobPtr k = NewKnob();
    k->KnobShape = BodyCircle;
    k->KnobShadowWidth = 5;
    k->KnobGradientMode = 0;
    k->KnobFillStartColor = ArgbFromBits(0xFF102030u);
    k->RotorShadowWidth = 3;
    k->RotorGradientMode = 0;
    k->RotorFillStartColor = ArgbFromBits(0xFF405060u);
    k->MarkGradientMode = 0;
    k->MarkFillStartColor = ArgbFromBits(0xFF708090u);
    k->TicNum = 0;
    k->Tics.clear();
    const DrawTrace t = testing::FullTrace(*k);
    std::vector<std::uint32_t> order;
    QRectF bodyShadow, body;
    for (const TraceItem& item : t.items) {
        if (item.kind == TraceKind::FillPath && !item.colors.empty()) {
            const std::uint32_t c = ArgbBits(item.colors[0]);
            if (c == 0x60000000u && bodyShadow.isNull()) bodyShadow = item.bounds;
            if (c == 0xFF102030u) body = item.bounds;
            if (c == 0x60000000u || c == 0xFF102030u || c == 0xFF405060u || c == 0xFF708090u)
                order.push_back(c);
        }
        if (item.kind == TraceKind::DrawString) order.push_back(1);
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0x60000000u, 0xFF102030u, 0x60000000u,
                                                 0xFF405060u, 0xFF708090u, 1u}));
    EXPECT_EQ(bodyShadow.translated(-5, -5), body);
}

TEST(KnobReadout, DecimalsColourAndAFontOffTheList) {
    KnobPtr k = NewKnob();
    k->Value = 2.5;
    k->putProperty(QStringLiteral("DigitalDecimals"), Variant(std::int32_t(3)));
    auto texts = [&] {
        QStringList out;
        for (const TraceItem& item : testing::FullTrace(*k).items)
            if (item.kind == TraceKind::DrawString) out << item.text;
        return out;
    };
    EXPECT_TRUE(texts().contains(QStringLiteral("2.500")));
    EXPECT_THROW(k->putProperty(QStringLiteral("DigitalColorARGB"), Variant(2147483648.0)),
                 AutomationError);
    EXPECT_EQ(ArgbBits(k->DigitalColorARGB), 0xFFFFFFFFu);
    EXPECT_EQ(k->getProperty(QStringLiteral("DigitalColorARGB")).toDouble(), -1);
    for (const auto& [in, out] : {std::pair{-16777216.0, -16777216}, {1.5, 2}, {2.5, 2}}) {
        k->putProperty(QStringLiteral("DigitalColorARGB"), Variant(in));
        EXPECT_EQ(k->DigitalColorARGB, out) << in;
    }
    // An index off the font list (stored data only) leaves the readout out, the rest drawn.
    k->DigitalFontID = 40;
    EXPECT_FALSE(texts().contains(QStringLiteral("2.500")));
    EXPECT_TRUE(texts().contains(QStringLiteral("100")));
}

TEST(KnobDials, TaperedBandOutsideItsCircle) {
    const std::vector<PointF> pts = dial::TaperedBandPoints(
        80, 100, 100, 0, 40, 4, 12, dial::BandEdge::Outside, dial::AngleRule::FromFullTurn);
    ASSERT_EQ(pts.size(), 5u);
    for (std::size_t i = 0; i < pts.size(); ++i)
        EXPECT_NEAR(std::hypot(pts[i].X - 100, pts[i].Y - 100), 84 + 2.0 * i, 0.75) << i;
    // Drawn through the annular list: width mode 1 puts the band outside its radius (80).
    KnobPtr k = NewKnob();
    testing::MarkOnly(*k);
    k->MarkShape = 0;
    k->putProperty(QStringLiteral("AnnularNum"), Variant(std::int32_t(1)));
    k->Annulars[0].Radius = 0.8;
    k->Annulars[0].StartWidth = 4;
    k->Annulars[0].EndWidth = 12;
    k->Annulars[0].SpanAngle = 40;
    k->Annulars[0].GradientMode = 0;
    for (const std::int32_t mode : {0, 1}) {
        k->Annulars[0].WidthMode = mode;
        const DrawTrace t = testing::FullTrace(*k);
        const TraceItem* band = FirstFill(t, 0xFFFFFFFFu);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->bounds.right() > 181, mode == 1) << mode;
    }
}

// The angles (screen degrees, -180..180) of the tic marks about the centre, in drawing order.
std::vector<long> MarkAngles(const DrawTrace& t) {
    std::vector<long> out;
    for (const TraceItem& item : t.items)
        if (item.kind == TraceKind::FillPath && item.bounds.width() < 20 &&
            item.bounds.height() < 20) {
            const QPointF c = item.bounds.center();
            const long a = std::lround(std::atan2(c.y() - 100, c.x() - 100) * 180 / M_PI);
            out.push_back(a == -180 ? 180 : a);
        }
    return out;
}

TEST(KnobDials, TicSetsFollowTheControlsDirectionAndSkipOnlyAnEqualRange) {
    KnobPtr k = NewKnob();
    testing::MarkOnly(*k);
    k->MarkShape = 0;
    k->putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(2)));
    for (KnobTicRecord& t : k->Tics) {
        t.StartAngle = 0;
        t.SpanAngle = 180;
        t.LineNum = 6;
        t.Numerical = VariantFalse;
    }
    k->Tics[0].MinNumber = k->Tics[0].MaxNumber = 5; // left out; the next set still drawn
    k->Tics[1].Direction = 0;
    k->Direction = 1;
    EXPECT_EQ(MarkAngles(testing::FullTrace(*k)),
              (std::vector<long>{0, -30, -60, -90, -120, -150, 180}));
    // A set of LineNum 0 or MajorNum 0 (stored data) draws at most position 0.
    k->Tics[1].LineNum = 0;
    EXPECT_EQ(MarkAngles(testing::FullTrace(*k)).size(), 1u);
    k->Tics[1].LineNum = 6;
    k->Tics[1].MajorNum = 0;
    EXPECT_EQ(MarkAngles(testing::FullTrace(*k)).size(), 1u);
    // A negative MajorNum (stored data too) counts its multiples like its size: every mark
    // shows, and without the majors positions 1, 3 and 5 keep theirs.
    k->Tics[1].MajorNum = -2;
    EXPECT_EQ(MarkAngles(testing::FullTrace(*k)).size(), 7u);
    k->Tics[1].MajorVisible = VariantFalse;
    EXPECT_EQ(MarkAngles(testing::FullTrace(*k)), (std::vector<long>{-30, -90, -150}));
    k->Tics[1].MajorVisible = VariantTrue;
    // A scale that fails turned (its first turned number names no font) leaves no turn behind:
    // the caption after it stands upright.
    k->Tics[1].MajorNum = 2;
    k->Tics[1].Numerical = VariantTrue;
    k->Tics[1].NumberRotateEnabled = VariantTrue;
    k->Tics[1].NumberFontID = 7;
    k->putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(1)));
    const DrawTrace t = testing::FullTrace(*k);
    EXPECT_EQ(MarkAngles(t).size(), 1u);
    bool caption = false;
    for (const TraceItem& item : t.items)
        if (item.kind == TraceKind::DrawString && item.text == QStringLiteral("abcdefg")) {
            caption = true;
            EXPECT_FALSE(item.world.isRotating());
        }
    EXPECT_TRUE(caption);
}

TEST(KnobPasses, EngineDownRaisesAndTheDynamicPassMatchesTheFullOne) {
    KnobPtr k = NewKnob(300, 300);
    testing::BuildFullKnob(*k);
    k->Frame.Effect = 1;
    k->RedrawAll();
    const QImage full = testing::Picture(*k);
    k->vgkRedrawDynamic();
    EXPECT_EQ(testing::Picture(*k), full);
    const std::int32_t users = CurrentGdiPlusEngine().Users;
    for (std::int32_t i = 0; i < users; ++i)
        TerminateGDIPlus();
    for (std::int32_t method : {0x600300A6, 0x600300A7}) {
        try {
            k->invoke(method, DispKind::Method);
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            EXPECT_EQ(std::uint32_t(e.hresult()), 0x80040065u);
        }
    }
    for (std::int32_t i = 0; i < users; ++i)
        InitGDIPlus(false);
}

} // namespace
} // namespace vgk::knob
