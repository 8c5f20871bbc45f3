// The property schema and the generic item list on a small host: count, selector, range rules,
// picture files and the fill colours that clear them, the bag in key order, the walk.
#include "shared/item_list.h"

#include "platform/control/property_bag.h"
#include "shared/gdip.h"
#include "tests/support/scripted_ui.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vgk::schema {
namespace {

// One list item. Each field is bound to one schema row below, and PictureImage holds the image
// loaded for PictureFile.
struct Item {
    std::int32_t Width = 0;
    double Ratio = 0;
    std::int16_t Visible = VariantFalse;
    ArgbColor FillColor = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage;
    std::int32_t FontID = 0;
    QString Format;
};

// The smallest owner the list functions need: the item vector, the count and selector fields named
// in MakeList, the font count used by indexInto, and two hooks that record notifications into log.
struct Host {
    std::vector<Item> Items;
    std::int32_t ItemNum = 0;
    std::int32_t ItemID = 0;
    // With 2 fonts, font indices 0 and 1 pass indexInto; ItemFontID 2 is refused in the range
    // test.
    std::int32_t FontNum = 2;
    QStringList log; // "=Name" for a redraw-and-report, "Name" for a report only
    void FinishSetter(const QString& n) { log << QLatin1Char('=') + n; }
    void PropertyChanged(const QString& n) { log << n; }
    // Hands every item's image pointer to the visitor, including empty ones.
    void VisitPictures(const PictureVisitor& visit) {
        for (const Item& i : Items)
            visit(i.PictureImage);
    }
};

const Schema<Host, Item>& ItemSchema() {
    // The schema is built once in a function-local static. Every List and RowOf call therefore
    // shares the same rows, and the row references they return stay valid.
    static const Schema<Host, Item> s = [] {
        Schema<Host, Item> s;
        // Widths from 1 to 100 are taken. The field position makes ItemWidth the last row in
        // record-field order, although it is the first row in declaration order.
        s.Long("ItemWidth", &Item::Width, 10).range(1, 100).fieldPosition(7);
        // As the range test shows, a ratio of 1 is taken, while 1.01 and NaN are refused.
        s.Double("ItemRatio", &Item::Ratio, 0.5).fraction();
        // Setting this row logs only "ItemVisible", without the "=" redraw entry.
        s.Boolean("ItemVisible", &Item::Visible, true).reportOnly();
        // Setting a fill colour first empties the picture file. The log then shows
        // "=ItemPictureFile" before "=ItemFillColor".
        s.Color("ItemFillColor", &Item::FillColor, 0xFF0000FFu).clears("ItemPictureFile");
        s.Picture("ItemPictureFile", &Item::PictureFile, &Item::PictureImage);
        // The value must be a valid index below Host::FontNum.
        s.Long("ItemFontID", &Item::FontID, 0).indexInto(&Host::FontNum);
        s.String("ItemFormat", &Item::Format, QStringLiteral("##0"));
        return s;
    }();
    return s;
}

// Builds a list over Host. minCount is the smallest count PutCount accepts and maxCount is 5.
// ignoreUnchanged decides whether setting the same count is reported, and fileTest decides which
// picture paths count as existing. New items are built from the schema defaults.
ItemList<Host, Item> MakeList(std::int32_t minCount, bool ignoreUnchanged, FileTest test) {
    ItemList<Host, Item> L;
    L.items = &Host::Items;
    L.count = &Host::ItemNum;
    L.selector = &Host::ItemID;
    L.countName = QStringLiteral("ItemNum");
    L.selectorName = QStringLiteral("ItemID");
    L.minCount = minCount;
    L.maxCount = 5;
    L.ignoreUnchanged = ignoreUnchanged;
    L.fileTest = test;
    L.showFailure = [](const std::exception&) {};
    L.schema = &ItemSchema();
    L.makeDefault = [](Host&) { return DefaultRecord(ItemSchema()); };
    return L;
}

// The shared list: minimum count 1, unchanged counts ignored, Normal file test.
const ItemList<Host, Item>& List() {
    static const ItemList<Host, Item> L = MakeList(1, true, FileTest::Normal);
    return L;
}

// The result of find is dereferenced, so the name must be one of the schema's rows.
const Row<Host, Item>& RowOf(const char* name) {
    return *ItemSchema().find(QString::fromLatin1(name));
}

// std::get picks the member pointer of type T from the row's variant, so T must be exactly the
// field's type (std::int32_t for widths, double for ratios). Any other type throws
// std::bad_variant_access.
template <class T> void Put(Host& h, const char* name, T v) {
    const Row<Host, Item>& row = RowOf(name);
    PutRowValue(h, List(), row, std::get<T Item::*>(row.field), v);
}

TEST(SchemaRows, DefaultRecordAndWalkInBothOrders) {
    const Item d = DefaultRecord(ItemSchema());
    EXPECT_EQ(d.Width, 10);
    EXPECT_EQ(d.Ratio, 0.5);
    EXPECT_EQ(d.Visible, VariantTrue);
    EXPECT_EQ(d.FillColor, ArgbColor(0xFF0000FFu));
    EXPECT_EQ(d.Format, QStringLiteral("##0"));
    QStringList rows, fields;
    Item r = d;
    // Order::Rows follows declaration order and starts with ItemWidth. Order::RecordFields follows
    // field positions: ItemRatio comes first and ItemWidth last. Both walks visit every row.
    WalkFields(ItemSchema(), r, Order::Rows, [&](const auto& row, auto&) { rows << row.name; });
    WalkFields(ItemSchema(), r, Order::RecordFields,
               [&](const auto& row, auto&) { fields << row.name; });
    EXPECT_EQ(rows.first(), QStringLiteral("ItemWidth"));
    EXPECT_EQ(fields.first(), QStringLiteral("ItemRatio"));
    EXPECT_EQ(fields.last(), QStringLiteral("ItemWidth"));
    EXPECT_EQ(rows.size(), fields.size());
    // The walk hands out the record's own fields.
    WalkFields(ItemSchema(), r, Order::Rows, [](const auto&, auto& f) {
        if constexpr (std::is_same_v<std::decay_t<decltype(f)>, std::int32_t>) f = 7;
    });
    EXPECT_EQ(r.Width, 7);
    EXPECT_EQ(r.FillColor, 7);
}

TEST(ItemListRules, CountGrowsAndShrinksKeepingItems) {
    struct Case {
        std::int32_t minCount;
        bool ignoreUnchanged;
        std::int32_t from, to;
        std::int32_t count; // afterwards
        bool reported;
    };
    // Reading the table: with minimum 1, a count of 0 or 6 (above the maximum of 5) is ignored and
    // not reported. An unchanged count 2 is reported only when ignoreUnchanged is false. With
    // minimum 0, a count of -3 ends at 0 and is reported.
    const Case cases[] = {
        {1, true, 2, 4, 4, true},  {1, true, 4, 1, 1, true},   {1, true, 2, 2, 2, false},
        {1, false, 2, 2, 2, true}, {1, true, 2, 0, 2, false},  {1, true, 2, 6, 2, false},
        {0, false, 2, 0, 0, true}, {0, false, 2, -3, 0, true}, {0, false, 2, 6, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minCount << " " << c.from << "->" << c.to);
        const ItemList<Host, Item> L = MakeList(c.minCount, c.ignoreUnchanged, FileTest::Normal);
        Host h;
        h.Items.assign(std::size_t(c.from), DefaultRecord(ItemSchema()));
        h.ItemNum = c.from;
        // Item 0 is marked so the checks can prove that existing items survive any resize. Items
        // that are added get the default width 10.
        h.Items[0].Width = 77;
        // The selector points at the last item, and any shrink resets it to 0.
        h.ItemID = c.from - 1;
        PutCount(h, L, c.to);
        EXPECT_EQ(h.ItemNum, c.count);
        EXPECT_EQ(h.Items.size(), std::size_t(c.count));
        if (c.count > 0) {
            EXPECT_EQ(h.Items[0].Width, 77);
        }
        if (c.count > c.from) {
            EXPECT_EQ(h.Items.back().Width, 10);
        }
        if (c.count < c.from) {
            EXPECT_EQ(h.ItemID, 0);
        }
        EXPECT_EQ(h.log.contains(QStringLiteral("=ItemNum")), c.reported);
    }
}

TEST(ItemListRules, SelectorAndRangeRulesIgnoreSilently) {
    Host h;
    PutCount(h, List(), 3);
    h.log.clear();
    // With three items, -1 and 3 are outside 0 to 2. Both are ignored without a log entry, and
    // ItemID stays 0.
    for (std::int32_t bad : {-1, 3})
        PutSelector(h, List(), bad);
    EXPECT_EQ(h.ItemID, 0);
    PutSelector(h, List(), 2);
    EXPECT_EQ(h.ItemID, 2);
    struct Case {
        const char* name;
        double value;
        bool taken;
    };
    // Each value that is taken logs exactly one entry, and each refused one logs none. The width
    // bounds 1 and 100 are inclusive.
    const Case cases[] = {{"ItemWidth", 0, false},    {"ItemWidth", 100, true},
                          {"ItemWidth", 101, false},  {"ItemRatio", 1, true},
                          {"ItemRatio", 1.01, false}, {"ItemRatio", std::nan(""), false},
                          {"ItemFontID", 1, true},    {"ItemFontID", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.log.clear();
        // ItemRatio is a double row and the others are std::int32_t rows, and Put needs the exact
        // type.
        if (std::string(c.name) == "ItemRatio")
            Put(h, c.name, c.value);
        else
            Put(h, c.name, std::int32_t(c.value));
        EXPECT_EQ(h.log.size(), c.taken ? 1 : 0);
    }
    // Each Put goes to the selected item, index 2, which keeps the last width that was taken.
    EXPECT_EQ(h.Items[2].Width, 100);
    h.log.clear();
    Put(h, "ItemVisible", std::int16_t(0));
    EXPECT_EQ(h.log, QStringList{QStringLiteral("ItemVisible")}); // report only
    // No item selected: nothing happens.
    Host empty;
    Put(empty, "ItemWidth", std::int32_t(5));
    EXPECT_TRUE(empty.log.isEmpty());
}

TEST(ItemListRules, PictureFilesPerFileTestAndTheFillThatClearsThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("p.png"));
    const QString hidden = dir.filePath(QStringLiteral(".hidden.png"));
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(picture));
    ASSERT_TRUE(img.save(hidden));
    struct Case {
        FileTest test;
        QString path;
        bool taken;
    };
    // Normal refuses a hidden file, while Regular takes it. Both refuse a directory, and Normal
    // refuses a missing file. A refusal leaves the field empty and shows one box saying that the
    // path does not exist.
    const Case cases[] = {
        {FileTest::Normal, picture, true},
        {FileTest::Regular, picture, true},
        {FileTest::Normal, dir.path(), false},
        {FileTest::Regular, dir.path(), false},
        {FileTest::Normal, hidden, false},
        {FileTest::Regular, hidden, true},
        {FileTest::Normal, dir.filePath(QStringLiteral("none.png")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        test::ScriptedUi ui;
        // Boxes may appear without a scripted answer, so refusals do not fail the test by
        // themselves.
        ui.allowUnexpected();
        const ItemList<Host, Item> L = MakeList(1, true, c.test);
        Host h;
        PutCount(h, L, 1);
        h.log.clear();
        PutPictureFile(h, L, RowOf("ItemPictureFile"), c.path);
        EXPECT_EQ(h.Items[0].PictureFile, c.taken ? c.path : QString());
        EXPECT_EQ(ui.count(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_EQ(ui.last().prompt, c.path + QStringLiteral(" does not exist"));
        }
        // The same path again does nothing.
        h.log.clear();
        // Setting the current value again logs nothing, whether that value is the taken path or an
        // empty string.
        PutPictureFile(h, L, RowOf("ItemPictureFile"), h.Items[0].PictureFile);
        EXPECT_TRUE(h.log.isEmpty());
    }
    Host h;
    PutCount(h, List(), 1);
    PutPictureFile(h, List(), RowOf("ItemPictureFile"), picture);
    h.log.clear();
    Put(h, "ItemFillColor", ArgbColor(5));
    EXPECT_TRUE(h.Items[0].PictureFile.isEmpty());
    EXPECT_EQ(h.log,
              (QStringList{QStringLiteral("=ItemPictureFile"), QStringLiteral("=ItemFillColor")}));
}

TEST(ItemListRules, ShrinkingDisposesTheRemovedItemsPicturesWhileTheEngineRuns) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("p.png"));
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(picture));
    // The engine must be running for the loaded pictures to be disposed when items are removed.
    InitGDIPlus();
    Host h;
    PutCount(h, List(), 2);
    for (std::int32_t i : {0, 1}) {
        h.ItemID = i;
        PutPictureFile(h, List(), RowOf("ItemPictureFile"), picture);
    }
    ASSERT_TRUE(h.Items[1].PictureImage);
    // Only a weak reference is kept. Its expiry after the shrink to one item shows that the
    // removed item's image was let go, while item 0 keeps both its image and its path.
    std::weak_ptr<Image> removed = h.Items[1].PictureImage;
    PutCount(h, List(), 1);
    EXPECT_TRUE(removed.expired());
    EXPECT_TRUE(h.Items[0].PictureImage);
    EXPECT_EQ(h.Items[0].PictureFile, picture);
    // Ends the use begun above, so this thread's engine is stopped again for later tests.
    TerminateGDIPlus();
}

