// The SegDisplay's life cycle, back buffer and passes, and the fill of one glyph.
#include "segdisplay/segdisplay.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "segdisplay/glyphs.h"
#include "shared/about.h"
#include "shared/captions.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <algorithm>

namespace vgk::segdisplay {

// The frame starts at the design size of 200 x 71 pixels. Both timers start stopped: the clock
// ticks every 800 ms and the blink every 500 ms, and each tick runs its handler on this control.
// ReadProperties later replaces the blink interval with BlinkRate and decides which timers run.
SegDisplay::SegDisplay() : FramedControl<SegDisplay>(DesignWidth, DesignHeight) {
    timClock.put_Enabled(false);
    timClock.put_Interval(800);
    timClock.Tick = [this] { ClockTick(); };
    timBlink.put_Enabled(false);
    timBlink.put_Interval(500);
    timBlink.Tick = [this] { BlinkTick(); };
}

SegDisplay::~SegDisplay() = default;

// ---- life cycle -------------------------------------------------------------------------------

void SegDisplay::Initialize() {
    // This library's About form reports a browser that cannot be started.
    CurrentAboutSettings().reportBrowserFailure = true;
    // engineUser_ is true only when InitGDIPlus returned 0, and Terminate shuts the engine down
    // only in that case.
    engineUser_ = InitGDIPlus(true, QStringLiteral("GDI+ 初始化错误。程序即将关闭。"), vbCritical,
                              QStringLiteral("初始化错误")) == 0;
    // The buffer takes the current scale size; Resize rebuilds it to any later size.
    GuardedStep([this] { CreateBackBuffer(); });
}

// The frame values a new SegDisplay starts with, in place of the shared defaults. The colours are
// ARGB with full alpha, so the face gradient runs from 0xFF0000FF to 0xFF000000.
void SegDisplay::OverrideFrameDefaults(FrameAppearance& f) {
    f.BackFillStartColor = ArgbColor(0xFF0000FFu);
    f.BackFillEndColor = ArgbColor(0xFF000000u);
    f.BackGradientMode = 1;
    f.BorderColor = ArgbColor(0xFFD3D3D3u);
    f.BorderLight = ArgbColor(0xFFFFFFFFu);
    f.BorderShadow = ArgbColor(0xFF000000u);
    f.BorderWidth = 0;
    f.InLineStyle = 2;
    f.InLineWidth = 3;
    f.OutLineStyle = 1;
    f.OutLineWidth = 8;
    f.BorderGradientMode = 6;
    f.BorderShape = 0;
    f.BorderMode = 2;
    f.GraphicSmooth = 2;
    f.Effect = 0;
}

// Each step is guarded, so a failure in one still lets the later ones run. The font list starts
// with the user control's font as entry 0, which a caption's FontID can name. LayoutDigits comes
// last because it needs the default cluster and its cells.
void SegDisplay::InitProperties() {
    GuardedStep([this] { InitFrameDefaults(); });
    GuardedStep([this] {
        Clusters.assign(1, DefaultCluster());
        LEDClusterNum = 1;
    });
    GuardedStep([this] {
        std::vector<CaptionRecord>().swap(Captions);
        CaptionNum = 0;
    });
    GuardedStep([this] {
        Fonts.assign(1, UserControl::get_Font());
        FontNum = 1;
    });
    GuardedStep([this] { LayoutDigits(); });
}

// The order matters. The buffer must match the new size before the layout and the full redraw, and
// the full redraw refills the static layer that RedrawDynamic copies back later.
void SegDisplay::Resize() {
    GuardedStep([this] { ResizeBackBuffer(); });
    GuardedStep([this] { LayoutDigits(); });
    GuardedStep([this] { RedrawAll(); });
    GuardedStep([this] { RaiseResize(); });
}

// Swapping the lists with empty ones also frees their storage. The background picture is dropped
// only while GdiPlusToken() is at least 1. The engine is shut down last, after the back buffer has
// been freed.
void SegDisplay::Terminate() {
    GuardedStep([this] {
        std::vector<CaptionRecord>().swap(Captions);
        CaptionNum = 0;
    });
    GuardedStep([this] {
        for (auto& font : Fonts)
            font.reset();
        FontList().swap(Fonts);
    });
    GuardedStep([this] {
        if (GdiPlusToken() < 1 || !Frame.BackImage) return;
        Frame.BackImage.reset();
        Frame.BackPictureFile.clear();
    });
    GuardedStep([] { UnloadAboutForm(); });
    GuardedStep([this] { BackBuffer.reset(); });
    GuardedStep([this] {
        if (!engineUser_) return;
        engineUser_ = false;
        TerminateGDIPlus();
    });
}

// The mouse handlers pass their values on unchanged as the control's events.
void SegDisplay::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    RaiseMouseDown(Button, Shift, X, Y);
}
void SegDisplay::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    RaiseMouseMove(Button, Shift, X, Y);
}
void SegDisplay::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    RaiseMouseUp(Button, Shift, X, Y);
}

