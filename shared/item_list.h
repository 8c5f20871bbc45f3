// The generic item list: a count, a selector and the items, kept on the control under its own
// member names and described here by member pointers, with the one set of rules every list
// follows (count, selector, per-item accessors, picture files, fill colours that clear a picture)
// and the accessors, bag routines and walk generated from the list's schema (shared/schema.h).
#pragma once

#include "platform/automation/dispatch_bind.h"
#include "platform/control/property_bag.h"
#include "platform/forms/msgbox.h"
#include "shared/gdip.h"
#include "shared/picture_budget.h"
#include "shared/schema.h"
#include "shared/frame.h"
#include "shared/step_guard.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace vgk::schema {

// How a picture path is tested for an existing file. Normal, as every control's item pictures
// are: a normal file only, as the old directory listing with normal attributes finds one (a folder
// or a hidden file counts as missing). Regular: any regular file, hidden or not (a folder counts
// as missing; a path holding a NUL character raises error 52).
enum class FileTest : std::uint8_t { Normal, Regular };

bool NormalFileExists(const QString& path);
bool PictureFileExists(const QString& path, FileTest test);

template <class Host, class R> struct ItemList {
    std::vector<R> Host::*items = nullptr;
    std::int32_t Host::*count = nullptr;
    std::int32_t Host::*selector = nullptr;
    QString countName;
    QString selectorName;
    // Counts 1..maxCount when minCount is 1 (an unchanged count ignored when ignoreUnchanged);
    // up to maxCount when minCount is 0, a count below 1 emptying the list.
    std::int32_t minCount = 1;
    std::int32_t maxCount = 1;
    bool ignoreUnchanged = false;
    std::int16_t bagCountDefault = 1; // the count key's default (an Integer)
    FileTest fileTest = FileTest::Normal;
    bool pictureSetterQuiet = false; // the picture setter swallows an error of its redraw
    bool selectorReports = true;     // the selector setter reports its change
    void (*showFailure)(const std::exception&) = &ShowErrorMessage;
    const Schema<Host, R>* schema = nullptr;
    std::function<R(Host&)> makeDefault;    // a new item
    std::function<void(Host&)> afterResize; // reference repair and layout after a new count
    // A count setter written by hand (a list whose count reshapes other state); BindItemList
    // binds it instead of PutCount.
    std::function<void(Host&, std::int32_t)> putCount;
};

// A list of the usual shape: count and selector named prefix + "Num" and prefix + "ID", the
// count key's default its minimum; the control then sets its own rules and hooks.
template <class Host, class R>
ItemList<Host, R> DescribeList(std::vector<R> Host::*items, std::int32_t Host::*count,
                               std::int32_t Host::*selector, const char* prefix,
                               std::int32_t minCount, std::int32_t maxCount,
                               const Schema<Host, R>& rows) {
    ItemList<Host, R> L;
    L.items = items;
    L.count = count;
    L.selector = selector;
    L.countName = QString::fromLatin1(prefix) + QStringLiteral("Num");
    L.selectorName = QString::fromLatin1(prefix) + QStringLiteral("ID");
    L.minCount = minCount;
    L.maxCount = maxCount;
    L.bagCountDefault = std::int16_t(minCount);
    L.schema = &rows;
    return L;
}

// The selected item, or nullptr (empty list, stale selector).
template <class Host, class R> R* Selected(Host& h, const ItemList<Host, R>& L) {
    const std::int32_t id = h.*L.selector;
    auto& items = h.*L.items;
    if (id < 0 || id >= h.*L.count || std::size_t(id) >= items.size()) return nullptr;
    return &items[std::size_t(id)];
}
template <class Host, class R> const R* Selected(const Host& h, const ItemList<Host, R>& L) {
    return Selected(const_cast<Host&>(h), L);
}

template <class Host, class R> void FinishRow(Host& h, const Row<Host, R>& row) {
    if (row.finish == Finish::Silent) return;
    if (row.finish == Finish::ReportOnly)
        h.PropertyChanged(row.name);
    else
        h.FinishSetter(row.name);
}

// ---- the count ----------------------------------------------------------------------------------

template <class Host, class R>
bool CountAccepted(const Host& h, const ItemList<Host, R>& L, std::int32_t v) {
    if (v > L.maxCount) return false;
    if (L.minCount >= 1 && (v < L.minCount || (L.ignoreUnchanged && v == h.*L.count))) return false;
    return true;
}

// The list with n items built aside: the first items kept, new ones from makeDefault.
template <class Host, class R>
std::vector<R> Resized(Host& h, const ItemList<Host, R>& L, std::int32_t n) {
    std::vector<R> out;
    if (n < 1) return out;
    const auto& items = h.*L.items;
    out.reserve(std::size_t(n));
    for (std::size_t i = 0; i < items.size() && i < std::size_t(n); ++i)
        out.push_back(items[i]);
    while (out.size() < std::size_t(n))
        out.push_back(L.makeDefault(h));
    return out;
}

