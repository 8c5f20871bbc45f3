// The saved designs of the Meter demonstrations as their forms place them: every hand over a
// scale of its own range and angles, the named captions, mouse control where the user drags, no
// text over another or cut at the control's edge, and drags through the host's mouse input.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace vgk::showcase {
namespace {

constexpr int kDemo1 = 2, kDemo2 = 3, kDemo3 = 4, kDemo4 = 5;

class MeterDesigns : public ::testing::Test {
protected:
    void SetUp() override {
        ui.allowUnexpected();
        app.onEnd = [] {};
        app.start();
    }
    ShowcaseForm& go(int index) {
        if (app.current()->ownButton() != index) app.current()->button(index).put_Value(true);
        return *app.current();
    }
    Placed meter(int form, const char* name) { return go(form).placed(QString::fromLatin1(name)); }

    SimulatedClock clock{QDateTime(QDate(2026, 3, 14), QTime(7, 45, 30))};
    test::ScriptedUi ui;
    Showcase app{QStringLiteral(SHOWCASE_DATA_DIR)};
};

long Long(const Placed& m, const char* name) {
    return m.get(QString::fromLatin1(name)).toLong();
}
double Num(const Placed& m, const char* name) {
    return m.num(QString::fromLatin1(name));
}

// Each hand: its range, angles and turn, and the scale drawn for it: a tic set on the hand's
// panel over the same angles whose numbers are the hand's range divided by `per` (0: the dial is
// a picture and has no tic set). Type 0 needle, 1 mark, 2 arc.
TEST_F(MeterDesigns, EveryHandHasAScaleOfItsOwnRangeAndTheMouseWhereTheUserDrags) {
    struct Case {
        int form;
        const char* meter;
        int hand;
        double min, max, start, span;
        int direction, type;
        double per;
        bool mouse;
    };
    const Case cases[] = {
        {kDemo1, "Meter1", 0, 0, 60, 270, 360, 0, 0, 1, false},
        {kDemo1, "Meter1", 1, 0, 60, 270, 360, 0, 0, 1, false},
        {kDemo1, "Meter1", 2, 0, 12, 270, 360, 0, 0, 1, false},
        {kDemo1, "Meter1", 3, 0, 10, 270, 360, 0, 0, 1, false},
        {kDemo1, "Meter2", 0, 0, 160, 135, 270, 0, 0, 1, false},
        {kDemo1, "Meter2", 1, 0, 11, 135, 270, 0, 1, 1, false},
        {kDemo1, "Meter3", 0, 0, 200, 135, 270, 0, 0, 1, false},
        {kDemo1, "Meter4", 0, -30000, 150000, 45, 270, 1, 0, 1000, false},
        {kDemo1, "Meter4", 1, 0, 100, 270, 360, 0, 0, 1, false},
        {kDemo1, "Meter4", 2, 0, 1000, 270, 360, 0, 0, 1, false},
        {kDemo1, "Meter5", 0, 0, 100, 225, 90, 0, 0, 1, true},
        {kDemo1, "Meter5", 1, 0, 100, 225, 90, 0, 1, 1, true},
        {kDemo1, "Meter6", 0, 0, 100, 225, 90, 0, 0, 1, false},
        {kDemo1, "Meter6", 1, 0, 100, 225, 90, 0, 1, 1, false},
        {kDemo2, "Meter1", 0, 0, 60, 270, 360, 0, 0, 0, false},
        {kDemo2, "Meter1", 1, 0, 60, 270, 360, 0, 0, 0, false},
        {kDemo2, "Meter1", 2, 0, 12, 270, 360, 0, 0, 0, false},
        {kDemo2, "Meter2", 0, 0, 16, 120, 120, 0, 0, 1, false},
        {kDemo2, "Meter2", 1, 0, 10, 60, 120, 1, 0, 1, false},
        {kDemo2, "Meter3", 0, 0, 100, 180, 90, 0, 0, 1, true},
        {kDemo2, "Meter4", 0, 0, 10, 223, 94, 0, 0, 1, false},
        {kDemo2, "Meter4", 1, 0, 3, 223, 94, 0, 1, 1, false},
        {kDemo2, "Meter4", 2, 0, 100, 223, 94, 0, 2, 1, false},
        {kDemo2, "Meter5", 0, 0, 100, 210, 120, 0, 0, 1, false},
        {kDemo2, "Meter6", 0, 0, 100, 180, 180, 0, 0, 1, false},
        {kDemo3, "Meter1", 3, 0, 10, 270, 360, 0, 0, 1, false},
        {kDemo4, "Meter3", 0, 0, 200, 135, 270, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.meter) + " hand " + std::to_string(c.hand) + " of form " +
                     std::to_string(c.form));
        const Placed m = meter(c.form, c.meter);
        ASSERT_TRUE(m.valid());
        m.put("HandID", std::int32_t(c.hand));
        EXPECT_EQ(Num(m, "HandMin"), c.min);
        EXPECT_EQ(Num(m, "HandMax"), c.max);
        EXPECT_EQ(Num(m, "HandStartAngle"), c.start);
        EXPECT_EQ(Num(m, "HandSpanAngle"), c.span);
        EXPECT_EQ(Long(m, "HandDirection"), c.direction);
        EXPECT_EQ(Long(m, "HandType"), c.type);
        EXPECT_EQ(Long(m, "HandMouseControl"), c.mouse ? 1 : 0);
        const long panel = Long(m, "HandPanelID");
        int scales = 0;
        for (std::int32_t t = 0; t < Long(m, "TicNum"); ++t) {
            m.put("TicID", t);
            scales += Long(m, "TicPanelID") == panel && Num(m, "TicStartAngle") == c.start &&
                      Num(m, "TicSpanAngle") == c.span &&
                      Long(m, "TicDirection") == c.direction &&
                      Num(m, "TicMinNumber") * c.per == c.min &&
                      Num(m, "TicMaxNumber") * c.per == c.max;
        }
        if (c.per == 0) {
            EXPECT_EQ(Long(m, "TicNum"), 0) << "the picture is the dial";
            m.put("PanelID", std::int32_t(0));
            EXPECT_EQ(Long(m, "PanelVisible"), 0) << "no face over the picture";
        } else {
            EXPECT_GE(scales, 1);
        }
    }
}

