// The Toggle's property bag: the keys written in their order with their defaults, a saved
// switch read back to the same bag, foreign values stored as read.
#include "toggle/tests/toggle_fixture.h"

#include "platform/automation/stdfont.h"
#include "platform/control/property_bag.h"

#include <gtest/gtest.h>

namespace vgk::toggle {
namespace {

using testing::Fixture;
using testing::SolidPicture;

// Keeps the keys in the order the bag holds them, so comparing with kWriteOrder checks the order
// of the writes as well as which keys are written.
QStringList Keys(const PropertyBag& bag) {
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    return keys;
}

// The order save writes its keys in when every property is off its default, with the two pictures
// last.
const QStringList kWriteOrder = {
    "Enabled",      "Font",         "MouseIcon",    "MousePointer", "AutoRedraw",
    "BlinkMode",    "BlinkRate",    "ClickMode",    "MouseControl", "IsOnTimer",
    "Library",      "SoundEnabled", "Stretch",      "Value",        "BorderWidth",
    "BorderColor",  "BorderLight",  "BorderShadow", "InLineStyle",  "InLineWidth",
    "OutLineStyle", "OutLineWidth", "OffSound",     "OffCaptionX",  "OffCaptionY",
    "OffForeColor", "OffCaption",   "OffBackColor", "OnCaption",    "OnForeColor",
    "OnBackColor",  "OnSound",      "OnCaptionX",   "OnCaptionY",   "OnPicture",
    "OffPicture"};

// On a fresh control only the font set here differs from its default, so save writes that one key
// and nothing else.
TEST(ToggleBag, ANewSwitchWritesOnlyItsFont) {
    Fixture f;
    auto font = StdFont::create(QStringLiteral("Courier New"), 12);
    f.t->putRefProperty(QStringLiteral("Font"), Variant(std::static_pointer_cast<Dispatchable>(font)));
    PropertyBag bag;
    f.t->save(bag);
    EXPECT_EQ(Keys(bag), QStringList{"Font"});
}

// Moves every property off its default, including both pictures. The bag loaded into a second
// control must then save back to the same content, so each key save writes must be read back by
// load.
TEST(ToggleBag, EveryKeyOffItsDefaultRoundTripsInWriteOrderWithThePictures) {
    Fixture f;
    f.t->put_Enabled(false);
    f.t->putref_MouseIcon(SolidPicture(16, 16, 0xFF00FF00));
    f.t->put_MousePointer(2);
    f.t->putref_Font(StdFont::create(QStringLiteral("Courier New"), 11));
    f.t->AutoRedraw = 0;
    f.t->BlinkMode = 2;
    f.t->BlinkRate = 300;
    f.t->ClickMode = 1;
    f.t->MouseControl = 0;
    f.t->IsOnTimer = 700;
    // The custom library is what lets the two pictures below be saved, as the next test shows.
    f.t->Library = LibraryCustom;
    f.t->SoundEnabled = -1;
    f.t->Stretch = -1;
    f.t->Value = -1;
    f.t->BorderWidth = 4;
    f.t->BorderColor = 0x112233;
    f.t->BorderLight = 0x445566;
    f.t->BorderShadow = 0x778899;
    f.t->InLineStyle = 2;
    f.t->InLineWidth = 3;
    f.t->OutLineStyle = 2;
    f.t->OutLineWidth = 5;
    f.t->OffSound = "off.wav";
    f.t->OffCaptionX = 0.25;
    f.t->OffCaptionY = 0.75;
    f.t->OffForeColor = 0xFF;
    f.t->OffCaption = QStringLiteral("关");
    f.t->OffBackColor = 0xAA;
    f.t->OnCaption = QStringLiteral("开");
    f.t->OnForeColor = 0xBB;
    f.t->OnBackColor = 0xCC;
    f.t->OnSound = "on.wav";
    f.t->OnCaptionX = 0.1;
    f.t->OnCaptionY = 0.9;
    f.t->imgON.Picture = SolidPicture(5, 6, 0xFFFF0000);
    f.t->imgOff.Picture = SolidPicture(7, 8, 0xFF0000FF);
    PropertyBag first;
    f.t->save(first);
    EXPECT_EQ(Keys(first), kWriteOrder);
    // The 16-bit defaults of the integers and fore colours, the 32-bit ones of the colours.
    Fixture g;
    // Loads into a fresh control, so every value it ends up with comes from the bag and not from
    // f.
    g.t->load(first);
    EXPECT_EQ(g.t->OffCaption, QStringLiteral("关"));
    EXPECT_EQ(g.t->OnCaptionY, 0.9);
    ASSERT_TRUE(g.t->imgON.Picture);
    EXPECT_EQ(g.t->imgON.Width(), 5);
    EXPECT_EQ(g.t->imgOff.Height(), 8);
    EXPECT_EQ(g.t->imgOff.Picture->image().pixel(0, 0), 0xFF0000FFu);
    PropertyBag second;
    g.t->save(second);
    QString difference;
    EXPECT_TRUE(first.sameContent(second, &difference)) << qPrintable(difference);
}

// Library 12 is a built-in set, so loading puts in that set's own picture instead of the bag's 3 x
// 3 one, and save then leaves out OnPicture.
TEST(ToggleBag, PicturesAreKeptOnlyForTheCustomLibrary) {
    PropertyBag bag;
    bag.set(QStringLiteral("Library"), Variant(12));
    bag.set(QStringLiteral("OnPicture"),
            Variant(std::static_pointer_cast<Dispatchable>(SolidPicture(3, 3, 0xFF000000))));
    Fixture f;
    f.t->load(bag);
    ASSERT_TRUE(f.t->imgON.Picture);
    // Set 12 is an icon set, 32 x 32 by the picture set numbering.
    EXPECT_EQ(f.t->imgON.Width(), 32); // set 12's own picture
    PropertyBag out;
    f.t->save(out);
    EXPECT_FALSE(out.contains(QStringLiteral("OnPicture")));
    // A Library below 0 loads no pictures, a picture key that holds no picture is skipped.
    PropertyBag odd;
    // A Library below 0 is stored as read and gives no built-in pictures.
    odd.set(QStringLiteral("Library"), Variant(-3));
    Fixture g;
    g.t->load(odd);
    EXPECT_EQ(g.t->Library, -3);
    EXPECT_FALSE(g.t->imgON.Picture);
    PropertyBag text;
    text.set(QStringLiteral("Library"), Variant(99));
    // The custom library is chosen, but the key holds text rather than a picture, so no picture is
    // set.
    text.set(QStringLiteral("OnPicture"), Variant(QStringLiteral("not a picture")));
    Fixture h;
    h.t->load(text);
    EXPECT_FALSE(h.t->imgON.Picture);
}

// Load keeps values the setters would refuse, here ClickMode 7 and BlinkMode 9. A value of the
// wrong type, such as text for BorderWidth, is skipped and the default 0 stays.
TEST(ToggleBag, ValuesAreStoredAsReadAndAnInnerStyleOfZeroIgnoresResizes) {
    PropertyBag bag;
    bag.set(QStringLiteral("ClickMode"), Variant(7));
    bag.set(QStringLiteral("BlinkMode"), Variant(9));
    bag.set(QStringLiteral("InLineStyle"), Variant(std::int16_t(0)));
    bag.set(QStringLiteral("BorderWidth"), Variant(QStringLiteral("wide"))); // skipped
    bag.set(QStringLiteral("Value"), Variant(true));
    bag.set(QStringLiteral("IsOnTimer"), Variant(500));
    Fixture f;
    f.t->load(bag);
    EXPECT_EQ(f.t->ClickMode, 7);
    EXPECT_EQ(f.t->BlinkMode, 9);
    EXPECT_EQ(f.t->InLineStyle, 0);
    EXPECT_EQ(f.t->BorderWidth, 0);
    // A saved Value of true with IsOnTimer 500 starts the auto-off timer at run time.
    EXPECT_TRUE(f.t->timIsOn.get_Enabled()); // a saved On switch starts its auto-off timer
    f.events.clear();
    f.trace.clear();
    // With InLineStyle loaded as 0, a resize raises no event and draws nothing.
    f.t->setExtent(120, 50);
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_TRUE(f.trace.items.empty());
}

} // namespace
} // namespace vgk::toggle
