// The Meter's dials: panel faces and glass, annulars and tic sets through the draw trace, the
// elements that stored data leaves unable to draw, and snapshots of finished dials.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"
#include "shared/dial/dial_kit.h"

#include "platform/host/control_widget.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"

#include <QApplication>
#include <QMouseEvent>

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

    // A border shape outside 0..2 (only the earlier version's PanelStyle stores one) has no face
    // path: the panel draws as a hidden one.
    p.Effect = 0;
    p.Visible = VariantFalse;
    const std::size_t hidden = Redraw(*m).items.size();
    p.Visible = VariantTrue;
    p.BorderShape = 7;
    EXPECT_EQ(Redraw(*m).items.size(), hidden);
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
        if (c.texts) {
            EXPECT_EQ(!t.texts()[0]->world.isIdentity(), c.turned);
        }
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
    EXPECT_EQ(FillsIn(t, Blue).size(), 1u);                   // panel 1's face
    EXPECT_EQ(FillsIn(t, Red).size(), 1u);                    // the annular on panel 1
    EXPECT_EQ(FillsIn(t, ArgbColor(0xFF000000u)).size(), 1u); // tic set 0's first mark
    EXPECT_EQ(FillsIn(t, ArgbColor(0xFFFF0000u)).size(), 1u); // hand 1's needle
    EXPECT_TRUE(m->Image().image().pixelColor(100, 100).isValid());
    for (const TraceItem& it : t.items)
        EXPECT_TRUE(it.kind != TraceKind::DrawString || it.world.isIdentity());
}

// ---- A drag on the finished dial in its host window ---------------------------------------------

void Mouse(QWidget& w, QEvent::Type type, Qt::MouseButtons buttons, QPointF pos) {
    QMouseEvent e(type, pos, w.mapToGlobal(pos),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST(MeterDials, AHandDraggedByTheMouseInItsHostWindow) {
    ControlWidget host;
    host.resize(300, 300);
    auto m = NewControl<Meter>();
    ASSERT_TRUE(host.setControl(m));
    m->Frame.AutoRedraw = VariantFalse;
    testing::PutFinishedDial(*m);
    m->vgkRedraw();
    const QImage staticLayer = m->StaticLayerDC->image().copy();
    const QImage before = m->Image().image().copy();
    std::vector<QString> events;
    m->advise([&](std::int32_t, const QString& name, std::span<Variant*>) {
        if (name == QStringLiteral("Turn") || name == QStringLiteral("Change"))
            events.push_back(name);
    });
    // On the needle at 62 (135 + 62 x 2.7 degrees), then moves clockwise and the release.
    const auto at = [](double value, double r) {
        const double a = (135 + value * 2.7) * std::numbers::pi / 180;
        return QPointF(150 + r * std::cos(a), 150 + r * std::sin(a));
    };
    Mouse(host, QEvent::MouseButtonPress, Qt::LeftButton, at(62, 70));
    ASSERT_EQ(m->GrabbedHand, 0);
    // The first move takes the pointer's vector; each later one turns the hand.
    for (double v : {62.0, 66.0, 70.0, 74.0})
        Mouse(host, QEvent::MouseMove, Qt::LeftButton, at(v, 70));
    EXPECT_NEAR(m->Hands[0].Value, 74, 0.5);
    Mouse(host, QEvent::MouseButtonRelease, Qt::NoButton, at(74, 70));
    EXPECT_EQ(events, (std::vector<QString>{"Turn", "Turn", "Turn", "Change"}));
    EXPECT_EQ(m->GrabbedHand, -1);
    // The static layer stays as drawn; outside the needle's sweep the picture is unchanged.
    EXPECT_EQ(m->StaticLayerDC->image(), staticLayer);
    const QImage after = m->Image().image();
    EXPECT_NE(after, before);
    for (const QPoint p : {QPoint(60, 230), QPoint(150, 260), QPoint(240, 230), QPoint(5, 5)})
        EXPECT_EQ(after.pixel(p), before.pixel(p)) << p.x() << "," << p.y();
    host.releaseControl();
}

// ---- Snapshots ----------------------------------------------------------------------------------

TEST(MeterSnapshots, FinishedDialsOfEveryScaleKind) {
    MeterPtr m = testing::NewDial(300);
    testing::PutFinishedDial(*m);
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
