#include "shared/library_file.h"

#include "platform/runtime/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vgk {

namespace {

// A library larger than this is not read (no preset comes near it).
constexpr qint64 MaxLibraryFileBytes = qint64(256) << 20;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString Reason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// The folder part of a path ("." for a bare name).
QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

// Reads a whole regular file; false with errno's reason when it cannot.
enum class Slurp { Ok, Missing, Failed };
Slurp ReadWhole(const QString& path, QByteArray& out, QString& reason) {
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Slurp::Missing;
        reason = Reason(errno);
        return Slurp::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = Reason(errno);
        ::close(fd);
        return Slurp::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Slurp::Missing;
    }
    if (st.st_size > MaxLibraryFileBytes) {
        reason = Reason(EFBIG);
        ::close(fd);
        return Slurp::Failed;
    }
    out.clear();
    out.reserve(qsizetype(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = Reason(errno);
            ::close(fd);
            return Slurp::Failed;
        }
        if (n == 0) break;
        if (out.size() + n > MaxLibraryFileBytes) {
            reason = Reason(EFBIG);
            ::close(fd);
            return Slurp::Failed;
        }
        out.append(buf, n);
    }
    ::close(fd);
    return Slurp::Ok;
}

// Decodes entries from byte 80 on; stops after the one `stopAt` accepts (when given).
LibraryStatus ScanEntries(const QByteArray& file, const LibraryKind& kind,
                          std::vector<LibraryEntryBytes>& entries,
                          const std::function<bool(const QString&)>& stopAt) {
    const QByteArrayView body = QByteArrayView(file).sliced(LibraryHeaderBytesCount);
    LibraryReader r(body);
    while (!r.atEnd()) {
        const std::size_t start = r.position();
        QString description;
        try {
            description = kind.scanEntry(r);
        } catch (const std::exception&) {
            return LibraryStatus::BadEntry;
        }
        if (r.position() == start) return LibraryStatus::BadEntry;
        entries.push_back(
            {QByteArray(body.data() + start, qsizetype(r.position() - start)), description});
        if (stopAt && stopAt(description)) break;
    }
    return LibraryStatus::Ok;
}

std::function<void()>& BeforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

QString& FolderOverride() {
    static QString folder;
    return folder;
}

bool WriteAll(int fd, const QByteArray& content) {
    const char* p = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

QString UniqueSuffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString s = QStringLiteral(".");
    for (int i = 0; i < 8; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return s;
}

} // namespace

QByteArray LibraryHeaderBytes(const QString& text) {
    QByteArray h = TextToAnsi(text, LibraryHeaderBytesCount);
    h.append(LibraryHeaderBytesCount - h.size(), ' ');
    return h;
}

LibraryKind VelorixLibraryKind(const QString& control, const QString& filterDescription,
                               std::function<QString(LibraryReader&)> scanEntry) {
    return {QStringLiteral("VELORIX ") + control + QStringLiteral(" ActiveX Library File, Ver 6.0"),
            control + QStringLiteral(".vgk"), QStringLiteral("~") + control + QStringLiteral(".tmp"),
            filterDescription, std::move(scanEntry)};
}

QByteArray LibraryKind::header() const {
    return LibraryHeaderBytes(headerText);
}

LibraryContents ReadLibrary(const QString& path, const LibraryKind& kind, bool checkHeader) {
    LibraryContents c;
    QByteArray file;
    switch (ReadWhole(path, file, c.reason)) {
    case Slurp::Missing:
        c.status = LibraryStatus::Missing;
        return c;
    case Slurp::Failed:
        c.status = LibraryStatus::IoError;
        return c;
    case Slurp::Ok:
        break;
    }
    if (file.size() < LibraryHeaderBytesCount ||
        (checkHeader && file.first(LibraryHeaderBytesCount) != kind.header())) {
        c.status = LibraryStatus::BadHeader;
        return c;
    }
    c.header = file.first(LibraryHeaderBytesCount);
    c.status = ScanEntries(file, kind, c.entries, nullptr);
    if (c.status != LibraryStatus::Ok) c.entries.clear();
    return c;
}

