// The binary field codec of the style-library files: the encodings of every entry's fields, the
// framing of texts and lists, the stored layout of a record described by a schema, and the two
// element records every library shares (LibraryFontRecord and the caption).
//
// Encodings, little-endian and packed (no alignment gaps):
//   Int16 2 bytes; Boolean 2 bytes, written -1 (True) or 0, any non-zero value read as True;
//   Int32 and colours (ArgbColor or OLE colour) 4 bytes; Double 8 bytes (IEEE 754);
//   RectI four Int32 (X, Y, Width, Height);
//   Text: unsigned 16-bit byte count, then the bytes in the ANSI code page (platform/runtime/
//   ansi.h), no terminator; a text longer than 65,535 bytes is cut at a character boundary;
//   List: unsigned 16-bit dimension count d; d = 0 an empty list, nothing follows; d = 1 an
//   unsigned 32-bit element count, a signed 32-bit lower bound (any is accepted on reading, the
//   first element is item 0) and the elements back to back. Writers write d = 0 for no element.
//
// A reader never trusts a length: every text length is checked against the bytes left, every
// element count against the list's limit and against the bytes left (each element takes at least
// its fixed size) before anything is allocated; a dimension count other than 0 or 1, and an entry
// cut short, fail. Every failure throws LibraryFormatError (LibraryShortError when more bytes
// might have decoded).
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/stdfont.h"
#include "platform/surface/geometry.h"
#include "shared/frame_records.h"
#include "shared/schema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace vgk {

// A library file or entry whose bytes do not decode.
class LibraryFormatError : public std::runtime_error {
public:
    explicit LibraryFormatError(const char* what) : std::runtime_error(what) {}
};

// The bytes end inside the entry (a field, a text or a list runs past them): a reader that holds
// only part of a file reads more and decodes the entry again.
class LibraryShortError : public LibraryFormatError {
public:
    explicit LibraryShortError(const char* what) : LibraryFormatError(what) {}
};

// The most bytes a stored text holds.
inline constexpr std::size_t MaxLibraryTextBytes = 65535;

class LibraryWriter {
public:
    void Int16(std::int16_t v) { put(&v, 2); }
    // -1 for any non-zero value.
    void Boolean(std::int16_t v) { Int16(v != 0 ? std::int16_t(-1) : std::int16_t(0)); }
    void Int32(std::int32_t v) { put(&v, 4); }
    void Double(double v) { put(&v, 8); }
    void Rect(const RectI& r);
    void Text(const QString& text);
    // n bytes of 0 (run-time and reserved fields).
    void Zeros(std::size_t n) { bytes_.append(qsizetype(n), '\0'); }
    // The framing of a list of `count` elements (the caller writes the elements after it).
    void ListHeader(std::size_t count);
    void Raw(QByteArrayView bytes) { bytes_.append(bytes); }

    const QByteArray& bytes() const noexcept { return bytes_; }
    QByteArray take() { return std::move(bytes_); }

private:
    void put(const void* p, std::size_t n);
    QByteArray bytes_;
};

class LibraryReader {
public:
    explicit LibraryReader(QByteArrayView bytes) : data_(bytes) {}

    std::int16_t Int16();
    // VariantTrue for any non-zero value, VariantFalse for 0.
    std::int16_t Boolean();
    std::int32_t Int32();
    double Double();
    // The next n bytes as they are.
    QByteArrayView Bytes(std::size_t n);
    RectI Rect();
    QString Text();
    void Skip(std::size_t n);
    // Reads a list's framing and returns its element count, checked against `limit` and against
    // the bytes left when each element takes at least `minElementBytes`.
    std::size_t ListCount(std::size_t limit, std::size_t minElementBytes);

    std::size_t position() const noexcept { return pos_; }
    std::size_t left() const noexcept { return std::size_t(data_.size()) - pos_; }
    bool atEnd() const noexcept { return left() == 0; }

private:
    const char* take(std::size_t n);
    QByteArrayView data_;
    std::size_t pos_ = 0;
};

// Writes a list: its framing, then each element through write(writer, element).
template <class T, class F>
void WriteLibraryList(LibraryWriter& w, const std::vector<T>& items, F&& write) {
    w.ListHeader(items.size());
    for (const T& item : items)
        write(w, item);
}

// Reads a list of at most `limit` elements, each read through read(reader) -> T.
template <class T, class F>
std::vector<T> ReadLibraryList(LibraryReader& r, std::size_t limit, std::size_t minElementBytes,
                               F&& read) {
    const std::size_t n = r.ListCount(limit, minElementBytes);
    std::vector<T> items;
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        items.push_back(read(r));
    return items;
}

// ---- records described by a schema
// ---------------------------------------------------------------

// One field of a record's stored form: a schema row by its name, or bytes written as zeros (the
// run-time fields) and skipped on reading.
struct StoredItem {
    const char* name = nullptr;
    std::size_t zeroBytes = 0;
};
inline StoredItem Field(const char* name) {
    return {name, 0};
}
inline StoredItem RunTime(std::size_t bytes) {
    return {nullptr, bytes};
}

