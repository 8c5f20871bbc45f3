// The control's own input and window handlers: resize, clicks, keys and the mouse, the drag a
// press starts, the pointer shown while no button is down, and the keys of the data cursor.
#include "trend/interaction.h"
#include "trend/props_log.h"

#include "platform/control/constants.h"
#include "platform/runtime/convert.h"
#include "shared/step_guard.h"

#include <utility>

namespace vgk::trend {

namespace {

bool IsTrue(std::int16_t b) {
    return b != VariantFalse;
}

template <class List>
std::int32_t LastHit(std::int32_t count, const List& items, float X, float Y) {
    std::int32_t hit = -1;
    const std::int32_t n = ItemCount(count, items);
    for (std::int32_t i = 0; i < n; ++i)
        if (InRect(items[std::size_t(i)].HitRect, X, Y)) hit = i;
    return hit;
}

// The keyboard control of the data cursor (CursorMode 2). Works on the samples of variable 0,
// their x in the stored form of x values.
class CursorKeys {
public:
    explicit CursorKeys(Trend& t) : t_(t), span_(t.XDisplayMax - t.XDisplayMin) {}

    // Moves the cursor for the key; true when a new window was computed.
    bool apply(std::int32_t key) {
        Trend& t = t_;
        const bool horizontal = t.Orientation == 0;
        switch (key) {
        case 33: // Page Up
            t.CursorX = sampleX(t.FindBufIndexByX(t.CursorX - span_, 0));
            lowFirst(t.XDisplayMin - span_);
            return true;
        case 34: // Page Down
            t.CursorX = sampleX(t.FindBufIndexByX(t.CursorX + span_, 0));
            highFirst(t.XDisplayMax + span_);
            return true;
        case 35: { // End
            std::int32_t i = t.FindBufIndexByX(t.XDisplayMax, 0);
            if (sampleX(i) > t.XDisplayMax && i > 0) --i;
            t.CursorX = sampleX(i);
            return false;
        }
        case 36: { // Home
            std::int32_t i = t.FindBufIndexByX(t.XDisplayMin, 0);
            if (sampleX(i) < t.XDisplayMin && i < t.GetLastValidIndex(0)) ++i;
            t.CursorX = sampleX(i);
            return false;
        }
        case 37: // Left
            if (horizontal) return stepBack();
            movePoint(t.CursorPointX, -1, clicked().X, 0);
            return false;
        case 38: // Up
            if (!horizontal) return stepBack();
            movePoint(t.CursorPointY, -1, clicked().Y, 0);
            return false;
        case 39: // Right
            if (horizontal) return stepForward();
            movePoint(t.CursorPointX, 1, 0, std::int64_t(clicked().X) + clicked().Width);
            return false;
        case 40: // Down
            if (!horizontal) return stepForward();
            movePoint(t.CursorPointY, 1, 0, std::int64_t(clicked().Y) + clicked().Height);
            return false;
        default:
            return false;
        }
    }

    // Applies the new window with the checks of SetXDisplay when it differs from the shown one;
    // true when it differed (accepted or not).
    bool applyWindow() {
        Trend& t = t_;
        if (lo_ == t.XDisplayMin && hi_ == t.XDisplayMax) return false;
        if (lo_ <= hi_ && lo_ >= t.XMin && hi_ <= t.XMax) {
            t.XDisplayMin = lo_;
            t.XDisplayMax = hi_;
            t.XSpan = hi_ - lo_;
            t.UpdateXSliderThumb();
        }
        return true;
    }

private:
    double sampleX(std::int32_t i) const {
        const double x = std::as_const(t_.XSamples).at(i, 0);
        return t_.XDataType != 0 ? LogStored(x) : x;
    }
    const RectI& clicked() const {
        return ItemAt(t_.TrackNum, t_.Tracks, t_.ClickTrackID).PlotRect;
    }
    // The pointer coordinate one pixel on, kept inside [low, high] on the side it moves to.
    static void movePoint(std::int32_t& v, int step, std::int64_t low, std::int64_t high) {
        const std::int64_t n = std::int64_t(v) + step;
        v = std::int32_t(step < 0 ? std::max(n, low) : std::min(n, high));
    }
    // The window from its new low end (not below XMin), its high end a span on (not above XMax).
    void lowFirst(double lo) {
        lo_ = lo < t_.XMin ? t_.XMin : lo;
        hi_ = lo_ + span_;
        if (hi_ > t_.XMax) hi_ = t_.XMax;
    }
    void highFirst(double hi) {
        hi_ = hi > t_.XMax ? t_.XMax : hi;
        lo_ = hi_ - span_;
        if (lo_ < t_.XMin) lo_ = t_.XMin;
    }
    // One sample towards the start (step back) or the end (step forward) of the x axis; past the
    // window's edge it scrolls by half a window.
    bool stepBack() {
        Trend& t = t_;
        std::int32_t i = t.FindBufIndexByX(t.CursorX, 0);
        if (t.Direction == 0) {
            if (i > 0) --i;
        } else if (i < t.GetLastValidIndex(0)) {
            ++i;
        }
        t.CursorX = sampleX(i);
        return scrollPastEdge(t.Direction == 0);
    }
    bool stepForward() {
        Trend& t = t_;
        std::int32_t i = t.FindBufIndexByX(t.CursorX, 0);
        if (t.Direction == 0) {
            if (i < t.GetLastValidIndex(0)) ++i;
        } else if (i > 0) {
            --i;
        }
        t.CursorX = sampleX(i);
        return scrollPastEdge(t.Direction != 0);
    }
    // Only the edge the step moved towards scrolls: a cursor beyond the other edge stays there.
    bool scrollPastEdge(bool lowEdge) {
        Trend& t = t_;
        if (lowEdge && t.CursorX < t.XDisplayMin) {
            lowFirst(t.XDisplayMin - span_ / 2);
            return true;
        }
        if (!lowEdge && t.CursorX > t.XDisplayMax) {
            highFirst(t.XDisplayMax + span_ / 2);
            return true;
        }
        return false;
    }

