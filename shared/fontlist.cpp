/*
 * Keeps the control's font list, reached through FrameHost::fontList, consistent with its count
 * FontNum and its selector FontID. put_FontNum rebuilds the vector at the new size and then clamps
 * every held index with ResetFontRefs. get_Font and putref_Font work on entry FontID, and
 * FontEntry creates a font object in an empty slot the first time it is read.
 */
#include "shared/fontlist.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"

#include <algorithm>
#include <exception>

namespace vgk {

std::shared_ptr<StdFont> FontEntry(FontList& fonts, std::int32_t index) {
    if (index < 0 || std::size_t(index) >= fonts.size()) RaiseRuntimeError(9);
    std::shared_ptr<StdFont>& entry = fonts[std::size_t(index)];
    // An empty slot gets a new default font that is stored back, so every later call for that
    // index returns the same shared object.
    if (!entry) entry = std::make_shared<StdFont>();
    return entry;
}

void ResetFontRefs(FrameHost& c) {
    const FontListRef list = c.fontList();
    // With FontNum 3, last is 2, so an index of 5 becomes 0 while 2 and -1 stay; with FontNum 0,
    // last is -1 and every positive index becomes 0.
    const std::int32_t last = list.FontNum - 1;
    auto reset = [last](std::int32_t& index) {
        if (index > last) index = 0;
    };
    reset(list.FontID);
    c.visitFontRefs(reset);
}

namespace frame {

void put_FontNum(FrameHost& c, std::int32_t n) {
    if (n < FontNumMin || n > FontNumMax) return;
    try {
        FontListRef list = c.fontList();
        // The new list is built aside, so a failure while it grows leaves the old one in place.
        const std::int32_t old = std::max(list.FontNum, 0);
        FontList next;
        next.reserve(std::size_t(n));
        for (std::int32_t i = 0; i < std::min(n, old); ++i)
            next.push_back(std::size_t(i) < list.Fonts.size() ? list.Fonts[std::size_t(i)]
                                                              : nullptr);
        for (std::int32_t i = old; i < n; ++i)
            next.push_back(c.control().Ambient().get_Font());
        list.Fonts.swap(next);
        list.FontNum = n;
        // Runs after FontNum is updated, so the indexes are clamped against the new size.
        ResetFontRefs(c);
        if (c.frame().AutoRedraw != VariantFalse) c.redrawAll();
        c.control().PropertyChanged(QStringLiteral("FontNum"));
    } catch (const std::exception& e) {
        ShowErrorMessage(e);
    }
}

void put_FontID(FrameHost& c, std::int32_t id) {
    FontListRef list = c.fontList();
    if (id < 0 || id > list.FontNum - 1) return;
    list.FontID = id;
    c.control().PropertyChanged(QStringLiteral("FontID"));
}

std::shared_ptr<StdFont> get_Font(FrameHost& c) {
    FontListRef list = c.fontList();
    // FontNum and the vector length are both checked because they are held separately and may
    // disagree.
    if (list.FontID < 0 || list.FontID >= list.FontNum ||
        std::size_t(list.FontID) >= list.Fonts.size())
        return c.control().get_Font();
    return FontEntry(list.Fonts, list.FontID);
}

void putref_Font(FrameHost& c, std::shared_ptr<StdFont> font) {
    FontListRef list = c.fontList();
    if (list.FontID < 0 || std::size_t(list.FontID) >= list.Fonts.size()) RaiseRuntimeError(9);
    list.Fonts[std::size_t(list.FontID)] = std::move(font);
    if (c.frame().AutoRedraw != VariantFalse) c.redrawAll();
    c.control().PropertyChanged(QStringLiteral("Font"));
}

} // namespace frame

} // namespace vgk
