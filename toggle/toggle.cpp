// The Toggle object: life cycle, the drawing routines, the timers, the sounds and the input.
#include "toggle/toggle.h"

#include "platform/automation/stdpicture.h"
#include "platform/control/plain_draw.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/twips.h"
#include "shared/about.h"
#include "shared/step_guard.h"
#include "toggle/ansi.h"
#include "toggle/picture_sets.h"

#include <cmath>
#include <limits>

namespace vgk::toggle {

namespace {

// The 16-bit True that Boolean members hold. Readers here test for nonzero, but every write in
// this file stores -1 for True.
constexpr std::int16_t True16 = -1;

// Converts twips to pixels at 15 twips per pixel, truncating toward zero. For example, the design
// size of 3210 x 2025 twips becomes 214 x 135 pixels.
int Px(int twips) {
    return twips / 15;
}

// A sum of band widths as the 32-bit integer the drawing uses: one that does not fit is the
// run-time error Overflow.
int WidthSum(std::int64_t sum) {
    // Callers add the widths in 64 bits, so the sum cannot wrap before this test sees it.
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        RaiseRuntimeError(6);
    return int(sum);
}

} // namespace

int PictureHolder::Width() const {
    // An absent or empty picture gives 0. DrawPicture then passes that 0 to PaintPictureSized,
    // which paints nothing.
    return Picture && !Picture->isEmpty() ? Picture->image().width() : 0;
}
int PictureHolder::Height() const {
    return Picture && !Picture->isEmpty() ? Picture->image().height() : 0;
}

int RoundHalfEven(double x) {
    // For example, 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    const double r = std::nearbyint(x); // the default rounding: halves to even
    // The negated test also catches NaN, which maps to the lowest int. Results beyond either bound
    // are clamped rather than cast out of range.
    if (!(r >= double(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (r > double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(r);
}

PointI CaptionOrigin(double w, double h, double fx, double fy, int tw, int th) {
    // For example, with a 100 x 40 surface, fractions 0.5 and a 30 x 13 caption: x = R(50 - 15) =
    // 35 and y = R(20 - 6.5) = R(13.5) = 14.
    return {RoundHalfEven(w * fx - tw / 2.0), RoundHalfEven(h * fy - th / 2.0)};
}

std::vector<std::vector<PointI>> BorderPolygons(double W, double H, int o, int b, int i) {
    // k is the inner edge of the BorderColor band and m the inner edge of the inner bevel. The
    // right and bottom edges are subtracted in double and then rounded, so only these two integer
    // sums need the overflow check.
    const int k = WidthSum(std::int64_t(o) + b), m = WidthSum(std::int64_t(k) + i);
    const int Wo = RoundHalfEven(W - o), Ho = RoundHalfEven(H - o);
    const int Wk = RoundHalfEven(W - k), Hk = RoundHalfEven(H - k);
    const int Wm = RoundHalfEven(W - m), Hm = RoundHalfEven(H - m);
    const int W0 = RoundHalfEven(W), H0 = RoundHalfEven(H);
    // Each polygon is a six-point L-shaped strip between two nested rectangles, joined along the
    // corner diagonals. For example, with W = 100, H = 40, o = 1 and b = i = 0, k and m are both
    // 1. The band and inner-bevel strips then have no width, and the outer bevel runs from (0,0)
    // through (100,0) to (99,1).
    return {
        {{o, o}, {Wo, o}, {Wk, k}, {k, k}, {k, Hk}, {o, Ho}},
        {{o, Ho}, {Wo, Ho}, {Wo, o}, {Wk, k}, {Wk, Hk}, {k, Hk}},
        {{0, 0}, {W0, 0}, {Wo, o}, {o, o}, {o, Ho}, {0, H0}},
        {{0, H0}, {W0, H0}, {W0, 0}, {Wo, o}, {Wo, Ho}, {o, Ho}},
        {{k, Hk}, {Wk, Hk}, {Wk, k}, {Wm, m}, {Wm, Hm}, {m, Hm}},
        {{k, k}, {Wk, k}, {Wm, m}, {m, m}, {m, Hm}, {k, Hk}},
    };
}

// The control starts at the design size in pixels. Both timers are created disabled; UpdateTimers
// later decides whether they run and sets the blink interval from BlinkRate.
Toggle::Toggle() : UserControl(Px(DesignWidthTwips), Px(DesignHeightTwips)) {
    put_BackColor(DesignBackColor);
    timIsOn.put_Enabled(false);
    timIsOn.put_Interval(50);
    timGlink.put_Enabled(false);
    timGlink.put_Interval(0);
    timIsOn.Tick = [this] { AutoOffTick(); };
    timGlink.Tick = [this] { BlinkTick(); };
}

Toggle::~Toggle() = default;

void Toggle::Terminate() {
    // Unloading the about form is a step of its own, and both timers are disabled after it.
    GuardedStep([] { UnloadAboutForm(); });
    timIsOn.put_Enabled(false);
    timGlink.put_Enabled(false);
}

// ---- drawing --------------------------------------------------------------------------------------

void Toggle::DrawFace() {
    // Any nonzero Library draws a picture: a built-in set, custom 99, or a value stored straight
    // from the bag. Only 0 draws the caption.
    if (Library != 0)
        DrawPicture();
    else
        DrawStateCaption();
}

void Toggle::RedrawToggle() {
    // The border is drawn with (1, 1, false). Because apply is false and inStyle is not 3, the
    // shown styles stay as they were, so a latched bevel direction survives the redraw.
    GuardedStep([this] { plain::Cls(*this); });
    GuardedStep([this] { DrawFace(); });
    GuardedStep([this] { DrawToggleBorder(1, 1, false); });
}

void Toggle::DrawPicture() {
    // The back colour follows Value here just as in DrawStateCaption.
    plain::SetBackColor(*this, std::uint32_t(Value ? OnBackColor : OffBackColor));
    const PictureHolder& holder = Value ? imgON : imgOff;
    const double W = ScaleWidth(), H = ScaleHeight();
    if (Stretch) {
        // A stretched picture fills the area inside all three bands. With the defaults (outline 1,
        // band 0, inline 0) on 100 x 40, s = 1 and the picture goes to (1,1) at 98 x 38.
        const int s = WidthSum(std::int64_t(OutLineWidth) + BorderWidth + InLineWidth);
        PaintPictureSized(holder.Picture.get(), s, s, RoundHalfEven(W - 2.0 * s),
                          RoundHalfEven(H - 2.0 * s));
    } else {
        // An unstretched picture is centred at its own size. A 30 x 30 picture on 100 x 40 lands
        // at (35, 5); a 31-wide picture gives R(34.5) = 34.
        const int pw = holder.Width(), ph = holder.Height();
        PaintPictureSized(holder.Picture.get(), RoundHalfEven((W - pw) / 2),
                          RoundHalfEven((H - ph) / 2), pw, ph);
    }
}

void Toggle::PaintPictureSized(const StdPicture* picture, int x, int y, int width, int height) {
    // A zero width or height, or no picture at all, paints nothing.
    if (width == 0 || height == 0 || !picture) return;
    plain::PaintPicture(*this, *picture, x, y, width, height);
}

void Toggle::DrawStateCaption() {
    const bool on = Value != 0;
    const QString& caption = on ? OnCaption : OffCaption;
    const double fx = on ? OnCaptionX : OffCaptionX, fy = on ? OnCaptionY : OffCaptionY;
    plain::SetBackColor(*this, std::uint32_t(on ? OnBackColor : OffBackColor));
    const plain::TextExtentI size = plain::TextExtent(*this, caption);
    // The caption is measured in the current font and centred on the state's fractions
    // (OnCaptionX/Y or OffCaptionX/Y).
    const PointI at = CaptionOrigin(ScaleWidth(), ScaleHeight(), fx, fy, size.Width, size.Height);
    plain::TextOut(*this, at.X, at.Y, AsAnsiCallSeesIt(caption),
                   std::uint32_t(on ? OnForeColor : OffForeColor));
}

void Toggle::DrawToggleBorder(std::int32_t inStyle, std::int32_t outStyle, bool apply) {
    // A shown style of 0 means no border has been drawn yet, so it is seeded from the configured
    // style. With apply, the arguments replace the shown styles; otherwise outStyle is ignored.
    if (ShownInLineStyle == 0) ShownInLineStyle = InLineStyle;
    if (ShownOutLineStyle == 0) ShownOutLineStyle = OutLineStyle;
    if (apply) {
        ShownInLineStyle = inStyle;
        ShownOutLineStyle = outStyle;
    }
    // An inStyle of 3 flips both shown styles between 1 and 2 (3 - 1 = 2, 3 - 2 = 1). ClickMode 1
    // relies on this: each call inverts the bevels again.
    if (inStyle == 3) {
        ShownInLineStyle = 3 - ShownInLineStyle;
        ShownOutLineStyle = 3 - ShownOutLineStyle;
    }
    const auto polygons =
        BorderPolygons(ScaleWidth(), ScaleHeight(), OutLineWidth, BorderWidth, InLineWidth);
    const auto light = std::uint32_t(BorderLight), shadow = std::uint32_t(BorderShadow);
    // A bevel is drawn only for style 1 (raised) or style 2 (sunken). Any other value leaves that
    // bevel out, but the band is still drawn.
    const bool outer = ShownOutLineStyle == 1 || ShownOutLineStyle == 2;
    const bool inner = ShownInLineStyle == 1 || ShownInLineStyle == 2;
    // The band is drawn first and the bevels are drawn over it. When raised, both bevels put light
    // on the top-left and shadow on the bottom-right; the inner pair is listed bottom-right first,
    // so its colour choice is reversed.
    plain::Polygon(*this, polygons[0], std::uint32_t(BorderColor));
    plain::Polygon(*this, polygons[1], std::uint32_t(BorderColor));
    if (outer) {
        const bool raised = ShownOutLineStyle == 1;
        plain::Polygon(*this, polygons[2], raised ? light : shadow);
        plain::Polygon(*this, polygons[3], raised ? shadow : light);
    }
    if (inner) {
        const bool raised = ShownInLineStyle == 1;
        plain::Polygon(*this, polygons[4], raised ? shadow : light);
        plain::Polygon(*this, polygons[5], raised ? light : shadow);
    }
    // This calls the base Refresh, not Toggle::Refresh, which would redraw a second time and
    // report a property change.
    UserControl::Refresh();
}

void Toggle::RedrawResetStyles() {
    GuardedStep([this] { plain::Cls(*this); });
    GuardedStep([this] { DrawFace(); });
    // Applying the configured styles discards any flip left by ClickMode 1 or 2.
    GuardedStep([this] { DrawToggleBorder(InLineStyle, OutLineStyle, true); });
}

void Toggle::DrawAfterClick() {
    DrawFace();
    // ClickMode 0 keeps the shown styles. ClickMode 1 flips them on each press, so they stay
    // latched. ClickMode 2 shows the inverse of the configured styles until MouseUp restores them.
    // Any other value leaves the border as it is.
    switch (ClickMode) {
    case 0:
        DrawToggleBorder(1, 1, false);
        break;
    case 1:
        DrawToggleBorder(3, 1, false);
        break;
    case 2:
        DrawToggleBorder(3 - InLineStyle, 3 - OutLineStyle, true);
        break;
    default:
        break;
    }
    // The sound plays after drawing, chosen by the new Value.
    PlayStateSound();
}

void Toggle::DrawValueChange() {
    GuardedStep([this] { plain::Cls(*this); });
    GuardedStep([this] { DrawFace(); });
    // This is used for changes that do not come from a press. ClickMode 1 still flips the bevels
    // so they keep in step with Value; ClickMode 2 does not, because no MouseUp will follow to
    // restore them.
    GuardedStep([this] {
        if (ClickMode == 1)
            DrawToggleBorder(3, 1, false);
        else
            DrawToggleBorder(1, 1, false);
    });
    GuardedStep([this] { PlayStateSound(); });
}

void Toggle::PlayStateSound() {
    if (!SoundEnabled) return;
    PlaySoundAsync(AsAnsiCallSeesIt(Value ? OnSound : OffSound));
}

void Toggle::LoadLibraryPictures() {
    // Text mode drops both pictures, and sets 1 to 43 load their pair. Custom 99 and any other
    // value leave the holders untouched, so custom pictures from putref or the bag are kept.
    if (Library == LibraryText) {
        imgON.Picture.reset();
        imgOff.Picture.reset();
        return;
    }
    if (Library < 1 || Library > LastBuiltInSet) return;
    imgON.Picture = LoadSetPicture(Library, true);
    imgOff.Picture = LoadSetPicture(Library, false);
}

void Toggle::UpdateTimers() {
    // Outside user mode both timers stop, whatever the settings.
    if (!Ambient().get_UserMode()) {
        GuardedStep([this] { timGlink.put_Enabled(false); });
        GuardedStep([this] { timIsOn.put_Enabled(false); });
        return;
    }
    GuardedStep([this] {
        // Blinking happens only in text mode. BlinkMode 1 blinks all the time, 2 only while on and
        // 3 only while off. An unknown mode returns without changing the enabled state or the
        // interval.
        if (Library > 0) return timGlink.put_Enabled(false);
        switch (BlinkMode) {
        case 0:
            return timGlink.put_Enabled(false);
        case 1:
            timGlink.put_Enabled(true);
            break;
        case 2:
            timGlink.put_Enabled(Value != 0);
            break;
        case 3:
            timGlink.put_Enabled(Value == 0);
            break;
        default:
            return;
        }
        timGlink.put_Interval(BlinkRate);
    });
    GuardedStep([this] {
        // An IsOnTimer of 0 or less disables auto-off. Otherwise the timer runs only while Value
        // is on.
        if (IsOnTimer <= 0) return timIsOn.put_Enabled(false);
        timIsOn.put_Enabled(Value != 0);
        timIsOn.put_Interval(IsOnTimer);
    });
}

void Toggle::BlinkTick() {
    GuardedStep([this] { plain::Cls(*this); });
    // BlinkPhase starts at 0, so the first tick leaves the surface cleared with only the border.
    // The phase then alternates between 0 and -1, drawing the caption on every second tick.
    if (BlinkPhase) GuardedStep([this] { DrawStateCaption(); });
    GuardedStep([this] { DrawToggleBorder(1, 1, false); });
    BlinkPhase = BlinkPhase ? 0 : True16;
}

void Toggle::AutoOffTick() {
    GuardedStep([this] {
        // A vetoed change leaves Value as it was, yet the timers, redraw, sound and Change still
        // follow. After a successful reset, UpdateTimers sees Value 0 and stops timIsOn.
        if (!CanPropertyChange(QStringLiteral("Value"))) return;
        Value = 0;
        PropertyChanged(QStringLiteral("Value"));
    });
    GuardedStep([this] { UpdateTimers(); });
    GuardedStep([this] { DrawValueChange(); });
    GuardedStep([this] { RaiseChange(); });
}

void Toggle::ResizeHandling() {
    // An InLineStyle of 0, as it is before InitProperties or ReadProperties sets it, skips both
    // the redraw and the Resize event.
    if (InLineStyle == 0) return;
    RedrawToggle();
    RaiseResize();
}

void Toggle::Refresh() {
    RedrawToggle();
    // PropertyChanged is called with no name.
    PropertyChanged();
}

void Toggle::RedrawIfAuto() {
    if (AutoRedraw) RedrawToggle();
}

// ---- properties with rules of their own ---------------------------------------------------------

void Toggle::put_Value(std::int16_t v) {
    // Any nonzero argument becomes -1, and the stored value is normalised the same way before
    // comparing, so writing 1 when Value is -1 does nothing. A veto keeps Value but still
    // refreshes the timers and redraws.
    const std::int16_t value = v ? True16 : 0;
    if (value == (Value ? True16 : 0)) return;
    if (CanPropertyChange(QStringLiteral("Value"))) {
        Value = value;
        PropertyChanged(QStringLiteral("Value"));
    }
    if (Ambient().get_UserMode()) UpdateTimers();
    if (AutoRedraw) DrawValueChange();
}

void Toggle::putref_OnPicture(std::shared_ptr<StdPicture> p) {
    // The picture is accepted only while Library is 99. Otherwise the call is ignored and the held
    // picture stays.
    if (Library != LibraryCustom) return;
    imgON.Picture = std::move(p);
    RedrawIfAuto();
}

void Toggle::putref_OffPicture(std::shared_ptr<StdPicture> p) {
    if (Library != LibraryCustom) return;
    imgOff.Picture = std::move(p);
    RedrawIfAuto();
}

void Toggle::putref_Font(std::shared_ptr<StdFont> f) {
    // The base class stores the font; this override adds the report and the optional redraw.
    UserControl::putref_Font(std::move(f));
    PropertyChanged(QStringLiteral("Font"));
    RedrawIfAuto();
}

// ---- input ----------------------------------------------------------------------------------------

void Toggle::Resize() {
    ResizeHandling();
}

void Toggle::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // With MouseControl off, a press only raises MouseDown. Otherwise Value flips, the timers
    // follow and the face, border and sound are redone; Change is raised before MouseDown. A veto
    // still redraws, plays the sound and raises Change.
    if (MouseControl) {
        GuardedStep([this] { plain::Cls(*this); });
        GuardedStep([this] {
            if (!CanPropertyChange(QStringLiteral("Value"))) return;
            Value = Value ? 0 : True16;
            PropertyChanged(QStringLiteral("Value"));
        });
        GuardedStep([this] { UpdateTimers(); });
        GuardedStep([this] { DrawAfterClick(); });
        GuardedStep([this] { RaiseChange(); });
    }
    RaiseMouseDown(Button, Shift, X, Y);
}

void Toggle::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // In ClickMode 2 the configured styles are drawn back on release, undoing the inverse shown on
    // the press.
    if (MouseControl && ClickMode == 2) {
        GuardedStep([this] { plain::Cls(*this); });
        GuardedStep([this] { DrawFace(); });
        GuardedStep([this] { DrawToggleBorder(InLineStyle, OutLineStyle, true); });
    }
    RaiseMouseUp(Button, Shift, X, Y);
}

void Toggle::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    RaiseMouseMove(Button, Shift, X, Y);
}
void Toggle::Click() {
    RaiseClick();
}
void Toggle::DblClick() {
    RaiseDblClick();
}
void Toggle::KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
    RaiseKeyDown(KeyCode, Shift);
}
void Toggle::KeyPress(std::int16_t& KeyAscii) {
    RaiseKeyPress(KeyAscii);
}
void Toggle::KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) {
    RaiseKeyUp(KeyCode, Shift);
}

void Toggle::RaiseChange() {
    // Change is raised by its dispatch id through the control's event sink.
    RaiseEventById(events(), EventChange);
}

} // namespace vgk::toggle