    Trend& t_;
    double span_;
    double lo_ = 0;
    double hi_ = 0;
};

} // namespace

// ---- window events ------------------------------------------------------------------------------

void Trend::Resize() {
    if (TrackNum == 0) return;
    ResizeBackBuffer();
    UpdateLayout();
    RedrawAll();
    RaiseResize();
}

void Trend::Click() {
    RaiseClick();
}

void Trend::DblClick() {
    const float X = LastUpX, Y = LastUpY;
    std::int32_t n = ScaleAtPoint(X, Y);
    if (n >= 0) RaiseScaleDblClick(n);
    n = CaptionAtPoint(X, Y);
    if (n >= 0) RaiseCaptionDblClick(n);
    n = AnnotationAtPoint(X, Y);
    if (n >= 0) RaiseAnnotationDblClick(n);
    n = MarkAtPoint(X, Y);
    if (n >= 0) RaiseMarkDblClick(n);
    n = LegendAtPoint(X, Y);
    if (n >= 0) RaiseLegendDblClick(n);
    RaiseDblClick();
}

void Trend::KeyPress(std::int16_t& KeyAscii) {
    RaiseKeyPress(KeyAscii);
}

void Trend::KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) {
    RaiseKeyUp(KeyCode, Shift);
}

void Trend::KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
    if (ClickTrackID < 0) return;
    if (CursorMode == 2) {
        // An error anywhere here ends the cursor's move; KeyDown is still raised.
        GuardedStep([&] {
            CursorKeys keys(*this);
            // A window already at its place (Page Down at the end) redraws only the cursor.
            const bool newWindow = keys.apply(KeyCode) && keys.applyWindow();
            RaiseCursorChange(CursorX);
            if (newWindow)
                vgkRedrawDynamic();
            else
                RedrawCursorOnly();
        });
    }
    RaiseKeyDown(KeyCode, Shift);
}

// ---- the mouse ----------------------------------------------------------------------------------

void Trend::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    GuardedStep([&] {
        ClickTrackID = TrackAtPoint(X, Y);
        // The handler gets ClickTrackID itself: what it assigns is the track from here on.
        if (ClickTrackID >= 0) RaiseTrackClick(ClickTrackID);
    });
    GuardedStep([&] {
        const bool visible = IsTrue(XSliderVisible);
        if (InRect(XSliderStartHandle, X, Y)) {
            if (visible) DragKind = XSliderStart;
        } else if (InRect(XSliderEndHandle, X, Y)) {
            if (visible) DragKind = XSliderEnd;
        } else if (ScaleSliderHandleAtPoint(X, Y) == 1) {
            DragKind = ScaleSliderHandle;
        } else if (SeparatorAtPoint(X, Y, DragSeparator) > 0) {
            DragKind = TrackSeparator;
        } else if (ClickTrackID > -1) {
            if (Button == vbLeftButton && CursorMode > 0) {
                DragKind = DataCursor;
                DragCursor(X, Y);
            } else if (Button != vbLeftButton && IsTrue(EnablePanning)) {
                DragKind = PanDrag;
                BeginPanDrag(0, RoundToLong(X), RoundToLong(Y), 0);
            }
        } else if (XSliderBodyAtPoint(X, Y) > -1) {
            if (visible) {
                DragKind = XSliderBody;
                BeginPanDrag(0, RoundToLong(X), RoundToLong(Y), 0);
            }
        } else if (ScaleSliderBodyAtPoint(X, Y) > -1) {
            DragKind = ScaleSliderBody;
            BeginPanDrag(DragScale, RoundToLong(X), RoundToLong(Y), 1);
        } else {
            DragKind = NoDrag;
        }
    });
    RaiseMouseDown(Button, Shift, X, Y);
}

