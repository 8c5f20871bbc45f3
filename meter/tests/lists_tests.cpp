// The Meter's hand and panel schemas: the bag in its key order, the defaults against the default
// routines, the record-field walk, and the picture rules of the Meter's lists.
#include "meter/meter_lists.h"

#include "platform/control/property_bag.h"
#include "shared/picture_budget.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vgk::meter {
namespace {

// Builds a Meter through NewControl and initNew, then turns Frame.AutoRedraw off before any test
// in this file sets a property.
std::shared_ptr<Meter> NewMeter() {
    auto m = NewControl<Meter>();
    m->initNew();
    m->Frame.AutoRedraw = VariantFalse;
    return m;
}

// Only values that differ from their defaults reach the bag, so hand 0 gives only HandMax0. Keys
// follow the schema's row order within each hand, not the order of the assignments: ShadowWidth is
// set before RotorBorderWidth but is written after it.
TEST(MeterListSchema, HandsGoToTheBagInKeyOrderWithoutDefaults) {
    auto m = NewMeter();
    m->put_HandNum(2);
    m->Hands[0].Max = 50;
    m->Hands[1].Value = 12.5;
    m->Hands[1].DigitalDecimals = QStringLiteral("3");
    m->Hands[1].RotorOnTop = VariantFalse;
    m->Hands[1].ShadowWidth = 2;
    m->Hands[1].RotorBorderWidth = 4;
    PropertyBag bag;
    schema::WriteList(bag, *m, HandList());
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    EXPECT_EQ(keys, (QStringList{"HandNum", "HandMax0", "HandDigitalDecimals1", "HandValue1",
                                 "HandRotorOnTop1", "HandRotorBorderWidth1", "HandShadowWidth1"}));
    EXPECT_EQ(bag.find(QStringLiteral("HandNum"))->toLong(), 2);
    // DigitalDecimals is stored as text and RotorOnTop as a Boolean, so each row keeps its own
    // Variant type in the bag.
    EXPECT_EQ(bag.find(QStringLiteral("HandDigitalDecimals1"))->type(), vbString);
    EXPECT_EQ(bag.find(QStringLiteral("HandRotorOnTop1"))->type(), vbBoolean);

    // Reading the bag into a fresh Meter grows it to two hands. A field that has no key takes its
    // default, such as hand 0's DigitalDecimals "1" and hand 1's StartAngle 135. HandID has no
    // key, so it stays 0.
    auto back = NewMeter();
    schema::ReadList(bag, *back, HandList());
    ASSERT_EQ(back->HandNum, 2);
    EXPECT_EQ(back->Hands[0].Max, 50);
    EXPECT_EQ(back->Hands[1].Value, 12.5);
    EXPECT_EQ(back->Hands[1].DigitalDecimals, QStringLiteral("3"));
    EXPECT_EQ(back->Hands[0].DigitalDecimals, QStringLiteral("1")); // the Long default as text
    EXPECT_EQ(back->Hands[1].RotorOnTop, VariantFalse);
    EXPECT_EQ(back->Hands[1].StartAngle, 135);
    EXPECT_EQ(back->HandID, 0);
}

// Covers zero, a negative count, 101, a count far past any limit, and text that is not a number.
// Each one must leave the single default hand untouched.
TEST(MeterListSchema, BadHandCountsLeaveTheListAsItWas) {
    for (const Variant& count :
         {Variant(std::int32_t(0)), Variant(std::int32_t(-4)), Variant(std::int32_t(101)),
          Variant(std::int32_t(2000000000)), Variant(QStringLiteral("x"))}) {
        auto m = NewMeter();
        PropertyBag bag;
        bag.set(QStringLiteral("HandNum"), count);
        schema::ReadList(bag, *m, HandList());
        EXPECT_EQ(m->HandNum, 1);
        EXPECT_EQ(m->Hands.size(), 1u);
    }
}

// The Rows walk passes each row and that row's field value in the schema's default record.
// std::get with the member-pointer type T picks the matching pointer out of row.field, and
// DefaultHand's value is read through it. A failure names the row.
TEST(MeterListSchema, RowDefaultsAreTheDefaultRecords) {
    const MeterHandRecord hand = DefaultHand();
    const MeterHandRecord rows = schema::DefaultRecord(*HandList().schema);
    schema::WalkFields(
        *HandList().schema, rows, schema::Order::Rows, [&](const auto& row, const auto& f) {
            using T = std::decay_t<decltype(f)>;
            EXPECT_EQ(f, hand.*std::get<T MeterHandRecord::*>(row.field)) << row.name.toStdString();
        });
    // The panel's bag geometry is fixed; a new panel takes the control's size instead.
    const MeterPanelRecord panel = DefaultPanel(300, 100);
    // The schema's panel default is fixed at 20, 20, 200, 200, while DefaultPanel(300, 100)
    // derives its geometry from the size. The four geometry fields are therefore copied over
    // before the other fields are compared.
    MeterPanelRecord fromRows = schema::DefaultRecord(*PanelList().schema);
    EXPECT_EQ((RectI{fromRows.Left, fromRows.Top, fromRows.Width, fromRows.Height}),
              (RectI{20, 20, 200, 200}));
    fromRows.Left = panel.Left;
    fromRows.Top = panel.Top;
    fromRows.Width = panel.Width;
    fromRows.Height = panel.Height;
    schema::WalkFields(*PanelList().schema, fromRows, schema::Order::Rows,
                       [&](const auto& row, const auto& f) {
                           using T = std::decay_t<decltype(f)>;
                           EXPECT_EQ(f, panel.*std::get<T MeterPanelRecord::*>(row.field))
                               << row.name.toStdString();
                       });
    // The record-field walk puts the rotor picture before the rotor border width.
    QStringList fields;
    // The RecordFields walk lists names in record order. Only the last three names are checked.
    schema::WalkFields(*HandList().schema, rows, schema::Order::RecordFields,
                       [&](const auto& row, const auto&) { fields << row.name; });
    EXPECT_EQ(fields.mid(fields.size() - 3),
              (QStringList{"HandRotorPictureFile", "HandRotorBorderWidth", "HandShadowWidth"}));
}

TEST(MeterListSchema, PicturesRefuseFoldersAndHiddenFilesAndTheRotorFillClearsOnlyTheRotorPicture) {
    QTemporaryDir dir;
    const QString hidden = dir.filePath(QStringLiteral(".rotor.png"));
    const QString shown = dir.filePath(QStringLiteral("rotor.png"));
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(hidden));
    ASSERT_TRUE(img.save(shown));
    auto m = NewMeter();
    test::RecordingSite site;
    m->setSite(&site);
    test::ScriptedUi ui;
    // A folder and a hidden file are not listed as files: both are missing.
    for (const QString& missing : {dir.path(), hidden}) {
        ui.answer(vbOK);
        m->putProperty(QStringLiteral("HandPictureFile"), Variant(missing));
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, missing + QStringLiteral(" does not exist"));
        ui.clear();
    }
    EXPECT_TRUE(m->Hands[0].PictureFile.isEmpty());
    // A visible file is accepted as both the hand picture and the rotor picture.
    m->putProperty(QStringLiteral("HandPictureFile"), Variant(shown));
    m->putProperty(QStringLiteral("HandRotorPictureFile"), Variant(shown));
    EXPECT_EQ(m->Hands[0].RotorPictureFile, shown);
    // Earlier change notices are dropped, so only those caused by the next put are compared.
    site.clear();
    // Setting the rotor fill end colour clears the rotor picture but not the hand picture. The
    // site is told of the cleared HandRotorPictureFile before HandRotorFillEndColor itself.
    m->putProperty(QStringLiteral("HandRotorFillEndColor"), Variant(std::int32_t(7)));
    EXPECT_TRUE(m->Hands[0].RotorPictureFile.isEmpty());
    EXPECT_EQ(m->Hands[0].PictureFile, shown);
    EXPECT_EQ(site.changes(), (QStringList{"HandRotorPictureFile", "HandRotorFillEndColor"}));
    // site is declared after m, so it is destroyed first. Detaching keeps m from holding a pointer
    // to it.
    m->setSite(nullptr);
}

