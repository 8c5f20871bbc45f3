/*
 * Registers with Qt an in-memory copy of the installed Liberation Sans regular font, with its
 * family name overwritten by the given one of equal length.
 */
#include "tests/support/font_files.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>

namespace vgk::test {

namespace {

// Writes each UTF-16 code unit high byte first, the byte order used for the name table's UTF-16
// strings.
QByteArray Utf16BigEndian(const QString& s) {
    QByteArray out;
    for (const QChar c : s) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

} // namespace

bool AddRenamedSansFamily(const QString& family) {
    const QString original = QStringLiteral("Liberation Sans");
    // A name of another length would shift the file's byte offsets.
    if (family.size() != original.size()) return false;
    QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    // The name table holds the family in both encodings; the lengths stay as they were.
    bytes.replace(original.toLatin1(), family.toLatin1());
    bytes.replace(Utf16BigEndian(original), Utf16BigEndian(family));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    // The font counts as registered only if Qt also lists the new family name.
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

} // namespace vgk::test
