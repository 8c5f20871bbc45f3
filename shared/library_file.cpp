/*
 * Reads and rewrites the style-library files on disk. ScanLibrary opens a regular file, checks its
 * 80-byte header and passes the entries that EntryStream decodes one at a time to a visit;
 * ReadLibrary, FindLibraryEntry and LoadLibraryEntry are built on that scan. ReplaceLibraryFile
 * writes a whole new library through an exclusively created temporary file and a rename. The read
 * block size, the folder override and the before-rename hook are process-wide statics set by the
 * Set functions; the notes are kept per thread.
 */
#include "shared/library_file.h"

#include "platform/runtime/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    // Examples: "a/b/c" gives "a/b", "/x" gives "/", and "x" gives ".".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

// Opens a regular file for reading (never a FIFO or device: opened without blocking, checked
// after opening); Missing for no file or one that is not regular, Failed with errno's reason.
enum class Opened { Ok, Missing, Failed };
Opened OpenLibraryFile(const QString& path, int& fd, QString& reason) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the regular-file check then
    // uses fstat on this same descriptor, so the file checked is the file read.
    fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means a component of the path is not a folder, which also counts as no file.
        if (errno == ENOENT || errno == ENOTDIR) return Opened::Missing;
        reason = Reason(errno);
        return Opened::Failed;
    }
    struct stat st {};
    Opened result = Opened::Ok;
    if (::fstat(fd, &st) != 0) {
        reason = Reason(errno);
        result = Opened::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = Opened::Missing;
    } else if (st.st_size > MaxLibraryFileBytes) {
        // A file over the bound is refused with EFBIG's text before any byte is read.
        reason = Reason(EFBIG);
        result = Opened::Failed;
    }
    // The descriptor is closed on every outcome but Ok, so the caller owns fd only when Ok is
    // returned.
    if (result != Opened::Ok) {
        ::close(fd);
        fd = -1;
    }
    return result;
}

// Zero selects the 64 KiB default in EntryStream::Chunk.
qsizetype& ReadBlock() {
    static qsizetype block = 0;
    return block;
}

// The entries of an open library decoded one at a time from a window of the file: the window
// holds the entry being decoded and what was read past it, and grows (doubling) only while an
// entry runs past its end. Reading is linear in the file; memory is bounded by the largest entry.
class EntryStream {
public:
    enum class Next { Entry, End, Bad, Failed };

    EntryStream(int fd, const LibraryKind& kind) : fd_(fd), kind_(kind) {}
    ~EntryStream() { ::close(fd_); }
    EntryStream(const EntryStream&) = delete;
    EntryStream& operator=(const EntryStream&) = delete;

    // The first 80 bytes, or false (a shorter file, or a read error: failed()).
    bool header(QByteArray& out) {
        // At least 80 bytes are requested even with a smaller test block, so a block of 16 still
        // reads the whole header.
        if (!fill(std::max<qsizetype>(Chunk, LibraryHeaderBytesCount))) return false;
        // When the file is shorter and no read failed, reason_ stays empty and the caller reports
        // BadHeader.
        if (buf_.size() < LibraryHeaderBytesCount) return false;
        out = buf_.first(LibraryHeaderBytesCount);
        pos_ = LibraryHeaderBytesCount;
        return true;
    }

    // The next entry's bytes (valid until the next call) and Description.
    Next next(QByteArrayView& bytes, QString& description) {
        for (;;) {
            if (pos_ == buf_.size()) {
                if (eof_) return Next::End;
                if (!fill(Chunk)) return Next::Failed;
                continue;
            }
            // The reader starts at the current entry, so a decode that was cut short restarts from
            // the entry's first byte.
            LibraryReader r(QByteArrayView(buf_).sliced(pos_));
            try {
                description = kind_.scanEntry(r);
            } catch (const LibraryShortError&) {
                // At the end of the file the entry can never complete, so the file is refused as
                // Bad.
                if (eof_) return Next::Bad;
                // The read is at least the undecoded remainder, so the window at least doubles:
                // 200 KiB undecoded with a 64 KiB block reads 200 KiB more.
                if (!fill(std::max(Chunk, buf_.size() - pos_))) return Next::Failed;
                continue;
            } catch (const std::exception&) {
                return Next::Bad;
            }
            // An entry that takes no bytes would repeat forever, so it is refused.
            if (r.position() == 0) return Next::Bad;
            // The view points into buf_, which the next fill moves or drops.
            bytes = QByteArrayView(buf_).sliced(pos_, qsizetype(r.position()));
            pos_ += qsizetype(r.position());
            return Next::Entry;
        }
    }

