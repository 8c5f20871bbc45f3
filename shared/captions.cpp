/*
 * Draws a control's captions and serves their properties. DrawCaptions walks the list by index and
 * hands each record, with one shared path, to DrawCaption. DrawCaption places the box from the
 * record's fractional centre and the control size, turns the graphics about that centre, then
 * draws the box shadow and gradient fill, the flat or sunken frame, and the text through
 * DrawTextBlock, in that order. Every per-caption getter and setter goes through Selected, which
 * resolves CaptionID against the list; GetField and PutField read or write one member through a
 * member pointer, and PutField then redraws when AutoRedraw is on and reports the change.
 * put_CaptionNum builds the resized vector aside, swaps it in and resets a CaptionID that falls
 * past the end.
 */
#include "shared/captions.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/runtime/convert.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "shared/gdip.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace vgk {

namespace {

// One colour serves both shadows, the box's offset copy and the text's offset copy; each is drawn
// before what it shadows, so only its offset edge shows.
constexpr ArgbColor BoxShadowColor = ArgbColor(0x60000000u);
constexpr ArgbColor TextShadowColor = ArgbColor(0x60000000u);
constexpr ArgbColor ReliefLight = ArgbColor(0x90FFFFFFu); // white, alpha 144
constexpr ArgbColor ReliefDark = ArgbColor(0xC4000000u);  // black, alpha 196
// These are the three one-pixel pens of the sunken frame, used whenever BorderStyle is not Flat;
// the record's BorderColor plays no part there.
constexpr ArgbColor FrameLight = ArgbColor(0xFFEBE9EDu);
constexpr ArgbColor FrameGrey = ArgbColor(0xFFA7A6AAu);
constexpr ArgbColor FrameBlack = ArgbColor(0xFF000000u);

// A pixel coordinate as a 32-bit value; beyond it is the run-time error Overflow (6), as box
// sizes have no range of their own.
int Coord(std::int64_t v) {
    // Callers widen to 64 bits before adding, so a sum such as x = 2147483600 plus a shadow of 100
    // (2147483700) reaches this check instead of wrapping negative, and raises 6.
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        RaiseRuntimeError(6);
    return int(v);
}

// Resets the world transform however the caption's drawing ends.
struct TransformReset {
    Graphics& g;
    // The destructor runs on normal return and also while an exception unwinds out of DrawCaption,
    // so no caption's rotation is left on g for the next caption or the caller.
    ~TransformReset() { g.resetTransform(); }
};

// Draws one caption at index: sw and sh are the control's size, and cap.X and cap.Y are the box
// centre as fractions of it. Example: sw = 400, X = 0.5, Width = 100 gives fx = 200, x = 150 and
// cx = 200, so the box starts at 150 and is 100 wide.
void DrawCaption(Graphics& g, CaptionRecord& cap, FontList& fonts, Path* path, float sw, float sh,
                 std::int32_t index, const CaptionPlacedHook& placed) {
    const double fx = double(sw) * cap.X, fy = double(sh) * cap.Y;
    const int x = RoundToLong(fx - cap.Width / 2.0);
    const int y = RoundToLong(fy - cap.Height / 2.0);
    const int cx = RoundToLong(fx);
    const int cy = RoundToLong(fy);
    // Width and Height are used as stored, since their setters accept any value.
    const int W = cap.Width, H = cap.Height;
    const RectI box{x, y, W, H};

    // The caption turns about its centre: everything below is drawn through this transform.
    TransformReset reset{g};
    // The three calls compose a turn by Angle degrees about (cx, cy) instead of about the origin;
    // TurnAbout in the dial kit builds the same turn in the same order.
    g.translateTransform(float(-cx), float(-cy));
    g.rotateTransform(float(cap.Angle));
    g.translateTransform(float(cx), float(cy));

    // The hook gets the unturned box before anything is drawn, even for a caption that then draws
    // nothing visible.
    if (placed) placed(index, box);

    // Both gradient ends need a non-zero alpha: one fully transparent end skips the box shadow and
    // the fill together, while the frame and the text still draw.
    if (AlphaOf(cap.BackFillStartColor) != 0 && AlphaOf(cap.BackFillEndColor) != 0) {
        // The shadow is the box moved BackShadowWidth pixels right and down; because it is drawn
        // first, the fill then covers all of it except the offset edge.
        const std::int32_t s = cap.BackShadowWidth;
        if (s > 0)
            g.fillRectangleI(PoolSolidBrush(BoxShadowColor),
                             RectI{Coord(std::int64_t(x) + s), Coord(std::int64_t(y) + s), W, H});
        // The pooled path is emptied at the end of each caption, so this rectangle is its only
        // figure when the gradient fills it.
        path->addRectangle(RectF{float(x), float(y), float(W), float(H)});
        FillPathGradient(g, path, box, cap.BackFillStartColor, cap.BackFillEndColor,
                         cap.BackGradientMode);
    }

    // A BorderWidth of 0 turns off either frame; for the sunken frame the width only switches the
    // frame on, as its pens are always one pixel wide.
    if (cap.BorderWidth > 0) {
        if (cap.BorderStyle == std::int32_t(CaptionBorderKind::Flat)) {
            g.drawRectangleI(PoolPen(cap.BorderColor, cap.BorderWidth), box);
        } else {
            // A sunken frame one pixel wide: light bottom and right, grey top and left, a black
            // line inside the top and left.
            const int right = Coord(std::int64_t(x) + W), bottom = Coord(std::int64_t(y) + H);
            // Example: x = 10 and W = 50 give right = 60 and innerRight = 59, and the black lines
            // start at (11, y + 1).
            const int x1 = Coord(std::int64_t(x) + 1), y1 = Coord(std::int64_t(y) + 1);
            const int innerRight = Coord(std::int64_t(x) + W - 1);
            const int innerBottom = Coord(std::int64_t(y) + H - 1);
            Pen* light = PoolPen(FrameLight, 1);
            Pen* grey = PoolPen(FrameGrey, 1);
            Pen* black = PoolPen(FrameBlack, 1);
            // The light lines go first, so the grey lines drawn after them take the shared
            // top-right and bottom-left corner pixels.
            g.drawLineI(light, right, bottom, x, bottom);
            g.drawLineI(light, right, bottom, right, y);
            g.drawLineI(grey, x, y, right, y);
            g.drawLineI(grey, x, y, x, bottom);
            g.drawLineI(black, x1, y1, innerRight, y1);
            g.drawLineI(black, x1, y1, x1, innerBottom);
        }
    }

    // The layout is one pixel wider and taller than the box; DrawTextBlock keeps only its top and
    // width for the text rectangle and uses its height only to place middle- or bottom-aligned
    // text.
    const RectF layout{float(x), float(y), float(double(W) + 1), float(double(H) + 1)};
    const std::shared_ptr<StdFont> font = FontEntry(fonts, cap.FontID);
    DrawTextBlock(g, cap.Text, *font, layout, cap.Color, cap.AlignMode, cap.Style, cap.ShadowWidth,
                  TextShadowColor);
    // Empties the shared path so the next caption's rectangle starts a fresh figure.
    path->reset();
}

// The selected caption, or nullptr while there is none. A selector outside the list (a stored
// value that no setter checked) is the run-time error 9.
CaptionRecord* Selected(FrameHost& c) {
    CaptionListRef list = c.captionList();
    // A count of 0 means no caption is selected, whatever CaptionID holds.
    if (list.CaptionNum == 0) return nullptr;
    // The check is against the vector's real size, not CaptionNum, so a count that outgrew the
    // vector raises 9 instead of reading past its end.
    if (list.CaptionID < 0 || std::size_t(list.CaptionID) >= list.Captions.size())
        RaiseRuntimeError(9);
    return &list.Captions[std::size_t(list.CaptionID)];
}

// With no caption it gives a value-initialised T: zero for the numbers and an empty string for the
// text.
template <class T> T GetField(FrameHost& c, T CaptionRecord::*field) {
    const CaptionRecord* r = Selected(c);
    return r ? r->*field : T{};
}

template <class T>
void PutField(FrameHost& c, T CaptionRecord::*field, const T& v, bool accepted, const char* name) {
    CaptionRecord* r = Selected(c);
    if (!r || !accepted) return;
    r->*field = v;
    if (c.frame().AutoRedraw != VariantFalse) c.redrawAll();
    c.control().PropertyChanged(QString::fromLatin1(name));
}

// Both ends included; NaN is never in range.
template <class T> bool In(T v, T low, T high) {
    // Example: In(360.0, 0.0, 360.0) holds, so an Angle of 360 is stored, while 360.5 is ignored.
    return v >= low && v <= high;
}

} // namespace

