// The annular and tic lists (counts, selectors, per-item rules, defaults), the captions' default
// record, the order of the font references and AutoResize.
#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "meter/tests/dial_fixtures.h"

#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vgk::meter {
namespace {

using testing::MeterPtr;
using testing::NewDial;

// Put goes through putProperty, the same path a host's property write takes, so the setters' range
// checks and the site's change reports run as they do outside a test.
void Put(Meter& m, const QString& name, const Variant& v) {
    m.putProperty(name, v);
}
// Get reads through getProperty; for a list property it reads the item that the list's selector
// points at.
Variant Get(Meter& m, const QString& name) {
    return m.getProperty(name);
}

// The annular list is walked from empty: item reads and writes with no items, counts the setter
// refuses or clamps, the default record of new items, and the selector after a shrink.
TEST(MeterAnnulars, CountSelectorAndDefaults) {
    MeterPtr m = NewDial(200);
    test::RecordingSite site;
    m->setSite(&site);
    EXPECT_EQ(m->AnnularNum, 0);
    EXPECT_EQ(Get(*m, "AnnularRadius").toDouble(), 0); // empty list: 0, setting does nothing
    Put(*m, "AnnularRadius", Variant(1.0));
    Put(*m, "AnnularID", Variant(std::int32_t(0)));
    // The item writes on the empty list sent no report to the site, so nothing was stored or
    // announced.
    EXPECT_TRUE(site.changes().isEmpty());

    // 101 is one more than the largest count this test accepts (100 at the end), so the count
    // stays 0 and, as the final change list shows, no report is sent.
    Put(*m, "AnnularNum", Variant(std::int32_t(101)));
    EXPECT_EQ(m->AnnularNum, 0);
    Put(*m, "AnnularNum", Variant(std::int32_t(4)));
    ASSERT_EQ(m->Annulars.size(), 4u);
    // Growing the list from 0 to 4 fills every new item with the default annular record; item 3,
    // the last one added, is checked as a copy.
    const MeterAnnularRecord a = m->Annulars[3];
    EXPECT_EQ(a.FillStartColor, ArgbColor(0xFFFFFFFFu));
    EXPECT_EQ(a.FillEndColor, ArgbColor(0xFFFF0000u));
    EXPECT_EQ(a.SpanAngle, 90);
    EXPECT_EQ(a.Radius, 0.5);
    EXPECT_EQ(a.StartWidth, 5);
    EXPECT_EQ(a.BorderWidth, 1);
    // Selecting item 3 and then cutting the list to 2 leaves the selector past the end. The count
    // setter moves it back to 0, not to the last remaining item, and it sends no AnnularID report
    // of its own.
    Put(*m, "AnnularID", Variant(std::int32_t(3)));
    Put(*m, "AnnularNum", Variant(std::int32_t(2)));
    EXPECT_EQ(m->AnnularID, 0);
    // A negative count is handled differently from 101: it is accepted as 0, which empties the
    // list and sends a report.
    Put(*m, "AnnularNum", Variant(std::int32_t(-5)));
    EXPECT_EQ(m->AnnularNum, 0);
    EXPECT_TRUE(m->Annulars.empty());
    // The reports, in order, come from the count of 4, the selector of 3, the count of 2 and the
    // count of -5; the refused puts add none.
    EXPECT_EQ(site.changes(), (QStringList{"AnnularNum", "AnnularID", "AnnularNum", "AnnularNum"}));
    Put(*m, "AnnularNum", Variant(std::int32_t(100)));
    EXPECT_EQ(m->AnnularNum, 100);
    // The site is detached before the stack-held RecordingSite goes away, so the meter keeps no
    // pointer to it.
    m->setSite(nullptr);
}

// Each case is one write: the item property, the Variant put on it, and whether the setter must
// store it and report it.
struct RangeCase {
    const char* name;
    Variant value;
    bool accepted;
};

// Each value put on the selected item of a fresh list: accepted values are stored and reported.
void CheckRanges(const char* count, const std::vector<RangeCase>& cases) {
    // Every case gets a fresh dial, so a value accepted in one case cannot shift the limits of the
    // next one.
    for (const RangeCase& c : cases) {
        MeterPtr m = NewDial(200);
        // The count is set before the site is attached, so the count's own report stays out of the
        // changes checked below, and item 0 exists as the selected item.
        Put(*m, QString::fromLatin1(count), Variant(std::int32_t(2)));
        test::RecordingSite site;
        m->setSite(&site);
        const QString name = QString::fromLatin1(c.name);
        // The value read before the put is the one a refused write must leave in place.
        const Variant before = Get(*m, name);
        Put(*m, name, c.value);
        const Variant after = Get(*m, name);
        if (c.accepted) {
            EXPECT_EQ(after.toDouble(), c.value.toDouble()) << c.name << " " << c.value.toDouble();
            EXPECT_EQ(site.changes(), QStringList{name}) << c.name;
        } else {
            EXPECT_EQ(after.toDouble(), before.toDouble()) << c.name << " " << c.value.toDouble();
            EXPECT_TRUE(site.changes().isEmpty()) << c.name;
        }
        m->setSite(nullptr);
    }
}

// The pairs mark the edges: the radius must be above 0 and not NaN; the start width refuses 0 and
// takes 100; the end width refuses 101; the span takes 360 but not 360.5; the start angle refuses
// -1; the gradient mode refuses 8; the border takes 10 but the shadow refuses 11. PanelID takes 0
// but refuses 1 on a new dial.
TEST(MeterAnnulars, RangeRules) {
    // NaN never equals itself, so it can only appear as a refused case, where the unchanged number
    // read before the put is compared instead.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CheckRanges("AnnularNum", {{"AnnularRadius", Variant(0.0), false},
                               {"AnnularRadius", Variant(5.0), true},
                               {"AnnularRadius", Variant(nan), false},
                               {"AnnularStartWidth", Variant(std::int32_t(0)), false},
                               {"AnnularStartWidth", Variant(std::int32_t(100)), true},
                               {"AnnularEndWidth", Variant(std::int32_t(101)), false},
                               {"AnnularSpanAngle", Variant(360.0), true},
                               {"AnnularSpanAngle", Variant(360.5), false},
                               {"AnnularStartAngle", Variant(-1.0), false},
                               {"AnnularGradientMode", Variant(std::int32_t(8)), false},
                               {"AnnularBorderWidth", Variant(std::int32_t(10)), true},
                               {"AnnularShadowWidth", Variant(std::int32_t(11)), false},
                               {"AnnularPanelID", Variant(std::int32_t(1)), false},
                               {"AnnularPanelID", Variant(std::int32_t(0)), true},
                               {"AnnularFillStartColor", Variant(std::int32_t(0x12345678)), true},
                               {"AnnularBorderColor", Variant(std::int32_t(-1)), true}});
}