    bool failed() const { return !reason_.isEmpty(); }
    const QString& reason() const { return reason_; }

private:
    // Fixed when the stream is built; a later SetLibraryReadBlock does not change a running scan.
    const qsizetype Chunk = ReadBlock() > 0 ? ReadBlock() : 64 * 1024;

    // Drops what was decoded and reads up to n more bytes (fewer only at the end of the file).
    bool fill(qsizetype n) {
        // Decoded bytes are dropped first, so the window holds only the current entry and what was
        // read past it.
        if (pos_ > 0) {
            buf_.remove(0, pos_);
            pos_ = 0;
        }
        // The cap allows one byte past the bound so that growth is noticed: with read_ at the
        // bound minus 10, n becomes 11.
        if (read_ + n > MaxLibraryFileBytes) n = qsizetype(MaxLibraryFileBytes - read_) + 1;
        const qsizetype kept = buf_.size();
        // The buffer is sized for the full request and trimmed to the bytes actually read.
        buf_.resize(kept + n);
        qsizetype got = 0;
        while (got < n) {
            const ssize_t r = ::read(fd_, buf_.data() + kept + got, std::size_t(n - got));
            if (r < 0) {
                if (errno == EINTR) continue;
                reason_ = Reason(errno);
                return false;
            }
            if (r == 0) {
                eof_ = true;
                break;
            }
            got += qsizetype(r);
        }
        buf_.resize(kept + got);
        read_ += got;
        // A file that grew past the bound since it was opened.
        if (read_ > MaxLibraryFileBytes) {
            reason_ = Reason(EFBIG);
            return false;
        }
        return true;
    }

    int fd_;
    const LibraryKind& kind_;
    QByteArray buf_;
    qsizetype pos_ = 0;
    qint64 read_ = 0;
    bool eof_ = false;
    QString reason_;
};

std::function<void()>& BeforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

QString& FolderOverride() {
    static QString folder;
    return folder;
}

// Loops over partial writes and retries on EINTR; on failure errno is left for the caller.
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

// The size minus one leaves out the terminator, so each of the 8 letters comes from the 36 shown.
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
    // Pads with spaces up to 80 bytes.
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

LibraryScan ScanLibrary(const QString& path, const LibraryKind& kind, bool checkHeader,
                        const LibraryEntryVisit& visit) {
    LibraryScan scan;
    int fd = -1;
    switch (OpenLibraryFile(path, fd, scan.reason)) {
    case Opened::Missing:
        scan.status = LibraryStatus::Missing;
        return scan;
    case Opened::Failed:
        scan.status = LibraryStatus::IoError;
        return scan;
    case Opened::Ok:
        break;
    }
    EntryStream stream(fd, kind);
    // A short header or a different one is BadHeader, unless the read itself failed, which is
    // IoError with the system's reason.
    if (!stream.header(scan.header) || (checkHeader && scan.header != kind.header())) {
        scan.status = stream.failed() ? LibraryStatus::IoError : LibraryStatus::BadHeader;
        scan.reason = stream.reason();
        return scan;
    }
    QByteArrayView bytes;
    QString description;
    for (;;) {
        switch (stream.next(bytes, description)) {
        case EntryStream::Next::Entry:
            // A visit that returns false falls through to End, so a scan it stops still reports
            // Ok.
            if (visit(bytes, description)) continue;
            [[fallthrough]];
        case EntryStream::Next::End:
            scan.status = LibraryStatus::Ok;
            return scan;
        // The entries before the damaged one have already been visited.
        case EntryStream::Next::Bad:
            scan.status = LibraryStatus::BadEntry;
            return scan;
        case EntryStream::Next::Failed:
            scan.status = LibraryStatus::IoError;
            scan.reason = stream.reason();
            return scan;
        }
    }
}

