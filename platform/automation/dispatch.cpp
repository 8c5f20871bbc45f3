/*
 * Holds the member tables behind late-bound calls and carries out those calls. DispatchTable keeps
 * its entries in a vector with two indexes: a case-folded name that maps to an id, and an id that
 * maps to the positions of its entries. invoke finds an entry by id and kind mask and takes the
 * assigned value off the end for puts. It then matches positional and named arguments to the
 * declared parameters and coerces mismatched ones into temporaries. Finally it runs the
 * implementation and copies coerced by-reference temporaries back into the caller's Variants.
 */
#include "platform/automation/dispatch.h"

#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"

#include <array>

namespace vgk {

namespace {

// Case folding lets "AddY" and "addy" reach the same id, both when indexing in add and when
// looking up in idOfName.
QString Key(const QString& name) {
    return name.toCaseFolded();
}

// The fixed order in which find tries kinds, so a Method | PropertyGet mask on an id that has both
// returns the method.
constexpr std::array<DispKind, 4> kKindOrder = {DispKind::Method, DispKind::PropertyGet,
                                                DispKind::PropertyPut, DispKind::PropertyPutRef};

bool IsPut(DispKind k) {
    return k == DispKind::PropertyPut || k == DispKind::PropertyPutRef;
}

// Coerces an argument to a declared type; a failed conversion becomes the dispatch error.
Variant Coerce(const Variant& v, VarType type) {
    try {
        // An object parameter accepts only objects or Empty; any other value fails here rather
        // than being passed to changeType.
        if (type == vbObject && !v.isObject() && !v.isEmpty()) RaiseHResult(DISP_E_TYPEMISMATCH);
        return v.changeType(type);
    } catch (const AutomationError& e) {
        // Errors that are not runtime errors propagate unchanged; runtime error 6 maps to
        // DISP_E_OVERFLOW and every other runtime error maps to DISP_E_TYPEMISMATCH.
        if (!e.isRuntimeError()) throw;
        RaiseHResult(e.number() == 6 ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH);
    }
}

bool NeedsCoercion(const Variant& v, VarType type) {
    // Any other declared type coerces whenever the stored type differs, even when the value would
    // convert losslessly.
    if (type == vbVariant || type == vbEmpty) return false;
    return v.varType() != type;
}

} // namespace

DispEntry& DispatchTable::add(DispEntry entry) {
    const QString key = Key(entry.name);
    // The first entry to use a name fixes its id; a later entry with the same name but another id
    // leaves the mapping alone, and empty names are never indexed.
    if (!key.isEmpty() && !ids_.contains(key)) ids_.insert(key, entry.id);
    auto& list = byId_[entry.id];
    // The same id and kind replaces the entry in place, so the indexes stored in byId_ stay valid.
    for (int index : list) {
        if (entries_[std::size_t(index)].kind == entry.kind) {
            // An implementation bound later keeps the in/out value its declaration gave.
            entry.valueInOut = entry.valueInOut || entries_[std::size_t(index)].valueInOut;
            entries_[std::size_t(index)] = std::move(entry);
            return entries_[std::size_t(index)];
        }
    }
    // The index is recorded before push_back, so it equals the new element's position.
    list.push_back(int(entries_.size()));
    entries_.push_back(std::move(entry));
    // The reference stays valid only until the next add, because the vector may reallocate.
    return entries_.back();
}

const DispEntry* DispatchTable::find(std::int32_t id, DispKind mask) const {
    const auto it = byId_.constFind(id);
    if (it == byId_.constEnd()) return nullptr;
    for (DispKind k : kKindOrder) {
        if (!HasKind(mask, k)) continue;
        for (int index : *it)
            if (entries_[std::size_t(index)].kind == k) return &entries_[std::size_t(index)];
    }
    return nullptr;
}

const DispEntry* DispatchTable::findByName(const QString& name, DispKind mask) const {
    const auto id = idOfName(name);
    return id ? find(*id, mask) : nullptr;
}

std::optional<std::int32_t> DispatchTable::idOfName(const QString& name) const {
    const auto it = ids_.constFind(Key(name));
    if (it == ids_.constEnd()) return std::nullopt;
    return *it;
}

QString DispatchTable::nameOfId(std::int32_t id) const {
    const auto it = byId_.constFind(id);
    // Returns the name of whichever entry was added first for the id, whatever its kind.
    if (it == byId_.constEnd() || it->empty()) return {};
    return entries_[std::size_t(it->front())].name;
}

std::vector<DispPropertyInfo> DispatchTable::properties() const {
    std::vector<DispPropertyInfo> out;
    // Maps an id to its record's position in out, so that the get, put and put-by-reference
    // entries of one id merge into a single record.
    QHash<std::int32_t, std::size_t> at;
    for (const DispEntry& e : entries_) {
        if (e.kind == DispKind::Method) continue;
        auto it = at.find(e.id);
        if (it == at.end()) {
            DispPropertyInfo p;
            p.id = e.id;
            p.name = e.name;
            // Starts from the first entry's type; a later getter overrides it.
            p.type = e.type;
            p.typeName = e.typeName;
            it = at.insert(e.id, out.size());
            out.push_back(p);
        }
        DispPropertyInfo& p = out[*it];
        if (e.kind == DispKind::PropertyGet) {
            p.canGet = true;
            p.type = e.type; // the getter's type wins
            if (!e.typeName.isEmpty()) p.typeName = e.typeName;
        } else if (e.kind == DispKind::PropertyPut) {
            p.canPut = true;
            p.putValueInOut = e.valueInOut;
        } else {
            p.canPutRef = true;
        }
    }
    return out;
}

// Rebuilds the whole property list on each call and then scans it linearly.
std::optional<DispPropertyInfo> DispatchTable::property(const QString& name) const {
    const auto id = idOfName(name);
    if (!id) return std::nullopt;
    for (const DispPropertyInfo& p : properties())
        if (p.id == *id) return p;
    return std::nullopt;
}

std::vector<const DispEntry*> DispatchTable::methods() const {
    std::vector<const DispEntry*> out;
    for (const DispEntry& e : entries_)
        if (e.kind == DispKind::Method) out.push_back(&e);
    return out;
}

Variant& DispCall::operator[](std::size_t i) {
    // An index past the end, or an unbound slot, raises DISP_E_BADPARAMCOUNT instead of reading
    // out of range.
    if (i >= args_.size() || !args_[i]) RaiseHResult(DISP_E_BADPARAMCOUNT);
    return *args_[i];
}

bool DispCall::isMissing(std::size_t i) const {
    return i >= args_.size() || !args_[i] || args_[i]->isMissing();
}

Variant& DispCall::value() {
    // value_ is null for anything other than a put, so value() fails on methods and gets.
    if (!value_) RaiseHResult(DISP_E_BADPARAMCOUNT);
    return *value_;
}

Dispatchable::~Dispatchable() = default;

Variant Dispatchable::invoke(std::int32_t id, DispKind kind, std::span<Variant> args) {
    return invoke(id, kind, args, {});
}

Variant Dispatchable::invoke(std::int32_t id, DispKind kind, std::span<Variant> args,
                             std::span<NamedArg> named) {
    const DispatchTable& table = dispatchTable();
    const DispEntry* e = table.find(id, kind);
    // An object assigned without Set reaches a property that only takes references.
    if (!e && HasKind(kind, DispKind::PropertyPut) && !args.empty() && args.back().isObject())
        e = table.find(id, DispKind::PropertyPutRef);
    if (!e || !e->impl) RaiseHResult(DISP_E_MEMBERNOTFOUND);

    const bool put = IsPut(e->kind);
    std::size_t positional = args.size();
    Variant* value = nullptr;
    if (put) {
        // For a put, the last argument is the assigned value and does not count as a parameter.
        if (args.empty()) RaiseHResult(DISP_E_BADPARAMCOUNT);
        value = &args.back();
        --positional;
    }
    const std::vector<DispParam>& params = e->params;
    if (positional > params.size()) RaiseHResult(DISP_E_BADPARAMCOUNT);

    std::vector<Variant*> given(params.size(), nullptr);
    for (std::size_t i = 0; i < positional; ++i)
        given[i] = &args[i];
    for (NamedArg& n : named) {
        std::size_t index = params.size();
        for (std::size_t p = 0; p < params.size(); ++p) {
            if (params[p].name.compare(n.name, Qt::CaseInsensitive) == 0) {
                index = p;
                break;
            }
        }
        // Raises DISP_E_PARAMNOTFOUND both for an unknown name and for a parameter already filled
        // positionally or by an earlier named argument.
        if (index == params.size() || given[index]) RaiseHResult(DISP_E_PARAMNOTFOUND);
        given[index] = &n.value;
    }

    // Temporaries for missing optionals and coerced values; reserved so pointers stay put.
    std::vector<Variant> temps;
    // There is at most one temporary per parameter plus one for the put value, so push_back never
    // reallocates. For example, three coerced parameters and a coerced value make four
    // temporaries, within the reserve.
    temps.reserve(params.size() + 1);
    struct WriteBack {
        Variant* caller;
        Variant* temp;
    };
    std::vector<WriteBack> writeBacks;
    std::vector<Variant*> bound(params.size(), nullptr);
    for (std::size_t p = 0; p < params.size(); ++p) {
        Variant* arg = given[p];
        if (!arg || arg->isMissing()) {
            if (!params[p].optional)
                RaiseHResult(named.empty() ? DISP_E_BADPARAMCOUNT : DISP_E_PARAMNOTOPTIONAL);
            temps.push_back(Variant::missing());
            bound[p] = &temps.back();
            continue;
        }
        if (!NeedsCoercion(*arg, params[p].type)) {
            bound[p] = arg; // by reference or not, the member sees the caller's own Variant
            continue;
        }
        temps.push_back(Coerce(*arg, params[p].type));
        bound[p] = &temps.back();
        // The caller receives the temporary's final value, which is in the declared type and not
        // the caller's original type.
        if (params[p].byRef) writeBacks.push_back({arg, &temps.back()});
    }
    Variant* boundValue = value;
    // The coerced put value is never written back to the caller.
    if (value && NeedsCoercion(*value, e->type)) {
        temps.push_back(Coerce(*value, e->type));
        boundValue = &temps.back();
    }

    DispCall call(std::move(bound), boundValue);
    // The destructor copies values back even when the implementation throws.
    struct Guard {
        std::vector<WriteBack>& list;
        ~Guard() {
            for (WriteBack& w : list)
                *w.caller = *w.temp;
        }
    } guard{writeBacks};
    Variant result = e->impl(*this, call);
    // Puts always answer Empty, whatever the implementation returned.
    if (put) return Variant();
    return result;
}

Variant Dispatchable::invokeByName(const QString& name, DispKind kind, std::span<Variant> args,
                                   std::span<NamedArg> named) {
    // idOfName raises DISP_E_UNKNOWNNAME before any lookup by kind takes place.
    return invoke(idOfName(name), kind, args, named);
}

std::int32_t Dispatchable::idOfName(const QString& name) const {
    const auto id = dispatchTable().idOfName(name);
    if (!id) RaiseHResult(DISP_E_UNKNOWNNAME);
    return *id;
}

Variant Dispatchable::getProperty(const QString& name) {
    return invokeByName(name, DispKind::PropertyGet);
}

void Dispatchable::putProperty(const QString& name, Variant value) {
    invokeByName(name, DispKind::PropertyPut, std::span<Variant>(&value, 1));
}

void Dispatchable::putRefProperty(const QString& name, Variant value) {
    invokeByName(name, DispKind::PropertyPutRef, std::span<Variant>(&value, 1));
}

std::shared_ptr<StdFont> VariantToFont(const Variant& v) {
    const auto object = v.toObject();
    // Null or non-object values give nullptr; an object of another class raises the type-mismatch
    // runtime error.
    if (!object) return nullptr;
    auto font = std::dynamic_pointer_cast<StdFont>(object);
    if (!font) RaiseRuntimeError(13);
    return font;
}

std::shared_ptr<StdPicture> VariantToPicture(const Variant& v) {
    const auto object = v.toObject();
    if (!object) return nullptr;
    auto picture = std::dynamic_pointer_cast<StdPicture>(object);
    if (!picture) RaiseRuntimeError(13);
    return picture;
}

std::vector<const DispEntry*> DispatchTable::unbound() const {
    std::vector<const DispEntry*> out;
    for (const DispEntry& e : entries_)
        if (!e.impl) out.push_back(&e);
    return out;
}

} // namespace vgk
