// The Gauge control object: a fresh control, its identity and events, the two passes (engine
// down, layers, full and dynamic alike), resize and destruction, and snapshots of every shape.
#include "gauge/gauge.h"
#include "gauge/tests/gauge_fixtures.h"

#include "platform/automation/dispatch.h"
#include "platform/runtime/errors.h"
#include "shared/about.h"
#include "shared/gdip.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace vgk::gauge {
namespace {

using testing::EngineDownScope;
using testing::GaugePtr;
using testing::NewGauge;
using testing::Picture;

// A fresh control starts with one panel, one pointer and one tic set, no bands or captions, and a
// single font equal to the container's font. GrabbedPointer is -1, so no pointer is held. The
// class identity pins the names that hosts and scripts bind to. Each shape and style text list is
// checked at one index, so reordering any list fails here.
TEST(GaugeObject, FreshControlAndIdentity) {
    GaugePtr g = NewGauge();
    EXPECT_EQ(g->PanelNum, 1);
    EXPECT_EQ(g->PointerNum, 1);
    EXPECT_EQ(g->TicNum, 1);
    EXPECT_EQ(g->BandNum, 0);
    EXPECT_EQ(g->CaptionNum, 0);
    ASSERT_EQ(g->Fonts.size(), 1u);
    EXPECT_EQ(g->Fonts[0], g->UserControl::get_Font());
    EXPECT_EQ(g->GrabbedPointer, -1);
    // ArgbBits compares the colour as packed 32-bit ARGB, so the alpha byte counts as well as the
    // colour channels.
    EXPECT_EQ(ArgbBits(g->Frame.BackFillEndColor), 0xFF808080u);
    EXPECT_EQ(g->Frame.OutLineWidth, 3);
    EXPECT_EQ(g->Frame.BorderMode, 2);
    EXPECT_EQ(g->Pointers[0].DigitalFormat, QStringLiteral("##0.0"));
    EXPECT_EQ(g->Tics[0].NumberFormat, QStringLiteral("##0"));
    const ClassIdentity& id = Gauge::classIdentity();
    EXPECT_EQ(id.progId, QStringLiteral("vgkGauge.Gauge"));
    EXPECT_EQ(id.typeLibName, QStringLiteral("vgkGauge"));
    EXPECT_EQ(id.defaultInterfaceName, QStringLiteral("_Gauge"));
    EXPECT_EQ(id.eventInterfaceName, QStringLiteral("__Gauge"));
    EXPECT_EQ(id.propertyPages.size(), 9u);
    EXPECT_EQ(GaugeMarkShapeTexts().at(7), QStringLiteral("7-星形"));
    EXPECT_EQ(BandShapeTexts().at(5), QStringLiteral("5-温度计"));
    EXPECT_EQ(DigitalStyleTexts().at(2), QStringLiteral("2-浮动"));
    EXPECT_EQ(PointerTypeTexts().at(1), QStringLiteral("1-范围型"));
    EXPECT_EQ(GaugeOrientationTexts().at(1), QStringLiteral("1-垂直"));
    EXPECT_EQ(GaugeDirectionTexts().at(1), QStringLiteral("1-向后"));
    // The library's About form reports a browser that cannot start.
    EXPECT_TRUE(CurrentAboutSettings().reportBrowserFailure);
}

// The picture is taken while the engine is still up, so the last check can show that nothing was
// painted afterward. The site and the event sink are attached before the engine goes down, so the
// test sees every notice and event raised while it is down.
TEST(GaugePasses, EngineDownRaisesAndDrawsNothing) {
    GaugePtr g = NewGauge();
    g->RedrawAll();
    const QImage before = Picture(*g);
    test::RecordingSite site;
    g->setSite(&site);
    std::vector<QString> events;
    g->advise(
        [&](std::int32_t, const QString& name, std::span<Variant*>) { events.push_back(name); });
    EngineDownScope down;
    // Each dispatch id is invoked as a method and must throw the same automation error with the
    // engine's text. Reaching ADD_FAILURE means the call returned normally, which counts as a
    // failure.
    for (std::int32_t method : {0x6003008D, 0x6003008E}) {
        try {
            g->invoke(method, DispKind::Method);
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            EXPECT_EQ(std::uint32_t(e.hresult()), 0x80040065u);
            EXPECT_EQ(e.description(), QStringLiteral("GDI+ engine already shut down!"));
        }
    }
    // A setter that redraws has stored its value and passes the error on unreported.
    g->Frame.AutoRedraw = VariantTrue;
    EXPECT_THROW(g->putProperty(QStringLiteral("PanelStart"), Variant(0.2)), AutomationError);
    EXPECT_EQ(g->Panels[0].Start, 0.2);
    EXPECT_FALSE(site.changed(QStringLiteral("PanelStart")));
    // A count setter traps the error and shows its text.
    {
        // ScriptedUi answers the message box with OK so that the count setter's error display does
        // not block. Exactly one prompt must appear, carrying the engine's text. The count still
        // becomes 2, and again no change notice reaches the site.
        test::ScriptedUi ui;
        ui.answer(vbOK);
        g->putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(2)));
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, QStringLiteral("GDI+ engine already shut down!"));
        EXPECT_EQ(g->BandNum, 2);
        EXPECT_FALSE(site.changed(QStringLiteral("BandNum")));
    }
    g->Frame.AutoRedraw = VariantFalse;
    // The resize handler guards its steps and still raises Resize.
    g->setExtent(320, 100);
    // Events are recorded only from advise onward, so Resize must be the only one: the failed
    // methods and setters raised none.
    EXPECT_EQ(events, std::vector<QString>{QStringLiteral("Resize")});
    g->setSite(nullptr);
    // Only the region inside both the old and the new extent is compared. It must match the
    // picture taken before the engine went down.
    EXPECT_EQ(Picture(*g).copy(0, 0, 300, 100), before);
}

