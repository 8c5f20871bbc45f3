/*
 * Runs the Trend control's life cycle, its two off-screen buffers and the ring sample store,
 * including reads and writes by time-ordered index. Initialize records whether this control
 * started the drawing engine and makes the static layer. InitProperties sets the defaults and ends
 * with ClearAllBuf, which sizes the X and Y matrices from BufferSize and VarNum once StoreFits
 * accepts them. Terminate frees the store, the lists, the pictures, the fonts and the buffers, and
 * ends the engine use last. GetXYValueFromBuf and SetXYValueInBuf turn a 1-based, oldest-first
 * index into a ring position through BufferPosition.
 */
#include "trend/trend.h"

#include "platform/automation/stdfont.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace vgk::trend {

namespace {

// Disposes the loaded pictures of an item list while the engine runs; a disposed picture leaves
// its record without image and without path.
template <class Record> void DisposeItemPictures(std::vector<Record>& list) {
    // With no engine token the pictures are not touched, and their records keep both image and
    // path.
    if (GdiPlusToken() < 1) return;
    for (Record& r : list) {
        if (!r.PictureImage) continue;
        r.PictureImage.reset();
        r.PictureFile.clear();
    }
}

template <class Record> void FreeList(std::vector<Record>& list) {
    // Swapping with an empty temporary also gives back the capacity, which clear() would keep; the
    // old records are destroyed along with the temporary.
    std::vector<Record>().swap(list);
}

} // namespace

Trend::Trend() = default;

// Terminate has released everything by the time the object goes; members clean up what a control
// destroyed without Terminate (a failed Initialize) still holds.
Trend::~Trend() = default;

// ---- life cycle -----------------------------------------------------------------------------

void Trend::Initialize() {
    // engineUser_ becomes true only when InitGDIPlus returns 0, so Terminate ends the engine use
    // only for a control whose start succeeded.
    GuardedStep([this] {
        engineUser_ = InitGDIPlus(true, QStringLiteral("GDI+ 初始化错误。程序即将关闭。"),
                                  vbCritical, QStringLiteral("初始化错误")) == 0;
    });
    // The cursor cache is made here only if CursorMode is already above 0.
    GuardedStep([this] { CreateBackBuffer(); });
}

void Trend::InitProperties() {
    GuardedStep([this] { InitFrameDefaults(); });
    GuardedStep([this] {
        Orientation = 0;
        Direction = 0;
        AreaLeft = 0.11;
        AreaTop = 0.08;
        AreaRight = 0.95;
        AreaBottom = 0.89;
        BufferSize = 1000;
        XDataType = 0;
        XMax = 40;
        XMin = 0;
        XDisplayMax = 40;
        XDisplayMin = 0;
        XMajorTicNum = 5;
        XMinorTicNum = 4;
        XLabelColor = ArgbColor(0xFF0000FFu);
        XLabel = VariantTrue;
        XLabelAlign = 2;
        XLabelOffset = 0;
        XLabelFormat = QStringLiteral("##0");
        XFontID = 0;
        MajorTicLen = 7;
        MinorTicLen = 4;
        XGridVisible = VariantTrue;
        GridStyle = 2;
        GridColorARGB = ArgbColor(0xFFD3D3D3u);
        GridMove = VariantTrue;
        GridFore = VariantFalse;
        DisplayMode = 0;
        SweepLineColorARGB = ArgbColor(0xFF000000u);
        SweepLineWidth = 1;
        DigitalStyle = 0;
        DigitalDecimals = 1;
        EnableTrackSizing = VariantTrue;
        EnablePanning = VariantTrue;
        XSliderVisible = VariantTrue;
        StatEnabled = VariantFalse;
        CursorMode = 0;
        CursorColorARGB = ArgbColor(0xFF000000u);
        CursorWidth = 2;
        CursorStyle = 0;
        CursorWindowText = QStringLiteral("X:  Y:");
        CursorWindowTextFontID = 0;
        CursorWindowTextColor = ArgbColor(0xFF000000u);
        CursorWindowBackFillStartColor = ArgbColor(0xFFFFFFE0u);
        CursorWindowBackFillEndColor = ArgbColor(0xFF000000u);
        CursorWindowBackGradientMode = 0;
        CursorWindowBorderColor = ArgbColor(0xFF000000u);
        CursorWindowBorderWidth = 1;
        CursorWindowShadowWidth = 1;
        TrackSeparation = 0.1;
        TrackBorder = 1;
    });
    GuardedStep([this] {
        // One font, the control's own, so the default index 0 used by XFontID and
        // CursorWindowTextFontID names an existing entry.
        Fonts.assign(1, UserControl::get_Font());
        FontNum = 1;
    });
    GuardedStep([this] {
        FreeList(Captions);
        CaptionNum = 0;
    });
    GuardedStep([this] {
        // The scale list is filled before the variable list because the variable's defaults read
        // the first scale's data type; if the scale step fails, 0 is passed instead.
        Tracks.assign(1, InitTrackDefaults());
        TrackNum = 1;
    });
    GuardedStep([this] {
        Scales.assign(1, InitScaleDefaults());
        ScaleNum = 1;
    });
    GuardedStep([this] {
        Vars.assign(1, InitVarDefaults(XDataType, Scales.empty() ? 0 : Scales[0].DataType));
        VarNum = 1;
    });
    // ClearAllBuf runs last so it sees BufferSize 1000 and VarNum 1, giving 1000 by 1 X and Y
    // matrices.
    GuardedStep([this] { ClearAllBuf(); });
}

