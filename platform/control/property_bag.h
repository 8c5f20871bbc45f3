// PropertyBag: the container's store of a control's saved state, keyed by name.
//
// Keys are case-insensitive (the first spelling written is kept) and keep their insertion order.
// A bag holds copies: an object written (font, picture) is copied when written and each read gives
// a new copy, so a saved bag never changes when the control's objects change later, and two reads
// never share one object. Values are stored as written, without conversion: a value that does
// not suit the property it is read into fails in the reader's own conversion (Type mismatch,
// Overflow), not here.
#pragma once

#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <vector>

namespace vgk {

// True for the values a bag stores: Empty, Null, Integer, Long, Single, Double, Currency, Date,
// String, Boolean, Byte, Error, a standard font or picture object, and Nothing.
bool IsPersistable(const Variant& value);

class PropertyBag {
public:
    // The most keys one bag holds.
    static constexpr std::size_t MaxEntries = 1'000'000;

    struct Entry {
        QString key;
        Variant value;
    };

    // The stored value (objects copied), or the default when the key is not stored.
    Variant ReadProperty(const QString& key, const Variant& defaultValue = Variant()) const;
    // Stores the value, or removes the key when the value equals the default (Variant::equals:
    // numbers by value, text exactly, objects by identity), so that reading gives the default.
    // An empty key is error 5; a value the bag cannot store (arrays, other objects) is error 330;
    // a bag already holding MaxEntries keys refuses a new one with error 7.
    void WriteProperty(const QString& key, const Variant& value,
                       const Variant& defaultValue = Variant());

    bool contains(const QString& key) const { return index_.contains(key.toCaseFolded()); }
    std::size_t count() const noexcept { return entries_.size(); }
    bool isEmpty() const noexcept { return entries_.empty(); }
    const std::vector<Entry>& entries() const noexcept { return entries_; }
    // The stored value itself (not copied), or nullptr.
    const Variant* find(const QString& key) const;
    // Stores a value without comparing it to a default (what a loader does); same errors as
    // WriteProperty.
    void set(const QString& key, const Variant& value);
    bool remove(const QString& key);
    void clear();

    // Same keys (exact spelling) in the same order, with values of the same type and the same
    // value: numbers bit for bit (NaN equals NaN), text exactly, fonts by their attributes,
    // pictures by type and pixels. On a difference, *difference names it.
    bool sameContent(const PropertyBag& other, QString* difference = nullptr) const;

private:
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_; // case-folded key -> position
};

} // namespace vgk
