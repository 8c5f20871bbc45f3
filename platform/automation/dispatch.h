// Dispatch: late-bound calls by dispatch id or by name through one member table per class.
//
// A class derives from Dispatchable and returns its table (built once, usually a function-local
// static). Each entry binds a dispatch id, a name, a kind and the parameter list to the typed C++
// member that implements it. Calls by name are case-insensitive; named arguments are matched to
// parameter names case-insensitively; arguments are coerced to the declared types; by-reference
// arguments write back into the caller's Variants. Failures throw AutomationError:
//   unknown id, or no entry of the asked kind, or an entry without implementation
//                                           DISP_E_MEMBERNOTFOUND
//   unknown name                            DISP_E_UNKNOWNNAME
//   too many or too few arguments           DISP_E_BADPARAMCOUNT
//   a named argument that names no parameter, or names one already given
//                                           DISP_E_PARAMNOTFOUND
//   an argument that does not convert       DISP_E_TYPEMISMATCH (DISP_E_OVERFLOW out of range)
// Errors raised by the member itself pass through unchanged.
//
// Declaring entries:
//   static const DispatchTable& table() {
//       static const DispatchTable t = [] {
//           DispatchTable t;
//           DispatchBuilder<Trend> b(t);
//           b.method(0x60030123, "AddY", {{"nVarID", vbLong}, {"nYValue", vbDouble}}, vbLong,
//                    [](Trend& s, DispCall& c) { return Variant(s.AddY(c.lng(0), c.dbl(1))); });
//           b.property(0x68030000 + 93, "TrackNum", &Trend::get_TrackNum, &Trend::put_TrackNum);
//           b.property(0x68030000 + 139, "Pause", &Trend::get_Pause, &Trend::put_Pause,
//                      vbBoolean);
//           b.propertyGet(-515, "hWnd", &Trend::get_hWnd);
//           return t;
//       }();
//       return t;
//   }
#pragma once

#include "platform/automation/errors.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace vgk {

class StdFont;
class StdPicture;

// Well-known dispatch ids.
inline constexpr std::int32_t DISPID_VALUE = 0;
inline constexpr std::int32_t DISPID_UNKNOWN = -1;
inline constexpr std::int32_t DISPID_PROPERTYPUT = -3;
inline constexpr std::int32_t DISPID_BACKCOLOR = -501;
inline constexpr std::int32_t DISPID_FONT = -512;
inline constexpr std::int32_t DISPID_ENABLED = -514;
inline constexpr std::int32_t DISPID_HWND = -515;
inline constexpr std::int32_t DISPID_MOUSEPOINTER = -521;
inline constexpr std::int32_t DISPID_MOUSEICON = -522;
inline constexpr std::int32_t DISPID_REFRESH = -550;
inline constexpr std::int32_t DISPID_ABOUTBOX = -552;

