// The Trend's property bag as its host sees it: what a chart saves (defaults left out, the keys in
// their order, values kept in log form as held), what a saved chart reads back, and bags the
// control did not write.
#include "platform/automation/stdfont.h"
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
#include <utility>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

// A control re-created from a saved bag, as its host does it (load: ReadProperties, then Resize);
// an error the platform's Resize lets out reaches the host, which keeps the control.
struct Loaded {
    test::RecordingSite site;
    std::shared_ptr<Trend> t;
    QString error;

    explicit Loaded(const PropertyBag& bag) {
        site.setAmbientFont(StdFont::create(QStringLiteral("Courier New"), 12.0));
        t = NewControl<Trend>();
        t->setSite(&site);
        PropertyBag copy = bag;
        try {
            t->load(copy);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    ~Loaded() { t->setSite(nullptr); }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    Trend* operator->() const { return t.get(); }
};

PropertyBag Saved(Trend& t) {
    PropertyBag bag;
    t.save(bag);
    return bag;
}

QStringList Keys(const PropertyBag& bag) {
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    return keys;
}

PropertyBag BagOf(std::initializer_list<std::pair<const char*, Variant>> entries) {
    PropertyBag bag;
    for (const auto& [key, value] : entries)
        bag.set(QString::fromLatin1(key), value);
    return bag;
}

Variant L(std::int32_t v) {
    return Variant(v);
}
Variant S(const char* v) {
    return Variant(QString::fromUtf8(v));
}

TEST(TrendBag, ANewChartStoresOnlyItsFirstFont) {
    test::ScriptedUi ui;
    Chart c;
    const PropertyBag bag = Saved(*c.t);
    EXPECT_EQ(Keys(bag), QStringList{QStringLiteral("Font0")});
    EXPECT_TRUE(bag.find(QStringLiteral("Font0"))->toFont());

    // A bag without keys reads as the tables' defaults and saves the same way.
    Loaded back{PropertyBag()};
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
    ASSERT_EQ(back->Fonts.size(), 1u); // the container's font
    EXPECT_EQ(back->Fonts[0]->get_Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(back->Fonts[0]->get_Size(), 12.0);
    EXPECT_EQ(Keys(Saved(*back.t)), QStringList{QStringLiteral("Font0")});
    EXPECT_EQ(ui.count(), 0u);

    // An empty entry is first given a new font object of the default attributes, which stays.
    c->Fonts[0].reset();
    const PropertyBag filled = Saved(*c.t);
    ASSERT_TRUE(c->Fonts[0]);
    const StdFont plain;
    const auto font = filled.find(QStringLiteral("Font0"))->toFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->get_Size(), plain.get_Size());
    EXPECT_EQ(c->Fonts[0]->get_Size(), plain.get_Size());
}

// One property set through the automation interface, with the selector of its list first.
struct Setting {
    const char* selector; // nullptr: a control-wide property
    std::int32_t index;
    const char* name;
    Variant value;
};

TEST(TrendBag, AChangedChartReadsBackEqualAndSavesTheSameBag) {
    test::ScriptedUi ui;
    test::TempDir dir;
    const QString picture = dir.file(QStringLiteral("track.png"));
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(picture));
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
        {nullptr, 0, "YBandNum", L(1)},
        {"YBandID", 0, "YBandColor", L(std::int32_t(0xFF00FF00u))},
        {nullptr, 0, "XBandNum", L(2)},
        {nullptr, 0, "CaptionNum", L(2)},
        {"CaptionID", 1, "CaptionText", S("Hello")},
        {"CaptionID", 1, "CaptionAngle", Variant(30.0)},
        {nullptr, 0, "FontNum", L(3)},
    };
    const auto select = [](Trend& t, const Setting& s) {
        if (s.selector) t.putProperty(QString::fromLatin1(s.selector), L(s.index));
    };
    Chart c;
    for (const Setting& s : settings) {
        select(*c.t, s);
        c->putProperty(QString::fromLatin1(s.name), s.value);
    }
    const PropertyBag bag = Saved(*c.t);
    // Values kept in log form are stored as held.
    EXPECT_EQ(bag.find(QStringLiteral("XMax"))->toDouble(), 2);
    EXPECT_EQ(bag.find(QStringLiteral("ScaleMax1"))->toDouble(), 4);
    EXPECT_EQ(bag.find(QStringLiteral("TrackPictureFile1"))->toString(), picture);
    EXPECT_EQ(bag.find(QStringLiteral("BufferSize"))->toLong(), 500);

    Loaded back(bag);
    EXPECT_EQ(back.error, QString());
    EXPECT_EQ(ui.count(), 0u);
    // After reading every selector is 0.
    EXPECT_EQ(back->TrackID, 0);
    EXPECT_EQ(back->ScaleID, 0);
    EXPECT_EQ(back->VarID, 0);
    EXPECT_EQ(back->YBandID, 0);
    EXPECT_EQ(back->CaptionID, 0);
    for (const Setting& s : settings) {
        select(*back.t, s);
        const Variant got = back->getProperty(QString::fromLatin1(s.name));
        EXPECT_TRUE(got.equals(s.value))
            << s.name << " " << s.index << ": " << got.toString().toStdString();
    }
    EXPECT_TRUE(back->Tracks[1].PictureImage);
    QString difference;
    EXPECT_TRUE(bag.sameContent(Saved(*back.t), &difference)) << difference.toStdString();
}

