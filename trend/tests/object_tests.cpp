// The Trend control object: its life cycle, its fresh state, its automation interface and events,
// and the control library that serves it through the registry.
#include "platform/automation/dispatch.h"
#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/control/create_object.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/surface/surface.h"
#include "shared/gdip.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"
#include "shared/step_guard.h"
#include "trend/trend.h"

#include <QImage>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vgk::trend {
namespace {

using TrendPtr = std::shared_ptr<Trend>;

// A new, defaulted control made in this program.
TrendPtr NewTrend() {
    // NewControl only builds the object and initNew applies the defaults; a caller that needs a
    // site first, as AllocatesCandlesOnlyAtRunTime does, makes these two calls itself with setSite
    // between them.
    TrendPtr t = NewControl<Trend>();
    t->initNew();
    return t;
}

// Runs the call and returns the HRESULT of an AutomationError it throws, or S_OK when it returns
// normally; any other exception passes through.
std::int32_t HResultOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& e) {
        return e.hresult();
    }
    return S_OK;
}

// Reads a property by name through the dispatch interface, as a script would.
Variant Get(Dispatchable& d, const QString& name) {
    return d.getProperty(name);
}

// ---- The fresh control --------------------------------------------------------------------------

TEST(TrendFreshControl, HoldsOneTrackScaleVariableAndFontAndNothingElse) {
    TrendPtr t = NewTrend();

    EXPECT_EQ(t->TrackNum, 1);
    EXPECT_EQ(t->Tracks.size(), 1u);
    EXPECT_EQ(t->ScaleNum, 1);
    EXPECT_EQ(t->Scales.size(), 1u);
    EXPECT_EQ(t->VarNum, 1);
    EXPECT_EQ(t->Vars.size(), 1u);
    EXPECT_EQ(t->FontNum, 1);
    ASSERT_EQ(t->Fonts.size(), 1u);
    // The first font is the control surface's own font object, shared, not a copy.
    EXPECT_EQ(t->Fonts[0], t->UserControl::get_Font());
    EXPECT_EQ(t->CaptionNum, 0);
    EXPECT_TRUE(t->Captions.empty());
    // Every other list count is zero and every such list is empty.
    for (std::int32_t n : {t->XBandNum, t->YBandNum, t->LegendNum, t->MarkNum, t->AnnotationNum})
        EXPECT_EQ(n, 0);
    EXPECT_TRUE(t->XBands.empty() && t->YBands.empty() && t->Legends.empty() && t->Marks.empty() &&
                t->Annotations.empty());
    // Every selector starts at 0, the first item.
    for (std::int32_t id : {t->TrackID, t->ScaleID, t->VarID, t->XBandID, t->YBandID,
                            t->AnnotationID, t->LegendID, t->MarkID, t->CaptionID, t->FontID})
        EXPECT_EQ(id, 0);
    // The stored field stays zero, while the getter derives its answer from the display bounds.
    EXPECT_EQ(t->XSpan, 0);
    EXPECT_EQ(t->get_XSpan(), 40); // the window 0..40

    // The items are the default records.
    EXPECT_EQ(t->Tracks[0].FillStartColor, InitTrackDefaults().FillStartColor);
    EXPECT_EQ(t->Scales[0].Max, InitScaleDefaults().Max);
    EXPECT_EQ(t->Vars[0].LineColorARGB, InitVarDefaults(0, 0).LineColorARGB);
}

// The store is BufferSize 1000 positions by VarNum 1 variable, and XSamples and YSamples share
// that shape.
TEST(TrendFreshControl, HasAnAllocatedEmptyStoreOfThousandSamples) {
    TrendPtr t = NewTrend();

    for (const DoubleMatrix* m : {&t->YSamples, &t->XSamples}) {
        ASSERT_TRUE(m->allocated());
        EXPECT_EQ(m->positions(), 1000);
        EXPECT_EQ(m->variables(), 1);
    }
    // Every cell starts at zero, so a read before any sample yields 0.
    bool allZero = true;
    for (std::int32_t i = 0; i < 1000; ++i)
        allZero = allZero && t->YSamples.at(i, 0) == 0 && t->XSamples.at(i, 0) == 0;
    EXPECT_TRUE(allZero);
    EXPECT_EQ(t->Vars[0].WriteIndex, 0);
    EXPECT_EQ(t->Vars[0].Wrapped, VariantFalse);
    // No variable draws candles, and nothing is paused or broken.
    EXPECT_FALSE(t->CandleOpens.allocated());
    EXPECT_FALSE(t->PausedYSamples.allocated());
    EXPECT_TRUE(t->BrokenPoints.empty());
}

