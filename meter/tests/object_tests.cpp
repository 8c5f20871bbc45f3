// The Meter control object: a fresh control, its interface, the face rectangle, the panel and
// hand lists, and the passes and drags a host observes.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"

#include "platform/automation/dispatch.h"
#include "platform/automation/stdfont.h"
#include "platform/control/create_object.h"
#include "platform/control/user_control.h"
#include "platform/surface/surface.h"
#include "shared/gdip.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_site.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vgk::meter {
namespace {

using testing::MeterPtr;
using testing::NewMeter;

// The per-item properties generated from the list schemas are reached by name.
void Put(Meter& m, const char* name, const Variant& v) {
    // The property acts on whichever item the matching ID property currently selects.
    m.putProperty(QString::fromLatin1(name), v);
}
// Reads the value as a double, so integer and floating properties compare the same way.
double Get(Meter& m, const char* name) {
    return m.getProperty(QString::fromLatin1(name)).toDouble();
}

// QImage::copy makes a deep copy, so later draws cannot alter a picture already taken.
QImage Picture(Meter& m) {
    return m.Image().image().copy();
}

// ---- The fresh control --------------------------------------------------------------------------

TEST(MeterFreshControl, HoldsOnePanelHandTicSetAndFont) {
    MeterPtr m = NewMeter();
    EXPECT_EQ(m->PanelNum, 1);
    EXPECT_EQ(m->Panels.size(), 1u);
    EXPECT_EQ(m->HandNum, 1);
    EXPECT_EQ(m->Hands.size(), 1u);
    EXPECT_EQ(m->TicNum, 1);
    EXPECT_EQ(m->Tics.size(), 1u);
    EXPECT_EQ(m->AnnularNum, 0);
    EXPECT_TRUE(m->Annulars.empty());
    EXPECT_EQ(m->CaptionNum, 0);
    EXPECT_TRUE(m->Captions.empty());
    EXPECT_EQ(m->FontNum, 1);
    ASSERT_EQ(m->Fonts.size(), 1u);
    EXPECT_EQ(m->Fonts[0], m->UserControl::get_Font());
    for (std::int32_t id : {m->HandID, m->AnnularID, m->CaptionID, m->PanelID, m->TicID, m->FontID})
        EXPECT_EQ(id, 0);
    // GrabbedHand is -1 while no hand is being dragged.
    EXPECT_EQ(m->GrabbedHand, -1);
    EXPECT_EQ(m->AutoResize, VariantTrue);
    EXPECT_EQ(m->Frame.AutoRedraw, VariantTrue);
    EXPECT_EQ(m->get_BackColor(), 0x8000000Fu);
    EXPECT_EQ(m->Frame.BackFillEndColor, ArgbColor(0xFF000000u));
    // The first resize fitted panel 0 to the control (AutoResize is on).
    const MeterPanelRecord& p = m->Panels[0];
    // AutoResize fits panel 0 to one pixel less than the 200 by 200 extent in each direction.
    EXPECT_EQ((RectI{p.Left, p.Top, p.Width, p.Height}), (RectI{0, 0, 199, 199}));
    // A default panel is a square as wide as the control, centred vertically.
    const MeterPanelRecord d = DefaultPanel(200, 100);
    EXPECT_EQ((RectI{d.Left, d.Top, d.Width, d.Height}), (RectI{0, -50, 200, 200}));
    EXPECT_EQ(m->Hands[0].DigitalDecimals, QStringLiteral("1"));
}

TEST(MeterInterface, IdentityAndFixedMemberOrder) {
    const ClassIdentity& id = Meter::classIdentity();
    EXPECT_EQ(id.progId, QStringLiteral("vgkMeter.Meter"));
    EXPECT_EQ(id.typeLibName, QStringLiteral("vgkMeter"));
    EXPECT_EQ(id.defaultInterfaceName, QStringLiteral("_Meter"));
    EXPECT_EQ(id.eventInterfaceName, QStringLiteral("__Meter"));
    const DispatchTable& t = Meter::Table();
    struct Case {
        const char* name;
        std::int32_t id;
    };
    for (const Case& c : {Case{"PanelBorderGradientMode", 0x68030000}, Case{"PanelNum", 0x68030014},
                          Case{"HandRotorPictureFile", 0x68030015}, Case{"HandNum", 0x6803003C},
                          Case{"TicNum", 0x68030057}, Case{"AnnularNum", 0x68030065},
                          Case{"CaptionNum", 0x68030079}, Case{"LibraryDescription", 0x6803007A},
                          Case{"AutoRedraw", 0x68030097}, Case{"AnnularColor", 0x68030098},
                          Case{"BackPicture", 0x680300AE}, Case{"AutoResize", 0x680300B4}}) {
        // Each property is looked up by its get entry, and its dispatch id must match the pinned
        // value.
        const DispEntry* e = t.findByName(QString::fromLatin1(c.name), DispKind::PropertyGet);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->id, c.id) << c.name;
    }
    // Methods first, then the earlier version's properties from the top down, then AutoResize.
    const std::vector<DispEntry>& all = t.entries();
    ASSERT_GT(all.size(), 9u);
    // Index 5 is the last method, vgkRedrawDynamic. BackPicture's get and put-by-reference entries
    // come right after it.
    EXPECT_EQ(all[0].id, -552);
    EXPECT_EQ(all[5].name, QStringLiteral("vgkRedrawDynamic"));
    EXPECT_EQ(all[6].name, QStringLiteral("BackPicture"));
    EXPECT_EQ(all[6].kind, DispKind::PropertyGet);
    EXPECT_EQ(all[7].kind, DispKind::PropertyPutRef);
    // hDC is listed as a property but cannot be put.
    EXPECT_TRUE(t.findByName(QStringLiteral("hDC"), DispKind::PropertyGet)->readOnly);
}

