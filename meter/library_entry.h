// The Meter's style-library entry (MeterLibraryEntry of Meter.vgk): the frame part with
// AutoResize, the panel, hand, annular, tic, caption and font lists with their counts, Notes,
// Description and the reserved fields.
//
// Each element's fields are the rows of its list's schema in file order, the run-time picture
// handles written as zeros; the same tables serve the codec, the snapshot by property name
// (BuildMeterLibraryEntry) and the check before an apply (MeterEntryApplicable).
#pragma once

#include "meter/records.h"
#include "platform/automation/dispatch.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vgk::meter {

class Meter;

struct MeterLibraryEntry {
    LibraryFrameValues Frame; // 1-23
    std::int32_t PanelNum = 0;
    std::vector<MeterPanelRecord> Panels;
    std::int32_t HandNum = 0;
    std::vector<MeterHandRecord> Hands;
    std::int32_t AnnularNum = 0;
    std::vector<MeterAnnularRecord> Annulars;
    std::int32_t TicNum = 0;
    std::vector<MeterTicRecord> Tics;
    std::int32_t CaptionNum = 0;
    std::vector<CaptionRecord> Captions;
    std::int32_t FontNum = 0;
    std::vector<LibraryFontRecord> Fonts;
    QString Notes;
    QString Description;
};

// Meter.vgk: "VELORIX Meter ActiveX Library File, Ver 6.0", "~Meter.tmp",
// "VELORIX ActiveX Library File(*.vgk)".
const LibraryKind& MeterLibraryKind();

QByteArray EncodeMeterEntry(const MeterLibraryEntry& e);
// Throws LibraryFormatError on bytes that are no whole entry.
MeterLibraryEntry DecodeMeterEntry(LibraryReader& r);

// The snapshot of a Meter read by property name: the frame, then captions, fonts, panels, hands,
// annulars and tic sets, each walked by its selector; the six selectors restored afterwards.
// Notes and Description stay empty.
MeterLibraryEntry BuildMeterLibraryEntry(Dispatchable& control);

// Whether the entry applies whole: the counts within their lists' limits (at least one panel,
// hand and font) and covered by their lists; every value within its setter's rule, the panel and
// font indexes within the entry's own counts; the hands' decimals "0" to "10".
bool MeterEntryApplicable(const Meter& m, const MeterLibraryEntry& e);

// The element layouts.
const StoredLayout<Meter, MeterPanelRecord>& PanelLayout();
const StoredLayout<Meter, MeterHandRecord>& HandLayout();
const StoredLayout<Meter, MeterAnnularRecord>& AnnularLayout();
const StoredLayout<Meter, MeterTicRecord>& TicLayout();

} // namespace vgk::meter