// Each case pairs a field with its expected value, and both are compared as doubles; a true flag
// reads -1 and a false one 0.
TEST(TrendFreshControl, TakesTheDefaultsOfThePropertyBag) {
    TrendPtr t = NewTrend();
    const FrameAppearance& f = t->Frame;
    struct Case {
        const char* name;
        double actual;
        double expected;
    };
    // Turns an unsigned ARGB literal into the signed 32-bit value the fields hold, so an opaque
    // colour compares as a negative number; BackColor below is compared unsigned instead.
    const auto argb = [](std::uint32_t v) { return double(std::int32_t(v)); };
    const Case cases[] = {
        {"AutoRedraw", double(f.AutoRedraw), -1},
        {"BackTransparent", double(f.BackTransparent), 0},
        {"BackFillStartColor", double(f.BackFillStartColor), argb(0xFFF0F0F0)},
        {"BackFillEndColor", double(f.BackFillEndColor), argb(0xFFA9A9A9)},
        {"BackGradientMode", double(f.BackGradientMode), 2},
        {"BorderColor", double(f.BorderColor), argb(0xFFA9A9A9)},
        {"BorderLight", double(f.BorderLight), argb(0xFFD3D3D3)},
        {"BorderShadow", double(f.BorderShadow), argb(0xFF000000)},
        {"BorderWidth", double(f.BorderWidth), 0},
        {"InLineStyle", double(f.InLineStyle), 2},
        {"InLineWidth", double(f.InLineWidth), 5},
        {"OutLineStyle", double(f.OutLineStyle), 1},
        {"OutLineWidth", double(f.OutLineWidth), 10},
        {"BorderGradientMode", double(f.BorderGradientMode), 4},
        {"BorderShape", double(f.BorderShape), 0},
        {"BorderMode", double(f.BorderMode), 0},
        {"GraphicSmooth", double(f.GraphicSmooth), 2},
        {"Effect", double(f.Effect), 0},
        {"BackColor", double(t->get_BackColor()), double(0x8000000Fu)},
        {"Orientation", double(t->Orientation), 0},
        {"Direction", double(t->Direction), 0},
        {"AreaLeft", t->AreaLeft, 0.11},
        {"AreaRight", t->AreaRight, 0.95},
        {"AreaTop", t->AreaTop, 0.08},
        {"AreaBottom", t->AreaBottom, 0.89},
        {"BufferSize", double(t->BufferSize), 1000},
        {"XDataType", double(t->XDataType), 0},
        {"XMax", t->XMax, 40},
        {"XMin", t->XMin, 0},
        {"XDisplayMax", t->XDisplayMax, 40},
        {"XDisplayMin", t->XDisplayMin, 0},
        {"XMajorTicNum", double(t->XMajorTicNum), 5},
        {"XMinorTicNum", double(t->XMinorTicNum), 4},
        {"XLabelColor", double(t->XLabelColor), argb(0xFF0000FF)},
        {"XLabel", double(t->XLabel), -1},
        {"XLabelAlign", double(t->XLabelAlign), 2},
        {"XLabelOffset", double(t->XLabelOffset), 0},
        {"XFontID", double(t->XFontID), 0},
        {"MajorTicLen", double(t->MajorTicLen), 7},
        {"MinorTicLen", double(t->MinorTicLen), 4},
        {"XGridVisible", double(t->XGridVisible), -1},
        {"GridStyle", double(t->GridStyle), 2},
        {"GridColorARGB", double(t->GridColorARGB), argb(0xFFD3D3D3)},
        {"GridMove", double(t->GridMove), -1},
        {"GridFore", double(t->GridFore), 0},
        {"DisplayMode", double(t->DisplayMode), 0},
        {"SweepLineColorARGB", double(t->SweepLineColorARGB), argb(0xFF000000)},
        {"SweepLineWidth", double(t->SweepLineWidth), 1},
        {"DigitalStyle", double(t->DigitalStyle), 0},
        {"DigitalDecimals", double(t->DigitalDecimals), 1},
        {"EnableTrackSizing", double(t->EnableTrackSizing), -1},
        {"EnablePanning", double(t->EnablePanning), -1},
        {"XSliderVisible", double(t->XSliderVisible), -1},
        {"StatEnabled", double(t->StatEnabled), 0},
        {"CursorMode", double(t->CursorMode), 0},
        {"CursorColorARGB", double(t->CursorColorARGB), argb(0xFF000000)},
        {"CursorWidth", double(t->CursorWidth), 2},
        {"CursorStyle", double(t->CursorStyle), 0},
        {"CursorWindowTextFontID", double(t->CursorWindowTextFontID), 0},
        {"CursorWindowTextColor", double(t->CursorWindowTextColor), argb(0xFF000000)},
        {"CursorWindowBackFillStartColor", double(t->CursorWindowBackFillStartColor),
         argb(0xFFFFFFE0)},
        {"CursorWindowBackFillEndColor", double(t->CursorWindowBackFillEndColor), argb(0xFF000000)},
        {"CursorWindowBackGradientMode", double(t->CursorWindowBackGradientMode), 0},
        {"CursorWindowBorderColor", double(t->CursorWindowBorderColor), argb(0xFF000000)},
        {"CursorWindowBorderWidth", double(t->CursorWindowBorderWidth), 1},
        {"CursorWindowShadowWidth", double(t->CursorWindowShadowWidth), 1},
        {"TrackSeparation", t->TrackSeparation, 0.1},
        {"TrackBorder", double(t->TrackBorder), 1},
    };
    // The comparison is exact; fractions such as 0.11 match only because both sides come from the
    // same literal.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_TRUE(f.BackPictureFile.isEmpty());
    EXPECT_EQ(t->XLabelFormat, QStringLiteral("##0"));
    EXPECT_EQ(t->CursorWindowText, QStringLiteral("X:  Y:"));
    // The surface's own settings stay as the surface starts.
    EXPECT_TRUE(t->get_Enabled());
    EXPECT_EQ(t->get_MousePointer(), 0);
    EXPECT_EQ(t->get_MouseIcon(), nullptr);
}

// The static layer is a surface of its own with a nonzero handle, distinct from the control's, and
// has the control's size; the cursor cache is made only once a cursor mode asks for it.
TEST(TrendFreshControl, HasAStaticLayerOfTheControlSizeAndNoCursorCache) {
    TrendPtr t = NewTrend();
    ASSERT_TRUE(t->StaticLayerDC);
    EXPECT_NE(t->StaticLayerDC->hDC(), 0u);
    EXPECT_NE(t->StaticLayerDC->hDC(), t->hDC());
    EXPECT_EQ(t->StaticLayerDC->width(), t->widthPixels());
    EXPECT_EQ(t->StaticLayerDC->height(), t->heightPixels());
    EXPECT_FALSE(t->CursorCacheDC);
}

// ---- Back buffers -------------------------------------------------------------------------------

TEST(TrendBackBuffer, FollowsTheControlSizeAndKeepsTheStaticLayerHandle) {
    TrendPtr t = NewTrend();
    // ResizeBackBuffer resizes the existing static layer and keeps it, so a handle taken earlier
    // still names it.
    const std::uint32_t handle = t->StaticLayerDC->hDC();
    t->setExtent(320, 180);
    t->ResizeBackBuffer();
    EXPECT_EQ(t->StaticLayerDC->hDC(), handle);
    EXPECT_EQ(t->StaticLayerDC->width(), 320);
    EXPECT_EQ(t->StaticLayerDC->height(), 180);

    // The cursor cache appears with a cursor mode and takes the size too.
    t->CursorMode = 1;
    t->CreateBackBuffer();
    ASSERT_TRUE(t->CursorCacheDC);
    EXPECT_EQ(t->CursorCacheDC->width(), 320);
    t->setExtent(100, 50);
    t->ResizeBackBuffer();
    EXPECT_EQ(t->CursorCacheDC->width(), 100);
    EXPECT_EQ(t->CursorCacheDC->height(), 50);
}

