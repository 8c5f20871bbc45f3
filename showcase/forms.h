// The forms of the Showcase and the pictures the forms hold.
#pragma once

#include "showcase/showcase.h"

#include <QFont>
#include <QImage>
#include <QRectF>

#include <vector>

class QPrinter;

namespace vgk::showcase {

// The program icon (a blue diamond pattern) and the navigation icons by group 0 .. 7.
QImage ProgramIcon();
QImage NavIcon(int group);
// A picture as a disabled control shows it: each pixel grey, halfway from its lightness to the
// panel's grey.
QImage DisabledPicture(const QImage& picture);
// The labelled introduction pictures: 0 meter, 1 trend, 2 gauge, 3 knob.
QImage IntroPicture(int which);
// What a labelled picture is made of: the controls drawn by themselves, each at its place, and
// the callouts, each a label and an arrow ending on the part it names (`part`: that part's
// colour in the control's drawing). Empty for a picture that is drawn as a sketch.
struct IntroCallout {
    const char* text;
    QPointF label; // the label's top left corner
    QPointF end;
    std::uint32_t part;
};
struct IntroFigure {
    QSize size;
    std::vector<std::pair<QPoint, QImage>> controls;
    std::vector<IntroCallout> callouts;
};
IntroFigure IntroFigureOf(int which);
// The font of the callouts' labels and the box a label takes.
QFont CalloutFont();
QRectF CalloutBox(const IntroCallout& c);
// Where a callout's arrow leaves its label: the point of the label's box nearest its end.
QPointF CalloutStart(const IntroCallout& c);
// The overview text of the package.
QString OverviewText();

// The counting steps of the demonstrations, each for one tick.
// Meter demo 1, Meter4: counter 1, counter 2 and the main counter.
void StepMeterCounters(std::int32_t counters[3]);
// Meter demo 2, Meter2's base: up by 0.1 in single precision, back to 0 at 10.
float StepMeterBase(float base);
// The SegDisplay demo's tick counter; `total` is the total the display shows after the tick.
// It returns true when the total has reached 999999: the counter and the four values start
// again at 0.
struct SegCounter {
    std::int32_t n = 0;
    std::int32_t next() { return ++n; }
    bool resetAt(double total) {
        if (total < 999999) return false;
        n = 0;
        return true;
    }
};
// The Knob demo's sweep of Knob7: position and direction.
struct KnobSweep {
    std::int32_t p = 0;
    std::int32_t d = 0;
    double value(float r) const { return (double(r) - 0.75) * d * 3 + p; }
    void step() {
        if (p > 100) d = -1;
        if (p < 0) d = 1;
        p += d == 1 ? 1 : -1;
    }
};
// A Meter demo's value that follows a level with jitter: compute, give, then turn and step.
struct Sweep {
    int level = 0;
    int dir = 1;
    double value(double k) const;
    void turnAndStep(int high, int low) {
        if (level > high) dir = -1;
        if (level < low) dir = 1;
        level += dir;
    }
};
// Puts HandID = hand, then HandValue = v.
void SetHand(const Placed& m, int hand, double v);
// One tick of a Meter demo's clock: hands 0 to 2 from the time now, hand 3 one step further and
// back to 0 at 10, then the dynamic redraw.
void TickMeterClock(const Placed& m);

std::unique_ptr<ShowcaseForm> MakePackOverview(Showcase& app);
std::unique_ptr<ShowcaseForm> MakeIntro(Showcase& app, int index, int picture);
std::unique_ptr<ShowcaseForm> MakeMeterDemo1(Showcase& app);
std::unique_ptr<ShowcaseForm> MakeMeterDemo2(Showcase& app);
// The Meter property panels: index 4 frame, panel and caption; 5 hand, rotor, tic and annular;
// nullptr for other indexes.
std::unique_ptr<ShowcaseForm> MakeMeterPanels(Showcase& app, int index);
std::unique_ptr<ShowcaseForm> MakeTrendDemo1(Showcase& app);
std::unique_ptr<ShowcaseForm> MakeTrendDemo2(Showcase& app);
// A Trend demo's chart started over: AutoRedraw off, x from 0 to xMax shown whole, and the next
// sample of each of the first `variables` variables at x 0. No redraw.
void RestartTrendChart(const Placed& t, double xMax, int variables);
// The candle (index 9) and logarithmic (index 10) Trend demos.
std::unique_ptr<ShowcaseForm> MakeTrendDataDemo(Showcase& app, int index);
// Prints the chart of the first Trend demo on that printer (false and *error on failure).
bool PrintTrendDemo(ShowcaseForm& form, QPrinter& printer, QString* error);
std::unique_ptr<ShowcaseForm> MakeGaugeDemo(Showcase& app);
std::unique_ptr<ShowcaseForm> MakeToggleDemo(Showcase& app);
std::unique_ptr<ShowcaseForm> MakeSegDisplayDemo(Showcase& app);
std::unique_ptr<ShowcaseForm> MakeKnobDemo(Showcase& app);
// A form whose demonstration is not part of this build: the frame and the navigation only.
std::unique_ptr<ShowcaseForm> MakePlainForm(Showcase& app, int index);

} // namespace vgk::showcase