TEST(TrendBag, KeysFollowTheTablesWithBorderColorWrittenAfterBorderWidth) {
    test::ScriptedUi ui;
    Chart c;
    c->putProperty(QStringLiteral("AutoRedraw"), Variant(false));
    c->putProperty(QStringLiteral("InLineStyle"), L(1));
    c->putProperty(QStringLiteral("BorderColor"), L(0x7F000001));
    c->putProperty(QStringLiteral("BorderWidth"), L(2));
    c->putProperty(QStringLiteral("BackGradientMode"), L(3));
    c->putProperty(QStringLiteral("XLabel"), Variant(false));
    c->putProperty(QStringLiteral("TrackNum"), L(2));
    c->putProperty(QStringLiteral("TrackID"), L(1));
    c->putProperty(QStringLiteral("TrackGradientMode"), L(0));
    c->putProperty(QStringLiteral("CaptionNum"), L(1));
    c->putProperty(QStringLiteral("CaptionText"), S("Hi"));
    const PropertyBag bag = Saved(*c.t);
    EXPECT_EQ(Keys(bag),
              (QStringList{"AutoRedraw", "BackGradientMode", "BorderWidth", "BorderColor",
                           "InLineStyle", "XLabel", "TrackNum", "TrackStop0", "TrackGradientMode1",
                           "TrackStart1", "CaptionNum", "CaptionText0", "Font0"}));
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
    Loaded back(bag);
    EXPECT_EQ(back->Frame.BorderColor, 0x7F000001);
    EXPECT_EQ(back->Frame.BorderWidth, 2);
    EXPECT_EQ(back->Captions[0].Text, QStringLiteral("Hi"));
    EXPECT_EQ(back->Captions[0].AlignMode, 4);
}

