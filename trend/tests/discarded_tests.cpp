// The properties kept from the Trend's earlier version: each keeps its id, reads as the empty
// value of its type and, set at run time or at design time, only shows the message that names
// its replacement, every time, storing, redrawing and reporting nothing.
#include "platform/automation/errors.h"
#include "platform/automation/stdpicture.h"
#include "platform/forms/msgbox.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/trace_find.h"
#include "trend/tests/data_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

// Kind groups the properties by the empty value their getter answers and by how a put hands them a
// value: Long and Colour both read as a Long zero, and only Picture is set by reference.
enum class Kind { Long, Colour, Double, Flag, Text, Picture };

// One discarded property: the name the dispatch table knows it by, the id it must keep, and the
// text the message names as its replacement.
struct Case {
    const char* name;
    std::int32_t id;
    Kind kind;
    const char* replacement; // as the message names it
};

// Every test walks this table. An entry added here goes through the id, accessor, empty-read and
// message checks, both at run time and in design.
const Case kCases[] = {
    {"XTicColor", 0x68030117, Kind::Colour, "TrackXTicColor"},
    {"GridMode", 0x68030116, Kind::Long, "XGridVisible and ScaleGridVisible"},
    {"GridColor", 0x68030115, Kind::Colour, "GridColorARGB"},
    {"SweepLineColor", 0x68030114, Kind::Colour, "SweepLineColorARGB"},
    {"SliderMode", 0x68030113, Kind::Long, "XSliderVisible and ScaleSliderVisible"},
    {"XBandColor", 0x68030112, Kind::Colour, "XBandColorARGB"},
    {"XBandPicture", 0x68030111, Kind::Picture, "XBandPictureFile"},
    {"TrackBandNum", 0x68030110, Kind::Long, "YBandNum"},
    {"TrackBandID", 0x6803010F, Kind::Long, "YBandID"},
    {"TrackBandColor", 0x6803010E, Kind::Colour, "YBandColor"},
    {"TrackBandPicture", 0x6803010D, Kind::Picture, "YBandPictureFile"},
    {"TrackBandStart", 0x6803010C, Kind::Double, "YBandStart"},
    {"TrackBandStop", 0x6803010B, Kind::Double, "YBandStop"},
    {"VarTrackID", 0x6803010A, Kind::Long, "VarScaleID"},
    {"VarLineColor", 0x68030109, Kind::Colour, "VarLineColorARGB"},
    {"VarDigitalColor", 0x68030108, Kind::Colour, "VarDigitalColorARGB"},
    {"TrackBackColor", 0x68030107, Kind::Colour, "TrackFillStartColor and TrackFillEndColor"},
    {"TrackBackPicture", 0x68030106, Kind::Picture, "TrackPictureFile"},
    {"TrackYMax", 0x68030105, Kind::Double, "ScaleMax"},
    {"TrackYMin", 0x68030104, Kind::Double, "ScaleMin"},
    {"TrackYDisplayMax", 0x68030103, Kind::Double, "ScaleDisplayMax"},
    {"TrackYDisplayMin", 0x68030102, Kind::Double, "ScaleDisplayMin"},
    {"TrackYMinorTicNum", 0x68030101, Kind::Long, "ScaleMinorTicNum"},
    {"TrackYMajorTicNum", 0x68030100, Kind::Long, "ScaleMajorTicNum"},
    {"TrackYTicMode", 0x680300FF, Kind::Long, "ScaleTicMode"},
    {"TrackYTicColor", 0x680300FE, Kind::Colour, "ScaleTicColor"},
    {"TrackYFontID", 0x680300FD, Kind::Long, "ScaleLabelFontID"},
    {"TrackYLabel", 0x680300FC, Kind::Flag, "ScaleLabelVisible"},
    {"TrackYLabelAlign", 0x680300FB, Kind::Long, "ScaleLabelAlignMode"},
    {"TrackYLabelOffset", 0x680300FA, Kind::Long, "ScaleLabelOffset"},
    {"TrackYLabelFormat", 0x680300F9, Kind::Text, "ScaleLabelFormat"},
    {"TrackInvert", 0x680300F8, Kind::Flag, "ScaleInvert"},
    {"TrackYDataType", 0x680300F7, Kind::Long, "ScaleDataType"},
    {"CursorColor", 0x680300F6, Kind::Colour, "CursorColorARGB"},
    {"DigitalFontID", 0x680300F5, Kind::Long, "VarDigitalFontID"},
};

