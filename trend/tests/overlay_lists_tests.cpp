// The legend, mark and annotation lists through the automation interface: counts and selectors,
// the per-item ranges, values on logarithmic axes, pictures with the fill colours that end them,
// and the references that other lists repair.
#include "shared/gdip.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "trend/tests/data_fixture.h"
#include "trend/trend_lists.h"

#include "platform/automation/errors.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vgk::trend {
namespace {

using testing::Chart;

// Reads a property by its automation name; every value check in these tests goes through this path
// rather than the chart's fields, except where a test inspects stored fields directly.
Variant Get(Chart& c, const char* name) {
    return c->getProperty(QString::fromLatin1(name));
}
double Num(Chart& c, const char* name) {
    return Get(c, name).toDouble();
}
void Put(Chart& c, const char* name, const Variant& v) {
    c->putProperty(QString::fromLatin1(name), v);
}
// Wraps the value as a 32-bit integer so the setter receives an integer variant rather than a
// double.
void PutLong(Chart& c, const char* name, std::int32_t v) {
    Put(c, name, Variant(v));
}

// The three lists by their prefix, with one per-item property of each type.
struct ListCase {
    const char* prefix;
    const char* longProp;
    const char* doubleProp;
    // Marks have no text property, so their entry leaves this null and the text checks are skipped
    // for them.
    const char* textProp;    // nullptr: none
    // Annotations have no picture property, so their entry leaves this null and the picture checks
    // are skipped for them.
    const char* pictureProp; // nullptr: none
};
const ListCase Lists[] = {
    {"Legend", "LegendWidth", "LegendX", "LegendText", "LegendPictureFile"},
    {"Mark", "MarkShape", "MarkXValue", nullptr, "MarkPictureFile"},
    {"Annotation", "AnnotationXOffset", "AnnotationYValue", "AnnotationText", nullptr},
};

// Builds names such as "MarkNum" or "LegendPictureFile" from a list prefix and a suffix.
std::string Name(const char* prefix, const char* suffix) {
    return std::string(prefix) + suffix;
}

TEST(TrendOverlayLists, EmptyListsIgnoreEveryPropertyAndReadZero) {
    test::ScriptedUi ui; // no message either
    for (const ListCase& L : Lists) {
        SCOPED_TRACE(L.prefix);
        Chart c;
        const std::string num = Name(L.prefix, "Num"), id = Name(L.prefix, "ID");
        EXPECT_EQ(Num(c, num.c_str()), 0) << "a new chart has none";
        // Drops the reads made so far so that only the setters below count towards the change and
        // repaint checks.
        c.site.clear();
        PutLong(c, id.c_str(), 0);
        PutLong(c, L.longProp, 1);
        Put(c, L.doubleProp, Variant(0.25));
        // Even a path to a file that does not exist must be dropped without a message box when the
        // list has no item to take it.
        if (L.pictureProp) Put(c, L.pictureProp, Variant(QStringLiteral("/nonexistent.png")));
        if (L.textProp) Put(c, L.textProp, Variant(QStringLiteral("x")));
        EXPECT_EQ(c.site.changes(), QStringList());
        EXPECT_EQ(c.site.repaintCount(), 0);
        EXPECT_EQ(Num(c, id.c_str()), 0);
        EXPECT_EQ(Num(c, L.longProp), 0);
        EXPECT_EQ(Num(c, L.doubleProp), 0);
        if (L.textProp) {
            EXPECT_EQ(Get(c, L.textProp).toString(), QString());
        }
        if (L.pictureProp) {
            EXPECT_EQ(Get(c, L.pictureProp).toString(), QString());
        }
    }
}

TEST(TrendOverlayLists, CountsResizeKeepFirstItemsAndRebuildOnTheSameCount) {
    for (const ListCase& L : Lists) {
        SCOPED_TRACE(L.prefix);
        Chart c;
        const std::string num = Name(L.prefix, "Num"), id = Name(L.prefix, "ID");
        PutLong(c, num.c_str(), 2);
        // Selects the second of two items, so the later resizes show what happens to a selector
        // that lies inside the list and to one that lies past its end.
        PutLong(c, id.c_str(), 1);
        PutLong(c, L.longProp, 7);
        c.site.clear();
        // 101 is one above the limit of 100, so the count stays 2 and nothing is reported.
        PutLong(c, num.c_str(), 101);
        EXPECT_EQ(Num(c, num.c_str()), 2) << "above 100 ignored";
        EXPECT_EQ(c.site.changes(), QStringList());
        PutLong(c, num.c_str(), 4);
        EXPECT_EQ(Num(c, id.c_str()), 1) << "the selector stays inside the list";
        EXPECT_EQ(Num(c, L.longProp), 7) << "item 1 kept";
        // Item 3 was created by the resize to 4, so its long property must differ from the 7
        // written to item 1.
        PutLong(c, id.c_str(), 3);
        EXPECT_NE(Num(c, L.longProp), 7) << "a new item from its defaults";
        c.site.clear();
        // Writing the count it already has still reports the count once and repaints once, so the
        // list is rebuilt rather than skipped.
        PutLong(c, num.c_str(), 4);
        EXPECT_EQ(c.site.changeCount(QString::fromStdString(num)), 1) << "same count reports";
        EXPECT_EQ(c.site.repaintCount(), 1);
        // Shrinking to 2 leaves index 3 past the end, so the selector falls back to 0.
        PutLong(c, num.c_str(), 2);
        EXPECT_EQ(Num(c, id.c_str()), 0) << "past the end";
        // A negative count acts as 0: the list is emptied and the selector reads 0.
        PutLong(c, num.c_str(), -3);
        EXPECT_EQ(Num(c, num.c_str()), 0);
        EXPECT_EQ(Num(c, id.c_str()), 0);
        c.site.clear();
        PutLong(c, id.c_str(), 0);
        EXPECT_EQ(c.site.changes(), QStringList()) << "no selector on an empty list";
    }
}

TEST(TrendOverlayLists, NewItemsTakeTheirDefaults) {
    Chart c;
    // A count of 1 creates item 0 in each list, and the selectors start at 0, so the reads below
    // see that new item's defaults.
    for (const char* num : {"LegendNum", "MarkNum", "AnnotationNum"})
        PutLong(c, num, 1);
    const struct {
        const char* name;
        Variant value;
    } expected[] = {
        {"LegendText", Variant(QStringLiteral("Legend"))},
        {"LegendWidth", Variant(std::int32_t(20))},
        {"LegendHeight", Variant(std::int32_t(10))},
        {"LegendX", Variant(0.5)},
        {"LegendFillStartColor", Variant(std::int32_t(0xFFFF0000u))},
        {"MarkShape", Variant(std::int32_t(1))},
        {"MarkWidth", Variant(std::int32_t(8))},
        {"MarkXAlignMode", Variant(std::int32_t(2))},
        {"MarkYAlignMode", Variant(std::int32_t(2))},
        {"MarkGradientMode", Variant(std::int32_t(4))},
        {"MarkXValue", Variant(0.0)},
        {"AnnotationText", Variant(QStringLiteral("AnnotationX"))},
        {"AnnotationTextColor", Variant(std::int32_t(-1))},
        {"AnnotationFillStartColor", Variant(std::int32_t(0xFFD3D3D3u))},
        {"AnnotationGradientMode", Variant(std::int32_t(4))},
        {"AnnotationBorderWidth", Variant(std::int32_t(1))},
        {"AnnotationXAlignMode", Variant(std::int32_t(0))},
        {"AnnotationYAlignMode", Variant(std::int32_t(0))},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(Get(c, e.name).equals(e.value)) << e.name;
}

TEST(TrendOverlayLists, PerItemRangesAndEqualValuesRedrawAgain) {
    Chart c;
    // Two scales and two fonts make 1 the highest valid scale or font reference, which is why the
    // tables accept 1 and refuse 2 for those IDs.
    PutLong(c, "ScaleNum", 2);
    PutLong(c, "FontNum", 2);
    // Each list needs an item before its per-item setters take effect at all.
    for (const char* num : {"LegendNum", "MarkNum", "AnnotationNum"})
        PutLong(c, num, 1);
    const struct {
        const char* name;
        double accepted, refused;
    } cases[] = {
        {"LegendX", -2, 2.5},
        {"LegendY", 2, -2.01},
        {"LegendWidth", 2000, 0},
        {"LegendHeight", 1, 2001},
        {"LegendGradientMode", 7, 8},
        {"LegendBorderWidth", 10, 11},
        {"LegendShadowWidth", 0, -1},
        {"LegendTextAlign", 1, 2},
        {"LegendTextFontID", 1, 2},
        {"LegendTextXOffset", -100, -101},
        {"LegendTextYOffset", 100, 101},
        {"MarkScaleID", 1, 2},
        {"MarkShape", 12, 13},
        {"MarkWidth", 1000, 1001},
        {"MarkHeight", 1, 0},
        {"MarkXAlignMode", 0, 3},
        {"MarkYOffset", -200, -201},
        {"MarkXOffset", 200, 201},
        {"MarkGradientMode", 0, 8},
        {"MarkShadowWidth", 10, 11},
        {"AnnotationScaleID", 0, -1},
        {"AnnotationTextFontID", 0, 2},
        {"AnnotationXAlignMode", 2, 3},
        {"AnnotationYAlignMode", 1, -1},
        {"AnnotationYOffset", 200, 201},
        {"AnnotationBorderWidth", 0, 11},
    };
    // Each row gives one value just inside the property's range and one just outside it.
    for (const auto& k : cases)
        testing::ExpectRangeRule(c, k.name, k.accepted, k.refused, 2);
    // Texts take anything; selectors report and never redraw.
    c.site.clear();
    // An empty string is stored as given, while numeric properties refuse values outside their
    // range.
    Put(c, "LegendText", Variant(QString()));
    EXPECT_EQ(Get(c, "LegendText").toString(), QString());
    // Three legends make 2 a valid selector, so the next write changes it.
    PutLong(c, "LegendNum", 3);
    c.site.clear();
    // Moving the selector is reported under the selector's own name but causes no repaint.
    PutLong(c, "LegendID", 2);
    EXPECT_EQ(c.site.changes(), QStringList{QStringLiteral("LegendID")});
    EXPECT_EQ(c.site.repaintCount(), 0);
}

TEST(TrendOverlayLists, PinnedValuesFollowTheirAxisWhenSetAndWhenRead) {
    Chart c;
    // Automatic redraw is switched off so the many setters here do not each repaint.
    c->Frame.AutoRedraw = VariantFalse;
    PutLong(c, "ScaleNum", 2);
    PutLong(c, "ScaleID", 1);
    // Makes scale 1 logarithmic while scale 0 stays as it was, so items can be moved between the
    // two kinds of axis.
    PutLong(c, "ScaleDataType", 1);
    PutLong(c, "MarkNum", 1);
    PutLong(c, "AnnotationNum", 1);
    for (const char* prefix : {"Mark", "Annotation"}) {
        SCOPED_TRACE(prefix);
        const std::string scale = Name(prefix, "ScaleID"), y = Name(prefix, "YValue");
        PutLong(c, scale.c_str(), 1);
        // On the logarithmic scale 1000 is stored as its exponent, 3, as the check against the
        // stored field shows.
        Put(c, y.c_str(), Variant(1000.0));
        EXPECT_NEAR(Num(c, y.c_str()), 1000, 1e-9);
        EXPECT_EQ(std::string(prefix) == "Mark" ? c->Marks[0].YValue : c->Annotations[0].YValue,
                  3);
        // Moving the item to scale 0 first means 20 is stored as a plain number.
        PutLong(c, scale.c_str(), 0);
        Put(c, y.c_str(), Variant(20.0));
        PutLong(c, scale.c_str(), 1);
        // The stored 20 is not converted when the item moves back to scale 1; it is read as an
        // exponent, giving 1e20.
        EXPECT_EQ(Num(c, y.c_str()), 1e20) << "a new scale reinterprets the number stored";
        // A non-positive value on a log scale is stored as 0, which reads back as 10 to the power
        // 0, that is 1.
        Put(c, y.c_str(), Variant(-5.0));
        EXPECT_EQ(Num(c, y.c_str()), 1) << "stored 0";
    }

    // The x axis: a value set before the switch is converted once, new items read 10.
    Put(c, "MarkXValue", Variant(100.0));
    // Switching the x axis to logarithmic converts the existing x value once: 100 becomes a stored
    // 2.
    PutLong(c, "XDataType", 1);
    EXPECT_NEAR(c->Marks[0].XValue, 2, 1e-7);
    // An item created after the switch reads 10 on the log axis.
    PutLong(c, "MarkNum", 2);
    PutLong(c, "MarkID", 1);
    EXPECT_EQ(Num(c, "MarkXValue"), 10);
    PutLong(c, "AnnotationNum", 2);
    PutLong(c, "AnnotationID", 1);
    EXPECT_EQ(Num(c, "AnnotationXValue"), 10);
    const struct {
        double set, read;
    } xs[] = {{100, 100}, {0.01, 0.01}, {0, 1}, {-1, 1}};
    for (const auto& x : xs) {
        Put(c, "AnnotationXValue", Variant(x.set));
        EXPECT_NEAR(Num(c, "AnnotationXValue"), x.read, x.read * 1e-6) << x.set;
    }
    Put(c, "MarkXValue", Variant(3.0));
    // Going through the stored logarithm loses a little precision, so 3 reads back only close to
    // 3.
    EXPECT_NEAR(Num(c, "MarkXValue"), 3.0000001, 1e-6);

    // Beyond the single-precision range a log value is refused as XMax refuses it.
    PutLong(c, "MarkScaleID", 1);
    for (const char* name : {"MarkXValue", "AnnotationXValue", "MarkYValue", "XMax"}) {
        const double before = Num(c, name);
        // Each setter must throw an automation error numbered 6; if no error is thrown, the test
        // records a failure instead.
        try {
            Put(c, name, Variant(1e39));
            ADD_FAILURE() << name << " took 1E+39";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), 6) << name;
        }
        // A refused value leaves the property exactly as it was before the attempt.
        EXPECT_EQ(Num(c, name), before) << name;
    }
}

