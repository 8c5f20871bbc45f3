/*
 * Saves an image as a PNG in $VGK_SNAPSHOT_DIR, or in ./snapshots when that is unset or empty,
 * creating the folder first.
 */
#include "tests/support/snapshot.h"

#include <QDir>

#include <cstdlib>

namespace vgk::test {

QString WriteSnapshot(const QImage& image, const QString& name) {
    const char* env = std::getenv("VGK_SNAPSHOT_DIR");
    const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/snapshots";
    if (!QDir().mkpath(dir)) return {};
    QString safe = name;
    // Slashes become underscores, so a name like "Suite/Case" stays one file in that folder.
    safe.replace('/', '_');
    const QString path = dir + "/" + safe + ".png";
    return image.save(path, "PNG") ? path : QString();
}

} // namespace vgk::test
