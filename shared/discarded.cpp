/*
 * Builds and shows the notice for a property a control no longer supports, and gives the value
 * such a property's getter answers for its type.
 */
#include "shared/discarded.h"

#include "platform/forms/msgbox.h"

namespace vgk {

QString DiscardedPropertyMessage(const QString& name, const QStringList& replacements) {
    QString text = name;
    text += QStringLiteral(" property has already been discarded for this new version");
    if (replacements.isEmpty()) return text;
    text += QStringLiteral(", please use ");
    const qsizetype n = replacements.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Puts a comma between names and " and " before the last one: three names read "A, B and
        // C", and two read "A and B".
        if (i > 0) text += i == n - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += replacements[i];
    }
    return text;
}

void ShowDiscardedProperty(const QString& name, const QStringList& replacements) {
    MsgBox(DiscardedPropertyMessage(name, replacements), vbOKOnly);
}

Variant DiscardedValueOf(VarType type) {
    switch (type) {
    case vbDouble:
        return Variant(0.0);
    case vbBoolean:
        return Variant::fromBoolean(VariantFalse);
    case vbString:
        return Variant(QString());
    case vbObject:
        return Variant(nullptr);
    default:
        // Any other type answers a 32-bit integer 0.
        return Variant(std::int32_t(0));
    }
}

} // namespace vgk
