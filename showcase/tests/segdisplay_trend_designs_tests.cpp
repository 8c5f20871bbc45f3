// The saved designs of the SegDisplay and Trend demonstrations, as their forms place them: per
// instrument what it shows (modes, date types, cell counts and types, ranges), the captions it
// carries, and that its readouts, captions, scales and legends neither cover each other nor run
// off the face, nor stand under a chart's slider handles or tracks.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/trace_find.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vgk::showcase {
namespace {

// The program from its start form over a simulated clock, message boxes recorded.
class Designs : public ::testing::Test {
protected:
    Designs() : app(QStringLiteral(SHOWCASE_DATA_DIR)) {
        ui.allowUnexpected();
        app.start();
    }
    void open(int index) {
        app.current()->button(index).put_Value(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(app.current()->ownButton(), index);
        ASSERT_TRUE(app.current()->placeErrors().isEmpty())
            << app.current()->placeErrors().join("; ").toStdString();
    }
    Placed placed(const char* name) const { return app.current()->placed(QString::fromUtf8(name)); }
    static Variant item(const Placed& c, const char* selector, int id, const char* member) {
        c.put(QString::fromLatin1(selector), std::int32_t(id));
        return c.get(QString::fromLatin1(member));
    }
    static QStringList captions(const Placed& c, const char* prefix) {
        QStringList out;
        const QString p = QString::fromLatin1(prefix);
        for (int i = 0; i < c.num(p + "Num"); ++i) {
            c.put(p + "ID", std::int32_t(i));
            out << c.get(p + "Text").toString();
        }
        return out;
    }

    SimulatedClock clock{QDateTime(QDate(2026, 3, 14), QTime(7, 45, 30))};
    test::ScriptedUi ui;
    Showcase app;
};

// ---- frmSegDisplayDemo

// The face of a display: inside its border rings.
QRect Face(const Placed& s) {
    const int t = int(s.num("OutLineWidth") + s.num("InLineWidth"));
    const QSize size = s.widget()->size();
    return QRect(t - 1, t - 1, size.width() - 1 - 2 * (t - 1), size.height() - 1 - 2 * (t - 1));
}

// The pixels a cluster's cells take, the sign block's slot included.
QRect ClusterBox(const Placed& s, int id) {
    s.put("LEDClusterID", std::int32_t(id));
    const QSize size = s.widget()->size();
    const int slot = int(s.num("LedWidth") + s.num("HSpace"));
    const bool sign = s.num("Mode") == 1 && s.num("PlusMinusMode") == 2;
    const int cells = int(s.num("LEDBitNum")) + (sign ? 1 : 0);
    return QRect(int(std::nearbyint(size.width() * s.num("LedX"))),
                 int(std::nearbyint(size.height() * s.num("LedY"))),
                 cells * slot - int(s.num("HSpace")), int(s.num("LedHeight")));
}

QRect CaptionBox(const Placed& s, int id) {
    s.put("CaptionID", std::int32_t(id));
    const QSize size = s.widget()->size();
    const int w = int(s.num("CaptionWidth")), h = int(s.num("CaptionHeight"));
    return QRect(int(std::nearbyint(size.width() * s.num("CaptionX") - w / 2.0)),
                 int(std::nearbyint(size.height() * s.num("CaptionY") - h / 2.0)), w, h);
}

TEST_F(Designs, SegDisplayClustersShowWhatTheirDisplaysAreFor) {
    enum { Time = 0, Number = 1, Text = 2 };
    const struct Cluster {
        const char* display;
        int id;
        int mode;
        int dateType; // mode 0 only
        int cells;
        int ledType; // 2: sixteen segments
        bool slanted;
    } cases[] = {
        {"SegDisplay1", 0, Time, 6, 4, 1, false},
        {"SegDisplay1", 1, Time, 3, 2, 1, true},
        {"SegDisplay1", 2, Time, 7, 3, 2, false},
        {"SegDisplay1", 3, Time, 10, 3, 2, false},
        {"SegDisplay1", 4, Time, 8, 2, 2, false},
        {"SegDisplay1", 5, Text, 0, 1, 2, false},
        {"SegDisplay2", 0, Time, 0, 6, 1, false},
        {"SegDisplay2", 1, Time, 1, 10, 1, false},
        {"SegDisplay3", 0, Text, 0, 8, 2, false},
        {"SegDisplay4", 0, Number, 0, 2, 1, true},
        {"SegDisplay4", 1, Number, 0, 3, 1, true},
        {"SegDisplay5(0)", 0, Number, 0, 6, 1, false},
        {"SegDisplay5(1)", 0, Number, 0, 6, 1, false},
        {"SegDisplay5(2)", 0, Number, 0, 6, 1, false},
        {"SegDisplay5(3)", 0, Number, 0, 6, 1, false},
        {"SegDisplay5(4)", 0, Text, 0, 3, 1, false},
        {"SegDisplay6", 0, Number, 0, 5, 1, false},
        {"SegDisplay7", 0, Time, 5, 2, 1, false},
        {"SegDisplay7", 1, Time, 4, 2, 1, false},
        {"SegDisplay7", 2, Text, 0, 1, 1, false},
    };
    open(14);
    for (const Cluster& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display << " cluster " << c.id);
        const Placed s = placed(c.display);
        ASSERT_TRUE(s.valid());
        EXPECT_EQ(item(s, "LEDClusterID", c.id, "Mode").toLong(), c.mode);
        if (c.mode == Time) {
            EXPECT_EQ(s.get("DateType").toLong(), c.dateType);
        }
        EXPECT_EQ(s.get("LEDBitNum").toLong(), c.cells);
        EXPECT_EQ(s.get("LedType").toLong(), c.ledType);
        EXPECT_EQ(s.get("ItalicAngle").toLong() != 90, c.slanted);
    }
    // The readings: whole numbers, zero-filled on the two-reading panel, signed by the block.
    for (const char* n : {"SegDisplay4", "SegDisplay5(0)", "SegDisplay5(3)"})
        EXPECT_EQ(item(placed(n), "LEDClusterID", 0, "Decimals").toLong(), 0) << n;
    EXPECT_TRUE(item(placed("SegDisplay4"), "LEDClusterID", 1, "LeadingZeros").toBool());
    EXPECT_EQ(item(placed("SegDisplay6"), "LEDClusterID", 0, "PlusMinusMode").toLong(), 2);
    EXPECT_EQ(item(placed("SegDisplay3"), "LEDClusterID", 0, "AlphaText").toString(), "VELORIX");
    EXPECT_EQ(item(placed("SegDisplay5(4)"), "LEDClusterID", 0, "AlphaText").toString(), "5,96");
    EXPECT_TRUE(item(placed("SegDisplay7"), "LEDClusterID", 2, "BlinkEnabled").toBool());
    // Dark segments on the yellow screen.
    const QColor lit = QColor::fromRgba(
        QRgb(item(placed("SegDisplay2"), "LEDClusterID", 0, "LedOnColor").toLong()));
    EXPECT_LT(lit.lightnessF(), 0.3);
}

TEST_F(Designs, SegDisplayCaptionsAndCellsLieApartOnTheirFaces) {
    const struct Display {
        const char* name;
        QStringList captions;
    } displays[] = {
        {"SegDisplay1", {}},          {"SegDisplay2", {}},
        {"SegDisplay3", {}},          {"SegDisplay4", {"V(A)", "V(B)", "V(C)", "DC", "AUTO", "HZ"}},
        {"SegDisplay5(0)", {"No.1"}}, {"SegDisplay5(1)", {"No.2"}},
        {"SegDisplay5(2)", {"No.3"}}, {"SegDisplay5(3)", {"Total"}},
        {"SegDisplay5(4)", {}},       {"SegDisplay6", {"Auto", "Hold", "Test", "VELORIX"}},
        {"SegDisplay7", {}},
    };
    open(14);
    for (const Display& d : displays) {
        SCOPED_TRACE(d.name);
        const Placed s = placed(d.name);
        ASSERT_TRUE(s.valid());
        EXPECT_EQ(captions(s, "Caption"), d.captions);
        const QRect face = Face(s);
        // The digits stand clear of the bezel: two pixels inside its inner ring.
        const int rings = int(s.num("OutLineWidth") + s.num("InLineWidth"));
        const QRect clear = QRect(QPoint(0, 0), s.widget()->size())
                                .adjusted(rings + 2, rings + 2, -rings - 2, -rings - 2);
        // Every visible cluster and caption on the face, none over another; a cluster whose
        // unlit cells are invisible (the blinking colon) only lends its dots.
        std::vector<QRect> boxes;
        for (int i = 0; i < s.num("LEDClusterNum"); ++i) {
            const QRect box = ClusterBox(s, i);
            EXPECT_TRUE(face.contains(box)) << "cluster " << i;
            EXPECT_TRUE(clear.contains(box)) << "cluster " << i << " under the bezel";
            // Strokes bold enough to read beside the unlit segments: at least a twelfth of
            // the cell's height.
            EXPECT_GE(s.num("SegmentWidth") * 12, s.num("LedHeight")) << "cluster " << i;
            if (qAlpha(QRgb(s.get("LedOffColor").toLong())) != 0) boxes.push_back(box);
        }
        for (int i = 0; i < d.captions.size(); ++i) {
            const QRect box = CaptionBox(s, i);
            EXPECT_TRUE(face.contains(box)) << "caption " << i;
            boxes.push_back(box);
        }
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
    }
}

// ---- frmTrendDemo1 .. 4

// The decades between two values of a logarithmic axis, to the nearest whole one.
double Decades(double min, double max) {
    return std::nearbyint(std::log10(max / min) * 1000) / 1000;
}

TEST_F(Designs, TrendChartsCarryTheirRangesLegendsAndCaptions) {
    struct Scale {
        double min, max;
        bool log;
    };
    const struct Chart {
        int form;
        const char* name;
        std::vector<Scale> scales;
        QStringList legends;
        const char* caption;
    } charts[] = {
        {7,
         "Trend1",
         {{0, 5, false}, {0, 5, false}, {0, 5, false}, {-10, 10, false}},
         {"Discrete", "Area", "Point", "Logic", "Bar"},
         "Multi-Tracks"},
        {8,
         "Trend2",
         {{-10, 10, false}, {-100, 100, false}},
         {"Line1", "Line2"},
         "Time and Cursor Demo"},
        {9, "Trend3", {{2100, 2500, false}, {0, 15000, false}}, {}, "Historical Candle  Demo"},
        {10, "Trend4", {{0.01, 1000, true}, {0.01, 1000, true}}, {}, "Log Example"},
    };
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.name);
        open(c.form);
        const Placed t = placed(c.name);
        ASSERT_TRUE(t.valid());
        ASSERT_EQ(t.num("ScaleNum"), double(c.scales.size()));
        for (std::size_t i = 0; i < c.scales.size(); ++i) {
            EXPECT_EQ(item(t, "ScaleID", int(i), "ScaleMin").toDouble(), c.scales[i].min) << i;
            EXPECT_EQ(t.num("ScaleMax"), c.scales[i].max) << i;
            EXPECT_EQ(t.num("ScaleDisplayMin"), c.scales[i].min) << i;
            EXPECT_EQ(t.num("ScaleDisplayMax"), c.scales[i].max) << i;
            EXPECT_EQ(t.num("ScaleDataType") != 0, c.scales[i].log) << i;
            // A logarithmic scale labels whole decades only.
            if (c.scales[i].log) {
                EXPECT_EQ(
                    Decades(c.scales[i].min, c.scales[i].max) / (t.num("ScaleMajorTicNum") - 1), 1)
                    << i;
            }
        }
        EXPECT_EQ(captions(t, "Legend"), c.legends);
        EXPECT_EQ(captions(t, "Caption"), QStringList{QString::fromUtf8(c.caption)});
    }
    // The logarithmic x axis: 0.01 to 1000, a label on every decade.
    const Placed t4 = placed("Trend4");
    EXPECT_EQ(t4.num("XDataType"), 1);
    EXPECT_EQ(Decades(t4.num("XMin"), t4.num("XMax")), 5);
    EXPECT_EQ(t4.num("XMajorTicNum"), 6);
}