void Trend::Terminate() {
    // 1. The sample store.
    GuardedStep([this] { YSamples.free(); });
    GuardedStep([this] { XSamples.free(); });
    GuardedStep([this] { FreeList(BrokenPoints); });
    GuardedStep([this] { CandleXDates.free(); });
    GuardedStep([this] { CandleOpens.free(); });
    GuardedStep([this] { CandleCloses.free(); });
    GuardedStep([this] { CandleMaxes.free(); });
    GuardedStep([this] { CandleMins.free(); });
    GuardedStep([this] { PausedYSamples.free(); });
    GuardedStep([this] { PausedXSamples.free(); });
    GuardedStep([this] { PausedCandleXDates.free(); });
    GuardedStep([this] { PausedCandleOpens.free(); });
    GuardedStep([this] { PausedCandleCloses.free(); });
    GuardedStep([this] { PausedCandleMaxes.free(); });
    GuardedStep([this] { PausedCandleMins.free(); });

    // 2. The lists without pictures.
    GuardedStep([this] { FreeList(Scales); });
    GuardedStep([this] { FreeList(Vars); });
    GuardedStep([this] { FreeList(Captions); });
    GuardedStep([this] { FreeList(Annotations); });

    // 3. The lists with pictures, each picture disposed first while the engine runs.
    GuardedStep([this] { DisposeItemPictures(Tracks); });
    GuardedStep([this] { FreeList(Tracks); });
    GuardedStep([this] { DisposeItemPictures(XBands); });
    GuardedStep([this] { FreeList(XBands); });
    GuardedStep([this] { DisposeItemPictures(YBands); });
    GuardedStep([this] { FreeList(YBands); });
    GuardedStep([this] { DisposeItemPictures(Marks); });
    GuardedStep([this] { FreeList(Marks); });
    GuardedStep([this] { DisposeItemPictures(Legends); });
    GuardedStep([this] { FreeList(Legends); });

    // 4. The fonts: every reference released, then the list.
    GuardedStep([this] {
        for (auto& font : Fonts)
            font.reset();
    });
    GuardedStep([this] { FreeList(Fonts); });

    // 5. The background picture.
    GuardedStep([this] {
        if (GdiPlusToken() < 1 || !Frame.BackImage) return;
        Frame.BackImage.reset();
        Frame.BackPictureFile.clear();
    });

    // 6. This library shows no About form of its own yet, so there is none to unload.

    // 7. The off-screen buffers.
    GuardedStep([this] { StaticLayerDC.reset(); });
    GuardedStep([this] { CursorCacheDC.reset(); });

    // 8. This control's use of the engine. A control whose start failed never became a user, so
    //    it must not end the use of a control that started the engine later.
    GuardedStep([this] {
        if (!engineUser_) return;
        engineUser_ = false;
        TerminateGDIPlus();
    });
}

// ---- back buffers -----------------------------------------------------------------------------

int Trend::SurfaceWidth() const {
    return RoundToLong(ScaleWidth());
}
int Trend::SurfaceHeight() const {
    return RoundToLong(ScaleHeight());
}

void Trend::CreateBackBuffer() {
    const int w = SurfaceWidth(), h = SurfaceHeight();
    // The earlier layer is released before the new one is made, so the two never exist at the same
    // time.
    StaticLayerDC.reset();
    StaticLayerDC = std::make_unique<Surface>(w, h);
    // An existing cursor cache is kept as it is, at whatever size it already has.
    if (CursorMode > 0 && !CursorCacheDC) CursorCacheDC = std::make_unique<Surface>(w, h);
}

