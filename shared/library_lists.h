// The element lists of a style-library entry, for a control whose lists are schema::ItemLists:
// a count field followed by its list, written, read, snapshot by property name, checked whole
// before an apply and taken into the control with each item's pictures loaded from their paths.
#pragma once

#include "platform/forms/msgbox.h"
#include "shared/gdip.h"
#include "shared/item_list.h"
#include "shared/library_codec.h"
#include "shared/picture_budget.h"
#include "shared/step_guard.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace vgk {

// The count field, then the list.
template <class Host, class R>
void WriteCountedList(LibraryWriter& w, std::int32_t count, const std::vector<R>& items,
                      const StoredLayout<Host, R>& layout) {
    w.Int32(count);
    WriteLibraryList(w, items, [&](LibraryWriter& out, const R& item) { layout.Write(out, item); });
}

// The count field, then a list of at most `limit` elements.
template <class Host, class R>
void ReadCountedList(LibraryReader& r, std::int32_t& count, std::vector<R>& items,
                     std::int32_t limit, const StoredLayout<Host, R>& layout) {
    count = r.Int32();
    items = ReadLibraryList<R>(r, std::size_t(limit), layout.minBytes(),
                               [&](LibraryReader& in) { return layout.Read(in); });
}

// The count read by name, then each item: its index written to the selector, every field of the
// layout read by its row's name. A count outside 0..limit reads as many items as the limit
// allows (the count is stored as read, so the entry fails its check later).
template <class Host, class R>
void SnapshotList(Dispatchable& c, const QString& countName, const QString& selectorName,
                  std::int32_t limit, const StoredLayout<Host, R>& layout, std::int32_t& count,
                  std::vector<R>& items) {
    count = CLng(c.getProperty(countName));
    items.clear();
    const std::int32_t n = std::clamp(count, 0, limit);
    for (std::int32_t k = 0; k < n; ++k) {
        c.putProperty(selectorName, Variant(k));
        R item{};
        SnapshotFields(c, layout, item);
        items.push_back(std::move(item));
    }
}

// FontNum read by name, then each font: its index written to FontID, its values read from the
// Font object (a count outside 0..20 reads as many as the limit allows; no font object reads as
// a new one).
inline void SnapshotFontList(Dispatchable& c, std::int32_t& fontNum,
                             std::vector<LibraryFontRecord>& fonts) {
    fontNum = CLng(c.getProperty(QStringLiteral("FontNum")));
    fonts.clear();
    for (std::int32_t j = 0; j < std::clamp(fontNum, 0, FontNumMax); ++j) {
        c.putProperty(QStringLiteral("FontID"), Variant(j));
        std::shared_ptr<StdFont> font = c.getProperty(QStringLiteral("Font")).toFont();
        if (!font) font = StdFont::create();
        fonts.push_back(FontRecordOf(*font));
    }
}

// The end every dial control's entry shares: CaptionNum and the captions, FontNum and the fonts,
// Notes and Description (the entry's members of those names).
template <class Entry>
void WriteLibraryEntryEnd(LibraryWriter& w, const Entry& e, CaptionForm form) {
    WriteCountedList(w, e.CaptionNum, e.Captions, CaptionLayout(form));
    w.Int32(e.FontNum);
    WriteLibraryList(w, e.Fonts, &WriteFontRecord);
    w.Text(e.Notes);
    w.Text(e.Description);
}
template <class Entry> void ReadLibraryEntryEnd(LibraryReader& r, Entry& e, CaptionForm form) {
    ReadCountedList(r, e.CaptionNum, e.Captions, CaptionNumMax, CaptionLayout(form));
    e.FontNum = r.Int32();
    e.Fonts = ReadLibraryList<LibraryFontRecord>(r, FontNumMax, LibraryFontRecordMinBytes,
                                                 &ReadFontRecord);
    e.Notes = r.Text();
    e.Description = r.Text();
}

// The control's captions become the first captionNum stored (none for a count below 1); its
// fonts the first fontNum stored, each a new object, when fontNum is above 0 (a font list cannot
// be empty: a smaller count leaves the list as it was, as the bag reader does). Checked before
// by StoredFontsAndCaptionsTakeable.
template <class Host>
void TakeStoredCaptionsAndFonts(Host& h, std::int32_t captionNum,
                                const std::vector<CaptionRecord>& captions, std::int32_t fontNum,
                                const std::vector<LibraryFontRecord>& fonts) {
    h.CaptionNum = std::max(captionNum, 0);
    h.Captions.assign(captions.begin(), captions.begin() + h.CaptionNum);
    if (fontNum < 1) return;
    h.FontNum = fontNum;
    h.Fonts.clear();
    for (std::int32_t j = 0; j < fontNum; ++j)
        h.Fonts.push_back(FontFromRecord(fonts[std::size_t(j)]));
}

