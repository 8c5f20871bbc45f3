/*
 * Decides whether a picture path names an existing file, using the file test the item list chose.
 */
#include "shared/item_list.h"

#include "shared/frame.h" // RegularFileExists

#include <QFileInfo>

namespace vgk::schema {

bool NormalFileExists(const QString& path) {
    const QFileInfo info(path);
    // A folder or a hidden file counts as missing.
    return info.exists() && info.isFile() && !info.isHidden();
}

bool PictureFileExists(const QString& path, FileTest test) {
    return test == FileTest::Normal ? NormalFileExists(path) : RegularFileExists(path);
}

} // namespace vgk::schema