void SegDisplay::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitCaptionFontRefs(visit);
}

// For example, take CaptionNum 3, captions with FontIDs 0, 5, 0 and two fonts. Then shown is {0,
// 2}, its size 2 differs from 3, and kept holds captions 0 and 2. The callback's index i counts
// within kept, and shown maps it back to Captions index 0 or 2 so the hit box lands on the right
// record.
void SegDisplay::DrawCaptions(Graphics& g) {
    // n is capped by both the list length and CaptionNum, and a negative CaptionNum reads as 0.
    const std::size_t n = std::min(Captions.size(), std::size_t(std::max(CaptionNum, 0)));
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t font = Captions[i].FontID;
        if (font >= 0 && std::size_t(font) < Fonts.size()) shown.push_back(i);
    }
    // When every counted caption has a valid font, the shared drawing takes over. If CaptionNum
    // exceeds the list length, shown stays smaller and the filtered path runs.
    if (shown.size() == std::size_t(CaptionNum)) return FramedControl::DrawCaptions(g);
    std::vector<CaptionRecord> kept;
    for (std::size_t i : shown)
        kept.push_back(Captions[i]);
    std::int32_t count = std::int32_t(kept.size()), selected = 0;
    vgk::DrawCaptions(g, CaptionListRef{count, selected, kept}, Fonts, ScaleWidth(), ScaleHeight(),
                      [&](std::int32_t i, const RectI& box) {
                          Captions[shown[std::size_t(i)]].HitRect = box;
                      });
}

// ---- back buffer ------------------------------------------------------------------------------

int SegDisplay::SurfaceWidth() const {
    // Both the back buffer and the blits use the scale size rounded to whole pixels, so they cover
    // the same area.
    return RoundToLong(ScaleWidth());
}
int SegDisplay::SurfaceHeight() const {
    return RoundToLong(ScaleHeight());
}

void SegDisplay::CreateBackBuffer() {
    BackBuffer = std::make_unique<Surface>(SurfaceWidth(), SurfaceHeight());
}

void SegDisplay::ResizeBackBuffer() {
    if (!BackBuffer) return CreateBackBuffer();
    BackBuffer->resize(0, 0);
    BackBuffer->resize(SurfaceWidth(), SurfaceHeight());
}

// The whole control image is copied into BackBuffer.
void SegDisplay::SaveStaticLayer() {
    if (!BackBuffer) return;
    BitBlt(*BackBuffer, 0, 0, SurfaceWidth(), SurfaceHeight(), Image(), 0, 0);
}

// ---- passes -----------------------------------------------------------------------------------