TEST(TrendBackBuffer, SaveStaticLayerCopiesTheSurface) {
    TrendPtr t = NewTrend();
    // Fills the drawing surface; SaveStaticLayer must copy it, and two opposite corners show that
    // the whole extent arrived.
    t->Image().image().fill(QColor(10, 200, 30));
    t->SaveStaticLayer();
    const QImage& saved = t->StaticLayerDC->image();
    EXPECT_EQ(QColor(saved.pixel(0, 0)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(saved.pixel(saved.width() - 1, saved.height() - 1)), QColor(10, 200, 30));
}

// ---- The sample store ---------------------------------------------------------------------------

TEST(TrendClearAllBuf, ResetsTheRingsAndStatisticsButKeepsLastXAndDeltaX) {
    // Each field gets a value other than its reset value, so a reset shows as a change; XSamples
    // cell 3 checks that the sample cells are wiped as well as the indexes.
    TrendPtr t = NewTrend();
    VarRecord& v = t->Vars[0];
    v.Max = 5;
    v.MinToX = 3;
    v.VisibleAvg = 2;
    v.WriteIndex = 7;
    v.Wrapped = VariantTrue;
    v.PauseWriteIndex = 4;
    v.PauseWrapped = VariantTrue;
    v.PauseLastX = 9;
    v.LastX = 12;
    v.DeltaX = 0.5;
    t->XSamples.at(3, 0) = 1.5;

    t->ClearAllBuf();

    EXPECT_EQ(v.Max, 0);
    EXPECT_EQ(v.MinToX, 0);
    EXPECT_EQ(v.VisibleAvg, 0);
    EXPECT_EQ(v.WriteIndex, 0);
    EXPECT_EQ(v.Wrapped, VariantFalse);
    EXPECT_EQ(v.PauseWriteIndex, 0);
    EXPECT_EQ(v.PauseWrapped, VariantFalse);
    EXPECT_EQ(v.PauseLastX, 0);
    EXPECT_EQ(v.LastX, 12);
    EXPECT_EQ(v.DeltaX, 0.5);
    EXPECT_EQ(t->XSamples.at(3, 0), 0);
}

TEST(TrendClearAllBuf, AllocatesCandlesOnlyAtRunTime) {
    // The site's user mode selects run time; the candle matrices must be allocated only when it is
    // on.
    for (bool userMode : {true, false}) {
        test::RecordingSite site;
        site.setUserMode(userMode);
        TrendPtr t = NewControl<Trend>();
        t->setSite(&site);
        t->initNew();
        // Only variable 0 draws candles, and each candle matrix holds 1000 cells: BufferSize 1000
        // times one variable.
        t->Vars[0].GraphType = AsLong(GraphType::Candle);
        t->ClearAllBuf();
        for (const DoubleMatrix* m : {&t->CandleXDates, &t->CandleOpens, &t->CandleCloses,
                                      &t->CandleMaxes, &t->CandleMins}) {
            EXPECT_EQ(m->allocated(), userMode) << "user mode " << userMode;
            if (userMode) {
                EXPECT_EQ(m->positions() * m->variables(), 1000);
            }
        }
        t->setSite(nullptr);
    }
}

// The store is shaped BufferSize positions by VarNum variables; Vars is resized by hand first so
// that the list and the count agree.
TEST(TrendClearAllBuf, ShapesTheStoreByBufferSizeAndVarNum) {
    TrendPtr t = NewTrend();
    t->Vars.assign(3, InitVarDefaults(0, 0));
    t->VarNum = 3;
    t->BufferSize = 7;
    t->ClearAllBuf();
    EXPECT_EQ(t->YSamples.positions(), 7);
    EXPECT_EQ(t->YSamples.variables(), 3);
    EXPECT_EQ(t->XSamples.variables(), 3);

    // Nothing to hold: the store is freed, and that is no failure.
    t->BufferSize = 0;
    t->ClearAllBuf();
    EXPECT_FALSE(t->YSamples.allocated());
    EXPECT_FALSE(t->XSamples.allocated());
}

TEST(TrendClearAllBuf, ReportsAStoreTooLargeAndKeepsTheOldOne) {
    TrendPtr t = NewTrend();
    // ScriptedUi answers the message box that the refusal shows; the prompt, the OK-only style and
    // the empty title are all fixed.
    test::ScriptedUi ui;
    ui.answer(vbOK);
    // Far more than one matrix may hold: refused before any memory is asked for.
    t->BufferSize = 2'000'000'000;
    t->ClearAllBuf();
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("ClearAllBuf Function: Allocate Memory Error"));
    EXPECT_EQ(ui.last().style, vbOKOnly);
    EXPECT_TRUE(ui.last().title.isEmpty());
    // The 1000-position store from initNew survives, since no new one was made.
    EXPECT_EQ(t->YSamples.positions(), 1000);
    EXPECT_EQ(t->XSamples.positions(), 1000);
}

// A chart whose ring of variable 0 holds x = 4, 5, 3 at positions 0 to 2, as after storing
// x = 1 to 5 into a ring of three.
TrendPtr WrappedRingOfThree() {
    // Clearing with BufferSize 3 gives a three-by-one store; the cells and the ring state are then
    // written by hand rather than appended.
    TrendPtr t = NewTrend();
    t->BufferSize = 3;
    t->ClearAllBuf();
    const double xs[] = {4, 5, 3};
    for (int i = 0; i < 3; ++i) {
        t->XSamples.at(i, 0) = xs[i];
        t->YSamples.at(i, 0) = xs[i] * 10;
    }
    // Storing x = 1 to 5 puts 1, 2, 3 at positions 0 to 2, then 4 and 5 at positions 0 and 1, so
    // the next write and the oldest sample are at position 2.
    t->Vars[0].WriteIndex = 2;
    t->Vars[0].Wrapped = VariantTrue;
    return t;
}

// Buffer indexes count from 1 at the oldest sample: 1 is position 2 (x 3), 2 wraps to position 0
// (x 4) and 3 is position 1 (x 5). Indexes 0 and 4 lie outside the three samples; they return 0
// and leave x at -1. The fixture makes y ten times x.
TEST(TrendBufferAccess, CountsFromTheOldestSampleOnAWrappedRing) {
    TrendPtr t = WrappedRingOfThree();
    struct Case {
        std::int32_t index;
        std::int32_t result;
        double x;
    };
    for (const Case& c :
         {Case{1, 1, 3}, Case{2, 1, 4}, Case{3, 1, 5}, Case{4, 0, -1}, Case{0, 0, -1}}) {
        double x = -1, y = -1;
        EXPECT_EQ(t->GetXYValueFromBuf(0, c.index, x, y), c.result) << c.index;
        EXPECT_EQ(x, c.x) << c.index;
        if (c.result == 1) {
            EXPECT_EQ(y, c.x * 10);
        }
    }
}