TEST(ItemListBag, WritesInKeyOrderOmittingDefaultsAndReadsBack) {
    Host h;
    PutCount(h, List(), 2);
    h.Items[0].Width = 42;
    h.Items[1].Ratio = 0.25;
    h.Items[1].Format = QStringLiteral("0.0");
    h.Items[1].Visible = VariantFalse;
    PropertyBag bag;
    // The count is written first. For each item, only fields that differ from their defaults
    // follow, in row order, each keyed by row name plus item index. Item 0 therefore writes only
    // its width, and item 1 writes its ratio, visibility and format.
    WriteList(bag, h, List());
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    EXPECT_EQ(keys,
              (QStringList{"ItemNum", "ItemWidth0", "ItemRatio1", "ItemVisible1", "ItemFormat1"}));
    // The Boolean row is stored with a Boolean variant type, not as an integer.
    EXPECT_EQ(bag.find(QStringLiteral("ItemVisible1"))->type(), vbBoolean);
    Host back;
    // Reading into an empty host rebuilds both items. Keys that were left out fall back to the
    // defaults, so item 1 matches the original field by field.
    ReadList(bag, back, List());
    ASSERT_EQ(back.ItemNum, 2);
    WalkFields(ItemSchema(), back.Items[1], Order::Rows, [&](const auto& row, const auto& f) {
        using T = std::decay_t<decltype(f)>;
        const T& original = h.Items[1].*std::get<T Item::*>(row.field);
        EXPECT_EQ(f, original) << row.name.toStdString();
    });
    EXPECT_EQ(back.Items[0].Width, 42);
}

