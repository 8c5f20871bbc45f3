// The property schema of an item record: one row per property, declaring once what the
// dispatch accessors, the default record, the property bag, the style library and the pages need
// to know about it. A row gives
//   - the dispatch name, which is also the stem of the bag key ("HandWidth" -> HandWidth0, ...);
//   - the record field (a member pointer: Boolean int16, Long int32 or ArgbColor, Double, String);
//   - the bag default, from which the default record is built;
//   - the value rule of the setter (none, a range, a fraction, a symmetric offset, an index into
//     another list, or a custom check); a value outside it is ignored silently;
//   - an after-hook for side effects (layout, cache reset) and the finish (redraw and report, or
//     report only);
//   - its role: a picture-file row (with the image field it loads), or a fill colour that clears
//     a picture row;
//   - what the bag and library store: the stored type and whether the value is written with its
//     default (and then left out when equal);
//   - optionally, that its dispatch accessors are written by hand (values converted to an axis,
//     a container question, a number kept as text): the row still serves the bag, the library
//     and the walk;
//   - optionally, its position in the record's declared field order, which the library follows.
//
// The rows are kept in the bag's key order. The list-level rules (count, selector, pictures) and
// the generated accessors and bag routines are in shared/item_list.h.
#pragma once

#include "platform/automation/variant.h"
#include "platform/draw/draw.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace vgk::schema {

// How a value is stored in a bag or a library record.
enum class Stored : std::uint8_t { Boolean, Integer, Long, Double, String };

// What an accepted setter does after the store and the after-hook (Silent: nothing more).
enum class Finish : std::uint8_t { RedrawAndReport, ReportOnly, Silent };

enum class Check : std::uint8_t { None, Range, Fraction, Offset, ListIndex, Custom };

enum class Role : std::uint8_t { Plain, PictureFile, FillClearsPicture };

// The order of a walk: the rows' (bag keys) or the record's declared fields (library records).
enum class Order : std::uint8_t { Rows, RecordFields };

template <class R>
using FieldPtr = std::variant<std::int16_t R::*, std::int32_t R::*, double R::*, QString R::*>;

template <class Host, class R> struct Row {
    QString name;
    FieldPtr<R> field;
    Variant def;
    Stored stored = Stored::Long;
    Check check = Check::None;
    double lo = 0;                       // Range: lo..hi
    double hi = 0;                       // Offset: |v| <= hi
    std::int32_t Host::*count = nullptr; // ListIndex: 0..host.*count - 1
    std::function<bool(const Host&, const R&, double)> custom;
    std::function<void(Host&)> after;
    Finish finish = Finish::RedrawAndReport;
    Role role = Role::Plain;
    std::shared_ptr<Image> R::*image = nullptr; // PictureFile: the image loaded from the path
    QString picture;                            // FillClearsPicture: the picture row it clears
    bool handWritten = false;
    bool writeWithDefault = true;
    int recordPos = -1; // position among the record's fields; -1: the row's own position

    // ---- the rule and the extras, chained after the declaration ----
    Row& range(double low, double high) {
        check = Check::Range;
        lo = low;
        hi = high;
        return *this;
    }
    Row& fraction() {
        check = Check::Fraction;
        return *this;
    }
    Row& offset(double bound) {
        check = Check::Offset;
        hi = bound;
        return *this;
    }
    Row& indexInto(std::int32_t Host::*listCount) {
        check = Check::ListIndex;
        count = listCount;
        return *this;
    }
    Row& customCheck(std::function<bool(const Host&, const R&, double)> ok) {
        check = Check::Custom;
        custom = std::move(ok);
        return *this;
    }
    Row& then(std::function<void(Host&)> hook) {
        after = std::move(hook);
        return *this;
    }
    Row& reportOnly() {
        finish = Finish::ReportOnly;
        return *this;
    }
    Row& silent() {
        finish = Finish::Silent;
        return *this;
    }
    Row& clears(const char* pictureRow) {
        role = Role::FillClearsPicture;
        picture = QString::fromLatin1(pictureRow);
        return *this;
    }
    Row& byHand() {
        handWritten = true;
        return *this;
    }
    Row& storedAs(Stored s) {
        stored = s;
        return *this;
    }
    Row& fieldPosition(int pos) {
        recordPos = pos;
        return *this;
    }

    // Whether a number passes the row's rule (NaN passes none but None).
    bool accepts(const Host& h, const R& r, double v) const {
        switch (check) {
        case Check::None:
            return true;
        case Check::Range:
            return lo <= v && v <= hi;
        case Check::Fraction:
            return 0 <= v && v <= 1;
        case Check::Offset:
            return std::fabs(v) <= hi;
        case Check::ListIndex:
            // A host with no members has no list to index (and g++ would warn of the empty
            // object's bounds through the null member pointer).
            if constexpr (std::is_empty_v<Host>)
                return false;
            else
                return count && 0 <= v && v <= double(h.*count) - 1;
        case Check::Custom:
            return custom(h, r, v);
        }
        return false;
    }
};

