// The Knob's annular and tic lists, its font references, pictures and discarded properties.
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "shared/gdip.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

namespace vgk::knob {
namespace {

using testing::KnobPtr;
using testing::NewKnob;

// Wraps a 32-bit integer in a Variant, so integer-typed properties receive an integer variant
// rather than a double.
Variant L(std::int32_t v) {
    return Variant(v);
}

TEST(KnobLists, CountsSelectorsAndDefaults) {
    KnobPtr k = NewKnob();
    test::RecordingSite site;
    k->setSite(&site);
    k->putProperty(QStringLiteral("AnnularNum"), L(3));
    // Raising the count from 0 to 3 appends records with default fields. Index 2 is the last new
    // record, so the values checked here are the defaults.
    ASSERT_EQ(k->Annulars.size(), 3u);
    const KnobAnnularRecord& a = k->Annulars[2];
    EXPECT_EQ(ArgbBits(a.FillEndColor), 0xFFFF0000u);
    EXPECT_EQ(a.SpanAngle, 90);
    EXPECT_EQ(a.Radius, 0.5);
    EXPECT_EQ(a.StartWidth, 5);
    // A count of 101 is refused: AnnularNum stays 3 and the change count stays 1, so a refused put
    // reports nothing.
    k->putProperty(QStringLiteral("AnnularNum"), L(101));
    EXPECT_EQ(k->AnnularNum, 3);
    EXPECT_EQ(site.changeCount(QStringLiteral("AnnularNum")), 1);
    // Re-setting a count reports again.
    k->putProperty(QStringLiteral("AnnularNum"), L(3));
    EXPECT_EQ(site.changeCount(QStringLiteral("AnnularNum")), 2);
    // These puts land on Annulars[0]. A radius of 0 is refused and the record keeps 0.5, while 5
    // is stored.
    k->putProperty(QStringLiteral("AnnularRadius"), Variant(0.0));
    EXPECT_EQ(k->Annulars[0].Radius, 0.5);
    k->putProperty(QStringLiteral("AnnularRadius"), Variant(5.0));
    EXPECT_EQ(k->Annulars[0].Radius, 5);
    k->putProperty(QStringLiteral("AnnularWidthMode"), L(1));
    EXPECT_EQ(k->Annulars[0].WidthMode, 1);
    // A negative count leaves no records. A per-annular get with no record to read then returns 0
    // instead of failing.
    k->putProperty(QStringLiteral("AnnularNum"), L(-5));
    EXPECT_TRUE(k->Annulars.empty());
    EXPECT_EQ(k->getProperty(QStringLiteral("AnnularStartAngle")).toDouble(), 0);
    // Tic sets: shrinking keeps the first ones and resets the selector.
    k->putProperty(QStringLiteral("TicNum"), L(5));
    k->putProperty(QStringLiteral("TicID"), L(4));
    k->putProperty(QStringLiteral("TicLineNum"), L(20));
    k->putProperty(QStringLiteral("TicNum"), L(3));
    EXPECT_EQ(k->TicID, 0);
    k->putProperty(QStringLiteral("TicMajorNum"), L(9));
    EXPECT_EQ(k->Tics[0].MajorNum, 9);
    // After 9 is accepted, 10 is refused and the set keeps 9.
    k->putProperty(QStringLiteral("TicMajorNum"), L(10));
    EXPECT_EQ(k->Tics[0].MajorNum, 9);
    // Unlike AnnularRadius, a line radius of 0 is stored.
    k->putProperty(QStringLiteral("TicLineRadius"), Variant(0.0));
    EXPECT_EQ(k->Tics[0].LineRadius, 0);
    EXPECT_EQ(k->Tics[0].NumberFormat, QStringLiteral("##0"));
    // Detaches the site before the stack RecordingSite is destroyed, so the knob keeps no pointer
    // to it.
    k->setSite(nullptr);
}

// Going from 3 fonts to 2, each reference equal to 2 now points past the last index (1) and
// becomes 0. A reference of 1 is still valid and stays.
TEST(KnobLists, FewerFontsResetEveryReference) {
    KnobPtr k = NewKnob();
    k->put_FontNum(3);
    k->putProperty(QStringLiteral("CaptionNum"), L(2));
    k->Captions[0].FontID = 2;
    k->Captions[1].FontID = 1;
    k->Tics[0].NumberFontID = 2;
    k->DigitalFontID = 2;
    k->FontID = 2;
    k->put_FontNum(2);
    EXPECT_EQ(k->FontID, 0);
    EXPECT_EQ(k->Captions[0].FontID, 0);
    EXPECT_EQ(k->Captions[1].FontID, 1);
    EXPECT_EQ(k->Tics[0].NumberFontID, 0);
    EXPECT_EQ(k->DigitalFontID, 0);
    // A count of 21 is refused, so FontNum keeps 2.
    k->put_FontNum(21);
    EXPECT_EQ(k->FontNum, 2);
}

TEST(KnobPictures, ReplacedClearedAndDisposed) {
    test::TempDir dir;
    // b has an upper-case extension and holds bytes that are not a picture. Loading it yields no
    // image, but its path is still stored.
    const QString a = dir.file(QStringLiteral("a.png")), b = dir.file(QStringLiteral("b.PNG"));
    ASSERT_TRUE(test::WriteFileBytes(a, test::MakeBmp(8, 8)));
    ASSERT_TRUE(test::WriteFileBytes(b, QByteArray("not a picture")));
    KnobPtr k = NewKnob();
    test::RecordingSite site;
    k->setSite(&site);
    k->putProperty(QStringLiteral("KnobPictureFile"), Variant(a));
    ASSERT_TRUE(k->KnobImage);
    // A weak_ptr watches whether the knob released the first image without keeping that image
    // alive itself.
    std::weak_ptr<Image> first = k->KnobImage;
    // A new path never keeps the old image, even when the new file holds none.
    k->putProperty(QStringLiteral("KnobPictureFile"), Variant(b));
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(k->KnobImage);
    EXPECT_EQ(k->KnobPictureFile, b);
    // A missing file is shown and changes nothing; the same path changes nothing either.
    {
        // The scripted answer dismisses the message box, whose prompt names the missing path. The
        // block ends the script before later puts.
        test::ScriptedUi ui;
        ui.answer(vbOK);
        k->putProperty(QStringLiteral("KnobPictureFile"), Variant(dir.file("gone.png")));
        EXPECT_EQ(ui.last().prompt, dir.file("gone.png") + QStringLiteral(" does not exist"));
    }
    EXPECT_EQ(k->KnobPictureFile, b);
    // Putting the path already held adds no change report.
    const int reports = site.changeCount(QStringLiteral("KnobPictureFile"));
    k->putProperty(QStringLiteral("KnobPictureFile"), Variant(b));
    EXPECT_EQ(site.changeCount(QStringLiteral("KnobPictureFile")), reports);
    // A fill colour empties the picture through its setter.
    k->putProperty(QStringLiteral("MarkPictureFile"), Variant(a));
    ASSERT_TRUE(k->MarkImage);
    k->putProperty(QStringLiteral("MarkFillEndColor"), L(0x11223344));
    EXPECT_EQ(k->MarkPictureFile, QString());
    EXPECT_FALSE(k->MarkImage);
    EXPECT_TRUE(site.changed(QStringLiteral("MarkPictureFile")));
    EXPECT_TRUE(site.changed(QStringLiteral("MarkFillEndColor")));
    // Terminate disposes what is held.
    k->putProperty(QStringLiteral("RotorPictureFile"), Variant(a));
    std::weak_ptr<Image> rotor = k->RotorImage;
    // The site is detached first. Terminate then releases RotorImage and clears the stored path.
    k->setSite(nullptr);
    k->Terminate();
    EXPECT_TRUE(rotor.expired());
    EXPECT_EQ(k->RotorPictureFile, QString());
}

// Each discarded property shows a message naming its replacement, where one exists, and reads back
// 0 whatever was put.
TEST(KnobDiscarded, ReadZeroAndNameTheirReplacement) {
    KnobPtr k = NewKnob();
    struct Case {
        const char* name;
        Variant value;
        const char* message;
    };
    const Case cases[] = {
        {"KnobRadius", Variant(0.4),
         "KnobRadius property has already been discarded for this new version, please use "
         "KnobWidth and KnobHeight"},
        {"KnobColor", L(5),
         "KnobColor property has already been discarded for this new version,please use "
         "KnobFillStartColor and KnobFillEndColor"},
        {"KnobVisible", Variant::fromBoolean(VariantTrue),
         "KnobVisible property has already been discarded for this new version"},
        {"MarkStyle", L(2),
         "MarkStyle property has already been discarded for this new version, please use "
         "MarkShape"},
    };
    for (const Case& c : cases) {
        test::ScriptedUi ui;
        ui.answer(vbOK);
        const QString name = QString::fromLatin1(c.name);
        k->putProperty(name, c.value);
        EXPECT_EQ(ui.last().prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(k->getProperty(name).toDouble(), 0) << c.name;
    }
    // The KnobRadius put did not touch KnobWidth, which keeps 100.
    EXPECT_EQ(k->KnobWidth, 100);
}

} // namespace
} // namespace vgk::knob
