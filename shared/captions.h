// The caption list of a control: free text boxes placed by fractions of the control's size,
// filled, shadowed, framed and turned about their centre, each with a text in a font of the
// control's font list. Its properties (CaptionNum, CaptionID and the per-caption properties that
// address caption CaptionID) and its drawing (DrawCaptions, and DrawTextBlock, which draws one
// aligned text with relief and shadow into a rectangle).
#pragma once

#include "platform/draw/draw.h"
#include "shared/frame.h"
#include "shared/frame_records.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace vgk {

// Called by DrawCaptions with each caption's index and box (unturned, in the control's pixels)
// before the caption is drawn.
using CaptionPlacedHook = std::function<void(std::int32_t index, const RectI& box)>;

// Draws captions 0 to CaptionNum - 1 (the count read once) onto the graphics, whose world
// transform is the identity and is left so. An empty font entry that a caption names is filled
// with a new standard font object. Pooled objects are left for the pass to release. A failure
// ends the call: the captions after the failing one are not drawn.
void DrawCaptions(Graphics& g, CaptionListRef captions, FontList& fonts, float sw, float sh,
                  const CaptionPlacedHook& placed = {});

// Draws the text into the layout rectangle: aligned by align (TextAlignMode; the text's measured
// height placed at the top, middle or bottom), first its shadow copy moved by shadowWidth in the
// shadow colour, then the one-pixel relief copies of the style (CaptionTextStyle), then the text.
void DrawTextBlock(Graphics& g, const QString& text, const StdFont& font, const RectF& layout,
                   ArgbColor color, std::int32_t align, std::int32_t style,
                   std::int32_t shadowWidth, ArgbColor shadowColor);

namespace frame {

// Above 1000: ignored. Below 1: the list is emptied. Otherwise the list is resized keeping the
// first captions, each new one the default caption. CaptionID past the end becomes 0; then the
// redraw (with AutoRedraw) and the report, also when the count stays. A failure shows its text in
// a message box and skips what is left: a failure while resizing changes nothing.
void put_CaptionNum(FrameHost& c, std::int32_t n);
// CaptionID, or 0 while there is no caption.
std::int32_t get_CaptionID(FrameHost& c);
// 0 to CaptionNum - 1 is stored and reported, without a redraw; anything else is ignored.
void put_CaptionID(FrameHost& c, std::int32_t id);

// The per-caption properties address caption CaptionID. While there is no caption a getter gives
// 0 (the empty text) and a setter does nothing; a value outside the property's range is ignored;
// an accepted value is stored, redrawn with AutoRedraw and reported under the property's name.
QString get_CaptionText(FrameHost& c);
void put_CaptionText(FrameHost& c, const QString& v);
ArgbColor get_CaptionColor(FrameHost& c);
void put_CaptionColor(FrameHost& c, ArgbColor v);
std::int32_t get_CaptionFontID(FrameHost& c);
void put_CaptionFontID(FrameHost& c, std::int32_t v); // 0 to FontNum - 1
double get_CaptionX(FrameHost& c);
void put_CaptionX(FrameHost& c, double v); // -2 to 2
double get_CaptionY(FrameHost& c);
void put_CaptionY(FrameHost& c, double v); // -2 to 2
double get_CaptionAngle(FrameHost& c);
void put_CaptionAngle(FrameHost& c, double v); // 0 to 360
std::int32_t get_CaptionAlignMode(FrameHost& c);
void put_CaptionAlignMode(FrameHost& c, std::int32_t v); // 0 to 8
std::int32_t get_CaptionWidth(FrameHost& c);
void put_CaptionWidth(FrameHost& c, std::int32_t v);
std::int32_t get_CaptionHeight(FrameHost& c);
void put_CaptionHeight(FrameHost& c, std::int32_t v);
std::int32_t get_CaptionStyle(FrameHost& c);
void put_CaptionStyle(FrameHost& c, std::int32_t v); // 0 to 6
std::int32_t get_CaptionShadowWidth(FrameHost& c);
void put_CaptionShadowWidth(FrameHost& c, std::int32_t v); // 0 to 10
ArgbColor get_CaptionBackFillStartColor(FrameHost& c);
void put_CaptionBackFillStartColor(FrameHost& c, ArgbColor v);
ArgbColor get_CaptionBackFillEndColor(FrameHost& c);
void put_CaptionBackFillEndColor(FrameHost& c, ArgbColor v);
std::int32_t get_CaptionBackGradientMode(FrameHost& c);
void put_CaptionBackGradientMode(FrameHost& c, std::int32_t v); // 0 to 7
std::int32_t get_CaptionBackShadowWidth(FrameHost& c);
void put_CaptionBackShadowWidth(FrameHost& c, std::int32_t v); // 0 to 10
std::int32_t get_CaptionBorderWidth(FrameHost& c);
void put_CaptionBorderWidth(FrameHost& c, std::int32_t v); // 0 to 10
ArgbColor get_CaptionBorderColor(FrameHost& c);
void put_CaptionBorderColor(FrameHost& c, ArgbColor v);
std::int32_t get_CaptionBorderStyle(FrameHost& c);
void put_CaptionBorderStyle(FrameHost& c, std::int32_t v); // 0 to 1

} // namespace frame

} // namespace vgk