// Where two scales share a track they stand on its two sides, and the two lines' legends and
// digital values lie apart; the time axis is labelled in hours, minutes and seconds.
TEST_F(Designs, TheTimeChartsScalesLegendsAndValuesStandApart) {
    open(8);
    const Placed t = placed("Trend2");
    ASSERT_TRUE(t.valid());
    EXPECT_EQ(t.get("XLabelFormat").toString(), "HH:mm:ss");
    EXPECT_EQ(item(t, "ScaleID", 0, "ScaleTrackID").toLong(),
              item(t, "ScaleID", 1, "ScaleTrackID").toLong());
    EXPECT_NE(item(t, "ScaleID", 0, "ScaleTicMode").toLong(),
              item(t, "ScaleID", 1, "ScaleTicMode").toLong());
    const QSize size = t.widget()->size();
    // A legend: its swatch, then its text; a value: centred on its point, as wide as the widest
    // reading of the line's scale.
    const QFontMetrics text(QFont(QStringLiteral("Arial"), 9));
    std::vector<QRect> boxes;
    for (int i = 0; i < 2; ++i) {
        t.put("LegendID", std::int32_t(i));
        const int swatch = int(t.num("LegendWidth")) + 2 + int(t.num("LegendTextXOffset"));
        boxes.emplace_back(int(size.width() * t.num("LegendX")),
                           int(size.height() * t.num("LegendY")),
                           swatch + text.horizontalAdvance(t.get("LegendText").toString()),
                           int(t.num("LegendHeight")));
        t.put("VarID", std::int32_t(i));
        const int w = text.horizontalAdvance(QStringLiteral("-100.0")), h = text.height();
        boxes.emplace_back(int(size.width() * t.num("VarDigitalX") - w / 2.0),
                           int(size.height() * t.num("VarDigitalY") - h / 2.0), w, h);
    }
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
}