// CaptionNum and the captions, FontNum and the fonts of an entry (its members of those names),
// each list walked by its selector.
template <class Entry> void SnapshotCaptionsAndFonts(Dispatchable& c, Entry& e, CaptionForm form) {
    SnapshotList(c, QStringLiteral("CaptionNum"), QStringLiteral("CaptionID"), CaptionNumMax,
                 CaptionLayout(form), e.CaptionNum, e.Captions);
    SnapshotFontList(c, e.FontNum, e.Fonts);
}

// Runs snapshot() between reading the named selectors and writing them back, in that order.
template <class F>
void KeepingSelectors(Dispatchable& c, std::initializer_list<const char*> selectors, F&& snapshot) {
    std::vector<Variant> kept;
    for (const char* s : selectors)
        kept.push_back(c.getProperty(QString::fromLatin1(s)));
    snapshot();
    std::size_t i = 0;
    for (const char* s : selectors)
        c.putProperty(QString::fromLatin1(s), kept[i++]);
}

// The most elements an element list of a dial control's entry may bring (its count setter's
// limit is lower; an apply stores a larger count as it stands, up to this bound).
inline constexpr std::int32_t LibraryElementListMax = 1000;

// Whether an apply can take a stored list: its count at least lo and at most hardMax, and no
// larger than the elements the entry holds. The elements' values are taken as stored, whatever
// their setters' rules: the drawing and the accessors check every index and range they use.
inline bool StoredCountTakeable(std::int32_t count, std::size_t items, std::int32_t lo,
                                std::int32_t hardMax) {
    return lo <= count && count <= hardMax && (count < 1 || std::size_t(count) <= items);
}

// Whether an apply can take a stored font list and caption list: the fonts (when FontNum is above
// 0) within the font list's bound, held by the entry and each one a font object can take; the
// captions within their bound and held by the entry.
inline bool StoredFontsAndCaptionsTakeable(std::int32_t fontNum,
                                           const std::vector<LibraryFontRecord>& fonts,
                                           std::int32_t captionNum,
                                           const std::vector<CaptionRecord>& captions) {
    if (!StoredCountTakeable(fontNum, fonts.size(), INT32_MIN, FontNumMax)) return false;
    for (std::int32_t j = 0; j < fontNum; ++j)
        if (!FontRecordAccepted(fonts[std::size_t(j)])) return false;
    return StoredCountTakeable(captionNum, captions.size(), INT32_MIN, CaptionNumMax);
}

// How TakeStoredList gives the items their pictures.
enum class StoredPictures {
    None,  // the items are taken as stored, without pictures
    Quiet, // each picture loaded by the setters' rule, without their redraw and report
    // each item first empty, its picture rows set through their setters (which report, and
    // redraw, as they do for a user; a failing redraw does not end the take), then the stored
    // item taken with the pictures the setters loaded
    ThroughSetters,
};

// The list takes the first n stored items (an empty list for n below 1), the old items and their
// pictures dropped. With pictures, each item in order is selected (the selector stepped) and gets
// its pictures from its stored paths by the picture setters' rule: an empty path none; a path
// naming no file shows "<path> does not exist" and leaves the item without picture, the path
// kept; otherwise, while the engine runs, the picture is loaded within the control's picture
// bound. The selector ends at 0.
template <class Host, class R>
void TakeStoredList(Host& h, const schema::ItemList<Host, R>& L, std::int32_t n,
                    const std::vector<R>& stored, StoredPictures pictures) {
    auto& items = h.*L.items;
    std::int32_t& count = h.*L.count;
    std::int32_t& selector = h.*L.selector;
    items.clear();
    count = std::max(n, 0);
    const bool setters = pictures == StoredPictures::ThroughSetters && L.schema;
    for (std::int32_t i = 0; i < count; ++i)
        items.push_back(setters ? R{} : stored[std::size_t(i)]);
    for (std::int32_t i = 0; i < count && pictures != StoredPictures::None && L.schema; ++i) {
        selector = i;
        for (const auto& row : L.schema->rows()) {
            if (row.role != schema::Role::PictureFile || !row.image) continue;
            const QString path = stored[std::size_t(i)].*std::get<QString R::*>(row.field);
            if (setters) {
                GuardedStep([&] { schema::PutPictureFile(h, L, row, path); });
                continue;
            }
            std::shared_ptr<Image>& image = items[std::size_t(i)].*row.image;
            image.reset();
            if (path.isEmpty()) continue;
            if (!schema::PictureFileExists(path, L.fileTest)) {
                MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
                continue;
            }
            if (GdiPlusToken() > 0)
                image = LoadControlPicture(
                    path, [&h](const PictureVisitor& visit) { h.VisitPictures(visit); });
        }
        if (!setters) continue;
        // The stored item but for the pictures its setters loaded.
        R& item = items[std::size_t(i)];
        R taken = stored[std::size_t(i)];
        for (const auto& row : L.schema->rows())
            if (row.role == schema::Role::PictureFile && row.image)
                taken.*row.image = item.*row.image;
        item = std::move(taken);
    }
    selector = 0;
}

} // namespace vgk
