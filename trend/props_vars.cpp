// Variable list properties: the count (which reshapes the sample store and keeps the samples of
// the variables that stay), the selector, the settings of the selected variable and its
// read-only ring index and statistics.
#include "trend/props_rules.h"

#include <algorithm>

namespace vgk::trend {

namespace {

template <class T> T GetVarField(const Trend& t, T VarRecord::*field) {
    const VarRecord* r = t.SelectedVar();
    return r ? r->*field : T{};
}

template <class T>
void PutVarField(Trend& t, T VarRecord::*field, T v, bool accepted, const QString& name) {
    VarRecord* r = t.SelectedVar();
    if (!r || !accepted) return;
    r->*field = v;
    t.FinishSetter(name);
}

// A copy of a store matrix with `variables` columns, keeping the columns that stay. An absent
// matrix is made when the ring length allows it; with `fitPositions` a matrix of another ring
// length is made anew at BufferSize (its content belonged to no ring).
DoubleMatrix Reshaped(const DoubleMatrix& m, std::int32_t bufferSize, std::int32_t variables,
                      bool fitPositions) {
    DoubleMatrix out;
    if (m.allocated() && (!fitPositions || m.positions() == bufferSize)) {
        out = m;
        out.resizeVariables(variables);
    } else if (bufferSize >= 1) {
        out.allocate(bufferSize, variables);
    }
    return out;
}

} // namespace

void Trend::put_VarNum(std::int32_t v) {
    if (v == VarNum || v < VarNumMin || v > VarNumMax) return;
    try {
        // Everything is built aside first, so a failure leaves the list and the store as they
        // were.
        if (!StoreFits(BufferSize, v)) RaiseRuntimeError(7);
        const std::size_t oldCount = std::min(Vars.size(), std::size_t(std::max(VarNum, 0)));
        std::vector<VarRecord> vars(
            Vars.begin(), Vars.begin() + std::ptrdiff_t(std::min(oldCount, std::size_t(v))));
        const bool candles = std::any_of(vars.begin(), vars.end(), [](const VarRecord& r) {
            return r.GraphType == AsLong(GraphType::Candle);
        });
        DoubleMatrix y = Reshaped(YSamples, BufferSize, v, false);
        DoubleMatrix x = Reshaped(XSamples, BufferSize, v, false);
        DoubleMatrix* candleMatrices[] = {&CandleXDates, &CandleOpens, &CandleCloses, &CandleMaxes,
                                          &CandleMins};
        std::vector<DoubleMatrix> newCandles;
        if (candles && Ambient().get_UserMode()) {
            for (DoubleMatrix* m : candleMatrices)
                newCandles.push_back(Reshaped(*m, BufferSize, v, true));
        }
        // The pause copies follow the store, so a variable added during a pause can take
        // samples and the pause end finds matching shapes.
        DoubleMatrix* pausedMatrices[] = {
            &PausedYSamples,     &PausedXSamples,    &PausedCandleXDates, &PausedCandleOpens,
            &PausedCandleCloses, &PausedCandleMaxes, &PausedCandleMins};
        std::vector<DoubleMatrix> newPaused;
        for (DoubleMatrix* m : pausedMatrices) {
            DoubleMatrix copy;
            if (m->allocated()) {
                copy = *m;
                copy.resizeVariables(v);
            }
            newPaused.push_back(std::move(copy));
        }
        const std::int32_t scale0Type = Scales.empty() ? 0 : Scales[0].DataType;
        while (vars.size() < std::size_t(v))
            vars.push_back(InitVarDefaults(XDataType, scale0Type));

        Vars.swap(vars);
        YSamples = std::move(y);
        XSamples = std::move(x);
        for (std::size_t i = 0; i < newCandles.size(); ++i)
            *candleMatrices[i] = std::move(newCandles[i]);
        for (std::size_t i = 0; i < newPaused.size(); ++i)
            *pausedMatrices[i] = std::move(newPaused[i]);
        VarNum = v;
        if (VarID > VarNum - 1) VarID = 0;
    } catch (const std::exception& e) {
        MsgBox(FailureText(e), vbOKOnly);
        return;
    }
    FinishCountSetter(QStringLiteral("VarNum"));
}

void Trend::put_VarID(std::int32_t v) {
    PutSelector(*this, VarID, VarNum, v, QStringLiteral("VarID"));
}

std::int32_t Trend::get_VarScaleID() const {
    return GetVarField(*this, &VarRecord::ScaleID);
}
void Trend::put_VarScaleID(std::int32_t v) {
    // The stored set point is not converted to the new scale's form.
    PutVarField(*this, &VarRecord::ScaleID, v, InRange(v, 0, ScaleNum - 1),
                QStringLiteral("VarScaleID"));
}

std::int32_t Trend::get_VarGraphType() const {
    return GetVarField(*this, &VarRecord::GraphType);
}
void Trend::put_VarGraphType(std::int32_t v) {
    // Candle matrices appear at the next ClearAllBuf, not here.
    PutVarField(*this, &VarRecord::GraphType, v, InRange(v, 0, 4), QStringLiteral("VarGraphType"));
}

double Trend::get_VarSetPointValue() const {
    const VarRecord* r = SelectedVar();
    return r ? FromAxisY(r->ScaleID, r->SetPointValue) : 0;
}
void Trend::put_VarSetPointValue(double v) {
    VarRecord* r = SelectedVar();
    if (!r) return;
    r->SetPointValue = ToAxisY(r->ScaleID, v);
    FinishSetter(QStringLiteral("VarSetPointValue"));
}

std::int16_t Trend::get_VarVisible() const {
    return GetVarField(*this, &VarRecord::Visible);
}
void Trend::put_VarVisible(std::int16_t v) {
    PutVarField(*this, &VarRecord::Visible, v, true, QStringLiteral("VarVisible"));
}

std::int16_t Trend::get_VarAreaFill() const {
    return GetVarField(*this, &VarRecord::AreaFill);
}
void Trend::put_VarAreaFill(std::int16_t v) {
    PutVarField(*this, &VarRecord::AreaFill, v, true, QStringLiteral("VarAreaFill"));
}

ArgbColor Trend::get_VarLineColorARGB() const {
    return GetVarField(*this, &VarRecord::LineColorARGB);
}
void Trend::put_VarLineColorARGB(ArgbColor v) {
    PutVarField(*this, &VarRecord::LineColorARGB, v, true, QStringLiteral("VarLineColorARGB"));
}

std::int32_t Trend::get_VarLineWidth() const {
    return GetVarField(*this, &VarRecord::LineWidth);
}
void Trend::put_VarLineWidth(std::int32_t v) {
    PutVarField(*this, &VarRecord::LineWidth, v, InRange(v, 0, 10), QStringLiteral("VarLineWidth"));
}

std::int32_t Trend::get_VarPointSize() const {
    return GetVarField(*this, &VarRecord::PointSize);
}
void Trend::put_VarPointSize(std::int32_t v) {
    PutVarField(*this, &VarRecord::PointSize, v, InRange(v, 0, 100),
                QStringLiteral("VarPointSize"));
}

std::int32_t Trend::get_VarPointShape() const {
    return GetVarField(*this, &VarRecord::PointShape);
}
void Trend::put_VarPointShape(std::int32_t v) {
    PutVarField(*this, &VarRecord::PointShape, v, InRange(v, 0, 6),
                QStringLiteral("VarPointShape"));
}

std::int32_t Trend::get_VarPointBorderWidth() const {
    return GetVarField(*this, &VarRecord::PointBorderWidth);
}
void Trend::put_VarPointBorderWidth(std::int32_t v) {
    PutVarField(*this, &VarRecord::PointBorderWidth, v, InRange(v, 0, 10),
                QStringLiteral("VarPointBorderWidth"));
}

ArgbColor Trend::get_VarPointFillStartColor() const {
    return GetVarField(*this, &VarRecord::PointFillStartColor);
}
void Trend::put_VarPointFillStartColor(ArgbColor v) {
    PutVarField(*this, &VarRecord::PointFillStartColor, v, true,
                QStringLiteral("VarPointFillStartColor"));
}

ArgbColor Trend::get_VarPointFillEndColor() const {
    return GetVarField(*this, &VarRecord::PointFillEndColor);
}
void Trend::put_VarPointFillEndColor(ArgbColor v) {
    PutVarField(*this, &VarRecord::PointFillEndColor, v, true,
                QStringLiteral("VarPointFillEndColor"));
}

ArgbColor Trend::get_VarPointBorderColor() const {
    return GetVarField(*this, &VarRecord::PointBorderColor);
}
void Trend::put_VarPointBorderColor(ArgbColor v) {
    PutVarField(*this, &VarRecord::PointBorderColor, v, true,
                QStringLiteral("VarPointBorderColor"));
}

std::int32_t Trend::get_VarPointGradientMode() const {
    return GetVarField(*this, &VarRecord::PointGradientMode);
}
void Trend::put_VarPointGradientMode(std::int32_t v) {
    PutVarField(*this, &VarRecord::PointGradientMode, v, InRange(v, 0, 7),
                QStringLiteral("VarPointGradientMode"));
}

std::int32_t Trend::get_VarPointShadowWidth() const {
    return GetVarField(*this, &VarRecord::PointShadowWidth);
}
void Trend::put_VarPointShadowWidth(std::int32_t v) {
    PutVarField(*this, &VarRecord::PointShadowWidth, v, InRange(v, 0, 10),
                QStringLiteral("VarPointShadowWidth"));
}

std::int32_t Trend::get_VarDigitalFontID() const {
    return GetVarField(*this, &VarRecord::DigitalFontID);
}
void Trend::put_VarDigitalFontID(std::int32_t v) {
    PutVarField(*this, &VarRecord::DigitalFontID, v, IsFontIndex(*this, v),
                QStringLiteral("VarDigitalFontID"));
}

double Trend::get_VarDigitalX() const {
    return GetVarField(*this, &VarRecord::DigitalX);
}
void Trend::put_VarDigitalX(double v) {
    PutVarField(*this, &VarRecord::DigitalX, v, InRange(v, -1.0, 2.0),
                QStringLiteral("VarDigitalX"));
}

double Trend::get_VarDigitalY() const {
    return GetVarField(*this, &VarRecord::DigitalY);
}
void Trend::put_VarDigitalY(double v) {
    PutVarField(*this, &VarRecord::DigitalY, v, InRange(v, -1.0, 2.0),
                QStringLiteral("VarDigitalY"));
}

ArgbColor Trend::get_VarDigitalColorARGB() const {
    return GetVarField(*this, &VarRecord::DigitalColorARGB);
}
void Trend::put_VarDigitalColorARGB(ArgbColor v) {
    PutVarField(*this, &VarRecord::DigitalColorARGB, v, true,
                QStringLiteral("VarDigitalColorARGB"));
}

double Trend::get_VarDeltaX() const {
    return GetVarField(*this, &VarRecord::DeltaX);
}
void Trend::put_VarDeltaX(double v) {
    PutVarField(*this, &VarRecord::DeltaX, v, true, QStringLiteral("VarDeltaX"));
}

double Trend::get_VarLastX() const {
    return GetVarField(*this, &VarRecord::LastX);
}
void Trend::put_VarLastX(double v) {
    VarRecord* r = SelectedVar();
    if (!r) return;
    r->LastX = v;
    // While paused the paused ring's LastX follows, so the sweep line moves on from there.
    if (Pause != VariantFalse) r->PauseLastX = v;
    FinishSetter(QStringLiteral("VarLastX"));
}

std::int32_t Trend::get_VarLatestBufIndex() {
    std::int32_t result = 0;
    if (const VarRecord* r = SelectedVar())
        result = r->Wrapped != VariantFalse ? BufferSize - 1 : GetLatestIndex(VarID);
    PropertyChanged(QStringLiteral("VarLatestBufIndex"));
    return result;
}

double Trend::get_VarMax() const {
    return GetVarField(*this, &VarRecord::Max);
}
double Trend::get_VarMaxToX() const {
    return GetVarField(*this, &VarRecord::MaxToX);
}
double Trend::get_VarMin() const {
    return GetVarField(*this, &VarRecord::Min);
}
double Trend::get_VarMinToX() const {
    return GetVarField(*this, &VarRecord::MinToX);
}
double Trend::get_VarAvg() const {
    return GetVarField(*this, &VarRecord::Avg);
}
double Trend::get_VarVisibleMax() const {
    return GetVarField(*this, &VarRecord::VisibleMax);
}
double Trend::get_VarVisibleMin() const {
    return GetVarField(*this, &VarRecord::VisibleMin);
}
double Trend::get_VarVisibleAvg() const {
    return GetVarField(*this, &VarRecord::VisibleAvg);
}

} // namespace vgk::trend
