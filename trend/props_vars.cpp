// Variable list properties: the count (which reshapes the sample store and keeps the samples of
// the variables that stay), the selector, the settings with rules of their own (the set point in
// axis units, LastX) and the read-only ring index and statistics; the other settings are rows of
// the variable list's schema (trend/trend_lists.cpp).
#include "trend/props_rules.h"
#include "trend/trend_lists.h"

#include <algorithm>

namespace vgk::trend {

namespace {

template <class T> T GetVarField(const Trend& t, T VarRecord::*field) {
    const VarRecord* r = t.SelectedVar();
    return r ? r->*field : T{};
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

// A statistic of the selected variable, brought up to date first (the statistics of the last
// add are computed when first read).
double GetStatistic(const Trend& t, double VarRecord::*field) {
    auto& self = const_cast<Trend&>(t);
    self.SettleStatistics(t.VarID);
    return GetVarField(t, field);
}

} // namespace

void Trend::put_VarNum(std::int32_t v) {
    if (!schema::CountAccepted(*this, VarList(), v)) return;
    SamplesEdited();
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
        ShowErrorMessage(e);
        return;
    }
    FinishCountSetter(QStringLiteral("VarNum"));
}

void Trend::put_VarID(std::int32_t v) {
    schema::PutSelector(*this, VarList(), v);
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
    return GetStatistic(*this, &VarRecord::Max);
}
double Trend::get_VarMaxToX() const {
    return GetStatistic(*this, &VarRecord::MaxToX);
}
double Trend::get_VarMin() const {
    return GetStatistic(*this, &VarRecord::Min);
}
double Trend::get_VarMinToX() const {
    return GetStatistic(*this, &VarRecord::MinToX);
}
double Trend::get_VarAvg() const {
    return GetStatistic(*this, &VarRecord::Avg);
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
