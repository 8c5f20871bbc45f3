/*
 * Turns a Gauge style-library entry into bytes and back, builds one from a live control by
 * property name, and checks it before it is applied. Each element layout takes its list's schema
 * and names the rows in file order, with a RunTime(4) slot after the picture file. Encoding and
 * decoding walk the same sequence: the frame values, the panels, the pointer count and pointers
 * (each followed by a HitRect), the bands, the tics, the common entry end, and the reserved text.
 * Any change to one side has to be made to the other as well, or existing files will no longer
 * read.
 */
#include "gauge/library_entry.h"

#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"
#include "platform/control/constants.h"
#include "shared/library_lists.h"

namespace vgk::gauge {

namespace {

// The bytes of the HitRect that ends a pointer.
constexpr std::size_t HitRectBytes = 16;

// Writes the layout's fields first and the HitRect last; ReadPointer reads them in the same order.
void WritePointer(LibraryWriter& w, const GaugePointerRecord& p) {
    PointerLayout().Write(w, p);
    w.Rect(p.HitRect);
}

// The layout read yields the pointer record, and the HitRect is then read into it from the
// following bytes.
GaugePointerRecord ReadPointer(LibraryReader& r) {
    GaugePointerRecord p = PointerLayout().Read(r);
    p.HitRect = r.Rect();
    return p;
}

} // namespace

// The field names must match rows of the panel schema. Their order is the byte order in the file,
// so reordering them would change the format.
const StoredLayout<Gauge, GaugePanelRecord>& PanelLayout() {
    static const StoredLayout<Gauge, GaugePanelRecord> l(
        *PanelList().schema, {Field("PanelMax"), Field("PanelMin"), Field("PanelOrientation"),
                              Field("PanelDirection"), Field("PanelStart"), Field("PanelStop")});
    return l;
}

const StoredLayout<Gauge, GaugePointerRecord>& PointerLayout() {
    // RunTime(4) occupies four bytes between PointerPictureFile and PointerMouseControl. It stands
    // for the picture handle, which is not a schema row.
    static const StoredLayout<Gauge, GaugePointerRecord> l(*PointerList().schema,
                                                           {Field("PointerPanelID"),
                                                            Field("PointerInner"),
                                                            Field("PointerOuter"),
                                                            Field("PointerStart"),
                                                            Field("PointerStop"),
                                                            Field("PointerFillStartColor"),
                                                            Field("PointerFillEndColor"),
                                                            Field("PointerGradientMode"),
                                                            Field("PointerBorderColor"),
                                                            Field("PointerBorderWidth"),
                                                            Field("PointerShadowWidth"),
                                                            Field("PointerPictureFile"),
                                                            RunTime(4),
                                                            Field("PointerMouseControl"),
                                                            Field("PointerType"),
                                                            Field("PointerShape"),
                                                            Field("PointerWidth"),
                                                            Field("PointerValue"),
                                                            Field("PointerDigitalStyle"),
                                                            Field("PointerDigitalX"),
                                                            Field("PointerDigitalY"),
                                                            Field("PointerDigitalColorARGB"),
                                                            Field("PointerDigitalFormat"),
                                                            Field("PointerDigitalFontID")});
    return l;
}

// As with the pointers, a four-byte RunTime slot follows the picture file, and BandStart comes
// after it.
const StoredLayout<Gauge, GaugeBandRecord>& BandLayout() {
    static const StoredLayout<Gauge, GaugeBandRecord> l(
        *BandList().schema,
        {Field("BandPanelID"), Field("BandFillStartColor"), Field("BandFillEndColor"),
         Field("BandGradientMode"), Field("BandBorderColor"), Field("BandBorderWidth"),
         Field("BandShadowWidth"), Field("BandPictureFile"), RunTime(4), Field("BandStart"),
         Field("BandStop"), Field("BandInner"), Field("BandOuter"), Field("BandShape")});
    return l;
}

// Twenty-three fields, starting with the panel index and ending with the number font index; there
// is no run-time slot because tics have no picture.
const StoredLayout<Gauge, GaugeTicRecord>& TicLayout() {
    static const StoredLayout<Gauge, GaugeTicRecord> l(
        *TicList().schema,
        {Field("TicPanelID"),        Field("TicFillStartColor"), Field("TicFillEndColor"),
         Field("TicGradientMode"),   Field("TicBorderColor"),    Field("TicBorderWidth"),
         Field("TicShadowWidth"),    Field("TicMaxNumber"),      Field("TicMinNumber"),
         Field("TicStart"),          Field("TicStop"),           Field("TicLineNum"),
         Field("TicMajorNum"),       Field("TicMajorVisible"),   Field("TicLineShape"),
         Field("TicLineWidth"),      Field("TicLineInner"),      Field("TicLineOuter"),
         Field("TicNumerical"),      Field("TicNumberColor"),    Field("TicNumberFormat"),
         Field("TicNumberPosition"), Field("TicNumberFontID")});
    return l;
}

// To get an entry's description, the lambda decodes the whole entry and keeps only its
// Description, so an entry that fails to decode yields no description.
const LibraryKind& GaugeLibraryKind() {
    static const LibraryKind kind = VelorixLibraryKind(
        QStringLiteral("Gauge"), QStringLiteral("VELORIX ActiveX Library File(*.vgk)"),
        [](LibraryReader& r) { return DecodeGaugeEntry(r).Description; });
    return kind;
}

QByteArray EncodeGaugeEntry(const GaugeLibraryEntry& e) {
    LibraryWriter w;
    FrameValuesLayout().Write(w, e.Frame);
    WriteCountedList(w, e.PanelNum, e.Panels, PanelLayout());
    // The pointer count is written by itself because pointers use WriteLibraryList with
    // WritePointer, which adds the HitRect, rather than WriteCountedList.
    w.Int32(e.PointerNum);
    WriteLibraryList(w, e.Pointers, &WritePointer);
    WriteCountedList(w, e.BandNum, e.Bands, BandLayout());
    WriteCountedList(w, e.TicNum, e.Tics, TicLayout());
    WriteLibraryEntryEnd(w, e, CaptionForm::Plain);
    w.Text(e.Reserved);
    return w.take();
}

// Reads in exactly the order that EncodeGaugeEntry writes. Each list is capped at
// LibraryElementListMax, and the count read for each list is kept apart from its records, so
// GaugeEntryApplicable can compare them later.
GaugeLibraryEntry DecodeGaugeEntry(LibraryReader& r) {
    GaugeLibraryEntry e;
    FrameValuesLayout().Read(r, e.Frame);
    ReadCountedList(r, e.PanelNum, e.Panels, LibraryElementListMax, PanelLayout());
    e.PointerNum = r.Int32();
    // Each pointer's least size is the layout's minimum plus the 16 HitRect bytes, because the
    // layout alone leaves the HitRect out.
    e.Pointers = ReadLibraryList<GaugePointerRecord>(
        r, LibraryElementListMax, PointerLayout().minBytes() + HitRectBytes, &ReadPointer);
    ReadCountedList(r, e.BandNum, e.Bands, LibraryElementListMax, BandLayout());
    ReadCountedList(r, e.TicNum, e.Tics, LibraryElementListMax, TicLayout());
    ReadLibraryEntryEnd(r, e, CaptionForm::Plain);
    e.Reserved = r.Text();
    return e;
}

GaugeLibraryEntry BuildGaugeLibraryEntry(Dispatchable& c) {
    GaugeLibraryEntry e;
    // The six selectors are kept around the walk, because each snapshot moves its own selector
    // through the list. Captions and fonts are taken before panels, pointers, bands and tics.
    KeepingSelectors(c, {"PanelID", "PointerID", "BandID", "TicID", "CaptionID", "FontID"}, [&] {
        SnapshotFields(c, FrameValuesLayout(), e.Frame);
        SnapshotCaptionsAndFonts(c, e, CaptionForm::Plain);
        SnapshotList(c, QStringLiteral("PanelNum"), QStringLiteral("PanelID"),
                     LibraryElementListMax, PanelLayout(), e.PanelNum, e.Panels);
        SnapshotList(c, QStringLiteral("PointerNum"), QStringLiteral("PointerID"),
                     LibraryElementListMax, PointerLayout(), e.PointerNum, e.Pointers);
        SnapshotList(c, QStringLiteral("BandNum"), QStringLiteral("BandID"), LibraryElementListMax,
                     BandLayout(), e.BandNum, e.Bands);
        SnapshotList(c, QStringLiteral("TicNum"), QStringLiteral("TicID"), LibraryElementListMax,
                     TicLayout(), e.TicNum, e.Tics);
    });
    return e;
}

// The checks are joined with &&, so the first one that fails decides the result. The gauge
// argument is not read. Bands and tic sets pass INT32_MIN, so the lower limit does not restrict
// them.
bool GaugeEntryApplicable(const Gauge&, const GaugeLibraryEntry& e) {
    // A gauge has at least one panel and one pointer; everything else is taken as stored.
    return LibraryFrameValuesApplicable(e.Frame) &&
           StoredFontsAndCaptionsTakeable(e.FontNum, e.Fonts, e.CaptionNum, e.Captions) &&
           StoredCountTakeable(e.PanelNum, e.Panels.size(), 1, LibraryElementListMax) &&
           StoredCountTakeable(e.PointerNum, e.Pointers.size(), 1, LibraryElementListMax) &&
           StoredCountTakeable(e.BandNum, e.Bands.size(), INT32_MIN, LibraryElementListMax) &&
           StoredCountTakeable(e.TicNum, e.Tics.size(), INT32_MIN, LibraryElementListMax);
}

} // namespace vgk::gauge
