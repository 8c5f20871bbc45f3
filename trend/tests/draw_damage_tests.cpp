// The dynamic redraw's narrow copy: putting back only the pixels written since the picture last
// equalled the static layer gives the same picture as putting the whole layer back, whatever
// the chart draws from pass to pass.
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/draw.h"
#include "platform/surface/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

namespace vgk::trend {
namespace {

using testing::Chart;

// Builds the integer Variant that the putProperty calls below take; the int32 parameter fixes the
// type, so a literal such as 0x00336699 arrives as an integer.
Variant L(std::int32_t v) {
    return Variant(v);
}

// Two charts fed alike: `narrow` puts back the damage only, `whole` the whole static layer.
struct Pair {
    // Both charts are built by the same calls and every later change reaches them through both(),
    // so any difference in their pictures can come only from how each puts the static layer back.
    Chart narrow, whole;

    // Applies one change to narrow and then to whole, keeping the two charts' states equal step by
    // step.
    void both(const std::function<void(Chart&)>& f) {
        f(narrow);
        f(whole);
    }
    // SetDamageRestore is switched just before each chart's pass, so each redraws under its own
    // mode; the switch is left on, in the narrow mode, after the call.
    void dynamic() {
        SetDamageRestore(false);
        whole->vgkRedrawDynamic();
        SetDamageRestore(true);
        narrow->vgkRedrawDynamic();
    }
    // The first row where the pictures differ, or -1.
    int firstDifferentRow() const {
        // Reads through const references, so the const Image() overload is the one used.
        const QImage& a = std::as_const(*narrow.t).Image().image();
        const QImage& b = std::as_const(*whole.t).Image().image();
        // A size mismatch counts as a difference at row 0, so a resize that reached only one chart
        // fails the comparison.
        if (a.size() != b.size()) return 0;
        // Compares the visible pixels of each row at 4 bytes a pixel, leaving out any padding at
        // the end of a scan line; a 320 pixel row compares 1280 bytes.
        const qsizetype bytes = qsizetype(a.width()) * 4;
        for (int y = 0; y < a.height(); ++y)
            if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(bytes)) != 0)
                return y;
        return -1;
    }
};

// Samples i0..i1 of three variables: waves about `level`, `span` high.
void Feed(Chart& c, int i0, int i1, double level, double span) {
    // The range i0..i1 is inclusive; variable v has period 4 + v and phase v, so the three curves
    // differ, and every value lies within level ± span.
    for (int i = i0; i <= i1; ++i)
        for (std::int32_t v = 0; v < 3; ++v)
            c->AddXY(v, i, level + span * std::sin(i / (4.0 + v) + v));
}

// Turns automatic redraw off so that only the explicit redraw calls paint, gives variable 2 a 3
// pixel line, feeds samples 0..40 between -3 and 9, and ends with a full redraw so that both
// pictures start out equal.
void LiveChart(Chart& c) {
    c->setExtent(320, 240);
    c->Frame.AutoRedraw = VariantFalse;
    c->put_VarNum(3);
    c->put_bufferSize(200);
    c->GridMove = VariantFalse;
    c->XLabel = VariantTrue;
    c->XSliderVisible = VariantTrue;
    for (std::int32_t v = 0; v < 3; ++v) {
        c->Vars[std::size_t(v)].PointShape = 0;
        c->Vars[std::size_t(v)].LineWidth = v == 2 ? 3 : 1;
    }
    // Variable 2 keeps its default line colour.
    c->Vars[0].LineColorARGB = ArgbColor(0xFF2060E0u);
    c->Vars[1].LineColorARGB = ArgbColor(0xFFE04020u);
    c->UpdateLayout();
    Feed(c, 0, 40, 3, 6);
    c->RedrawAll();
}

