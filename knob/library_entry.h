// The Knob's style-library entry (KnobLibraryEntry of Knob.vgk): the frame part, the settings
// OriginX ... RotorWidth, the annular, tic, caption and font lists with their counts, Notes,
// Description and the eight reserved fields.
//
// The settings are the rows of the Knob's settings schema in file order, the elements the rows of
// their lists' schemas; the same tables serve the codec, the snapshot by property name
// (BuildKnobLibraryEntry) and the check before an apply (KnobEntryApplicable).
#pragma once

#include "knob/records.h"
#include "platform/automation/dispatch.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace vgk::knob {

class Knob;

struct KnobLibraryEntry {
    LibraryFrameValues Frame;          // 1-22
    std::vector<StoredValue> Settings; // 23-72, one per field of KnobSettingsLayout()
    // Each count stands before its list in the file.
    std::int32_t AnnularNum = 0, TicNum = 0, CaptionNum = 0, FontNum = 0;
    std::vector<KnobAnnularRecord> Annulars;
    std::vector<KnobTicRecord> Tics;
    std::vector<CaptionRecord> Captions;
    std::vector<LibraryFontRecord> Fonts;
    QString Notes, Description;
    // Read and written with the entry, set by nothing: two texts, then Reserved3 ... Reserved8
    // (16, 16, 32, 32, 64 and 64 bits) as the bytes they are.
    QString Reserved1, Reserved2;
    std::array<char, 28> ReservedBits{};
};

// Knob.vgk: "VELORIX Knob ActiveX Library File, Ver 6.0", "~Knob.tmp",
// "VELORIX ActiveX Library File(*.vgk)".
const LibraryKind& KnobLibraryKind();

// A text longer than 65,535 bytes is cut at a character boundary (the codec's rule).
QByteArray EncodeKnobEntry(const KnobLibraryEntry& e);
// Throws LibraryFormatError on bytes that are no whole entry.
KnobLibraryEntry DecodeKnobEntry(LibraryReader& r);

// The snapshot of a knob read by property name into `e`: the selectors kept, the frame (BackColor,
// Enabled, MousePointer, AutoRedraw, BackPictureFile, BackTransparent first) and the settings,
// then captions, fonts, annulars and tic sets, each walked by its selector; the selectors
// restored in the order AnnularID, TicID, CaptionID, FontID. Notes, Description and the reserved
// fields keep what `e` held.
void BuildKnobLibraryEntry(Dispatchable& control, KnobLibraryEntry& e);
KnobLibraryEntry BuildKnobLibraryEntry(Dispatchable& control);

// Whether the entry applies whole: MousePointer a pointer code; FontNum 1 to 20, CaptionNum 0 to
// 1000, AnnularNum and TicNum 0 to 100, each covered by its list; the fonts and captions within
// their setters' rules; DigitalFontID and every TicNumberFontID within the entry's FontNum;
// DigitalDecimals 0 to 10; every tic set's LineNum 1 to 1000 and MajorNum at least 1. Every
// other value is taken as it is.
bool KnobEntryApplicable(const KnobLibraryEntry& e);

// The field layouts.
const StoredLayout<Knob, Knob>& KnobSettingsLayout();
const StoredLayout<Knob, KnobAnnularRecord>& AnnularLayout();
const StoredLayout<Knob, KnobTicRecord>& TicLayout();

} // namespace vgk::knob