// The captions each meter names, and a readout only on the hands that show their value.
TEST_F(MeterDesigns, TheNamedCaptionsAndReadoutsArePresent) {
    struct Case {
        int form;
        const char* meter;
        QStringList captions; // from caption 0; "*" any text (a readout the form writes)
        QList<int> readouts;  // the hands whose value is shown
    };
    const Case cases[] = {
        {kDemo1, "Meter1", {"14"}, {}},
        {kDemo1, "Meter2", {"PSI", "BAR"}, {}},
        {kDemo1, "Meter3", {}, {0}},
        {kDemo1, "Meter4", {"*", "RPMX1000", "X10", "X100"}, {}},
        {kDemo1, "Meter5", {}, {0, 1}},
        {kDemo1, "Meter6", {"Alarm"}, {0, 1}},
        {kDemo2, "Meter1", {}, {}},
        {kDemo2, "Meter2", {"PSI", "BAR"}, {}},
        {kDemo2, "Meter3", {"A"}, {}},
        {kDemo2, "Meter4", {"mA", "A", "VAC"}, {}},
        {kDemo2, "Meter5", {}, {}},
        {kDemo2, "Meter6", {"Alarm"}, {}},
        {kDemo3, "Meter1", {"14"}, {}},
        {kDemo4, "Meter3", {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.meter) + " of form " + std::to_string(c.form));
        const Placed m = meter(c.form, c.meter);
        ASSERT_EQ(Long(m, "CaptionNum"), c.captions.size());
        for (int i = 0; i < c.captions.size(); ++i) {
            m.put("CaptionID", std::int32_t(i));
            if (c.captions[i] != "*") {
                EXPECT_EQ(m.get("CaptionText").toString(), c.captions[i]);
            }
        }
        for (std::int32_t h = 0; h < Long(m, "HandNum"); ++h) {
            m.put("HandID", h);
            EXPECT_EQ(m.get("HandDigitalVisible").toBool(), c.readouts.contains(h)) << h;
        }
    }
}