// Each step changes both charts and then runs two dynamic passes; the narrow chart must match the
// whole one after each pass.
TEST(TrendDamageRestore, NarrowCopyGivesTheWholeCopysPictureAfterEveryPass) {
    Pair p;
    p.both(LiveChart);
    // Sample indices carry on from the 0..40 that LiveChart fed.
    int next = 41;
    const auto more = [&](double level, double span) {
        const int from = next;
        // Each call adds six samples: the first covers 41..46 and leaves next at 47.
        next += 6;
        p.both([&](Chart& c) { Feed(c, from, next - 1, level, span); });
    };
    struct Step {
        const char* what;
        std::function<void(Chart&)> change; // applied to both charts before the pass
        bool redrawAll;                     // a full redraw before the dynamic one
    };
    const auto plain = [](Chart&) {};
    // The steps run in order on the same two charts, and each depends on the state the earlier
    // ones left: "samples again" follows an emptied buffer, "cursor moved" needs the cursor that
    // "cursor on" turned on, and the grid and band steps undo one another.
    const std::vector<Step> steps = {
        {"new samples", plain, false},
        {"the curves drew high and now draw low",
         [](Chart& c) {
             // The buffers are refilled near -8 with a small swing, far below the curves drawn so
             // far, so the narrow copy has to put back every pixel the old high curves covered.
             c->ClearAllBuf();
             for (int i = 0; i <= 40; ++i)
                 for (std::int32_t v = 0; v < 3; ++v)
                     c->AddXY(v, i, -8 + 0.5 * std::sin(i + v));
         },
         false},
        {"no samples at all", [](Chart& c) { c->ClearAllBuf(); }, false},
        {"samples again", plain, false},
        {"cursor on",
         [](Chart& c) {
             c->putProperty(QStringLiteral("CursorMode"), L(1));
             c->CursorPointX = 150;
             c->CursorPointY = 100;
         },
         true},
        {"cursor moved", [](Chart& c) { c->CursorPointX = 90; }, false},
        {"cursor redrawn alone", [](Chart& c) { c->RedrawCursorOnly(); }, false},
        {"cursor mode 2",
         [](Chart& c) {
             c->putProperty(QStringLiteral("CursorMode"), L(2));
             c->CursorPointX = 200;
         },
         false},
        {"cursor off", [](Chart& c) { c->putProperty(QStringLiteral("CursorMode"), L(0)); }, false},
        {"glass effect", [](Chart& c) { c->putProperty(QStringLiteral("Effect"), L(1)); }, true},
        {"glass effect, new samples", plain, false},
        {"glass effect off", [](Chart& c) { c->putProperty(QStringLiteral("Effect"), L(0)); },
         false},
        {"marks",
         [](Chart& c) {
             c->putProperty(QStringLiteral("MarkNum"), L(2));
             c->Marks[0].XValue = 45;
             c->Marks[0].YValue = 2;
             c->Marks[1].XValue = 60;
             c->Marks[1].YValue = -4;
         },
         false},
        {"a mark moved", [](Chart& c) { c->Marks[1].YValue = 7; }, false},
        {"annotations",
         [](Chart& c) {
             c->putProperty(QStringLiteral("AnnotationNum"), L(1));
             c->Annotations[0].Text = QStringLiteral("peak 温度");
             c->Annotations[0].XValue = 55;
             c->Annotations[0].YValue = 5;
         },
         false},
        {"the annotation moved", [](Chart& c) { c->Annotations[0].XValue = 70; }, false},
        {"digital values",
         [](Chart& c) {
             c->DigitalStyle = 1;
             c->DigitalDecimals = 2;
             c->Vars[0].DigitalX = 0.7;
             c->Vars[0].DigitalY = 0.2;
         },
         false},
        {"digital values off", [](Chart& c) { c->DigitalStyle = 0; }, false},
        {"x slider off", [](Chart& c) { c->XSliderVisible = VariantFalse; }, false},
        {"moving grid", [](Chart& c) { c->GridMove = VariantTrue; }, true},
        {"moving grid, scrolled",
         [](Chart& c) {
             // Scrolls the display window by 3 units while the grid moves with it.
             c->XDisplayMin += 3;
             c->XDisplayMax += 3;
         },
         false},
        {"grid in front", [](Chart& c) { c->GridFore = VariantTrue; }, true},
        {"grid in front, new samples", plain, false},
        {"x bands",
         [](Chart& c) {
             // Turns the moving grid off before adding the bands; the band rows go in XBands, and
             // their count goes in XBandNum.
             c->GridMove = VariantFalse;
             c->XBandNum = 2;
             c->XBands.resize(2);
             c->XBands[0] = XBandRecord{44, 50, ArgbColor(0x8020C020u), {}, {}};
             c->XBands[1] = XBandRecord{60, 75, ArgbColor(0xFFC0C0F0u), {}, {}};
         },
         true},
        {"x bands, new samples", plain, false},
        {"x bands off",
         [](Chart& c) {
             c->XBandNum = 0;
             c->XBands.clear();
             c->GridFore = VariantFalse;
         },
         true},
        {"back colour changed between passes",
         [](Chart& c) { c->putProperty(QStringLiteral("BackColor"), L(0x00336699)); }, false},
        {"a full redraw between dynamic ones", plain, true},
        {"the static layer painted from outside",
         [](Chart& c) {
             // Paints onto the static layer directly, past the chart's own drawing, so the next
             // dynamic pass must still agree with putting the whole layer back.
             Graphics g(*c->StaticLayerDC);
             SolidBrush red(ArgbColor(0xFFFF0000u));
             g.fillRectangleI(&red, RectI{2, 2, 30, 20});
         },
         false},
        {"the back buffers made anew", [](Chart& c) { c->CreateBackBuffer(); }, false},
        {"resized between passes", [](Chart& c) { c->setExtent(280, 260); }, false},
        {"resized, new samples", plain, false},
        {"printed",
         [](Chart& c) {
             // Printing goes to a separate 200 by 150 surface; the dynamic pass that follows must
             // not show any trace of it.
             Surface target(200, 150);
             c->PrintPic(std::int32_t(target.hDC()), 0.5, 0.25, 1.5, 1.0);
         },
         false},
        {"sweep display",
         [](Chart& c) {
             c->ClearAllBuf();
             testing::SweepDisplay(c);
         },
         true},
        {"sweep display, new samples",
         [](Chart& c) {
             // Adds 20 samples to variable 0 only, at x 23.1 to 25.0 in steps of a tenth.
             for (int i = 231; i <= 250; ++i)
                 c->AddXY(0, i / 10.0, -5 + 3 * std::cos(i / 7.0));
         },
         false},
    };
    // SCOPED_TRACE names the step in any failure, and ASSERT ends the test at the first step whose
    // pictures differ.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Gives each step new samples before its change: for the first step, next is 41, so the
        // level is 2 + 1 = 3 and the samples are 41..46.
        more(2 + (next % 5), 5);
        p.both(s.change);
        // A full redraw after the change, for steps whose change reaches the static layer.
        if (s.redrawAll) p.both([](Chart& c) { c->RedrawAll(); });
        p.dynamic();
        ASSERT_EQ(p.firstDifferentRow(), -1);
        // A second pass with nothing new: what the first drew goes back before it draws again.
        p.dynamic();
        ASSERT_EQ(p.firstDifferentRow(), -1);
    }
}

TEST(TrendDamageRestore, AQuietChartPutsBackLessThanTheWholeLayer) {
    // The saving itself, as the copy's target: after a full redraw and one dynamic pass the
    // damage is that pass's drawing, well short of the whole surface.
    Chart c;
    // A fresh 320 by 240 chart, fully redrawn, so that the one dynamic pass below sets the damage
    // by itself.
    LiveChart(c);
    c->vgkRedrawDynamic();
    const Damage& d = std::as_const(*c.t).Image().damage();
    // all() would mean the whole surface counts as damaged, which would leave no rectangles to
    // sum.
    ASSERT_FALSE(d.all());
    // Overlapping rectangles are counted twice, so this sum can only be larger than the damaged
    // area.
    long long covered = 0;
    for (const QRect& r : d.rects())
        covered += (long long)r.width() * r.height();
    EXPECT_GT(covered, 0);
    // Three quarters of 320 × 240 is 57600 pixels; the damage must stay below that.
    EXPECT_LT(covered, 320LL * 240 * 3 / 4);
}

} // namespace
} // namespace vgk::trend