LibraryContents ReadLibrary(const QString& path, const LibraryKind& kind, bool checkHeader) {
    LibraryContents c;
    const LibraryScan scan =
        ScanLibrary(path, kind, checkHeader, [&](QByteArrayView bytes, const QString& d) {
            c.entries.push_back({bytes.toByteArray(), d});
            return true;
        });
    c.status = scan.status;
    c.reason = scan.reason;
    c.header = scan.header;
    // A damaged or unreadable file yields no entries rather than a partial list.
    if (c.status != LibraryStatus::Ok) c.entries.clear();
    return c;
}

LibraryLookup FindLibraryEntry(const QString& path, const LibraryKind& kind,
                               const QString& description) {
    LibraryLookup l;
    // The bytes are copied because the view is valid only during the call; returning false ends
    // the scan at the first match.
    l.status = ScanLibrary(path, kind, true, [&](QByteArrayView bytes, const QString& d) {
                   if (d != description) return true;
                   l.found = true;
                   l.entry = bytes.toByteArray();
                   return false;
               }).status;
    // A failure can come only before the match, since the scan stops there, so no match is
    // reported.
    if (l.status != LibraryStatus::Ok) {
        l.found = false;
        l.entry.clear();
    }
    return l;
}

std::int32_t LoadLibraryEntry(const LibraryKind& kind, const QString& description,
                              const std::function<bool(QByteArrayView entry)>& apply) {
    // The library beside the control library is always read with its header checked.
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
    // stat follows links, so a link to a regular file counts.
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
    // The existing file's mode is taken before anything is written so it can be copied onto the
    // temporary file.
    const bool existing = ::stat(Native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    const QString folder = FolderOf(path);

    // An exclusive new file: a name taken (by a stale file or a link) is passed over, never
    // opened.
    QString temp;
    int fd = -1;
    // The first attempt uses the plain name and later ones add a random suffix; O_EXCL with
    // O_NOFOLLOW makes any existing name or link fail with EEXIST instead of being opened. Errors
    // other than EEXIST stop at once, and 100 taken names give EEXIST.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp =
            folder + QLatin1Char('/') + tempFileName + (attempt == 0 ? QString() : UniqueSuffix());
        fd = ::open(Native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return fail(EEXIST);
    const QByteArray nativeTemp = Native(temp);
    // Closes the descriptor if it is still open and removes the temporary file; the target is
    // untouched because the rename has not succeeded.
    auto abandon = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(nativeTemp.constData());
        return fail(err);
    };
    // The mask 07777 copies the permission, setuid, setgid and sticky bits.
    if (existing && ::fchmod(fd, st.st_mode & 07777) != 0) return abandon(errno);
    if (!WriteAll(fd, content)) return abandon(errno);
    // The content reaches the disk before the rename, so the target never names a file whose data
    // is not yet written.
    if (::fsync(fd) != 0) return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    // A failed close also abandons the temporary file.
    if (closed != 0) return abandon(errno);
    if (BeforeRenameHook()) BeforeRenameHook()();
    // Within one folder the rename replaces the target in a single step.
    if (::rename(nativeTemp.constData(), Native(path).constData()) != 0) return abandon(errno);
    // The rename itself is made durable with the folder.
    const int dir = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or flushed leaves the result ok.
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
    // dladdr on this function's own address gives the file of the module that holds the code.
    if (::dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) != 0 && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QStringLiteral(".");
}

void SetLibraryFolder(const QString& folder) {
    QString f = folder;
    // Trailing slashes are trimmed but a lone "/" is kept: "/a/b//" becomes "/a/b"; an empty text
    // stays empty and restores the module's folder.
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    FolderOverride() = f;
}

QString LibraryPathOf(const QString& fileName) {
    QString folder = LibraryFolder();
    // A folder of "/" gains no second slash.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + fileName;
}

QString& LibraryNotes() {
    // Each thread keeps its own notes.
    thread_local QString notes;
    return notes;
}

void SetLibraryReadBlock(qsizetype bytes) {
    ReadBlock() = bytes;
}

void SetBeforeLibraryRenameHook(std::function<void()> hook) {
    BeforeRenameHook() = std::move(hook);
}

} // namespace vgk
