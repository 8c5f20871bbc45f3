#include "meter/library_entry.h"

#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "shared/library_lists.h"

namespace vgk::meter {

namespace {

// The bytes of Reserved3.
constexpr std::size_t ReservedBytes = 28;

const StoredLayout<LibraryCaptionLimits, CaptionRecord>& Captions() {
    return CaptionLayout(CaptionForm::Plain);
}

} // namespace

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

const StoredLayout<Meter, MeterAnnularRecord>& AnnularLayout() {
    static const StoredLayout<Meter, MeterAnnularRecord> l(
        *AnnularList().schema,
        {Field("AnnularFillStartColor"), Field("AnnularFillEndColor"), Field("AnnularGradientMode"),
         Field("AnnularStartAngle"), Field("AnnularSpanAngle"), Field("AnnularRadius"),
         Field("AnnularStartWidth"), Field("AnnularEndWidth"), Field("AnnularBorderColor"),
         Field("AnnularBorderWidth"), Field("AnnularPanelID"), Field("AnnularShadowWidth")});
    return l;
}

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

const LibraryKind& MeterLibraryKind() {
    static const LibraryKind kind = StandardLibraryKind(
        QStringLiteral("Meter"), [](LibraryReader& r) { return DecodeMeterEntry(r).Description; });
    return kind;
}

QByteArray EncodeMeterEntry(const MeterLibraryEntry& e) {
    LibraryWriter w;
    ResizingFrameValuesLayout().Write(w, e.Frame);
    WriteCountedList(w, e.PanelNum, e.Panels, PanelLayout());
    WriteCountedList(w, e.HandNum, e.Hands, HandLayout());
    WriteCountedList(w, e.AnnularNum, e.Annulars, AnnularLayout());
    WriteCountedList(w, e.TicNum, e.Tics, TicLayout());
    WriteCountedList(w, e.CaptionNum, e.Captions, Captions());
    w.Int32(e.FontNum);
    WriteLibraryList(w, e.Fonts, &WriteFontRecord);
    w.Text(e.Notes);
    w.Text(e.Description);
    w.Text(QString()); // Reserved1
    w.Text(QString()); // Reserved2
    w.Zeros(ReservedBytes);
    return w.take();
}

MeterLibraryEntry DecodeMeterEntry(LibraryReader& r) {
    MeterLibraryEntry e;
    ResizingFrameValuesLayout().Read(r, e.Frame);
    ReadCountedList(r, PanelList(), PanelLayout(), e.PanelNum, e.Panels);
    ReadCountedList(r, HandList(), HandLayout(), e.HandNum, e.Hands);
    ReadCountedList(r, AnnularList(), AnnularLayout(), e.AnnularNum, e.Annulars);
    ReadCountedList(r, TicList(), TicLayout(), e.TicNum, e.Tics);
    ReadCountedList(r, e.CaptionNum, e.Captions, CaptionNumMax, Captions());
    e.FontNum = r.Int32();
    e.Fonts = ReadLibraryList<LibraryFontRecord>(r, FontNumMax, LibraryFontRecordMinBytes,
                                                 &ReadFontRecord);
    e.Notes = r.Text();
    e.Description = r.Text();
    r.Text(); // Reserved1
    r.Text(); // Reserved2
    r.Skip(ReservedBytes);
    return e;
}

MeterLibraryEntry BuildMeterLibraryEntry(Dispatchable& c) {
    MeterLibraryEntry e;
    WithSelectorsKept(c, {"PanelID", "HandID", "AnnularID", "TicID", "CaptionID", "FontID"}, [&] {
        SnapshotFields(c, ResizingFrameValuesLayout(), e.Frame);
        SnapshotList(c, QStringLiteral("CaptionNum"), QStringLiteral("CaptionID"), CaptionNumMax,
                     Captions(), e.CaptionNum, e.Captions);
        SnapshotFonts(c, e.FontNum, e.Fonts);
        SnapshotList(c, PanelList(), PanelLayout(), e.PanelNum, e.Panels);
        SnapshotList(c, HandList(), HandLayout(), e.HandNum, e.Hands);
        SnapshotList(c, AnnularList(), AnnularLayout(), e.AnnularNum, e.Annulars);
        SnapshotList(c, TicList(), TicLayout(), e.TicNum, e.Tics);
    });
    return e;
}

bool MeterEntryApplicable(const Meter& m, const MeterLibraryEntry& e) {
    const auto counts = EntryCounts(m, &Meter::PanelNum, e.PanelNum, e.FontNum);
    if (!FieldsAccepted(ResizingFrameValuesLayout(), LibraryNoLimits{}, e.Frame) ||
        !FontsAndCaptionsAccepted(e.FontNum, e.Fonts, e.CaptionNum, e.Captions,
                                  CaptionForm::Plain) ||
        !StoredListAccepted(m, PanelList(), PanelLayout(), e.PanelNum, e.Panels, counts) ||
        !StoredListAccepted(m, HandList(), HandLayout(), e.HandNum, e.Hands, counts) ||
        !StoredListAccepted(m, AnnularList(), AnnularLayout(), e.AnnularNum, e.Annulars, counts) ||
        !StoredListAccepted(m, TicList(), TicLayout(), e.TicNum, e.Tics, counts))
        return false;
    // The decimals are kept as the digits of a whole number 0 to 10.
    for (std::int32_t i = 0; i < e.HandNum; ++i) {
        bool ok = false;
        const int d = e.Hands[std::size_t(i)].DigitalDecimals.toInt(&ok);
        if (!ok || d < 0 || d > 10) return false;
    }
    return true;
}

} // namespace vgk::meter
