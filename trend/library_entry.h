// The Trend's style-library entry (TrendLibraryEntry, fields 1 to 103 of Trend.vgk): the frame
// part every control shares, the chart settings, the ten item lists with their counts, Notes,
// Description and the reserved fields. Values are in user units, as the properties report them.
//
// The fields come from the property schemas: the chart settings are the rows of ChartSettings()
// (XFontID kept as the text of its decimal digits), each list's element the rows of its list's
// schema with its run-time fields written as zeros. The same tables serve the codec, the snapshot
// (BuildTrendLibraryEntry, by property name) and the check before an apply
// (TrendEntryApplicable); only the framing of texts and lists and the apply order are written
// by hand.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/variant.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"
#include "trend/records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vgk::trend {

class Trend;

struct TrendLibraryEntry {
    LibraryFrameValues Frame; // 1-22
    // 23-73: one value per row of ChartSettings(), of the row's field type (XFontID a text).
    std::vector<Variant> Settings;
    std::int32_t TrackNum = 0;
    std::vector<TrackRecord> Tracks;
    std::int32_t ScaleNum = 0;
    std::vector<ScaleRecord> Scales;
    std::int32_t VarNum = 0;
    std::vector<VarRecord> Vars;
    std::int32_t AnnotationNum = 0;
    std::vector<AnnotationRecord> Annotations;
    std::int32_t MarkNum = 0;
    std::vector<MarkRecord> Marks;
    std::int32_t LegendNum = 0;
    std::vector<LegendRecord> Legends;
    std::int32_t YBandNum = 0;
    std::vector<YBandRecord> YBands;
    std::int32_t XBandNum = 0;
    std::vector<XBandRecord> XBands;
    std::int32_t CaptionNum = 0;
    std::vector<CaptionRecord> Captions;
    std::int32_t FontNum = 0;
    std::vector<LibraryFontRecord> Fonts;
    QString Notes;
    QString Description;

    // The setting of that row name (an empty Variant when there is none).
    Variant setting(const char* name) const;
};

// Trend.vgk: "VELORIX Trend ActiveX Library File, Ver 6.0", "~Trend.tmp",
// "VGK ActiveX Config File(*.vgk)".
const LibraryKind& TrendLibraryKind();

QByteArray EncodeTrendEntry(const TrendLibraryEntry& e);
// Throws LibraryFormatError on bytes that are no whole entry.
TrendLibraryEntry DecodeTrendEntry(LibraryReader& r);

// The snapshot of a Trend read by property name: every setting and item, each list walked by its
// selector, the ten selectors restored afterwards. Notes and Description stay empty.
TrendLibraryEntry BuildTrendLibraryEntry(Dispatchable& control);

// Whether the entry applies whole: every count within its list's limits and covered by its list;
// every value within its setter's rule; the scale, track and font indexes within the entry's own
// counts (XFontID a whole number); BufferSize by VarNum within the sample store.
bool TrendEntryApplicable(const Trend& t, const TrendLibraryEntry& e);

// The element layouts (for tests of their sizes).
const StoredLayout<Trend, TrackRecord>& TrackLayout();
const StoredLayout<Trend, ScaleRecord>& ScaleLayout();
const StoredLayout<Trend, VarRecord>& VarLayout();
const StoredLayout<Trend, AnnotationRecord>& AnnotationLayout();
const StoredLayout<Trend, MarkRecord>& MarkLayout();
const StoredLayout<Trend, LegendRecord>& LegendLayout();
const StoredLayout<Trend, YBandRecord>& YBandLayout();
const StoredLayout<Trend, XBandRecord>& XBandLayout();

} // namespace vgk::trend