// The tic list keeps its existing records when it grows, fills new ones with defaults, resets the
// selector to 0 when it shrinks past it, and reads empty values when it has no items.
TEST(MeterTics, CountSelectorDefaultsAndRanges) {
    MeterPtr m = NewDial(200);
    // Item 0 is changed directly before the grow; keeping LineNum at 7 shows the existing record
    // was kept rather than rebuilt.
    m->Tics[0].LineNum = 7;
    Put(*m, "TicNum", Variant(std::int32_t(3)));
    ASSERT_EQ(m->Tics.size(), 3u);
    EXPECT_EQ(m->Tics[0].LineNum, 7);
    const MeterTicRecord t = m->Tics[2];
    EXPECT_EQ(t.LineNum, 10);
    EXPECT_EQ(t.MajorNum, 2);
    EXPECT_EQ(t.NumberFormat, QStringLiteral("##0"));
    EXPECT_EQ(t.StartAngle, 135);
    EXPECT_EQ(t.SpanAngle, 270);
    EXPECT_EQ(t.GradientMode, 6);
    Put(*m, "TicID", Variant(std::int32_t(2)));
    Put(*m, "TicNum", Variant(std::int32_t(1)));
    EXPECT_EQ(m->TicID, 0);
    // With a count of 0, item reads give an empty format string and a line count of 0, as the
    // empty annular list does.
    Put(*m, "TicNum", Variant(std::int32_t(0)));
    EXPECT_EQ(Get(*m, "TicNumberFormat").toString(), QString());
    EXPECT_EQ(Get(*m, "TicLineNum").toLong(), 0);

    // Edges: LineNum runs 1..1000; with the default 10 lines MajorNum takes 2 and 9 but not 1 or
    // 10; width takes 300 but length refuses 301; line radius takes 0 but not 5.1; number radius
    // refuses negatives; Shape stops at 10; Direction refuses 2.
    CheckRanges("TicNum", {{"TicLineNum", Variant(std::int32_t(0)), false},
                           {"TicLineNum", Variant(std::int32_t(1000)), true},
                           {"TicLineNum", Variant(std::int32_t(1001)), false},
                           {"TicMajorNum", Variant(std::int32_t(1)), false},
                           {"TicMajorNum", Variant(std::int32_t(2)), true},
                           {"TicMajorNum", Variant(std::int32_t(9)), true},
                           {"TicMajorNum", Variant(std::int32_t(10)), false},
                           {"TicLineWidth", Variant(std::int32_t(300)), true},
                           {"TicLineLength", Variant(std::int32_t(301)), false},
                           {"TicLineRadius", Variant(0.0), true},
                           {"TicLineRadius", Variant(5.1), false},
                           {"TicNumberRadius", Variant(-0.1), false},
                           {"TicNumberFontID", Variant(std::int32_t(1)), false},
                           {"TicShape", Variant(std::int32_t(10)), true},
                           {"TicShape", Variant(std::int32_t(11)), false},
                           {"TicDirection", Variant(std::int32_t(2)), false},
                           {"TicMinNumber", Variant(1e9), true},
                           {"TicNumerical", Variant::fromBoolean(1), true},
                           {"TicSpanAngle", Variant(360.0), true},
                           {"TicShadowWidth", Variant(std::int32_t(10)), true}});
    // MajorNum is checked against the LineNum of the moment only.
    MeterPtr d = NewDial(200);
    // On a fresh dial item 0 has 10 lines, so MajorNum 9 is taken; lowering LineNum to 4
    // afterwards is also taken and leaves MajorNum 9 above it.
    Put(*d, "TicMajorNum", Variant(std::int32_t(9)));
    Put(*d, "TicLineNum", Variant(std::int32_t(4)));
    EXPECT_EQ(d->Tics[0].MajorNum, 9);
}