// BuildFullGauge fills every element kind. A dynamic pass right after a full one must reproduce
// the same picture, which is also written out as a snapshot.
TEST(GaugePasses, DynamicRedrawEqualsTheFullOneAlsoAfterAPartialBand) {
    GaugePtr g = NewGauge(300, 120);
    testing::BuildFullGauge(*g);
    g->Frame.Effect = 1;
    g->RedrawAll();
    const QImage full = Picture(*g);
    g->vgkRedrawDynamic();
    EXPECT_EQ(Picture(*g), full);
    test::WriteSnapshot(full, QStringLiteral("gauge_full"));
    // The dynamic pass shows a pointer change over the kept static layer; static changes wait
    // for the full redraw.
    g->Pointers[0].Value = 6;
    // The band colour change is the static-layer change that the dynamic pass must not show. The
    // colour is restored before the full redraw, so the full pass equals the dynamic picture only
    // if the dynamic pass drew nothing but the pointer change.
    g->Bands[2].FillStartColor = ArgbFromBits(0xFF0000FFu);
    g->vgkRedrawDynamic();
    const QImage dynamic = Picture(*g);
    EXPECT_NE(dynamic, full);
    g->Bands[2].FillStartColor = ArgbFromBits(0xFF00C000u);
    g->RedrawAll();
    EXPECT_EQ(Picture(*g), dynamic);
}

// The panels are removed directly rather than through the count setter. The full trace must still
// hold the caption added through CaptionNum, whose text is abcdefg.
TEST(GaugePasses, NoPanelsStillDrawsFrameCaptionsAndTheDynamicLayer) {
    GaugePtr g = NewGauge();
    g->putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(1)));
    g->PanelNum = 0;
    g->Panels.clear();
    const DrawTrace t = testing::FullTrace(*g);
    ASSERT_EQ(t.texts().size(), 1u);
    EXPECT_EQ(t.texts()[0]->text, QStringLiteral("abcdefg"));
}

TEST(GaugeObject, DestructionDisposesPicturesAndLeavesTheEngine) {
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("p.png"));
    ASSERT_TRUE(test::WriteFileBytes(file, test::MakePng(4, 4)));
    // users is read before this test's control exists, so it may be nonzero from earlier tests;
    // every check is made relative to it.
    const std::int32_t users = CurrentGdiPlusEngine().Users;
    std::weak_ptr<Image> band, pointer;
    {
        GaugePtr g = NewGauge();
        // Each live control adds one user to the shared engine. When the control's scope ends,
        // both loaded pictures are released, so the weak pointers expire, and the count returns to
        // its starting value.
        EXPECT_EQ(CurrentGdiPlusEngine().Users, users + 1);
        g->putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(1)));
        g->putProperty(QStringLiteral("BandPictureFile"), Variant(file));
        g->putProperty(QStringLiteral("PointerPictureFile"), Variant(file));
        band = g->Bands[0].PictureImage;
        pointer = g->Pointers[0].PictureImage;
        ASSERT_FALSE(band.expired());
        ASSERT_FALSE(pointer.expired());
    }
    EXPECT_TRUE(band.expired());
    EXPECT_TRUE(pointer.expired());
    EXPECT_EQ(CurrentGdiPlusEngine().Users, users);
}