TEST(TrendBag, ReadingStoresLogValuesAsHeldAndConvertsNothing) {
    struct Row {
        const char* what;
        PropertyBag bag;
        const char* property;
        std::function<double(const Trend&)> member;
        double stored; // the member as read
        double shown;  // the getter
    };
    const auto xMax = [](const Trend& t) { return t.XMax; };
    const std::vector<Row> rows = {
        {"x maximum", BagOf({{"XDataType", L(1)}, {"XMax", Variant(2.0)}}), "XMax", xMax, 2, 100},
        {"x display minimum", BagOf({{"XDataType", L(1)}, {"XDisplayMin", Variant(-1.0)}}),
         "XDisplayMin", [](const Trend& t) { return t.XDisplayMin; }, -1, 0.1},
        {"scale maximum", BagOf({{"ScaleDataType0", L(1)}, {"ScaleMax0", Variant(4.0)}}),
         "ScaleMax", [](const Trend& t) { return t.Scales.at(0).Max; }, 4, 10000},
        {"a linear x axis", BagOf({{"XMax", Variant(2.0)}}), "XMax", xMax, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        test::ScriptedUi ui;
        Loaded back(row.bag);
        EXPECT_EQ(row.member(*back.t), row.stored);
        EXPECT_NEAR(back->getProperty(QString::fromLatin1(row.property)).toDouble(), row.shown,
                    1e-9);
    }
}

TEST(TrendBag, ReadingLeavesTheRunTimeStateFresh) {
    test::ScriptedUi ui;
    Chart c;
    c->putProperty(QStringLiteral("AutoRedraw"), Variant(false));
    c->putProperty(QStringLiteral("bufferSize"), L(500));
    c->putProperty(QStringLiteral("XMin"), Variant(5.0));
    c->putProperty(QStringLiteral("XDisplayMax"), Variant(30.0));
    c->putProperty(QStringLiteral("VarNum"), L(3));
    for (int i = 0; i < 4; ++i)
        c->AddY(0, 1.0 + i);
    c->putProperty(QStringLiteral("Pause"), Variant(true));
    c->Vars[1].LastX = 57;
    const PropertyBag bag = Saved(*c.t);
    EXPECT_EQ(bag.find(QStringLiteral("VarLastX1"))->toDouble(), 57);

    Loaded back(bag);
    EXPECT_EQ(back->Pause, VariantFalse);
    EXPECT_EQ(back->XMin, 5);
    EXPECT_EQ(back->XMinSetting, 0);
    EXPECT_EQ(back->XSpan, 0);
    ASSERT_EQ(back->Vars.size(), 3u);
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

// A bag the control did not write: what it holds, the messages it shows, what the chart holds.
struct Hostile {
    const char* what;
    PropertyBag bag;
    QStringList messages;
    std::function<void(Trend&)> check;
    QString loadError = {}; // what the host's own Resize lets out
};

TEST(TrendBag, ForeignBagsLoadWithoutCrashOrUnboundedAllocation) {
    const QString missing = QStringLiteral("/nonexistent/vgk/gone.png");
    const std::vector<Hostile> rows = {
        {"huge track count",
         BagOf({{"TrackNum", L(std::numeric_limits<std::int32_t>::max())}}),
         {},
         [](Trend& t) {
             EXPECT_EQ(t.TrackNum, 50);
             ASSERT_EQ(t.Tracks.size(), 50u);
             EXPECT_EQ(t.Tracks[49].Stop, 1);
         }},
        {"negative and unreadable counts",
         BagOf({{"VarNum", L(-7)},
                {"ScaleNum", S("many")},
                {"CaptionNum", L(-1)},
                {"FontNum", Variant(1e300)}}),
         {},
         [](Trend& t) {
             EXPECT_EQ(t.VarNum, 0);
             EXPECT_TRUE(t.Vars.empty());
             EXPECT_EQ(t.ScaleNum, 0);
             EXPECT_TRUE(t.Scales.empty());
             EXPECT_EQ(t.CaptionNum, 0);
             EXPECT_EQ(t.FontNum, 0);
         }},
        {"counts above their limits",
         BagOf({{"CaptionNum", L(5000)}, {"FontNum", L(99)}, {"XBandNum", L(51)}}),
         {},
         [](Trend& t) {
             EXPECT_EQ(t.CaptionNum, 1000);
             EXPECT_EQ(t.Captions.size(), 1000u);
             EXPECT_EQ(t.FontNum, 20);
             EXPECT_EQ(t.XBandNum, 50);
         }},
        {"items from blank records with the tables' defaults",
         BagOf({{"ScaleNum", L(2)},
                {"ScaleMax1", Variant(50.0)},
                {"TrackNum", L(3)},
                {"TrackFillStartColor3", L(5)}}),
         {},
         [](Trend& t) {
             ASSERT_EQ(t.Scales.size(), 2u);
             EXPECT_EQ(t.Scales[1].Max, 50);
             EXPECT_EQ(t.Scales[1].Min, -10);
             EXPECT_EQ(t.Scales[0].Max, 10);
             EXPECT_EQ(t.Scales[1].LabelFormat, QStringLiteral("##0.0"));
             ASSERT_EQ(t.Tracks.size(), 3u); // a key past the count is never read
             EXPECT_EQ(t.Tracks[2].FillStartColor, std::int32_t(0xFF87CEEBu));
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
             EXPECT_EQ(t.XMax, 0);
             EXPECT_EQ(t.XLabel, VariantFalse);
             EXPECT_EQ(t.get_MousePointer(), 0);
             EXPECT_TRUE(t.get_Enabled());
             EXPECT_EQ(t.Frame.BorderWidth, 0);
             EXPECT_EQ(t.Scales[0].Max, 0);
             EXPECT_EQ(t.Scales[0].Min, -10);
             // The entry was left empty; drawing then filled it with a font of the default
             // attributes, not the ambient one.
             ASSERT_EQ(t.Fonts.size(), 1u);
             if (t.Fonts[0]) EXPECT_EQ(t.Fonts[0]->get_Name(), StdFont().get_Name());
         }},
        {"a store too large",
         BagOf({{"BufferSize", L(2000000000)}, {"VarNum", L(1000)}}),
         {Trend::AllocateMemoryErrorText()},
         [](Trend& t) {
             EXPECT_EQ(t.VarNum, 1000);
             EXPECT_EQ(t.AddY(0, 1.0), 0);
         }},
        {"missing pictures",
         BagOf({{"BackPictureFile", Variant(missing)}, {"TrackPictureFile0", Variant(missing)}}),
         {missing + " does not exist", missing + " does not exist"},
         [](Trend& t) {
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
             EXPECT_EQ(t.Scales[0].TrackID, 99);
             EXPECT_EQ(t.VarNum, 1);
         },
         QStringLiteral("Subscript out of range")},
        // The layout's own overflow: reading goes on past it, the host's Resize reports it.
        {"a plot area beyond any pixel",
         BagOf({{"AreaLeft", Variant(1e300)}}),
         {},
         [](Trend& t) {
             EXPECT_EQ(t.AreaLeft, 1e300);
             EXPECT_EQ(t.TrackNum, 1);
             EXPECT_EQ(t.BufferSize, 1000);
         },
         QStringLiteral("Overflow")},
    };
    for (const Hostile& row : rows) {
        SCOPED_TRACE(row.what);
        test::ScriptedUi ui;
        for (int i = 0; i < row.messages.size(); ++i)
            ui.answer(vbOK);
        Loaded back(row.bag);
        EXPECT_EQ(back.error, row.loadError);
        QStringList shown;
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
        EXPECT_FALSE(again.contains(QStringLiteral("BackPictureFile")));
    }
}

} // namespace
} // namespace vgk::trend