TEST(MeterInterface, TheEventTableKeepsItsIdsAndTheStandardRaisersUseThem) {
    struct Expected {
        const char* name;
        std::vector<const char*> params;
    };
    const std::vector<const char*> mouse{"Button", "Shift", "X", "Y"};
    const Expected expected[] = {{"Resize", {}},
                                 {"Turn", {"HandIndex"}},
                                 {"Change", {"HandIndex"}},
                                 {"Click", {}},
                                 {"DblClick", {}},
                                 {"KeyDown", {"KeyCode", "Shift"}},
                                 {"KeyPress", {"KeyAscii"}},
                                 {"KeyUp", {"KeyCode", "Shift"}},
                                 {"MouseDown", mouse},
                                 {"MouseMove", mouse},
                                 {"MouseUp", mouse}};
    const std::vector<EventDesc> events = Meter::Events();
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Event ids are the 1-based positions in the table, and every parameter is passed by
        // reference.
        EXPECT_EQ(events[i].id, std::int32_t(i + 1));
        EXPECT_EQ(events[i].name, QLatin1String(expected[i].name));
        ASSERT_EQ(events[i].params.size(), expected[i].params.size()) << expected[i].name;
        for (std::size_t k = 0; k < events[i].params.size(); ++k) {
            EXPECT_EQ(events[i].params[k].name, QLatin1String(expected[i].params[k]));
            EXPECT_TRUE(events[i].params[k].byRef);
        }
    }

    // The standard raisers' ids name the same events, with the same arguments.
    EXPECT_EQ(events[std::size_t(Meter::StandardEvents.Resize - 1)].name, QStringLiteral("Resize"));
    // Each standard input raiser's id, minus one, must index an event with the same name and
    // parameter count.
    for (const EventDesc& e : StandardInputEvents(Meter::StandardEvents)) {
        const EventDesc& own = events[std::size_t(e.id - 1)];
        EXPECT_EQ(own.name, e.name);
        EXPECT_EQ(own.params.size(), e.params.size()) << e.name.toStdString();
    }
}

TEST(MeterInterface, ClicksKeysAndResizeAreForwarded) {
    MeterPtr m = NewMeter();
    std::vector<QString> events;
    m->advise(
        [&](std::int32_t, const QString& name, std::span<Variant*>) { events.push_back(name); });
    m->Click();
    m->DblClick();
    std::int16_t key = 65;
    m->KeyPress(key);
    // AutoRedraw is turned off before the resize, so setExtent only raises Resize and refits the
    // panel.
    m->Frame.AutoRedraw = VariantFalse;
    m->setExtent(150, 120);
    EXPECT_EQ(events, (std::vector<QString>{"Click", "DblClick", "KeyPress", "Resize"}));
    // AutoResize refitted panel 0 to the new size.
    const MeterPanelRecord& p = m->Panels[0];
    // A 150 by 120 extent gives a panel of 149 by 119, one less in each direction, as with the
    // fresh control.
    EXPECT_EQ((RectI{p.Left, p.Top, p.Width, p.Height}), (RectI{0, 0, 149, 119}));
}