template <class Host, class R> class Schema {
public:
    using RowT = Row<Host, R>;

    // ---- declaring rows, in bag key order ----
    RowT& Boolean(const char* name, std::int16_t R::*f, bool def) {
        return add(name, f, Variant(def), Stored::Boolean);
    }
    RowT& Long(const char* name, std::int32_t R::*f, std::int32_t def) {
        return add(name, f, Variant(def), Stored::Long);
    }
    RowT& Color(const char* name, std::int32_t R::*f, std::uint32_t def) {
        return add(name, f, Variant(std::int32_t(def)), Stored::Long);
    }
    RowT& Double(const char* name, double R::*f, double def) {
        return add(name, f, Variant(def), Stored::Double);
    }
    RowT& String(const char* name, QString R::*f, const QString& def) {
        return add(name, f, Variant(def), Stored::String);
    }
    RowT& Picture(const char* name, QString R::*f, std::shared_ptr<Image> R::*image) {
        RowT& row = add(name, f, Variant(QString()), Stored::String);
        row.role = Role::PictureFile;
        row.image = image;
        return row;
    }
    // A row whose field type differs from its stored form (a number kept as text): the default
    // is given as the bag passes it.
    template <class T> RowT& Other(const char* name, T R::*f, Variant def, Stored stored) {
        return add(name, f, std::move(def), stored);
    }

    const std::vector<RowT>& rows() const noexcept { return rows_; }
    const RowT* find(const QString& name) const {
        for (const RowT& r : rows_)
            if (r.name == name) return &r;
        return nullptr;
    }

    // The rows in the requested order.
    std::vector<const RowT*> ordered(Order order) const {
        std::vector<const RowT*> out;
        for (const RowT& r : rows_)
            out.push_back(&r);
        if (order == Order::RecordFields)
            std::stable_sort(out.begin(), out.end(), [this](const RowT* a, const RowT* b) {
                return position(*a) < position(*b);
            });
        return out;
    }

private:
    int position(const RowT& r) const {
        return r.recordPos >= 0 ? r.recordPos : int(&r - rows_.data());
    }
    RowT& add(const char* name, FieldPtr<R> f, Variant def, Stored stored) {
        RowT row;
        row.name = QString::fromLatin1(name);
        row.field = f;
        row.def = std::move(def);
        row.stored = stored;
        rows_.push_back(std::move(row));
        return rows_.back();
    }

    std::vector<RowT> rows_;
};

// ---- conversions between fields and stored values
// ------------------------------------------------

// The stored form of a field value.
template <class T> Variant ToStored(const T& v, Stored stored) {
    switch (stored) {
    case Stored::Boolean:
        if constexpr (std::is_same_v<T, std::int16_t>) return Variant::fromBoolean(v);
        break;
    case Stored::Integer:
        if constexpr (std::is_same_v<T, std::int16_t>) return Variant(v);
        break;
    default:
        break;
    }
    return Variant(v);
}

// A stored value converted to the field's type; a value that does not convert raises the
// conversion's own error (Type mismatch, Overflow).
template <class T> T FromStored(const Variant& v, Stored stored) {
    if constexpr (std::is_same_v<T, std::int16_t>) {
        return stored == Stored::Boolean ? v.toBoolean() : v.toInteger();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return v.toLong();
    } else if constexpr (std::is_same_v<T, double>) {
        return v.toDouble();
    } else {
        return v.toString();
    }
}

// ---- the default record and the walk ------------------------------------------------------------

// A record whose fields hold the rows' defaults (fields without a row value-initialised).
template <class Host, class R> R DefaultRecord(const Schema<Host, R>& s) {
    R r{};
    for (const auto& row : s.rows())
        std::visit(
            [&](auto mp) {
                r.*mp = FromStored<std::decay_t<decltype(r.*mp)>>(row.def, row.stored);
            },
            row.field);
    return r;
}

// Visits each row with a reference to its field of `record`: visit(row, field), where field is
// std::int16_t&, std::int32_t&, double& or QString& (const for a const record).
template <class Host, class R, class Rec, class Visit>
void WalkFields(const Schema<Host, R>& s, Rec& record, Order order, Visit&& visit) {
    for (const auto* row : s.ordered(order))
        std::visit([&](auto mp) { visit(*row, record.*mp); }, row->field);
}

} // namespace vgk::schema