// What one full redraw of a chart draws, by part: the texts (but the cursor's value box and
// window, which stand over whatever lies at the cursor), the slider handles and the track faces.
struct ChartParts {
    std::vector<const TraceItem*> texts;
    std::vector<QRectF> handles, faces;
};
ChartParts PartsOf(const Placed& t, DrawTrace& trace) {
    trace = test::TraceOf(t.control()->Image(), [&] { t.call("vgkRedraw"); });
    const auto cursorFill =
        ArgbColor(std::uint32_t(t.get("CursorWindowBackFillStartColor").toLong()));
    std::vector<QRectF> cursorBoxes;
    for (const TraceItem& i : trace.items)
        if (i.kind == TraceKind::FillPath && !i.colors.empty() && i.colors.front() == cursorFill)
            cursorBoxes.push_back(i.bounds);
    ChartParts parts;
    for (const TraceItem* i : trace.texts())
        if (std::none_of(cursorBoxes.begin(), cursorBoxes.end(), [&](const QRectF& b) {
                return b.adjusted(-1, -1, 1, 1).contains(i->bounds);
            }))
            parts.texts.push_back(i);
    std::vector<ArgbColor> faceColours;
    for (int i = 0; i < t.num("TrackNum"); ++i) {
        t.put("TrackID", std::int32_t(i));
        faceColours.push_back(ArgbColor(std::uint32_t(t.get("TrackFillStartColor").toLong())));
    }
    for (const TraceItem& i : trace.items) {
        if (i.kind == TraceKind::FillPolygon && !i.colors.empty() &&
            i.colors.front() == ArgbColor(0xFFC0C0C0u) && i.bounds.width() <= 11 &&
            i.bounds.height() <= 11)
            parts.handles.push_back(i.bounds);
        if (i.kind == TraceKind::FillPath && !i.colors.empty() &&
            std::find(faceColours.begin(), faceColours.end(), i.colors.front()) !=
                faceColours.end() &&
            i.bounds.width() > 40 && i.bounds.height() > 40)
            parts.faces.push_back(i.bounds);
    }
    return parts;
}