// Unwrapped with WriteIndex 2, indexes 1 and 2 are valid and 3 is not; index 2 is position 1, as
// the write to cell 1 shows. Variables -1 and 1 are refused because only variable 0 exists, and
// the largest 32-bit index is refused too.
TEST(TrendBufferAccess, RefusesBadVariablesIndexesAndAMissingStore) {
    TrendPtr t = NewTrend();
    t->Vars[0].WriteIndex = 2; // two samples, not wrapped
    const double lastX = t->Vars[0].LastX;
    double x = -1, y = -1;
    EXPECT_EQ(t->GetXYValueFromBuf(0, 2, x, y), 1);
    EXPECT_EQ(t->GetXYValueFromBuf(0, 3, x, y), 0);
    EXPECT_EQ(t->GetXYValueFromBuf(-1, 1, x, y), 0);
    EXPECT_EQ(t->GetXYValueFromBuf(1, 1, x, y), 0);
    EXPECT_EQ(t->SetXYValueInBuf(0, 2, 7, 8), 1);
    EXPECT_EQ(t->XSamples.at(1, 0), 7);
    EXPECT_EQ(t->YSamples.at(1, 0), 8);
    EXPECT_EQ(t->SetXYValueInBuf(0, 0x7FFFFFFF, 7, 8), 0);
    EXPECT_EQ(t->Vars[0].LastX, lastX); // editing in place leaves the ring alone
    EXPECT_EQ(t->Vars[0].WriteIndex, 2);
    // Freeing YSamples alone makes both the read and the write fail.
    t->YSamples.free();
    EXPECT_EQ(t->GetXYValueFromBuf(0, 1, x, y), 0);
    EXPECT_EQ(t->SetXYValueInBuf(0, 1, 7, 8), 0);
}

// ---- Life cycle: Terminate ----------------------------------------------------------------------

std::shared_ptr<Image> SmallImage() {
    // Each call returns a new 2-by-2 red image, so the weak pointers taken from it expire only
    // when the control lets go.
    QImage img(2, 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::red);
    return std::make_shared<Image>(img);
}

// A control with a picture in every picture list, a background picture, a font of its own and a
// cursor cache, so that Terminate has everything to release.
TrendPtr FullyDressedTrend() {
    TrendPtr t = NewTrend();
    t->Tracks[0].PictureImage = SmallImage();
    t->Tracks[0].PictureFile = QStringLiteral("track.png");
    t->XBands.push_back(InitXBandDefaults(0));
    t->XBands[0].PictureImage = SmallImage();
    t->XBandNum = 1;
    t->Legends.push_back(InitLegendDefaults());
    t->Legends[0].PictureImage = SmallImage();
    t->LegendNum = 1;
    t->Frame.BackImage = SmallImage();
    t->Frame.BackPictureFile = QStringLiteral("back.png");
    // A second font, held here only through the list, so its weak pointer expires once Fonts is
    // cleared.
    t->Fonts.push_back(StdFont::create(QStringLiteral("Arial"), 12));
    t->FontNum = 2;
    t->CursorMode = 1;
    t->CreateBackBuffer();
    return t;
}

TEST(TrendTerminate, ReleasesEveryStoreListPictureFontAndBuffer) {
    // Each live control adds one user of the drawing engine; terminateObject must drop that user,
    // free both stores, empty the lists and delete both surfaces so that their handles no longer
    // resolve.
    const std::int32_t usersBefore = CurrentGdiPlusEngine().Users;
    TrendPtr t = FullyDressedTrend();
    ASSERT_EQ(CurrentGdiPlusEngine().Users, usersBefore + 1);
    std::weak_ptr<Image> trackPicture = t->Tracks[0].PictureImage;
    std::weak_ptr<Image> backPicture = t->Frame.BackImage;
    std::weak_ptr<StdFont> ownFont = t->Fonts[1];
    const std::uint32_t staticHandle = t->StaticLayerDC->hDC();
    const std::uint32_t cacheHandle = t->CursorCacheDC->hDC();

    t->terminateObject();

    EXPECT_FALSE(t->YSamples.allocated());
    EXPECT_FALSE(t->XSamples.allocated());
    EXPECT_TRUE(t->Tracks.empty() && t->Scales.empty() && t->Vars.empty() && t->XBands.empty() &&
                t->Legends.empty() && t->Fonts.empty());
    // Expired weak pointers show that nothing else keeps the pictures or the font alive.
    EXPECT_TRUE(trackPicture.expired());
    EXPECT_TRUE(backPicture.expired());
    EXPECT_TRUE(ownFont.expired());
    // The background picture was disposed while the engine still ran, so its path went too.
    EXPECT_TRUE(t->Frame.BackPictureFile.isEmpty());
    EXPECT_FALSE(t->StaticLayerDC);
    EXPECT_FALSE(t->CursorCacheDC);
    EXPECT_EQ(Surface::fromHandle(staticHandle), nullptr);
    EXPECT_EQ(Surface::fromHandle(cacheHandle), nullptr);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, usersBefore);
}

// When the engine fails to start, creating the control shows one message and the token stays 0.
// Terminate then disposes no picture, so BackPictureFile keeps its path, yet it still deletes the
// static layer.
TEST(TrendTerminate, WithoutEngineDisposesNoPictureButDeletesTheBuffers) {
    test::ScriptedUi ui;
    ui.answer(vbOK);
    // The failure is set only around this one creation and cleared straight after, so the next
    // control starts normally.
    SetEngineStartupFailure(EngineGenericError);
    TrendPtr t = NewTrend();
    SetEngineStartupFailure(0);
    ASSERT_EQ(ui.count(), 1u);
    ASSERT_EQ(GdiPlusToken(), 0u);
    t->Frame.BackImage = SmallImage();
    t->Frame.BackPictureFile = QStringLiteral("back.png");
    const std::uint32_t staticHandle = t->StaticLayerDC->hDC();

    t->terminateObject();

    EXPECT_EQ(t->Frame.BackPictureFile, QStringLiteral("back.png"));
    EXPECT_EQ(Surface::fromHandle(staticHandle), nullptr);
    EXPECT_EQ(GdiPlusToken(), 0u);
}

