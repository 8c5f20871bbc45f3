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

// Whether a stored list applies: its count within lo..hi and covered by its elements, every
// number field of the first `count` within its row's rule; an index rule is checked against
// countFor(row.count), the count the entry itself gives for that list.
template <class Host, class R, class CountFor>
bool StoredListAccepted(const Host& h, std::int32_t count, const std::vector<R>& items,
                        std::int32_t lo, std::int32_t hi, const StoredLayout<Host, R>& layout,
                        CountFor&& countFor) {
    if (count < lo || count > hi || std::size_t(count) > items.size()) return false;
    bool ok = true;
    for (std::int32_t i = 0; i < count && ok; ++i) {
        const R& item = items[std::size_t(i)];
        layout.Walk(item, [&](const schema::Row<Host, R>& row, const auto& field) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(field)>, QString>) {
                const double v = double(field);
                const bool accepted = row.check == schema::Check::ListIndex
                                          ? 0 <= v && v <= double(countFor(row.count)) - 1
                                          : row.accepts(h, item, v);
                if (!accepted) ok = false;
            }
        });
    }
    return ok;
}

// The same three for the list of a control's ItemList: its count and selector names, its limit
// and its count bounds.
template <class Host, class R>
void ReadCountedList(LibraryReader& r, const schema::ItemList<Host, R>& L,
                     const StoredLayout<Host, R>& layout, std::int32_t& count,
                     std::vector<R>& items) {
    ReadCountedList(r, count, items, L.maxCount, layout);
}
template <class Host, class R>
void SnapshotList(Dispatchable& c, const schema::ItemList<Host, R>& L,
                  const StoredLayout<Host, R>& layout, std::int32_t& count, std::vector<R>& items) {
    SnapshotList(c, L.countName, L.selectorName, L.maxCount, layout, count, items);
}
template <class Host, class R, class CountFor>
bool StoredListAccepted(const Host& h, const schema::ItemList<Host, R>& L,
                        const StoredLayout<Host, R>& layout, std::int32_t count,
                        const std::vector<R>& items, CountFor&& countFor) {
    return StoredListAccepted(h, count, items, L.minCount, L.maxCount, layout, countFor);
}

// The counts the index rules of an entry's elements refer to: the entry's own panel count (for
// the control's count member panelCount) and font count, the control's for any other list.
template <class Host>
auto EntryCounts(const Host& h, std::int32_t Host::*panelCount, std::int32_t panelNum,
                 std::int32_t fontNum) {
    return [&h, panelCount, panelNum, fontNum](std::int32_t Host::*count) {
        if (count == panelCount) return panelNum;
        if (count == static_cast<std::int32_t Host::*>(&Host::FontNum)) return fontNum;
        return h.*count;
    };
}

// Whether a stored font list and caption list apply: FontNum within 1 to 20 and covered by its
// fonts, each taken by a new font object; CaptionNum within 0 to 1000 and covered by its
// captions, each within the caption setters' rules against the entry's FontNum.
inline bool FontsAndCaptionsAccepted(std::int32_t fontNum,
                                     const std::vector<LibraryFontRecord>& fonts,
                                     std::int32_t captionNum,
                                     const std::vector<CaptionRecord>& captions, CaptionForm form) {
    if (fontNum < FontNumMin || fontNum > FontNumMax || std::size_t(fontNum) > fonts.size())
        return false;
    for (std::int32_t j = 0; j < fontNum; ++j)
        if (!FontRecordAccepted(fonts[std::size_t(j)])) return false;
    if (captionNum < CaptionNumMin || captionNum > CaptionNumMax ||
        std::size_t(captionNum) > captions.size())
        return false;
    const LibraryCaptionLimits limits{fontNum};
    for (std::int32_t i = 0; i < captionNum; ++i)
        if (!FieldsAccepted(CaptionLayout(form), limits, captions[std::size_t(i)])) return false;
    return true;
}

// How TakeStoredList gives the items their pictures.
enum class StoredPictures {
    None,  // the items are taken as stored, without pictures
    Quiet, // each picture loaded by the setters' rule, without their redraw and report
    // each item first empty, its picture rows set through their setters (which redraw and report
    // as they do for a user; a failing redraw does not end the take), then the stored item taken
    // with the pictures the setters loaded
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

// The caption list takes the first captionNum stored captions, the font list new font objects
// of the first fontNum stored fonts; a count of 0 leaves its list empty.
template <class Host>
void TakeStoredCaptionsAndFonts(Host& h, std::int32_t captionNum,
                                const std::vector<CaptionRecord>& captions, std::int32_t fontNum,
                                const std::vector<LibraryFontRecord>& fonts) {
    h.CaptionNum = std::max(captionNum, 0);
    h.Captions.assign(captions.begin(),
                      captions.begin() + std::min(captions.size(), std::size_t(h.CaptionNum)));
    h.FontNum = std::max(fontNum, 0);
    h.Fonts = FontsFromRecords(fonts, h.FontNum);
}

// Runs body between reading the named selectors of a control by name and writing them back, in
// the order given.
template <class Body>
void WithSelectorsKept(Dispatchable& c, std::initializer_list<const char*> selectors, Body&& body) {
    std::vector<Variant> kept;
    for (const char* s : selectors)
        kept.push_back(c.getProperty(QString::fromLatin1(s)));
    body();
    std::size_t i = 0;
    for (const char* s : selectors)
        c.putProperty(QString::fromLatin1(s), kept[i++]);
}

} // namespace vgk