// The pixels a drawn text inks: its glyphs' tight box on the first line of its layout box, in the
// font as a 96-dpi image surface sets it.
QRectF InkOf(const TraceItem& text) {
    static QImage device = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    QFont font(text.fontFamily);
    font.setPointSizeF(text.fontPoints);
    font.setBold((text.fontStyle & 1) != 0);
    font.setItalic((text.fontStyle & 2) != 0);
    const QFontMetricsF metrics(font, &device);
    return metrics.tightBoundingRect(text.text).translated(text.bounds.x(),
                                                           text.bounds.y() + metrics.ascent());
}

// Every text of the chart whole on the control, a pixel clear of every slider handle, and over
// no other text.
void ExpectLabelsClear(const Placed& t) {
    DrawTrace trace;
    const ChartParts parts = PartsOf(t, trace);
    const QRectF control(QPointF(0, 0), QSizeF(t.widget()->size()));
    EXPECT_FALSE(parts.texts.empty());
    for (const TraceItem* a : parts.texts) {
        SCOPED_TRACE(a->text.toStdString());
        EXPECT_TRUE(control.contains(a->bounds)) << "cut by the control's edge";
        for (const QRectF& h : parts.handles)
            EXPECT_FALSE(a->bounds.adjusted(-1, -1, 1, 1).intersects(h))
                << "under the handle at " << h.x() << ", " << h.y();
        for (const TraceItem* b : parts.texts) {
            if (a < b && !(a->text == b->text && a->bounds == b->bounds)) {
                EXPECT_FALSE(InkOf(*a).intersects(InkOf(*b))) << "over " << b->text.toStdString();
            }
        }
    }
}