TEST(TrendTerminate, OfAControlWhoseStartFailedLeavesALaterControlsEngineRunning) {
    test::ScriptedUi ui;
    ui.answer(vbOK);
    SetEngineStartupFailure(EngineGenericError);
    TrendPtr failed = NewTrend();
    SetEngineStartupFailure(0);
    TrendPtr working = NewTrend();
    const std::uint32_t token = GdiPlusToken();
    ASSERT_NE(token, 0u);

    // Dropping the last owner runs the control's termination; the engine the working control
    // started must keep its token and its single user.
    failed.reset();

    EXPECT_EQ(GdiPlusToken(), token);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 1);
    working.reset();
    EXPECT_EQ(GdiPlusToken(), 0u);
}

// This needs no engine running at the start, so it relies on every earlier control having been
// released. The second control reuses the first one's token and raises Users to 2; only the last
// release returns the token to 0.
TEST(TrendTerminate, TwoControlsShareTheEngineAndTheLastOneEndsIt) {
    ASSERT_EQ(GdiPlusToken(), 0u);
    TrendPtr a = NewTrend();
    TrendPtr b = NewTrend();
    const std::uint32_t token = GdiPlusToken();
    EXPECT_NE(token, 0u);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 2);
    a.reset();
    EXPECT_EQ(GdiPlusToken(), token);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 1);
    b.reset();
    EXPECT_EQ(GdiPlusToken(), 0u);
}

// GuardedStep reports true when the step returns, and false when it throws an automation runtime
// error or a std::exception.
TEST(TrendGuardedStep, AbsorbsAutomationAndStandardErrorsOnly) {
    EXPECT_TRUE(GuardedStep([] {}));
    EXPECT_FALSE(GuardedStep([] { RaiseRuntimeError(6); }));
    EXPECT_FALSE(GuardedStep([] { throw std::runtime_error("x"); }));
}

// ---- The automation interface -------------------------------------------------------------------

TEST(TrendInterface, KeepsTheGapAndTheIdsOfTheOddMembers) {
    // The table has no member of any kind at 0x6003012A, and invoking that id answers
    // member-not-found, while ClearAfter holds the next id. ShowAbout, hWnd and Font use standard
    // ids instead of the numbered range.
    const DispatchTable& table = Trend::Table();
    const DispKind any =
        DispKind::Method | DispKind::PropertyGet | DispKind::PropertyPut | DispKind::PropertyPutRef;
    EXPECT_EQ(table.find(0x6003012A, any), nullptr);
    EXPECT_EQ(table.idOfName(QStringLiteral("GetXAxisByValue")), 0x60030183);
    EXPECT_EQ(table.idOfName(QStringLiteral("ShowAbout")), DISPID_ABOUTBOX);
    EXPECT_EQ(table.idOfName(QStringLiteral("ClearAfter")), 0x6003012B);
    EXPECT_EQ(table.idOfName(QStringLiteral("hWnd")), DISPID_HWND);
    EXPECT_EQ(table.idOfName(QStringLiteral("Font")), DISPID_FONT);

    TrendPtr t = NewTrend();
    EXPECT_EQ(HResultOf([&] { t->invoke(0x6003012A, DispKind::Method); }), DISP_E_MEMBERNOTFOUND);
}

TEST(TrendInterface, NumbersThePropertiesFromTheBaseInOrder) {
    const DispatchTable& table = Trend::Table();
    // These are the PropertyCount numbered properties, which take id PropertyIdBase plus n, along
    // with hWnd and Font under their standard ids. Each case samples one n with the spelling and
    // type it must have.
    const std::vector<DispPropertyInfo> props = table.properties();
    EXPECT_EQ(props.size(), std::size_t(PropertyCount) + 2); // and hWnd, Font
    struct Case {
        std::int32_t n;
        const char* name;
        VarType type;
    };
    const Case cases[] = {
        {0, "AnnotationBorderColor", vbLong},
        {10, "AnnotationYValue", vbDouble},
        {14, "AnnotationText", vbString},
        {56, "ScaleSliderVisible", vbBoolean},
        {93, "TrackNum", vbLong},
        {139, "Pause", vbBoolean},
        {140, "Y", vbDouble},
        {183, "XSpan", vbDouble},
        {190, "bufferSize", vbLong},
        {216, "CaptionNum", vbLong},
        {218, "Image", vbObject},
        {219, "hDC", vbLong},
        {221, "FontNum", vbLong},
        {243, "BackColor", vbLong},
        {249, "TrackYLabelFormat", vbString},
        {280, "BackPicture", vbObject},
    };
    for (const Case& c : cases) {
        const auto p = table.property(QString::fromLatin1(c.name));
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->id, PropertyIdBase + c.n) << c.name;
        EXPECT_EQ(p->name, QString::fromLatin1(c.name)); // spelled as the interface spells it
        EXPECT_EQ(p->type, c.type) << c.name;
    }
    // Every id from the base to base + 280 names exactly one property.
    for (std::int32_t n = 0; n < PropertyCount; ++n)
        EXPECT_FALSE(table.nameOfId(PropertyIdBase + n).isEmpty()) << n;
    // The id just past the last numbered property names nothing.
    EXPECT_TRUE(table.nameOfId(PropertyIdBase + PropertyCount).isEmpty());
}

// Read-only properties offer a getter alone; object properties are assigned by reference and never
// by value.
TEST(TrendInterface, MarksReadOnlyAndObjectProperties) {
    const DispatchTable& table = Trend::Table();
    for (const char* name : {"hWnd", "hDC", "Image", "VarLatestBufIndex", "VarMax", "VarMaxToX",
                             "VarMin", "VarMinToX", "VarAvg", "VarVisibleMax", "VarVisibleMin",
                             "VarVisibleAvg", "CursorY", "CursorTrackID", "ClickTrackID"}) {
        const auto p = table.property(QString::fromLatin1(name));
        ASSERT_TRUE(p) << name;
        EXPECT_TRUE(p->canGet && !p->canPut && !p->canPutRef) << name;
    }
    for (const char* name : {"Font", "MouseIcon", "BackPicture", "TrackBackPicture"}) {
        const auto p = table.property(QString::fromLatin1(name));
        ASSERT_TRUE(p) << name;
        EXPECT_TRUE(p->canGet && p->canPutRef && !p->canPut) << name;
    }
    EXPECT_EQ(table.property(QStringLiteral("Font"))->typeName, QStringLiteral("StdFont"));
    EXPECT_EQ(table.property(QStringLiteral("BackColor"))->typeName, QStringLiteral("OLE_COLOR"));
    EXPECT_EQ(table.property(QStringLiteral("XBandColor"))->typeName, QStringLiteral("OLE_COLOR"));
}