// Every text a Meter of the four forms draws lies inside its control and clear of the others.
TEST_F(MeterDesigns, NoTextOverlapsAnotherOrLeavesItsMeter) {
    const struct {
        int form;
        QStringList meters;
    } forms[] = {{kDemo1, {"Meter1", "Meter2", "Meter3", "Meter4", "Meter5", "Meter6"}},
                 {kDemo2, {"Meter2", "Meter3", "Meter4", "Meter5", "Meter6"}},
                 {kDemo3, {"Meter1"}},
                 {kDemo4, {"Meter3"}}};
    for (const auto& f : forms) {
        go(f.form);
        clock.advance(2000);
        for (const QString& name : f.meters) {
            SCOPED_TRACE(name.toStdString() + " of form " + std::to_string(f.form));
            const Placed m = app.current()->placed(name);
            const DrawTrace t = test::TraceOf(m.control()->Image(), [&] { m.call("vgkRedraw"); });
            const auto texts = t.texts();
            ASSERT_FALSE(texts.empty());
            test::WriteSnapshot(m.widget()->grab().toImage().scaled(m.widget()->size() * 2),
                                QStringLiteral("meterdesigns_%1_%2").arg(FormName(f.form), name));
            const QRectF inside(0, 0, m.widget()->width(), m.widget()->height());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(inside.contains(texts[i]->bounds)) << texts[i]->text.toStdString();
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i]->bounds.adjusted(1, 1, -1, -1).intersects(
                        texts[j]->bounds.adjusted(1, 1, -1, -1)))
                        << texts[i]->text.toStdString() << " / " << texts[j]->text.toStdString();
            }
        }
        test::WriteSnapshot(app.current()->form().widget()->grab().toImage(),
                            QStringLiteral("meterdesigns_%1").arg(FormName(f.form)));
    }
}

// The clocks of the Meter demos are saved with a transparent background (a setting the meter
// keeps and saves but does not draw: each clock fills its background in the form's grey), and
// the form's grey shows at every corner of each clock.
TEST_F(MeterDesigns, EveryClockIsSavedTransparentAndShowsTheFormAtItsCorners) {
    for (int form : {kDemo1, kDemo2, kDemo3}) {
        SCOPED_TRACE(form);
        const Placed m = meter(form, "Meter1");
        EXPECT_TRUE(m.get("BackTransparent").toBool());
        clock.advance(400);
        QWidget* shown = app.current()->form().widget();
        const QImage look = shown->grab().toImage();
        const QPoint corner = m.widget()->mapTo(shown, QPoint(0, 0));
        const QRgb around = look.pixel(corner + QPoint(-2, 2)); // the form beside the meter
        const QSize size = m.widget()->size();
        for (QPoint p : {QPoint(2, 2), QPoint(size.width() - 3, 2), QPoint(2, size.height() - 3),
                         QPoint(size.width() - 3, size.height() - 3)})
            EXPECT_EQ(look.pixel(corner + p), around) << p.x() << ", " << p.y();
    }
}

