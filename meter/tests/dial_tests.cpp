// The Meter's dials: panel faces and glass, annulars and tic sets through the draw trace, the
// elements that stored data leaves unable to draw, and snapshots of finished dials.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"
#include "shared/dial/dial_kit.h"

#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace vgk::meter {
namespace {

using testing::MeterPtr;
using testing::NewDial;

void Put(Meter& m, const char* name, std::int32_t v) {
    m.putProperty(QString::fromLatin1(name), Variant(v));
}

DrawTrace Redraw(Meter& m) {
    return test::TraceOf(m.Image(), [&] { m.RedrawAll(); });
}

// The fills of one colour, in drawing order.
std::vector<const TraceItem*> FillsIn(const DrawTrace& t, ArgbColor color) {
    std::vector<const TraceItem*> out;
    for (const TraceItem* it : t.of(TraceKind::FillPath))
        if (!it->colors.empty() && it->colors.front() == color) out.push_back(it);
    return out;
}

constexpr ArgbColor Face = ArgbColor(0xFFEEEEEEu);
constexpr ArgbColor Red = ArgbColor(0xFFAA0000u);
constexpr ArgbColor Blue = ArgbColor(0xFF0000FFu);

// A bare dial: one plain panel (0, 0, 200, 200) without border or glass, no hands, no tics.
MeterPtr BareDial() {
    MeterPtr m = NewDial(200);
    MeterPanelRecord& p = m->Panels[0];
    p = MeterPanelRecord{};
    p.Width = p.Height = 200;
    p.OriginX = p.OriginY = 0.5;
    p.Visible = VariantTrue;
    p.FillStartColor = p.FillEndColor = Face;
    m->put_HandNum(1);
    m->Hands[0].DigitalVisible = VariantFalse;
    m->Hands[0].Min = m->Hands[0].Max = 0; // not drawn
    Put(*m, "TicNum", 0);
    return m;
}


TEST(MeterDials, FaceAndGlassRectanglesInsideThePanelBorder) {
    MeterPtr m = BareDial();
    MeterPanelRecord& p = m->Panels[0];
    p.Left = p.Top = 10;
    p.Width = p.Height = 120;
    p.BorderShape = 0;
    p.BorderMode = 1;
    p.BorderOuterWidth = 4;
    p.BorderInnerWidth = 2;
    p.FillStartColor = p.FillEndColor = Blue;
    p.Effect = 1;
    const DrawTrace t = Redraw(*m);
    const auto faces = FillsIn(t, Blue);
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces.front()->bounds.toAlignedRect(), QRect(15, 15, 110, 110));
    // The glass shine, drawn by the dynamic layer, darkens (16, 16, 108, 108) first.
    test::TraceCanvas canvas(200, 200);
    m->DrawPanelGlass(canvas.g());
    const auto glass = canvas.trace.of(TraceKind::FillPath);
    ASSERT_FALSE(glass.empty());
    EXPECT_EQ(glass.front()->bounds.toAlignedRect(), QRect(16, 16, 108, 108));
}

TEST(MeterDials, AnnularsAfterTheirShadowsOnTheirPanel) {
    MeterPtr m = BareDial();
    m->put_PanelNum(2);
    m->Panels[1] = m->Panels[0];
    m->Panels[1].Left = 300;
    Put(*m, "AnnularNum", 2);
    MeterAnnularRecord& a = m->Annulars[0];
    a.Radius = 0.9;
    a.StartWidth = a.EndWidth = 10;
    a.FillStartColor = a.FillEndColor = Red;
    a.SpanAngle = 360;
    a.ShadowWidth = 3;
    MeterAnnularRecord& b = m->Annulars[1];
    b.PanelID = 3; // past the last panel: drawn on panel 1 and kept so
    b.FillStartColor = b.FillEndColor = Blue;
    b.StartWidth = 5;
    b.EndWidth = 20;
    const DrawTrace t = Redraw(*m);
    const auto shadows = FillsIn(t, dial::ShadowColor);
    const auto reds = FillsIn(t, Red);
    ASSERT_EQ(shadows.size(), 1u);
    ASSERT_EQ(reds.size(), 1u);
    EXPECT_EQ(shadows[0]->bounds.toAlignedRect(), QRect(13, 13, 180, 180));
    EXPECT_EQ(reds[0]->bounds.toAlignedRect(), QRect(10, 10, 180, 180));
    EXPECT_LT(shadows[0], reds[0]);
    const auto blues = FillsIn(t, Blue);
    ASSERT_EQ(blues.size(), 1u);
    EXPECT_GT(blues[0]->bounds.left(), 300); // the quarter ring right of panel 1's centre
    EXPECT_EQ(m->Annulars[1].PanelID, 1);
    Put(*m, "AnnularID", 1);
    EXPECT_EQ(m->getProperty(QStringLiteral("AnnularPanelID")).toLong(), 1);
}

