// The Knob's value model: where the value turns the knob, Value's setter, the drag steps with
// and without snapping, Turn and Change, the hover cursor and the setters' ranges.
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "platform/automation/dispatch.h"
#include "shared/dial/dial_kit.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

namespace vgk::knob {
namespace {

using testing::KnobPtr;
using testing::NewKnob;

// The knob's events as raised, by name, the mouse events left out.
struct Events {
    // Names of the Turn and Change events, in the order they were raised.
    std::vector<QString> names;
    explicit Events(Knob& k) {
        // The callback is called for each event raised, and the filter keeps only Turn and Change.
        k.advise([this](std::int32_t, const QString& name, std::span<Variant*>) {
            if (name == QStringLiteral("Turn") || name == QStringLiteral("Change"))
                names.push_back(name);
        });
    }
    int count(const char* name) const {
        return int(std::count(names.begin(), names.end(), QString::fromLatin1(name)));
    }
};

// The angle of the mark's centre about the knob centre, screen degrees (y down), 0..360.
double MarkAngle(Knob& k) {
    // The mark is left as the only drawn part. The loop takes the first filled path with opaque
    // white as its first colour and bounds narrower than 30 as the mark.
    testing::MarkOnly(k);
    k.MarkShape = 1;
    const DrawTrace t = testing::FullTrace(k);
    for (const TraceItem& item : t.items)
        if (item.kind == TraceKind::FillPath && !item.colors.empty() &&
            ArgbBits(item.colors[0]) == 0xFFFFFFFFu && item.bounds.width() < 30) {
            const QPointF c = item.bounds.center();
            // The knob centre is (100, 100) and y grows downward. For example, a mark centred at
            // (100, 150) gives atan2(50, 0) = 90.
            const double a = std::atan2(c.y() - 100, c.x() - 100) * 180 / M_PI;
            // Negative results move into 0..360, so -90 becomes 270.
            return a < 0 ? a + 360 : a;
        }
    ADD_FAILURE() << "no mark";
    return -1;
}

TEST(KnobValue, TheValueTurnsTheMarkInEitherSense) {
    // 50 of 200 per turn is a quarter turn. With these numbers, the rotation is -90 in one
    // direction and +90 in the other, which puts the mark at 180 and then 0.
    EXPECT_DOUBLE_EQ(TurnOfValue(50, 0, 200, 90, 0), -90);
    EXPECT_DOUBLE_EQ(TurnOfValue(50, 0, 200, 90, 1), 90);
    KnobPtr k = NewKnob();
    k->ValuePerTurn = 200;
    k->StartAngle = 90;
    k->Value = 50;
    k->MarkGradientMode = 0;
    EXPECT_NEAR(MarkAngle(*k), 180, 0.5);
    k->Direction = 1;
    EXPECT_NEAR(MarkAngle(*k), 0, 0.5) ;
}

// When Min equals Max, or ValuePerTurn is 0, the knob must draw exactly like a plain knob whose
// shape, rotor, mark and readout are all turned off.
TEST(KnobValue, NoDynamicLayerWithoutARangeOrATurn) {
    for (const bool equalRange : {true, false}) {
        KnobPtr k = NewKnob();
        k->Frame.Effect = 1;
        if (equalRange)
            k->Min = k->Max;
        else
            k->ValuePerTurn = 0;
        KnobPtr plain = NewKnob();
        plain->KnobShape = 0;
        plain->RotorVisible = VariantFalse;
        plain->MarkShape = 0;
        plain->DigitalVisible = VariantFalse;
        plain->RedrawAll();
        k->RedrawAll();
        EXPECT_EQ(testing::Picture(*k), testing::Picture(*plain)) << equalRange;
    }
}

TEST(KnobValue, SetterClampsAsksAndRedrawsEvenWhenRefused) {
    KnobPtr k = NewKnob(200, 200, true);
    test::RecordingSite site;
    k->setSite(&site);
    Events ev(*k);
    // 150 is clamped to Max 100 and reported.
    k->putProperty(QStringLiteral("Value"), Variant(150.0));
    EXPECT_EQ(k->Value, 100);
    EXPECT_TRUE(site.changed(QStringLiteral("Value")));
    // Once the site refuses Value, -3 is not stored but a repaint still follows. No second change
    // report and no Turn or Change event result from the setter.
    site.setAnswer(QStringLiteral("Value"), false);
    const int repaints = site.repaintCount();
    k->putProperty(QStringLiteral("Value"), Variant(-3.0));
    EXPECT_EQ(k->Value, 100);
    EXPECT_GT(site.repaintCount(), repaints);
    EXPECT_EQ(site.changeCount(QStringLiteral("Value")), 1);
    EXPECT_TRUE(ev.names.empty());
    k->setSite(nullptr);
}

// The must-show drag: pressed right of the centre, a quarter turn clockwise twice.
struct Drag {
    KnobPtr k = NewKnob();
    test::RecordingSite site;
    Drag() {
        k->setSite(&site);
        // With 100 per turn, each quarter turn is worth 25. The drag goes from right of the centre
        // (150,100) to below it (100,150) to left of it (50,100), clockwise on screen.
        k->ValuePerTurn = 100;
    }
    ~Drag() { k->setSite(nullptr); }
    std::vector<double> run() {
        std::vector<double> values;
        k->MouseDown(1, 0, 150, 100);
        // The first move stays at the pressed point, so there is no angle change and the value
        // reads 0.
        k->MouseMove(1, 0, 150, 100);
        values.push_back(k->Value);
        k->MouseMove(1, 0, 100, 150);
        values.push_back(k->Value);
        k->MouseMove(1, 0, 50, 100);
        values.push_back(k->Value);
        return values;
    }
};

TEST(KnobDrag, TurnsInProportionAndSnapsThroughTheAccumulator) {
    {
        Drag d;
        Events ev(*d.k);
        // Each quarter turn adds 25, giving 0, 25, 50. Turn is raised once per moving step, and
        // Change comes only at the release.
        EXPECT_EQ(d.run(), (std::vector<double>{0, 25, 50}));
        EXPECT_EQ(ev.count("Turn"), 2);
        EXPECT_EQ(ev.count("Change"), 0);
        d.k->MouseUp(1, 0, 50, 100);
        EXPECT_EQ(ev.names.back(), QStringLiteral("Change"));
    }
    {
        Drag d;
        d.k->Direction = 1;
        Events ev(*d.k);
        // With Direction 1 the same drag would lower the value, which starts at 0 and stays there.
        // No event is raised, not even at the release.
        EXPECT_EQ(d.run(), (std::vector<double>{0, 0, 0}));
        d.k->MouseUp(1, 0, 50, 100);
        EXPECT_TRUE(ev.names.empty());
    }
    {
        Drag d;
        d.k->SnapEnabled = VariantTrue;
        d.k->SnapValue = 15;
        // The accumulator gathers the raw 25 and then 50. The value takes the nearest multiple of
        // 15: 25/15 ≈ 1.67 gives 30, and 50/15 ≈ 3.33 gives 45.
        EXPECT_EQ(d.run(), (std::vector<double>{0, 30, 45}));
        EXPECT_EQ(d.k->SnapAccumulator, 50);
    }
}

TEST(KnobDrag, RefusedStepsAndBadStateEndQuietly) {
    {
        // A refused change still redraws and raises Turn.
        Drag d;
        d.site.setAnswer(QStringLiteral("Value"), false);
        Events ev(*d.k);
        const int repaints = d.site.repaintCount();
        // The value never leaves 0, yet Turn is still raised for both steps and more than one
        // repaint follows.
        EXPECT_EQ(d.run(), (std::vector<double>{0, 0, 0}));
        EXPECT_EQ(ev.count("Turn"), 2);
        EXPECT_GT(d.site.repaintCount(), repaints + 1);
    }
    {
        // With the drawing engine down the step's redraw fails: the value has moved, but the
        // step ends there without Turn; the mouse events still come, and Change at the release.
        Drag d;
        Events ev(*d.k);
        // Shuts down the drawing engine once per user so that it is fully down. The same number of
        // inits afterwards restores it for later tests.
        const std::int32_t users = CurrentGdiPlusEngine().Users;
        for (std::int32_t i = 0; i < users; ++i)
            TerminateGDIPlus();
        EXPECT_EQ(d.run(), (std::vector<double>{0, 25, 50}));
        d.k->MouseUp(1, 0, 50, 100);
        for (std::int32_t i = 0; i < users; ++i)
            InitGDIPlus(false);
        EXPECT_EQ(ev.names, (std::vector<QString>{QStringLiteral("Change")}));
    }
    {
        // SnapValue 0 (only stored data holds it): the accumulator moves, the value does not.
        Drag d;
        d.k->SnapEnabled = VariantTrue;
        // The setter refuses 0 (see the cases below), so the field is written directly.
        d.k->SnapValue = 0;
        EXPECT_EQ(d.run(), (std::vector<double>{0, 0, 0}));
        EXPECT_EQ(d.k->SnapAccumulator, 50);
    }
    {
        // A move onto the centre changes nothing and records no vector; mouse-down keeps it.
        Drag d;
        d.k->MouseDown(1, 0, 150, 100);
        d.k->MouseMove(1, 0, 150, 100);
        // (100,100) is the centre, which gives no angle: the value stays 0 and LastDragX stays 0.
        d.k->MouseMove(1, 0, 100, 100);
        EXPECT_EQ(d.k->Value, 0);
        EXPECT_EQ(d.k->LastDragX, 0);
        d.k->MouseMove(1, 0, 100, 150);
        d.k->MouseDown(1, 0, 100, 150);
        // The recorded vector is taken from the centre with y flipped: 150 - 100 = 50 is stored as
        // -50.
        EXPECT_EQ(d.k->LastDragY, -50);
    }
}

TEST(KnobDrag, HoverCursorWithTheEdgesOutside) {
    KnobPtr k = NewKnob();
    // The knob box is 50..150 both ways.
    k->MouseMove(0, 0, 50, 100);
    EXPECT_EQ(k->getProperty(QStringLiteral("MousePointer")).toLong(), 0);
    k->MouseMove(0, 0, 51, 100);
    EXPECT_EQ(k->getProperty(QStringLiteral("MousePointer")).toLong(), 99);
    // With MouseControl 0 the hover pointer stays 0 even inside the box.
    k->MouseControl = 0;
    k->MouseMove(0, 0, 51, 100);
    EXPECT_EQ(k->getProperty(QStringLiteral("MousePointer")).toLong(), 0);
    // Without MouseControl nothing is recorded and no Change follows.
    Events ev(*k);
    k->MouseDown(1, 0, 150, 100);
    k->MouseMove(1, 0, 150, 100);
    k->MouseMove(1, 0, 100, 150);
    // Value is written directly mid-drag. Because no drag was recorded, MouseUp raises no Change.
    k->Value = 20;
    k->MouseUp(1, 0, 100, 150);
    EXPECT_TRUE(ev.names.empty());
}

TEST(KnobValue, SettersIgnoreWhatTheirRuleRefuses) {
    struct Case {
        const char* name;
        Variant value;
        bool accepted;
    };
    const Case cases[] = {
        {"OriginX", Variant(1.0), true},       {"OriginX", Variant(1.0001), false},
        {"StartAngle", Variant(360.0), true},  {"StartAngle", Variant(360.5), false},
        {"StartAngle", Variant(-1.0), false},  {"ValuePerTurn", Variant(0.0), false},
        {"SnapValue", Variant(0.0), false},    {"Direction", Variant(std::int32_t(2)), false},
        {"MouseControl", Variant(std::int32_t(2)), false},
        {"Min", Variant(100.0), false},        {"Max", Variant(0.0), false},
        {"Min", Variant(-5.0), true},          {"MarkRadius", Variant(1.01), false},
        {"MarkWidth", Variant(std::int32_t(0)), false},
        {"KnobWidth", Variant(std::int32_t(0)), true},
        {"KnobHeight", Variant(std::int32_t(3001)), false},
        {"RotorReflectionStyle", Variant(std::int32_t(3)), false},
        {"DigitalDecimals", Variant(std::int32_t(11)), false},
        {"DigitalFontID", Variant(std::int32_t(1)), false},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh knob. An accepted put reports a change and reads back equal to
        // the value put, while a refused put reports nothing and reads back the value it had
        // before.
        KnobPtr k = NewKnob();
        test::RecordingSite site;
        k->setSite(&site);
        const QString name = QString::fromLatin1(c.name);
        // Read before the put, so a refused case can be compared against it.
        const Variant before = k->getProperty(name);
        k->putProperty(name, c.value);
        EXPECT_EQ(site.changed(name), c.accepted) << c.name;
        EXPECT_EQ(k->getProperty(name).equals(c.value), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_TRUE(k->getProperty(name).equals(before)) << c.name;
        }
        k->setSite(nullptr);
    }
}

} // namespace
} // namespace vgk::knob
