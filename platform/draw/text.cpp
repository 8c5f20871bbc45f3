// Images from files, font families through the substitution table, fonts.
#include "platform/draw/draw.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/picture_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

namespace vgk {

// ---- Image ----------------------------------------------------------------------------------

std::unique_ptr<Image> Image::fromFile(const QString& path, std::int64_t limit) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) return nullptr;
    if (info.size() > MaxPictureFileBytes) return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes;
    if (!ReadPictureFile(file, MaxPictureFileBytes, bytes)) return nullptr;
    static const std::array<QByteArray, 6> formats{"bmp", "jpeg", "jpg", "png", "gif", "ico"};
    limit = std::min(limit, MaxPictureBytes);
    const QImage decoded = DecodePictureBytes(bytes, nullptr, formats, limit).image;
    if (decoded.isNull()) return nullptr;
    QImage img = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (img.isNull() || std::int64_t(img.sizeInBytes()) > limit) return nullptr;
    return std::make_unique<Image>(std::move(img));
}

// ---- FontFamily -----------------------------------------------------------------------------

namespace {

struct Substitute {
    const char16_t* name;
    std::array<const char*, 3> candidates; // installed families to use, first found wins
};

// Windows family names that hosts use, and the metric-compatible families installed here.
const Substitute kSubstitutes[] = {
    {u"Arial", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {u"Helvetica", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {u"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {u"Microsoft Sans Serif", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {u"Tahoma", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {u"Verdana", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {u"Times New Roman", {"Liberation Serif", "DejaVu Serif", nullptr}},
    {u"Courier New", {"Liberation Mono", "DejaVu Sans Mono", nullptr}},
    {u"SimSun", {"AR PL UMing CN", "AR PL UMing", "WenQuanYi Zen Hei"}},
    {u"宋体", {"AR PL UMing CN", "AR PL UMing", "WenQuanYi Zen Hei"}},
    {u"NSimSun", {"AR PL UMing CN", "AR PL UMing", "WenQuanYi Zen Hei"}},
    {u"新宋体", {"AR PL UMing CN", "AR PL UMing", "WenQuanYi Zen Hei"}},
    {u"SimHei", {"WenQuanYi Zen Hei", "AR PL UMing CN", nullptr}},
    {u"黑体", {"WenQuanYi Zen Hei", "AR PL UMing CN", nullptr}},
    {u"Microsoft YaHei", {"WenQuanYi Zen Hei", "AR PL UMing CN", nullptr}},
    {u"微软雅黑", {"WenQuanYi Zen Hei", "AR PL UMing CN", nullptr}},
};

// The installed family of that name (any case), or an empty string. A candidate may also name
// the start of a family ("AR PL UMing" for whichever variant is installed).
QString installedFamily(const QString& name, bool prefix) {
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    if (prefix)
        for (const QString& f : families)
            if (f.startsWith(name, Qt::CaseInsensitive)) return f;
    return {};
}

QString resolveFamily(const QString& name) {
    for (const Substitute& s : kSubstitutes) {
        if (name.compare(QString::fromUtf16(s.name), Qt::CaseInsensitive) != 0) continue;
        for (const char* c : s.candidates) {
            if (!c) break;
            const QString found = installedFamily(QString::fromUtf8(c), true);
            if (!found.isEmpty()) return found;
        }
        // Not installed: fontconfig still finds a stand-in for the first choice.
        return QString::fromUtf8(s.candidates[0]);
    }
    return installedFamily(name, false);
}

} // namespace

namespace {

std::atomic<std::uint64_t> fontGeneration{0};

// Counts the application's font database changes from the first question on (one watch per
// application object).
void WatchFontDatabase() {
    static std::atomic<QGuiApplication*> seen{nullptr};
    QGuiApplication* app = qGuiApp;
    if (!app || seen.load(std::memory_order_acquire) == app) return;
    static std::mutex m;
    static QPointer<QGuiApplication> watched;
    const std::lock_guard lock(m);
    if (watched == app) return;
    watched = app;
    QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [] { ++fontGeneration; });
    seen.store(app, std::memory_order_release);
}

} // namespace

std::uint64_t FontFamily::databaseGeneration() {
    WatchFontDatabase();
    return fontGeneration.load();
}

std::unique_ptr<FontFamily> FontFamily::fromName(const QString& name) {
    const QString key = name.trimmed();
    if (key.isEmpty()) return nullptr;
    // Text is drawn and measured per call with a new family each time: remember the answers
    // while the installed fonts stay as they are.
    thread_local QHash<QString, QString> cache;
    thread_local std::uint64_t cachedAt = 0;
    if (const std::uint64_t now = databaseGeneration(); now != cachedAt) {
        cache.clear();
        cachedAt = now;
    }
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, resolveFamily(key));
    if (it->isEmpty()) return nullptr;
    auto f = std::make_unique<FontFamily>();
    f->name_ = name;
    f->qt_ = *it;
    return f;
}

// ---- Font -----------------------------------------------------------------------------------

Font::Font(const FontFamily& family, float points, int style)
    : points_(points), style_(style), family_(family.name()) {
    valid_ = std::isfinite(points) && points > 0 && points < 16384;
    font_.setFamilies({family.qtFamily()});
    if (valid_) font_.setPointSizeF(points); // at 96 dpi: points * 96 / 72 pixels
    font_.setBold(style & FontStyleBold);
    font_.setItalic(style & FontStyleItalic);
    font_.setUnderline(style & FontStyleUnderline);
    font_.setStrikeOut(style & FontStyleStrikeout);
}

} // namespace vgk
