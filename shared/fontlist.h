// The font list of a control: FontNum entries of shared standard font objects, the selector
// FontID and the Font property, and the rule by which every font index held by the control's
// elements falls back to entry 0 when the list shrinks (ResetFontRefs).
#pragma once

#include "shared/frame.h"
#include "shared/frame_records.h"

#include <cstdint>
#include <memory>

namespace vgk {

// Entry index of the list, an empty entry first filled with a new standard font object that stays
// in the list. An index outside the list is the run-time error 9.
std::shared_ptr<StdFont> FontEntry(FontList& fonts, std::int32_t index);

// Every font index of the control that lies beyond the list (above FontNum - 1) becomes 0: FontID
// first, then the elements' indexes in the control's order. Indexes in range, and negative ones,
// stay as they are. Neither redraws nor reports.
void ResetFontRefs(FrameHost& c);

namespace frame {

// 1 to 20, else ignored. Shrinking releases the entries past the new end; growing gives each new
// entry the container's ambient font (asked once per entry). Then ResetFontRefs, the redraw (with
// AutoRedraw) and the report, also when the count stays. A failure shows its text in a message
// box and skips what is left: a failure while the list is rebuilt changes nothing.
void put_FontNum(FrameHost& c, std::int32_t n);
// 0 to FontNum - 1 is stored and reported, without a redraw; anything else is ignored.
void put_FontID(FrameHost& c, std::int32_t id);
// Entry FontID (FontEntry); the control's own font while FontID names no entry.
std::shared_ptr<StdFont> get_Font(FrameHost& c);
// Entry FontID refers to the object itself (no copy; nullptr empties the entry); redraws with
// AutoRedraw and reports "Font". A FontID outside the list is the run-time error 9.
void putref_Font(FrameHost& c, std::shared_ptr<StdFont> font);

} // namespace frame

} // namespace vgk
