/*
 * Keeps a control's saved properties as an ordered vector of entries plus a hash from case-folded
 * key to vector position; every lookup, write and removal keeps the two in step. Writes check the
 * key and whether the value can be stored, then store a copy, and reads copy objects again through
 * CopyOf. The comparison helpers serve sameContent, which checks order, exact key spelling and
 * values bit for bit.
 */
#include "platform/control/property_bag.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"

#include <cmath>
#include <cstring>

namespace vgk {

namespace {

// A copy of a value as a bag keeps it: objects are copied, everything else is a value already.
Variant CopyOf(const Variant& v) {
    // Nothing and non-object values are returned as they are; fonts and pictures are cloned, so
    // the bag and the caller never share one.
    if (!v.isObject() || v.isNothing()) return v;
    if (auto f = v.toFont()) return Variant(std::shared_ptr<Dispatchable>(f->clone()));
    if (auto p = v.toPicture()) return Variant(std::shared_ptr<Dispatchable>(p->clone()));
    return v;
}

template <class T> bool SameBits(T a, T b) {
    // Any two NaNs match whatever their payload; otherwise the bytes must match, so 0.0 and -0.0
    // differ.
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameImage(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    if (a.size() != b.size()) return false;
    // Both images are brought to ARGB32 first, so the same pixels held in different formats
    // compare equal.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

bool SameValue(const Variant& a, const Variant& b) {
    // Values of different variant types differ even when their numbers match: Integer 1 and Long 1
    // are not the same.
    if (a.varType() != b.varType()) return false;
    switch (a.type()) {
    case vbEmpty:
    case vbNull:
        return true;
    case vbInteger:
        return a.toInteger() == b.toInteger();
    case vbLong:
        return a.toLong() == b.toLong();
    case vbByte:
        return a.toByte() == b.toByte();
    case vbBoolean:
        return a.toBoolean() == b.toBoolean();
    case vbSingle:
        return SameBits(a.toSingle(), b.toSingle());
    case vbDouble:
        return SameBits(a.toDouble(), b.toDouble());
    case vbDate:
        return SameBits(a.toDate(), b.toDate());
    case vbCurrency:
        return a.toCurrency() == b.toCurrency();
    case vbString:
        return a.toString() == b.toString();
    case vbError:
        return a.toError() == b.toError();
    case vbObject: {
        if (a.isNothing() || b.isNothing()) return a.isNothing() == b.isNothing();
        const auto fa = a.toFont(), fb = b.toFont();
        if (fa || fb) return fa && fb && fa->sameAs(*fb);
        const auto pa = a.toPicture(), pb = b.toPicture();
        if (pa || pb)
            return pa && pb && pa->get_Type() == pb->get_Type() &&
                   SameImage(pa->image(), pb->image());
        // Any other object compares by identity.
        return a.toObject() == b.toObject();
    }
    default:
        return false;
    }
}

QString Describe(const Variant& v) {
    if (v.isObject() || v.isNull() || v.isEmpty()) return v.typeName();
    // toString can raise for some values; the description then falls back to the type name alone.
    try {
        return v.typeName() + QLatin1Char(' ') + v.toString();
    } catch (const AutomationError&) {
        return v.typeName();
    }
}

} // namespace

bool IsPersistable(const Variant& v) {
    // Arrays are refused whatever their element type.
    if (v.isArray()) return false;
    switch (v.type()) {
    case vbEmpty:
    case vbNull:
    case vbInteger:
    case vbLong:
    case vbSingle:
    case vbDouble:
    case vbCurrency:
    case vbDate:
    case vbString:
    case vbBoolean:
    case vbByte:
    case vbError:
        return true;
    case vbObject:
        return v.isNothing() || v.toFont() || v.toPicture();
    default:
        return false;
    }
}

Variant PropertyBag::ReadProperty(const QString& key, const Variant& defaultValue) const {
    const Variant* v = find(key);
    return v ? CopyOf(*v) : defaultValue;
}

void PropertyBag::WriteProperty(const QString& key, const Variant& value,
                                const Variant& defaultValue) {
    if (key.isEmpty()) RaiseRuntimeError(5);
    if (!IsPersistable(value))
        RaiseRuntimeError(330, QStringLiteral("Illegal parameter. Can't write object because it "
                                              "does not support persistence"));
    // The checks come first, so a value the bag cannot store raises even when it equals the
    // default.
    if (value.equals(defaultValue)) {
        remove(key);
        return;
    }
    set(key, value);
}

const Variant* PropertyBag::find(const QString& key) const {
    const auto it = index_.constFind(key.toCaseFolded());
    // The pointer refers into the entry vector and becomes invalid after any set that adds a key
    // or any remove.
    return it == index_.constEnd() ? nullptr : &entries_[*it].value;
}

void PropertyBag::set(const QString& key, const Variant& value) {
    if (key.isEmpty()) RaiseRuntimeError(5);
    if (!IsPersistable(value))
        RaiseRuntimeError(330, QStringLiteral("Illegal parameter. Can't write object because it "
                                              "does not support persistence"));
    const QString folded = key.toCaseFolded();
    const auto it = index_.constFind(folded);
    // An existing key keeps its first spelling and its position; only the value is replaced, and
    // MaxEntries does not apply.
    if (it != index_.constEnd()) {
        entries_[*it].value = CopyOf(value);
        return;
    }
    if (entries_.size() >= MaxEntries) RaiseRuntimeError(7);
    entries_.push_back(Entry{key, CopyOf(value)});
    index_.insert(folded, entries_.size() - 1);
}

bool PropertyBag::remove(const QString& key) {
    const auto it = index_.constFind(key.toCaseFolded());
    if (it == index_.constEnd()) return false;
    const std::size_t pos = *it;
    index_.erase(it);
    // Erasing shifts every later entry down one place, so each index above pos is decremented:
    // with A, B, C at 0, 1, 2, removing B leaves C at 1.
    entries_.erase(entries_.begin() + std::ptrdiff_t(pos));
    for (auto& i : index_)
        if (i > pos) --i;
    return true;
}

void PropertyBag::clear() {
    entries_.clear();
    index_.clear();
}

bool PropertyBag::sameContent(const PropertyBag& other, QString* difference) const {
    auto differ = [difference](const QString& why) {
        if (difference) *difference = why;
        return false;
    };
    // Only the first difference is reported: the count, then the key spelling at a position, then
    // the value.
    if (entries_.size() != other.entries_.size())
        return differ(
            QStringLiteral("%1 keys against %2").arg(entries_.size()).arg(other.entries_.size()));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& a = entries_[i];
        const Entry& b = other.entries_[i];
        // Keys are compared by exact spelling here, although lookups ignore case.
        if (a.key != b.key)
            return differ(
                QStringLiteral("key %1 is \"%2\" against \"%3\"").arg(i).arg(a.key, b.key));
        if (!SameValue(a.value, b.value))
            return differ(QStringLiteral("\"%1\": %2 against %3")
                              .arg(a.key, Describe(a.value), Describe(b.value)));
    }
    return true;
}

} // namespace vgk
