// The kept static layer: a full redraw with nothing of the static layer changed puts the kept
// layer back, and a change of anything the layer is drawn from (frame, surface, centre,
// direction, annulars, tic sets, captions, fonts, pictures, size, number formatting) draws the
// new picture, the one a fresh knob shows.
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "platform/automation/stdfont.h"
#include "tests/support/font_files.h"
#include "tests/support/tempdir.h"

#include <QColor>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vgk::knob {
namespace {

using testing::KnobPtr;
using testing::NewKnob;

KnobPtr FullKnob() {
    KnobPtr k = NewKnob(300, 300);
    testing::BuildFullKnob(*k);
    return k;
}

QString WritePicture(const QString& path, QColor colour) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(colour);
    img.save(path, "PNG");
    return path;
}

TEST(KnobKeptLayer, ServesWhileNothingOfItChangedAndNotUnderATrace) {
    KnobPtr k = FullKnob();
    k->RedrawAll();
    const QImage first = testing::Picture(*k);
    // A mark on the kept layer shows that the next full redraw puts the layer back.
    const QRgb mark = qRgb(1, 2, 3);
    k->BackBufferDC->image().setPixel(1, 1, mark);
    k->Value = 70;
    k->RedrawAll();
    EXPECT_EQ(testing::Picture(*k).pixel(1, 1), mark);
    k->Value = 40;
    k->RedrawAll();
    QImage again = testing::Picture(*k);
    again.setPixel(1, 1, first.pixel(1, 1));
    EXPECT_EQ(again, first);
    // A trace sees every primitive of every pass: the static layer is drawn under one.
    for (int pass = 0; pass < 2; ++pass) {
        const DrawTrace t = testing::FullTrace(*k);
        EXPECT_EQ(t.count(TraceKind::Clear), 1u) << pass;
        EXPECT_TRUE(std::any_of(t.items.begin(), t.items.end(), [](const TraceItem& item) {
            return item.kind == TraceKind::DrawString && item.text == QStringLiteral("Volume");
        })) << pass;
    }
    EXPECT_NE(testing::Picture(*k).pixel(1, 1), mark);
}

TEST(KnobKeptLayer, AChangeOfWhatItIsDrawnFromDrawsTheNewPicture) {
    test::TempDir dir;
    const QString picture = dir.file(QStringLiteral("back.png"));
    WritePicture(picture, QColor(20, 120, 40));
    struct Case {
        const char* name;
        std::function<void(Knob&)> change;
    };
    const Case cases[] = {
        {"back fill colour",
         [](Knob& k) { k.Frame.BackFillStartColor = ArgbFromBits(0xFF336699u); }},
        {"back gradient", [](Knob& k) { k.Frame.BackGradientMode = 2; }},
        {"ringed border",
         [](Knob& k) {
             k.Frame.BorderMode = 1;
             k.Frame.BorderShape = 1;
             k.Frame.OutLineWidth = 4;
         }},
        {"render quality", [](Knob& k) { k.Frame.GraphicSmooth = 0; }},
        {"surface back colour", [](Knob& k) { k.put_BackColor(0x00FF00u); }},
        {"back picture", [&](Knob& k) { k.put_BackPictureFile(picture); }},
        {"centre", [](Knob& k) { k.OriginX = 0.45; }},
        {"direction", [](Knob& k) { k.Direction = CounterClockwise; }},
        {"annular width", [](Knob& k) { k.Annulars[1].EndWidth = 3; }},
        {"annular colour", [](Knob& k) { k.Annulars[0].FillEndColor = ArgbFromBits(0xFF00FF00u); }},
        {"annular count",
         [](Knob& k) { k.putProperty(QStringLiteral("AnnularNum"), Variant(std::int32_t(1))); }},
        {"tic format", [](Knob& k) { k.Tics[0].NumberFormat = QStringLiteral("##0.0"); }},
        {"tic range", [](Knob& k) { k.Tics[0].MaxNumber = 10; }},
        {"tic count",
         [](Knob& k) { k.putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(1))); }},
        {"caption text", [](Knob& k) { k.Captions[0].Text = QStringLiteral("Gain"); }},
        {"caption count",
         [](Knob& k) {
             k.putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(2)));
             k.Captions[1].Y = 0.08;
         }},
        {"font changed by its holder", [](Knob& k) { k.Fonts[1]->put_Size(14); }},
        {"font entry replaced",
         [](Knob& k) { k.Fonts[0] = StdFont::create(QStringLiteral("Arial"), 15); }},
        {"size", [](Knob& k) { k.setExtent(280, 300); }},
        // Not static: the kept layer stays and the turned knob is drawn over it.
        {"value", [](Knob& k) { k.Value = 85; }},
        {"body", [](Knob& k) { k.KnobShape = BodyGear12; }},
    };
    for (const Case& c : cases) {
        KnobPtr kept = FullKnob();
        kept->RedrawAll();
        const QImage before = testing::Picture(*kept);
        kept->RedrawAll();
        c.change(*kept);
        kept->RedrawAll();
        KnobPtr fresh = FullKnob();
        c.change(*fresh);
        fresh->RedrawAll();
        EXPECT_NE(testing::Picture(*kept), before) << c.name;
        EXPECT_EQ(testing::Picture(*kept), testing::Picture(*fresh)) << c.name;
    }
}