void DrawCaptions(Graphics& g, CaptionListRef captions, FontList& fonts, float sw, float sh,
                  const CaptionPlacedHook& placed) {
    Path* path = PoolPath(); // one path for the whole pass, emptied after each caption
    const std::int32_t n = captions.CaptionNum;
    for (std::int32_t i = 0; i < n; ++i) {
        // A CaptionNum larger than the vector raises 9 at the first missing index, after the
        // captions before it have been drawn.
        if (std::size_t(i) >= captions.Captions.size()) RaiseRuntimeError(9);
        DrawCaption(g, captions.Captions[std::size_t(i)], fonts, path, sw, sh, i, placed);
    }
}

// align picks the horizontal StringAlignment as align % 3 and the row as align / 3 (0 top, 1
// middle, 2 bottom); align 5 gives alignment 2 in the middle row. An align outside 0 to 8 keeps
// the default format and the top row.
void DrawTextBlock(Graphics& g, const QString& text, const StdFont& font, const RectF& layout,
                   ArgbColor color, std::int32_t align, std::int32_t style,
                   std::int32_t shadowWidth, ArgbColor shadowColor) {
    StringFormat format;
    const std::int32_t h = MeasureText(g, text, font).Height;
    // The text rectangle is exactly as tall as the measured text, so the row choice below only
    // moves its top.
    RectF l{layout.X, layout.Y, layout.Width, float(h)};
    if (align >= 0 && align <= 8) {
        format.align = StringAlignment(align % 3);
        switch (align / 3) {
        case 1:
            // Example: layout.Y = 10, Height = 50 and h = 20 put the middle row at 10 + 25 - 10 =
            // 25 and the bottom row at 40.
            l.Y = float(RoundToLong(double(layout.Y) + double(layout.Height) / 2 - h / 2.0));
            break;
        case 2:
            l.Y = float(RoundToLong(double(layout.Y) + double(layout.Height) - h));
            break;
        default:
            break;
        }
    }
    auto copyAt = [&](ArgbColor c, float dx, float dy) {
        const RectF moved{l.X + dx, l.Y + dy, l.Width, l.Height};
        DrawTextInRect(g, text, c, font, moved, &format);
    };
    if (shadowWidth > 0) copyAt(shadowColor, float(shadowWidth), float(shadowWidth));
    // Raised styles put light above-left and/or dark below-right, and Sunken styles the reverse,
    // one pixel each; any other style value adds no relief.
    switch (style) {
    case std::int32_t(CaptionTextStyle::Raised1):
        copyAt(ReliefLight, -1, -1);
        break;
    case std::int32_t(CaptionTextStyle::Raised2):
        copyAt(ReliefDark, 1, 1);
        break;
    case std::int32_t(CaptionTextStyle::Raised3):
        copyAt(ReliefLight, -1, -1);
        copyAt(ReliefDark, 1, 1);
        break;
    case std::int32_t(CaptionTextStyle::Sunken1):
        copyAt(ReliefLight, 1, 1);
        break;
    case std::int32_t(CaptionTextStyle::Sunken2):
        copyAt(ReliefDark, -1, -1);
        break;
    case std::int32_t(CaptionTextStyle::Sunken3):
        copyAt(ReliefDark, -1, -1);
        copyAt(ReliefLight, 1, 1);
        break;
    default:
        break;
    }
    // The text itself goes last, on top of its shadow and relief copies.
    DrawTextInRect(g, text, color, font, l, &format);
}