// Builds the exact prompt: name, fixed sentence, then replacement, with no closing full stop. For
// TrackYMax it gives "TrackYMax property has already been discarded for this new version, please
// use ScaleMax".
QString MessageOf(const Case& k) {
    return QString::fromLatin1(k.name) +
           QStringLiteral(
               " property has already been discarded for this new version, please use ") +
           QString::fromLatin1(k.replacement);
}

// What the getter must answer, checked by type and value.
void ExpectEmptyValue(const Case& k, const Variant& v) {
    // A discarded colour must read as a plain Long zero, so it shares the Long branch. A picture
    // has no typed empty value and must read as Nothing.
    switch (k.kind) {
    case Kind::Long:
    case Kind::Colour:
        EXPECT_EQ(v.varType(), vbLong) << k.name;
        EXPECT_EQ(v.toLong(), 0) << k.name;
        break;
    case Kind::Double:
        EXPECT_EQ(v.varType(), vbDouble) << k.name;
        EXPECT_EQ(v.toDouble(), 0.0) << k.name;
        break;
    case Kind::Flag:
        EXPECT_EQ(v.varType(), vbBoolean) << k.name;
        EXPECT_EQ(v.toInteger(), VariantFalse) << k.name;
        break;
    case Kind::Text:
        EXPECT_EQ(v.varType(), vbString) << k.name;
        EXPECT_TRUE(v.toString().isEmpty()) << k.name;
        break;
    case Kind::Picture:
        EXPECT_TRUE(v.isNothing()) << k.name;
        break;
    }
}

// A value of the property's type, different from what it reads.
Variant SomeValue(Kind kind) {
    // Each value differs from the empty read (1, a nonzero colour, 3.5, true, a non-empty text). A
    // setter that stored it would therefore change the later read and the snapshot.
    switch (kind) {
    case Kind::Long:
        return Variant(std::int32_t(1));
    case Kind::Colour:
        return Variant(std::int32_t(0x00FF8040));
    case Kind::Double:
        return Variant(3.5);
    case Kind::Flag:
        return Variant::fromBoolean(VariantTrue);
    case Kind::Text:
        return Variant(QStringLiteral("0.00"));
    case Kind::Picture:
        // Pictures are put by reference with their own object, so the test never asks for a
        // Picture value. The empty Variant below only ends the function.
        break;
    }
    return Variant();
}

// Every readable value of the chart that is not an object, by id, an error as its code.
std::vector<std::pair<QString, Variant>> ReadableState(Chart& c) {
    // Snapshot compared before and after the puts. Only implemented, non-object getters are read,
    // in table order, so two snapshots of one chart line up entry by entry and compare with ==.
    std::vector<std::pair<QString, Variant>> state;
    for (const DispEntry& e : Trend::Table().entries()) {
        if (e.kind != DispKind::PropertyGet || !e.impl || e.type == vbObject) continue;
        Variant v;
        // A getter that throws leaves its error code in the snapshot instead. A property that
        // fails the same way both times still compares equal, and one failure does not end the
        // snapshot.
        try {
            v = c->invoke(e.id, DispKind::PropertyGet);
        } catch (const AutomationError& error) {
            v = Variant(error.hresult());
        }
        state.emplace_back(e.name, v);
    }
    return state;
}

TEST(TrendDiscarded, KeepTheirIdsAndAccessors) {
    const DispatchTable& table = Trend::Table();
    for (const Case& k : kCases) {
        const QString name = QString::fromLatin1(k.name);
        // The id must be the one listed, so existing scripts that bind by id keep working.
        EXPECT_EQ(table.idOfName(name), k.id) << k.name;
        const auto p = table.property(name);
        ASSERT_TRUE(p) << k.name;
        const bool picture = k.kind == Kind::Picture;
        // Every discarded property stays readable. Pictures are put by reference only, and all
        // others by value only.
        EXPECT_TRUE(p->canGet) << k.name;
        EXPECT_EQ(p->canPut, !picture) << k.name;
        EXPECT_EQ(p->canPutRef, picture) << k.name;
        if (k.kind == Kind::Colour) {
            EXPECT_EQ(p->typeName, QStringLiteral("OLE_COLOR")) << k.name;
        }
        if (picture) {
            EXPECT_EQ(p->typeName, QStringLiteral("StdPicture")) << k.name;
        }
    }
}