TEST(TrendOverlayLists, ShrinkingScalesAndFontsMovesReferencesToZero) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    PutLong(c, "ScaleNum", 3);
    PutLong(c, "FontNum", 3);
    for (const char* num : {"LegendNum", "MarkNum", "AnnotationNum"})
        PutLong(c, num, 1);
    for (const char* name : {"MarkScaleID", "AnnotationScaleID", "AnnotationTextFontID",
                             "LegendTextFontID"})
        PutLong(c, name, 2);
    // Shrinking from three scales and three fonts to two removes index 2, so every item that
    // referred to it must read 0 afterwards.
    PutLong(c, "ScaleNum", 2);
    PutLong(c, "FontNum", 2);
    for (const char* name : {"MarkScaleID", "AnnotationScaleID", "AnnotationTextFontID",
                             "LegendTextFontID"})
        EXPECT_EQ(Num(c, name), 0) << name;
}

// Pictures: the fill colours of legends and marks end them through the picture setter; the path
// held always names the picture shown; removed items give their pictures back at once.
struct PictureFiles {
    // Declared before the two files so that the directory exists when their initialisers write
    // into it.
    test::TempDir dir;
    // Makes a solid picture 4 pixels on a side; the path tests identify which picture is loaded by
    // this side.
    QString small = testing::SolidPictureFile(dir, "small.png", 4, Qt::red);
    QString large = testing::SolidPictureFile(dir, "large.png", 6, Qt::blue);
};

