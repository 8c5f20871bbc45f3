// The Gauge, Toggle and Knob demonstrations as they are placed from their saved designs: each
// instrument's scale matches the range of what it shows, the named captions are there, the
// pictures fit their cells, and the user drags what the demonstrations let him drag, through
// the host's mouse input.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vgk::showcase {
namespace {

const QDateTime kStart(QDate(2026, 3, 14), QTime(7, 45, 30));

// A left-button mouse event at p (pixels of the control) through the host widget.
void Mouse(QWidget* w, QEvent::Type type, QPointF p) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// Press at the first point, move through the others, release at the last.
void Drag(QWidget* w, std::initializer_list<QPointF> path) {
    Mouse(w, QEvent::MouseButtonPress, *path.begin());
    for (auto p = path.begin() + 1; p != path.end(); ++p)
        Mouse(w, QEvent::MouseMove, *p);
    Mouse(w, QEvent::MouseButtonRelease, *(path.end() - 1));
}

class Demos : public ::testing::Test {
protected:
    void SetUp() override {
        ui.allowUnexpected();
        app.onEnd = [] {};
        app.start();
    }
    ShowcaseForm* open(int index) {
        app.current()->button(index).put_Value(true);
        QCoreApplication::processEvents();
        return app.current();
    }
    Placed placed(const char* name) {
        Placed p = app.current()->placed(QString::fromLatin1(name));
        EXPECT_TRUE(p.valid()) << name;
        return p;
    }
    // The caption texts of a control.
    static QStringList Captions(const Placed& p) {
        QStringList out;
        for (int i = 0; i < p.get("CaptionNum").toLong(); ++i) {
            p.put("CaptionID", std::int32_t(i));
            out << p.get("CaptionText").toString();
        }
        return out;
    }

