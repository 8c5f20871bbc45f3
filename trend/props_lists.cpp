// The track, scale, x-band and y-band lists: selection, counts and selectors (through their
// list descriptions, trend/trend_lists.cpp), reference repair and the switch
// of a scale between linear and logarithmic.
#include "trend/props_log.h"
#include "trend/props_rules.h"
#include "trend/trend_lists.h"

namespace vgk::trend {

namespace {

// A pointer is returned only when id lies inside both the declared count and the vector's real
// size. Example: count 3 with two stored records and id 2 gives nullptr. A negative id gives
// nullptr too.
template <class Record>
Record* SelectedItem(std::vector<Record>& list, std::int32_t count, std::int32_t id) {
    if (id < 0 || id >= count || std::size_t(id) >= list.size()) return nullptr;
    return &list[std::size_t(id)];
}

// Only the first count records are checked, and never past the vector's end. A ScaleID above the
// last scale falls back to 0. Example: with scaleNum 2, ScaleID 3 is reset to 0 and ScaleID 1 is
// kept. A negative ScaleID is not touched.
template <class Record>
void RepairScaleRefs(std::vector<Record>& list, std::int32_t count, std::int32_t scaleNum) {
    for (std::int32_t i = 0; i < count && std::size_t(i) < list.size(); ++i)
        if (list[std::size_t(i)].ScaleID > scaleNum - 1) list[std::size_t(i)].ScaleID = 0;
}

} // namespace

// ---- tracks ----

TrackRecord* Trend::SelectedTrack() {
    return SelectedItem(Tracks, TrackNum, TrackID);
}
const TrackRecord* Trend::SelectedTrack() const {
    // The non-const lookup only reads, so casting away const here changes nothing.
    return const_cast<Trend*>(this)->SelectedTrack();
}

void Trend::put_TrackNum(std::int32_t v) {
    schema::PutCount(*this, TrackList(), v);
}

void Trend::put_TrackID(std::int32_t v) {
    schema::PutSelector(*this, TrackList(), v);
}

void Trend::ResetTrackRefs() {
    // The selector and every scale's track link that point past the last track fall back to 0.
    // With TrackNum 0 the bound is -1, so every id of 0 or more becomes 0.
    if (TrackID > TrackNum - 1) TrackID = 0;
    for (std::int32_t i = 0; i < ScaleNum && std::size_t(i) < Scales.size(); ++i)
        if (Scales[std::size_t(i)].TrackID > TrackNum - 1) Scales[std::size_t(i)].TrackID = 0;
}

// ---- scales ----

ScaleRecord* Trend::SelectedScale() {
    return SelectedItem(Scales, ScaleNum, ScaleID);
}
const ScaleRecord* Trend::SelectedScale() const {
    return const_cast<Trend*>(this)->SelectedScale();
}

void Trend::put_ScaleNum(std::int32_t v) {
    schema::PutCount(*this, ScaleList(), v);
}

void Trend::put_ScaleID(std::int32_t v) {
    schema::PutSelector(*this, ScaleList(), v);
}

void Trend::ResetScaleRefs() {
    // The selector is repaired first, then each of the four lists whose records point at a scale.
    if (ScaleID > ScaleNum - 1) ScaleID = 0;
    RepairScaleRefs(Vars, VarNum, ScaleNum);
    RepairScaleRefs(YBands, YBandNum, ScaleNum);
    RepairScaleRefs(Marks, MarkNum, ScaleNum);
    RepairScaleRefs(Annotations, AnnotationNum, ScaleNum);
}

double Trend::get_ScaleMax() const {
    // The record holds axis units, and FromAxisY converts them back for the selected scale. With
    // no selected scale the getter returns 0.
    const ScaleRecord* s = SelectedScale();
    return s ? FromAxisY(ScaleID, s->Max) : 0;
}
double Trend::get_ScaleMin() const {
    const ScaleRecord* s = SelectedScale();
    return s ? FromAxisY(ScaleID, s->Min) : 0;
}
double Trend::get_ScaleDisplayMax() const {
    const ScaleRecord* s = SelectedScale();
    return s ? FromAxisY(ScaleID, s->DisplayMax) : 0;
}
double Trend::get_ScaleDisplayMin() const {
    const ScaleRecord* s = SelectedScale();
    return s ? FromAxisY(ScaleID, s->DisplayMin) : 0;
}

void Trend::put_ScaleMax(double v) {
    // With no selected scale the write is dropped, with neither redraw nor report. Max and Min are
    // not compared with the display range.
    ScaleRecord* s = SelectedScale();
    if (!s) return;
    s->Max = ToAxisY(ScaleID, v);
    FinishSetter(QStringLiteral("ScaleMax"));
}
void Trend::put_ScaleMin(double v) {
    ScaleRecord* s = SelectedScale();
    if (!s) return;
    s->Min = ToAxisY(ScaleID, v);
    FinishSetter(QStringLiteral("ScaleMin"));
}
void Trend::put_ScaleDisplayMax(double v) {
    ScaleRecord* s = SelectedScale();
    if (!s) return;
    s->DisplayMax = ToAxisY(ScaleID, v);
    // The clamp compares stored axis values. Example: with Max 100, a DisplayMax of 120 is kept as
    // 100.
    if (s->DisplayMax > s->Max) s->DisplayMax = s->Max;
    FinishSetter(QStringLiteral("ScaleDisplayMax"));
}
void Trend::put_ScaleDisplayMin(double v) {
    ScaleRecord* s = SelectedScale();
    if (!s) return;
    s->DisplayMin = ToAxisY(ScaleID, v);
    // Likewise, with Min 10 a DisplayMin of 5 is kept as 10.
    if (s->DisplayMin < s->Min) s->DisplayMin = s->Min;
    FinishSetter(QStringLiteral("ScaleDisplayMin"));
}

void Trend::put_ScaleDataType(std::int32_t v) {
    ScaleRecord* s = SelectedScale();
    // A missing scale, a type other than 0 or 1, or the current type changes nothing and reports
    // nothing.
    if (!s || !InRange(v, 0, 1) || v == s->DataType) return;
    s->DataType = v;
    const std::int32_t id = ScaleID;
    // The scale's own range, then every item on it, in list order.
    auto walk = [this, s, id](auto visit) {
        visit(s->Max);
        visit(s->Min);
        visit(s->DisplayMax);
        visit(s->DisplayMin);
        for (std::int32_t i = 0; i < VarNum && std::size_t(i) < Vars.size(); ++i)
            if (Vars[std::size_t(i)].ScaleID == id) visit(Vars[std::size_t(i)].SetPointValue);
        for (std::int32_t i = 0; i < YBandNum && std::size_t(i) < YBands.size(); ++i)
            if (YBands[std::size_t(i)].ScaleID == id) {
                visit(YBands[std::size_t(i)].Start);
                visit(YBands[std::size_t(i)].Stop);
            }
        for (std::int32_t i = 0; i < MarkNum && std::size_t(i) < Marks.size(); ++i)
            if (Marks[std::size_t(i)].ScaleID == id) visit(Marks[std::size_t(i)].YValue);
        for (std::int32_t i = 0; i < AnnotationNum && std::size_t(i) < Annotations.size(); ++i)
            if (Annotations[std::size_t(i)].ScaleID == id)
                visit(Annotations[std::size_t(i)].YValue);
    };
    // SelectedScale has already proved that id is below Scales.size(), so after this growth the
    // memo slot for id exists.
    if (ScaleLogMemo.size() < Scales.size()) ScaleLogMemo.resize(Scales.size());
    // Type 1 stores logarithms and remembers the user values; type 0 gives back the remembered
    // values, or raises 10 to the power of any value that was changed.
    if (v == 1)
        ConvertToLog(ScaleLogMemo[std::size_t(id)], walk);
    else
        ConvertFromLog(ScaleLogMemo[std::size_t(id)], walk);
    // Reported before the redraw, whose failure then has nobody to tell.
    PropertyChanged(QStringLiteral("ScaleDataType"));
    // Only std::exception is caught here. The new type stays stored whatever the redraw does.
    try {
        if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    } catch (const std::exception&) {
    }
}

// ---- bands ----

XBandRecord* Trend::SelectedXBand() {
    // Unlike tracks and scales, the band lookups have no const overloads.
    return SelectedItem(XBands, XBandNum, XBandID);
}
YBandRecord* Trend::SelectedYBand() {
    return SelectedItem(YBands, YBandNum, YBandID);
}

void Trend::put_XBandNum(std::int32_t v) {
    schema::PutCount(*this, XBandList(), v);
}

void Trend::put_XBandID(std::int32_t v) {
    schema::PutSelector(*this, XBandList(), v);
}

void Trend::put_YBandNum(std::int32_t v) {
    schema::PutCount(*this, YBandList(), v);
}

void Trend::put_YBandID(std::int32_t v) {
    schema::PutSelector(*this, YBandList(), v);
}

} // namespace vgk::trend