TEST(MeterDials, ATicSetWithoutRangeIsLeftOutAloneAndHiddenPanelsKeepTheirElements) {
    MeterPtr m = BareDial();
    m->Panels[0].Visible = VariantFalse;
    Put(*m, "TicNum", 3);
    const ArgbColor colours[] = {Red, ArgbColor(0xFF00FF00u), Blue};
    for (int i = 0; i < 3; ++i) {
        m->Tics[std::size_t(i)].FillStartColor = colours[i];
        m->Tics[std::size_t(i)].Numerical = VariantFalse;
    }
    m->Tics[1].MinNumber = m->Tics[1].MaxNumber = 5;
    Put(*m, "AnnularNum", 1);
    const DrawTrace t = Redraw(*m);
    EXPECT_TRUE(FillsIn(t, Face).empty()); // no face
    EXPECT_EQ(FillsIn(t, Red).size(), 11u);
    EXPECT_EQ(FillsIn(t, ArgbColor(0xFF00FF00u)).size(), 0u);
    EXPECT_EQ(FillsIn(t, Blue).size(), 11u);
    EXPECT_EQ(FillsIn(t, ArgbColor(0xFFFFFFFFu)).size(), 1u); // the default annular
}

TEST(MeterDials, NumbersByTheMeterFlags) {
    struct Case {
        std::int16_t numerical, rotate;
        std::size_t texts;
        bool turned;
    };
    for (const Case& c : {Case{-1, 0, 11, false}, Case{1, 0, 0, false}, Case{1, -1, 11, true},
                          Case{-1, 3, 11, true}, Case{0, -1, 0, false}}) {
        MeterPtr m = BareDial();
        Put(*m, "TicNum", 1);
        m->Tics[0].Numerical = c.numerical;
        m->Tics[0].NumberRotateEnabled = c.rotate;
        const DrawTrace t = Redraw(*m);
        ASSERT_EQ(t.texts().size(), c.texts) << c.numerical << " " << c.rotate;
        if (c.texts) EXPECT_EQ(!t.texts()[0]->world.isIdentity(), c.turned);
    }
}

TEST(MeterDials, CoordinatesAndIndexesOffTheirRangeEndOnlyTheirElement) {
    MeterPtr m = BareDial();
    m->put_PanelNum(2);
    m->Panels[1] = m->Panels[0];
    m->Panels[1].FillStartColor = m->Panels[1].FillEndColor = Blue;
    m->Panels[0].Left = INT_MAX; // every sum on panel 0 overflows
    Put(*m, "AnnularNum", 2);
    m->Annulars[1].PanelID = 1;
    m->Annulars[1].FillStartColor = Red;
    Put(*m, "TicNum", 3);
    m->Tics[0].PanelID = 1;
    m->Tics[0].NumberFontID = 99; // its marks until the first number
    m->Tics[0].NumberRotateEnabled = VariantTrue;
    m->Tics[1].PanelID = -1;
    m->Tics[2].PanelID = 1;
    m->Tics[2].LineNum = 0;
    m->put_HandNum(2);
    m->Hands[0] = m->Hands[1] = DefaultHand();
    m->Hands[1].PanelID = 1;
    const DrawTrace t = Redraw(*m);
    EXPECT_EQ(FillsIn(t, Blue).size(), 1u);                  // panel 1's face
    EXPECT_EQ(FillsIn(t, Red).size(), 1u);                   // the annular on panel 1
    EXPECT_EQ(FillsIn(t, ArgbColor(0xFF000000u)).size(), 1u); // tic set 0's first mark
    EXPECT_EQ(FillsIn(t, ArgbColor(0xFFFF0000u)).size(), 1u); // hand 1's needle
    EXPECT_TRUE(m->Image().image().pixelColor(100, 100).isValid());
    for (const TraceItem& it : t.items)
        EXPECT_TRUE(it.kind != TraceKind::DrawString || it.world.isIdentity());
}