TEST(MeterFrame, CaptionDefaultsFontRefOrderAndAutoResize) {
    // DefaultCaption is the record that new captions are filled with; it is checked here without a
    // meter.
    const CaptionRecord c = DefaultCaption();
    EXPECT_EQ(c.Text, QStringLiteral("abcdefg"));
    EXPECT_EQ(c.Width, 80);
    EXPECT_EQ(c.AlignMode, 4);

    MeterPtr m = NewDial(200);
    // One caption is made so that the font visit has a caption to pass; the tic set and hand 0 are
    // indexed as they stand on a new dial.
    Put(*m, "CaptionNum", Variant(std::int32_t(1)));
    m->Tics[0].NumberFontID = 5;
    m->Captions[0].FontID = 6;
    m->Hands[0].DigitalFontID = 7;
    std::vector<std::int32_t> order;
    // Each reference is handed to the visitor by reference so that the visitor can rewrite it.
    // Here it only records the values, and the distinct ids 5, 6 and 7 show the order of the
    // visit.
    m->VisitFontRefs([&](std::int32_t& i) { order.push_back(i); });
    EXPECT_EQ(order, (std::vector<std::int32_t>{5, 6, 7})); // tic sets, captions, hands
    m->vgkRedraw();
    EXPECT_EQ(m->Captions[0].HitRect, (RectI{})); // the Meter keeps no caption hit rectangle
    // ResetFontRefs brings every reference the visit reaches back to 0; the three set above are
    // summed to check them in one line.
    m->ResetFontRefs();
    EXPECT_EQ(m->Tics[0].NumberFontID + m->Captions[0].FontID + m->Hands[0].DigitalFontID, 0);

    // AutoResize True redraws whatever AutoRedraw says (here off); False only stores.
    test::RecordingSite site;
    m->setSite(&site);
    // TraceOf records the primitives sent to the meter's image while the lambda runs: a non-empty
    // trace means the put redrew, an empty one means it only stored the value.
    const DrawTrace on = test::TraceOf(m->Image(), [&] { m->put_AutoResize(VariantTrue); });
    const DrawTrace off = test::TraceOf(m->Image(), [&] { m->put_AutoResize(VariantFalse); });
    EXPECT_FALSE(on.items.empty());
    EXPECT_TRUE(off.items.empty());
    // Both puts report AutoResize, so the change notice goes out whether or not a redraw follows.
    EXPECT_EQ(site.changes(), (QStringList{"AutoResize", "AutoResize"}));
    m->setSite(nullptr);
}

} // namespace
} // namespace vgk::meter
