// LoadFromLibrary: finds an entry of Trend.vgk by its description and makes the chart take it
// whole. The entry is decoded and checked in full before anything changes, so a malformed or
// unsuitable entry leaves the chart as it was; then the steps run in their fixed order (later
// steps depend on values set by earlier ones).
#include "platform/forms/msgbox.h"
#include "shared/gdip.h"
#include "shared/item_list.h" // NormalFileExists
#include "shared/library_file.h"
#include "shared/library_lists.h"
#include "shared/picture_budget.h"
#include "shared/step_guard.h"
#include "trend/library_entry.h"
#include "trend/props_chart.h"
#include "trend/trend.h"
#include "trend/trend_lists.h"

#include <type_traits>

namespace vgk::trend {

namespace {

// A stored setting into its member, without the setter (XFontID from its text).
void StoreSetting(Trend& t, const schema::Row<Trend, Trend>& row, const Variant& v) {
    std::visit(
        [&](auto mp) {
            using T = std::decay_t<decltype(t.*mp)>;
            if constexpr (std::is_same_v<T, std::int16_t>) {
                t.*mp = row.stored == schema::Stored::Boolean ? v.toBoolean() : v.toInteger();
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                t.*mp = row.name == QLatin1String("XFontID") ? v.toString().toInt() : v.toLong();
            } else if constexpr (std::is_same_v<T, double>) {
                t.*mp = v.toDouble();
            } else {
                t.*mp = v.toString();
            }
        },
        row.field);
}

template <class R>
void TakeList(std::int32_t& count, std::vector<R>& items, std::int32_t n,
              const std::vector<R>& stored) {
    count = n;
    items.assign(stored.begin(), stored.begin() + n);
}

// The pictures of a list's items from their stored paths, as an item's picture setter loads a
// newly set path (the Trend's file test), without its redraw and report: a path naming no file
// shows "<path> does not exist" and leaves the item without picture.
template <class R> void LoadPictures(Trend& t, std::vector<R>& items) {
    for (R& item : items) {
        item.PictureImage.reset();
        QString& path = item.PictureFile;
        if (path.isEmpty()) continue;
        if (!schema::NormalFileExists(path)) {
            MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
            path.clear();
            continue;
        }
        if (GdiPlusToken() > 0)
            item.PictureImage = LoadControlPicture(
                path, [&t](const PictureVisitor& visit) { t.VisitPictures(visit); });
    }
}

// The data-type switches store every value of a logarithmic axis in single precision, and a
// value beyond its range overflows: such an entry would fail part-way through the apply, so it
// is refused before anything changes, by the same switches on a scratch chart that holds the
// entry's values on each axis.
bool AxisSwitchesFit(const TrendLibraryEntry& e) {
    const std::shared_ptr<Trend> scratch = NewControl<Trend>();
    Trend& s = *scratch;
    s.Frame.AutoRedraw = VariantFalse;
    const auto& rows = ChartSettings().rows();
    const QStringList xRange = {QStringLiteral("XMax"), QStringLiteral("XMin"),
                                QStringLiteral("XDisplayMax"), QStringLiteral("XDisplayMin")};
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (xRange.contains(rows[i].name)) StoreSetting(s, rows[i], e.Settings[i]);
    TakeList(s.XBandNum, s.XBands, e.XBandNum, e.XBands);
    TakeList(s.MarkNum, s.Marks, e.MarkNum, e.Marks);
    TakeList(s.AnnotationNum, s.Annotations, e.AnnotationNum, e.Annotations);
    TakeList(s.VarNum, s.Vars, e.VarNum, e.Vars);
    TakeList(s.YBandNum, s.YBands, e.YBandNum, e.YBands);
    TakeList(s.ScaleNum, s.Scales, e.ScaleNum, e.Scales);
    for (ScaleRecord& scale : s.Scales)
        scale.DataType = 0;
    try {
        for (std::int32_t i = 0; i < s.ScaleNum; ++i) {
            s.ScaleID = i;
            s.put_ScaleDataType(e.Scales[std::size_t(i)].DataType);
        }
        s.put_XDataType(e.setting("XDataType").toLong());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void ApplyEntry(Trend& t, const TrendLibraryEntry& e) {
    // 1. Every selector to 0.
    t.TrackID = t.ScaleID = t.VarID = t.YBandID = t.XBandID = 0;
    t.AnnotationID = t.LegendID = t.MarkID = t.CaptionID = t.FontID = 0;
    // 2-5. The frame: surface values, AutoRedraw, the background picture through its setter, the
    // rest stored.
    auto host = t.frameHost();
    ApplyLibraryFrameValues(host, e.Frame);
    // 5-7. The chart settings stored directly in file order, the x values in the linear form
    // first; CursorMode through its setter (it makes or frees the cursor cache) where it stands,
    // so the cursor-window values after it are stored after it. The setters from here on run
    // without their redraw: a drawing of the half-applied chart (the new settings and lists over
    // the old fonts) would repair the font indexes past the old font count to 0. Step 11 draws
    // it whole.
    const std::int16_t autoRedraw = t.Frame.AutoRedraw;
    t.Frame.AutoRedraw = VariantFalse;
    const auto& rows = ChartSettings().rows();
    std::int32_t xDataType = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (row.name == QLatin1String("XDataType")) {
            xDataType = e.Settings[i].toLong();
            t.XDataType = 0;
            t.XLogMemo.clear();
        } else if (row.name == QLatin1String("CursorMode")) {
            PutCursorMode(t, e.Settings[i].toLong());
        } else {
            StoreSetting(t, row, e.Settings[i]);
        }
    }
    t.ScaleLogMemo.clear();

    // 8. The lists, in this order, each item with its picture; the data-type setters convert
    // the items on their axes once.
    TakeList(t.TrackNum, t.Tracks, e.TrackNum, e.Tracks);
    LoadPictures(t, t.Tracks);
    TakeList(t.VarNum, t.Vars, e.VarNum, e.Vars);
    TakeList(t.AnnotationNum, t.Annotations, e.AnnotationNum, e.Annotations);
    TakeList(t.LegendNum, t.Legends, e.LegendNum, e.Legends);
    LoadPictures(t, t.Legends);
    TakeList(t.MarkNum, t.Marks, e.MarkNum, e.Marks);
    LoadPictures(t, t.Marks);
    TakeList(t.YBandNum, t.YBands, e.YBandNum, e.YBands);
    LoadPictures(t, t.YBands);
    TakeList(t.XBandNum, t.XBands, e.XBandNum, e.XBands);
    LoadPictures(t, t.XBands);
    // Scales linear first, then each switched through its setter, which converts the scale and
    // the items on it once.
    TakeList(t.ScaleNum, t.Scales, e.ScaleNum, e.Scales);
    for (ScaleRecord& s : t.Scales)
        s.DataType = 0;
    for (std::int32_t i = 0; i < t.ScaleNum; ++i) {
        t.ScaleID = i;
        t.put_ScaleDataType(e.Scales[std::size_t(i)].DataType);
    }
    t.ScaleID = 0;
    t.put_XDataType(xDataType);
    TakeStoredCaptionsAndFonts(t, e.CaptionNum, e.Captions, e.FontNum, e.Fonts);
    t.Frame.AutoRedraw = autoRedraw;
    // 9-12. The notes, an empty sample store, the resize handling, one report of every property.
    LibraryNotes() = e.Notes;
    t.ClearAllBuf();
    // The entry is taken by now: a layout its stored values cannot give (track bounds past the
    // pixel range) is the chart's own, as after reading a bag, and does not undo the load.
    GuardedStep([&] { t.Resize(); });
    t.PropertyChanged();
}

} // namespace

std::int32_t Trend::LoadFromLibrary(const QString& description) {
    return LoadLibraryEntry(TrendLibraryKind(), description, [this](QByteArrayView bytes) {
        LibraryReader r(bytes);
        const TrendLibraryEntry e = DecodeTrendEntry(r);
        if (!TrendEntryApplicable(*this, e) || !AxisSwitchesFit(e)) return false;
        ApplyEntry(*this, e);
        return true;
    });
}

} // namespace vgk::trend