TEST(TrendOverlayLists, FillColoursEndAPictureWithBothReports) {
    test::ScriptedUi ui;
    PictureFiles files;
    for (const char* prefix : {"Legend", "Mark"}) {
        for (const char* colour : {"FillStartColor", "FillEndColor"}) {
            SCOPED_TRACE(std::string(prefix) + colour);
            Chart c;
            const std::string picture = Name(prefix, "PictureFile"), fill = Name(prefix, colour);
            PutLong(c, Name(prefix, "Num").c_str(), 1);
            Put(c, picture.c_str(), Variant(files.small));
            c.site.clear();
            // Setting either fill colour while a picture is loaded clears the picture path first
            // and then stores the colour, so two changes are reported in that order, each with its
            // own repaint.
            Put(c, fill.c_str(), Variant(std::int32_t(0xFF00FF00u)));
            EXPECT_EQ(c.site.changes(), (QStringList{QString::fromStdString(picture),
                                                     QString::fromStdString(fill)}));
            EXPECT_EQ(c.site.repaintCount(), 2);
            EXPECT_EQ(Get(c, picture.c_str()).toString(), QString());
            EXPECT_EQ(Num(c, fill.c_str()), std::int32_t(0xFF00FF00u));
            c.site.clear();
            // With the picture already gone, the same colour reports only the fill.
            Put(c, fill.c_str(), Variant(std::int32_t(0xFF00FF00u)));
            EXPECT_EQ(c.site.changes(), QStringList{QString::fromStdString(fill)});
        }
    }
    // Annotations have no picture, so their fill colour reports only itself and repaints once.
    Chart c;
    PutLong(c, "AnnotationNum", 1);
    c.site.clear();
    Put(c, "AnnotationFillStartColor", Variant(std::int32_t(0xFF00FF00u)));
    EXPECT_EQ(c.site.changes(), QStringList{QStringLiteral("AnnotationFillStartColor")});
    EXPECT_EQ(c.site.repaintCount(), 1);
}