// The labels of every chart stand clear of the scale and x slider handles beside them; those of
// the first in every orientation, direction and display its form offers (the moving grid's labels
// are drawn once for every track, in the same place).
TEST_F(Designs, TrendLabelsStandClearOfTheSliderHandles) {
    struct Display {
        bool gridMove;
        int mode;
    };
    for (int form = 7; form <= 10; ++form) {
        open(form);
        const Placed t = placed(QStringLiteral("Trend%1").arg(form - 6).toUtf8().constData());
        ASSERT_TRUE(t.valid());
        const bool turns = form == 7;
        for (int o = 0; o < (turns ? 2 : 1); ++o)
            for (int d = 0; d < (turns ? 2 : 1); ++d)
                for (const Display& v :
                     turns ? std::vector<Display>{{false, 0}, {true, 0}, {false, 1}}
                           : std::vector<Display>{{false, 0}}) {
                    SCOPED_TRACE(testing::Message()
                                 << "Trend" << form - 6 << " orientation " << o << " direction "
                                 << d << " moving grid " << v.gridMove << " display " << v.mode);
                    if (turns) {
                        t.put("Orientation", std::int32_t(o));
                        t.put("Direction", std::int32_t(d));
                        t.put("DisplayMode", std::int32_t(v.mode));
                        t.put("GridMove", v.gridMove);
                    }
                    ExpectLabelsClear(t);
                }
    }
}

// The first chart's legends stand in a row above its tracks, readable on the control's face,
// whichever way the tracks run: no curve is drawn over them.
TEST_F(Designs, TheMultiTrackLegendsStandAboveTheTracksInEveryOrientation) {
    open(7);
    const Placed t = placed("Trend1");
    ASSERT_TRUE(t.valid());
    const QSize size = t.widget()->size();
    for (int o : {0, 1})
        for (int d : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "orientation " << o << " direction " << d);
            t.put("Orientation", std::int32_t(o));
            t.put("Direction", std::int32_t(d));
            DrawTrace trace;
            const ChartParts parts = PartsOf(t, trace);
            ASSERT_EQ(parts.faces.size(), 4u);
            for (int i = 0; i < t.num("LegendNum"); ++i) {
                t.put("LegendID", std::int32_t(i));
                const QString text = t.get("LegendText").toString();
                SCOPED_TRACE(text.toStdString());
                std::vector<QRectF> boxes = {
                    QRectF(std::nearbyint(size.width() * t.num("LegendX")),
                           std::nearbyint(size.height() * t.num("LegendY")), t.num("LegendWidth"),
                           t.num("LegendHeight"))};
                for (const TraceItem* s : parts.texts)
                    if (s->text == text) boxes.push_back(s->bounds);
                ASSERT_EQ(boxes.size(), 2u) << "the box and its text";
                for (const QRectF& b : boxes)
                    for (const QRectF& f : parts.faces)
                        EXPECT_FALSE(b.intersects(f)) << "over the track at " << f.x();
                const QColor colour =
                    QColor::fromRgba(QRgb(std::uint32_t(t.get("LegendTextColor").toLong())));
                EXPECT_LT(colour.lightnessF(), 0.3) << "dark on the light face";
            }
        }
}

// The candle chart opens without the default "X:  Y:" window (the form gives the window the
// date under the cursor), and both kinds of candle stand out from both ends of the track face.
TEST_F(Designs, TheCandleChartHasNoEmptyCursorWindowAndItsCandlesShowOnTheWholeFace) {
    open(9);
    const Placed t = placed("Trend3");
    ASSERT_TRUE(t.valid());
    EXPECT_EQ(t.get("CursorWindowText").toString(), QString());
    const DrawTrace trace = test::TraceOf(t.control()->Image(), [&] { t.call("vgkRedraw"); });
    for (const TraceItem* s : trace.texts())
        EXPECT_NE(s->text, QStringLiteral("X:  Y:"));
    const auto rgb = [](const Variant& v) {
        return QColor::fromRgba(QRgb(std::uint32_t(v.toLong())));
    };
    const auto apart = [](const QColor& a, const QColor& b) {
        return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
    };
    t.put("VarID", std::int32_t(0));
    ASSERT_EQ(t.num("VarGraphType"), 4);
    const QColor rising = rgb(t.get("VarPointFillStartColor")),
                 falling = rgb(t.get("VarPointFillEndColor"));
    t.put("TrackID", std::int32_t(0));
    for (const QColor& face :
         {rgb(t.get("TrackFillStartColor")), rgb(t.get("TrackFillEndColor"))}) {
        EXPECT_GT(apart(rising, face), 150) << face.name().toStdString();
        EXPECT_GT(apart(falling, face), 150) << face.name().toStdString();
    }
}

} // namespace
} // namespace vgk::showcase