// Calls visit with the image of every picture row of every item of the list (for the control's
// VisitPictures).
template <class Host, class R>
void VisitListPictures(const Host& h, const ItemList<Host, R>& L, const PictureVisitor& visit) {
    if (!L.schema) return;
    for (const R& item : h.*L.items)
        for (const auto& row : L.schema->rows())
            if (row.role == Role::PictureFile && row.image) visit(item.*row.image);
}

// While the engine runs, the items from `from` on lose their pictures (image and path).
template <class Host, class R>
void DisposeRemovedPictures(Host& h, const ItemList<Host, R>& L, std::size_t from) {
    if (GdiPlusToken() <= 0 || !L.schema) return;
    auto& items = h.*L.items;
    for (std::size_t i = from; i < items.size(); ++i)
        for (const auto& row : L.schema->rows()) {
            if (row.role != Role::PictureFile || !(items[i].*row.image)) continue;
            (items[i].*row.image).reset();
            (items[i].*std::get<QString R::*>(row.field)).clear();
        }
}

// The count setter: outside the list's rule, nothing; otherwise the list is built aside, the
// removed items' pictures disposed, the list and count replaced, the selector falls back to 0
// past the end, afterResize runs, then redraw and report. A failure shows its text in a message
// box; a failure before the replacement changes nothing.
template <class Host, class R> void PutCount(Host& h, const ItemList<Host, R>& L, std::int32_t v) {
    if (!CountAccepted(h, L, v)) return;
    try {
        std::vector<R> resized = Resized(h, L, v);
        DisposeRemovedPictures(h, L, std::size_t(std::max(v, 0)));
        (h.*L.items).swap(resized);
        std::int32_t& count = h.*L.count;
        std::int32_t& selector = h.*L.selector;
        count = std::max(v, 0);
        if (count < 1 || selector > count - 1) selector = 0;
        if (L.afterResize) L.afterResize(h);
        h.FinishSetter(L.countName);
    } catch (const std::exception& e) {
        L.showFailure(e);
    }
}

// The selector setter: 0..count - 1 of a list that is not empty; reports (unless the list says
// not), never redraws.
template <class Host, class R>
void PutSelector(Host& h, const ItemList<Host, R>& L, std::int32_t v) {
    const std::int32_t count = h.*L.count;
    if (count < 1 || v < 0 || v > count - 1) return;
    h.*L.selector = v;
    if (L.selectorReports) h.PropertyChanged(L.selectorName);
}

// ---- per-item setters ---------------------------------------------------------------------------

// A picture-file row of the selected item: nothing on an empty list or for the path it holds; a
// missing file is shown and changes nothing; otherwise the path is stored, the old image disposed
// and, while the engine runs, the new one loaded within the control's picture bound (a failed or
// refused load leaves none); then redraw and report.
template <class Host, class R>
void PutPictureFile(Host& h, const ItemList<Host, R>& L, const Row<Host, R>& row,
                    const QString& path) {
    R* r = Selected(h, L);
    if (!r) return;
    QString& file = r->*std::get<QString R::*>(row.field);
    if (path == file) return;
    if (!path.isEmpty() && !PictureFileExists(path, L.fileTest)) {
        MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
        return;
    }
    file = path;
    // The old picture never stays under the new path; a new one loads only while the engine runs.
    std::shared_ptr<Image>& image = r->*row.image;
    image.reset();
    if (GdiPlusToken() > 0) {
        if (!path.isEmpty())
            image = LoadControlPicture(
                path, [&h](const PictureVisitor& visit) { h.VisitPictures(visit); });
    }
    if (!L.pictureSetterQuiet) return FinishRow(h, row);
    try {
        FinishRow(h, row);
    } catch (const std::exception&) {
    }
}

// The setter of a row: picture rows as above; a fill colour stores, clears its picture row
// through that row's setter when a path is held, then finishes; any other row stores what its
// rule admits, runs its after-hook and finishes.
template <class Host, class R, class T>
void PutRowValue(Host& h, const ItemList<Host, R>& L, const Row<Host, R>& row, T R::*field,
                 const T& v) {
    if constexpr (std::is_same_v<T, QString>) {
        if (row.role == Role::PictureFile) return PutPictureFile(h, L, row, v);
    }
    R* r = Selected(h, L);
    if (!r) return;
    if constexpr (!std::is_same_v<T, QString>) {
        if (!row.accepts(h, *r, double(v))) return;
    }
    r->*field = v;
    if (row.role == Role::FillClearsPicture) {
        const Row<Host, R>* picture = L.schema->find(row.picture);
        if (picture && !(r->*std::get<QString R::*>(picture->field)).isEmpty())
            PutPictureFile(h, L, *picture, QString());
    }
    if (row.after) row.after(h);
    FinishRow(h, row);
}

