// The switch of an axis between linear and logarithmic: the walk that stores every value of the
// axis as its logarithm, and its inverse over the same values.
#pragma once

#include "platform/runtime/convert.h"
#include "trend/sample_store.h"
#include "trend/trend.h"

#include <cmath>
#include <vector>

namespace vgk::trend {

// The stored form of a value on a logarithmic axis: its single-precision logarithm, 0 for 0 and
// below.
inline double LogStored(double v) {
    return double(Log10(ToSingle(v)));
}

// Converts the values `visit` walks to logarithms, remembering each user value.
template <class Visit>
inline void ConvertToLog(std::vector<Trend::LogMemoEntry>& memo, Visit walk) {
    memo.clear();
    walk([&](double& value) {
        const double stored = LogStored(value);
        memo.push_back({value, stored});
        value = stored;
    });
}

// The inverse walk over the same values: a value still holding the logarithm remembered for it
// gets the user's value back, any other is raised to the power of ten.
template <class Visit>
inline void ConvertFromLog(std::vector<Trend::LogMemoEntry>& memo, Visit walk) {
    std::size_t k = 0;
    walk([&](double& value) {
        if (k < memo.size() && memo[k].stored == value)
            value = memo[k].user;
        else
            value = std::pow(10.0, value);
        ++k;
    });
    memo.clear();
}

} // namespace vgk::trend