TEST(MeterInterface, KeyHandlersChangeKeyCodeAndShiftByReference) {
    MeterPtr m = NewMeter();
    // The handler writes through the argument pointers. After KeyDown the caller's key and shift
    // read 13 and 4, and after KeyUp they read 27 and 2.
    m->advise([&](std::int32_t id, const QString&, std::span<Variant*> args) {
        if (id != EventKeyDown && id != EventKeyUp) return;
        *args[0] = Variant(std::int16_t(id == EventKeyDown ? 13 : 27));
        *args[1] = Variant(std::int16_t(id == EventKeyDown ? 4 : 2));
    });
    std::int16_t key = 65, shift = 1;
    m->KeyDown(key, shift);
    EXPECT_EQ(key, 13);
    EXPECT_EQ(shift, 4);
    m->KeyUp(key, shift);
    EXPECT_EQ(key, 27);
    EXPECT_EQ(shift, 2);
}

TEST(MeterInterface, RetiredRefreshMethodsOnlyShowTheirMessage) {
    MeterPtr m = NewMeter();
    test::ScriptedUi ui;
    // One vbOK answer is queued for each of the two messages.
    ui.answer(vbOK);
    ui.answer(vbOK);
    m->vgkRedraw();
    const QImage before = Picture(*m);
    // The two ids are invoked directly as methods. Afterwards the picture must match the one taken
    // after vgkRedraw.
    m->invoke(0x600300B0, DispKind::Method);
    m->invoke(0x600300B1, DispKind::Method);
    ASSERT_EQ(ui.count(), 2u);
    EXPECT_EQ(ui.calls()[0].prompt,
              QStringLiteral(
                  "RefreshStatic method has been replaced with vgkRedraw for this new version."));
    EXPECT_EQ(
        ui.calls()[1].prompt,
        QStringLiteral(
            "RefreshDynamic method has been replaced with vgkRedrawDynamic for this new version."));
    EXPECT_EQ(Picture(*m), before);
}

// ---- Face rectangle and panel fitting -----------------------------------------------------------

TEST(MeterFace, RectangleFollowsTheBorderWidths) {
    MeterPtr m = NewMeter();
    EXPECT_EQ(m->FaceRect(), (RectI{0, 0, 200, 200}));
    // With BorderMode 1 the face is inset by 14 on each side. A BorderWidth of 3 then adds 3 per
    // side (14 becomes 17) and shrinks the size by 6 (171 becomes 165).
    m->Frame.BorderMode = 1;
    EXPECT_EQ(m->FaceRect(), (RectI{14, 14, 171, 171}));
    m->Frame.BorderGradientMode = 0;
    m->Frame.BorderWidth = 3;
    EXPECT_EQ(m->FaceRect(), (RectI{17, 17, 165, 165}));
    // With every width zeroed the face is the full control again, even though BorderMode is still
    // 1.
    m->Frame.OutLineWidth = m->Frame.InLineWidth = m->Frame.BorderWidth = 0;
    EXPECT_EQ(m->FaceRect(), (RectI{0, 0, 200, 200}));
}

TEST(MeterFace, FitPanelToControlOnWideAndEmptyControls) {
    MeterPtr m = NewMeter();
    m->Frame.AutoRedraw = VariantFalse;
    // AutoResize is off, so the setExtent calls do not refit the panel; only the explicit
    // FitPanelToControl calls do.
    m->AutoResize = VariantFalse;
    m->setExtent(200, 100);
    m->Panels[0].OriginX = 0.2;
    m->FitPanelToControl();
    MeterPanelRecord& p = m->Panels[0];
    EXPECT_EQ((RectI{p.Left, p.Top, p.Width, p.Height}), (RectI{0, 0, 199, 99}));
    // Fitting resets an off-centre OriginX back to 0.5.
    EXPECT_EQ(p.OriginX, 0.5);
    m->setExtent(0, 0);
    m->FitPanelToControl();
    // A zero extent gives a 10 by 10 panel placed around the origin.
    EXPECT_EQ((RectI{p.Left, p.Top, p.Width, p.Height}), (RectI{-5, -5, 10, 10}));
}

// ---- Lists --------------------------------------------------------------------------------------