TEST(TrendDiscarded, ReadEmptyAndOnlyShowTheirMessageEachTimeTheyAreSet) {
    // Each case in each mode gets a fresh Chart, so nothing set or shown in one run can carry into
    // the next.
    for (const bool userMode : {true, false}) {
        for (const Case& k : kCases) {
            SCOPED_TRACE(::testing::Message()
                         << k.name << (userMode ? " at run time" : " in design"));
            Chart c(userMode);
            const QString name = QString::fromLatin1(k.name);
            // Reading by name and by id covers both lookup paths of the getter.
            ExpectEmptyValue(k, c->getProperty(name));
            ExpectEmptyValue(k, c->invoke(k.id, DispKind::PropertyGet));

            const auto before = ReadableState(c);
            // The site is cleared after the snapshot. Otherwise the report from that read would
            // fail the empty changes and requests checks after the puts.
            c.site.clear(); // reading VarLatestBufIndex reports itself
            test::ScriptedUi ui;
            // The test holds one reference to this picture. use_count back at 1 after the puts
            // shows the chart kept no copy.
            auto picture = std::make_shared<StdPicture>();
            // Every draw on the chart's image during the two puts lands in the trace, which must
            // stay empty.
            const DrawTrace trace = test::TraceOf(c->Image(), [&] {
                // Setting twice shows the message comes every time, not only on the first put.
                for (int time = 0; time < 2; ++time) {
                    // An answer is queued before each put so the scripted box has its reply. The
                    // count then grows by exactly one per put.
                    ui.answer(vbOK);
                    if (k.kind == Kind::Picture)
                        c->putRefProperty(name, Variant(std::shared_ptr<Dispatchable>(picture)));
                    else
                        c->putProperty(name, SomeValue(k.kind));
                    // A failed ASSERT returns only from the lambda, so the checks after TraceOf
                    // still run for this case.
                    ASSERT_EQ(ui.count(), std::size_t(time + 1));
                    EXPECT_EQ(ui.last().prompt, MessageOf(k));
                    // An OK-only box with an empty title is expected.
                    EXPECT_EQ(ui.last().style, vbOKOnly);
                    EXPECT_TRUE(ui.last().title.isEmpty());
                }
            });
            EXPECT_TRUE(trace.items.empty()) << "nothing is drawn";
            // The puts must cause no repaint, no change notice and no request on the site.
            EXPECT_EQ(c.site.repaintCount(), 0);
            EXPECT_TRUE(c.site.changes().isEmpty());
            EXPECT_TRUE(c.site.requests().isEmpty());
            EXPECT_EQ(picture.use_count(), 1) << "the picture is not kept";
            // The whole readable state, not just this property, must be unchanged.
            EXPECT_TRUE(ReadableState(c) == before) << "nothing is stored";
            ExpectEmptyValue(k, c->getProperty(name));
        }
    }
}

// A discarded setter must not forward its value to the property that replaced it.
TEST(TrendDiscarded, LeaveTheirReplacementsAsTheyWere) {
    Chart c;
    // ScaleMax is set to 25 first, so a TrackYMax put of 40 that reached ScaleMax would show.
    c->put_ScaleMax(25);
    test::ScriptedUi ui;
    // One answer for each of the two puts below.
    ui.answer(vbOK);
    ui.answer(vbOK);
    c->putProperty(QStringLiteral("VarTrackID"), Variant(std::int32_t(3)));
    c->putProperty(QStringLiteral("TrackYMax"), Variant(40.0));
    // The first prompt is spelled out in full, so a wrong wording in MessageOf cannot hide a wrong
    // message.
    EXPECT_EQ(ui.calls()[0].prompt,
              QStringLiteral("VarTrackID property has already been discarded for this new "
                             "version, please use VarScaleID"));
    // VarScaleID keeps 0, ScaleMax keeps 25, and TrackYMax still reads 0 after being given 40.
    EXPECT_EQ(c->getProperty(QStringLiteral("VarScaleID")).toLong(), 0);
    EXPECT_EQ(c->getProperty(QStringLiteral("ScaleMax")).toDouble(), 25);
    EXPECT_EQ(c->getProperty(QStringLiteral("TrackYMax")).toDouble(), 0);
}

} // namespace
} // namespace vgk::trend
