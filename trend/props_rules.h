// The rules every chart property accessor of the Trend follows: the range kinds of the setters
// and the failure text of a message box. The item lists' count, selector, picture-file and fill
// rules are the generic ones (shared/item_list.h, described in trend/trend_lists.cpp). The store,
// redraw and report end of a setter is Trend::FinishSetter (Trend::FinishCountSetter for the
// variable count).
#pragma once

#include "platform/automation/errors.h"
#include "platform/forms/msgbox.h"
#include "shared/frame.h"
#include "trend/trend.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace vgk::trend {

// ---- range kinds ----
inline bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return lo <= v && v <= hi;
}
inline bool InRange(double v, double lo, double hi) {
    return lo <= v && v <= hi;
}
inline bool IsFraction(double v) {
    return 0 <= v && v <= 1;
}
inline bool IsOffset(std::int32_t v, std::int32_t bound) {
    return std::llabs(std::int64_t(v)) <= bound;
}
inline bool IsFontIndex(const Trend& t, std::int32_t v) {
    return v >= 0 && v <= t.FontNum - 1;
}


} // namespace vgk::trend