// The stored layout of a record: its schema rows in file order with the run-time gaps between
// them. A row's field type and stored form give its encoding: an int16 field stored as Boolean
// is a Boolean, another int16 an Int16, int32 an Int32, double a Double, QString a Text.
template <class Host, class R> class StoredLayout {
public:
    using RowT = schema::Row<Host, R>;
    struct Item {
        const RowT* row = nullptr;
        std::size_t zeroBytes = 0;
    };

    // Every name must be a row of the schema (a programming error otherwise: std::logic_error).
    StoredLayout(const schema::Schema<Host, R>& s, std::initializer_list<StoredItem> items) {
        for (const StoredItem& it : items) {
            if (!it.name) {
                items_.push_back({nullptr, it.zeroBytes});
                minBytes_ += it.zeroBytes;
                continue;
            }
            const RowT* row = s.find(QString::fromLatin1(it.name));
            if (!row) throw std::logic_error("a stored field without a schema row");
            add(row);
        }
    }
    // Every row of the schema, in that order (a record stored in its field order, no gaps).
    StoredLayout(const schema::Schema<Host, R>& s, schema::Order order) {
        for (const RowT* row : s.ordered(order))
            add(row);
    }

    const std::vector<Item>& items() const noexcept { return items_; }
    // The bytes of the record with every text empty.
    std::size_t minBytes() const noexcept { return minBytes_; }

    void Write(LibraryWriter& w, const R& record) const {
        for (const Item& it : items_) {
            if (!it.row) {
                w.Zeros(it.zeroBytes);
                continue;
            }
            std::visit([&](auto mp) { WriteValue(w, *it.row, record.*mp); }, it.row->field);
        }
    }
    // Reads into `record` the fields of the layout; the other fields stay as they are.
    void Read(LibraryReader& r, R& record) const {
        for (const Item& it : items_) {
            if (!it.row) {
                r.Skip(it.zeroBytes);
                continue;
            }
            std::visit([&](auto mp) { ReadValue(r, *it.row, record.*mp); }, it.row->field);
        }
    }
    R Read(LibraryReader& r) const {
        R record{};
        Read(r, record);
        return record;
    }

    // One row's value in its stored form.
    static void WriteValue(LibraryWriter& w, const RowT& row, const std::int16_t& v) {
        if (row.stored == schema::Stored::Boolean)
            w.Boolean(v);
        else
            w.Int16(v);
    }
    static void WriteValue(LibraryWriter& w, const RowT&, const std::int32_t& v) { w.Int32(v); }
    static void WriteValue(LibraryWriter& w, const RowT&, const double& v) { w.Double(v); }
    static void WriteValue(LibraryWriter& w, const RowT&, const QString& v) { w.Text(v); }
    static void ReadValue(LibraryReader& r, const RowT& row, std::int16_t& v) {
        v = row.stored == schema::Stored::Boolean ? r.Boolean() : r.Int16();
    }
    static void ReadValue(LibraryReader& r, const RowT&, std::int32_t& v) { v = r.Int32(); }
    static void ReadValue(LibraryReader& r, const RowT&, double& v) { v = r.Double(); }
    static void ReadValue(LibraryReader& r, const RowT&, QString& v) { v = r.Text(); }

    // Visits every row field in file order: visit(row, field&).
    template <class Rec, class Visit> void Walk(Rec& record, Visit&& visit) const {
        for (const Item& it : items_)
            if (it.row) std::visit([&](auto mp) { visit(*it.row, record.*mp); }, it.row->field);
    }

private:
    void add(const RowT* row) {
        items_.push_back({row, 0});
        minBytes_ += std::visit([](auto mp) { return FixedBytes(mp); }, row->field);
    }
    template <class T> static std::size_t FixedBytes(T R::*) {
        if constexpr (std::is_same_v<T, std::int16_t>)
            return 2;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return 4;
        else if constexpr (std::is_same_v<T, double>)
            return 8;
        else
            return 2;
    }
    std::vector<Item> items_;
    std::size_t minBytes_ = 0;
};

// ---- the values of a layout's rows apart from a record ------------------------------------------

// One row's value, for a layout over the control itself (its own settings): an entry keeps the
// values as a list in the layout's order (the gaps left out) rather than a second control.
using StoredValue = std::variant<std::int16_t, std::int32_t, double, QString>;

template <class Host, class R>
std::vector<StoredValue> ReadStoredValues(LibraryReader& r, const StoredLayout<Host, R>& layout) {
    std::vector<StoredValue> values;
    for (const auto& it : layout.items()) {
        if (!it.row) {
            r.Skip(it.zeroBytes);
            continue;
        }
        std::visit(
            [&](auto mp) {
                std::decay_t<decltype(std::declval<R&>().*mp)> v{};
                StoredLayout<Host, R>::ReadValue(r, *it.row, v);
                values.emplace_back(std::move(v));
            },
            it.row->field);
    }
    return values;
}

