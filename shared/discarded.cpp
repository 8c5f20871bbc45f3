#include "shared/discarded.h"

#include "platform/forms/msgbox.h"

namespace vgk {

QString DiscardedPropertyMessage(const QString& name, const QStringList& replacements) {
    QString text = name;
    text +=
        QStringLiteral(" property has already been discarded for this new version, please use ");
    const qsizetype n = replacements.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0) text += i == n - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += replacements[i];
    }
    return text;
}

void ShowDiscardedProperty(const QString& name, const QStringList& replacements) {
    MsgBox(DiscardedPropertyMessage(name, replacements), vbOKOnly);
}

} // namespace vgk