// Binds the count, the selector and the get and put of every row not written by hand.
template <class Host, class R>
void BindItemList(DispatchBuilder<Host>& b, const ItemList<Host, R>& L) {
    const ItemList<Host, R>* list = &L;
    BindProperty(
        b, L.countName, [list](Host& h) { return h.*list->count; },
        [list](Host& h, std::int32_t v) {
            if (list->putCount)
                list->putCount(h, v);
            else
                PutCount(h, *list, v);
        });
    BindProperty(
        b, L.selectorName, [list](Host& h) { return h.*list->selector; },
        [list](Host& h, std::int32_t v) { PutSelector(h, *list, v); });
    for (const auto& row : L.schema->rows()) {
        if (row.handWritten) continue;
        const Row<Host, R>* rp = &row;
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(std::declval<R&>().*field)>;
                BindProperty(
                    b, row.name,
                    [list, field](Host& h) {
                        const R* r = Selected(h, *list);
                        return r ? r->*field : T{};
                    },
                    [list, rp, field](Host& h, T v) { PutRowValue(h, *list, *rp, field, v); });
            },
            row.field);
    }
}

// ---- the property bag ---------------------------------------------------------------------------

inline QString ItemKey(const QString& stem, std::size_t index) {
    return stem + QString::number(index);
}

// Writes the count key, then item 0's keys in row order, item 1's, ... A key the bag refuses is
// left out and writing goes on.
template <class Host, class R>
void WriteList(PropertyBag& bag, const Host& h, const ItemList<Host, R>& L) {
    const std::int32_t count = h.*L.count;
    GuardedStep(
        [&] { bag.WriteProperty(L.countName, Variant(count), Variant(L.bagCountDefault)); });
    const auto& items = h.*L.items;
    const std::size_t n = std::min(items.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        for (const auto& row : L.schema->rows())
            std::visit(
                [&](auto field) {
                    GuardedStep([&] {
                        const Variant v = ToStored(items[i].*field, row.stored);
                        if (row.writeWithDefault)
                            bag.WriteProperty(ItemKey(row.name, i), v, row.def);
                        else
                            bag.set(ItemKey(row.name, i), v);
                    });
                },
                row.field);
}

// What a stored count below 1 does: leaves the list as it was, or empties it and is kept as read
// (the Gauge's and Knob's rule).
enum class CountBelow : std::uint8_t { KeepList, EmptyList };

// Reads a list in the same order. The count must convert and lie within the list's bounds
// (minCount..maxCount; a count above maxCount never sizes it, whatever the CountBelow rule), else
// the list and its count are left as they were and no item key is read. Then the list is replaced
// by that many blank records and each key read into its field, absent keys giving the row's
// default; a value that does not convert leaves its field blank. A list with picture rows selects
// each item before its keys, loads the pictures through the picture setter, and ends with the
// selector at 0.
template <class Host, class R>
void ReadList(const PropertyBag& bag, Host& h, const ItemList<Host, R>& L,
              CountBelow below = CountBelow::KeepList) {
    std::int32_t n = 0;
    if (!GuardedStep(
            [&] { n = bag.ReadProperty(L.countName, Variant(L.bagCountDefault)).toLong(); }))
        return;
    if (n > L.maxCount) return;
    if (below == CountBelow::EmptyList && n < 1) {
        std::vector<R>().swap(h.*L.items);
        h.*L.count = n;
        return;
    }
    if (n < L.minCount) return;
    if (!GuardedStep([&] { std::vector<R>(std::size_t(n)).swap(h.*L.items); })) return;
    h.*L.count = n;
    const bool pictures =
        std::any_of(L.schema->rows().begin(), L.schema->rows().end(),
                    [](const auto& row) { return row.role == Role::PictureFile; });
    for (std::int32_t i = 0; i < n; ++i) {
        if (pictures) h.*L.selector = i;
        for (const auto& row : L.schema->rows()) {
            const QString key = ItemKey(row.name, std::size_t(i));
            if (row.role == Role::PictureFile) {
                GuardedStep([&] {
                    const QString path = bag.ReadProperty(key, row.def).toString();
                    PutPictureFile(h, L, row, path);
                });
                continue;
            }
            std::visit(
                [&](auto field) {
                    using T = std::decay_t<decltype(std::declval<R&>().*field)>;
                    GuardedStep([&] {
                        (h.*L.items)[std::size_t(i)].*field =
                            FromStored<T>(bag.ReadProperty(key, row.def), row.stored);
                    });
                },
                row.field);
        }
    }
    if (pictures) h.*L.selector = 0;
}

} // namespace vgk::schema
