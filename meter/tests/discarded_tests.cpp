// The earlier version's properties: getters 0, the message of each setter, and the carry-over
// of eleven of them into the selected element.
#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "meter/tests/dial_fixtures.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

namespace vgk::meter {
namespace {

void Put(Meter& m, const char* name, const Variant& v) {
    m.putProperty(QString::fromLatin1(name), v);
}
Variant Get(Meter& m, const char* name) {
    return m.getProperty(QString::fromLatin1(name));
}

TEST(MeterDiscarded, MessagesWithTheirThreeEndings) {
    // The shared middle of every message. The tests below cover the endings "please use …",
    // "please refer to …" and "ignore it please".
    const QString stem =
        QStringLiteral(" property has already been discarded for this new version, ");
    EXPECT_EQ(DiscardedMeterMessage("HandStyle"), "HandStyle" + stem + "please use HandShape");
    EXPECT_EQ(DiscardedMeterMessage("AnnularOuter"),
              "AnnularOuter" + stem +
                  "please use AnnularRadius, AnnularStartWidth and AnnularEndWidth");
    EXPECT_EQ(DiscardedMeterMessage("PanelMin"), "PanelMin" + stem + "please refer to HandMin");
    EXPECT_EQ(DiscardedMeterMessage("PanelDirection"),
              "PanelDirection" + stem + "ignore it please");
    EXPECT_EQ(DiscardedMeterMessage("HandColor"),
              "HandColor" + stem + "please use HandFillStartColor and HandFillEndColor");
}

TEST(MeterDiscarded, CarryOversIntoTheSelectedElementWithoutRangeRedrawOrReport) {
    testing::MeterPtr m = testing::NewDial(200);
    // Annular 1 and panel 1 are selected, so the carry-overs land at index 1, as checked after the
    // loop.
    Put(*m, "AnnularNum", Variant(std::int32_t(2)));
    Put(*m, "AnnularID", Variant(std::int32_t(1)));
    Put(*m, "PanelNum", Variant(std::int32_t(2)));
    Put(*m, "PanelID", Variant(std::int32_t(1)));
    // The site is attached only after setup, so its records cover just the discarded setters.
    test::RecordingSite site;
    m->setSite(&site);
    test::ScriptedUi ui;
    struct Case {
        const char* name;
        Variant value;
        const char* current; // the property that reads the carried value
        double expected;
    };
    const Case cases[] = {
        {"PanelColor", Variant(std::int32_t(0xFF)), "PanelFillStartColor",
         double(std::int32_t(0xFFFF0000u))},
        {"HandColor", Variant(std::int32_t(0x00FF00)), "HandFillStartColor",
         double(std::int32_t(0xFF00FF00u))},
        {"PanelBorderColor", Variant(std::int32_t(0xFF0000)), "PanelBorderFillStartColor",
         double(std::int32_t(0xFF0000FFu))},
        {"TicLineColor", Variant(std::int32_t(0)), "TicFillStartColor",
         double(std::int32_t(0xFF000000u))},
        {"AnnularColor", Variant(std::int32_t(0xFF)), "AnnularFillStartColor",
         double(std::int32_t(0xFFFF0000u))},
        {"HandStyle", Variant(std::int32_t(99)), "HandShape", 99},
        {"PanelStyle", Variant(std::int32_t(7)), "PanelBorderShape", 7},
        {"PanelBorderWidth", Variant(std::int32_t(500)), "PanelBorderOuterWidth", 500},
        {"TicLineStyle", Variant(std::int32_t(3)), "TicShape", 3},
        {"TicEndAngle", Variant(200.0), "TicSpanAngle", 65},         // start 135
        {"AnnularEndAngle", Variant(-30.0), "AnnularSpanAngle", 30}, // start 0
    };
    for (const Case& c : cases) {
        // One OK is queued for the one message each setter shows.
        ui.answer(vbOK);
        Put(*m, c.name, c.value);
        EXPECT_EQ(Get(*m, c.current).toDouble(), c.expected) << c.name;
        // The discarded getter still reads 0 after its setter has run.
        EXPECT_EQ(Get(*m, c.name).toDouble(), 0) << c.name;
        ASSERT_EQ(ui.count(), 1u) << c.name;
        EXPECT_EQ(ui.last().prompt, DiscardedMeterMessage(QString::fromLatin1(c.name)));
        EXPECT_EQ(ui.last().style, vbOKOnly);
        // Clears the record so the next case counts only its own message.
        ui.clear();
    }
    EXPECT_EQ(m->Panels[1].FillStartColor, ArgbColor(0xFFFF0000u)); // the selected panel
    EXPECT_EQ(m->Annulars[1].SpanAngle, 30);
    // Neither the carried values nor the messages reach the site as changes or requests.
    EXPECT_TRUE(site.changes().isEmpty());
    EXPECT_TRUE(site.requests().isEmpty());

    // PanelBorderLight does nothing at all; the others without a carry-over only show.
    Put(*m, "PanelBorderLight", Variant(1.0));
    EXPECT_EQ(ui.count(), 0u);
    ui.answer(vbOK);
    // AnnularOuter has no carry-over. It only shows its message.
    Put(*m, "AnnularOuter", Variant(0.9));
    EXPECT_EQ(ui.count(), 1u);
    ui.clear();
    // Empty lists: the message only.
    Put(*m, "AnnularNum", Variant(std::int32_t(0)));
    Put(*m, "TicNum", Variant(std::int32_t(0)));
    // Forgets the changes the count setters above sent to the site.
    site.clear();
    ui.answer(vbOK);
    ui.answer(vbOK);
    Put(*m, "AnnularColor", Variant(std::int32_t(5)));
    Put(*m, "TicEndAngle", Variant(5.0));
    EXPECT_EQ(ui.count(), 2u);
    EXPECT_TRUE(m->Annulars.empty());
    EXPECT_TRUE(site.changes().isEmpty());
    // Detaches the site before the RecordingSite on the stack is destroyed.
    m->setSite(nullptr);
}

} // namespace
} // namespace vgk::meter
