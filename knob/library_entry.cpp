#include "knob/library_entry.h"

#include "knob/knob.h"
#include "knob/knob_lists.h"
#include "platform/control/constants.h"
#include "shared/library_lists.h"

#include <iterator>

namespace vgk::knob {

namespace {

const StoredLayout<LibraryCaptionLimits, CaptionRecord>& Captions() {
    return CaptionLayout(CaptionForm::Plain);
}

// The frame fields the snapshot reads first, in this order; the others follow in file order.
const char* const FrameFirst[] = {"BackColor",       "Enabled",        "MousePointer",
                                  "AutoRedraw",      "BackPictureFile", "BackTransparent"};

void SnapshotFrame(Dispatchable& c, LibraryFrameValues& v) {
    using Row = schema::Row<LibraryNoLimits, LibraryFrameValues>;
    auto read = [&c](const Row& row, auto& field) {
        FieldFromProperty(c.getProperty(row.name), row.stored, field);
    };
    for (const char* name : FrameFirst)
        FrameValuesLayout().Walk(v, [&](const Row& row, auto& field) {
            if (row.name == QLatin1String(name)) read(row, field);
        });
    FrameValuesLayout().Walk(v, [&](const Row& row, auto& field) {
        for (const char* name : FrameFirst)
            if (row.name == QLatin1String(name)) return;
        read(row, field);
    });
}

template <class T> const T* Setting(const KnobLibraryEntry& e, const char* name) {
    const StoredValue* v = StoredValueOf(KnobSettingsLayout(), e.Settings, QLatin1String(name));
    return v ? std::get_if<T>(v) : nullptr;
}

} // namespace

const StoredLayout<Knob, Knob>& KnobSettingsLayout() {
    static const StoredLayout<Knob, Knob> l(
        KnobSettings(),
        {Field("OriginX"),             Field("OriginY"),
         Field("Max"),                 Field("Min"),
         Field("Direction"),           Field("StartAngle"),
         Field("ValuePerTurn"),        Field("Value"),
         Field("MouseControl"),        Field("SnapEnabled"),
         Field("SnapValue"),           Field("DigitalX"),
         Field("DigitalY"),            Field("DigitalFontID"),
         Field("DigitalColorARGB"),    Field("DigitalVisible"),
         Field("DigitalDecimals"),     Field("MarkRadius"),
         Field("MarkWidth"),           Field("MarkHeight"),
         Field("MarkShape"),           Field("MarkFillStartColor"),
         Field("MarkFillEndColor"),    Field("MarkGradientMode"),
         Field("MarkGradientRotated"), Field("MarkBorderColor"),
         Field("MarkBorderWidth"),     Field("MarkShadowWidth"),
         Field("MarkPictureFile"),     Field("KnobShape"),
         Field("KnobWidth"),           Field("KnobHeight"),
         Field("KnobFillStartColor"),  Field("KnobFillEndColor"),
         Field("KnobGradientMode"),    Field("KnobGradientRotated"),
         Field("KnobBorderColorARGB"), Field("KnobBorderWidth"),
         Field("KnobShadowWidth"),     Field("KnobPictureFile"),
         Field("RotorFillStartColor"), Field("RotorFillEndColor"),
         Field("RotorGradientMode"),   Field("RotorBorderColor"),
         Field("RotorBorderWidth"),    Field("RotorShadowWidth"),
         Field("RotorPictureFile"),    Field("RotorVisible"),
         Field("RotorReflectionStyle"), Field("RotorWidth")});
    return l;
}

const StoredLayout<Knob, KnobAnnularRecord>& AnnularLayout() {
    static const StoredLayout<Knob, KnobAnnularRecord> l(
        *AnnularList().schema,
        {Field("AnnularFillStartColor"), Field("AnnularFillEndColor"), Field("AnnularGradientMode"),
         Field("AnnularStartAngle"), Field("AnnularSpanAngle"), Field("AnnularRadius"),
         Field("AnnularStartWidth"), Field("AnnularEndWidth"), Field("AnnularWidthMode"),
         Field("AnnularBorderColor"), Field("AnnularBorderWidth"), Field("AnnularShadowWidth")});
    return l;
}

const StoredLayout<Knob, KnobTicRecord>& TicLayout() {
    static const StoredLayout<Knob, KnobTicRecord> l(
        *TicList().schema,
        {Field("TicLineNum"),      Field("TicMajorNum"),       Field("TicMajorVisible"),
         Field("TicShape"),        Field("TicLineLength"),     Field("TicLineWidth"),
         Field("TicLineRadius"),   Field("TicFillStartColor"), Field("TicFillEndColor"),
         Field("TicBorderColor"),  Field("TicBorderWidth"),    Field("TicGradientMode"),
         Field("TicMaxNumber"),    Field("TicMinNumber"),      Field("TicDirection"),
         Field("TicNumerical"),    Field("TicNumberRadius"),   Field("TicNumberColor"),
         Field("TicNumberFontID"), Field("TicNumberFormat"),   Field("TicNumberRotateEnabled"),
         Field("TicStartAngle"),   Field("TicSpanAngle"),      Field("TicShadowWidth")});
    return l;
}

const LibraryKind& KnobLibraryKind() {
    static const LibraryKind kind = [] {
        LibraryKind k;
        k.headerText = QStringLiteral("VELORIX Knob ActiveX Library File, Ver 6.0");
        k.fileName = QStringLiteral("Knob.vgk");
        k.tempFileName = QStringLiteral("~Knob.tmp");
        k.filterDescription = QStringLiteral("VELORIX ActiveX Library File(*.vgk)");
        k.scanEntry = [](LibraryReader& r) { return DecodeKnobEntry(r).Description; };
        return k;
    }();
    return kind;
}

QByteArray EncodeKnobEntry(const KnobLibraryEntry& e) {
    LibraryWriter w;
    FrameValuesLayout().Write(w, e.Frame);
    WriteStoredValues(w, KnobSettingsLayout(), e.Settings);
    WriteCountedList(w, e.AnnularNum, e.Annulars, AnnularLayout());
    WriteCountedList(w, e.TicNum, e.Tics, TicLayout());
    WriteCountedList(w, e.CaptionNum, e.Captions, Captions());
    w.Int32(e.FontNum);
    WriteLibraryList(w, e.Fonts, &WriteFontRecord);
    w.Text(e.Notes);
    w.Text(e.Description);
    w.Text(e.Reserved1);
    w.Text(e.Reserved2);
    w.Int16(e.Reserved3);
    w.Int16(e.Reserved4);
    w.Int32(e.Reserved5);
    w.Int32(e.Reserved6);
    w.Bits64(e.Reserved7);
    w.Bits64(e.Reserved8);
    return w.take();
}

KnobLibraryEntry DecodeKnobEntry(LibraryReader& r) {
    KnobLibraryEntry e;
    FrameValuesLayout().Read(r, e.Frame);
    e.Settings = ReadStoredValues(r, KnobSettingsLayout());
    ReadCountedList(r, e.AnnularNum, e.Annulars, AnnularNumMax, AnnularLayout());
    ReadCountedList(r, e.TicNum, e.Tics, TicNumMax, TicLayout());
    ReadCountedList(r, e.CaptionNum, e.Captions, CaptionNumMax, Captions());
    e.FontNum = r.Int32();
    e.Fonts = ReadLibraryList<LibraryFontRecord>(r, FontNumMax, LibraryFontRecordMinBytes,
                                                 &ReadFontRecord);
    e.Notes = r.Text();
    e.Description = r.Text();
    e.Reserved1 = r.Text();
    e.Reserved2 = r.Text();
    e.Reserved3 = r.Int16();
    e.Reserved4 = r.Int16();
    e.Reserved5 = r.Int32();
    e.Reserved6 = r.Int32();
    e.Reserved7 = r.Bits64();
    e.Reserved8 = r.Bits64();
    return e;
}

void BuildKnobLibraryEntry(Dispatchable& c, KnobLibraryEntry& e) {
    static const char* const selectors[] = {"AnnularID", "TicID", "CaptionID", "FontID"};
    std::vector<Variant> kept;
    for (const char* s : selectors)
        kept.push_back(c.getProperty(QString::fromLatin1(s)));

    SnapshotFrame(c, e.Frame);
    e.Settings = SnapshotStoredValues(c, KnobSettingsLayout());
    SnapshotList(c, QStringLiteral("CaptionNum"), QStringLiteral("CaptionID"), CaptionNumMax,
                 Captions(), e.CaptionNum, e.Captions);
    SnapshotFontList(c, e.FontNum, e.Fonts);
    SnapshotList(c, QStringLiteral("AnnularNum"), QStringLiteral("AnnularID"), AnnularNumMax,
                 AnnularLayout(), e.AnnularNum, e.Annulars);
    SnapshotList(c, QStringLiteral("TicNum"), QStringLiteral("TicID"), TicNumMax, TicLayout(),
                 e.TicNum, e.Tics);

    for (std::size_t i = 0; i < std::size(selectors); ++i)
        c.putProperty(QString::fromLatin1(selectors[i]), kept[i]);
}

KnobLibraryEntry BuildKnobLibraryEntry(Dispatchable& c) {
    KnobLibraryEntry e;
    BuildKnobLibraryEntry(c, e);
    return e;
}

bool KnobEntryApplicable(const KnobLibraryEntry& e) {
    if (!IsMousePointer(e.Frame.MousePointer)) return false;
    if (!FontsAndCaptionsAccepted(e.FontNum, e.Fonts, e.CaptionNum, e.Captions, CaptionForm::Plain))
        return false;
    if (e.Settings.size() != KnobSettingsLayout().items().size()) return false;
    const std::int32_t* fontID = Setting<std::int32_t>(e, "DigitalFontID");
    const std::int32_t* decimals = Setting<std::int32_t>(e, "DigitalDecimals");
    if (!fontID || *fontID < 0 || *fontID >= e.FontNum) return false;
    if (!decimals || *decimals < 0 || *decimals > 10) return false;
    auto covered = [](std::int32_t count, std::int32_t limit, std::size_t items) {
        return 0 <= count && count <= limit && std::size_t(count) <= items;
    };
    if (!covered(e.AnnularNum, AnnularNumMax, e.Annulars.size()) ||
        !covered(e.TicNum, TicNumMax, e.Tics.size()))
        return false;
    for (std::int32_t i = 0; i < e.TicNum; ++i) {
        const KnobTicRecord& t = e.Tics[std::size_t(i)];
        if (t.LineNum < 1 || t.LineNum > 1000 || t.MajorNum < 1 || t.NumberFontID < 0 ||
            t.NumberFontID >= e.FontNum)
            return false;
    }
    return true;
}

} // namespace vgk::knob