LibraryLookup FindLibraryEntry(const QString& path, const LibraryKind& kind,
                               const QString& description) {
    LibraryLookup l;
    QByteArray file;
    QString reason;
    switch (ReadWhole(path, file, reason)) {
    case Slurp::Missing:
        l.status = LibraryStatus::Missing;
        return l;
    case Slurp::Failed:
        l.status = LibraryStatus::IoError;
        return l;
    case Slurp::Ok:
        break;
    }
    if (file.size() < LibraryHeaderBytesCount ||
        file.first(LibraryHeaderBytesCount) != kind.header()) {
        l.status = LibraryStatus::BadHeader;
        return l;
    }
    std::vector<LibraryEntryBytes> entries;
    l.status = ScanEntries(file, kind, entries, [&](const QString& d) { return d == description; });
    if (l.status == LibraryStatus::Ok && !entries.empty() &&
        entries.back().description == description) {
        l.found = true;
        l.entry = entries.back().bytes;
    }
    return l;
}

std::int32_t LoadLibraryEntry(const LibraryKind& kind, const QString& description,
                              const std::function<bool(QByteArrayView entry)>& apply) {
    const LibraryLookup found = FindLibraryEntry(LibraryPathOf(kind.fileName), kind, description);
    switch (found.status) {
    case LibraryStatus::Missing:
    case LibraryStatus::IoError:
    case LibraryStatus::BadEntry:
        return 0;
    case LibraryStatus::BadHeader:
        return -1;
    case LibraryStatus::Ok:
        break;
    }
    if (!found.found) return -2;
    try {
        return apply(found.entry) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool LibraryFileExists(const QString& path) {
    struct stat st {};
    return ::stat(Native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    if (::stat(Native(a).constData(), &sa) != 0) return false;
    if (::stat(Native(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString LibraryWriteResult::message() const {
    return path + QLatin1Char('\r') + reason;
}

LibraryWriteResult ReplaceLibraryFile(const QString& path, const QString& tempFileName,
                                      const QByteArray& content) {
    LibraryWriteResult result;
    result.path = path;
    auto fail = [&](int err) {
        result.ok = false;
        result.reason = Reason(err);
        return result;
    };
    struct stat st {};
    const bool existing = ::stat(Native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    const QString folder = FolderOf(path);

    // An exclusive new file: a name taken (by a stale file or a link) is passed over, never
    // opened.
    QString temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp =
            folder + QLatin1Char('/') + tempFileName + (attempt == 0 ? QString() : UniqueSuffix());
        fd = ::open(Native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return fail(EEXIST);
    const QByteArray nativeTemp = Native(temp);
    auto abandon = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(nativeTemp.constData());
        return fail(err);
    };
    if (existing && ::fchmod(fd, st.st_mode & 07777) != 0) return abandon(errno);
    if (!WriteAll(fd, content)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(errno);
    if (BeforeRenameHook()) BeforeRenameHook()();
    if (::rename(nativeTemp.constData(), Native(path).constData()) != 0) return abandon(errno);
    // The rename itself is made durable with the folder.
    const int dir = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return result;
}

QByteArray JoinLibrary(const QByteArray& header, const std::vector<LibraryEntryBytes>& entries) {
    QByteArray out = header;
    for (const LibraryEntryBytes& e : entries)
        out.append(e.bytes);
    return out;
}

QString LibraryFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) != 0 && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QStringLiteral(".");
}

void SetLibraryFolder(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    FolderOverride() = f;
}

QString LibraryPathOf(const QString& fileName) {
    QString folder = LibraryFolder();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + fileName;
}

QString& LibraryNotes() {
    thread_local QString notes;
    return notes;
}

void SetBeforeLibraryRenameHook(std::function<void()> hook) {
    BeforeRenameHook() = std::move(hook);
}

} // namespace vgk