// byRef marks the arguments the method writes back to the caller; SetCandleXYValueInBuf takes
// every argument by value. The table holds 29 methods in all.
TEST(TrendInterface, DeclaresTheMethodArgumentsByNameAndByReference) {
    const DispatchTable& table = Trend::Table();
    struct Case {
        const char* method;
        std::vector<const char*> names;
        std::vector<bool> byRef;
    };
    const Case cases[] = {
        {"CursorCandleValue",
         {"nVarID", "nXDate", "nOPen", "nClose", "nMax", "nMin"},
         {false, true, true, true, true, true}},
        {"GetCandleXYValueFromBuf",
         {"nVarID", "nBufIndex", "X", "nXDate", "nOPen", "nClose", "nMax", "nMin"},
         {false, false, true, true, true, true, true, true}},
        {"SetCandleXYValueInBuf",
         {"nVarID", "nXDate", "nBufIndex", "X", "nOPen", "nClose", "nMax", "nMin"},
         {false, false, false, false, false, false, false, false}},
        {"AddYArray", {"nVarID", "nYArray"}, {false, true}},
        {"AddXYArray", {"nVarID", "nXYArray"}, {false, true}},
        {"GetXYValueFromBuf", {"nVarID", "nBufIndex", "X", "Y"}, {false, false, true, true}},
        {"PrintPic", {"hDC", "X", "Y", "Width", "Height"}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const DispEntry* e = table.findByName(QString::fromLatin1(c.method), DispKind::Method);
        ASSERT_NE(e, nullptr) << c.method;
        ASSERT_EQ(e->params.size(), c.names.size()) << c.method;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(e->params[i].name, QString::fromLatin1(c.names[i])) << c.method << i;
            EXPECT_EQ(e->params[i].byRef, c.byRef[i]) << c.method << i;
        }
    }
    EXPECT_EQ(
        table.findByName(QStringLiteral("CursorCandleValue"), DispKind::Method)->params[1].type,
        vbDate);
    EXPECT_EQ(table.methods().size(), 29u);
}

TEST(TrendInterface, CallsByNameAndByIdReachTheSameMember) {
    TrendPtr t = NewTrend();
    t->TrackNum = 1;
    t->FontID = 0;
    // Name lookup ignores case, so "tracknum" and "TRACKNUM" both reach TrackNum at base + 93.
    const std::int32_t id = t->idOfName(QStringLiteral("tracknum"));
    EXPECT_EQ(id, PropertyIdBase + 93);
    EXPECT_EQ(t->invoke(id, DispKind::PropertyGet).toLong(), 1);
    EXPECT_EQ(t->invokeByName(QStringLiteral("TRACKNUM"), DispKind::PropertyGet).toLong(), 1);
    // Late binding asks for a method or a getter at once.
    EXPECT_EQ(t->invoke(id, DispKind::Method | DispKind::PropertyGet).toLong(), 1);
    EXPECT_EQ(HResultOf([&] { t->idOfName(QStringLiteral("NoSuchMember")); }), DISP_E_UNKNOWNNAME);
}

TEST(TrendInterface, AnswersTheHeldCountsSelectorsAndSpan) {
    TrendPtr t = NewTrend();
    t->XBandNum = 3;
    t->MarkID = 2;
    t->CaptionID = 4; // no captions: the selector reads 0
    t->XDisplayMin = 1;
    t->XDisplayMax = 2;
    t->XSpan = 1;
    struct Case {
        const char* name;
        double expected;
    };
    for (const Case& c :
         {Case{"TrackNum", 1}, Case{"ScaleNum", 1}, Case{"VarNum", 1}, Case{"FontNum", 1},
          Case{"CaptionNum", 0}, Case{"XBandNum", 3}, Case{"MarkID", 2}, Case{"CaptionID", 0},
          Case{"ClickTrackID", 0}, Case{"XSpan", 1}})
        EXPECT_EQ(Get(*t, QString::fromLatin1(c.name)).toDouble(), c.expected) << c.name;
    // On a logarithmic x axis the span is measured in user units.
    t->XDataType = 1;
    // With XDataType 1 the display bounds 1 and 2 are powers of ten, so the span is 10^2 - 10^1 =
    // 90.
    EXPECT_DOUBLE_EQ(Get(*t, QStringLiteral("XSpan")).toDouble(), 90);
    EXPECT_EQ(Get(*t, QStringLiteral("hWnd")).toLong(), std::int32_t(t->hWnd()));

    // A read-only member has no setter.
    Variant two(std::int32_t(2));
    // The refused put changes nothing, and TrackNum stays 1.
    EXPECT_EQ(HResultOf([&] { t->putProperty(QStringLiteral("hWnd"), two); }),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(t->TrackNum, 1);
}

// The Font getter returns the entry that FontID selects. When that entry is null, it creates a
// font, stores it there and returns the same object on later reads.
TEST(TrendInterface, FontIsTheSelectedEntryAndFillsAnEmptyOne) {
    TrendPtr t = NewTrend();
    EXPECT_EQ(Get(*t, QStringLiteral("Font")).toFont(), t->Fonts[0]);
    t->Fonts.push_back(nullptr);
    t->FontNum = 2;
    t->FontID = 1;
    const std::shared_ptr<StdFont> first = Get(*t, QStringLiteral("Font")).toFont();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Get(*t, QStringLiteral("Font")).toFont(), first);
    EXPECT_EQ(t->Fonts[1], first);
}

