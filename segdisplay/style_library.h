// The SegDisplay's style library, SegDisplay.vgk beside the control library: its entry (the
// whole control: frame, blink rate, clusters, captions, fonts, notes and description), the
// entry's stored form, the snapshot of a control and the page that edits the library.
#pragma once

#include "platform/automation/dispatch.h"
#include "segdisplay/records.h"
#include "shared/frame_records.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"
#include "shared/library_page.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace vgk::segdisplay {

class SegDisplay;

struct SegDisplayLibraryEntry {
    LibraryFrameValues FrameValues; // the frame part every entry opens with
    std::int32_t BlinkRate = 0;
    std::int32_t LEDClusterNum = 0;
    std::vector<LEDCluster> Clusters; // stored with empty cell lists
    std::int32_t CaptionNum = 0;
    std::vector<CaptionRecord> Captions;
    std::int32_t FontNum = 0;
    std::vector<LibraryFontRecord> Fonts;
    QString Notes;
    QString Description;
    // Two reserved texts, two 16-bit, two 32-bit and two 64-bit fields follow, always empty.
};

// The library: header text, file names, the Import filter and the entry scan.
const LibraryKind& SegDisplayLibraryKind();

QByteArray EncodeEntry(const SegDisplayLibraryEntry& e);
// Decodes one entry whole from the reader's position. Bytes that are no entry (cut short, a bad
// list descriptor, a length beyond the bytes left) throw LibraryFormatError.
SegDisplayLibraryEntry DecodeEntry(LibraryReader& r);
// Whether an applied entry would keep every list in step with its count: LEDClusterNum and FontNum
// at least 1, CaptionNum at least 0, no count above the elements its list holds (counts read as
// their bounds first), every font one a new font object takes.
bool EntryUsable(SegDisplayLibraryEntry& e);

// The settings of `control` read by property name (Notes and Description left empty).
SegDisplayLibraryEntry SnapshotEntry(Dispatchable& control);

// The page "控件库" of the SegDisplay.
class pageLibrary : public LibraryPage {
public:
    pageLibrary();
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageLibrary"); }

protected:
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override;
};

} // namespace vgk::segdisplay
