/*
 * Formats class GUIDs in one fixed spelling, parses the two plain spellings back, and checks
 * ProgIDs against the registry's rules.
 */
#include "platform/control/class_identity.h"

namespace vgk {

QString GuidString(const QUuid& id) {
    return id.toString(QUuid::WithBraces).toUpper();
}

QUuid ParseGuid(const QString& text) {
    const QString t = text.trimmed();
    // Only the two plain spellings: 36 characters, or 38 with braces.
    if (t.size() != 36 && t.size() != 38) return {};
    if (t.size() == 38 && (t.front() != QLatin1Char('{') || t.back() != QLatin1Char('}')))
        return {};
    // QUuid::fromString is always given the braced form here.
    return QUuid::fromString(t.size() == 38 ? t : QLatin1Char('{') + t + QLatin1Char('}'));
}

bool IsValidProgId(const QString& progId) {
    // "vgkTrend.Trend" passes; "2Trend" and ".Trend" fail on the first character, and any
    // non-ASCII letter fails.
    if (progId.isEmpty() || progId.size() > 39) return false;
    const char16_t first = progId[0].unicode();
    if (first == '.' || (first >= '0' && first <= '9')) return false;
    for (QChar c : progId) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.';
        if (!ok) return false;
    }
    return true;
}

} // namespace vgk
