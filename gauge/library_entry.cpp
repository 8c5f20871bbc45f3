#include "gauge/library_entry.h"

#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"
#include "shared/library_lists.h"

namespace vgk::gauge {

namespace {

// The bytes of the HitRect that ends a pointer.
constexpr std::size_t HitRectBytes = 16;

const StoredLayout<LibraryCaptionLimits, CaptionRecord>& Captions() {
    return CaptionLayout(CaptionForm::Plain);
}

void WritePointer(LibraryWriter& w, const GaugePointerRecord& p) {
    PointerLayout().Write(w, p);
    w.Rect(p.HitRect);
}

GaugePointerRecord ReadPointer(LibraryReader& r) {
    GaugePointerRecord p = PointerLayout().Read(r);
    p.HitRect = r.Rect();
    return p;
}

} // namespace

const StoredLayout<Gauge, GaugePanelRecord>& PanelLayout() {
    static const StoredLayout<Gauge, GaugePanelRecord> l(
        *PanelList().schema, {Field("PanelMax"), Field("PanelMin"), Field("PanelOrientation"),
                              Field("PanelDirection"), Field("PanelStart"), Field("PanelStop")});
    return l;
}

const StoredLayout<Gauge, GaugePointerRecord>& PointerLayout() {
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

const StoredLayout<Gauge, GaugeBandRecord>& BandLayout() {
    static const StoredLayout<Gauge, GaugeBandRecord> l(
        *BandList().schema,
        {Field("BandPanelID"), Field("BandFillStartColor"), Field("BandFillEndColor"),
         Field("BandGradientMode"), Field("BandBorderColor"), Field("BandBorderWidth"),
         Field("BandShadowWidth"), Field("BandPictureFile"), RunTime(4), Field("BandStart"),
         Field("BandStop"), Field("BandInner"), Field("BandOuter"), Field("BandShape")});
    return l;
}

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

const LibraryKind& GaugeLibraryKind() {
    static const LibraryKind kind = StandardLibraryKind(
        QStringLiteral("Gauge"), [](LibraryReader& r) { return DecodeGaugeEntry(r).Description; });
    return kind;
}

QByteArray EncodeGaugeEntry(const GaugeLibraryEntry& e) {
    LibraryWriter w;
    FrameValuesLayout().Write(w, e.Frame);
    WriteCountedList(w, e.PanelNum, e.Panels, PanelLayout());
    w.Int32(e.PointerNum);
    WriteLibraryList(w, e.Pointers, &WritePointer);
    WriteCountedList(w, e.BandNum, e.Bands, BandLayout());
    WriteCountedList(w, e.TicNum, e.Tics, TicLayout());
    WriteCountedList(w, e.CaptionNum, e.Captions, Captions());
    w.Int32(e.FontNum);
    WriteLibraryList(w, e.Fonts, &WriteFontRecord);
    for (const QString* text : {&e.Notes, &e.Description, &e.Reserved})
        w.Text(*text);
    return w.take();
}

GaugeLibraryEntry DecodeGaugeEntry(LibraryReader& r) {
    GaugeLibraryEntry e;
    FrameValuesLayout().Read(r, e.Frame);
    ReadCountedList(r, PanelList(), PanelLayout(), e.PanelNum, e.Panels);
    e.PointerNum = r.Int32();
    e.Pointers = ReadLibraryList<GaugePointerRecord>(
        r, PointerNumMax, PointerLayout().minBytes() + HitRectBytes, &ReadPointer);
    ReadCountedList(r, BandList(), BandLayout(), e.BandNum, e.Bands);
    ReadCountedList(r, TicList(), TicLayout(), e.TicNum, e.Tics);
    ReadCountedList(r, e.CaptionNum, e.Captions, CaptionNumMax, Captions());
    e.FontNum = r.Int32();
    e.Fonts = ReadLibraryList<LibraryFontRecord>(r, FontNumMax, LibraryFontRecordMinBytes,
                                                 &ReadFontRecord);
    for (QString* text : {&e.Notes, &e.Description, &e.Reserved})
        *text = r.Text();
    return e;
}

GaugeLibraryEntry BuildGaugeLibraryEntry(Dispatchable& c) {
    GaugeLibraryEntry e;
    WithSelectorsKept(c, {"PanelID", "PointerID", "BandID", "TicID", "CaptionID", "FontID"}, [&] {
        SnapshotFields(c, FrameValuesLayout(), e.Frame);
        SnapshotList(c, QStringLiteral("CaptionNum"), QStringLiteral("CaptionID"), CaptionNumMax,
                     Captions(), e.CaptionNum, e.Captions);
        SnapshotFonts(c, e.FontNum, e.Fonts);
        SnapshotList(c, PanelList(), PanelLayout(), e.PanelNum, e.Panels);
        SnapshotList(c, PointerList(), PointerLayout(), e.PointerNum, e.Pointers);
        SnapshotList(c, BandList(), BandLayout(), e.BandNum, e.Bands);
        SnapshotList(c, TicList(), TicLayout(), e.TicNum, e.Tics);
    });
    return e;
}

bool GaugeEntryApplicable(const Gauge& g, const GaugeLibraryEntry& e) {
    const auto counts = EntryCounts(g, &Gauge::PanelNum, e.PanelNum, e.FontNum);
    return FieldsAccepted(FrameValuesLayout(), LibraryNoLimits{}, e.Frame) &&
           FontsAndCaptionsAccepted(e.FontNum, e.Fonts, e.CaptionNum, e.Captions,
                                    CaptionForm::Plain) &&
           StoredListAccepted(g, PanelList(), PanelLayout(), e.PanelNum, e.Panels, counts) &&
           StoredListAccepted(g, PointerList(), PointerLayout(), e.PointerNum, e.Pointers,
                              counts) &&
           StoredListAccepted(g, BandList(), BandLayout(), e.BandNum, e.Bands, counts) &&
           StoredListAccepted(g, TicList(), TicLayout(), e.TicNum, e.Tics, counts);
}

} // namespace vgk::gauge