void Trend::ResizeBackBuffer() {
    const int w = SurfaceWidth(), h = SurfaceHeight();
    // A resized surface keeps its handle; emptying it first gives a fresh (black) picture, like a
    // new bitmap selected into the same device context.
    if (StaticLayerDC) {
        StaticLayerDC->resize(0, 0);
        StaticLayerDC->resize(w, h);
    }
    if (CursorCacheDC) {
        CursorCacheDC->resize(0, 0);
        // With CursorMode at 0 the cache stays empty (0 by 0) but keeps its handle.
        if (CursorMode > 0) CursorCacheDC->resize(w, h);
    }
}

void Trend::SaveStaticLayer() {
    if (!StaticLayerDC) return;
    const int w = SurfaceWidth(), h = SurfaceHeight();
    // Both damages are cleared after the copy, so later damage on the control surface marks
    // exactly where it differs from the layer; StaticEqualWidth and StaticEqualHeight record the
    // block the two share.
    BitBlt(*StaticLayerDC, 0, 0, w, h, Image(), 0, 0);
    StaticLayerDC->resetDamage();
    Image().resetDamage();
    StaticEqualWidth = w;
    StaticEqualHeight = h;
}

// ---- sample store -----------------------------------------------------------------------------

bool Trend::StoreFits(std::int32_t bufferSize, std::int32_t varNum, bool pausing) const {
    // An empty or negative size always fits, because ClearAllBuf then frees the store instead of
    // allocating it.
    if (bufferSize <= 0 || varNum <= 0) return true;
    // The product is computed in 64 bits: for example, 100000 positions by 50000 variables is 5e9
    // and would overflow 32 bits.
    const std::int64_t matrix = std::int64_t(bufferSize) * varNum;
    if (matrix > MaxSampleMatrixElements) return false;
    bool candles = false;
    for (std::size_t i = 0; i < Vars.size() && i < std::size_t(varNum); ++i)
        candles = candles || Vars[i].GraphType == AsLong(GraphType::Candle);
    // Counts the X and Y matrices, plus five candle matrices when any of the first varNum
    // variables draws candles. For example, 1000 positions, 4 variables and one candle variable
    // give 7 * 4000 = 28000, and a pause doubles this to 56000.
    const std::int64_t mains = 2 + (candles ? 5 : 0);
    std::int64_t total = mains * matrix;
    if (pausing) {
        total *= 2;
    } else {
        // When no pause is starting, only the paused copies that exist are counted, each as its
        // positions times the new varNum.
        for (const DoubleMatrix* m :
             {&PausedYSamples, &PausedXSamples, &PausedCandleXDates, &PausedCandleOpens,
              &PausedCandleCloses, &PausedCandleMaxes, &PausedCandleMins})
            if (m->allocated()) total += std::int64_t(m->positions()) * varNum;
    }
    return total <= MaxSampleStoreElements;
}

void Trend::ClearAllBuf() {
    try {
        // A store past the bounds is refused before any ring or statistic is reset.
        if (!StoreFits(BufferSize, VarNum)) RaiseRuntimeError(7);
        // The statistics are reset below, so whatever was due is dropped rather than settled, and
        // the oldest-x work is invalidated.
        StatisticsDue.clear();
        OldestX.valid = false;
        bool anyCandle = false;
        // Only records that exist and lie below VarNum are reset; a negative VarNum counts as 0.
        const std::size_t vars = std::min(Vars.size(), std::size_t(std::max(VarNum, 0)));
        for (std::size_t i = 0; i < vars; ++i) {
            VarRecord& v = Vars[i];
            v.Max = 0;
            v.MaxToX = 0;
            v.Min = 0;
            v.MinToX = 0;
            v.Avg = 0;
            v.VisibleMax = 0;
            v.VisibleMin = 0;
            v.VisibleAvg = 0;
            v.WriteIndex = 0;
            v.Wrapped = VariantFalse;
            v.PauseWriteIndex = 0;
            v.PauseWrapped = VariantFalse;
            v.PauseLastX = 0;
            if (v.GraphType == AsLong(GraphType::Candle)) anyCandle = true;
        }
        // An empty store: the main and candle matrices are freed after the rings were reset. The
        // paused copies are not touched.
        if (BufferSize <= 0 || VarNum <= 0) {
            YSamples.free();
            XSamples.free();
            CandleXDates.free();
            CandleOpens.free();
            CandleCloses.free();
            CandleMaxes.free();
            CandleMins.free();
            return;
        }
        YSamples.allocate(BufferSize, VarNum);
        XSamples.allocate(BufferSize, VarNum);
        // The candle matrices are allocated only at run time and only when some variable draws
        // candles.
        if (anyCandle && Ambient().get_UserMode()) {
            CandleXDates.allocate(BufferSize, VarNum);
            CandleOpens.allocate(BufferSize, VarNum);
            CandleCloses.allocate(BufferSize, VarNum);
            CandleMaxes.allocate(BufferSize, VarNum);
            CandleMins.allocate(BufferSize, VarNum);
        }
    } catch (const std::exception&) {
        // A failure shows the message, and the resets already done stay in effect.
        MsgBox(AllocateMemoryErrorText(), vbOKOnly);
    }
}