TEST(TrendOverlayLists, PathAndPictureChangeTogetherAfterEverySetter) {
    test::ScriptedUi ui;
    PictureFiles files;
    const QString missing = files.dir.file(QStringLiteral("gone.png"));
    const QString broken = files.dir.file(QStringLiteral("broken.png"));
    // A file that exists but holds no picture data, used to test a path that is kept while no
    // picture loads.
    ASSERT_TRUE(test::WriteFileBytes(broken, QByteArray("no picture at all")));
    for (const char* prefix : {"Legend", "Mark"}) {
        SCOPED_TRACE(prefix);
        // Messages shown so far are counted so the final check counts only those from this list's
        // steps.
        const std::size_t shown = ui.count();
        Chart c;
        c->Frame.AutoRedraw = VariantFalse;
        PutLong(c, Name(prefix, "Num").c_str(), 1);
        const std::string picture = Name(prefix, "PictureFile");
        const bool legend = std::string(prefix) == "Legend";
        // The path held and the side of the picture shown (0 for none).
        const auto state = [&]() -> std::pair<QString, int> {
            // Reads the loaded picture straight from the first item, since the automation
            // interface exposes only the path.
            const std::shared_ptr<Image>& image =
                legend ? c->Legends[0].PictureImage : c->Marks[0].PictureImage;
            return {Get(c, picture.c_str()).toString(), image ? image->width() : 0};
        };
        const struct {
            const char* step;
            std::function<void()> run;
            QString path;
            int side;
        } steps[] = {
            {"a picture", [&] { Put(c, picture.c_str(), Variant(files.small)); }, files.small, 4},
            {"another", [&] { Put(c, picture.c_str(), Variant(files.large)); }, files.large, 6},
            {"a missing file",
             [&] {
                 // The missing file raises a message box, answered here; both the path and the
                 // picture stay at the large file.
                 ui.answer(vbOK);
                 Put(c, picture.c_str(), Variant(missing));
             },
             files.large, 6},
            {"the same path: not read again",
             [&] {
                 // Writing the path already held is not reported, because the file is not read
                 // again.
                 c.site.clear();
                 Put(c, picture.c_str(), Variant(files.large));
                 EXPECT_EQ(c.site.changes(), QStringList());
             },
             files.large, 6},
            {"a file that is no picture: kept, silent, reported",
             [&] {
                 c.site.clear();
                 Put(c, picture.c_str(), Variant(broken));
                 EXPECT_EQ(c.site.changes(), QStringList{QString::fromStdString(picture)});
             },
             broken, 0},
            {"a fill colour",
             [&] { Put(c, Name(prefix, "FillEndColor").c_str(), Variant(std::int32_t(5))); },
             QString(), 0},
            {"a picture again", [&] { Put(c, picture.c_str(), Variant(files.small)); },
             files.small, 4},
            // While the engine is down the old picture goes with its path and no new one loads:
            // no picture ever stays under another path.
            {"the engine down",
             [&] {
                 // After the graphics engine stops, the new path loads nothing, and the empty path
                 // and the fill colour each leave no picture; the engine is then restarted so the
                 // next step and later tests can load pictures.
                 TerminateGDIPlus();
                 Put(c, picture.c_str(), Variant(files.large));
                 Put(c, picture.c_str(), Variant(QString()));
                 Put(c, Name(prefix, "FillStartColor").c_str(), Variant(std::int32_t(7)));
                 ASSERT_EQ(InitGDIPlus(false), 0);
             },
             QString(), 0},
            {"an empty path", [&] { Put(c, picture.c_str(), Variant(QString())); }, QString(), 0},
        };
        for (const auto& s : steps) {
            s.run();
            EXPECT_EQ(state(), std::make_pair(s.path, s.side)) << s.step;
        }
        // Across all nine steps, only the missing file shows a message; the broken file and the
        // engine outage stay silent.
        EXPECT_EQ(ui.count(), shown + 1) << "only the missing file speaks";
    }
}

