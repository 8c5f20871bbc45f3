// Snapshots: each drawing test may save its picture as a PNG under the build folder's snapshots/
// (or $VGK_SNAPSHOT_DIR) for a person to look at. Nothing compares them automatically.
#pragma once

#include <QImage>
#include <QString>

namespace vgk::test {

// Writes <dir>/<name>.png and returns the path written (empty on failure).
QString WriteSnapshot(const QImage& image, const QString& name);

} // namespace vgk::test