std::int32_t Trend::GetLatestIndex(std::int32_t v) const {
    // WriteIndex is the next position to write, so the latest sample sits one before it; an empty
    // ring (WriteIndex 0) gives 0.
    return std::max(Vars.at(std::size_t(v)).WriteIndex - 1, 0);
}

std::int32_t Trend::GetLastValidIndex(std::int32_t v) const {
    // Once the ring has wrapped, every position holds a sample.
    return Vars.at(std::size_t(v)).Wrapped != VariantFalse ? BufferSize - 1 : GetLatestIndex(v);
}

namespace {

// The ring position of a sample counted from 1 in time order, or -1 when the variable, the store
// or the index fails its check.
std::int32_t BufferPosition(const Trend& t, std::int32_t v, std::int32_t nBufIndex) {
    // Rejects a variable outside both VarNum and the record list, a store with no matrices, and an
    // index outside 1 to the last valid index + 1 (computed in 64 bits so the + 1 cannot
    // overflow).
    if (v < 0 || v >= t.VarNum || std::size_t(v) >= t.Vars.size()) return -1;
    if (!t.YSamples.allocated()) return -1;
    if (nBufIndex < 1 || nBufIndex > std::int64_t(t.GetLastValidIndex(v)) + 1) return -1;
    // Before wrapping, the oldest sample is at position 0, so index n is at position n - 1.
    if (t.Vars[std::size_t(v)].Wrapped == VariantFalse) return nBufIndex - 1;
    // After wrapping, the oldest sample follows the latest. For example, with BufferSize 5 and
    // WriteIndex 3 the latest is 2: index 1 maps to 3, index 3 maps to 5 - 5 = 0, and index 5 maps
    // to 2, the latest.
    std::int64_t p = std::int64_t(t.GetLatestIndex(v)) + nBufIndex;
    if (p > std::int64_t(t.BufferSize) - 1) p -= t.BufferSize;
    return std::int32_t(p);
}

} // namespace

std::int32_t Trend::GetXYValueFromBuf(std::int32_t nVarID, std::int32_t nBufIndex, double& X,
                                      double& Y) {
    try {
        const std::int32_t p = BufferPosition(*this, nVarID, nBufIndex);
        if (p < 0) return 0;
        // Both values are read before either output is written, so a failing read leaves X and Y
        // unchanged.
        const double x = std::as_const(XSamples).at(p, nVarID);
        const double y = std::as_const(YSamples).at(p, nVarID);
        X = x;
        Y = y;
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t Trend::SetXYValueInBuf(std::int32_t nVarID, std::int32_t nBufIndex, double X,
                                    double Y) {
    try {
        const std::int32_t p = BufferPosition(*this, nVarID, nBufIndex);
        if (p < 0) return 0;
        // Called before the write so that due statistics are settled over the ring as the last add
        // left it and the oldest-x work is dropped.
        SamplesEdited();
        XSamples.at(p, nVarID) = X;
        YSamples.at(p, nVarID) = Y;
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

// ---- property getters -------------------------------------------------------------------------

// The width of the display window, in user units.
double Trend::get_XSpan() const {
    // On a linear axis the stored ends are in user units. On a logarithmic axis they are base-10
    // logarithms and are converted back first: ends 0 and 2 give 100 - 1 = 99.
    if (XDataType == 0) return XDisplayMax - XDisplayMin;
    return std::pow(10.0, XDisplayMax) - std::pow(10.0, XDisplayMin);
}

} // namespace vgk::trend