// The clock of the first and third demos is round with the glass over it and a transparent
// background: the frame's glass lies on the round dial, and the corners outside it stay the
// form's grey (no square of glass behind the clock).
TEST_F(MeterDesigns, TheClockIsRoundWithGlassOverATransparentBackground) {
    for (int form : {kDemo1, kDemo3}) {
        SCOPED_TRACE(form);
        const Placed m = meter(form, "Meter1");
        EXPECT_EQ(Long(m, "Effect"), 1);
        EXPECT_TRUE(m.get("BackTransparent").toBool());
        EXPECT_EQ(Long(m, "BorderShape"), 1);
        m.put("PanelID", std::int32_t(0));
        EXPECT_EQ(Long(m, "PanelEffect"), 0) << "one glass, the frame's";
        m.call("vgkRedraw");
        const QImage img = m.control()->Image().image();
        const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
        for (QPoint corner : {QPoint(2, 2), QPoint(img.width() - 3, 2), QPoint(2, img.height() - 3),
                              QPoint(img.width() - 3, img.height() - 3)})
            EXPECT_EQ(img.pixel(corner) | 0xFF000000u, grey) << corner.x() << ", " << corner.y();
        // The glass darkens the dial towards its lower right.
        const QColor upperLeft = img.pixelColor(img.width() * 3 / 10, img.height() * 3 / 10);
        const QColor lowerRight = img.pixelColor(img.width() * 7 / 10, img.height() * 7 / 10);
        EXPECT_LT(lowerRight.lightness(), upperLeft.lightness());
    }
}

// Every needle turns about a pivot that lies on its meter, inside the frame's rings and, on a
// visible dial panel, inside the panel's border, with its rotor.
TEST_F(MeterDesigns, EveryNeedlesPivotShowsOnItsFace) {
    const struct {
        int form;
        QStringList meters;
    } forms[] = {{kDemo1, {"Meter1", "Meter2", "Meter3", "Meter4", "Meter5", "Meter6"}},
                 {kDemo2, {"Meter1", "Meter2", "Meter3", "Meter4", "Meter5", "Meter6"}},
                 {kDemo3, {"Meter1"}},
                 {kDemo4, {"Meter3"}}};
    for (const auto& f : forms)
        for (const QString& name : f.meters) {
            const Placed m = meter(f.form, name.toLatin1().constData());
            const int frame = Long(m, "BorderMode") > 0
                                  ? int(Long(m, "OutLineWidth") + Long(m, "InLineWidth"))
                                  : 0;
            const QRectF surface = QRectF(QPointF(0, 0), QSizeF(m.widget()->size()))
                                       .adjusted(frame, frame, -frame, -frame);
            for (std::int32_t h = 0; h < Long(m, "HandNum"); ++h) {
                SCOPED_TRACE(name.toStdString() + " hand " + std::to_string(h) + " of form " +
                             std::to_string(f.form));
                m.put("HandID", h);
                if (Long(m, "HandType") != 0) continue; // marks and arcs have no pivot
                m.put("PanelID", std::int32_t(Long(m, "HandPanelID")));
                const double cx = Long(m, "PanelLeft") +
                                  std::round(Long(m, "PanelWidth") * Num(m, "PanelOriginX"));
                const double cy = Long(m, "PanelTop") +
                                  std::round(Long(m, "PanelHeight") * Num(m, "PanelOriginY"));
                const double r =
                    m.get("HandRotorVisible").toBool() ? Long(m, "HandRotorWidth") / 2.0 : 0;
                const QRectF pivot(cx - r, cy - r, 2 * r, 2 * r);
                EXPECT_TRUE(surface.contains(pivot));
                if (m.get("PanelVisible").toBool()) {
                    const int border = Long(m, "PanelBorderMode") > 0
                                           ? int(Long(m, "PanelBorderOuterWidth") +
                                                 Long(m, "PanelBorderInnerWidth"))
                                           : 0;
                    const QRectF panel = QRectF(Long(m, "PanelLeft"), Long(m, "PanelTop"),
                                                Long(m, "PanelWidth"), Long(m, "PanelHeight"))
                                             .adjusted(border, border, -border, -border);
                    EXPECT_TRUE(panel.contains(pivot));
                }
            }
        }
}