// The kind of an entry; a call passes a mask (Method | PropertyGet, as late binding does).
enum class DispKind : std::uint8_t {
    Method = 1,
    PropertyGet = 2,
    PropertyPut = 4,
    PropertyPutRef = 8,
};
constexpr DispKind operator|(DispKind a, DispKind b) {
    return DispKind(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool HasKind(DispKind mask, DispKind k) {
    return (std::uint8_t(mask) & std::uint8_t(k)) != 0;
}

struct DispParam {
    QString name;
    VarType type = vbVariant; // vbVariant takes any value unchanged
    bool byRef = false;
    bool optional = false; // a missing optional argument arrives as Variant::missing()
};

class Dispatchable;
class DispCall;

// The implementation of an entry; `self` is the object called.
using DispImpl = std::function<Variant(Dispatchable& self, DispCall& call)>;

struct DispEntry {
    std::int32_t id = 0;
    QString name;
    DispKind kind = DispKind::Method;
    // Method parameters; for PropertyPut/PutRef the assigned value is not listed here: it is
    // the call's last positional argument, coerced to `type`.
    std::vector<DispParam> params;
    VarType type = vbEmpty; // result (method, get) or value (put); vbEmpty: no result
    bool readOnly = false;  // a get without a put
    bool valueInOut = false; // a put whose value is declared in/out (by reference)
    QString typeName;       // a finer type for pages: "OLE_COLOR", "StdFont", "StdPicture", ...
    DispImpl impl;          // empty: declared only, calls answer DISP_E_MEMBERNOTFOUND
};

// A property as type information shows it: get and put entries merged.
struct DispPropertyInfo {
    std::int32_t id = 0;
    QString name;
    VarType type = vbVariant;
    QString typeName;
    bool canGet = false;
    bool canPut = false;
    bool canPutRef = false;
    bool putValueInOut = false; // the put declares its value in/out
};

// A named argument of a call; writes to a by-reference parameter reach `value`.
struct NamedArg {
    QString name;
    Variant value;
};

class DispatchTable {
public:
    DispatchTable() = default;

    // Adds an entry (same id and kind twice: the later one replaces the former).
    DispEntry& add(DispEntry entry);

    const std::vector<DispEntry>& entries() const noexcept { return entries_; }
    // The entry of that id whose kind is in the mask, preferring Method, then PropertyGet,
    // PropertyPut, PropertyPutRef; nullptr when none.
    const DispEntry* find(std::int32_t id, DispKind mask) const;
    const DispEntry* findByName(const QString& name, DispKind mask) const;
    std::optional<std::int32_t> idOfName(const QString& name) const;
    // The name of an id (any kind), or empty.
    QString nameOfId(std::int32_t id) const;
    // Properties in the order their first entry was declared.
    std::vector<DispPropertyInfo> properties() const;
    std::optional<DispPropertyInfo> property(const QString& name) const;
    // Methods in declaration order.
    std::vector<const DispEntry*> methods() const;
    // Entries declared but not bound to an implementation (calls answer DISP_E_MEMBERNOTFOUND),
    // in declaration order.
    std::vector<const DispEntry*> unbound() const;

private:
    std::vector<DispEntry> entries_;
    QHash<QString, std::int32_t> ids_;           // case-folded name -> id
    QHash<std::int32_t, std::vector<int>> byId_; // id -> entry indexes
};

// The arguments of one call, in parameter order, already coerced to the declared types. For a
// property put, value() is the assigned value.
class DispCall {
public:
    std::size_t count() const noexcept { return args_.size(); }
    Variant& operator[](std::size_t i);
    Variant& arg(std::size_t i) { return (*this)[i]; }
    bool isMissing(std::size_t i) const;

    std::int32_t lng(std::size_t i) { return arg(i).toLong(); }
    std::int16_t integer(std::size_t i) { return arg(i).toInteger(); }
    double dbl(std::size_t i) { return arg(i).toDouble(); }
    float sng(std::size_t i) { return arg(i).toSingle(); }
    bool boolean(std::size_t i) { return arg(i).toBool(); }
    QString str(std::size_t i) { return arg(i).toString(); }

    Variant& value();
    bool hasValue() const noexcept { return value_ != nullptr; }

    DispCall() = default;
    DispCall(std::vector<Variant*> args, Variant* value) : args_(std::move(args)), value_(value) {}

private:
    std::vector<Variant*> args_;
    Variant* value_ = nullptr;
};

class Dispatchable {
public:
    virtual ~Dispatchable();
    virtual const DispatchTable& dispatchTable() const = 0;
    // The class name as TypeName shows it ("StdFont", "Trend").
    virtual QString className() const { return QStringLiteral("Object"); }

    // Positional arguments in parameter order; by-reference writes reach args' elements.
    Variant invoke(std::int32_t id, DispKind kind, std::span<Variant> args = {});
    Variant invoke(std::int32_t id, DispKind kind, std::span<Variant> args,
                   std::span<NamedArg> named);
    Variant invokeByName(const QString& name, DispKind kind, std::span<Variant> args = {},
                         std::span<NamedArg> named = {});
    // The id of a member name (case-insensitive); DISP_E_UNKNOWNNAME when unknown.
    std::int32_t idOfName(const QString& name) const;

    // Property access by name, as pages do.
    Variant getProperty(const QString& name);
    void putProperty(const QString& name, Variant value);
    void putRefProperty(const QString& name, Variant value);
};

// Conversions between typed members and Variants, used by the table builders and event helpers.
// `as` refines the type: an std::int16_t member stored as vbBoolean keeps its raw value, a double
// as vbDate is a Date.
template <class V> struct DispTypeOf { static constexpr VarType value = vbVariant; };
template <> struct DispTypeOf<std::int16_t> { static constexpr VarType value = vbInteger; };
template <> struct DispTypeOf<std::int32_t> { static constexpr VarType value = vbLong; };
template <> struct DispTypeOf<std::uint32_t> { static constexpr VarType value = vbLong; };
template <> struct DispTypeOf<std::uint8_t> { static constexpr VarType value = vbByte; };
template <> struct DispTypeOf<float> { static constexpr VarType value = vbSingle; };
template <> struct DispTypeOf<double> { static constexpr VarType value = vbDouble; };
template <> struct DispTypeOf<bool> { static constexpr VarType value = vbBoolean; };
template <> struct DispTypeOf<QString> { static constexpr VarType value = vbString; };
template <> struct DispTypeOf<std::shared_ptr<StdFont>> {
    static constexpr VarType value = vbObject;
};
template <> struct DispTypeOf<std::shared_ptr<StdPicture>> {
    static constexpr VarType value = vbObject;
};
template <> struct DispTypeOf<std::shared_ptr<Dispatchable>> {
    static constexpr VarType value = vbObject;
};

template <class V> Variant ToVariantAs(const V& v, VarType as) {
    if constexpr (std::is_same_v<V, Variant>) {
        return as == vbVariant ? v : v.changeType(as);
    } else if constexpr (std::is_same_v<V, std::uint32_t>) {
        return Variant(std::int32_t(v)); // colours and handles travel as Long bits
    } else if constexpr (std::is_same_v<V, std::int16_t>) {
        return as == vbBoolean ? Variant::fromBoolean(v) : Variant(v);
    } else if constexpr (std::is_same_v<V, double>) {
        return as == vbDate ? Variant::fromDate(v) : Variant(v);
    } else if constexpr (std::is_same_v<V, std::shared_ptr<StdFont>> ||
                         std::is_same_v<V, std::shared_ptr<StdPicture>>) {
        return Variant(std::shared_ptr<Dispatchable>(v));
    } else {
        return Variant(v);
    }
}

// Defined in dispatch.cpp for the object types.
std::shared_ptr<StdFont> VariantToFont(const Variant& v);       // Type mismatch when not a font
std::shared_ptr<StdPicture> VariantToPicture(const Variant& v); // Type mismatch when not a picture

template <class V> V FromVariantAs(const Variant& v, VarType as) {
    if constexpr (std::is_same_v<V, Variant>) {
        return as == vbVariant ? v : v.changeType(as);
    } else if constexpr (std::is_same_v<V, std::int16_t>) {
        return as == vbBoolean ? v.toBoolean() : v.toInteger();
    } else if constexpr (std::is_same_v<V, std::int32_t>) {
        return v.toLong();
    } else if constexpr (std::is_same_v<V, std::uint32_t>) {
        // A Long carries colours bit for bit; a positive Double above the Long range (an OLE
        // colour written as &H8000000F& in a host) is taken as unsigned.
        if (v.type() == vbDouble || v.type() == vbSingle || v.type() == vbCurrency) {
            double d = v.toDouble();
            if (d >= 2147483648.0 && d < 4294967296.0) return std::uint32_t(std::int64_t(d));
        }
        return std::uint32_t(v.toLong());
    } else if constexpr (std::is_same_v<V, std::uint8_t>) {
        return v.toByte();
    } else if constexpr (std::is_same_v<V, float>) {
        return v.toSingle();
    } else if constexpr (std::is_same_v<V, double>) {
        return as == vbDate ? v.toDate() : v.toDouble();
    } else if constexpr (std::is_same_v<V, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<V, QString>) {
        return v.toString();
    } else if constexpr (std::is_same_v<V, std::shared_ptr<StdFont>>) {
        return VariantToFont(v);
    } else if constexpr (std::is_same_v<V, std::shared_ptr<StdPicture>>) {
        return VariantToPicture(v);
    } else if constexpr (std::is_same_v<V, std::shared_ptr<Dispatchable>>) {
        return v.toObject();
    } else {
        static_assert(!sizeof(V), "no Variant conversion for this member type");
    }
}

// The value type a setter takes: the parameter of a member function, else `Fallback`.
template <class S, class Fallback> struct DispSetterArg { using type = Fallback; };
template <class C, class R, class A, class F> struct DispSetterArg<R (C::*)(A), F> {
    using type = std::decay_t<A>;
};
template <class C, class R, class A, class F> struct DispSetterArg<R (C::*)(A) noexcept, F> {
    using type = std::decay_t<A>;
};

// Builds the entries of class T into a table.
template <class T> class DispatchBuilder {
public:
    explicit DispatchBuilder(DispatchTable& table) : table_(table) {}

    using Fn = std::function<Variant(T&, DispCall&)>;

    DispEntry& method(std::int32_t id, const QString& name, std::vector<DispParam> params,
                      VarType result, Fn fn) {
        DispEntry e;
        e.id = id;
        e.name = name;
        e.kind = DispKind::Method;
        e.params = std::move(params);
        e.type = result;
        e.impl = wrap(std::move(fn));
        return table_.add(std::move(e));
    }

    DispEntry& get(std::int32_t id, const QString& name, VarType type, Fn fn,
                   const QString& typeName = {}) {
        DispEntry e;
        e.id = id;
        e.name = name;
        e.kind = DispKind::PropertyGet;
        e.type = type;
        e.typeName = typeName;
        e.impl = wrap(std::move(fn));
        return table_.add(std::move(e));
    }

    // fn receives the call; the assigned value is call.value(), coerced to `type`.
    DispEntry& put(std::int32_t id, const QString& name, VarType type, Fn fn,
                   const QString& typeName = {}, DispKind kind = DispKind::PropertyPut) {
        DispEntry e;
        e.id = id;
        e.name = name;
        e.kind = kind;
        e.type = type;
        e.typeName = typeName;
        e.impl = wrap(std::move(fn));
        return table_.add(std::move(e));
    }

    // A get + put pair bound to member functions; the type follows the getter's result unless
    // `as` says otherwise (vbBoolean for a 16-bit Boolean, vbDate for a double Date). The setter
    // receives the value converted to its own parameter type.
    template <class G, class S>
    void property(std::int32_t id, const QString& name, G getter, S setter, VarType as = vbEmpty,
                  const QString& typeName = {}) {
        using V = std::decay_t<std::invoke_result_t<G, T&>>;
        using A = typename DispSetterArg<S, V>::type;
        const VarType type = as == vbEmpty ? DispTypeOf<V>::value : as;
        getEntry<V>(id, name, getter, type, typeName, false);
        put(
            id, name, type,
            [setter, type](T& self, DispCall& c) {
                std::invoke(setter, self, FromVariantAs<A>(c.value(), type));
                return Variant();
            },
            typeName);
    }

    // A read-only property (get only).
    template <class G>
    void propertyGet(std::int32_t id, const QString& name, G getter, VarType as = vbEmpty,
                     const QString& typeName = {}) {
        using V = std::decay_t<std::invoke_result_t<G, T&>>;
        const VarType type = as == vbEmpty ? DispTypeOf<V>::value : as;
        getEntry<V>(id, name, getter, type, typeName, true);
    }

    // An object property read by get and set by reference (Set x.Font = f).
    template <class G, class S>
    void propertyRef(std::int32_t id, const QString& name, G getter, S setter,
                     const QString& typeName = {}) {
        using V = std::decay_t<std::invoke_result_t<G, T&>>;
        using A = typename DispSetterArg<S, V>::type;
        getEntry<V>(id, name, getter, vbObject, typeName, false);
        put(
            id, name, vbObject,
            [setter](T& self, DispCall& c) {
                std::invoke(setter, self, FromVariantAs<A>(c.value(), vbObject));
                return Variant();
            },
            typeName, DispKind::PropertyPutRef);
    }

    // An entry that is declared but not implemented: its calls answer DISP_E_MEMBERNOTFOUND.
    DispEntry& declare(std::int32_t id, const QString& name, DispKind kind, VarType type,
                       std::vector<DispParam> params = {}, bool readOnly = false) {
        DispEntry e;
        e.id = id;
        e.name = name;
        e.kind = kind;
        e.type = type;
        e.params = std::move(params);
        e.readOnly = readOnly;
        return table_.add(std::move(e));
    }

    // Declares a block of properties, get and put each, at ids base + 0, base + 1, ... in the
    // order given. Until a binding (property(), BindProperty() ...) replaces an entry, calls to it
    // answer DISP_E_MEMBERNOTFOUND; type information lists every name from the start.
    void declareProperties(std::int32_t base, std::initializer_list<const char*> names,
                           VarType type = vbLong) {
        std::int32_t id = base;
        for (const char* name : names) {
            const QString n = QString::fromLatin1(name);
            declare(id, n, DispKind::PropertyGet, type);
            declare(id, n, DispKind::PropertyPut, type);
            ++id;
        }
    }

    DispatchTable& table() { return table_; }

private:
    static DispImpl wrap(Fn fn) {
        if (!fn) return {};
        return [fn = std::move(fn)](Dispatchable& self, DispCall& c) {
            return fn(static_cast<T&>(self), c);
        };
    }

    template <class V, class G>
    void getEntry(std::int32_t id, const QString& name, G getter, VarType type,
                  const QString& typeName, bool readOnly) {
        get(
            id, name, type,
            [getter, type](T& self, DispCall&) {
                return ToVariantAs<V>(std::invoke(getter, self), type);
            },
            typeName)
            .readOnly = readOnly;
    }

    DispatchTable& table_;
};

} // namespace vgk
