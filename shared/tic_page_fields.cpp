/*
 * Builds the tic-number rows from the page kit's field builders: each row's options are chained,
 * then the row is put in the given frame at a column from TicNumberColumns and at row 0 or 1.
 */
#include "shared/tic_page_fields.h"

namespace vgk::pages {

Field TicNumberRadius() {
    // The bar's range 0 to 500 is in hundredths, so a bar value of 250 stands for a radius of
    // 2.50.
    return PositionPair("vscTicNumberRadius", "txtTicNumberRadius", QStringLiteral("半径："),
                        "TicNumberRadius")
        .range(0, 500);
}

std::vector<Field> TicNumberFields(const QString& frame, Field place, const TicNumberColumns& c) {
    // The vector keeps the loader's order, not the screen order: the middle column's font row
    // comes before `place` in the left column, so reordering the entries changes the load
    // sequence.
    std::vector<Field> rows{
        FontSpinner("vscTicNumberFontID", "lblTicNumberFontID", QStringLiteral("字体索引："),
                    "TicNumberFontID")
            .rereadsTop()
            .keepGoing()
            .labelWidth(c.middleCaptionWidth)
            .in(frame)
            .at(c.middle, 0),
        place.labelWidth(c.captionWidth).in(frame).at(c.left, 0),
        Text("txtTicNumberFormat", QStringLiteral("格式："), "TicNumberFormat", Value::String)
            .stop()
            .centred()
            .labelWidth(c.middleCaptionWidth)
            .wide(c.formatWidth)
            .in(frame)
            .at(c.middle, 1),
        Colour("cmdTicNumberColor", QStringLiteral("颜色："), "TicNumberColor")
            .keepGoing()
            .labelWidth(c.captionWidth)
            .in(frame)
            .at(c.left, 1),
        Check("chkTicNumerical", QStringLiteral("可见"), "TicNumerical").in(frame).at(c.right, 0),
    };
    // The sixth row, under the visibility check box in the right column, is added only for tic
    // sets that turn their numbers; with rotates false the vector holds five rows.
    if (c.rotates)
        rows.push_back(
            Check("chkTicNumberRotateEnabled", QStringLiteral("自动旋转"), "TicNumberRotateEnabled")
                .in(frame)
                .at(c.right, 1));
    return rows;
}

} // namespace vgk::pages