// ---- Snapshots ----------------------------------------------------------------------------------

// A finished dial: a face with two shadowed zones (a constant one and a tapered one), a scale of
// small marks with its major positions free and a numbered scale, two captions and a needle.
MeterPtr FinishedDial(int size) {
    MeterPtr m = NewDial(size);
    m->Frame.BorderMode = 2;
    Put(*m, "AnnularNum", 2);
    MeterAnnularRecord& green = m->Annulars[0];
    green.StartAngle = 135;
    green.SpanAngle = 160;
    green.Radius = 0.72;
    green.StartWidth = green.EndWidth = 8;
    green.FillStartColor = ArgbColor(0xFF60D060u);
    green.FillEndColor = ArgbColor(0xFF208020u);
    green.ShadowWidth = 3;
    MeterAnnularRecord& red = m->Annulars[1];
    red.StartAngle = 335;
    red.SpanAngle = 70;
    red.Radius = 0.72;
    red.StartWidth = 4;
    red.EndWidth = 18;
    red.ShadowWidth = 3;
    Put(*m, "TicNum", 2);
    MeterTicRecord& minor = m->Tics[0];
    minor.LineNum = 50;
    minor.MajorNum = 5;
    minor.MajorVisible = VariantFalse;
    minor.LineWidth = 2;
    minor.LineLength = 6;
    minor.Numerical = VariantFalse;
    minor.BorderWidth = 0;
    MeterTicRecord& major = m->Tics[1];
    major.LineWidth = 5;
    major.LineLength = 14;
    major.Shape = 6;
    major.ShadowWidth = 2;
    major.NumberRadius = 0.52;
    Put(*m, "CaptionNum", 2);
    m->Captions[0].Text = QStringLiteral("km/h");
    m->Captions[0].Y = 0.32;
    m->Captions[1].Text = QStringLiteral("Meter");
    m->Captions[1].Y = 0.85;
    m->Captions[1].BackShadowWidth = 3;
    m->Hands[0].Value = 62;
    m->Hands[0].Shape = 10;
    m->Hands[0].ShadowWidth = 3;
    m->Hands[0].MouseControl = 1;
    m->Hands[0].DigitalVisible = VariantFalse;
    return m;
}

TEST(MeterSnapshots, FinishedDialsOfEveryScaleKind) {
    MeterPtr m = FinishedDial(300);
    m->vgkRedraw();
    test::WriteSnapshot(m->Image().image(), QStringLiteral("meter_dial_finished"));
    // Every mark shape as tics, with turned numbers on a full ring.
    for (std::int32_t shape = 1; shape <= 10; ++shape) {
        MeterPtr d = NewDial(200);
        MeterTicRecord& t = d->Tics[0];
        t.Shape = shape;
        t.LineWidth = 10;
        t.LineLength = 16;
        t.ShadowWidth = 2;
        t.SpanAngle = shape % 2 ? 360 : 270;
        t.LineNum = shape % 2 ? 12 : 10;
        t.NumberRotateEnabled = shape % 2 ? VariantTrue : VariantFalse;
        t.NumberRadius = 0.5;
        d->Hands[0].Value = 40;
        d->vgkRedraw();
        test::WriteSnapshot(d->Image().image(), QStringLiteral("meter_tic_shape_%1").arg(shape));
    }
}

} // namespace
} // namespace vgk::meter