namespace frame {

void put_CaptionNum(FrameHost& c, std::int32_t n) {
    // Above the maximum the call is silent: no change, no redraw and no report.
    if (n > CaptionNumMax) return;
    try {
        CaptionListRef list = c.captionList();
        if (n < 1) {
            // Swapping with an empty vector also releases the storage, which clear() would keep.
            std::vector<CaptionRecord>().swap(list.Captions);
            list.CaptionNum = 0;
        } else {
            // Built aside, so a failure while resizing leaves the old list in place.
            const std::size_t keep = std::min(
                {std::size_t(n), std::size_t(std::max(list.CaptionNum, 0)), list.Captions.size()});
            std::vector<CaptionRecord> next;
            next.reserve(std::size_t(n));
            next.insert(next.end(), list.Captions.begin(),
                        list.Captions.begin() + std::ptrdiff_t(keep));
            // Each added caption is a copy of one default record from InitCaptionDefaults.
            next.resize(std::size_t(n), InitCaptionDefaults());
            list.Captions.swap(next);
            list.CaptionNum = n;
        }
        // CaptionID is set to 0, not clamped to the last caption: ID 4 after shrinking to 3
        // becomes 0. An emptied list makes the bound -1, so every non-negative ID becomes 0.
        if (list.CaptionID > list.CaptionNum - 1) list.CaptionID = 0;
        if (c.frame().AutoRedraw != VariantFalse) c.redrawAll();
        c.control().PropertyChanged(QStringLiteral("CaptionNum"));
    } catch (const std::exception& e) {
        ShowErrorMessage(e);
    }
}

std::int32_t get_CaptionID(FrameHost& c) {
    CaptionListRef list = c.captionList();
    return list.CaptionNum == 0 ? 0 : list.CaptionID;
}

void put_CaptionID(FrameHost& c, std::int32_t id) {
    CaptionListRef list = c.captionList();
    // With no captions the bound is -1, so every id is ignored.
    if (id < 0 || id > list.CaptionNum - 1) return;
    list.CaptionID = id;
    // There is no redraw, as which caption is selected does not change the picture.
    c.control().PropertyChanged(QStringLiteral("CaptionID"));
}

// Accepts is an expression in v and c, evaluated in the setter before PutField looks for a
// caption; the preprocessor builds the report name, such as "CaptionAngle".
#define VGK_CAPTION_PROPERTY(Type, Field, Accepts)                                                 \
    Type get_Caption##Field(FrameHost& c) {                                                        \
        return GetField(c, &CaptionRecord::Field);                                                 \
    }                                                                                              \
    void put_Caption##Field(FrameHost& c, Type v) {                                                \
        PutField<Type>(c, &CaptionRecord::Field, v, (Accepts), "Caption" #Field);                  \
    }

