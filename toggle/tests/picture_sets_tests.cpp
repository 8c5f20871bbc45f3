// The built-in picture sets: numbered, kinded and sized as the switch expects, each set's On
// and Off pictures told apart; and contact sheets of every set and every look for a person to
// judge (snapshots/toggle_*.png).
#include "toggle/picture_sets.h"
#include "toggle/tests/toggle_fixture.h"

#include "tests/support/snapshot.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vgk::toggle {
namespace {

using testing::Fixture;

TEST(TogglePictureSets, NumberedKindedAndSized) {
    // Sets run from 1 to PictureSetCount; 0 and 44 load nothing.
    for (std::int32_t set = 1; set <= PictureSetCount; ++set) {
        SCOPED_TRACE(set);
        const auto on = LoadSetPicture(set, true), off = LoadSetPicture(set, false);
        ASSERT_TRUE(on && off);
        EXPECT_FALSE(PictureSetName(set).isEmpty());
        // A set's On picture has resource id twice the set number.
        EXPECT_EQ(PictureResourceId(set, true), 2 * set);
        const QSize a = on->image().size(), b = off->image().size();
        // Sets 1 to 17 are 32 by 32 and 18 to 20 are 16 by 16; later sets vary within bounds, with
        // On and Off differing by at most one pixel each way.
        if (set <= 17) {
            EXPECT_EQ(a, QSize(32, 32));
            EXPECT_EQ(b, QSize(32, 32));
        } else if (set <= 20) {
            EXPECT_EQ(a, QSize(16, 16));
            EXPECT_EQ(b, QSize(16, 16));
        } else {
            EXPECT_GE(a.width(), 13);
            EXPECT_LE(a.width(), 164);
            EXPECT_GE(a.height(), 26);
            EXPECT_LE(a.height(), 158);
            EXPECT_LE(std::abs(a.width() - b.width()), 1);
            EXPECT_LE(std::abs(a.height() - b.height()), 1);
        }
        // Sets up to LastIconSet are icons, the rest bitmaps.
        EXPECT_EQ(on->get_Type(), set <= LastIconSet ? vbPicTypeIcon : vbPicTypeBitmap);
        // Each set's On and Off images must differ.
        EXPECT_NE(on->image(), off->image());
    }
    EXPECT_EQ(PictureSetName(1), QStringLiteral("RedLamp"));
    EXPECT_EQ(PictureSetName(37), QStringLiteral("Toggle2"));
    EXPECT_EQ(PictureSetName(22), QStringLiteral("Power Switch2"));
    EXPECT_FALSE(LoadSetPicture(0, true));
    EXPECT_FALSE(LoadSetPicture(44, true));
}

// A switch of the size drawn in one state.
QImage Shot(std::int32_t library, bool stretch, bool on, int w, int h) {
    // Borders and inline style are fixed, so only the set, Stretch and the state vary between
    // shots.
    Fixture f(w, h);
    f.put("OutLineWidth", 2);
    f.put("BorderWidth", 2);
    f.put("InLineWidth", 1);
    f.put("InLineStyle", 2);
    f.put("Library", library);
    f.put("Stretch", stretch);
    if (on) f.press();
    // Refresh redraws with the changed properties before the picture is taken.
    f.t->Refresh();
    return f.picture();
}

TEST(ToggleSnapshots, EverySetOnAndOffStretchedAndNot) {
    const int cell = 180, cols = 8;
    // Rows round up, so a partial last row still gets drawn.
    const int rows = (PictureSetCount + cols - 1) / cols;
    QImage sheet(cols * 2 * cell, rows * 2 * cell, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::int32_t set = 1; set <= PictureSetCount; ++set) {
        // Each set takes a 2 by 2 block of 180-pixel cells: the top row holds unstretched On and
        // Off shots at 176 by 176, the bottom row stretched ones at 176 by 90.
        const int x = ((set - 1) % cols) * 2 * cell, y = ((set - 1) / cols) * 2 * cell;
        p.drawImage(x, y, Shot(set, false, true, cell - 4, cell - 4));
        p.drawImage(x + cell, y, Shot(set, false, false, cell - 4, cell - 4));
        p.drawImage(x, y + cell, Shot(set, true, true, cell - 4, cell / 2));
        p.drawImage(x + cell, y + cell, Shot(set, true, false, cell - 4, cell / 2));
    }
    p.end();
    // A non-empty result means the sheet was written.
    EXPECT_FALSE(test::WriteSnapshot(sheet, QStringLiteral("toggle_picture_sets")).isEmpty());
}

TEST(ToggleSnapshots, TextModeAndEachClickModePressed) {
    // Four 130 by 60 columns in two rows: columns 0 to 2 hold ClickMode 0 to 2, released on top
    // and pressed below, and column 3 holds a caption.
    QImage sheet(4 * 130, 2 * 60, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int mode = 0; mode <= 2; ++mode)
        for (int pressed = 0; pressed <= 1; ++pressed) {
            Fixture f(120, 50);
            f.put("OutLineWidth", 2);
            f.put("BorderWidth", 3);
            f.put("InLineWidth", 2);
            f.put("OnBackColor", 0x0000C000);
            f.put("OnForeColor", 0x00FFFFFF);
            f.put("ClickMode", mode);
            if (pressed) f.press(); // held down: ClickMode 2 shows the pressed look
            p.drawImage(mode * 130, pressed * 60, f.picture());
        }
    // The last cell shows an unpressed switch with its Off caption placed at OffCaptionX 0.3.
    Fixture f(120, 50);
    f.put("OffCaption", QStringLiteral("关闭"));
    f.put("OffCaptionX", 0.3);
    p.drawImage(3 * 130, 0, f.picture());
    p.end();
    EXPECT_FALSE(test::WriteSnapshot(sheet, QStringLiteral("toggle_text_modes")).isEmpty());
}

} // namespace
} // namespace vgk::toggle
