#include "gauge/library_entry.h"

#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"
#include "shared/library_lists.h"

namespace vgk::gauge {

namespace {

// The bytes of the HitRect that ends a pointer.
constexpr std::size_t HitRectBytes = 16;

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
    static const LibraryKind kind = VelorixLibraryKind(
        QStringLiteral("Gauge"), QStringLiteral("VELORIX ActiveX Library File(*.vgk)"),
        [](LibraryReader& r) { return DecodeGaugeEntry(r).Description; });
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
    WriteLibraryEntryEnd(w, e, CaptionForm::Plain);
    w.Text(e.Reserved);
    return w.take();
}

GaugeLibraryEntry DecodeGaugeEntry(LibraryReader& r) {
    GaugeLibraryEntry e;
    FrameValuesLayout().Read(r, e.Frame);
    ReadCountedList(r, e.PanelNum, e.Panels, PanelNumMax, PanelLayout());
    e.PointerNum = r.Int32();
    e.Pointers = ReadLibraryList<GaugePointerRecord>(
        r, PointerNumMax, PointerLayout().minBytes() + HitRectBytes, &ReadPointer);
    ReadCountedList(r, e.BandNum, e.Bands, BandNumMax, BandLayout());
    ReadCountedList(r, e.TicNum, e.Tics, TicNumMax, TicLayout());
    ReadLibraryEntryEnd(r, e, CaptionForm::Plain);
    e.Reserved = r.Text();
    return e;
}

GaugeLibraryEntry BuildGaugeLibraryEntry(Dispatchable& c) {
    GaugeLibraryEntry e;
    KeepingSelectors(c, {"PanelID", "PointerID", "BandID", "TicID", "CaptionID", "FontID"}, [&] {
        SnapshotFields(c, FrameValuesLayout(), e.Frame);
        SnapshotCaptionsAndFonts(c, e, CaptionForm::Plain);
        SnapshotList(c, QStringLiteral("PanelNum"), QStringLiteral("PanelID"), PanelNumMax,
                     PanelLayout(), e.PanelNum, e.Panels);
        SnapshotList(c, QStringLiteral("PointerNum"), QStringLiteral("PointerID"), PointerNumMax,
                     PointerLayout(), e.PointerNum, e.Pointers);
        SnapshotList(c, QStringLiteral("BandNum"), QStringLiteral("BandID"), BandNumMax,
                     BandLayout(), e.BandNum, e.Bands);
        SnapshotList(c, QStringLiteral("TicNum"), QStringLiteral("TicID"), TicNumMax, TicLayout(),
                     e.TicNum, e.Tics);
    });
    return e;
}

bool GaugeEntryApplicable(const Gauge& g, const GaugeLibraryEntry& e) {
    // The element indexes refer to the entry's own panel and font lists.
    const auto countFor = EntryCounts(g, &Gauge::PanelNum, e.PanelNum, e.FontNum);
    return FieldsAccepted(FrameValuesLayout(), LibraryNoLimits{}, e.Frame) &&
           FontsAndCaptionsAccepted(e.FontNum, e.Fonts, e.CaptionNum, e.Captions,
                                    CaptionForm::Plain) &&
           StoredListAccepted(g, e.PanelNum, e.Panels, 1, PanelNumMax, PanelLayout(), countFor) &&
           StoredListAccepted(g, e.PointerNum, e.Pointers, 1, PointerNumMax, PointerLayout(),
                              countFor) &&
           StoredListAccepted(g, e.BandNum, e.Bands, 0, BandNumMax, BandLayout(), countFor) &&
           StoredListAccepted(g, e.TicNum, e.Tics, 0, TicNumMax, TicLayout(), countFor);
}

} // namespace vgk::gauge
