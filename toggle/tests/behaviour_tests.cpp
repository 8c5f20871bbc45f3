// What the Toggle does for a host: setters and their ranges, the value and its refusals, the
// timers driven tick by tick, the sounds asked of the player, the order of the events.
#include "toggle/tests/toggle_fixture.h"

#include "platform/automation/stdfont.h"
#include "tests/support/tempdir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vgk::toggle {
namespace {

using testing::Fixture;

// A minimal wave file.
QString WriteWave(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray data(200, '\0');
    QByteArray head("RIFF");
    const auto le32 = [](quint32 v) {
        return QByteArray(reinterpret_cast<const char*>(&v), 4);
    };
    head += le32(36 + 200) + "WAVEfmt " + le32(16);
    head += QByteArray("\x01\x00\x01\x00", 4) + le32(8000) + le32(16000) +
            QByteArray("\x02\x00\x10\x00", 4) + "data" + le32(200);
    f.write(head + data);
    return path;
}

TEST(ToggleSetters, OutOfRangeValuesAreIgnoredSilently) {
    struct Case {
        const char* name;
        std::int32_t good, bad;
    } cases[] = {{"ClickMode", 2, 3},       {"BorderWidth", 1000, 1001}, {"BorderWidth", 0, -1},
                 {"InLineStyle", 2, 0},     {"InLineStyle", 1, 3},      {"BlinkMode", 3, 4},
                 {"BlinkRate", 65535, 65536}, {"IsOnTimer", 65535, 65536}, {"Library", 99, 44},
                 {"Library", 43, 100},      {"OutLineWidth", 1000, 1001}};
    for (const Case& c : cases) {
        Fixture f;
        f.put(c.name, c.good);
        f.site.clear();
        f.put(c.name, c.bad);
        EXPECT_EQ(f.get(c.name).toLong(), c.good) << c.name << " " << c.bad;
        EXPECT_TRUE(f.site.changes().isEmpty()) << c.name;
    }
}

TEST(ToggleSetters, AreSilentAndRedrawOnlyWhileAutoRedraw) {
    Fixture f;
    f.site.clear();
    f.put("AutoRedraw", false);
    EXPECT_EQ(f.site.changes(), QStringList{"AutoRedraw"});
    f.trace.clear();
    f.put("BorderWidth", 5);
    f.put("OnCaption", QStringLiteral("Go"));
    EXPECT_TRUE(f.trace.items.empty());
    EXPECT_EQ(f.site.changes(), QStringList{"AutoRedraw"});
    f.put("AutoRedraw", true);
    ASSERT_EQ(f.polygons().size(), 6u);
    EXPECT_EQ(f.polygons()[0]->points[2], QPointF(94, 6)); // the 5-pixel band
    // OffForeColor runs the resize handling: a redraw and one Resize; OnForeColor raises nothing.
    f.events.clear();
    f.put("OffForeColor", 0x00FF00);
    f.put("OnForeColor", 0x00FF00);
    EXPECT_EQ(f.events, QStringList{"Resize"});
    // Refresh: redraw, then the unnamed report.
    f.site.clear();
    f.t->Refresh();
    EXPECT_EQ(f.site.changes(), QStringList{""});
}

TEST(ToggleSetters, PicturesOnlyWhileCustomAndLibraryZeroDropsThem) {
    Fixture f;
    f.put("Library", 5);
    const auto builtInOn = f.t->imgON.Picture;
    ASSERT_TRUE(builtInOn);
    EXPECT_EQ(f.t->imgON.Width(), 32);
    const auto custom = std::static_pointer_cast<Dispatchable>(testing::SolidPicture(3, 4, 0xFF000000));
    f.t->putRefProperty(QStringLiteral("OnPicture"), Variant(custom));
    EXPECT_EQ(f.t->imgON.Picture, builtInOn); // refused while Library is not 99
    f.put("Library", 99);
    EXPECT_EQ(f.t->imgON.Picture, builtInOn); // 99 keeps the set's pictures
    f.t->putRefProperty(QStringLiteral("OnPicture"), Variant(custom));
    EXPECT_EQ(f.get("OnPicture").toObject(), custom);
    f.put("Library", 5);
    EXPECT_NE(f.t->imgON.Picture, custom);
    f.put("Library", 0);
    EXPECT_FALSE(f.t->imgON.Picture);
    EXPECT_FALSE(f.t->imgOff.Picture);
}

TEST(ToggleValue, SetterAsksReportsRedrawsAndNeverRaisesChange) {
    Fixture f;
    f.put("IsOnTimer", 300);
    f.site.clear();
    f.put("Value", true);
    EXPECT_EQ(f.site.requests(), QStringList{"Value"});
    EXPECT_EQ(f.site.changes(), QStringList{"Value"});
    EXPECT_TRUE(f.t->timIsOn.get_Enabled());
    EXPECT_FALSE(f.events.contains("Change"));
    // The same value again: nothing at all.
    f.site.clear();
    f.trace.clear();
    f.put("Value", true);
    EXPECT_TRUE(f.site.requests().isEmpty());
    EXPECT_TRUE(f.trace.items.empty());
    // A refusal keeps the value but still redraws and updates the timers.
    f.site.setAnswer("Value", false);
    f.put("Value", false);
    EXPECT_EQ(f.t->Value, -1);
    EXPECT_FALSE(f.trace.items.empty());
    EXPECT_FALSE(f.events.contains("Change"));
}

TEST(TogglePress, FlipsRaisesChangeBeforeMouseDownAndHonoursMouseControl) {
    Fixture f;
    f.press(2); // any button
    EXPECT_EQ(f.t->Value, -1);
    EXPECT_EQ(f.events, (QStringList{"Change", "MouseDown"}));
    f.events.clear();
    f.release();
    f.t->Click();
    EXPECT_EQ(f.events, (QStringList{"MouseUp", "Click"}));
    // A refused change still redraws and raises Change.
    f.site.setAnswer("Value", false);
    f.events.clear();
    f.press();
    EXPECT_EQ(f.t->Value, -1);
    EXPECT_EQ(f.events, (QStringList{"Change", "MouseDown"}));
    // MouseControl off: the press changes nothing, MouseDown still comes.
    f.put("MouseControl", false);
    f.site.setAnswer("Value", true);
    f.events.clear();
    f.press();
    EXPECT_EQ(f.t->Value, -1);
    EXPECT_EQ(f.events, QStringList{"MouseDown"});
    // Keys never change the value; their arguments pass by reference.
    std::int16_t key = 32;
    f.t->KeyPress(key);
    EXPECT_EQ(f.t->Value, -1);
}

TEST(ToggleTimers, BlinkModeThreeBlinksOnlyWhileOffAndTheFirstTickHidesTheCaption) {
    Fixture f;
    f.put("BlinkRate", 250);
    f.put("BlinkMode", 3);
    EXPECT_TRUE(f.t->timGlink.get_Enabled());
    EXPECT_EQ(f.t->timGlink.get_Interval(), 250);
    f.trace.clear();
    f.t->timGlink.Tick();
    EXPECT_TRUE(f.trace.texts().empty());
    f.trace.clear();
    f.t->timGlink.Tick();
    EXPECT_EQ(f.trace.texts().size(), 1u);
    f.press(); // On
    EXPECT_FALSE(f.t->timGlink.get_Enabled());
    f.press(); // Off
    EXPECT_TRUE(f.t->timGlink.get_Enabled());
    f.put("Library", 3); // pictures never blink
    EXPECT_FALSE(f.t->timGlink.get_Enabled());
}

TEST(ToggleTimers, AutoOffTickSwitchesOffRaisesChangeAndAsksForTheOffSound) {
    test::TempDir dir;
    RecordingSoundPlayer player;
    Fixture f;
    const QString off = WriteWave(dir.file("off.wav"));
    f.put("OffSound", off);
    f.put("SoundEnabled", true);
    f.put("IsOnTimer", 300);
    f.press();
    EXPECT_TRUE(f.t->timIsOn.get_Enabled());
    EXPECT_EQ(f.t->timIsOn.get_Interval(), 300);
    player.played.clear();
    f.events.clear();
    f.site.clear();
    f.t->timIsOn.Tick();
    EXPECT_EQ(f.t->Value, 0);
    EXPECT_FALSE(f.t->timIsOn.get_Enabled());
    EXPECT_EQ(f.site.changes(), QStringList{"Value"});
    EXPECT_EQ(f.events, QStringList{"Change"});
    EXPECT_EQ(player.played, QStringList{off});
}

TEST(ToggleTimers, StayOffAtDesignTime) {
    Fixture f(100, 40, false);
    f.put("BlinkMode", 1);
    f.put("BlinkRate", 100);
    f.put("IsOnTimer", 100);
    f.put("Value", true);
    EXPECT_FALSE(f.t->timGlink.get_Enabled());
    EXPECT_FALSE(f.t->timIsOn.get_Enabled());
}

TEST(ToggleSound, EachStateAsksForItsFileAndAnythingButAWavePlaysTheDefault) {
    test::TempDir dir;
    RecordingSoundPlayer player;
    Fixture f;
    const QString on = WriteWave(dir.file("on.wav"));
    const QString fifo = dir.file("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    f.put("OnSound", on);
    f.put("OffSound", fifo);
    f.press(); // On: not yet enabled
    EXPECT_TRUE(player.played.isEmpty());
    f.put("SoundEnabled", true);
    f.press(); // Off: the FIFO is never opened, the default plays
    f.press(); // On
    EXPECT_EQ(player.played, (QStringList{QString(), on}));
    // Value set while AutoRedraw is False plays nothing; with AutoRedraw it plays, at design
    // time too.
    f.put("AutoRedraw", false);
    f.put("Value", false);
    EXPECT_EQ(player.played.size(), 2);
    Fixture design(100, 40, false);
    design.put("SoundEnabled", true);
    design.put("OnSound", on);
    design.put("Value", true);
    EXPECT_EQ(player.played.last(), on);
}

} // namespace
} // namespace vgk::toggle