TEST(KnobKeptLayer, APictureLoadedAgainAndTheNumbersFormattingRedraw) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("back.png"));
    KnobPtr k = FullKnob();
    WritePicture(path, QColor(200, 30, 30));
    k->put_BackPictureFile(path);
    k->RedrawAll();
    // The picture is cleared and the path set again after the file changed: the new image shows.
    k->put_BackPictureFile(QString());
    WritePicture(path, QColor(30, 30, 200));
    k->put_BackPictureFile(path);
    k->RedrawAll();
    KnobPtr fresh = FullKnob();
    fresh->put_BackPictureFile(path);
    fresh->RedrawAll();
    EXPECT_EQ(testing::Picture(*k), testing::Picture(*fresh));

    // Numbers with decimals follow the default locale of the moment.
    k->Tics[0].NumberFormat = QStringLiteral("##0.0");
    fresh->Tics[0].NumberFormat = QStringLiteral("##0.0");
    k->RedrawAll();
    const QImage dot = testing::Picture(*k);
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    k->RedrawAll();
    fresh->RedrawAll();
    QLocale::setDefault(was);
    EXPECT_NE(testing::Picture(*k), dot);
    EXPECT_EQ(testing::Picture(*k), testing::Picture(*fresh));
}

TEST(KnobKeptLayer, AFontFamilyAddedWhileRunningDrawsTheLayerAgain) {
    // The caption font names a family that is not installed yet: its text draws nothing.
    const QString family = QStringLiteral("Vgk Kept Sans K");
    KnobPtr k = FullKnob();
    k->Fonts[0] = StdFont::create(family, 14);
    k->RedrawAll();
    const QImage without = testing::Picture(*k);
    k->RedrawAll();
    ASSERT_TRUE(test::AddRenamedSansFamily(family));
    k->RedrawAll();
    KnobPtr fresh = FullKnob();
    fresh->Fonts[0] = StdFont::create(family, 14);
    fresh->RedrawAll();
    EXPECT_NE(testing::Picture(*fresh), without);
    EXPECT_EQ(testing::Picture(*k), testing::Picture(*fresh));
}

TEST(KnobKeptLayer, AResizeToTheSameSizeDrawsTheLayerAgain) {
    KnobPtr k = FullKnob();
    k->RedrawAll();
    const QImage full = testing::Picture(*k);
    // The handler empties the buffer whatever the size.
    k->Resize();
    EXPECT_EQ(testing::Picture(*k), full);
    k->vgkRedrawDynamic();
    EXPECT_EQ(testing::Picture(*k), full);
}

} // namespace
} // namespace vgk::knob
