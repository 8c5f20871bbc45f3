// The Trend's property bag as its host sees it: what a chart saves (defaults left out, the keys in
// their order, values kept in log form as held), what a saved chart reads back, and bags the
// control did not write.
#include "platform/automation/dispatch.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/property_bag.h"
#include "shared/frame_bag.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "trend/tests/data_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

// A control re-created from a saved bag, as its host does it (load: ReadProperties, then Resize);
// an error the platform's Resize lets out reaches the host, which keeps the control.
struct Loaded {
    // Records what the control reports to its host while loading: the ambient font it hands out,
    // the repaints it is asked for and the properties marked changed. The picture test reads
    // `changed` and `repaintCount` from it.
    test::RecordingSite site;
    std::shared_ptr<Trend> t;
    // Holds the message of a std::exception that escaped `load`. It is empty when loading returned
    // normally, and the foreign-bag rows compare it with their `loadError`.
    QString error;
    QStringList events; // raised while loading

    // The site and the event sink are attached before `load`, so the ambient font (Courier New 12)
    // is there when the bag has no font entry. Every event raised during reading and the host's
    // Resize also lands in `events`.
    explicit Loaded(const PropertyBag& bag) {
        site.setAmbientFont(StdFont::create(QStringLiteral("Courier New"), 12.0));
        t = NewControl<Trend>();
        t->setSite(&site);
        // Only the event name is kept. The tests check that every event raised while loading is a
        // Resize, or that none is raised.
        t->advise([this](std::int32_t, const QString& name, std::span<Variant*>) {
            events << name;
        });
        // Loading works on a copy, so the bag given in stays as it was and can later be compared
        // against what the reloaded chart saves.
        PropertyBag copy = bag;
        // Only std::exception is caught. The control stays alive and inspectable after a failing
        // load, as a host keeps it.
        try {
            t->load(copy);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    // Detaches the site so the shared control no longer points at this object's `site` once the
    // Loaded goes away.
    ~Loaded() { t->setSite(nullptr); }
    // Copying is barred because the advise callback captures `this`: a copy would keep appending
    // to the original's `events`.
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    // Lets a test write `back->Field` for the loaded control, while `back.site`, `back.error` and
    // `back.events` stay reachable.
    Trend* operator->() const { return t.get(); }
};

// Builds a fresh bag from the control's `save`. The tests rely on it holding only the keys whose
// values differ from the tables' defaults, plus the first font.
PropertyBag Saved(Trend& t) {
    PropertyBag bag;
    t.save(bag);
    return bag;
}

// Keys come in the bag's own order, so comparing lists checks both which keys were written and
// their order.
QStringList Keys(const PropertyBag& bag) {
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    return keys;
}

// Entries are set in the order given. This is how a row builds a bag the control never wrote,
// including wrong types and counts that are no count.
PropertyBag BagOf(std::initializer_list<std::pair<const char*, Variant>> entries) {
    PropertyBag bag;
    for (const auto& [key, value] : entries)
        bag.set(QString::fromLatin1(key), value);
    return bag;
}

// Wraps a 32-bit value so it reaches the bag typed as a Long, the type the tables give counts and
// colours.
Variant L(std::int32_t v) {
    return Variant(v);
}
Variant S(const char* v) {
    return Variant(QString::fromUtf8(v));
}

// Three steps: a new chart saves just Font0; an empty bag loads to the tables' defaults and saves
// the same single key; an emptied font entry is refilled at save time.
TEST(TrendBag, ANewChartStoresOnlyItsFirstFont) {
    test::ScriptedUi ui;
    Chart c;
    const PropertyBag bag = Saved(*c.t);
    // The only key a new chart writes is its first font, stored as a font object.
    EXPECT_EQ(Keys(bag), QStringList{QStringLiteral("Font0")});
    EXPECT_TRUE(bag.find(QStringLiteral("Font0"))->toFont());

    // A bag without keys reads as the tables' defaults and saves the same way.
    Loaded back{PropertyBag()};
    // Each count and setting comes from the tables' defaults, because the empty bag supplies no
    // key at all.
    EXPECT_EQ(back->TrackNum, 1);
    EXPECT_EQ(back->ScaleNum, 1);
    EXPECT_EQ(back->VarNum, 1);
    EXPECT_EQ(back->CaptionNum, 0);
    EXPECT_EQ(back->FontNum, 1);
    EXPECT_EQ(back->XMax, 40);
    EXPECT_EQ(back->BufferSize, 1000);
    EXPECT_EQ(back->CursorWindowText, QStringLiteral("X:  Y:"));
    EXPECT_EQ(back->Scales[0].LabelFormat, QStringLiteral("##0.0"));
    EXPECT_EQ(back->Vars[0].LastX, -1);
    EXPECT_EQ(back->Frame.AutoRedraw, VariantTrue);
    EXPECT_EQ(back->get_BackColor(), StandardBackColor);
    // The one font entry is the container's ambient font set up in Loaded (Courier New, 12
    // points), not a default-attribute font.
    ASSERT_EQ(back->Fonts.size(), 1u); // the container's font
    EXPECT_EQ(back->Fonts[0]->get_Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(back->Fonts[0]->get_Size(), 12.0);
    // Saving the defaults-only chart writes nothing but Font0 again, so reading and writing agree
    // on what counts as default.
    EXPECT_EQ(Keys(Saved(*back.t)), QStringList{QStringLiteral("Font0")});
    // No message box was shown at any step.
    EXPECT_EQ(ui.count(), 0u);

    // An empty entry is first given a new font object of the default attributes, which stays.
    c->Fonts[0].reset();
    // Saving with an empty font entry creates a font object of default attributes. It is stored in
    // the bag and also stays in the control's list.
    const PropertyBag filled = Saved(*c.t);
    ASSERT_TRUE(c->Fonts[0]);
    // A default-constructed font is the reference for the default attributes; the size is
    // compared, not the ambient 12.
    const StdFont plain;
    const auto font = filled.find(QStringLiteral("Font0"))->toFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->get_Size(), plain.get_Size());
    EXPECT_EQ(c->Fonts[0]->get_Size(), plain.get_Size());
}

// One property set through the automation interface, with the selector of its list first.
struct Setting {
    const char* selector; // nullptr: a control-wide property
    // The item the selector is set to before the property is put or read.
    std::int32_t index;
    // The automation property name, put on the original chart and read back on the reloaded one.
    const char* name;
    // Put through `putProperty` and expected back unchanged through `getProperty`.
    Variant value;
};

// Round trip: set many properties through automation, save, load into a new control, read each one
// back and save again to an identical bag.
TEST(TrendBag, AChangedChartReadsBackEqualAndSavesTheSameBag) {
    test::ScriptedUi ui;
    test::TempDir dir;
    // A 4-pixel green picture file made for the track, legend and mark pictures; an empty path
    // means it could not be written.
    const QString picture = testing::SolidPictureFile(dir, "track.png", 4, Qt::green);
    ASSERT_FALSE(picture.isEmpty());
    // Order matters. Each count comes before the settings that select items under it (TrackNum 2
    // before TrackID 1), and each data type comes before the values it puts in log form. XDataType
    // 1 precedes XMax and AnnotationXValue; ScaleDataType 1 precedes ScaleMax.
    const std::vector<Setting> settings = {
        {nullptr, 0, "AutoRedraw", Variant(false)},
        {nullptr, 0, "BackGradientMode", L(5)},
        {nullptr, 0, "BorderWidth", L(3)},
        {nullptr, 0, "BorderColor", L(std::int32_t(0xFF112233u))},
        {nullptr, 0, "InLineStyle", L(1)},
        {nullptr, 0, "MousePointer", Variant(std::int16_t(2))},
        {nullptr, 0, "BackColor", L(0x00FF00)},
        {nullptr, 0, "XDataType", L(1)},
        {nullptr, 0, "XMax", Variant(100.0)},
        {nullptr, 0, "XLabelFormat", S("0.00")},
        {nullptr, 0, "CursorWindowText", S("T:")},
        {nullptr, 0, "StatEnabled", Variant(true)},
        {nullptr, 0, "TrackSeparation", Variant(0.2)},
        {nullptr, 0, "bufferSize", L(500)},
        {nullptr, 0, "TrackNum", L(2)},
        {"TrackID", 1, "TrackGradientMode", L(0)},
        {"TrackID", 1, "TrackPictureFile", Variant(picture)},
        {nullptr, 0, "ScaleNum", L(2)},
        {"ScaleID", 1, "ScaleDataType", L(1)},
        {"ScaleID", 1, "ScaleMax", Variant(10000.0)},
        {"ScaleID", 1, "ScaleTrackID", L(1)},
        {nullptr, 0, "VarNum", L(3)},
        {"VarID", 2, "VarLineWidth", L(4)},
        {"VarID", 1, "VarScaleID", L(1)},
        {nullptr, 0, "AnnotationNum", L(2)},
        {"AnnotationID", 1, "AnnotationText", S("Peak")},
        {"AnnotationID", 1, "AnnotationXValue", Variant(100.0)},
        {"AnnotationID", 1, "AnnotationScaleID", L(1)},
        {"AnnotationID", 0, "AnnotationYValue", Variant(2.5)},
        {"AnnotationID", 0, "AnnotationGradientMode", L(0)},
        {nullptr, 0, "LegendNum", L(2)},
        {"LegendID", 0, "LegendText", S("Flow")},
        {"LegendID", 1, "LegendPictureFile", Variant(picture)},
        {"LegendID", 1, "LegendX", Variant(-0.5)},
        {"LegendID", 1, "LegendTextAlign", L(1)},
        {nullptr, 0, "MarkNum", L(2)},
        {"MarkID", 0, "MarkPictureFile", Variant(picture)},
        {"MarkID", 1, "MarkShape", L(9)},
        {"MarkID", 1, "MarkYValue", Variant(-3.5)},
        {"MarkID", 1, "MarkShadowWidth", L(2)},
        {nullptr, 0, "YBandNum", L(1)},
        {"YBandID", 0, "YBandColor", L(std::int32_t(0xFF00FF00u))},
        {nullptr, 0, "XBandNum", L(2)},
        {nullptr, 0, "CaptionNum", L(2)},
        {"CaptionID", 1, "CaptionText", S("Hello")},
        {"CaptionID", 1, "CaptionAngle", Variant(30.0)},
        {nullptr, 0, "FontNum", L(3)},
    };
    // Sets the selector to the item's index first, so the property that follows addresses that
    // item; control-wide settings skip this.
    const auto select = [](Trend& t, const Setting& s) {
        if (s.selector) t.putProperty(QString::fromLatin1(s.selector), L(s.index));
    };
    Chart c;
    for (const Setting& s : settings) {
        select(*c.t, s);
        c->putProperty(QString::fromLatin1(s.name), s.value);
    }
    // Everything above is saved in one bag, which is then checked key by key and used for the
    // reload.
    const PropertyBag bag = Saved(*c.t);
    // Values kept in log form are stored as held.
    EXPECT_EQ(bag.find(QStringLiteral("XMax"))->toDouble(), 2);
    // ScaleMax put as 10000 on a log scale is held and saved as 4.
    EXPECT_EQ(bag.find(QStringLiteral("ScaleMax1"))->toDouble(), 4);
    EXPECT_EQ(bag.find(QStringLiteral("TrackPictureFile1"))->toString(), picture);
    // The size set through `bufferSize` is saved under the key "BufferSize".
    EXPECT_EQ(bag.find(QStringLiteral("BufferSize"))->toLong(), 500);

    // Reading must raise no error and show no message box.
    Loaded back(bag);
    EXPECT_EQ(back.error, QString());
    EXPECT_EQ(ui.count(), 0u);
    // After reading every selector is 0.
    EXPECT_EQ(back->TrackID, 0);
    EXPECT_EQ(back->ScaleID, 0);
    EXPECT_EQ(back->VarID, 0);
    EXPECT_EQ(back->YBandID, 0);
    EXPECT_EQ(back->CaptionID, 0);
    EXPECT_EQ(back->AnnotationID, 0);
    EXPECT_EQ(back->LegendID, 0);
    EXPECT_EQ(back->MarkID, 0);
    // Each setting is re-selected and read through the getter. Log values come back converted (2
    // shown as 100), so the comparison is against the value originally put.
    for (const Setting& s : settings) {
        select(*back.t, s);
        const Variant got = back->getProperty(QString::fromLatin1(s.name));
        EXPECT_TRUE(got.equals(s.value))
            << s.name << " " << s.index << ": " << got.toString().toStdString();
    }
    // Picture file names read from the bag are loaded into images for the track, legend and mark
    // that have them.
    EXPECT_TRUE(back->Tracks[1].PictureImage);
    EXPECT_TRUE(back->Legends[1].PictureImage);
    EXPECT_TRUE(back->Marks[0].PictureImage);
    // AnnotationXValue, put as 100 on the log x axis, is held and saved as 2 like XMax.
    EXPECT_EQ(bag.find(QStringLiteral("AnnotationXValue1"))->toDouble(), 2) << "as held";
    QString difference;
    // Saving the reloaded chart gives the same content as the first save. `difference` carries the
    // mismatch into the failure message.
    EXPECT_TRUE(bag.sameContent(Saved(*back.t), &difference)) << difference.toStdString();
}

// Key order follows the tables, not the order properties were set. The frame's BorderColor is
// written after BorderWidth but read after BackGradientMode.
TEST(TrendBag, KeysFollowTheTablesWithBorderColorWrittenAfterBorderWidth) {
    test::ScriptedUi ui;
    Chart c;
    c->putProperty(QStringLiteral("AutoRedraw"), Variant(false));
    c->putProperty(QStringLiteral("InLineStyle"), L(1));
    // BorderColor is set before BorderWidth here, yet it is saved after it.
    c->putProperty(QStringLiteral("BorderColor"), L(0x7F000001));
    c->putProperty(QStringLiteral("BorderWidth"), L(2));
    c->putProperty(QStringLiteral("BackGradientMode"), L(3));
    c->putProperty(QStringLiteral("XLabel"), Variant(false));
    c->putProperty(QStringLiteral("TrackNum"), L(2));
    c->putProperty(QStringLiteral("TrackID"), L(1));
    c->putProperty(QStringLiteral("TrackGradientMode"), L(0));
    c->putProperty(QStringLiteral("XBandNum"), L(1));
    c->putProperty(QStringLiteral("YBandNum"), L(1));
    c->putProperty(QStringLiteral("MarkNum"), L(1));
    c->putProperty(QStringLiteral("MarkShape"), L(2));
    c->putProperty(QStringLiteral("LegendNum"), L(2));
    c->putProperty(QStringLiteral("LegendID"), L(1));
    c->putProperty(QStringLiteral("LegendTextColor"), L(3));
    c->putProperty(QStringLiteral("LegendWidth"), L(30));
    c->putProperty(QStringLiteral("AnnotationNum"), L(1));
    c->putProperty(QStringLiteral("AnnotationText"), S("A"));
    c->putProperty(QStringLiteral("CaptionNum"), L(1));
    c->putProperty(QStringLiteral("CaptionText"), S("Hi"));
    const PropertyBag bag = Saved(*c.t);
    // Only non-default keys appear, list after list and item after item, each with its index
    // suffix. TrackStop0 and TrackStart1 are never set but appear: with two tracks their values no
    // longer match the one-track defaults. LegendWidth1 precedes LegendTextColor1 although it was
    // set later.
    EXPECT_EQ(Keys(bag),
              (QStringList{"AutoRedraw", "BackGradientMode", "BorderWidth", "BorderColor",
                           "InLineStyle", "XLabel", "TrackNum", "TrackStop0", "TrackGradientMode1",
                           "TrackStart1", "AnnotationNum", "AnnotationText0", "LegendNum",
                           "LegendWidth1", "LegendTextColor1", "MarkNum", "MarkShape0",
                           "YBandNum", "XBandNum", "CaptionNum", "CaptionText0", "Font0"}));
    // Saved values keep the tables' types: a Boolean for XLabel, Longs for the colour and the
    // caption count.
    EXPECT_EQ(bag.find(QStringLiteral("XLabel"))->type(), vbBoolean);
    EXPECT_EQ(bag.find(QStringLiteral("BorderColor"))->type(), vbLong);
    EXPECT_EQ(bag.find(QStringLiteral("CaptionNum"))->type(), vbLong);

    // Reading takes "BorderColor" right after "BackGradientMode".
    const QStringList read = bag::FrameKeysRead();
    const QStringList written = bag::FrameKeysWritten();
    ASSERT_EQ(read.size(), 19);
    EXPECT_EQ(read.indexOf("BorderColor"), read.indexOf("BackGradientMode") + 1);
    EXPECT_EQ(written.indexOf("BorderColor"), written.indexOf("BorderWidth") + 1);
    EXPECT_EQ(written.indexOf("InLineStyle"), written.indexOf("BorderColor") + 1);
    // Despite the different read order, the frame values and the caption come back as saved.
    Loaded back(bag);
    EXPECT_EQ(back->Frame.BorderColor, 0x7F000001);
    EXPECT_EQ(back->Frame.BorderWidth, 2);
    EXPECT_EQ(back->Captions[0].Text, QStringLiteral("Hi"));
    EXPECT_EQ(back->Captions[0].AlignMode, 4);
}

// Reading stores values of a log axis or log scale exactly as found in the bag. Only the getters
// convert them.
TEST(TrendBag, ReadingStoresLogValuesAsHeldAndConvertsNothing) {
    struct Row {
        const char* what;
        PropertyBag bag;
        const char* property;
        // Reads the member directly, bypassing the getter's conversion.
        std::function<double(const Trend&)> member;
        double stored; // the member as read
        double shown;  // the getter
    };
    const auto xMax = [](const Trend& t) { return t.XMax; };
    // Worked rows: with XDataType 1, XMax 2 is shown as 100 and XDisplayMin -1 as 0.1. ScaleMax 4
    // on a log scale shows 10000. On a linear axis, 2 stays 2 both ways.
    const std::vector<Row> rows = {
        {"x maximum", BagOf({{"XDataType", L(1)}, {"XMax", Variant(2.0)}}), "XMax", xMax, 2, 100},
        {"x display minimum", BagOf({{"XDataType", L(1)}, {"XDisplayMin", Variant(-1.0)}}),
         "XDisplayMin", [](const Trend& t) { return t.XDisplayMin; }, -1, 0.1},
        {"scale maximum", BagOf({{"ScaleDataType0", L(1)}, {"ScaleMax0", Variant(4.0)}}),
         "ScaleMax", [](const Trend& t) { return t.Scales.at(0).Max; }, 4, 10000},
        {"a linear x axis", BagOf({{"XMax", Variant(2.0)}}), "XMax", xMax, 2, 2},
    };
    // Each row loads into its own control under a fresh message-box guard; SCOPED_TRACE names the
    // row in failures.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        test::ScriptedUi ui;
        Loaded back(row.bag);
        EXPECT_EQ(row.member(*back.t), row.stored);
        // A tolerance is used because the getter's value is computed from the stored exponent.
        EXPECT_NEAR(back->getProperty(QString::fromLatin1(row.property)).toDouble(), row.shown,
                    1e-9);
    }
}

// Saved run-time state (pause, samples, the x span) is not restored. Reading gives empty rings of
// the stored size that continue from the stored LastX.
TEST(TrendBag, ReadingLeavesTheRunTimeStateFresh) {
    test::ScriptedUi ui;
    Chart c;
    c->putProperty(QStringLiteral("AutoRedraw"), Variant(false));
    c->putProperty(QStringLiteral("bufferSize"), L(500));
    c->putProperty(QStringLiteral("XMin"), Variant(5.0));
    c->putProperty(QStringLiteral("XDisplayMax"), Variant(30.0));
    c->putProperty(QStringLiteral("VarNum"), L(3));
    // Four samples go into variable 0's ring before saving; none of them may survive reading.
    for (int i = 0; i < 4; ++i)
        c->AddY(0, 1.0 + i);
    c->putProperty(QStringLiteral("Pause"), Variant(true));
    // LastX is set directly on variable 1 so the saved value can be traced through the reload.
    c->Vars[1].LastX = 57;
    const PropertyBag bag = Saved(*c.t);
    // VarLastX is part of the saved state, unlike the ring contents.
    EXPECT_EQ(bag.find(QStringLiteral("VarLastX1"))->toDouble(), 57);

    Loaded back(bag);
    // The pause is off after reading, even though the chart was paused when saved.
    EXPECT_EQ(back->Pause, VariantFalse);
    // XMin keeps the saved 5, while XMinSetting and XSpan read as 0.
    EXPECT_EQ(back->XMin, 5);
    EXPECT_EQ(back->XMinSetting, 0);
    EXPECT_EQ(back->XSpan, 0);
    ASSERT_EQ(back->Vars.size(), 3u);
    // Every variable's ring is empty: nothing written and no wrap.
    for (const VarRecord& v : back->Vars) { // empty rings ...
        EXPECT_EQ(v.WriteIndex, 0);
        EXPECT_EQ(v.Wrapped, VariantFalse);
    }
    double x = 0, y = 0;
    EXPECT_EQ(back->BufferSize, 500); // ... of the stored size
    // The first sample after reading follows the LastX read.
    EXPECT_EQ(back->AddY(1, 2.0), 1);
    ASSERT_EQ(back->GetXYValueFromBuf(1, 1, x, y), 1);
    EXPECT_EQ(x, 58);
    EXPECT_EQ(y, 2);
}

// Every key of a one-track chart at the tables' default, typed as the tables give it.
PropertyBag EveryKeyAtItsDefault() {
    // Each key is typed as the tables give it (Long, Double, Boolean, String or Integer), so the
    // test also checks that defaults of the right type are recognised as defaults.
    const std::pair<const char*, Variant> keys[] = {
        {"Enabled", Variant(true)},
        {"MousePointer", Variant(std::int16_t(0))},
        {"BackColor", L(std::int32_t(0x8000000Fu))},
        {"AutoRedraw", Variant(true)},
        {"BackPictureFile", S("")},
        {"BackTransparent", Variant(false)},
        {"BackFillStartColor", L(std::int32_t(0xFFF0F0F0u))},
        {"BackFillEndColor", L(std::int32_t(0xFFA9A9A9u))},
        {"BackGradientMode", L(2)},
        {"BorderColor", L(std::int32_t(0xFFA9A9A9u))},
        {"BorderLight", L(std::int32_t(0xFFD3D3D3u))},
        {"BorderShadow", L(std::int32_t(0xFF000000u))},
        {"BorderWidth", L(0)},
        {"InLineStyle", L(2)},
        {"InLineWidth", L(5)},
        {"OutLineStyle", L(1)},
        {"OutLineWidth", L(10)},
        {"BorderGradientMode", L(4)},
        {"BorderShape", L(0)},
        {"BorderMode", L(0)},
        {"GraphicSmooth", L(2)},
        {"Effect", L(0)},
        {"Orientation", L(0)},
        {"Direction", L(0)},
        {"AreaLeft", Variant(0.11)},
        {"AreaRight", Variant(0.95)},
        {"AreaTop", Variant(0.08)},
        {"AreaBottom", Variant(0.89)},
        {"BufferSize", L(1000)},
        {"XDataType", L(0)},
        {"XMax", Variant(40.0)},
        {"XMin", Variant(0.0)},
        {"XDisplayMax", Variant(40.0)},
        {"XDisplayMin", Variant(0.0)},
        {"XMajorTicNum", L(5)},
        {"XMinorTicNum", L(4)},
        {"XLabelColor", L(std::int32_t(0xFF0000FFu))},
        {"XLabel", Variant(true)},
        {"XLabelAlign", L(2)},
        {"XLabelOffset", L(0)},
        {"XLabelFormat", S("##0")},
        {"XFontID", L(0)},
        {"MajorTicLen", L(7)},
        {"MinorTicLen", L(4)},
        {"XGridVisible", Variant(true)},
        {"GridStyle", L(2)},
        {"GridColorARGB", L(std::int32_t(0xFFD3D3D3u))},
        {"GridMove", Variant(true)},
        {"GridFore", Variant(false)},
        {"DisplayMode", L(0)},
        {"SweepLineColorARGB", L(std::int32_t(0xFF000000u))},
        {"SweepLineWidth", L(1)},
        {"DigitalStyle", L(0)},
        {"DigitalDecimals", L(1)},
        {"EnableTrackSizing", Variant(true)},
        {"EnablePanning", Variant(true)},
        {"XSliderVisible", Variant(true)},
        {"StatEnabled", Variant(false)},
        {"CursorMode", L(0)},
        {"CursorColorARGB", L(std::int32_t(0xFF000000u))},
        {"CursorWidth", L(2)},
        {"CursorStyle", L(0)},
        {"CursorWindowText", S("X:  Y:")},
        {"CursorWindowTextFontID", L(0)},
        {"CursorWindowTextColor", L(std::int32_t(0xFF000000u))},
        {"CursorWindowBackFillStartColor", L(std::int32_t(0xFFFFFFE0u))},
        {"CursorWindowBackFillEndColor", L(std::int32_t(0xFF000000u))},
        {"CursorWindowBackGradientMode", L(0)},
        {"CursorWindowBorderColor", L(std::int32_t(0xFF000000u))},
        {"CursorWindowBorderWidth", L(1)},
        {"CursorWindowShadowWidth", L(1)},
        {"TrackSeparation", Variant(0.1)},
        {"TrackBorder", L(1)},
        {"TrackNum", L(1)},
        {"TrackFillStartColor0", L(std::int32_t(0xFF87CEEBu))},
        {"TrackFillEndColor0", L(std::int32_t(0xFF000000u))},
        {"TrackGradientMode0", L(4)},
        {"TrackPictureFile0", S("")},
        {"TrackXTicMode0", L(1)},
        {"TrackXTicColor0", L(std::int32_t(0xFF0000FFu))},
        {"TrackXTicOffset0", L(5)},
        {"TrackXTicLineStyle0", L(2)},
        {"TrackStart0", Variant(0.0)},
        {"TrackStop0", Variant(1.0)},
        {"ScaleNum", L(1)},
        {"ScaleStart0", Variant(0.0)},
        {"ScaleStop0", Variant(1.0)},
        {"ScaleDataType0", L(0)},
        {"ScaleMax0", Variant(10.0)},
        {"ScaleMin0", Variant(-10.0)},
        {"ScaleDisplayMax0", Variant(10.0)},
        {"ScaleDisplayMin0", Variant(-10.0)},
        {"ScaleTicColor0", L(std::int32_t(0xFF000000u))},
        {"ScaleTicOffset0", L(5)},
        {"ScaleTicMode0", L(0)},
        {"ScaleTicLineStyle0", L(2)},
        {"ScaleLabelColor0", L(std::int32_t(0xFF000000u))},
        {"ScaleLabelFontID0", L(0)},
        {"ScaleLabelAlignMode0", L(2)},
        {"ScaleLabelOffset0", L(0)},
        {"ScaleLabelFormat0", S("##0.0")},
        {"ScaleLabelVisible0", Variant(true)},
        {"ScaleInvert0", Variant(false)},
        {"ScaleMajorTicNum0", L(5)},
        {"ScaleMinorTicNum0", L(4)},
        {"ScaleTicVisible0", Variant(true)},
        {"ScaleGridVisible0", Variant(true)},
        {"ScaleSliderVisible0", Variant(true)},
        {"ScaleTrackID0", L(0)},
        {"VarNum", L(1)},
        {"VarScaleID0", L(0)},
        {"VarGraphType0", L(0)},
        {"VarAreaFill0", Variant(false)},
        {"VarSetPointValue0", Variant(0.0)},
        {"VarLineColorARGB0", L(std::int32_t(0xFF000000u))},
        {"VarLineWidth0", L(1)},
        {"VarVisible0", Variant(true)},
        {"VarPointSize0", L(3)},
        {"VarPointShape0", L(1)},
        {"VarPointBorderWidth0", L(0)},
        {"VarPointBorderColor0", L(std::int32_t(0xFF000000u))},
        {"VarPointFillStartColor0", L(std::int32_t(0xFFFFFF00u))},
        {"VarPointFillEndColor0", L(std::int32_t(0xFF000000u))},
        {"VarPointGradientMode0", L(0)},
        {"VarPointShadowWidth0", L(0)},
        {"VarDigitalFontID0", L(0)},
        {"VarDigitalX0", Variant(0.5)},
        {"VarDigitalY0", Variant(0.5)},
        {"VarDigitalColorARGB0", L(std::int32_t(0xFF000000u))},
        {"VarDeltaX0", Variant(1.0)},
        {"VarLastX0", Variant(-1.0)},
        {"AnnotationNum", L(0)},
        {"LegendNum", L(0)},
        {"MarkNum", L(0)},
        {"YBandNum", L(0)},
        {"XBandNum", L(0)},
        {"CaptionNum", L(0)},
        {"FontNum", L(1)},
    };
    PropertyBag bag;
    // MouseIcon is added as a null entry ahead of the table keys.
    bag.set(QStringLiteral("MouseIcon"), Variant(nullptr));
    for (const auto& [key, value] : keys)
        bag.set(QString::fromLatin1(key), value);
    return bag;
}

// A bag holding every key at its default must read to a chart indistinguishable, through every
// parameterless getter, from a new one. It must then save at most Font0.
TEST(TrendBag, EveryKeyAtItsDefaultReadsAsANewChartAndSavesNothing) {
    test::ScriptedUi ui;
    const PropertyBag bag = EveryKeyAtItsDefault();
    // 139 entries: the 138 table keys plus MouseIcon.
    ASSERT_EQ(bag.count(), 139u);
    Loaded back(bag);
    EXPECT_EQ(back.error, QString());
    // A freshly made chart is the reference for every getter.
    Chart fresh;
    int compared = 0;
    // Only parameterless property gets are compared; indexed getters and methods are skipped.
    for (const DispEntry& e : Trend::Table().entries()) {
        if (e.kind != DispKind::PropertyGet || !e.params.empty()) continue;
        // Fonts aside, and the handles each instance has of its own.
        if (QStringList{"Font", "MouseIcon", "hWnd", "hDC", "Image"}.contains(e.name)) continue;
        Variant a, b;
        QString failA, failB;
        // Each getter is called inside its own try, so a getter that throws on both controls
        // counts as a match when the messages agree.
        try {
            a = back->getProperty(e.name);
        } catch (const std::exception& x) {
            failA = QString::fromUtf8(x.what());
        }
        try {
            b = fresh->getProperty(e.name);
        } catch (const std::exception& x) {
            failB = QString::fromUtf8(x.what());
        }
        EXPECT_EQ(failA, failB) << e.name.toStdString();
        EXPECT_TRUE(a.equals(b)) << e.name.toStdString() << ": " << a.toString().toStdString()
                                 << " against " << b.toString().toStdString();
        ++compared;
    }
    // More than 200 getters must have been compared, so the comparison cannot pass by skipping the
    // table.
    EXPECT_GT(compared, 200);
    const QStringList saved = Keys(Saved(*back.t));
    // Saving that chart writes nothing, or only the first font.
    EXPECT_TRUE(saved.isEmpty() || saved == QStringList{QStringLiteral("Font0")}) << saved.join(' ').toStdString();
}

// A picture set as MouseIcon is saved into the bag, read back pixel for pixel, and dropped from
// the bag once cleared.
TEST(TrendBag, AMouseIconGoesToTheBagAndComesBack) {
    test::ScriptedUi ui;
    Chart c;
    // Magenta with one black pixel at (3, 5), so the round trip is checked on image content and
    // not just on presence.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::magenta);
    icon.setPixelColor(3, 5, Qt::black);
    c->putref_MouseIcon(StdPicture::create(icon, vbPicTypeIcon));
    c->put_MousePointer(99);
    const PropertyBag bag = Saved(*c.t);
    // The icon is written as a MouseIcon key once set.
    ASSERT_TRUE(bag.contains(QStringLiteral("MouseIcon")));
    Loaded back(bag);
    ASSERT_TRUE(back->get_MouseIcon());
    EXPECT_EQ(back->get_MouseIcon()->image().pixelColor(3, 5), QColor(Qt::black));
    EXPECT_EQ(back->get_MousePointer(), 99);
    QString difference;
    // The reloaded chart saves the same bag, icon included.
    EXPECT_TRUE(bag.sameContent(Saved(*back.t), &difference)) << difference.toStdString();
    // With the icon cleared, MouseIcon is no longer written.
    c->putref_MouseIcon(nullptr);
    EXPECT_FALSE(Saved(*c.t).contains(QStringLiteral("MouseIcon")));
}

// Run-time values (the cursor, click tracks, broken points, the library description, the candle
// samples) are not restored by reading. The boxes of items and the cursor cache are computed
// afresh by the layout and drawing done during load.
TEST(TrendBag, ReadingLeavesItemBoxesDrawnAndRunTimeValuesAsInitialised) {
    test::ScriptedUi ui;
    Chart c;
    c->putProperty(QStringLiteral("AutoRedraw"), Variant(false));
    c->putProperty(QStringLiteral("CursorMode"), L(1));
    c->putProperty(QStringLiteral("CursorX"), Variant(12.0));
    c->putProperty(QStringLiteral("VarGraphType"), L(4));
    c->putProperty(QStringLiteral("LegendNum"), L(1));
    c->putProperty(QStringLiteral("MarkNum"), L(1));
    c->putProperty(QStringLiteral("MarkXValue"), Variant(20.0));
    c->putProperty(QStringLiteral("AnnotationNum"), L(1));
    c->putProperty(QStringLiteral("AnnotationXValue"), Variant(20.0));
    c->putProperty(QStringLiteral("CaptionNum"), L(1));
    c->putProperty(QStringLiteral("LibraryDescription"), S("mine"));
    // The buffers are cleared before the candle and broken point are added, so only those run-time
    // values are in play.
    c->ClearAllBuf();
    c->AddYCandleData(0, 45000, 1, 2, 3, 0);
    c->AddBrokenPoint(0, 1);
    c->ClickTrackID = 1;
    c->CursorTrackID = 1;
    const PropertyBag bag = Saved(*c.t);

    Loaded back(bag);
    // A newly made control is the reference for what run-time values look like before any use.
    const auto initialised = NewControl<Trend>();
    EXPECT_EQ(back->CursorX, initialised->CursorX);
    EXPECT_EQ(back->CursorY, initialised->CursorY);
    EXPECT_EQ(back->CursorTrackID, initialised->CursorTrackID);
    EXPECT_EQ(back->ClickTrackID, initialised->ClickTrackID);
    EXPECT_EQ(back->get_LibraryDescription(), QString());
    // Broken points added before saving are gone after reading.
    EXPECT_TRUE(back->BrokenPoints.empty());
    // The candle store exists at run time, empty.
    ASSERT_TRUE(back->CandleCloses.allocated());
    EXPECT_EQ(back->Vars[0].WriteIndex, 0);
    EXPECT_EQ(back->CandleCloses.at(0, 0), 0);
    // The cursor cache has the control's size.
    ASSERT_TRUE(back->CursorCacheDC);
    // The cursor cache matches the control's drawing surface in both dimensions.
    EXPECT_EQ(back->CursorCacheDC->width(), back->SurfaceWidth());
    EXPECT_EQ(back->CursorCacheDC->height(), back->SurfaceHeight());
    // Layout and drawing computed the rectangles.
    EXPECT_GT(back->Tracks[0].PlotRect.Width, 0);
    EXPECT_GT(back->Scales[0].LabelRect.Height, 0);
    // The legend's box is the same fixed rectangle the foreign-bag test expects for a drawable
    // legend.
    EXPECT_EQ(back->Legends[0].HitRect, (RectI{100, 100, 20, 10}));
    EXPECT_GT(back->Marks[0].HitRect.Width, 0);
    EXPECT_GT(back->Annotations[0].HitRect.Width, 0);
    EXPECT_GT(back->Captions[0].HitRect.Width, 0);
}

// A picture read during load adds exactly one repaint, and only when AutoRedraw is on. A bag
// without tracks makes the host's Resize do nothing at all.
TEST(TrendBag, PicturesRedrawWhileTheirListIsReadAndNoTrackMeansNoResize) {
    test::TempDir dir;
    const QString picture = testing::SolidPictureFile(dir, "p.png", 4, Qt::green);
    ASSERT_FALSE(picture.isEmpty());
    // Loads a bag with the given AutoRedraw and optional picture key. It checks that the site saw
    // the property change under the key's name minus its index digit ("TrackPictureFile0" gives
    // "TrackPictureFile"), and that every event raised was Resize. It returns the repaint count.
    const auto repaints = [&](bool autoRedraw, const char* key) {
        test::ScriptedUi ui;
        PropertyBag bag = BagOf({{"AutoRedraw", Variant(autoRedraw)}});
        if (key) bag.set(QString::fromLatin1(key), Variant(picture));
        Loaded back(bag);
        if (key) {
            EXPECT_TRUE(back.site.changed(QString::fromLatin1(key).chopped(1))) << key;
        }
        EXPECT_EQ(back.events.count(QStringLiteral("Resize")), back.events.size());
        EXPECT_GE(back.events.size(), 1);
        return back.site.repaintCount();
    };
    // Baseline: the repaints a plain load causes with AutoRedraw on and no picture.
    const int plain = repaints(true, nullptr);
    // With AutoRedraw off, reading a track picture adds no repaint.
    EXPECT_EQ(repaints(false, "TrackPictureFile0"), plain) << "no redraw without AutoRedraw";
    // For each picture list, a bag with one item and its picture must give the baseline plus one
    // repaint. AutoRedraw is left at its default there.
    for (const char* key : {"TrackPictureFile0", "LegendPictureFile0", "MarkPictureFile0",
                            "YBandPictureFile0", "XBandPictureFile0"}) {
        PropertyBag counted;
        std::string what = key;
        // `rfind(prefix, 0) == 0` tests for a prefix. Every list but tracks starts empty, so its
        // count is set to 1 for the picture key to be read.
        if (what.rfind("Legend", 0) == 0) counted.set(QStringLiteral("LegendNum"), L(1));
        if (what.rfind("Mark", 0) == 0) counted.set(QStringLiteral("MarkNum"), L(1));
        if (what.rfind("YBand", 0) == 0) counted.set(QStringLiteral("YBandNum"), L(1));
        if (what.rfind("XBand", 0) == 0) counted.set(QStringLiteral("XBandNum"), L(1));
        test::ScriptedUi ui;
        counted.set(QString::fromLatin1(key), Variant(picture));
        Loaded back(counted);
        EXPECT_EQ(back.site.repaintCount(), plain + 1) << key;
    }

    // Without a track the resize handler neither lays out nor draws nor raises Resize.
    test::ScriptedUi ui;
    // TrackNum 0 reads as no tracks. Afterwards nothing has been repainted, no event has been
    // raised and no error has escaped.
    Loaded none(BagOf({{"TrackNum", L(0)}}));
    EXPECT_EQ(none->TrackNum, 0);
    EXPECT_TRUE(none->Tracks.empty());
    EXPECT_EQ(none.site.repaintCount(), 0);
    EXPECT_TRUE(none.events.isEmpty());
    EXPECT_EQ(none.error, QString());
}

// A bag the control did not write: what it holds, the messages it shows, what the chart holds.
struct Hostile {
    // Names the row in the failure trace.
    const char* what;
    PropertyBag bag;
    // Prompts of the message boxes expected during loading, in order; one OK answer is queued for
    // each.
    QStringList messages;
    // Checks run on the loaded control after the shared checks on errors and messages.
    std::function<void(Trend&)> check;
    QString loadError = {}; // what the host's own Resize lets out
};

// Each bag here holds counts, types or values the control never writes. Loading must end with
// bounded lists, only the listed messages and only the listed error. The chart must then save
// cleanly.
TEST(TrendBag, ForeignBagsLoadWithoutCrashOrUnboundedAllocation) {
    const QString missing = QStringLiteral("/nonexistent/vgk/gone.png");
    const std::vector<Hostile> rows = {
        {"huge track count",
         BagOf({{"TrackNum", L(std::numeric_limits<std::int32_t>::max())},
                {"TrackFillStartColor0", L(5)}}),
         {},
         [](Trend& t) {
             // A count of int32 max is refused: no tracks are allocated and TrackNum ends at 0,
             // while the scales keep their default count of 1.
             EXPECT_EQ(t.TrackNum, 0);
             EXPECT_TRUE(t.Tracks.empty());
             EXPECT_EQ(t.ScaleNum, 1);
         }},
        {"negative and unreadable counts",
         BagOf({{"VarNum", L(-7)},
                {"ScaleNum", S("many")},
                {"CaptionNum", L(-1)},
                {"FontNum", Variant(1e300)}}),
         {},
         [](Trend& t) {
             // Negative, non-numeric and overflowing counts all leave their lists empty with a
             // count of 0.
             EXPECT_EQ(t.VarNum, 0);
             EXPECT_TRUE(t.Vars.empty());
             EXPECT_EQ(t.ScaleNum, 0);
             EXPECT_TRUE(t.Scales.empty());
             EXPECT_EQ(t.CaptionNum, 0);
             EXPECT_EQ(t.FontNum, 0);
         }},
        {"counts above their limits leave their lists as they were",
         BagOf({{"CaptionNum", L(5000)},
                {"FontNum", L(99)},
                {"XBandNum", L(51)},
                {"XBandStart0", Variant(3.0)},
                {"YBandNum", L(2)}}),
         {},
         [](Trend& t) {
             // Counts above their limits are refused and each list keeps its earlier state.
             // YBandNum 2 is within its limit and takes effect.
             EXPECT_EQ(t.CaptionNum, 0);
             EXPECT_TRUE(t.Captions.empty());
             EXPECT_EQ(t.FontNum, 0);
             EXPECT_EQ(t.XBandNum, 0);
             EXPECT_TRUE(t.XBands.empty());
             EXPECT_EQ(t.YBands.size(), 2u);
         }},
        {"items from blank records with the tables' defaults",
         BagOf({{"ScaleNum", L(2)},
                {"ScaleMax1", Variant(50.0)},
                {"TrackNum", L(3)},
                {"TrackFillStartColor3", L(5)}}),
         {},
         [](Trend& t) {
             // Items created by a count start from blank records filled with the tables' defaults.
             // Only the keys present change them: scale 1 gets Max 50 but keeps Min -10.
             ASSERT_EQ(t.Scales.size(), 2u);
             EXPECT_EQ(t.Scales[1].Max, 50);
             EXPECT_EQ(t.Scales[1].Min, -10);
             EXPECT_EQ(t.Scales[0].Max, 10);
             EXPECT_EQ(t.Scales[1].LabelFormat, QStringLiteral("##0.0"));
             // Track 3 does not exist among three tracks (0 to 2), so TrackFillStartColor3 is
             // ignored and track 2 keeps the default colour.
             ASSERT_EQ(t.Tracks.size(), 3u); // a key past the count is never read
             EXPECT_EQ(t.Tracks[2].FillStartColor, std::int32_t(0xFF87CEEBu));
         }},
        {"overlay counts that are no count",
         BagOf({{"LegendNum", S("many")}, {"MarkNum", L(-7)}, {"AnnotationNum", L(500)}}),
         {},
         [](Trend& t) {
             // Overlay counts that are non-numeric, negative or above their limit all read as 0
             // with empty lists.
             EXPECT_EQ(t.LegendNum, 0);
             EXPECT_TRUE(t.Legends.empty());
             EXPECT_EQ(t.MarkNum, 0);
             EXPECT_TRUE(t.Marks.empty());
             EXPECT_EQ(t.AnnotationNum, 0);
             EXPECT_TRUE(t.Annotations.empty());
         }},
        {"overlays off every list and every pixel",
         BagOf({{"MarkNum", L(3)},
                {"MarkScaleID0", L(99)},
                {"MarkWidth0", L(std::numeric_limits<std::int32_t>::max())},
                {"MarkShape1", L(77)},
                {"MarkXValue1", Variant(std::nan(""))},
                {"MarkYValue2", Variant(1e300)},
                {"MarkShadowWidth2", L(std::numeric_limits<std::int32_t>::max())},
                {"AnnotationNum", L(2)},
                {"AnnotationTextFontID0", L(-4)},
                {"AnnotationXOffset0", L(std::numeric_limits<std::int32_t>::min())},
                {"AnnotationScaleID1", L(-1)},
                {"LegendNum", L(2)},
                {"LegendX0", Variant(1e300)},
                {"LegendTextFontID1", L(50)},
                {"LegendTextXOffset1", L(std::numeric_limits<std::int32_t>::max())}}),
         {},
         [](Trend& t) {
             // The out-of-range ScaleID 99 is stored as read; drawing resets it to 0. The mark
             // still gets an empty box.
             EXPECT_EQ(t.Marks[0].ScaleID, 0) << "drawing repaired it";
             EXPECT_EQ(t.Marks[0].HitRect, RectI{});
             // The negative font index ends at 0. The annotation's extreme offset leaves it
             // unplaced with an empty box.
             EXPECT_EQ(t.Annotations[0].TextFontID, 0);
             EXPECT_EQ(t.Annotations[0].HitRect, RectI{}) << "could not be placed";
             EXPECT_EQ(t.Annotations[1].ScaleID, 0);
             // Annotation 1's ScaleID of -1 is reset to 0, and it is then drawn on that scale.
             EXPECT_GT(t.Annotations[1].HitRect.Width, 0) << "drawn on scale 0";
             // The legend at x 1e300 gets an empty box. Legend 1 has its font index 50 reset to 0
             // and still gets the fixed box.
             EXPECT_EQ(t.Legends[0].HitRect, RectI{});
             EXPECT_EQ(t.Legends[1].TextFontID, 0);
             EXPECT_EQ(t.Legends[1].HitRect, (RectI{100, 100, 20, 10}));
         }},
        {"a caption count stored as a Long",
         BagOf({{"CaptionNum", L(7)}}),
         {},
         [](Trend& t) { EXPECT_EQ(t.CaptionNum, 7); }},
        {"values of the wrong type",
         BagOf({{"XMax", S("abc")},
                {"XLabel", S("maybe")},
                {"MousePointer", L(70000)},
                {"Enabled", S("no")},
                {"BorderWidth", Variant(1e300)},
                {"ScaleMax0", S("x")},
                {"Font0", S("Arial")}}),
         {},
         [](Trend& t) {
             // Values of the wrong type read as a zero of the member's type: XMax 0, XLabel false,
             // BorderWidth 0. MousePointer 70000 also gives 0.
             EXPECT_EQ(t.XMax, 0);
             EXPECT_EQ(t.XLabel, VariantFalse);
             EXPECT_EQ(t.get_MousePointer(), 0);
             // Enabled given as "no" leaves the control enabled.
             EXPECT_TRUE(t.get_Enabled());
             EXPECT_EQ(t.Frame.BorderWidth, 0);
             // ScaleMax0 as "x" reads as 0, while the scale's Min keeps its default of -10.
             EXPECT_EQ(t.Scales[0].Max, 0);
             EXPECT_EQ(t.Scales[0].Min, -10);
             // The entry was left empty; drawing then filled it with a font of the default
             // attributes, not the ambient one.
             ASSERT_EQ(t.Fonts.size(), 1u);
             // The font entry may stay empty after reading a string. When drawing filled it, the
             // new font has the default name, not the ambient Courier New.
             if (t.Fonts[0]) {
                 EXPECT_EQ(t.Fonts[0]->get_Name(), StdFont().get_Name());
             }
         }},
        {"a store too large",
         BagOf({{"BufferSize", L(2000000000)}, {"VarNum", L(1000)}}),
         {Trend::AllocateMemoryErrorText()},
         [](Trend& t) {
             // A store too large to allocate shows the memory message once but keeps the count
             // read. AddY then accepts no sample and returns 0.
             EXPECT_EQ(t.VarNum, 1000);
             EXPECT_EQ(t.AddY(0, 1.0), 0);
         }},
        {"missing pictures",
         BagOf({{"BackPictureFile", Variant(missing)}, {"TrackPictureFile0", Variant(missing)}}),
         {missing + " does not exist", missing + " does not exist"},
         [](Trend& t) {
             // Each missing picture file shows one message, and its file name is cleared so it is
             // not saved again.
             EXPECT_TRUE(t.Frame.BackPictureFile.isEmpty());
             EXPECT_TRUE(t.Tracks[0].PictureFile.isEmpty());
             EXPECT_FALSE(t.Tracks[0].PictureImage);
         }},
        {"indexes and settings out of range",
         BagOf({{"VarScaleID0", L(-4)},
                {"VarGraphType0", L(77)},
                {"VarDigitalFontID0", L(12)},
                {"Orientation", L(9)},
                {"XDisplayMax", Variant(std::nan(""))},
                {"CursorMode", L(1)}}),
         {},
         [](Trend& t) {
             // Indexes and modes out of range are stored as read. CursorMode 1 still gets its
             // cursor cache built.
             EXPECT_EQ(t.Vars[0].ScaleID, -4);
             EXPECT_EQ(t.Orientation, 9);
             EXPECT_TRUE(t.CursorCacheDC);
         }},
        // A scale on a track that does not exist: stored as read; the layout's own check
        // refuses it at the host's Resize.
        {"a scale on a missing track",
         BagOf({{"ScaleTrackID0", L(99)}}),
         {},
         [](Trend& t) {
             // Reading keeps TrackID 99; the error that follows comes from the host's Resize and
             // is compared with the row's loadError.
             EXPECT_EQ(t.Scales[0].TrackID, 99);
             EXPECT_EQ(t.VarNum, 1);
         },
         QStringLiteral("Subscript out of range")},
        // The layout's own overflow: reading goes on past it, the host's Resize reports it.
        {"a plot area beyond any pixel",
         BagOf({{"AreaLeft", Variant(1e300)}}),
         {},
         [](Trend& t) {
             // The oversized area value is kept as read, and the rest of the bag still loads with
             // its defaults.
             EXPECT_EQ(t.AreaLeft, 1e300);
             EXPECT_EQ(t.TrackNum, 1);
             EXPECT_EQ(t.BufferSize, 1000);
         },
         QStringLiteral("Overflow")},
    };
    // Each row gets its own message-box guard, with one OK answer queued per expected prompt, so
    // no box is left waiting.
    for (const Hostile& row : rows) {
        SCOPED_TRACE(row.what);
        test::ScriptedUi ui;
        for (int i = 0; i < row.messages.size(); ++i)
            ui.answer(vbOK);
        Loaded back(row.bag);
        EXPECT_EQ(back.error, row.loadError);
        QStringList shown;
        // The prompts of all boxes shown during loading, in the order they appeared.
        for (const auto& call : ui.calls())
            shown << call.prompt;
        EXPECT_EQ(shown, row.messages);
        row.check(*back.t);
        // The chart saves what it holds; an emptied font entry gets a new font object.
        const PropertyBag again = Saved(*back.t);
        if (back->FontNum >= 1) {
            const Variant* font = again.find(QStringLiteral("Font0"));
            ASSERT_TRUE(font);
            EXPECT_TRUE(font->toFont());
        }
        // No row leaves a back picture to save: the missing one was cleared on reading and the
        // other rows never set one.
        EXPECT_FALSE(again.contains(QStringLiteral("BackPictureFile")));
    }
}

} // namespace
} // namespace vgk::trend