// An Accepts of true takes any value, including negative Width or Height and colours of any alpha.
VGK_CAPTION_PROPERTY(ArgbColor, Color, true)
VGK_CAPTION_PROPERTY(std::int32_t, FontID, In(v, 0, c.fontList().FontNum - 1))
VGK_CAPTION_PROPERTY(double, X, In(v, -2.0, 2.0))
VGK_CAPTION_PROPERTY(double, Y, In(v, -2.0, 2.0))
VGK_CAPTION_PROPERTY(double, Angle, In(v, 0.0, 360.0))
VGK_CAPTION_PROPERTY(std::int32_t, AlignMode, In(v, 0, 8))
VGK_CAPTION_PROPERTY(std::int32_t, Width, true)
VGK_CAPTION_PROPERTY(std::int32_t, Height, true)
VGK_CAPTION_PROPERTY(std::int32_t, Style, In(v, 0, 6))
VGK_CAPTION_PROPERTY(std::int32_t, ShadowWidth, In(v, 0, 10))
VGK_CAPTION_PROPERTY(ArgbColor, BackFillStartColor, true)
VGK_CAPTION_PROPERTY(ArgbColor, BackFillEndColor, true)
VGK_CAPTION_PROPERTY(std::int32_t, BackGradientMode, In(v, 0, 7))
VGK_CAPTION_PROPERTY(std::int32_t, BackShadowWidth, In(v, 0, 10))
VGK_CAPTION_PROPERTY(std::int32_t, BorderWidth, In(v, 0, 10))
VGK_CAPTION_PROPERTY(ArgbColor, BorderColor, true)
VGK_CAPTION_PROPERTY(std::int32_t, BorderStyle, In(v, 0, 1))

#undef VGK_CAPTION_PROPERTY

QString get_CaptionText(FrameHost& c) {
    return GetField(c, &CaptionRecord::Text);
}

void put_CaptionText(FrameHost& c, const QString& v) {
    PutField(c, &CaptionRecord::Text, v, true, "CaptionText");
}

} // namespace frame

} // namespace vgk
