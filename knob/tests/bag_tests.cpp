// The Knob's property bag: a full knob saved and read back, the written order, the defaults of
// an empty bag, and a bag the control did not write.
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "platform/control/property_bag.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace vgk::knob {
namespace {

using testing::KnobPtr;
using testing::NewKnob;

// Loads a bag into a fresh 300 x 300 knob attached to a recording site, so a test can count
// repaints and read the loaded fields through ->.
struct Loaded {
    test::RecordingSite site;
    KnobPtr k;
    explicit Loaded(const PropertyBag& bag) {
        k = NewControl<Knob>();
        k->setSite(&site);
        k->setExtent(300, 300);
        // Loading works on a copy, so the caller's bag is left as it was to compare against later.
        PropertyBag copy = bag;
        k->load(copy);
    }
    // The knob lets go of its site here; after that the members are destroyed, k first, then site.
    ~Loaded() { k->setSite(nullptr); }
    Knob* operator->() const { return k.get(); }
};

PropertyBag Saved(Knob& k) {
    PropertyBag bag;
    k.save(bag);
    return bag;
}

// Gives the keys in the order save wrote them; the tests compare their positions and whole lists
// of them.
QStringList Keys(const PropertyBag& bag) {
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    return keys;
}

// Forces a 32-bit integer Variant for counts and IDs.
Variant L(std::int32_t v) {
    return Variant(v);
}

TEST(KnobBag, AFullKnobWithPicturesReadsBackUnchanged) {
    test::TempDir dir;
    QStringList files;
    // All four files hold the same 16 x 16 bitmap, whatever their extension.
    for (const char* name : {"back.png", "knob.png", "rotor.bmp", "mark.png"}) {
        files << dir.file(QString::fromLatin1(name));
        ASSERT_TRUE(test::WriteFileBytes(files.back(), test::MakeBmp(16, 16)));
    }
    KnobPtr k = NewKnob(300, 300);
    testing::BuildFullKnob(*k);
    k->putProperty(QStringLiteral("BackPictureFile"), Variant(files[0]));
    k->putProperty(QStringLiteral("KnobPictureFile"), Variant(files[1]));
    k->putProperty(QStringLiteral("RotorPictureFile"), Variant(files[2]));
    k->putProperty(QStringLiteral("MarkPictureFile"), Variant(files[3]));
    k->SnapEnabled = VariantTrue;
    k->DigitalColorARGB = ArgbFromBits(0xFF00FF00u);
    // The knob is saved with TicID 1 but reads back with TicID 0.
    k->putProperty(QStringLiteral("TicID"), L(1));
    // Values off their defaults, so that the bag holds their keys.
    k->Frame.BorderColor = ArgbFromBits(0xFF123456u);
    k->Frame.BorderWidth = 3;
    k->Frame.Effect = 1;
    k->OriginX = 0.45;
    k->Tics[1].FillEndColor = ArgbFromBits(0xFF00FFFFu);
    k->Tics[1].GradientMode = 2;
    k->Tics[1].BorderColor = ArgbFromBits(0xFF0000FFu);
    const PropertyBag bag = Saved(*k);
    const QStringList keys = Keys(bag);
    // Gives a key's position in the written order, or -1 when the key was not written.
    const auto at = [&](const char* key) { return keys.indexOf(QString::fromLatin1(key)); };
    // The three places where writing differs from reading.
    EXPECT_EQ(at("BorderColor"), at("BorderWidth") + 1);
    EXPECT_LT(at("CaptionBorderStyle0"), at("FontNum"));
    EXPECT_LT(at("Font1"), at("TicNum"));
    // For tic set 1 the written order runs fill end colour, gradient mode and border colour, one
    // right after another.
    EXPECT_EQ(at("TicGradientMode1"), at("TicFillEndColor1") + 1);
    EXPECT_EQ(at("TicBorderColor1"), at("TicGradientMode1") + 1);
    EXPECT_LT(at("Effect"), at("OriginX"));
    EXPECT_LT(at("RotorWidth"), at("AnnularNum"));
    EXPECT_LT(at("AnnularShadowWidth1"), at("CaptionNum"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("KnobPictureFile")).toString(), files[1]);
    Loaded back(bag);
    EXPECT_TRUE(back->KnobImage && back->RotorImage && back->MarkImage && back->Frame.BackImage);
    EXPECT_EQ(back->TicID, 0);
    EXPECT_EQ(back->Tics[1].LineNum, 50);
    EXPECT_EQ(back->Annulars[1].WidthMode, 1);
    EXPECT_EQ(back->KnobShape, BodyGear36);
    const PropertyBag again = Saved(*back.k);
    // Saving the loaded knob gives the same keys in the same order, and each value that is not an
    // object must equal the first save's value.
    EXPECT_EQ(Keys(again), keys);
    for (const auto& e : bag.entries()) {
        if (e.value.isObject()) continue;
        EXPECT_TRUE(again.ReadProperty(e.key).equals(e.value)) << e.key.toStdString();
    }
}

// With no keys, the knob keeps what a new knob holds: no annulars, one tic set spanning 270
// degrees, one font and the gear-36 body.
TEST(KnobBag, AnEmptyBagGivesTheDefaults) {
    Loaded k(PropertyBag{});
    EXPECT_EQ(k->AnnularNum, 0);
    EXPECT_EQ(k->TicNum, 1);
    ASSERT_EQ(k->Tics.size(), 1u);
    EXPECT_EQ(k->Tics[0].SpanAngle, 270);
    EXPECT_EQ(k->ValuePerTurn, 133.33);
    EXPECT_EQ(k->KnobShape, BodyGear36);
    EXPECT_EQ(k->MarkGradientRotated, VariantTrue);
    EXPECT_EQ(ArgbBits(k->RotorFillEndColor), 0xFF00008Bu);
    EXPECT_EQ(ArgbBits(k->Frame.BackFillEndColor), 0xFF000000u);
    EXPECT_EQ(k->Frame.BackGradientMode, 0);
    EXPECT_EQ(k->FontNum, 1);
    // Loading asks the site to repaint at least once.
    EXPECT_GT(k.site.repaintCount(), 0);
}

TEST(KnobBag, HostileBagFailsOnlyWhatIsBad) {
    test::ScriptedUi ui;
    // Unexpected prompts are let through, and ui.last() gives the last one shown.
    ui.allowUnexpected();
    PropertyBag bag;
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, Variant>>{
             {"TicNum", L(3)},
             {"AnnularNum", L(-3)},
             {"CaptionNum", L(5000)},
             {"FontNum", L(0)},
             {"DigitalFontID", L(40)},
             {"TicMajorNum0", L(0)},
             {"TicLineNum1", L(0)},
             {"TicNumberFontID2", L(17)},
             {"SnapValue", Variant(0.0)},
             {"SnapEnabled", Variant::fromBoolean(VariantTrue)},
             {"ValuePerTurn", Variant(QStringLiteral("much"))},
             {"Value", Variant(500.0)},
             {"MarkShape", L(77)},
             {"KnobShape", L(-2)},
             {"MarkPictureFile", Variant(QStringLiteral("/nowhere/m.png"))},
         })
        bag.set(QString::fromLatin1(key), value);
    Loaded k(bag);
    // TicNum 3 builds three tic sets, although the bag holds only one key each for sets 0, 1 and
    // 2.
    EXPECT_EQ(k->Tics.size(), 3u);
    // The negative count is kept as read while the list stays empty.
    EXPECT_EQ(k->AnnularNum, -3);
    EXPECT_TRUE(k->Annulars.empty());
    EXPECT_EQ(k->CaptionNum, 0); // above its limit: the list stays as it was
    EXPECT_TRUE(k->Captions.empty());
    EXPECT_EQ(k->Fonts.size(), 0u); // FontNum below 1 leaves the list as it was
    // DigitalFontID 40 is off the font list but is kept as read.
    EXPECT_EQ(k->DigitalFontID, 40);
    EXPECT_EQ(k->Tics[0].MajorNum, 0);
    EXPECT_EQ(k->ValuePerTurn, 0); // text in a Double key leaves the fresh value
    EXPECT_EQ(k->Value, 500);
    // A picture path that does not exist is dropped and reported in a prompt.
    EXPECT_EQ(k->MarkPictureFile, QString());
    EXPECT_EQ(ui.last().prompt, QStringLiteral("/nowhere/m.png does not exist"));
    // Every later use checks what the bag gave: passes, a drag, setters, saving again.
    k->RedrawAll();
    k->vgkRedrawDynamic();
    k->MouseDown(1, 0, 200, 150);
    k->MouseMove(1, 0, 200, 150);
    k->MouseMove(1, 0, 150, 200);
    k->MouseUp(1, 0, 150, 200);
    // With ValuePerTurn 0 and SnapValue 0 from the bag, the drag leaves Value at 500.
    EXPECT_EQ(k->Value, 500);
    k->putProperty(QStringLiteral("TicNum"), L(2));
    k->putProperty(QStringLiteral("FontNum"), L(2));
    // Setting FontNum to 2 brings the off-list DigitalFontID 40 back to 0.
    EXPECT_EQ(k->DigitalFontID, 0);
    const PropertyBag again = Saved(*k.k);
    // The save writes the TicNum set through the property, 2, not the bag's 3.
    EXPECT_EQ(again.ReadProperty(QStringLiteral("TicNum")).toLong(), 2);
}

} // namespace
} // namespace vgk::knob