TEST(TrendInterface, PassesNamedAndByReferenceArguments) {
    // Named arguments are matched without regard to case or order. The by-reference X and Y are
    // written back into the named vector, and index 3 on this ring is the newest sample: x 5, y
    // 50.
    TrendPtr t = WrappedRingOfThree();
    // GetXYValueFromBuf nBufIndex:=3, nVarID:=0, Y:=y, X:=x
    std::vector<NamedArg> named = {{QStringLiteral("nbufindex"), Variant(std::int32_t(3))},
                                   {QStringLiteral("nVarID"), Variant(std::int32_t(0))},
                                   {QStringLiteral("Y"), Variant(0.0)},
                                   {QStringLiteral("X"), Variant()}};
    const Variant r =
        t->invokeByName(QStringLiteral("GetXYValueFromBuf"), DispKind::Method, {}, named);
    EXPECT_EQ(r.toLong(), 1);
    EXPECT_EQ(named[3].value.toDouble(), 5); // the newest sample, written back to the caller
    EXPECT_EQ(named[2].value.toDouble(), 50);

    // Positional and named together; a name that is no parameter is refused.
    std::vector<Variant> args = {Variant(std::int32_t(0)), Variant(std::int32_t(1))};
    std::vector<NamedArg> rest = {{QStringLiteral("Y"), Variant(-2.5)},
                                  {QStringLiteral("X"), Variant(9.0)}};
    // Variable 0 and index 1 are passed by position, X and Y by name. Index 1 is the oldest
    // sample, at position 2 on this ring, so the write lands in cell 2.
    EXPECT_EQ(t->invoke(0x60030132, DispKind::Method, args, rest).toLong(), 1);
    EXPECT_EQ(t->XSamples.at(2, 0), 9); // position of the oldest sample
    EXPECT_EQ(t->YSamples.at(2, 0), -2.5);
    // A name that matches no parameter fails with DISP_E_PARAMNOTFOUND before anything is written.
    std::vector<NamedArg> wrong = {{QStringLiteral("nValue"), Variant(1.0)}};
    EXPECT_EQ(HResultOf([&] { t->invoke(0x60030132, DispKind::Method, args, wrong); }),
              DISP_E_PARAMNOTFOUND);
}

// ---- Events -------------------------------------------------------------------------------------

TEST(TrendEvents, DeclareEighteenEventsWithByReferenceArguments) {
    // Event ids run from 1 to 18 in table order, and every event argument is by reference; the
    // index checks sample the declared argument types.
    const std::vector<EventDesc> events = Trend::Events();
    ASSERT_EQ(events.size(), 18u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].id, std::int32_t(i + 1));
        for (const DispParam& p : events[i].params)
            EXPECT_TRUE(p.byRef) << events[i].name.toStdString();
    }
    EXPECT_EQ(events[5].name, QStringLiteral("TrackClick"));
    EXPECT_EQ(events[7].params[0].type, vbDouble);
    EXPECT_EQ(events[15].params[2].type, vbSingle);
    EXPECT_EQ(events[12].params[0].type, vbInteger);
}

TEST(TrendEvents, AHandlersAssignmentReachesTheMemberPassed) {
    TrendPtr t = NewTrend();
    std::vector<QString> seen;
    // The handler receives pointers to the raised arguments and assigns through them. TrackClick
    // and CursorChange are passed the chart's own fields, so the new values land in ClickTrackID
    // and CursorX; MouseDown changes only x, its argument 2.
    t->advise([&](std::int32_t id, const QString& name, std::span<Variant*> args) {
        seen.push_back(name);
        if (id == EventTrackClick) *args[0] = Variant(std::int32_t(4));
        if (id == EventCursorChange) *args[0] = Variant(12.5);
        if (id == EventScaleDblClick) *args[0] = Variant(std::int32_t(9));
        if (id == EventMouseDown) *args[2] = Variant(7.0f);
    });

    t->ClickTrackID = 0;
    t->RaiseTrackClick(t->ClickTrackID);
    EXPECT_EQ(t->ClickTrackID, 4);

    t->CursorX = 1;
    t->RaiseCursorChange(t->CursorX);
    EXPECT_EQ(t->CursorX, 12.5);

    t->ScaleID = 0;
    t->RaiseScaleDblClick(t->ScaleID); // a copy: the chart's value stays
    EXPECT_EQ(t->ScaleID, 0);

    std::int16_t button = 1, shift = 0;
    float x = 3, y = 4;
    t->RaiseMouseDown(button, shift, x, y);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 4.0f);

    t->RaiseResize();
    // Names are recorded in the order the events were raised.
    EXPECT_EQ(seen, (std::vector<QString>{"TrackClick", "CursorChange", "ScaleDblClick",
                                          "MouseDown", "Resize"}));
}

// ---- The control library ------------------------------------------------------------------------

// The test copy of the Trend library (the library plus its engine probe) as a host loads it.
struct TrendLibrary {
    using RecordFn = void (*)(std::uint32_t*, std::int32_t*);
    using FailureFn = void (*)(std::int32_t);

    // Fails quietly when the library cannot be loaded, which leaves ok() false.
    TrendLibrary() {
        // The registry keeps the library loaded while its objects live; this handle only finds
        // the probe of that same loaded copy.
        handle = dlopen(VGK_TREND_PROBE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        record = reinterpret_cast<RecordFn>(dlsym(handle, "vgkProbeEngineRecord"));
        failure = reinterpret_cast<FailureFn>(dlsym(handle, "vgkProbeEngineStartupFailure"));
    }
    ~TrendLibrary() {
        if (handle) dlclose(handle);
    }
    // Both probe functions must have been found.
    bool ok() const { return record && failure; }
    // record fills the engine token and its user count at once; users() and token() each keep one
    // of the two.
    std::int32_t users() const {
        std::uint32_t token = 0;
        std::int32_t n = 0;
        record(&token, &n);
        return n;
    }
    std::uint32_t token() const {
        std::uint32_t token = 0;
        std::int32_t n = 0;
        record(&token, &n);
        return token;
    }

    void* handle = nullptr;
    RecordFn record = nullptr;
    FailureFn failure = nullptr;
};

class TrendLibraryTest : public ::testing::Test {
protected:
    // Registers the probe library into a fresh temporary registry, so Create finds the class only
    // there.
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        QString error;
        ASSERT_TRUE(RegisterLibrary(QString::fromUtf8(VGK_TREND_PROBE_LIBRARY), dir.path(), &error))
            << error.toStdString();
        ASSERT_TRUE(lib.ok());
    }

    std::shared_ptr<UserControl> Create(const QString& id) {
        return CreateControl(id, Registry(dir.path()));
    }

    test::TempDir dir;
    TrendLibrary lib;
};