TEST(TrendOverlayLists, RemovedItemsGiveTheirPicturesBackAtOnce) {
    test::ScriptedUi ui;
    PictureFiles files;
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    PutLong(c, "LegendNum", 2);
    PutLong(c, "MarkNum", 2);
    // Gives both items of each list a picture, switching the selector before each setter.
    for (std::int32_t i : {0, 1}) {
        PutLong(c, "LegendID", i);
        Put(c, "LegendPictureFile", Variant(files.small));
        PutLong(c, "MarkID", i);
        Put(c, "MarkPictureFile", Variant(files.large));
    }
    // Weak pointers watch the images without owning them, so a pointer expires once the chart
    // releases an image and nothing else holds it.
    std::weak_ptr<Image> legend1 = c->Legends[1].PictureImage, mark1 = c->Marks[1].PictureImage;
    std::weak_ptr<Image> legend0 = c->Legends[0].PictureImage, mark0 = c->Marks[0].PictureImage;
    ASSERT_FALSE(legend1.expired() || mark1.expired());
    // Dropping each list to one item must release the removed item's picture during the resize
    // itself.
    PutLong(c, "LegendNum", 1);
    PutLong(c, "MarkNum", 1);
    EXPECT_TRUE(legend1.expired());
    EXPECT_TRUE(mark1.expired());
    EXPECT_FALSE(legend0.expired()) << "the kept item keeps its picture";
    PutLong(c, "LegendNum", 0);
    // A negative count empties the list like zero does, so item 0's picture is released too.
    PutLong(c, "MarkNum", -1);
    EXPECT_TRUE(legend0.expired());
    EXPECT_TRUE(mark0.expired());
}

} // namespace
} // namespace vgk::trend
