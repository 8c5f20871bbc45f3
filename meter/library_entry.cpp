/*
 * Describes one Meter.vgk entry as bytes: each element kind's fields in file order as a
 * StoredLayout over its list's schema, plus the file kind itself. The encoder and decoder walk the
 * same sequence: frame values, panels, hands, annulars, tic sets, the common entry end, two
 * reserved texts and a reserved run of bytes. A change to any layout or step must therefore be
 * made on both sides. The same layouts drive the snapshot taken by property name and the check run
 * before an entry is applied. Each table is built once, on first use, as a function-local static.
 */
#include "meter/library_entry.h"

#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "platform/control/constants.h"
#include "shared/library_lists.h"

namespace vgk::meter {

namespace {

// The bytes of Reserved3.
constexpr std::size_t ReservedBytes = 28;

} // namespace

// The rows are the file order of a panel's fields, so reordering, adding or removing a row changes
// the format. RunTime(4) holds the place of the run-time picture handle after PanelPictureFile.
const StoredLayout<Meter, MeterPanelRecord>& PanelLayout() {
    static const StoredLayout<Meter, MeterPanelRecord> l(*PanelList().schema,
                                                         {Field("PanelLeft"),
                                                          Field("PanelTop"),
                                                          Field("PanelWidth"),
                                                          Field("PanelHeight"),
                                                          Field("PanelOriginX"),
                                                          Field("PanelOriginY"),
                                                          Field("PanelVisible"),
                                                          Field("PanelEffect"),
                                                          Field("PanelFillStartColor"),
                                                          Field("PanelFillEndColor"),
                                                          Field("PanelGradientMode"),
                                                          Field("PanelPictureFile"),
                                                          RunTime(4),
                                                          Field("PanelBorderShape"),
                                                          Field("PanelBorderMode"),
                                                          Field("PanelBorderOuterWidth"),
                                                          Field("PanelBorderInnerWidth"),
                                                          Field("PanelBorderFillStartColor"),
                                                          Field("PanelBorderFillEndColor"),
                                                          Field("PanelBorderGradientMode")});
    return l;
}

// A hand has two run-time slots, one after HandPictureFile and one after HandRotorPictureFile. As
// with the panels, the row order is the file format.
const StoredLayout<Meter, MeterHandRecord>& HandLayout() {
    static const StoredLayout<Meter, MeterHandRecord> l(*HandList().schema,
                                                        {Field("HandMin"),
                                                         Field("HandMax"),
                                                         Field("HandDirection"),
                                                         Field("HandStartAngle"),
                                                         Field("HandSpanAngle"),
                                                         Field("HandFillStartColor"),
                                                         Field("HandFillEndColor"),
                                                         Field("HandGradientMode"),
                                                         Field("HandBorderColor"),
                                                         Field("HandBorderWidth"),
                                                         Field("HandRadius"),
                                                         Field("HandWidth"),
                                                         Field("HandShape"),
                                                         Field("HandMouseControl"),
                                                         Field("HandDigitalX"),
                                                         Field("HandDigitalY"),
                                                         Field("HandDigitalColor"),
                                                         Field("HandDigitalDecimals"),
                                                         Field("HandDigitalFontID"),
                                                         Field("HandDigitalVisible"),
                                                         Field("HandValue"),
                                                         Field("HandPanelID"),
                                                         Field("HandType"),
                                                         Field("HandMarkShape"),
                                                         Field("HandMarkLength"),
                                                         Field("HandPictureFile"),
                                                         RunTime(4),
                                                         Field("HandPictureOriginX"),
                                                         Field("HandPictureOriginY"),
                                                         Field("HandRotorFillStartColor"),
                                                         Field("HandRotorFillEndColor"),
                                                         Field("HandRotorGradientMode"),
                                                         Field("HandRotorVisible"),
                                                         Field("HandRotorOnTop"),
                                                         Field("HandRotorReflectionStyle"),
                                                         Field("HandRotorWidth"),
                                                         Field("HandRotorPictureFile"),
                                                         RunTime(4),
                                                         Field("HandRotorBorderWidth"),
                                                         Field("HandShadowWidth")});
    return l;
}

// Twelve annular fields in file order, with no picture and so no run-time slot.
const StoredLayout<Meter, MeterAnnularRecord>& AnnularLayout() {
    static const StoredLayout<Meter, MeterAnnularRecord> l(
        *AnnularList().schema,
        {Field("AnnularFillStartColor"), Field("AnnularFillEndColor"), Field("AnnularGradientMode"),
         Field("AnnularStartAngle"), Field("AnnularSpanAngle"), Field("AnnularRadius"),
         Field("AnnularStartWidth"), Field("AnnularEndWidth"), Field("AnnularBorderColor"),
         Field("AnnularBorderWidth"), Field("AnnularPanelID"), Field("AnnularShadowWidth")});
    return l;
}

// Tic-set fields in file order; like annulars, a tic set stores no picture.
const StoredLayout<Meter, MeterTicRecord>& TicLayout() {
    static const StoredLayout<Meter, MeterTicRecord> l(
        *TicList().schema,
        {Field("TicLineNum"),      Field("TicMajorNum"),       Field("TicMajorVisible"),
         Field("TicShape"),        Field("TicLineLength"),     Field("TicLineWidth"),
         Field("TicLineRadius"),   Field("TicFillStartColor"), Field("TicFillEndColor"),
         Field("TicBorderColor"),  Field("TicBorderWidth"),    Field("TicGradientMode"),
         Field("TicMaxNumber"),    Field("TicMinNumber"),      Field("TicDirection"),
         Field("TicNumerical"),    Field("TicNumberRadius"),   Field("TicNumberColor"),
         Field("TicNumberFontID"), Field("TicNumberFormat"),   Field("TicNumberRotateEnabled"),
         Field("TicStartAngle"),   Field("TicSpanAngle"),      Field("TicPanelID"),
         Field("TicShadowWidth")});
    return l;
}

// Built once by an immediately invoked lambda. scanEntry decodes a whole entry just to return its
// Description, which is the key entries are looked up by.
const LibraryKind& MeterLibraryKind() {
    static const LibraryKind kind = [] {
        LibraryKind k;
        k.headerText = QStringLiteral("VELORIX Meter ActiveX Library File, Ver 6.0");
        k.fileName = QStringLiteral("Meter.vgk");
        k.tempFileName = QStringLiteral("~Meter.tmp");
        k.filterDescription = QStringLiteral("VELORIX ActiveX Library File(*.vgk)");
        k.scanEntry = [](LibraryReader& r) { return DecodeMeterEntry(r).Description; };
        return k;
    }();
    return kind;
}

// Lists are written as count plus records. The frame must come first, because DecodeMeterEntry
// reads it first.
QByteArray EncodeMeterEntry(const MeterLibraryEntry& e) {
    LibraryWriter w;
    ResizingFrameValuesLayout().Write(w, e.Frame);
    WriteCountedList(w, e.PanelNum, e.Panels, PanelLayout());
    WriteCountedList(w, e.HandNum, e.Hands, HandLayout());
    WriteCountedList(w, e.AnnularNum, e.Annulars, AnnularLayout());
    WriteCountedList(w, e.TicNum, e.Tics, TicLayout());
    // CaptionForm::Plain must match the form DecodeMeterEntry and BuildMeterLibraryEntry use, or
    // the captions would be read in another shape.
    WriteLibraryEntryEnd(w, e, CaptionForm::Plain);
    w.Text(QString()); // Reserved1
    w.Text(QString()); // Reserved2
    w.Zeros(ReservedBytes);
    return w.take();
}

// Mirrors EncodeMeterEntry step for step. Each list's count is bounded by LibraryElementListMax
// while reading.
MeterLibraryEntry DecodeMeterEntry(LibraryReader& r) {
    MeterLibraryEntry e;
    ResizingFrameValuesLayout().Read(r, e.Frame);
    ReadCountedList(r, e.PanelNum, e.Panels, LibraryElementListMax, PanelLayout());
    ReadCountedList(r, e.HandNum, e.Hands, LibraryElementListMax, HandLayout());
    ReadCountedList(r, e.AnnularNum, e.Annulars, LibraryElementListMax, AnnularLayout());
    ReadCountedList(r, e.TicNum, e.Tics, LibraryElementListMax, TicLayout());
    ReadLibraryEntryEnd(r, e, CaptionForm::Plain);
    r.Text(); // Reserved1
    r.Text(); // Reserved2
    r.Skip(ReservedBytes);
    return e;
}

// Reads a live control through its properties. Each list is walked by setting its selector
// (PanelID and so on) item by item, and KeepingSelectors puts all six selectors back afterwards,
// so the control ends where it began.
MeterLibraryEntry BuildMeterLibraryEntry(Dispatchable& c) {
    MeterLibraryEntry e;
    KeepingSelectors(c, {"PanelID", "HandID", "AnnularID", "TicID", "CaptionID", "FontID"}, [&] {
        SnapshotFields(c, ResizingFrameValuesLayout(), e.Frame);
        SnapshotCaptionsAndFonts(c, e, CaptionForm::Plain);
        SnapshotList(c, QStringLiteral("PanelNum"), QStringLiteral("PanelID"),
                     LibraryElementListMax, PanelLayout(), e.PanelNum, e.Panels);
        SnapshotList(c, QStringLiteral("HandNum"), QStringLiteral("HandID"), LibraryElementListMax,
                     HandLayout(), e.HandNum, e.Hands);
        SnapshotList(c, QStringLiteral("AnnularNum"), QStringLiteral("AnnularID"),
                     LibraryElementListMax, AnnularLayout(), e.AnnularNum, e.Annulars);
        SnapshotList(c, QStringLiteral("TicNum"), QStringLiteral("TicID"), LibraryElementListMax,
                     TicLayout(), e.TicNum, e.Tics);
    });
    return e;
}

// Annulars and tic sets get INT32_MIN as their floor, so this check sets no lower bound of its own
// for them. An entry with TicNum 0 passes, and applying it leaves the tic list empty.
bool MeterEntryApplicable(const Meter&, const MeterLibraryEntry& e) {
    // A meter has at least one panel and one hand; everything else is taken as stored.
    return LibraryFrameValuesApplicable(e.Frame) &&
           StoredFontsAndCaptionsTakeable(e.FontNum, e.Fonts, e.CaptionNum, e.Captions) &&
           StoredCountTakeable(e.PanelNum, e.Panels.size(), 1, LibraryElementListMax) &&
           StoredCountTakeable(e.HandNum, e.Hands.size(), 1, LibraryElementListMax) &&
           StoredCountTakeable(e.AnnularNum, e.Annulars.size(), INT32_MIN, LibraryElementListMax) &&
           StoredCountTakeable(e.TicNum, e.Tics.size(), INT32_MIN, LibraryElementListMax);
}

} // namespace vgk::meter
