// Style-library files and pages in tests: a file's bytes read and written whole, a value at a
// byte offset, bytes replaced at an offset, and a library page opened in a property sheet on
// one control with its list read and its buttons and items clicked as a user does.
#pragma once

#include "platform/host/property_sheet.h"
#include "shared/library_page.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstring>
#include <memory>
#include <vector>

namespace vgk::test {

// The file's bytes (empty when it cannot be read).
inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file anew with these bytes; false when it cannot.
inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The value of type T stored at a byte offset.
template <class T> T At(const QByteArray& b, int offset) {
    T v;
    std::memcpy(&v, b.constData() + offset, sizeof v);
    return v;
}

// The bytes with those of `hex` written over them from `at` on.
inline QByteArray Patched(QByteArray b, int at, const char* hex) {
    const QByteArray bytes = QByteArray::fromHex(hex);
    b.replace(at, bytes.size(), bytes);
    return b;
}

// A shown property sheet of one page on one control, the active window.
inline std::unique_ptr<PropertySheet> OpenSheet(std::shared_ptr<Dispatchable> control,
                                                const QUuid& page) {
    auto s = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                             std::vector<QUuid>{page});
    s->show();
    QApplication::setActiveWindow(s.get());
    return s;
}

// The descriptions the page lists, in order.
inline QStringList LibraryItems(LibraryPage& p) {
    QStringList out;
    for (int i = 0; i < p.lstLibrary.get_ListCount(); ++i)
        out << p.lstLibrary.List(i);
    return out;
}

inline void Click(CommandButton& b) {
    b.button()->click();
}

// Selects the item and double-clicks it.
inline void DoubleClickItem(LibraryPage& p, int row) {
    QListWidget* list = p.lstLibrary.list();
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
}

} // namespace vgk::test