TEST(ItemListBag, BadCountsAndValuesAreHandledWithoutCrash) {
    // A count that cannot size the list, one above its limit included, leaves the list and its
    // count as they were and reads no item key, under either rule for counts below 1 (which
    // differ only there).
    const struct {
        Variant count;
        CountBelow below;
        bool kept;
    } cases[] = {
        {Variant(std::int32_t(-1)), CountBelow::KeepList, true},
        {Variant(std::int32_t(-1)), CountBelow::EmptyList, false},
        {Variant(std::int32_t(6)), CountBelow::KeepList, true},
        {Variant(std::int32_t(6)), CountBelow::EmptyList, true},
        {Variant(std::numeric_limits<std::int32_t>::max()), CountBelow::EmptyList, true},
        {Variant(std::numeric_limits<std::int32_t>::max()), CountBelow::KeepList, true},
        {Variant(1e300), CountBelow::EmptyList, true},
        {Variant(QStringLiteral("lots")), CountBelow::EmptyList, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toString().toStdString());
        Host h;
        PutCount(h, List(), 2);
        h.Items[1].Width = 9;
        PropertyBag bag;
        // Besides the count under test, each bag holds an item key that would change item 1's
        // width if it were read.
        bag.set(QStringLiteral("ItemNum"), c.count);
        bag.set(QStringLiteral("ItemWidth1"), Variant(std::int32_t(4)));
        ReadList(bag, h, List(), c.below);
        // Only -1 under EmptyList empties the list, and then the count field holds -1 as it was
        // read.
        if (!c.kept) {
            EXPECT_EQ(h.ItemNum, -1);
            EXPECT_TRUE(h.Items.empty());
            continue;
        }
        EXPECT_EQ(h.ItemNum, 2);
        EXPECT_EQ(h.Items.size(), 2u);
        // Width 9 surviving shows that the item key was not read.
        EXPECT_EQ(h.Items[1].Width, 9);
    }
    // A value that does not convert leaves its field blank; the next keys are still read.
    PropertyBag bag;
    bag.set(QStringLiteral("ItemNum"), Variant(std::int32_t(1)));
    bag.set(QStringLiteral("ItemWidth0"), Variant(QStringLiteral("wide")));
    bag.set(QStringLiteral("ItemRatio0"), Variant(0.75));
    Host h;
    ReadList(bag, h, List());
    ASSERT_EQ(h.ItemNum, 1);
    // "wide" does not convert, so the width is 0 rather than the default 10. The ratio after it is
    // still read, and the format, which has no key, keeps its default.
    EXPECT_EQ(h.Items[0].Width, 0);
    EXPECT_EQ(h.Items[0].Ratio, 0.75);
    EXPECT_EQ(h.Items[0].Format, QStringLiteral("##0"));
}

} // namespace
} // namespace vgk::schema
