/*
 * Converts a Trend chart's library entry to and from the bytes of one entry of the library file,
 * and builds such an entry from a live control. EncodeTrendEntry and DecodeTrendEntry walk the
 * same fixed sequence: the frame values, one setting per ChartSettings row, eight item lists each
 * as a count and then records in its StoredLayout, the captions, the fonts, the notes, the
 * description and reserved space. The bytes carry no field markers, so writer and reader must stay
 * in step field for field. BuildTrendLibraryEntry reads the control only through its properties,
 * and TrendEntryApplicable decides whether a decoded entry may be applied.
 */
#include "trend/library_entry.h"

#include "trend/trend.h"
#include "trend/trend_lists.h"

#include "platform/control/constants.h"
#include "shared/library_lists.h"

#include <type_traits>

namespace vgk::trend {

namespace {

using schema::Schema;
using schema::Stored;
using SettingRow = schema::Row<Trend, Trend>;

// The bytes of Reserved3 to Reserved8.
constexpr std::size_t ReservedBytes = 2 + 2 + 4 + 4 + 8 + 8;

// XFontID is the one setting kept as text rather than in its member's type, in the writer, the
// reader and the snapshot alike; TrendEntryApplicable refuses an entry whose text is no integer.
bool IsXFontID(const SettingRow& row) {
    return row.name == QLatin1String("XFontID");
}

// ---- the element layouts -----------------------------------------------------------------------

// ---- the settings ------------------------------------------------------------------------------

template <class T>
using FieldType = std::decay_t<decltype(std::declval<Trend&>().*std::declval<T>())>;

// The byte form follows the type of the row's member, not the Variant's own type, so each row
// always takes the same bytes; an int16 row marked Boolean is written in the Boolean form instead
// of Int16. Every branch here must match ReadSetting's branch for the same row.
void WriteSetting(LibraryWriter& w, const SettingRow& row, const Variant& v) {
    if (IsXFontID(row)) return w.Text(v.toString());
    std::visit(
        [&](auto mp) {
            using T = FieldType<decltype(mp)>;
            if constexpr (std::is_same_v<T, std::int16_t>) {
                if (row.stored == Stored::Boolean)
                    w.Boolean(v.toBoolean());
                else
                    w.Int16(v.toInteger());
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                w.Int32(v.toLong());
            } else if constexpr (std::is_same_v<T, double>) {
                w.Double(v.toDouble());
            } else {
                w.Text(v.toString());
            }
        },
        row.field);
}

// The inverse of WriteSetting, chosen by the same row and member type; taking a different branch
// for any row would misread that row and every field after it.
Variant ReadSetting(LibraryReader& r, const SettingRow& row) {
    if (IsXFontID(row)) return Variant(r.Text());
    return std::visit(
        [&](auto mp) -> Variant {
            using T = FieldType<decltype(mp)>;
            if constexpr (std::is_same_v<T, std::int16_t>) {
                if (row.stored == Stored::Boolean) return Variant::fromBoolean(r.Boolean());
                return Variant(r.Int16());
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return Variant(r.Int32());
            } else if constexpr (std::is_same_v<T, double>) {
                return Variant(r.Double());
            } else {
                return Variant(r.Text());
            }
        },
        row.field);
}

// The property is read through getProperty and then converted by FieldFromProperty into a value of
// the member's own type. The snapshot therefore holds what the member would hold, in the same
// Variant form that ReadSetting returns. XFontID is rounded by CLng and kept as decimal text, so
// 12.6 becomes "13".
Variant SnapSetting(Dispatchable& c, const SettingRow& row) {
    const Variant v = c.getProperty(row.name);
    if (IsXFontID(row)) return Variant(QString::number(CLng(v)));
    return std::visit(
        [&](auto mp) -> Variant {
            FieldType<decltype(mp)> field{};
            FieldFromProperty(v, row.stored, field);
            // A Boolean int16 row becomes a Variant Boolean, matching ReadSetting's fromBoolean,
            // rather than a plain number.
            if constexpr (std::is_same_v<FieldType<decltype(mp)>, std::int16_t>)
                if (row.stored == Stored::Boolean)
                    return Variant::fromBoolean(field ? VariantTrue : VariantFalse);
            return Variant(field);
        },
        row.field);
}

// ---- lists --------------------------------------------------------------------------------------

template <class R>
void WriteList(LibraryWriter& w, std::int32_t count, const std::vector<R>& items,
               const StoredLayout<Trend, R>& layout) {
    // The count is written apart from the records, so it may differ from items.size(); the two are
    // compared only later, in TrendEntryApplicable.
    w.Int32(count);
    WriteLibraryList(w, items, [&](LibraryWriter& out, const R& item) { layout.Write(out, item); });
}

// The count is taken as stored and is not checked here. The records are read with the list's limit
// and the layout's minimum record size passed to ReadLibraryList.
template <class R>
void ReadList(LibraryReader& r, std::int32_t& count, std::vector<R>& items, std::int32_t limit,
              const StoredLayout<Trend, R>& layout) {
    count = r.Int32();
    items = ReadLibraryList<R>(r, std::size_t(limit), layout.minBytes(),
                               [&](LibraryReader& in) { return layout.Read(in); });
}

} // namespace

// ---- layouts ------------------------------------------------------------------------------------

const StoredLayout<Trend, TrackRecord>& TrackLayout() {
    // The order of the entries is the byte order of a track record in the file, so reordering,
    // adding or removing one changes the format that every existing file was written in. The
    // RunTime entries occupy their byte counts between the fields. The layout is built once, on
    // the first call, and shared after that.
    static const StoredLayout<Trend, TrackRecord> l(
        *TrackList().schema,
        {Field("TrackFillStartColor"), Field("TrackFillEndColor"), Field("TrackGradientMode"),
         Field("TrackPictureFile"), RunTime(4), Field("TrackXTicMode"), Field("TrackXTicColor"),
         Field("TrackXTicOffset"), Field("TrackXTicLineStyle"), Field("TrackStart"),
         Field("TrackStop"), RunTime(32)});
    return l;
}

const StoredLayout<Trend, ScaleRecord>& ScaleLayout() {
    // Twenty-four fields, then 48 RunTime bytes; ScaleDataType is stored as it stands, and on
    // apply it is switched through its setter after the list is taken.
    static const StoredLayout<Trend, ScaleRecord> l(*ScaleList().schema,
                                                    {Field("ScaleStart"),
                                                     Field("ScaleStop"),
                                                     Field("ScaleDataType"),
                                                     Field("ScaleMax"),
                                                     Field("ScaleMin"),
                                                     Field("ScaleDisplayMax"),
                                                     Field("ScaleDisplayMin"),
                                                     Field("ScaleTicColor"),
                                                     Field("ScaleTicOffset"),
                                                     Field("ScaleTicMode"),
                                                     Field("ScaleTicLineStyle"),
                                                     Field("ScaleLabelColor"),
                                                     Field("ScaleLabelFontID"),
                                                     Field("ScaleLabelAlignMode"),
                                                     Field("ScaleLabelOffset"),
                                                     Field("ScaleLabelFormat"),
                                                     Field("ScaleLabelVisible"),
                                                     Field("ScaleInvert"),
                                                     Field("ScaleMajorTicNum"),
                                                     Field("ScaleMinorTicNum"),
                                                     Field("ScaleTicVisible"),
                                                     Field("ScaleGridVisible"),
                                                     Field("ScaleSliderVisible"),
                                                     Field("ScaleTrackID"),
                                                     RunTime(48)});
    return l;
}

const StoredLayout<Trend, VarRecord>& VarLayout() {
    // The trailing RunTime size works out to 8 * 8 + 4 + 2 + 4 + 2 + 8 = 84 bytes.
    static const StoredLayout<Trend, VarRecord> l(
        *VarList().schema,
        {Field("VarScaleID"), Field("VarGraphType"), Field("VarAreaFill"),
         Field("VarSetPointValue"), Field("VarLineColorARGB"), Field("VarLineWidth"),
         Field("VarVisible"), Field("VarPointSize"), Field("VarPointShape"),
         Field("VarPointBorderWidth"), Field("VarPointBorderColor"),
         Field("VarPointFillStartColor"), Field("VarPointFillEndColor"),
         Field("VarPointGradientMode"), Field("VarPointShadowWidth"), Field("VarDigitalFontID"),
         Field("VarDigitalX"), Field("VarDigitalY"), Field("VarDigitalColorARGB"),
         Field("VarDeltaX"), Field("VarLastX"),
         // statistics, ring position, wrapped flag and their pause copies
         RunTime(8 * 8 + 4 + 2 + 4 + 2 + 8)});
    return l;
}

const StoredLayout<Trend, AnnotationRecord>& AnnotationLayout() {
    // Sixteen fields followed by 16 RunTime bytes.
    static const StoredLayout<Trend, AnnotationRecord> l(
        *AnnotationList().schema,
        {Field("AnnotationText"), Field("AnnotationTextColor"), Field("AnnotationXValue"),
         Field("AnnotationYValue"), Field("AnnotationScaleID"), Field("AnnotationTextFontID"),
         Field("AnnotationYAlignMode"), Field("AnnotationXAlignMode"), Field("AnnotationYOffset"),
         Field("AnnotationXOffset"), Field("AnnotationFillStartColor"),
         Field("AnnotationFillEndColor"), Field("AnnotationGradientMode"),
         Field("AnnotationShadowWidth"), Field("AnnotationBorderColor"),
         Field("AnnotationBorderWidth"), RunTime(16)});
    return l;
}

const StoredLayout<Trend, MarkRecord>& MarkLayout() {
    // The RunTime(4) after MarkPictureFile sits in the same place as in the track, legend, y band
    // and x band layouts.
    static const StoredLayout<Trend, MarkRecord> l(
        *MarkList().schema,
        {Field("MarkShape"), Field("MarkWidth"), Field("MarkHeight"), Field("MarkXValue"),
         Field("MarkYValue"), Field("MarkScaleID"), Field("MarkYAlignMode"),
         Field("MarkXAlignMode"), Field("MarkYOffset"), Field("MarkXOffset"),
         Field("MarkFillStartColor"), Field("MarkFillEndColor"), Field("MarkGradientMode"),
         Field("MarkPictureFile"), RunTime(4), Field("MarkBorderColor"), Field("MarkBorderWidth"),
         Field("MarkShadowWidth"), RunTime(16)});
    return l;
}

const StoredLayout<Trend, LegendRecord>& LegendLayout() {
    static const StoredLayout<Trend, LegendRecord> l(
        *LegendList().schema,
        {Field("LegendX"), Field("LegendY"), Field("LegendWidth"), Field("LegendHeight"),
         Field("LegendFillStartColor"), Field("LegendFillEndColor"), Field("LegendGradientMode"),
         Field("LegendPictureFile"), RunTime(4), Field("LegendBorderColor"),
         Field("LegendBorderWidth"), Field("LegendShadowWidth"), Field("LegendText"),
         Field("LegendTextAlign"), Field("LegendTextFontID"), Field("LegendTextXOffset"),
         Field("LegendTextYOffset"), Field("LegendTextColor"), RunTime(16)});
    return l;
}

const StoredLayout<Trend, YBandRecord>& YBandLayout() {
    // The smallest layouts: the y band has five fields and 4 RunTime bytes, and the x band below
    // has four fields and 4 RunTime bytes.
    static const StoredLayout<Trend, YBandRecord> l(
        *YBandList().schema, {Field("YBandStart"), Field("YBandStop"), Field("YBandColor"),
                              Field("YBandPictureFile"), RunTime(4), Field("YBandScaleID")});
    return l;
}

const StoredLayout<Trend, XBandRecord>& XBandLayout() {
    static const StoredLayout<Trend, XBandRecord> l(
        *XBandList().schema, {Field("XBandStart"), Field("XBandStop"), Field("XBandColorARGB"),
                              Field("XBandPictureFile"), RunTime(4)});
    return l;
}

// ---- the entry ----------------------------------------------------------------------------------

Variant TrendLibraryEntry::setting(const char* name) const {
    // Settings runs parallel to the ChartSettings rows, so the value is found by the row's
    // position. A name with no row, or a row past the end of Settings, gives an empty Variant.
    const auto& rows = ChartSettings().rows();
    for (std::size_t i = 0; i < rows.size() && i < Settings.size(); ++i)
        if (rows[i].name == QLatin1String(name)) return Settings[i];
    return Variant();
}

const LibraryKind& TrendLibraryKind() {
    // Built once, on the first call. scanEntry decodes the whole entry just to reach Description,
    // because the description comes after all the lists and no offset to it is stored.
    static const LibraryKind kind = [] {
        LibraryKind k;
        k.headerText = QStringLiteral("VELORIX Trend ActiveX Library File, Ver 6.0");
        k.fileName = QStringLiteral("Trend.vgk");
        k.tempFileName = QStringLiteral("~Trend.tmp");
        k.filterDescription = QStringLiteral("VGK ActiveX Config File(*.vgk)");
        k.scanEntry = [](LibraryReader& r) { return DecodeTrendEntry(r).Description; };
        return k;
    }();
    return kind;
}

// Writes in exactly the order DecodeTrendEntry reads.
QByteArray EncodeTrendEntry(const TrendLibraryEntry& e) {
    LibraryWriter w;
    FrameValuesLayout().Write(w, e.Frame);
    const auto& rows = ChartSettings().rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        WriteSetting(w, rows[i], i < e.Settings.size() ? e.Settings[i] : Variant());
    WriteList(w, e.TrackNum, e.Tracks, TrackLayout());
    WriteList(w, e.ScaleNum, e.Scales, ScaleLayout());
    WriteList(w, e.VarNum, e.Vars, VarLayout());
    WriteList(w, e.AnnotationNum, e.Annotations, AnnotationLayout());
    WriteList(w, e.MarkNum, e.Marks, MarkLayout());
    WriteList(w, e.LegendNum, e.Legends, LegendLayout());
    WriteList(w, e.YBandNum, e.YBands, YBandLayout());
    WriteList(w, e.XBandNum, e.XBands, XBandLayout());
    w.Int32(e.CaptionNum);
    WriteLibraryList(w, e.Captions, [](LibraryWriter& out, const CaptionRecord& c) {
        // Captions are written in the WithHitRect form, and DecodeTrendEntry reads them in the
        // same form.
        CaptionLayout(CaptionForm::WithHitRect).Write(out, c);
    });
    w.Int32(e.FontNum);
    WriteLibraryList(w, e.Fonts, &WriteFontRecord);
    w.Text(e.Notes);
    w.Text(e.Description);
    // Reserved1, Reserved2 and 28 zero bytes (2 + 2 + 4 + 4 + 8 + 8) keep the entry's end where
    // DecodeTrendEntry skips to.
    w.Text(QString()); // Reserved1
    w.Text(QString()); // Reserved2
    w.Zeros(ReservedBytes);
    return w.take();
}

TrendLibraryEntry DecodeTrendEntry(LibraryReader& r) {
    TrendLibraryEntry e;
    // Each read advances the reader, so the steps run in Encode's order with nothing skipped.
    // Settings gets one value per row.
    FrameValuesLayout().Read(r, e.Frame);
    for (const SettingRow& row : ChartSettings().rows())
        e.Settings.push_back(ReadSetting(r, row));
    // Each list is read against its own Max constant, and its stored count is kept unchecked for
    // TrendEntryApplicable.
    ReadList(r, e.TrackNum, e.Tracks, TrackNumMax, TrackLayout());
    ReadList(r, e.ScaleNum, e.Scales, ScaleNumMax, ScaleLayout());
    ReadList(r, e.VarNum, e.Vars, VarNumMax, VarLayout());
    ReadList(r, e.AnnotationNum, e.Annotations, AnnotationNumMax, AnnotationLayout());
    ReadList(r, e.MarkNum, e.Marks, MarkNumMax, MarkLayout());
    ReadList(r, e.LegendNum, e.Legends, LegendNumMax, LegendLayout());
    ReadList(r, e.YBandNum, e.YBands, YBandNumMax, YBandLayout());
    ReadList(r, e.XBandNum, e.XBands, XBandNumMax, XBandLayout());
    const auto& captions = CaptionLayout(CaptionForm::WithHitRect);
    // Captions and fonts are stored like the item lists, a count followed by records, and their
    // counts are checked later by StoredFontsAndCaptionsTakeable.
    e.CaptionNum = r.Int32();
    e.Captions =
        ReadLibraryList<CaptionRecord>(r, CaptionNumMax, captions.minBytes(),
                                       [&](LibraryReader& in) { return captions.Read(in); });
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

TrendLibraryEntry BuildTrendLibraryEntry(Dispatchable& c) {
    // The ten selector properties are read first and put back at the end, so whatever the snapshot
    // steps do to them, the control ends with the selections it had.
    static const char* const selectors[] = {"TrackID", "ScaleID",   "VarID",  "YBandID",
                                            "XBandID", "CaptionID", "FontID", "AnnotationID",
                                            "MarkID",  "LegendID"};
    std::vector<Variant> kept;
    for (const char* s : selectors)
        kept.push_back(c.getProperty(QString::fromLatin1(s)));

    TrendLibraryEntry e;
    SnapshotFields(c, FrameValuesLayout(), e.Frame);
    SnapshotCaptionsAndFonts(c, e, CaptionForm::WithHitRect);
    for (const SettingRow& row : ChartSettings().rows())
        e.Settings.push_back(SnapSetting(c, row));
    // Each list by its selector, never past the list's limit whatever count the chart holds.
    auto snap = [&c](const char* count, const char* id, std::int32_t limit, const auto& layout,
                     std::int32_t& num, auto& items) {
        SnapshotList(c, QString::fromLatin1(count), QString::fromLatin1(id), limit, layout, num,
                     items);
    };
    snap("TrackNum", "TrackID", TrackNumMax, TrackLayout(), e.TrackNum, e.Tracks);
    snap("ScaleNum", "ScaleID", ScaleNumMax, ScaleLayout(), e.ScaleNum, e.Scales);
    snap("VarNum", "VarID", VarNumMax, VarLayout(), e.VarNum, e.Vars);
    snap("XBandNum", "XBandID", XBandNumMax, XBandLayout(), e.XBandNum, e.XBands);
    snap("YBandNum", "YBandID", YBandNumMax, YBandLayout(), e.YBandNum, e.YBands);
    snap("AnnotationNum", "AnnotationID", AnnotationNumMax, AnnotationLayout(), e.AnnotationNum,
         e.Annotations);
    snap("LegendNum", "LegendID", LegendNumMax, LegendLayout(), e.LegendNum, e.Legends);
    snap("MarkNum", "MarkID", MarkNumMax, MarkLayout(), e.MarkNum, e.Marks);

    // Restored by index from kept, which holds the values in the same order as selectors;
    // putProperty goes through the control's property interface.
    for (std::size_t i = 0; i < std::size(selectors); ++i)
        c.putProperty(QString::fromLatin1(selectors[i]), kept[i]);
    return e;
}

bool TrendEntryApplicable(const Trend& t, const TrendLibraryEntry& e) {
    // The settings and the items' values are taken as stored, whatever their setters' rules (the
    // drawing checks every index and range it uses). Refused are only lists the entry does not
    // hold, an XFontID that is no number and a sample store of no sample or beyond its bound.
    if (!LibraryFrameValuesApplicable(e.Frame)) return false;
    // ApplyEntry's TakeList copies the first count records with no check of its own, so these
    // count tests are what stand before that copy.
    if (!StoredFontsAndCaptionsTakeable(e.FontNum, e.Fonts, e.CaptionNum, e.Captions)) return false;
    if (!StoredCountTakeable(e.TrackNum, e.Tracks.size(), TrackNumMin, TrackNumMax) ||
        !StoredCountTakeable(e.ScaleNum, e.Scales.size(), ScaleNumMin, ScaleNumMax) ||
        !StoredCountTakeable(e.VarNum, e.Vars.size(), VarNumMin, VarNumMax) ||
        !StoredCountTakeable(e.AnnotationNum, e.Annotations.size(), AnnotationNumMin,
                             AnnotationNumMax) ||
        !StoredCountTakeable(e.MarkNum, e.Marks.size(), MarkNumMin, MarkNumMax) ||
        !StoredCountTakeable(e.LegendNum, e.Legends.size(), LegendNumMin, LegendNumMax) ||
        !StoredCountTakeable(e.YBandNum, e.YBands.size(), YBandNumMin, YBandNumMax) ||
        !StoredCountTakeable(e.XBandNum, e.XBands.size(), XBandNumMin, XBandNumMax))
        return false;
    // ApplyEntry indexes Settings by row position for every row, so a vector of any other size
    // would put values on the wrong rows or read past its end.
    if (e.Settings.size() != ChartSettings().rows().size()) return false;
    bool number = false;
    // toInt reports success through number; "12" passes, while "abc" leaves number false and
    // refuses the entry.
    e.setting("XFontID").toString().toInt(&number);
    if (!number) return false;
    // The sample store needs at least one sample, and the final fit is decided by StoreFits from
    // this size and the entry's VarNum.
    const std::int32_t bufferSize = e.setting("BufferSize").toLong();
    return bufferSize >= 1 && t.StoreFits(bufferSize, e.VarNum);
}

} // namespace vgk::trend