    SimulatedClock clock{kStart};
    test::ScriptedUi ui;
    Showcase app{QStringLiteral(SHOWCASE_DATA_DIR)};
};

// Per gauge pointer: the range of its panel, the numbered scale over it (its marks stand at the
// values they are labelled with), whether the user drags it; per gauge its captions.
TEST_F(Demos, GaugeScalesMatchTheirPointersAndCarryTheirCaptions) {
    open(12);
    const struct {
        const char* gauge;
        int pointer;
        double min, max;       // the pointer's panel
        double ticMin, ticMax; // its numbered scale
        int mouse;
    } pointers[] = {
        {"Gauge1", 0, 0, 100, 0, 100, 0}, {"Gauge1", 1, 0, 10, 0, 10, 1},
        {"Gauge1", 2, 0, 10, 0, 10, 1},   {"Gauge2", 0, -45, 40, -30, 40, 0},
        {"Gauge3", 0, 0, 10, 0, 10, 0},   {"Gauge3", 3, 0, 10, 0, 10, 0},
        {"Gauge4", 0, 0, 10, 0, 10, 0},   {"Gauge4", 1, 0, 10, 0, 10, 1},
        {"Gauge5", 0, 0, 100, 0, 100, 0}, {"Gauge5", 1, 0, 100, 0, 100, 0},
    };
    for (const auto& c : pointers) {
        SCOPED_TRACE(testing::Message() << c.gauge << " pointer " << c.pointer);
        Placed g = placed(c.gauge);
        g.put("PointerID", std::int32_t(c.pointer));
        EXPECT_EQ(g.get("PointerMouseControl").toLong(), c.mouse);
        const int panel = int(g.get("PointerPanelID").toLong());
        g.put("PanelID", std::int32_t(panel));
        EXPECT_EQ(g.num("PanelMin"), c.min);
        EXPECT_EQ(g.num("PanelMax"), c.max);
        bool numbered = false;
        for (int t = 0; t < g.get("TicNum").toLong() && !numbered; ++t) {
            g.put("TicID", std::int32_t(t));
            if (g.get("TicPanelID").toLong() != panel || !g.get("TicNumerical").toBool()) continue;
            numbered = true;
            EXPECT_EQ(g.num("TicStart"), c.ticMin);
            EXPECT_EQ(g.num("TicMinNumber"), c.ticMin);
            EXPECT_EQ(g.num("TicStop"), c.ticMax);
            EXPECT_EQ(g.num("TicMaxNumber"), c.ticMax);
        }
        EXPECT_TRUE(numbered);
    }
    const struct {
        const char* gauge;
        QStringList captions;
        int bands;
    } gauges[] = {
        {"Gauge1", {"Temp1", "Volt1", "Volt2"}, 0},
        {"Gauge2", {}, 1},
        {"Gauge3", {"1#", "2#", "3#", "4#"}, 0},
        {"Gauge4", {"VOLT"}, 3},
        {"Gauge5", {"CPU Load"}, 0},
        {"Gauge6", {}, 2},
        {"Gauge7", {}, 2},
    };
    for (const auto& c : gauges) {
        SCOPED_TRACE(c.gauge);
        Placed g = placed(c.gauge);
        EXPECT_EQ(Captions(g), c.captions);
        EXPECT_EQ(g.get("BandNum").toLong(), c.bands);
    }
    // The thermometer's second scale is in Fahrenheit: its marks stand at the Celsius values of
    // the numbers they carry.
    Placed g2 = placed("Gauge2");
    g2.put("TicID", std::int32_t(1));
    EXPECT_NEAR(g2.num("TicStart"), (g2.num("TicMinNumber") - 32) / 1.8, 1e-9);
    EXPECT_NEAR(g2.num("TicStop"), (g2.num("TicMaxNumber") - 32) / 1.8, 1e-9);
    // The vertical battery fills from the bottom: its panel runs backward, Min at the bottom.
    Placed g6 = placed("Gauge6");
    EXPECT_EQ(g6.get("PanelOrientation").toLong(), 1);
    EXPECT_EQ(g6.get("PanelDirection").toLong(), 1);
    // The timer's values land inside the scales, not at a clamped end.
    clock.advance(400);
    Placed g1 = placed("Gauge1");
    g1.put("PointerID", std::int32_t(0));
    EXPECT_GE(g1.num("PointerValue"), 30);
    EXPECT_LT(g1.num("PointerValue"), 35);
}

// The set point of Gauge4 slides with the mouse, and the needle follows it at the next tick.
TEST_F(Demos, DraggingTheVoltmeterSetPointMovesItsNeedle) {
    open(12);
    Placed g4 = placed("Gauge4");
    QWidget* w = g4.widget();
    ASSERT_EQ(w->size(), QSize(330, 100));
    g4.put("PointerID", std::int32_t(1));
    ASSERT_EQ(g4.num("PointerStop"), 6);
    // The bar runs from x 66 (value 0) to 208.6 (value 6) at y 72 to 86; one unit is 23.76
    // pixels.
    Drag(w, {{150, 79}, {151, 79}, {151 + 2 * 23.76, 79}});
    g4.put("PointerID", std::int32_t(1));
    EXPECT_NEAR(g4.num("PointerStop"), 8, 1e-3);
    clock.advance(400);
    g4.put("PointerID", std::int32_t(0));
    EXPECT_NEAR(g4.num("PointerValue"), 8, 0.5);
    // Gauge1's voltage triangles slide too; the temperature pointer does not.
    Placed g1 = placed("Gauge1");
    g1.put("PointerID", std::int32_t(1));
    const double before = g1.num("PointerValue");
    // Volt1: panel 66 .. 277.2 px for 0 .. 10, the triangle at y 80 .. 95.
    const double x = 66 + before * 21.12;
    Drag(g1.widget(), {{x, 90}, {x + 1, 90}, {x + 1 + 21.12, 90}});
    g1.put("PointerID", std::int32_t(1));
    EXPECT_NEAR(g1.num("PointerValue"), before + 1, 1e-3);
}

// Per knob: its tic scale spans its value range ((Max - Min) x 360 / ValuePerTurn degrees from
// its start angle), numbered with its range; a knob of one turn or more has a ring of one turn
// that starts with Min and ends one step before its start (a full circle would show its last
// number where Min stands), each number at its value; its body stays inside the tic marks; its
// mouse control, annulars and decimals as the demonstration has them.
TEST_F(Demos, KnobScalesSpanTheirRanges) {
    open(15);
    const struct {
        const char* knob;
        double min, max;
        int mouse, annulars, decimals;
    } knobs[] = {
        {"Knob1", 0, 100, 0, 1, 1},  {"Knob2", 0, 10, 1, 0, 0},  {"Knob3", 0, 100, 1, 0, 1},
        {"Knob4", 0, 100, 1, 0, 1},  {"Knob5", 0, 100, 1, 0, 1}, {"Knob6", -100, 100, 1, 1, 2},
        {"Knob7", 0, 100, 1, 0, 1},  {"Knob8", 0, 100, 1, 3, 1}, {"Knob9", 0, 100, 1, 0, 1},
        {"Knob10", 0, 100, 1, 1, 1},
    };
    for (const auto& c : knobs) {
        SCOPED_TRACE(c.knob);
        Placed k = placed(c.knob);
        EXPECT_EQ(k.num("Min"), c.min);
        EXPECT_EQ(k.num("Max"), c.max);
        EXPECT_EQ(k.get("MouseControl").toLong(), c.mouse);
        EXPECT_EQ(k.get("AnnularNum").toLong(), c.annulars);
        EXPECT_EQ(k.get("DigitalDecimals").toLong(), c.decimals);
        const double perTurn = k.num("ValuePerTurn");
        const double sweep = (c.max - c.min) * 360 / perTurn;
        ASSERT_GE(k.get("TicNum").toLong(), 1);
        k.put("TicID", std::int32_t(0));
        EXPECT_EQ(k.num("TicStartAngle"), k.num("StartAngle"));
        EXPECT_EQ(k.num("TicMinNumber"), c.min);
        if (sweep < 360) {
            EXPECT_NEAR(k.num("TicSpanAngle"), sweep, 0.1);
            EXPECT_EQ(k.num("TicMaxNumber"), c.max);
        } else {
            const double span = k.num("TicSpanAngle");
            EXPECT_NEAR(span + span / k.num("TicLineNum"), 360, 1e-9); // one step short
            EXPECT_NEAR((k.num("TicMaxNumber") - c.min) / span, perTurn / 360, 1e-9);
        }
        // Radii are fractions of half the width; a mark reaches TicLineLength inwards.
        const double half = k.widget()->width() / 2.0;
        const double marksInside = k.num("TicLineRadius") * half - k.num("TicLineLength");
        EXPECT_LE(k.num("KnobWidth") / 2, marksInside);
        EXPECT_LE(k.num("KnobHeight") / 2, marksInside);
    }
}

// Every knob the user may turn follows a quarter turn of the mouse about its centre; Knob1
// does not move.
TEST_F(Demos, KnobsTurnWithTheMouse) {
    open(15);
    const struct {
        const char* knob;
        bool clockwise;
        double expected; // the value after a quarter turn
    } cases[] = {
        {"Knob1", true, -1},    // not turned: stays where the timer put it
        {"Knob2", true, 5},     // 2 + 13.33 / 4 = 5.33, snapped to whole steps
        {"Knob5", true, 87.5},  // 50 + 150 / 4
        {"Knob6", false, 60},   // counter-clockwise raises it; 266.67 / 4 snapped to 20s
        {"Knob9", false, 12.5}, // 50 - 150 / 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knob);
        Placed k = placed(c.knob);
        QWidget* w = k.widget();
        const double before = k.num("Value");
        const double cx = w->width() * k.num("OriginX"), cy = w->height() * k.num("OriginY");
        const double side = c.clockwise ? 40 : -40;
        Drag(w, {{cx, cy - 40}, {cx, cy - 40}, {cx + side, cy}});
        if (c.expected < 0)
            EXPECT_EQ(k.num("Value"), before);
        else
            EXPECT_NEAR(k.num("Value"), c.expected, 1e-6);
    }
}

// Every switch picture fits its cell, on the form's grey (not the system's button face, which
// the switch takes by default); the text switch speaks Arial 24 bold on its own colours.
TEST_F(Demos, TogglePicturesFitTheirCells) {
    open(13);
    const int counts[9] = {0, 8, 6, 6, 5, 8, 9, 5, 1};
    for (int row = 1; row <= 8; ++row)
        for (int i = 0; i < counts[row]; ++i) {
            const QString name = QStringLiteral("Toggle%1(%2)").arg(row).arg(i);
            SCOPED_TRACE(name.toStdString());
            Placed t = app.current()->placed(name);
            ASSERT_TRUE(t.valid());
            const QRect cell = t.widget()->geometry();
            EXPECT_TRUE(t.widget()->parentWidget()->rect().contains(cell));
            for (const char* back : {"OnBackColor", "OffBackColor"})
                if (row < 8) {
                    EXPECT_EQ(t.get(back).toLong(), 0x00C0C0C0) << back;
                }
            for (const char* side : {"OnPicture", "OffPicture"}) {
                const auto picture = std::dynamic_pointer_cast<StdPicture>(t.get(side).toObject());
                if (row == 8) {
                    EXPECT_EQ(picture, nullptr);
                    continue;
                }
                ASSERT_NE(picture, nullptr);
                EXPECT_LE(picture->image().width(), cell.width());
                EXPECT_LE(picture->image().height(), cell.height());
            }
        }
    EXPECT_EQ(placed("Toggle8(0)").get("OffBackColor").toLong(), 0x000000FF);
    EXPECT_EQ(placed("Toggle8(0)").get("OnBackColor").toLong(), 0x00FF0000);
    const auto font = placed("Toggle8(0)").get("Font").toFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->get_Name(), QStringLiteral("Arial"));
    EXPECT_EQ(font->get_Size(), 24);
    EXPECT_TRUE(font->get_Bold());
}

// Pictures of the three forms after a few seconds of running.
TEST_F(Demos, Snapshots) {
    for (int index : {12, 13, 15}) {
        open(index);
        clock.advance(4000);
        test::WriteSnapshot(app.current()->form().widget()->grab().toImage(),
                            QStringLiteral("gauge_knob_toggle_%1").arg(FormName(index)));
    }
}

} // namespace
} // namespace vgk::showcase