TEST(MeterPanels, CountSetterGrowsWithDefaultsAndShrinksReferences) {
    MeterPtr m = NewMeter();
    test::RecordingSite site;
    m->setSite(&site);
    m->Frame.AutoRedraw = VariantFalse;
    // Counts of 0, -1 and 101 are all refused without a PanelNum change notice.
    for (std::int32_t bad : {0, -1, 101})
        m->put_PanelNum(bad);
    EXPECT_EQ(m->PanelNum, 1);
    EXPECT_FALSE(site.changed(QStringLiteral("PanelNum")));
    m->Panels[0].Left = 7;
    m->put_PanelNum(3);
    EXPECT_EQ(m->Panels[0].Left, 7);
    // Growing keeps panel 0's edits, and the new panels take the default width of 200.
    EXPECT_EQ(m->Panels[2].Width, 200);
    m->put_PanelID(2);
    m->Hands[0].PanelID = 2;
    m->Tics[0].PanelID = 1;
    // Shrinking to one panel resets the selected PanelID, and any hand or tic PanelID past the
    // end, to 0. The grow and this shrink give two notices.
    m->put_PanelNum(1);
    EXPECT_EQ(m->PanelID, 0);
    EXPECT_EQ(m->Hands[0].PanelID, 0);
    EXPECT_EQ(m->Tics[0].PanelID, 0);
    EXPECT_EQ(site.changeCount(QStringLiteral("PanelNum")), 2);
    m->setSite(nullptr);
}

TEST(MeterPanels, RangeRulesOfThePerPanelSetters) {
    MeterPtr m = NewMeter();
    m->Frame.AutoRedraw = VariantFalse;
    // Widths of 0 and 2001 are refused, leaving the fitted width of 199, while 2000 is accepted.
    Put(*m, "PanelWidth", Variant(0));
    Put(*m, "PanelWidth", Variant(2001));
    EXPECT_EQ(Get(*m, "PanelWidth"), 199);
    Put(*m, "PanelWidth", Variant(2000));
    EXPECT_EQ(Get(*m, "PanelWidth"), 2000);
    // 5.0001 and NaN are refused and -5 is accepted, so a NaN never reaches the stored origin.
    Put(*m, "PanelOriginX", Variant(5.0001));
    EXPECT_EQ(Get(*m, "PanelOriginX"), 0.5);
    Put(*m, "PanelOriginX", Variant(-5));
    EXPECT_EQ(Get(*m, "PanelOriginX"), -5);
    Put(*m, "PanelOriginY", Variant(std::nan("")));
    EXPECT_EQ(Get(*m, "PanelOriginY"), 0.5);
}

TEST(MeterHands, CountSelectorAndValueRules) {
    MeterPtr m = NewMeter();
    test::RecordingSite site;
    m->setSite(&site);
    m->Frame.AutoRedraw = VariantFalse;
    m->put_HandNum(5);
    EXPECT_EQ(m->Hands[4].StartAngle, 135);
    // Shrinking to two hands resets the selected HandID of 4 back to 0.
    m->put_HandID(4);
    m->put_HandNum(2);
    EXPECT_EQ(m->HandID, 0);
    m->put_HandValue(100);
    EXPECT_EQ(m->get_HandValue(), 100);
    // 100.0001 and NaN are refused without asking the site. The request count of 2 comes from the
    // accepted put of 100 and the put of 10, which the site declines.
    m->put_HandValue(100.0001);
    m->put_HandValue(std::nan(""));
    EXPECT_EQ(m->get_HandValue(), 100);
    site.setAnswer(QStringLiteral("HandValue"), false);
    m->put_HandValue(10);
    EXPECT_EQ(m->get_HandValue(), 100);
    EXPECT_EQ(site.requestCount(QStringLiteral("HandValue")), 2);
    m->put_HandDigitalDecimals(0);
    EXPECT_EQ(m->Hands[0].DigitalDecimals, QStringLiteral("0"));
    // 11 is refused, so the stored text stays "0".
    m->put_HandDigitalDecimals(11);
    EXPECT_EQ(m->get_HandDigitalDecimals(), 0);
    // A rotor width of 1 is refused, leaving 8.
    Put(*m, "HandRotorWidth", Variant(1));
    EXPECT_EQ(Get(*m, "HandRotorWidth"), 8);
    site.clear();
    Put(*m, "HandMouseControl", Variant(1));
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("HandMouseControl")});
    m->setSite(nullptr);
}

// ---- Passes -------------------------------------------------------------------------------------

// A three-hand dial: a needle, a mark and an arc on one panel, on an elliptic face in two rings;
// the needle follows the mouse.
MeterPtr ThreeHandDial(int size) {
    // The hand values are 62, 30 and 80. Only hand 0 can be dragged.
    MeterPtr m = testing::NewDial(size);
    m->Frame.BorderMode = 2;
    m->Frame.BorderShape = 1;
    testing::PutThreeHands(*m, {62, 30, 80});
    m->Hands[0].MouseControl = 1;
    m->vgkRedraw();
    return m;
}

