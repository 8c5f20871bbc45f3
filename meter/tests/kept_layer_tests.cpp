// The kept static layer: a full redraw with nothing of the static layer changed puts the kept
// layer back, over several passes, and a change of anything the layer is drawn from (frame,
// surface, panels and their pictures, annulars, tic sets, captions, fonts, size, number
// formatting) draws the new picture, the one a fresh meter shows.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"

#include "platform/automation/stdfont.h"
#include "tests/support/tempdir.h"
#include "tests/support/trace_find.h"

#include <QColor>
#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vgk::meter {
namespace {

using testing::MeterPtr;

// The finished dial with the three hands at 260 x 260: zones, two scales, captions, glass.
MeterPtr FullDial() {
    MeterPtr m = testing::NewDial(260);
    testing::PutFinishedDial(*m);
    testing::PutThreeHands(*m, {62.7, 30.3, 80.9});
    return m;
}

QImage Picture(Meter& m) {
    return m.Image().image().copy();
}

QString WritePicture(const QString& path, QColor colour) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(colour);
    img.save(path, "PNG");
    return path;
}

void Put(Meter& m, const char* name, const Variant& v) {
    m.putProperty(QString::fromLatin1(name), v);
}

TEST(MeterKeptLayer, ServesWhileNothingOfItChangedAndNotUnderATrace) {
    MeterPtr m = FullDial();
    m->RedrawAll();
    const QImage first = Picture(*m);
    // A mark on the kept layer shows that the next full redraw puts the layer back.
    const QRgb mark = qRgb(1, 2, 3);
    m->StaticLayerDC->image().setPixel(1, 1, mark);
    m->Hands[0].Value = 20;
    m->RedrawAll();
    EXPECT_EQ(Picture(*m).pixel(1, 1), mark);
    m->Hands[0].Value = 62.7;
    m->RedrawAll();
    QImage again = Picture(*m);
    again.setPixel(1, 1, first.pixel(1, 1));
    EXPECT_EQ(again, first);
    // A trace sees every primitive of every pass: the static layer is drawn under one.
    for (int pass = 0; pass < 2; ++pass) {
        const DrawTrace t = test::TraceOf(m->Image(), [&] { m->RedrawAll(); });
        EXPECT_EQ(t.count(TraceKind::Clear), 1u) << pass;
        EXPECT_TRUE(std::any_of(t.items.begin(), t.items.end(), [](const TraceItem& item) {
            return item.kind == TraceKind::DrawString && item.text == QStringLiteral("km/h");
        })) << pass;
    }
    EXPECT_NE(Picture(*m).pixel(1, 1), mark);
}

TEST(MeterKeptLayer, AChangeOfWhatItIsDrawnFromDrawsTheNewPicture) {
    test::TempDir dir;
    const QString picture = WritePicture(dir.file(QStringLiteral("face.png")), QColor(20, 120, 40));
    struct Case {
        const char* name;
        std::function<void(Meter&)> change;
    };
    const Case cases[] = {
        {"back fill colour",
         [](Meter& m) { m.Frame.BackFillStartColor = ArgbColor(0xFF336699u); }},
        {"frame border", [](Meter& m) { m.Frame.BorderMode = 1; }},
        {"render quality", [](Meter& m) { m.Frame.GraphicSmooth = 0; }},
        {"surface back colour", [](Meter& m) { m.put_BackColor(0x00FF00u); }},
        {"back picture", [&](Meter& m) { m.put_BackPictureFile(picture); }},
        {"panel fill", [](Meter& m) { m.Panels[0].FillStartColor = ArgbColor(0xFF802020u); }},
        {"panel origin", [](Meter& m) { m.Panels[0].OriginY = 0.6; }},
        {"panel picture", [&](Meter& m) { Put(m, "PanelPictureFile", Variant(picture)); }},
        {"panel count", [](Meter& m) { Put(m, "PanelNum", Variant(std::int32_t(2))); }},
        {"annular width", [](Meter& m) { m.Annulars[1].EndWidth = 3; }},
        {"annular count", [](Meter& m) { Put(m, "AnnularNum", Variant(std::int32_t(1))); }},
        {"tic format", [](Meter& m) { m.Tics[1].NumberFormat = QStringLiteral("##0.0"); }},
        {"tic range", [](Meter& m) { m.Tics[1].MaxNumber = 10; }},
        {"tic count", [](Meter& m) { Put(m, "TicNum", Variant(std::int32_t(1))); }},
        {"caption text", [](Meter& m) { m.Captions[0].Text = QStringLiteral("转速"); }},
        {"caption count", [](Meter& m) { Put(m, "CaptionNum", Variant(std::int32_t(1))); }},
        {"font changed by its holder", [](Meter& m) { m.Fonts[0]->put_Size(14); }},
        {"font entry replaced",
         [](Meter& m) { m.Fonts[0] = StdFont::create(QStringLiteral("Arial"), 15); }},
        {"size", [](Meter& m) { m.setExtent(240, 260); }},
        // Not static: the kept layer stays and the hands are drawn over it.
        {"hand values",
         [](Meter& m) {
             m.Hands[0].Value = 10;
             m.Hands[2].Value = 40;
         }},
        {"hand look", [](Meter& m) { m.Hands[1].MarkShape = 3; }},
    };
    for (const Case& c : cases) {
        MeterPtr kept = FullDial();
        kept->RedrawAll();
        const QImage before = Picture(*kept);
        kept->RedrawAll();
        EXPECT_EQ(Picture(*kept), before) << c.name;
        c.change(*kept);
        MeterPtr fresh = FullDial();
        c.change(*fresh);
        fresh->RedrawAll();
        // The pass after the change draws the new layer, the next one puts it back.
        for (int pass = 0; pass < 2; ++pass) {
            kept->RedrawAll();
            EXPECT_NE(Picture(*kept), before) << c.name;
            EXPECT_EQ(Picture(*kept), Picture(*fresh)) << c.name << " pass " << pass;
        }
    }
}

TEST(MeterKeptLayer, APictureLoadedAgainTheNumbersFormattingAndAResizeRedraw) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("face.png"));
    MeterPtr m = FullDial();
    WritePicture(path, QColor(200, 30, 30));
    Put(*m, "PanelPictureFile", Variant(path));
    m->RedrawAll();
    // The picture is cleared and the path set again after the file changed: the new image shows.
    Put(*m, "PanelPictureFile", Variant(QString()));
    WritePicture(path, QColor(30, 30, 200));
    Put(*m, "PanelPictureFile", Variant(path));
    m->RedrawAll();
    MeterPtr fresh = FullDial();
    Put(*fresh, "PanelPictureFile", Variant(path));
    fresh->RedrawAll();
    EXPECT_EQ(Picture(*m), Picture(*fresh));

    // Numbers with decimals follow the default locale of the moment.
    m->Tics[1].NumberFormat = QStringLiteral("##0.0");
    fresh->Tics[1].NumberFormat = QStringLiteral("##0.0");
    m->RedrawAll();
    const QImage dot = Picture(*m);
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m->RedrawAll();
    fresh->RedrawAll();
    QLocale::setDefault(was);
    EXPECT_NE(Picture(*m), dot);
    EXPECT_EQ(Picture(*m), Picture(*fresh));

    // The resize handler empties the buffer whatever the size.
    m->RedrawAll();
    const QImage full = Picture(*m);
    m->Resize();
    EXPECT_EQ(Picture(*m), full);
    m->vgkRedrawDynamic();
    EXPECT_EQ(Picture(*m), full);
}

} // namespace
} // namespace vgk::meter