// Registers the shipped library into a registry of its own; each identity field must match
// exactly.
TEST(TrendLibrary, RegistersTheClassWithItsIdentity) {
    // The shipped library itself.
    test::TempDir dir;
    ASSERT_TRUE(dir.ok());
    QString error;
    ASSERT_TRUE(RegisterLibrary(QString::fromUtf8(VGK_TREND_LIBRARY), dir.path(), &error))
        << error.toStdString();
    const auto entry = Registry(dir.path()).findProgId(QStringLiteral("VGKTREND.TREND"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->classId, QUuid(QStringLiteral("{D356F5E6-4060-4685-9165-8F39A85FE2EA}")));
    EXPECT_EQ(entry->className, QStringLiteral("Trend"));
    EXPECT_EQ(entry->typeLibName, QStringLiteral("vgkTrend"));
    EXPECT_EQ(entry->typeLibId, QUuid(QStringLiteral("{BEF51F14-533E-11D4-A9AE-CCB0ED6C2979}")));
    EXPECT_EQ(entry->typeLibMajor, 7);
    EXPECT_EQ(entry->typeLibMinor, 0);
    EXPECT_EQ(entry->typeLibLocale, 0x409u);
    EXPECT_EQ(entry->defaultInterfaceName, QStringLiteral("_Trend"));
    EXPECT_EQ(entry->defaultInterfaceId,
              QUuid(QStringLiteral("{F883DCBE-924D-41E8-B424-3692AB71B10D}")));
    EXPECT_EQ(entry->eventInterfaceName, QStringLiteral("__Trend"));
    EXPECT_EQ(entry->eventInterfaceId,
              QUuid(QStringLiteral("{266DE24B-F717-4C34-A30D-BAED4C58F108}")));
}

TEST_F(TrendLibraryTest, CreatesTheControlByProgIdAndByClassId) {
    // Creation by ProgID and by class-id string must each give a Trend. After initNew its defaults
    // read through dispatch, and the by-reference X comes back as 0 from the zero-filled store.
    for (const char* id : {"vgkTrend.Trend", "{D356F5E6-4060-4685-9165-8F39A85FE2EA}"}) {
        std::shared_ptr<UserControl> c = Create(QString::fromLatin1(id));
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->className(), QStringLiteral("Trend"));
        c->initNew();
        EXPECT_EQ(Get(*c, QStringLiteral("TrackNum")).toLong(), 1) << id;
        EXPECT_EQ(Get(*c, QStringLiteral("FontNum")).toLong(), 1) << id;
        EXPECT_EQ(Get(*c, QStringLiteral("CaptionNum")).toLong(), 0) << id;
        EXPECT_EQ(Get(*c, QStringLiteral("XSpan")).toDouble(), 40) << id;
        double x = -1, y = -1;
        std::vector<Variant> args = {Variant(std::int32_t(0)), Variant(std::int32_t(1)), Variant(x),
                                     Variant(y)};
        EXPECT_EQ(
            c->invokeByName(QStringLiteral("GetXYValueFromBuf"), DispKind::Method, args).toLong(),
            1);
        EXPECT_EQ(args[2].toDouble(), 0); // an empty, allocated store
    }
}

// The loaded library keeps its own engine record, read through the probe, apart from this
// program's GdiPlusToken, which stays 0.
TEST_F(TrendLibraryTest, TwoControlsShareTheLibrarysEngineAndTheSecondEndsIt) {
    ASSERT_EQ(lib.token(), 0u);
    std::shared_ptr<UserControl> a = Create(QStringLiteral("vgkTrend.Trend"));
    std::shared_ptr<UserControl> b = Create(QStringLiteral("vgkTrend.Trend"));
    ASSERT_TRUE(a && b);
    const std::uint32_t token = lib.token();
    EXPECT_NE(token, 0u);
    EXPECT_EQ(lib.users(), 2);
    // This program's own copy of the engine is a different record.
    EXPECT_EQ(GdiPlusToken(), 0u);
    a.reset();
    EXPECT_EQ(lib.token(), token);
    EXPECT_EQ(lib.users(), 1);
    b.reset();
    EXPECT_EQ(lib.token(), 0u);
    EXPECT_EQ(lib.users(), 0);
}

// The failure is set inside the library only around this creation. One message is shown and no
// engine starts, yet the control still initialises, resizes and is released with no second message
// and no engine user left.
TEST_F(TrendLibraryTest, AControlWhoseEngineFailedShowsTheMessageAndStillLives) {
    test::ScriptedUi ui;
    ui.answer(vbOK);
    lib.failure(EngineGenericError);
    std::shared_ptr<UserControl> c = Create(QStringLiteral("vgkTrend.Trend"));
    lib.failure(0);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("GDI+ 初始化错误。程序即将关闭。"));
    EXPECT_EQ(ui.last().title, QStringLiteral("初始化错误"));
    EXPECT_EQ(ui.last().style, 16);
    EXPECT_EQ(lib.token(), 0u);

    c->initNew();
    EXPECT_EQ(Get(*c, QStringLiteral("VarNum")).toLong(), 1);
    c->setExtent(300, 200);
    c.reset();
    EXPECT_EQ(lib.token(), 0u);
    EXPECT_EQ(lib.users(), 0);
    EXPECT_EQ(ui.count(), 1u);
}

TEST(TrendBuildRegistry, ServesTheClassByProgId) {
    // The build registered the library; the registry in effect finds it.
    std::shared_ptr<UserControl> c = CreateControl(QStringLiteral("vgkTrend.Trend"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->className(), QStringLiteral("Trend"));
}

TEST_F(TrendLibraryTest, LivesInAControlWidget) {
    {
        // The widget creates the control from the temporary registry; once shown, the control is
        // live, sized to the widget and counted as one engine user. Leaving this scope destroys
        // the widget.
        ControlWidget widget;
        QString error;
        ASSERT_TRUE(
            widget.create(QStringLiteral("vgkTrend.Trend"), Registry(dir.path()), nullptr, &error))
            << error.toStdString();
        widget.resize(400, 300);
        widget.show();
        UserControl* c = widget.control();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isLive());
        EXPECT_EQ(c->widthPixels(), 400);
        EXPECT_EQ(c->heightPixels(), 300);
        EXPECT_EQ(Get(*c, QStringLiteral("TrackNum")).toLong(), 1);
        EXPECT_EQ(Get(*c, QStringLiteral("hWnd")).toLong(), std::int32_t(c->hWnd()));
        EXPECT_EQ(lib.users(), 1);
    }
    // The widget let the control go: its Terminate ended the engine.
    EXPECT_EQ(lib.users(), 0);
    EXPECT_EQ(lib.token(), 0u);
}

} // namespace
} // namespace vgk::trend