TEST(MeterPasses, DynamicPassRedrawsTheSamePictureAsTheFullRedraw) {
    MeterPtr m = ThreeHandDial(300);
    const QImage full = Picture(*m);
    // A dynamic pass over an unchanged face must give exactly the picture of the full redraw.
    m->vgkRedrawDynamic();
    EXPECT_EQ(Picture(*m), full);
    test::WriteSnapshot(full, QStringLiteral("meter_three_hands"));
}

TEST(MeterPasses, AStaticChangeWithoutRedrawWaitsForTheFullRedraw) {
    MeterPtr m = ThreeHandDial(200);
    const QImage before = Picture(*m);
    // Both colours are static-layer settings. A dynamic pass does not show them; only vgkRedraw
    // does.
    m->Frame.BackFillStartColor = ArgbColor(0xFF204060u);
    m->Panels[0].FillEndColor = ArgbColor(0xFF802020u);
    m->vgkRedrawDynamic();
    EXPECT_EQ(Picture(*m), before);
    m->vgkRedraw();
    EXPECT_NE(Picture(*m), before);
}

TEST(MeterPasses, EngineDownDrawsNothingAndRaisesNothing) {
    MeterPtr m = ThreeHandDial(200);
    const QImage before = Picture(*m);
    m->Hands[0].Value = 10;
    // Ends this control's use of the engine: the passes then find it stopped.
    const std::int32_t users = CurrentGdiPlusEngine().Users;
    for (std::int32_t i = 0; i < users; ++i)
        TerminateGDIPlus();
    EXPECT_NO_THROW(m->vgkRedraw());
    EXPECT_NO_THROW(m->vgkRedrawDynamic());
    // The changed hand value is not drawn either; the picture stays as it was.
    EXPECT_EQ(Picture(*m), before);
    for (std::int32_t i = 0; i < users; ++i)
        InitGDIPlus(false);
}

TEST(MeterPasses, AHandWithAnEmptyRangeIsSkippedAlone) {
    // Hand 1 has Min = Max: hands 0 and 2 must still be drawn.
    MeterPtr m = ThreeHandDial(200);
    const QImage all = Picture(*m);
    // With Min equal to Max, hand 1 gives the same picture as a hand of Type 3. Setting Type 3 on
    // hands 0 and 2 as well changes the picture, which shows those two were drawn.
    m->Hands[1].Min = m->Hands[1].Max = 50;
    m->vgkRedraw();
    const QImage skipped = Picture(*m);
    // Without hand 1 at all, the picture is the same.
    m->Hands[1].Type = 3;
    m->vgkRedraw();
    EXPECT_EQ(Picture(*m), skipped);
    EXPECT_NE(skipped, all);
    // Hands 0 and 2 are there: without them the picture differs.
    m->Hands[0].Type = 3;
    m->Hands[2].Type = 3;
    m->vgkRedraw();
    EXPECT_NE(Picture(*m), skipped);
}

// ---- Hit testing and dragging -------------------------------------------------------------------

TEST(MeterDrag, WorkedHitTestAndDragStep) {
    MeterPtr m = NewMeter();
    m->Frame.AutoRedraw = VariantFalse;
    // Taking the angle as 135 + 2.7 × value degrees, as the next test does, a value of 50 points
    // straight up from (100, 100). So (101, 30) lies on the needle, 70 pixels out.
    m->Panels[0].Width = m->Panels[0].Height = 200; // centre (100, 100)
    MeterHandRecord& h = m->Hands[0];
    h.Value = 50;
    h.MouseControl = 1;
    EXPECT_EQ(m->HitTestHand(101, 30), 0);
    EXPECT_EQ(m->HitTestHand(101, 10), -1);  // beyond the radius of 80
    EXPECT_EQ(m->HitTestHand(160, 100), -1); // 90 degrees off
    h.MouseControl = 0;
    EXPECT_EQ(m->HitTestHand(101, 30), -1);
    h.MouseControl = 1;

    std::vector<QString> events;
    std::vector<std::int32_t> indexes;
    m->advise([&](std::int32_t, const QString& name, std::span<Variant*> args) {
        events.push_back(name);
        if (name == QStringLiteral("Turn") || name == QStringLiteral("Change"))
            indexes.push_back(args[0]->toLong());
    });
    // The press at (100, 40) grabs hand 0. Moving to (160, 100) turns the hand from 270 to 360
    // degrees: (360 - 135) / 2.7 gives 83.333. Turn and Change both carry hand index 0, and
    // MouseUp releases the grab.
    m->MouseDown(1, 0, 100, 40);
    m->MouseMove(1, 0, 100, 40);
    m->MouseMove(1, 0, 160, 100);
    EXPECT_NEAR(h.Value, 83.3333333, 1e-6);
    m->MouseUp(1, 0, 160, 100);
    EXPECT_EQ(events, (std::vector<QString>{"MouseDown", "MouseMove", "Turn", "MouseMove", "Change",
                                            "MouseUp"}));
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(m->GrabbedHand, -1);
}