// The fourth demo's pictures fit its meter: the dial picture is the meter's size (drawn
// unstretched), its marks stand at the values of the meter's numbered scale and nowhere between
// them, and the needle picture reaches as far from its pivot as the hand does.
TEST_F(MeterDesigns, ThePngPicturesFitTheFourthDemosMeter) {
    const Placed m = meter(kDemo4, "Meter3");
    const QImage dial(QStringLiteral(SHOWCASE_DATA_DIR "/back1.png"));
    ASSERT_FALSE(dial.isNull());
    EXPECT_EQ(dial.size(), m.widget()->size());
    m.put("PanelID", std::int32_t(0));
    const QPointF centre(
        Long(m, "PanelLeft") + std::round(Long(m, "PanelWidth") * Num(m, "PanelOriginX")),
        Long(m, "PanelTop") + std::round(Long(m, "PanelHeight") * Num(m, "PanelOriginY")));
    m.put("TicID", std::int32_t(0));
    ASSERT_TRUE(m.get("TicNumerical").toBool());
    const double start = Num(m, "TicStartAngle"), span = Num(m, "TicSpanAngle");
    const int steps = int(Long(m, "TicLineNum"));
    // Just inside the meter's own marks, beyond the picture's ring.
    const double r =
        Num(m, "TicLineRadius") * Long(m, "PanelWidth") / 2 - Long(m, "TicLineLength") - 2;
    auto dark = [&](double angle) {
        const double a = angle * std::numbers::pi / 180;
        const QPoint p = (centre + QPointF(r * std::cos(a), r * std::sin(a))).toPoint();
        return QColor(dial.pixel(p)).lightness() < 100;
    };
    for (int k = 0; k <= steps; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(dark(start + span * k / steps)) << "a mark at the value";
        if (k < steps) {
            EXPECT_FALSE(dark(start + span * (k + 0.5) / steps)) << "no mark between values";
        }
    }
    m.put("HandID", std::int32_t(0));
    const QImage needle(QStringLiteral(SHOWCASE_DATA_DIR "/TransNeedle96.png"));
    ASSERT_FALSE(needle.isNull());
    const QPoint pivot(int(Long(m, "HandPictureOriginX")), int(Long(m, "HandPictureOriginY")));
    double reach = 0;
    for (int y = 0; y < needle.height(); ++y)
        for (int x = 0; x < needle.width(); ++x)
            if (qAlpha(needle.pixel(x, y)) > 128)
                reach = std::max(reach, QLineF(QPointF(pivot), QPointF(x, y)).length());
    EXPECT_NEAR(reach, Num(m, "HandRadius") * Long(m, "PanelWidth") / 2, 3);
}

void Mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent e(type, at, w->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The point of the meter's selected hand at value v, at that fraction of the hand's length.
QPointF AtValue(const Placed& m, double v, double along) {
    m.put("PanelID", std::int32_t(Long(m, "HandPanelID")));
    const double cx = Long(m, "PanelLeft") + std::round(Long(m, "PanelWidth") * Num(m, "PanelOriginX"));
    const double cy = Long(m, "PanelTop") + std::round(Long(m, "PanelHeight") * Num(m, "PanelOriginY"));
    const double r = Long(m, "PanelWidth") * Num(m, "HandRadius") / 2 * along;
    const double a = (Num(m, "HandStartAngle") + (v - Num(m, "HandMin")) * Num(m, "HandSpanAngle") /
                                                     (Num(m, "HandMax") - Num(m, "HandMin"))) *
                     std::numbers::pi / 180;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// The user drags demo 1's Meter5 (its needle and its mark) and demo 2's Meter3 with the mouse,
// the pointer resting on the hand before each drag; the timers leave Meter5 where it was dragged.
TEST_F(MeterDesigns, TheUserDragsTheHandsThatTakeTheMouse) {
    const struct {
        int form;
        const char* meter;
        int hand;
        double along; // where on the hand the pointer grabs it
        double from, to;
    } cases[] = {{kDemo1, "Meter5", 0, 0.8, 0, 30},
                 {kDemo1, "Meter5", 1, 0.96, 60, 85},
                 {kDemo2, "Meter3", 0, 0.8, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.meter) + " hand " + std::to_string(c.hand));
        const Placed m = meter(c.form, c.meter);
        m.put("HandID", std::int32_t(c.hand));
        ASSERT_NEAR(Num(m, "HandValue"), c.from, 1e-9);
        QWidget* w = m.widget();
        Mouse(w, QEvent::MouseMove, AtValue(m, c.from, c.along), Qt::NoButton);
        Mouse(w, QEvent::MouseButtonPress, AtValue(m, c.from, c.along));
        for (int step = 0; step <= 5; ++step)
            Mouse(w, QEvent::MouseMove,
                  AtValue(m, c.from + (c.to - c.from) * step / 5, c.along));
        Mouse(w, QEvent::MouseButtonRelease, AtValue(m, c.to, c.along), Qt::NoButton);
        m.put("HandID", std::int32_t(c.hand));
        EXPECT_NEAR(Num(m, "HandValue"), c.to, 1.0);
        if (c.form == kDemo1 && c.hand == 1) {
            clock.advance(4000);
            for (int h : {0, 1}) {
                m.put("HandID", std::int32_t(h));
                EXPECT_NEAR(Num(m, "HandValue"), cases[h].to, 1.0) << "hand " << h;
            }
        }
    }
}

// The four introduction pictures are drawn by the controls themselves:
// every arrow ends on a pixel of the part it names, apart from the arrows of the other parts,
// no arrow crosses another, and every label lies whole inside the picture, clear of the other
// labels.
TEST_F(MeterDesigns, TheIntroductionPicturesNameTheirPartsWithArrowsEndingOnThem) {
    const struct {
        int which;
        QSize size;
        QStringList names;
        const char* snapshot;
    } cases[] = {
        {0,
         {407, 549},
         {"Border", "Tic", "Panel", "Hand", "Caption", "Mark", "Alarm", "Annular", "Hand", "Rotor"},
         "meter"},
        {1,
         {683, 451},
         {"Legend", "Border", "Variable", "Track", "Band for Y axis", "Scale", "X axis"},
         "trend"},
        {2,
         {425, 253},
         {"Border", "Pointer", "Tic", "Blue Band", "Red Band", "Caption", "Pointer"},
         "gauge"},
        {3,
         {529, 302},
         {"Border", "Caption", "Tic", "Annular", "Tic", "Knob", "Rotor", "Mark"},
         "knob"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.snapshot);
        const QImage picture = IntroPicture(k.which);
        EXPECT_EQ(picture.size(), k.size);
        test::WriteSnapshot(picture, QStringLiteral("meterdesigns_intro_%1").arg(k.snapshot));
        const IntroFigure fig = IntroFigureOf(k.which);
        ASSERT_FALSE(fig.controls.empty());
        for (const auto& [at, image] : fig.controls)
            ASSERT_FALSE(image.isNull());
        QStringList names;
        for (const IntroCallout& c : fig.callouts) {
            SCOPED_TRACE(c.text);
            names << QString::fromLatin1(c.text);
            bool onPart = false;
            for (const auto& [at, image] : fig.controls)
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const QPoint p = (c.end - QPointF(at)).toPoint() + QPoint(dx, dy);
                        onPart |= image.rect().contains(p) && image.pixel(p) == c.part;
                    }
            EXPECT_TRUE(onPart);
            // Arrows that name different parts end apart from each other.
            for (const IntroCallout& other : fig.callouts)
                if (std::string(other.text) != c.text) {
                    EXPECT_GE(QLineF(c.end, other.end).length(), 15) << "near " << other.text;
                }
            const QLineF arrow(CalloutStart(c), c.end);
            for (const IntroCallout& other : fig.callouts)
                if (&other != &c) {
                    EXPECT_NE(arrow.intersects(QLineF(CalloutStart(other), other.end), nullptr),
                              QLineF::BoundedIntersection)
                        << "crosses the arrow of " << other.text;
                }
            const QRectF box = CalloutBox(c);
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(fig.size)).contains(box));
            for (const IntroCallout& other : fig.callouts)
                if (&other != &c) {
                    EXPECT_FALSE(box.intersects(CalloutBox(other))) << other.text;
                }
        }
        EXPECT_EQ(names, k.names);
    }
}

} // namespace
} // namespace vgk::showcase
