// pageMark ("标记"): the mark's width, height, shape and radius, and in the frame "外观：" its
// fills with their alpha, fill mode, border, shadow, picture and turning gradient; every control
// at its own place.
#include "knob/knob_pages.h"

namespace vgk::knob {

using namespace pages;

namespace {

// This is the key of the page's one frame. Groups gives the frame its caption and rectangle, and
// every field marked .in(Appearance) belongs to it.
const QString Appearance = QStringLiteral("fraAppearance");

std::vector<Group> Groups() {
    return {{Appearance, QStringLiteral("外观："), 510, 1305, 5295, 1875}};
}

// The loader's order.
std::vector<Field> Fields() {
    // Width, height, shape and radius carry no .in, so they stand on the page above the frame; the
    // other eight fields go into the frame. The width and height pairs pass 1000 where the shadow
    // and border width pairs pass 10, and the radius pair takes 0 and 500.
    return {
        WholeNumberPair("vscMarkWidth", "txtMarkWidth", "宽度：", "MarkWidth", 1000, WholeNumber),
        WholeNumberPair("vscMarkHeight", "txtMarkHeight", "高度：", "MarkHeight", 1000,
                        WholeNumber),
        Choice("cmbMarkShape", QStringLiteral("形状："), "MarkShape", MarkShapeTexts("3-圆形")),
        HundredthsPair("hscMarkRadius", "txtMarkRadius", "半径：", "MarkRadius", 0, 500)
            .large(10)
            .across(),
        KnobColourAlpha("MarkFillStartColor", "起始填充色：").in(Appearance),
        KnobColourAlpha("MarkFillEndColor", "终止填充色：").in(Appearance),
        Choice("cmbMarkGradientMode", QStringLiteral("填充方式："), "MarkGradientMode",
               GradientModeTexts())
            .in(Appearance),
        WholeNumberPair("vscMarkShadowWidth", "txtMarkShadowWidth", "阴影深度：", "MarkShadowWidth",
                        10, WholeNumber)
            .in(Appearance),
        Colour("cmdMarkBorderColor", QStringLiteral("边框颜色："), "MarkBorderColor")
            .in(Appearance),
        WholeNumberPair("vscMarkBorderWidth", "txtMarkBorderWidth", "边框宽度：", "MarkBorderWidth",
                        10, WholeNumber)
            .in(Appearance),
        Check("chkMarkGradientRotated", QStringLiteral("填充旋转"), "MarkGradientRotated")
            .in(Appearance),
        Picture("cmdMarkPicture", QStringLiteral("图 片..."), "MarkPictureFile").in(Appearance),
    };
}

// The places of the page's controls (each caption label is its control's name + "Caption"),
// those of the frame from the frame's corner.
const std::vector<Place>& Places() {
    // The first eleven entries are in page coordinates; from cmdMarkFillStartColorCaption on they
    // are in the frame. For example, cmdMarkFillStartColor at (1140, 240) in the frame at (510,
    // 1305) sits at (1650, 1545) on the page. A pair's caption label takes the bar's name
    // (vscMarkWidthCaption), a choice's takes the box's (cmbMarkShapeCaption).
    static const std::vector<Place> places{
        {"vscMarkWidthCaption", 495, 495, 540, 210},
        {"txtMarkWidth", 990, 450, 435, 315},
        {"vscMarkWidth", 1425, 450, 330, 300},
        {"cmbMarkShapeCaption", 2115, 495, 540, 210},
        {"cmbMarkShape", 2625, 450, 1215, 330},
        {"vscMarkHeightCaption", 495, 885, 540, 210},
        {"txtMarkHeight", 990, 840, 435, 315},
        {"vscMarkHeight", 1425, 840, 330, 300},
        {"hscMarkRadiusCaption", 2115, 870, 540, 210},
        {"hscMarkRadius", 2625, 840, 780, 300},
        {"txtMarkRadius", 3390, 840, 435, 315},
        {"cmdMarkFillStartColorCaption", 135, 300, 1080, 210},
        {"cmdMarkFillStartColor", 1140, 240, 375, 330},
        {"txtMarkFillStartColorAlphaCaption", 1635, 285, 720, 210},
        {"txtMarkFillStartColorAlpha", 2280, 240, 435, 315},
        {"vscMarkFillStartColorAlpha", 2715, 240, 330, 300},
        {"cmdMarkBorderColorCaption", 3510, 285, 900, 210},
        {"cmdMarkBorderColor", 4365, 240, 375, 330},
        {"cmdMarkFillEndColorCaption", 135, 690, 1080, 210},
        {"cmdMarkFillEndColor", 1140, 630, 375, 330},
        {"txtMarkFillEndColorAlphaCaption", 1635, 690, 720, 210},
        {"txtMarkFillEndColorAlpha", 2280, 645, 435, 315},
        {"vscMarkFillEndColorAlpha", 2715, 645, 330, 300},
        {"vscMarkBorderWidthCaption", 3510, 690, 900, 210},
        {"txtMarkBorderWidth", 4365, 645, 435, 315},
        {"vscMarkBorderWidth", 4800, 645, 330, 300},
        {"cmbMarkGradientModeCaption", 135, 1065, 900, 210},
        {"cmbMarkGradientMode", 1140, 1005, 1425, 330},
        {"vscMarkShadowWidthCaption", 3525, 1065, 900, 210},
        {"txtMarkShadowWidth", 4365, 1020, 435, 315},
        {"vscMarkShadowWidth", 4800, 1005, 330, 300},
        {"cmdMarkPicture", 135, 1410, 2400, 330},
        {"chkMarkGradientRotated", 3540, 1440, 1245, 255},
    };
    // The vector is built once, on the first call, and kept for the program's life, so every
    // pageMark arranges from the same vector.
    return places;
}

} // namespace

// The groups and fields go to ElementPage first; Arrange runs in the body, after the base is
// built, and moves each named control to its place. The empty second argument is where pageTic
// passes an ElementHead.
pageMark::pageMark() : ElementPage(QStringLiteral("标记"), {}, Groups(), Fields()) {
    Arrange(*this, Places());
}

const ClassIdentity& pageMark::classIdentity() {
    // This function-local static is made on the first call and the same object is returned after
    // that; the two GUID strings are passed through as they stand.
    static const ClassIdentity id =
        PageIdentity("pageMark", "{B5A08473-E762-4904-9422-3D84CDB3926D}",
                     "{FF51C0A2-C591-49D6-B680-5E7BACBB8432}");
    return id;
}

} // namespace vgk::knob