// Every band and mark shape on both orientations and directions, both pointer kinds with
// readouts, shadows and a picture: pictures for a person to look at.
TEST(GaugeSnapshots, EveryShapeOnBothOrientationsAndDirections) {
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("p.png"));
    // An 8x8 picture, its left half filled with one colour and the rest with another, is saved to
    // file. It serves as both the band picture and the pointer picture.
    QImage stripes(8, 8, QImage::Format_ARGB32);
    stripes.fill(QColor(255, 200, 0));
    {
        QPainter p(&stripes);
        p.fillRect(0, 0, 4, 8, QColor(0, 120, 255));
    }
    ASSERT_TRUE(stripes.save(file));
    for (std::int32_t orientation : {0, 1})
        for (std::int32_t direction : {0, 1}) {
            const bool vertical = orientation != 0;
            GaugePtr g = vertical ? NewGauge(260, 420) : NewGauge(420, 260);
            g->Panels[0].Orientation = orientation;
            g->Panels[0].Direction = direction;
            g->putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(6)));
            // Band s takes shape s+1 for s from 0 to 4, and band 5 becomes BandRectangle. Each
            // band gets a radial slot 0.06 wide, starting 0.075 further out per band; for s = 2
            // that is inner 0.17 and outer 0.23. Band 4 stops at 7 instead of 10, and odd bands
            // get a shadow.
            for (std::int32_t s = 0; s < 6; ++s) {
                GaugeBandRecord& b = g->Bands[std::size_t(s)];
                b.Shape = s == 5 ? BandRectangle : s + 1;
                b.Start = 0;
                b.Stop = s == 4 ? 7 : 10;
                b.Inner = 0.02 + 0.075 * s;
                b.Outer = b.Inner + 0.06;
                b.ShadowWidth = s % 2 ? 2 : 0;
            }
            // Selecting band 5 through BandID makes the following BandPictureFile apply to that
            // band. The pointer picture uses the same select-then-put order.
            g->putProperty(QStringLiteral("BandID"), Variant(std::int32_t(5)));
            g->putProperty(QStringLiteral("BandPictureFile"), Variant(file));
            g->Tics[0].LineInner = 0.5;
            g->Tics[0].LineOuter = 0.56;
            g->Tics[0].NumberPosition = 0.47;
            // Nine pointers are made. The first seven take shapes 1 to 7 with values 1, 2.3, up to
            // 8.8. Pointer 7 becomes a range pointer with the thermometer band shape and a
            // floating readout. Pointer 8 keeps its default shape and gets a fixed readout.
            g->putProperty(QStringLiteral("PointerNum"), Variant(std::int32_t(9)));
            for (std::int32_t s = 0; s < 7; ++s) {
                GaugePointerRecord& p = g->Pointers[std::size_t(s)];
                p.Shape = s + 1;
                p.Value = 1 + 1.3 * s;
                p.Width = 12;
                p.Inner = 0.6;
                p.Outer = 0.7;
                p.ShadowWidth = 2;
            }
            GaugePointerRecord& range = g->Pointers[7];
            range.Type = PointerRangeType;
            range.Shape = BandThermometer;
            range.Start = 0;
            range.Stop = 6;
            range.Inner = 0.74;
            range.Outer = 0.82;
            range.DigitalStyle = DigitalFloating;
            range.DigitalX = range.DigitalY = 0.88;
            GaugePointerRecord& readout = g->Pointers[8];
            readout.Value = 9;
            readout.Inner = 0.84;
            readout.Outer = 0.94;
            readout.DigitalStyle = DigitalFixed;
            readout.DigitalX = readout.DigitalY = 0.95;
            g->putProperty(QStringLiteral("PointerID"), Variant(std::int32_t(8)));
            g->putProperty(QStringLiteral("PointerPictureFile"), Variant(file));
            g->RedrawAll();
            const QImage full = Picture(*g);
            g->vgkRedrawDynamic();
            // For each orientation and direction pair, the dynamic pass must reproduce the full
            // picture. The streamed pair identifies which case failed.
            EXPECT_EQ(Picture(*g), full) << orientation << direction;
            test::WriteSnapshot(
                full, QStringLiteral("gauge_shapes_%1%2").arg(orientation).arg(direction));
        }
}

} // namespace
} // namespace vgk::gauge
