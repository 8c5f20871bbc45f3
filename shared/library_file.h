// The style-library file every control library keeps beside itself: an 80-byte header (the
// control's header text in the ANSI code page, filled with spaces), then whole entries back to
// back, with no count, index or trailer. The entry type is the control's; this file knows of it
// only the routine that decodes one entry (LibraryKind::scanEntry), which finds where an entry
// ends and what its Description is.
//
// Reading decodes one entry at a time from the first (ScanLibrary); a lookup stops at its match.
// A file that ends inside an entry or holds a malformed one is refused whole
// (LibraryStatus::BadEntry), never half listed. Entries are kept as the bytes read: copies (import,
// modify, delete) write them back unchanged, whatever their reserved or run-time bytes hold.
//
// Every change goes to a new file beside the target, created exclusively (never a stale
// temporary file followed or reused: the "~<Name>.tmp" name first, then that name with a unique
// suffix), given the target's permissions, written whole, flushed to the disk and closed, then
// renamed onto the target; on any failure it is removed and the target stays as it was.
#pragma once

#include "shared/library_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

namespace vgk {

// What a control's library is.
struct LibraryKind {
    QString headerText;   // e.g. "VELORIX Trend ActiveX Library File, Ver 6.0"
    QString fileName;     // "Trend.vgk"
    QString tempFileName; // "~Trend.tmp"
    QString
        filterDescription; // the file dialogs' filter text, e.g. "VGK ActiveX Config File(*.vgk)"
    // Decodes one entry from the reader's position (leaving it after the entry) and returns its
    // Description; throws LibraryFormatError on bytes that are no entry.
    std::function<QString(LibraryReader&)> scanEntry;

    // The 80 header bytes.
    QByteArray header() const;
};

// The library of a control named `control`: "VELORIX <control> ActiveX Library File, Ver 6.0",
// "<control>.vgk", "~<control>.tmp".
LibraryKind VelorixLibraryKind(const QString& control, const QString& filterDescription,
                               std::function<QString(LibraryReader&)> scanEntry);

// The header text in the ANSI code page, filled with spaces (or cut) to 80 bytes.
QByteArray LibraryHeaderBytes(const QString& text);
inline constexpr int LibraryHeaderBytesCount = 80;

enum class LibraryStatus {
    Ok,
    Missing,   // no file at the path
    BadHeader, // the first 80 bytes are not the header (a shorter file too)
    BadEntry,  // an entry does not decode (cut short, a bad count or length)
    IoError,   // the file could not be read
};

struct LibraryEntryBytes {
    QByteArray bytes;
    QString description;
};

struct LibraryContents {
    LibraryStatus status = LibraryStatus::Missing;
    QString reason; // of an IoError: the system's text
    QByteArray header;
    std::vector<LibraryEntryBytes> entries;
};

// What a scan of a library found: the status (Ok also when the visit stopped it), the reason of
// an IoError and the 80 header bytes.
struct LibraryScan {
    LibraryStatus status = LibraryStatus::Missing;
    QString reason;
    QByteArray header;
};
// Called with each entry's bytes (valid only during the call) and Description; false stops the
// scan.
using LibraryEntryVisit = std::function<bool(QByteArrayView entry, const QString& description)>;

// Reads the entries one at a time from the first, holding no more of the file than the entry
// being decoded and the block read past it; the cost is linear in the bytes read. A damaged entry
// ends the scan with BadEntry after the entries before it were visited. checkHeader false takes
// the 80 header bytes as they are.
LibraryScan ScanLibrary(const QString& path, const LibraryKind& kind, bool checkHeader,
                        const LibraryEntryVisit& visit);

// Reads a library whole. checkHeader false takes the 80 header bytes as they are (the rewrite of
// an existing library copies them unchecked).
LibraryContents ReadLibrary(const QString& path, const LibraryKind& kind, bool checkHeader = true);

// The lookup of an entry by description (exact, case-sensitive): the first match. Reading stops
// at it, so entries after it are not decoded.
struct LibraryLookup {
    LibraryStatus status = LibraryStatus::Missing;
    bool found = false;
    QByteArray entry; // the matching entry's bytes
};
LibraryLookup FindLibraryEntry(const QString& path, const LibraryKind& kind,
                               const QString& description);

// LoadFromLibrary's outcome for the entry of `description` in the library of `kind` beside the
// control library: 0 when there is no readable library or an entry before the match is damaged,
// -1 for another header, -2 when no entry has that description (an empty one finds an entry
// stored with an empty description); otherwise apply(entry bytes), which decodes, checks and
// applies it: 1 when it returned true, 0 when it returned false or threw.
std::int32_t LoadLibraryEntry(const LibraryKind& kind, const QString& description,
                              const std::function<bool(QByteArrayView entry)>& apply);

// LoadLibraryEntry of an entry type: the entry decoded whole (decode(reader) -> Entry), then
// applied (apply(entry)) only when accepted(entry) passes it; 0 when it does not.
template <class Decode, class Accept, class Apply>
std::int32_t LoadDecodedLibraryEntry(const LibraryKind& kind, const QString& description,
                                     Decode&& decode, Accept&& accepted, Apply&& apply) {
    return LoadLibraryEntry(kind, description, [&](QByteArrayView bytes) {
        LibraryReader r(bytes);
        const auto e = decode(r);
        if (!accepted(e)) return false;
        apply(e);
        return true;
    });
}

// Whether a regular file (or a link to one) is at the path.
bool LibraryFileExists(const QString& path);

// Whether two paths name the same existing file (same device and inode): any spelling, link or
// letter case that reaches the same file counts. False when either is missing.
bool SameFile(const QString& a, const QString& b);

// The outcome of a write: ok, or the path and the system's reason.
struct LibraryWriteResult {
    bool ok = true;
    QString path;
    QString reason;
    // "<path>" CR "<reason>", the text of the page's error box.
    QString message() const;
};

// Replaces the file at `path` with `content` through an exclusively created temporary file in the
// same folder whose name starts from `tempFileName`. An existing file's permissions are kept.
LibraryWriteResult ReplaceLibraryFile(const QString& path, const QString& tempFileName,
                                      const QByteArray& content);

// The whole bytes of a library: header, then the entries in order.
QByteArray JoinLibrary(const QByteArray& header, const std::vector<LibraryEntryBytes>& entries);

// ---- where the library lies
// ----------------------------------------------------------------------

// The folder of the control library this code is built into (found from the code's own address;
// a test executable that links the code statically gets its own folder), unless
// SetLibraryFolder chose another. No trailing "/".
QString LibraryFolder();
// Chooses the folder (an empty text returns to the module's folder).
void SetLibraryFolder(const QString& folder);
// The folder, "/" and the name.
QString LibraryPathOf(const QString& fileName);

// ---- the library notes
// ---------------------------------------------------------------------------

// The Notes of the entry a control of this library last applied on this thread (empty at start).
QString& LibraryNotes();

// ---- a failure point for tests
// -------------------------------------------------------------------

// Called by ReplaceLibraryFile after the temporary file is complete and closed, just before the
// rename (nullptr: nothing). For tests that end the process there.
void SetBeforeLibraryRenameHook(std::function<void()> hook);

// The size of the blocks a scan reads (0: the default, 64 KiB). For tests and fuzz targets that
// make every entry run past its block.
void SetLibraryReadBlock(qsizetype bytes);

} // namespace vgk
