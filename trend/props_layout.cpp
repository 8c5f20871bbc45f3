// Chart layout and buffer properties: orientation, direction, plot area, track separation and
// border, and the ring length.
#include "trend/props_rules.h"

namespace vgk::trend {

void Trend::put_Orientation(std::int32_t v) {
    if (!InRange(v, 0, 1)) return;
    Orientation = v;
    UpdateLayout();
    FinishSetter(QStringLiteral("Orientation"));
}

void Trend::put_Direction(std::int32_t v) {
    // The handles follow at the next x slider drawing; no rectangle changes.
    if (!InRange(v, 0, 1)) return;
    Direction = v;
    FinishSetter(QStringLiteral("Direction"));
}

namespace {
void PutAreaFraction(Trend& t, double& member, double v, const QString& name) {
    if (!IsFraction(v)) return;
    member = v;
    t.UpdateLayout();
    t.FinishSetter(name);
}
} // namespace

void Trend::put_AreaLeft(double v) {
    PutAreaFraction(*this, AreaLeft, v, QStringLiteral("AreaLeft"));
}
void Trend::put_AreaRight(double v) {
    PutAreaFraction(*this, AreaRight, v, QStringLiteral("AreaRight"));
}
void Trend::put_AreaTop(double v) {
    PutAreaFraction(*this, AreaTop, v, QStringLiteral("AreaTop"));
}
void Trend::put_AreaBottom(double v) {
    PutAreaFraction(*this, AreaBottom, v, QStringLiteral("AreaBottom"));
}

void Trend::put_bufferSize(std::int32_t v) {
    if (v < 1 || v == BufferSize) return;
    // A store that cannot be made is refused before anything changes: the property and the
    // store stay in step.
    if (!StoreFits(v, VarNum)) {
        MsgBox(AllocateMemoryErrorText(), vbOKOnly);
        return;
    }
    BufferSize = v;
    // Every buffered sample is lost; no redraw: the emptied chart shows at the next one.
    try {
        ClearAllBuf();
        PropertyChanged(QStringLiteral("BufferSize"));
    } catch (const std::exception& e) {
        ShowErrorMessage(e);
    }
}

void Trend::put_TrackSeparation(double v) {
    if (!InRange(v, 0.0, 0.25)) return;
    TrackSeparation = v;
    DistributeTracks();
    UpdateLayout();
    FinishSetter(QStringLiteral("TrackSeparation"));
}

void Trend::put_TrackBorder(std::int32_t v) {
    if (!InRange(v, 0, 1)) return;
    TrackBorder = v;
    UpdateLayout();
    FinishSetter(QStringLiteral("TrackBorder"));
}

} // namespace vgk::trend
