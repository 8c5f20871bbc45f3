// The rows a dial control's tic page shows of a tic set's numbers, in their frame, for the
// controls whose tic sets carry the TicNumber* properties (the Meter's, the Gauge's, the Knob's).
#pragma once

#include "shared/page_kit.h"

#include <vector>

namespace vgk::pages {

// The columns of the rows: the left column's edge and captions' width, the middle column's edge
// and captions' width, the format box's width, the right column's edge; whether the check box
// "自动旋转" follows (the tic sets that turn their numbers).
struct TicNumberColumns {
    int left = 120;
    int captionWidth = 500;
    int middle = 1700;
    int middleCaptionWidth = 900;
    int formatWidth = 780;
    int right = 3810;
    bool rotates = true;
};

// The numbers' radius "半径：" in hundredths on a vertical bar (0.00 to 5.00), the place pair of
// the Meter's and the Knob's numbers.
Field TicNumberRadius();

// In the loader's order: the font index "字体索引：" (its top end FontNum - 1 on every change),
// `place` (the pair that says where the numbers stand) in the left column, the format "格式："
// (written on every key), the colour "颜色：", and the check boxes "可见" and "自动旋转".
std::vector<Field> TicNumberFields(const QString& frame, Field place,
                                   const TicNumberColumns& columns);

} // namespace vgk::pages