// What the Meter's pictures take, decoded.
std::int64_t Held(Meter& m) {
    return HeldPictureBytes([&m](const PictureVisitor& visit) { m.VisitPictures(visit); });
}

TEST(MeterPictures, TheDecodedPicturesOfOneMeterStayWithinItsBound) {
    // A PNG of a few KB that decodes to 100,000,000 bytes: two fit in the bound, a third not.
    constexpr std::int64_t kEach = 5000LL * 5000 * 4;
    // kEach is 5000 × 5000 pixels at 4 bytes each, which is 100,000,000. One picture fits the
    // per-picture limit, two fit the per-control limit, and three exceed it.
    static_assert(kEach <= MaxPictureBytes && 2 * kEach <= MaxControlPictureBytes &&
                  3 * kEach > MaxControlPictureBytes);
    test::TempDir dir;
    const QString big = dir.file(QStringLiteral("big.png"));
    const QByteArray png = test::MakeGrayPng(5000, 5000);
    // The encoded file stays under 256 KB, so only the decoded size can reach the bound.
    ASSERT_LT(png.size(), 256 * 1024);
    ASSERT_TRUE(test::WriteFileBytes(big, png));
    test::ScriptedUi ui; // a message box would fail the test: none is answered
    auto m = NewMeter();
    // Three hands and two panels, so hand 2 and panel 1 exist for the puts below.
    m->put_HandNum(3);
    m->put_PanelNum(2);
    // HandID selects the hand first; the named per-hand property then acts on that hand.
    const auto putHand = [&](std::int32_t id, const char* name, const QString& path) {
        m->putProperty(QStringLiteral("HandID"), Variant(id));
        m->putProperty(QString::fromLatin1(name), Variant(path));
    };
    putHand(0, "HandPictureFile", big);
    putHand(1, "HandPictureFile", big);
    ASSERT_TRUE(m->Hands[0].PictureImage);
    ASSERT_TRUE(m->Hands[1].PictureImage);
    EXPECT_EQ(Held(*m), 2 * kEach);

    // Past the bound: refused like a picture that cannot be loaded, its path kept.
    putHand(2, "HandPictureFile", big);
    putHand(1, "HandRotorPictureFile", big);
    m->putProperty(QStringLiteral("PanelID"), Variant(std::int32_t(1)));
    m->putProperty(QStringLiteral("PanelPictureFile"), Variant(big));
    m->putProperty(QStringLiteral("BackPictureFile"), Variant(big));
    EXPECT_FALSE(m->Hands[2].PictureImage);
    EXPECT_FALSE(m->Hands[1].RotorPictureImage);
    EXPECT_FALSE(m->Panels[1].PictureImage);
    EXPECT_FALSE(m->Frame.BackImage);
    EXPECT_EQ(m->Hands[2].PictureFile, big);
    EXPECT_EQ(m->Panels[1].PictureFile, big);
    EXPECT_EQ(m->Frame.BackPictureFile, big);
    EXPECT_TRUE(m->Hands[0].PictureImage && m->Hands[1].PictureImage) << "the earlier stay";
    EXPECT_EQ(Held(*m), 2 * kEach);

    // Freeing one makes room for a new one, on another hand's rotor and on the frame.
    putHand(0, "HandPictureFile", QString());
    EXPECT_EQ(Held(*m), kEach);
    putHand(2, "HandRotorPictureFile", big);
    ASSERT_TRUE(m->Hands[2].RotorPictureImage);
    EXPECT_EQ(Held(*m), 2 * kEach);
    // The back picture already holds the path from the refused put. It is cleared and set again,
    // which loads it into the room hand 1 freed.
    putHand(1, "HandPictureFile", QString());
    m->putProperty(QStringLiteral("BackPictureFile"), Variant(QString()));
    m->putProperty(QStringLiteral("BackPictureFile"), Variant(big));
    EXPECT_TRUE(m->Frame.BackImage);
    EXPECT_EQ(Held(*m), 2 * kEach);
    // Refusals because of the bound show no message box.
    EXPECT_EQ(ui.count(), 0u);
}

} // namespace
} // namespace vgk::meter