void Trend::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // Each step is followed by its event, whether or not it changed anything or failed.
    auto pan = [this](auto step) {
        GuardedStep(step);
        RaisePan();
    };
    if (Button == 0) {
        GuardedStep([&] { HoverTest(X, Y); });
    } else if (Button == vbLeftButton) {
        // One test after the other: a start-handle step that switches to the end handle is
        // followed by an end-handle step in the same move.
        if (DragKind == XSliderStart) pan([&] { DragXSliderStart(X, Y); });
        if (DragKind == XSliderEnd) pan([&] { DragXSliderEnd(X, Y); });
        if (DragKind == ScaleSliderHandle) pan([&] { DragScaleSliderHandle(X, Y); });
        if (DragKind == TrackSeparator) {
            GuardedStep([&] { DragTrackSeparator(Button, X, Y); });
            RaiseTrackResize();
        }
        if (DragKind == DataCursor) GuardedStep([&] { DragCursor(X, Y); });
        if (DragKind == XSliderBody) pan([&] { DragXSliderBody(X, Y); });
        if (DragKind == ScaleSliderBody) pan([&] { DragScaleSliderBody(X, Y); });
    } else {
        if (DragKind == TrackSeparator) {
            GuardedStep([&] { DragTrackSeparator(Button, X, Y); });
            RaiseTrackResize();
        }
        if (DragKind == PanDrag) pan([&] { DragPan(X, Y); });
    }
    RaiseMouseMove(Button, Shift, X, Y);
}

void Trend::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    LastUpX = X;
    LastUpY = Y;
    DragKind = NoDrag;
    RaiseMouseUp(Button, Shift, X, Y);
}

// ---- hit tests ----------------------------------------------------------------------------------

std::int32_t Trend::TrackAtPoint(float X, float Y) const {
    std::int32_t hit = -1;
    const std::int32_t n = ItemCount(TrackNum, Tracks);
    for (std::int32_t i = 0; i < n; ++i)
        if (InRect(Tracks[std::size_t(i)].PlotRect, X, Y)) hit = i;
    return hit;
}

std::int32_t Trend::ScaleAtPoint(float X, float Y) const {
    std::int32_t hit = -1;
    const std::int32_t n = ItemCount(ScaleNum, Scales);
    for (std::int32_t i = 0; i < n; ++i)
        if (InRect(Scales[std::size_t(i)].LabelRect, X, Y)) hit = i;
    return hit;
}

std::int32_t Trend::CaptionAtPoint(float X, float Y) const {
    return LastHit(CaptionNum, Captions, X, Y);
}

std::int32_t Trend::AnnotationAtPoint(float X, float Y) const {
    return LastHit(AnnotationNum, Annotations, X, Y);
}

std::int32_t Trend::MarkAtPoint(float X, float Y) const {
    return LastHit(MarkNum, Marks, X, Y);
}

std::int32_t Trend::LegendAtPoint(float X, float Y) const {
    return LastHit(LegendNum, Legends, X, Y);
}

// ---- the pointer while no button is down --------------------------------------------------------

void Trend::HoverTest(float X, float Y) {
    // Unlike a press, the slider bodies are tested before the tracks.
    const bool visible = IsTrue(XSliderVisible);
    std::int32_t kind = 0;
    if (InRect(XSliderStartHandle, X, Y)) {
        if (visible) kind = XSliderStart;
    } else if (InRect(XSliderEndHandle, X, Y)) {
        if (visible) kind = XSliderEnd;
    } else if (ScaleSliderHandleAtPoint(X, Y) == 1) {
        kind = ScaleSliderHandle;
    } else if (SeparatorAtPoint(X, Y, DragSeparator) > 0) {
        kind = TrackSeparator;
    } else if (XSliderBodyAtPoint(X, Y) > -1) {
        if (visible) kind = XSliderBody;
    } else if (ScaleSliderBodyAtPoint(X, Y) > -1) {
        kind = ScaleSliderBody;
    } else if (TrackAtPoint(X, Y) > -1) {
        if (IsTrue(EnablePanning)) kind = PanDrag;
    } else {
        kind = NoDrag;
    }
    SetHoverCursor(kind);
}

void Trend::SetHoverCursor(std::int32_t kind) {
    const bool horizontal = Orientation == 0;
    std::int32_t picture = 0;
    switch (kind) {
    case XSliderStart:
    case XSliderEnd:
    case ScaleSliderHandle:
    case PanDrag:
        picture = 2;
        break;
    case TrackSeparator:
        picture = horizontal ? 4 : 3;
        break;
    case XSliderBody:
        picture = horizontal ? 5 : 6;
        break;
    case ScaleSliderBody:
        picture = horizontal ? 6 : 5;
        break;
    default:
        break;
    }
    if (picture == 0) {
        put_MousePointer(vbDefault);
        putref_MouseIcon(nullptr);
        return;
    }
    put_MousePointer(vbCustom);
    putref_MouseIcon(HoverCursorPicture(picture));
}

} // namespace vgk::trend
