// The Meter's property bag as its host sees it: what a dial saves and in which order, what a
// saved dial reads back, and foreign bags with counts, indexes and values off their ranges.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"

#include "platform/automation/stdfont.h"
#include "platform/control/property_bag.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vgk::meter {
namespace {

using testing::MeterPtr;

// A control re-created from a saved bag, as its host does it (ReadProperties, then Resize).
struct Loaded {
    test::RecordingSite site;
    MeterPtr m;
    explicit Loaded(const PropertyBag& bag) {
        // The ambient font is set before loading, so any font the control takes from its site
        // while reading is a known one.
        site.setAmbientFont(StdFont::create(QStringLiteral("Courier New"), 12.0));
        m = NewControl<Meter>();
        m->setSite(&site);
        // The extent comes first so that the Resize step after reading fits the panels to a 240 x
        // 240 control.
        m->setExtent(240, 240);
        // load takes a mutable bag. Copying keeps the caller's bag unchanged for the later
        // comparison with what the loaded dial saves.
        PropertyBag copy = bag;
        m->load(copy);
    }
    // Detaches the site, because the control is held by a shared pointer and may outlive this
    // struct's RecordingSite member.
    ~Loaded() { m->setSite(nullptr); }
    // Copies are removed because a copy would share the control while its site pointer still named
    // the original's member.
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    Meter* operator->() const { return m.get(); }
};

PropertyBag Saved(Meter& m) {
    PropertyBag bag;
    m.save(bag);
    return bag;
}

QStringList Keys(const PropertyBag& bag) {
    // Keeps the bag's own entry order, which the write-order test compares by position.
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

// Builds a 32-bit Long, the type that count, index and ID keys are read as.
Variant L(std::int32_t v) {
    return Variant(v);
}

void Put(Meter& m, const char* name, const Variant& v) {
    m.putProperty(QString::fromLatin1(name), v);
}

// A dial that differs from the defaults in every list.
MeterPtr FullDial() {
    MeterPtr m = testing::NewDial(240);
    m->AutoResize = VariantFalse;
    m->Frame.BorderWidth = 3;
    m->Frame.BorderColor = ArgbColor(0xFF102030u);
    // Counts go through putProperty so each list grows before its element fields are written.
    // Assigning the count field alone does not resize the list, as the HandNum = 2012 step below
    // shows.
    Put(*m, "PanelNum", L(2));
    m->Panels[1].Left = 7;
    m->Panels[1].OriginX = 0.25;
    Put(*m, "AnnularNum", L(2));
    m->Annulars[1].EndWidth = 17;
    m->Annulars[1].PanelID = 1;
    m->Annulars[0].SpanAngle = 123.5;
    Put(*m, "CaptionNum", L(2));
    m->Captions[1].Text = QStringLiteral("km/h");
    Put(*m, "FontNum", L(3));
    m->Fonts[2] = StdFont::create(QStringLiteral("Courier New"), 14.0);
    Put(*m, "HandNum", L(2));
    m->Hands[1].Value = 42.5;
    m->Hands[1].DigitalDecimals = QStringLiteral("3");
    Put(*m, "TicNum", L(3));
    m->Tics[2].NumberFormat = QStringLiteral("0.0");
    m->Tics[2].GradientMode = 2;
    m->Tics[2].FillEndColor = ArgbColor(0xFF00FF00u);
    m->Tics[2].NumberFontID = 2;
    m->Tics[1].Numerical = VariantFalse;
    return m;
}

TEST(MeterBag, AFullDialReadsBackTheSameAndSavesTheSameBag) {
    MeterPtr m = FullDial();
    const PropertyBag bag = Saved(*m);
    const QStringList keys = Keys(bag);
    EXPECT_TRUE(keys.contains(QStringLiteral("TicNumberFormat2")));
    EXPECT_TRUE(keys.contains(QStringLiteral("HandValue1")));
    EXPECT_TRUE(keys.contains(QStringLiteral("AnnularEndWidth1")));
    // AutoResize is saved as a Boolean, not as the Long it is held as.
    EXPECT_EQ(bag.find(QStringLiteral("AutoResize"))->type(), vbBoolean);

    Loaded back(bag);
    EXPECT_EQ(back->PanelNum, 2);
    EXPECT_EQ(back->Panels[1].OriginX, 0.25);
    EXPECT_EQ(back->AnnularNum, 2);
    EXPECT_EQ(back->Annulars[0].SpanAngle, 123.5);
    EXPECT_EQ(back->Annulars[1].StartWidth, 5); // absent key: its default
    EXPECT_EQ(back->CaptionNum, 2);
    EXPECT_EQ(back->Captions[1].Text, QStringLiteral("km/h"));
    EXPECT_EQ(back->FontNum, 3);
    EXPECT_EQ(back->HandNum, 2);
    EXPECT_EQ(back->Hands[1].Value, 42.5);
    EXPECT_EQ(back->TicNum, 3);
    EXPECT_EQ(back->Tics[2].NumberFormat, QStringLiteral("0.0"));
    EXPECT_EQ(back->Tics[1].Numerical, VariantFalse);
    EXPECT_EQ(back->AutoResize, VariantFalse);
    EXPECT_EQ(back->PanelID, 0);
    EXPECT_EQ(back->HandID, 0);
    QString difference;
    // Saving the reloaded dial must give the same bag as the original. sameContent fills
    // difference with a description of any mismatch for the failure message.
    EXPECT_TRUE(Saved(*back.m).sameContent(bag, &difference)) << difference.toStdString();
}

TEST(MeterBag, KeysGoInTheirBlocksWithTheTwoWriteOrderExceptions) {
    MeterPtr m = FullDial();
    const QStringList keys = Keys(Saved(*m));
    // indexOf gives -1 for a key that was not saved.
    auto at = [&](const char* k) { return keys.indexOf(QString::fromLatin1(k)); };
    // The user-control values, AutoResize, the frame, then the blocks.
    EXPECT_LT(at("AutoResize"), at("BorderWidth"));
    EXPECT_EQ(at("BorderColor"), at("BorderWidth") + 1);
    const char* blocks[] = {"PanelNum", "AnnularNum", "CaptionNum", "FontNum", "HandNum", "TicNum"};
    // Compares each adjacent pair of the six count keys, which is five comparisons, so the blocks
    // go out in this order.
    for (int i = 0; i + 1 < 6; ++i)
        EXPECT_LT(at(blocks[i]), at(blocks[i + 1])) << blocks[i];
    EXPECT_GT(at("PanelNum"), at("BorderColor"));
    // Within tic set 2, GradientMode is written directly after FillEndColor and ahead of
    // NumberFontID.
    EXPECT_EQ(at("TicGradientMode2"), at("TicFillEndColor2") + 1);
    EXPECT_LT(at("TicGradientMode2"), at("TicNumberFontID2"));
    EXPECT_LT(at("HandValue1"), at("TicNum"));
    EXPECT_LT(at("Font2"), at("HandNum"));

    // A hand count beyond 2011 in memory still lets the tic sets be written; the hand block walks
    // only the hands that exist.
    m->HandNum = 2012;
    // The field was set directly, so Hands still holds two records. HandNum is saved as 2012, but
    // the hand keys stop at index 1.
    const PropertyBag big = Saved(*m);
    EXPECT_EQ(big.find(QStringLiteral("HandNum"))->toLong(), 2012);
    EXPECT_TRUE(big.contains(QStringLiteral("TicNum")));
    EXPECT_TRUE(big.contains(QStringLiteral("TicNumberFormat2")));
    EXPECT_FALSE(big.contains(QStringLiteral("HandValue2")) ||
                 big.contains(QStringLiteral("HandMax2")));
}

TEST(MeterBag, AnEmptyBagGivesTheKeyDefaultsAndOneRedraw) {
    PropertyBag empty;
    test::ScriptedUi ui;
    // Read alone (the host's Resize would fit panel 0 to the control, AutoResize being True).
    MeterPtr m = NewControl<Meter>();
    m->setExtent(240, 240);
    m->ReadProperties(empty);
    EXPECT_EQ(m->AutoResize, VariantTrue);
    EXPECT_EQ(m->Frame.AutoRedraw, VariantTrue);
    ASSERT_EQ(m->PanelNum, 1);
    // On the 240 x 240 extent this leaves 20 on each side: 20 + 200 + 20 = 240.
    EXPECT_EQ((RectI{m->Panels[0].Left, m->Panels[0].Top, m->Panels[0].Width, m->Panels[0].Height}),
              (RectI{20, 20, 200, 200}));
    EXPECT_EQ(m->AnnularNum, 0);
    EXPECT_EQ(m->CaptionNum, 0);
    ASSERT_EQ(m->FontNum, 1);
    EXPECT_TRUE(m->Fonts[0] != nullptr); // the ambient font
    EXPECT_EQ(m->HandNum, 1);
    EXPECT_EQ(m->Hands[0].DigitalDecimals, QStringLiteral("1"));
    ASSERT_EQ(m->TicNum, 1);
    EXPECT_EQ(m->Tics[0].LineNum, 10);

    // Reading ends with one full redraw, also with AutoRedraw False.
    MeterPtr d = testing::NewDial(100);
    const PropertyBag off = BagOf({{"AutoRedraw", Variant::fromBoolean(VariantFalse)}});
    PropertyBag copy = off;
    // TraceOf records the drawing done on the control's image during the lambda. One Clear item
    // stands for one full redraw.
    const DrawTrace t = test::TraceOf(d->Image(), [&] { d->ReadProperties(copy); });
    EXPECT_EQ(t.count(TraceKind::Clear), 1u);
    EXPECT_EQ(ui.count(), 0u);
}

TEST(MeterBag, AHostileBagFailsOnlyItsOwnStepsAndTheRestIsDrawn) {
    // Each entry breaks one step: text where a Long is read, panel IDs below 0 or past the list,
    // font IDs out of range, FontNum above its limit of 20, a hand value past the default range,
    // zero line and major counts, and INT_MAX in a count and a coordinate.
    const PropertyBag bag = BagOf({
        {"AutoResize", Variant::fromBoolean(VariantFalse)},
        {"PanelNum", L(2)},
        {"PanelLeft0", Variant(QStringLiteral("abc"))}, // text in a Long key
        {"PanelTop0", L(3)},
        {"AnnularNum", L(2)},
        {"AnnularPanelID0", L(-1)},
        {"AnnularPanelID1", L(4)},
        {"CaptionNum", L(2)},
        {"CaptionFontID0", L(99)},
        {"HandDigitalFontID0", L(-7)},
        {"HandPanelID1", L(-1)},
        {"FontNum", L(50)},
        {"HandNum", L(2)},
        {"HandValue0", Variant(500.0)},
        {"TicNum", L(4)},
        {"TicNumberFontID0", L(99)},
        {"TicLineNum1", L(0)},
        {"TicMajorNum2", L(0)},
        {"TicLineNum3", L(2147483647)},
        {"PanelLeft1", L(2147483647)},
    });
    test::ScriptedUi ui;
    Loaded m(bag);
    EXPECT_EQ(m->Panels[0].Left, 0); // blank, not the key's default
    EXPECT_EQ(m->Panels[0].Top, 3);  // reading went on
    EXPECT_EQ(m->Annulars[0].PanelID, -1);
    EXPECT_EQ(m->Annulars[1].PanelID, 1); // the drawing's fall-back to the last panel, kept
    // The control came from NewControl without initNew, so "as it was" means an empty font list.
    EXPECT_EQ(m->FontNum, 0);             // above its limit: the list stays as it was
    EXPECT_TRUE(m->Fonts.empty());
    EXPECT_EQ(m->Hands[0].Value, 500);
    // Out-of-range font IDs are stored as given. Only the drawing has to cope with them.
    EXPECT_EQ(m->Captions[0].FontID, 99);
    EXPECT_EQ(m->Hands[0].DigitalFontID, -7);
    EXPECT_EQ(m->Tics[0].NumberFontID, 99);
    // The dial was drawn: the face of panel 0 and the marks of the tic sets.
    const QImage img = m->Image().image();
    // The centre of panel 0 differs from the corner pixel, which shows the face was drawn despite
    // the bad keys.
    EXPECT_NE(img.pixelColor(120, 120), img.pixelColor(2, 2));
    EXPECT_EQ(ui.count(), 0u);
    // What reading stored, writing saves as held.
    const PropertyBag again = Saved(*m.m);
    // The INT_MAX line count in tic set 3 does not stop TicNum 4 from being saved.
    EXPECT_EQ(again.find(QStringLiteral("TicNum"))->toLong(), 4);
    EXPECT_EQ(again.find(QStringLiteral("TicLineNum1"))->toLong(), 0);
}

TEST(MeterBag, ACountAboveItsLimitLeavesItsListAsItWasAndTheOthersAreRead) {
    // Each row gives a count key, its upper limit, one item key at index 0 of that list, and a way
    // to read the list's size.
    const struct {
        const char* count;
        std::int32_t limit;
        const char* itemKey;
        std::function<std::size_t(const Meter&)> size;
    } lists[] = {
        {"PanelNum", 100, "PanelTop0", [](const Meter& m) { return m.Panels.size(); }},
        {"AnnularNum", 100, "AnnularPanelID0", [](const Meter& m) { return m.Annulars.size(); }},
        {"CaptionNum", 1000, "CaptionX0", [](const Meter& m) { return m.Captions.size(); }},
        {"FontNum", 20, "Font0", [](const Meter& m) { return m.Fonts.size(); }},
        {"HandNum", 100, "HandValue0", [](const Meter& m) { return m.Hands.size(); }},
        {"TicNum", 100, "TicLineNum0", [](const Meter& m) { return m.Tics.size(); }},
    };
    for (const auto& over : lists) {
        SCOPED_TRACE(over.count);
        PropertyBag bag;
        for (const auto& l : lists) {
            // The address comparison picks the row under test. Its count is limit + 1 (101 for
            // PanelNum, 21 for FontNum), and every other count is 1.
            bag.set(QString::fromLatin1(l.count), L(&l == &over ? l.limit + 1 : 1));
            bag.set(QString::fromLatin1(l.itemKey), L(1));
        }
        Loaded m(bag);
        for (const auto& l : lists)
            EXPECT_EQ(l.size(*m.m), &l == &over ? 0u : 1u) << l.count;
        // The count property then reads 0, matching the empty list.
        EXPECT_EQ(m->getProperty(QString::fromLatin1(over.count)).toLong(), 0);
    }
}

TEST(MeterBag, ReadingReplacesPicturesAndReleasesTheOldImages) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("face.png"));
    // An 8 x 8 red PNG in a temporary directory, so both picture properties load a real file.
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path));
    MeterPtr m = testing::NewDial(200);
    Put(*m, "PanelPictureFile", Variant(path));
    Put(*m, "HandPictureFile", Variant(path));
    ASSERT_TRUE(m->Panels[0].PictureImage && m->Hands[0].PictureImage);
    // weak_ptrs observe the images without keeping them alive, so expired() shows that the control
    // let go of them.
    const std::weak_ptr<Image> panelImage = m->Panels[0].PictureImage;
    const std::weak_ptr<Image> handImage = m->Hands[0].PictureImage;
    // The bag names only a missing panel picture and no hand picture, yet reading replaces the
    // pictures of both.
    PropertyBag bag = BagOf({{"PanelPictureFile0", Variant(dir.file(QStringLiteral("gone.png")))}});
    test::ScriptedUi ui;
    // The missing file raises exactly one message, answered OK.
    ui.answer(vbOK);
    m->ReadProperties(bag);
    EXPECT_TRUE(panelImage.expired());
    EXPECT_TRUE(handImage.expired());
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_TRUE(ui.last().prompt.endsWith(QStringLiteral("gone.png does not exist")));
    EXPECT_TRUE(m->Panels[0].PictureFile.isEmpty()); // the missing path is dropped
    // The dropped path is also absent from what is saved.
    EXPECT_FALSE(Saved(*m).contains(QStringLiteral("PanelPictureFile0")));
}

} // namespace
} // namespace vgk::meter