TEST(MeterDrag, StepsClampAndChangeOnlyTheDynamicLayer) {
    MeterPtr m = ThreeHandDial(200);
    test::RecordingSite site;
    m->setSite(&site);
    const QImage staticLayer = m->StaticLayerDC->image().copy();
    const QImage before = Picture(*m);
    MeterHandRecord& h = m->Hands[0];
    h.Value = 95;
    // Press on the needle, then sweep clockwise far past Max.
    const double a = (135 + 95 * 2.7) * 3.141592653 / 180;
    const float x = float(100 + 60 * std::cos(a)), y = float(100 + 60 * std::sin(a));
    ASSERT_EQ(m->HitTestHand(x, y), 0);
    m->MouseDown(1, 0, x, y);
    m->MouseMove(1, 0, x, y);
    m->MouseMove(1, 0, 100, 180);
    EXPECT_EQ(h.Value, 100);
    EXPECT_NE(Picture(*m), before);
    EXPECT_EQ(m->StaticLayerDC->image(), staticLayer);
    EXPECT_TRUE(site.changes().isEmpty());
    EXPECT_TRUE(site.requests().isEmpty());
    m->setSite(nullptr);
}

TEST(MeterDrag, HoverShowsTheHandCursorOverADraggableHand) {
    MeterPtr m = NewMeter();
    m->Frame.AutoRedraw = VariantFalse;
    m->Hands[0].Value = 50;
    m->Hands[0].MouseControl = 1;
    // Hovering over the needle sets MousePointer 99 with an icon; moving away from it sets
    // MousePointer back to 0.
    m->MouseMove(0, 0, 101, 30);
    EXPECT_EQ(m->UserControl::get_MousePointer(), 99);
    EXPECT_NE(m->UserControl::get_MouseIcon(), nullptr);
    m->MouseMove(0, 0, 10, 190);
    EXPECT_EQ(m->UserControl::get_MousePointer(), 0);
}

// ---- Snapshots ----------------------------------------------------------------------------------

TEST(MeterSnapshots, EveryNeedleMarkAndRotor) {
    MeterPtr m = NewMeter();
    m->Frame.AutoRedraw = VariantFalse;
    MeterHandRecord& h = m->Hands[0];
    h.Value = 62;
    h.Width = 16;
    h.ShadowWidth = 3;
    h.RotorWidth = 20;
    // Writes one snapshot for each needle shape from 0 to 15, each mark shape from 1 to 10, and
    // the rotor with and without a 40 by 40 picture.
    for (std::int32_t shape = 0; shape <= 15; ++shape) {
        h.Shape = shape;
        m->vgkRedraw();
        test::WriteSnapshot(Picture(*m), QStringLiteral("meter_needle_%1").arg(shape));
    }
    h.Type = 1;
    h.Width = 20;
    h.MarkLength = 24;
    for (std::int32_t shape = 1; shape <= 10; ++shape) {
        h.MarkShape = shape;
        m->vgkRedraw();
        test::WriteSnapshot(Picture(*m), QStringLiteral("meter_mark_%1").arg(shape));
    }
    h.Type = 0;
    h.Shape = 3;
    h.RotorWidth = 60;
    h.RotorReflectionStyle = 2;
    m->vgkRedraw();
    test::WriteSnapshot(Picture(*m), QStringLiteral("meter_rotor"));
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(QColor(30, 120, 200));
    for (int i = 0; i < 40; ++i)
        picture.setPixelColor(i, i, Qt::yellow);
    h.RotorPictureImage = std::make_shared<vgk::Image>(picture);
    m->vgkRedraw();
    test::WriteSnapshot(Picture(*m), QStringLiteral("meter_rotor_picture"));
}

} // namespace
} // namespace vgk::meter
