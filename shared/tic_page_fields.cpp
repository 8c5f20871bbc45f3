#include "shared/tic_page_fields.h"

namespace vgk::pages {

std::vector<Field> TicNumberFields(const QString& frame, const TicNumberColumns& c) {
    Field radius = PositionPair("vscTicNumberRadius", "txtTicNumberRadius",
                                QStringLiteral("半径："), "TicNumberRadius")
                       .range(0, 500)
                       .labelWidth(c.captionWidth)
                       .in(frame)
                       .at(120, 0);
    if (c.radiusStops) radius.stop();
    return {
        FontSpinner("vscTicNumberFontID", "lblTicNumberFontID", QStringLiteral("字体索引："),
                    "TicNumberFontID")
            .rereadsTop()
            .keepGoing()
            .labelWidth(900)
            .in(frame)
            .at(c.middle, 0),
        radius,
        Text("txtTicNumberFormat", QStringLiteral("格式："), "TicNumberFormat", Value::String)
            .stop()
            .centred()
            .labelWidth(900)
            .wide(c.formatWidth)
            .in(frame)
            .at(c.middle, 1),
        Colour("cmdTicNumberColor", QStringLiteral("颜色："), "TicNumberColor")
            .keepGoing()
            .labelWidth(c.captionWidth)
            .in(frame)
            .at(120, 1),
        Check("chkTicNumerical", QStringLiteral("可见"), "TicNumerical").in(frame).at(c.right, 0),
        Check("chkTicNumberRotateEnabled", QStringLiteral("自动旋转"), "TicNumberRotateEnabled")
            .in(frame)
            .at(c.right, 1),
    };
}

} // namespace vgk::pages
