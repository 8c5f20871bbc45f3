// The Gauge's style-library entry (GaugeLibraryEntry of Gauge.vgk): the frame part, the panel,
// pointer, band, tic, caption and font lists with their counts, Notes, Description and one
// reserved text.
//
// Each element's fields are the rows of its list's schema in file order, the run-time picture
// handles written as zeros; a pointer ends with its HitRect. The same tables serve the codec, the
// snapshot by property name (BuildGaugeLibraryEntry) and the check before an apply
// (GaugeEntryApplicable).
#pragma once

#include "gauge/records.h"
#include "platform/automation/dispatch.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vgk::gauge {

class Gauge;

struct GaugeLibraryEntry {
    LibraryFrameValues Frame; // 1-22
    std::int32_t PanelNum = 0;
    std::vector<GaugePanelRecord> Panels;
    std::int32_t PointerNum = 0;
    std::vector<GaugePointerRecord> Pointers;
    std::int32_t BandNum = 0;
    std::vector<GaugeBandRecord> Bands;
    std::int32_t TicNum = 0;
    std::vector<GaugeTicRecord> Tics;
    std::int32_t CaptionNum = 0;
    std::vector<CaptionRecord> Captions;
    std::int32_t FontNum = 0;
    std::vector<LibraryFontRecord> Fonts;
    QString Notes, Description;
    QString Reserved; // carried as read, empty in an entry the page builds
};

// Gauge.vgk: "VELORIX Gauge ActiveX Library File, Ver 6.0", "~Gauge.tmp",
// "VELORIX ActiveX Library File(*.vgk)".
const LibraryKind& GaugeLibraryKind();

QByteArray EncodeGaugeEntry(const GaugeLibraryEntry& e);
// Throws LibraryFormatError on bytes that are no whole entry.
GaugeLibraryEntry DecodeGaugeEntry(LibraryReader& r);

// The snapshot of a Gauge read by property name: the frame, then captions, fonts, panels,
// pointers, bands and tic sets, each walked by its selector; the six selectors (Panel, Pointer,
// Band, Tic, Caption, Font) restored afterwards in that order. Notes and Description stay empty.
GaugeLibraryEntry BuildGaugeLibraryEntry(Dispatchable& control);

// Whether the entry applies whole: panels and pointers 1 to 100, bands and tic sets 0 to 100,
// captions 0 to 1000, fonts 1 to 20, every count covered by its list; every value within its
// setter's rule, the panel and font indexes within the entry's own counts.
bool GaugeEntryApplicable(const Gauge& g, const GaugeLibraryEntry& e);

// The element layouts (the pointer's without its trailing HitRect).
const StoredLayout<Gauge, GaugePanelRecord>& PanelLayout();
const StoredLayout<Gauge, GaugePointerRecord>& PointerLayout();
const StoredLayout<Gauge, GaugeBandRecord>& BandLayout();
const StoredLayout<Gauge, GaugeTicRecord>& TicLayout();

} // namespace vgk::gauge