// Values that are not one per row, each of its row's type, fail with LibraryFormatError before
// anything is written.
template <class Host, class R>
void WriteStoredValues(LibraryWriter& w, const StoredLayout<Host, R>& layout,
                       const std::vector<StoredValue>& values) {
    LibraryWriter out;
    std::size_t i = 0;
    for (const auto& it : layout.items()) {
        if (!it.row) {
            out.Zeros(it.zeroBytes);
            continue;
        }
        if (i >= values.size()) throw LibraryFormatError("an incomplete entry");
        std::visit(
            [&](auto mp) {
                using T = std::decay_t<decltype(std::declval<R&>().*mp)>;
                const T* v = std::get_if<T>(&values[i]);
                if (!v) throw LibraryFormatError("a value of another type");
                StoredLayout<Host, R>::WriteValue(out, *it.row, *v);
            },
            it.row->field);
        ++i;
    }
    if (i != values.size()) throw LibraryFormatError("an entry of more values than fields");
    w.Raw(out.bytes());
}

// The value of the row `name` among `values` (nullptr when the layout has no such row).
template <class Host, class R>
const StoredValue* StoredValueOf(const StoredLayout<Host, R>& layout,
                                 const std::vector<StoredValue>& values, const QString& name) {
    std::size_t i = 0;
    for (const auto& it : layout.items()) {
        if (!it.row) continue;
        if (it.row->name == name) return i < values.size() ? &values[i] : nullptr;
        ++i;
    }
    return nullptr;
}

// ---- values read by property name (the snapshot of a control) -----------------------------------

// A property value in a field's form: a Boolean as -1/0, an Int16 rounded (halves to even), an
// Int32 as a Long, a Double, a text. A value that does not convert raises its conversion error.
void FieldFromProperty(const Variant& v, schema::Stored stored, std::int16_t& field);
void FieldFromProperty(const Variant& v, schema::Stored stored, std::int32_t& field);
void FieldFromProperty(const Variant& v, schema::Stored stored, double& field);
void FieldFromProperty(const Variant& v, schema::Stored stored, QString& field);

// Reads every row of a layout from `control` by the row's name into `record`.
template <class Host, class R>
void SnapshotFields(Dispatchable& control, const StoredLayout<Host, R>& layout, R& record) {
    layout.Walk(record, [&](const schema::Row<Host, R>& row, auto& field) {
        FieldFromProperty(control.getProperty(row.name), row.stored, field);
    });
}

// Every row of a layout read from `control` by its name, as values in the layout's order.
template <class Host, class R>
std::vector<StoredValue> SnapshotStoredValues(Dispatchable& control,
                                              const StoredLayout<Host, R>& layout) {
    std::vector<StoredValue> values;
    for (const auto& it : layout.items()) {
        if (!it.row) continue;
        std::visit(
            [&](auto mp) {
                std::decay_t<decltype(std::declval<R&>().*mp)> v{};
                FieldFromProperty(control.getProperty(it.row->name), it.row->stored, v);
                values.emplace_back(std::move(v));
            },
            it.row->field);
    }
    return values;
}

// Whether every row's value of `record` passes its row's rule, with `host` giving the counts the
// index rules refer to.
template <class Host, class R>
bool FieldsAccepted(const StoredLayout<Host, R>& layout, const Host& host, const R& record) {
    bool ok = true;
    layout.Walk(record, [&](const schema::Row<Host, R>& row, const auto& field) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(field)>, QString>)
            if (!row.accepts(host, record, double(field))) ok = false;
    });
    return ok;
}

// ---- the font entry
// ------------------------------------------------------------------------------

// One font of a control's font list as a library stores it (14 bytes + the face name).
struct LibraryFontRecord {
    std::int16_t Bold = VariantFalse;
    std::int16_t Italic = VariantFalse;
    QString Name;
    std::int16_t Size = 0; // whole points, halves to the even neighbour
    std::int16_t Strikethrough = VariantFalse;
    std::int16_t Underline = VariantFalse;
    std::int16_t Weight = 0;

    bool operator==(const LibraryFontRecord&) const = default;
};
inline constexpr std::size_t LibraryFontRecordMinBytes = 14;

void WriteFontRecord(LibraryWriter& w, const LibraryFontRecord& f);
LibraryFontRecord ReadFontRecord(LibraryReader& r);
// Bold, Italic, Name, Size, Strikethrough, Underline and Weight of a font object read by name.
LibraryFontRecord FontRecordOf(Dispatchable& font);
// Whether a new font object takes every value (a size above 0, a weight of 0 to 1000).
bool FontRecordAccepted(const LibraryFontRecord& f);
// A new font object given, in this order, Bold, Italic, Name, Size, Strikethrough, Underline and
// Weight.
std::shared_ptr<StdFont> FontFromRecord(const LibraryFontRecord& f);

// ---- the caption --------------------------------------------------------------------------------

// The counts a caption's index rule refers to.
struct LibraryCaptionLimits {
    std::int32_t FontNum = 0;
};

enum class CaptionForm : std::uint8_t {
    Plain,      // 82 bytes + the text
    WithHitRect // the Trend's: 98 bytes + the text, the hit rectangle written as zeros
};

// The caption's stored layout, with the caption setters' rules (CaptionFontID within FontNum).
const StoredLayout<LibraryCaptionLimits, CaptionRecord>& CaptionLayout(CaptionForm form);

} // namespace vgk
