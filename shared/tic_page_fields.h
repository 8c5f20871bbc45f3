// The rows a dial control's tic page shows of a tic set's numbers, in their frame, for the
// controls whose tic sets carry the same TicNumber* properties (the Meter's, the Knob's).
#pragma once

#include "shared/page_kit.h"

#include <vector>

namespace vgk::pages {

// The columns of the two rows: the captions' width, the left edges of the middle and right
// columns, the format box's width; whether the radius pair stops at a failing step.
struct TicNumberColumns {
    int captionWidth = 500;
    int middle = 1700;
    int formatWidth = 780;
    int right = 3810;
    bool radiusStops = false;
};

// In the loader's order: the font index "字体索引：" (its top end FontNum - 1 on every change),
// the radius "半径：" in hundredths on a vertical bar (0.00 to 5.00), the format "格式："
// (written on every key), the colour "颜色：", and the check boxes "可见" and "自动旋转".
std::vector<Field> TicNumberFields(const QString& frame, const TicNumberColumns& columns);

} // namespace vgk::pages