void SegDisplay::RedrawAll() {
    // A zero token means the engine is not running, so the pass returns without drawing and
    // without an error.
    if (GdiPlusToken() == 0) return;
    Graphics g(Image());
    GuardedStep([&] { SetRenderQuality(g, true); });
    GuardedStep([&] { g.clear(ColorFromOldRGB(255, get_BackColor())); });
    GuardedStep([&] { DrawBackground(g); });
    // Every later step is clipped to the face until resetClip lifts the clip.
    GuardedStep([&] { ClipToFace(g); });
    if (CaptionNum > 0) GuardedStep([&] { DrawCaptions(g); });
    GuardedStep([&] { DrawUnlitCells(g); });
    // This save must come after the unlit cells and before the lit texts. Otherwise the buffer
    // would either miss the unlit cells or keep lit digits that every dynamic pass then repeats.
    GuardedStep([&] { SaveStaticLayer(); });
    GuardedStep([&] { DrawDynamicLayer(g); });
    GuardedStep([&] { g.resetClip(); });
    GuardedStep([&] { Refresh(); });
    GuardedStep([] { ReleasePooledObjects(); });
}

// The background, captions and unlit cells are copied back from BackBuffer instead of being
// redrawn. Without a buffer, the lit texts are drawn over whatever the image already holds.
void SegDisplay::RedrawDynamic() {
    if (GdiPlusToken() == 0) return;
    Graphics g(Image());
    GuardedStep([&] { SetRenderQuality(g, true); });
    GuardedStep([&] {
        if (BackBuffer)
            BitBlt(Image(), 0, 0, SurfaceWidth(), SurfaceHeight(), *BackBuffer, 0, 0);
    });
    GuardedStep([&] { ClipToFace(g); });
    GuardedStep([&] { DrawDynamicLayer(g); });
    GuardedStep([&] { g.resetClip(); });
    GuardedStep([&] { Refresh(); });
    GuardedStep([] { ReleasePooledObjects(); });
}

void SegDisplay::DrawDynamicLayer(Graphics& g) {
    // When the texts fail, the glass effect is not drawn.
    if (!GuardedStep([&] { DrawClusterTexts(g); })) return;
    if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
}

void SegDisplay::vgkRedraw() {
    // Unlike the passes themselves, the host methods go through RequireEngine first.
    RequireEngine();
    RedrawAll();
}

void SegDisplay::vgkRedrawDynamic() {
    RequireEngine();
    RedrawDynamic();
}

// ---- one glyph --------------------------------------------------------------------------------

std::int32_t SegDisplay::DrawGlyph(Graphics& g, std::int32_t cluster, std::int32_t cell,
                                   const QString& character, bool lit, ArgbColor colour) {
    // An index outside the cluster list or the cell list raises error 9.
    if (cluster < 0 || std::size_t(cluster) >= Clusters.size()) RaiseRuntimeError(9);
    const LEDCluster& c = Clusters[std::size_t(cluster)];
    if (cell < 0 || std::size_t(cell) >= c.Cells.size()) RaiseRuntimeError(9);
    // The outlines are rebuilt for every glyph, lit or unlit, so Outlines always describes the
    // last cell drawn.
    BuildSegmentPolygons(Outlines, c, c.Cells[std::size_t(cell)]);
    const GlyphRow* row = FindGlyph(character);
    // A character missing from the table draws nothing, not even the unlit cell.
    if (!row) return 0;
    if (lit) {
        for (std::int8_t segment : LitSegments(*row, c.LedType))
            FillSegment(g, Outlines, c.LedType, segment, colour);
    } else {
        // Unlit cells fill indices 0 to 6 on seven-segment types and 0 to 15 on type 2.
        // SegmentToFill would send an index above 6 on a seven-segment type to CentreBar, so the
        // unlit loop never reaches the centre bar.
        const std::int32_t last = c.LedType == 2 ? 15 : 6;
        for (std::int32_t segment = 0; segment <= last; ++segment)
            FillSegment(g, Outlines, c.LedType, segment, c.LedOffColor);
    }
    return 1;
}

} // namespace vgk::segdisplay
