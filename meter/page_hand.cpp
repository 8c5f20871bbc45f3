// pageHand ("指针"): the hand list's count and selection and the selected hand's range, angles
// and value in the top block; its type, look, rotor and digital value in four frames, one shown
// at a time.
#include "meter/element_pages.h"

#include <QFont>

namespace vgk::meter {

using namespace pages;

namespace {

// The indexed name serves both to make the four groups and to find a frame again through frame(),
// so the two must stay the same text.
QString HandFrame(int index) {
    return QStringLiteral("fraHandOtherSets(%1)").arg(index);
}

// Where a shown frame stands, in the page's scale (pixels): 147 pixels from the page's top, where
// frame 0 stands in the designed form (2205 twips).
constexpr int FrameTopPixels = 147;
// At 15 twips per pixel, 147 pixels is 2205 twips. Frame 0 is designed at that top, so showing it
// does not move it.
constexpr int FrameTopTwips = FrameTopPixels * 15;
constexpr int FrameLeft = 165;
constexpr int FrameWidth = 6000;

// In the designed form the four frames stand one below another, at tops 2205, 3660, 5145 and 6945.
// Only one is shown at a time, moved to FrameTopPixels by ShowHandFrame. Frame 3 is the only one
// whose left is 180 rather than FrameLeft.
std::vector<Group> Groups() {
    return {
        {HandFrame(0), QStringLiteral("指针类型："), FrameLeft, FrameTopTwips, FrameWidth, 1455},
        {HandFrame(1), QStringLiteral("指针外观"), FrameLeft, 3660, FrameWidth, 1485},
        {HandFrame(2), QStringLiteral("指针转轴："), FrameLeft, 5145, FrameWidth, 1470},
        {HandFrame(3), QStringLiteral("指针数字："), 180, 6945, FrameWidth, 1065}};
}

// The caption is converted from UTF-8. The bar's range runs from 0 to hi, and the format passes
// through to shown; when the call gives none, it is an empty QString.
Field Pair(const char* bar, const char* text, const char* caption, const char* property, int hi,
           const QString& format = QString()) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property).range(0, hi).shown(format);
}

// Like Pair but built on PositionPair and given no display format.
Field Fraction(const char* bar, const char* text, const char* caption, const char* property,
               int hi) {
    return PositionPair(bar, text, QString::fromUtf8(caption), property).range(0, hi);
}

const QStringList& MarkShapes() {
    // Eleven entries, numbered 0 to 10, matching HandMarkShape's range of 0 to 10.
    static const QStringList items{
        QStringLiteral("0-无"),     QStringLiteral("1-矩形"),    QStringLiteral("2-菱形"),
        QStringLiteral("3-椭圆形"), QStringLiteral("4-三角形1"), QStringLiteral("5-三角形2"),
        QStringLiteral("6-梯形1"),  QStringLiteral("7-梯形2"),   QStringLiteral("8-楔形1"),
        QStringLiteral("9-楔形2"),  QStringLiteral("10-星形")};
    return items;
}

QStringList HandShapes() {
    QStringList items;
    // Sixteen entries, each a number, a dash and a letter counted up from 'A': i = 0 gives "0-A"
    // and i = 15 gives "15-P". This matches HandShape's range of 0 to 15.
    for (int i = 0; i < 16; ++i)
        items << QString::number(i) + QLatin1Char('-') + QChar(u'A' + i);
    return items;
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    // The four frame names are built once per call and passed to .in() for the fields that belong
    // to a frame. Fields without .in() stand in the top block above the frame buttons. HandValue's
    // box is shown as a fraction, while the angle pairs read real numbers.
    const QString type = HandFrame(0), look = HandFrame(1), rotor = HandFrame(2),
                  digits = HandFrame(3);
    // Order matters: the loader fills the fields in the sequence they appear here. The two picture
    // buttons are listed last, after every field they share a frame with.
    return {
        NumberField("txtHandMax", QStringLiteral("最大值："), "HandMax")
            .labelWidth(800)
            .wide(700)
            .at(1850, 0),
        NumberField("txtHandMin", QStringLiteral("最小值："), "HandMin")
            .labelWidth(800)
            .wide(700)
            .at(1850, 1),
        Fraction("vscHandRadius", "txtHandRadius", "半径：", "HandRadius", 500)
            .labelWidth(900)
            .at(3700, 0),
        Pair("vscHandWidth", "txtHandWidth", "宽度：", "HandWidth", 100)
            .labelWidth(900)
            .at(3700, 1),
        Pair("vscHandStartAngle", "txtHandStartAngle", "起始角度：", "HandStartAngle", 360)
            .readsReal()
            .labelWidth(900)
            .at(3700, 2),
        Pair("vscHandSpanAngle", "txtHandSpanAngle", "跨越角度：", "HandSpanAngle", 360)
            .readsReal()
            .labelWidth(900)
            .at(3700, 3),
        Choice("cmbHandMouseControl", QStringLiteral("鼠标控制："), "HandMouseControl",
               {QStringLiteral("0-无"), QStringLiteral("1-有")})
            .labelWidth(800)
            .wide(1050)
            .at(1850, 3),
        Choice("cmbHandDirection", QStringLiteral("方向："), "HandDirection",
               {QStringLiteral("0-顺时针"), QStringLiteral("1-逆时针")})
            .labelWidth(600)
            .wide(1050)
            .at(120, 3),
        NumberField("txtHandValue", QStringLiteral("指针数值："), "HandValue")
            .shown(pages::Fraction)
            .labelWidth(800)
            .wide(700)
            .at(1850, 2),
        // Frame 0: the type.
        Choice("cmbHandType", QStringLiteral("类型："), "HandType",
               {QStringLiteral("0-指针型"), QStringLiteral("1-标记型"), QStringLiteral("2-弧度型")})
            .labelWidth(900)
            .wide(1100)
            .in(type)
            .at(120, 0),
        Choice("cmbHandShape", QStringLiteral("形状："), "HandShape", HandShapes())
            .labelWidth(900)
            .wide(1100)
            .in(type)
            .at(120, 1),
        Choice("cmbHandMarkShape", QStringLiteral("标记形状："), "HandMarkShape", MarkShapes())
            .labelWidth(900)
            .wide(1100)
            .in(type)
            .at(120, 2),
        Pair("vscHandMarkLength", "txtHandMarkLength", "标记长度：", "HandMarkLength", 100)
            .labelWidth(1000)
            .in(type)
            .at(2300, 0),
        Pair("vscHandPictureOriginX", "txtHandPictureOriginX", "图片原点X：", "HandPictureOriginX",
             100)
            .labelWidth(1000)
            .in(type)
            .at(2300, 1),
        Pair("vscHandPictureOriginY", "txtHandPictureOriginY", "图片原点Y：", "HandPictureOriginY",
             100)
            .labelWidth(1000)
            .in(type)
            .at(2300, 2),
        // Frame 1: the look.
        ColourAlpha("HandFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1300)
            .in(look)
            .at(120, 0),
        ColourAlpha("HandFillEndColor", QStringLiteral("终止填充颜色："), true)
            .labelWidth(1300)
            .in(look)
            .at(120, 1),
        Choice("cmbHandGradientMode", QStringLiteral("填充模式："), "HandGradientMode",
               GradientModeTexts())
            .labelWidth(1300)
            .wide(1500)
            .in(look)
            .at(120, 2),
        Colour("cmdHandBorderColor", QStringLiteral("边框颜色："), "HandBorderColor")
            .keepGoing()
            .labelWidth(900)
            .in(look)
            .at(3700, 1),
        Pair("vscHandBorderWidth", "txtHandBorderWidth", "边框宽度：", "HandBorderWidth", 100,
             WholeNumber)
            .labelWidth(900)
            .in(look)
            .at(3700, 2),
        Pair("vscHandShadowWidth", "txtHandShadowWidth", "阴影深度：", "HandShadowWidth", 100,
             WholeNumber)
            .labelWidth(900)
            .in(look)
            .at(3700, 0),
        // Frame 2: the rotor, in three rows (the frame is 1470 twips high).
        ColourAlpha("HandRotorFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1200)
            .in(rotor)
            .at(120, 0),
        ColourAlpha("HandRotorFillEndColor", QStringLiteral("终止填充颜色："), true)
            .labelWidth(1200)
            .in(rotor)
            .at(120, 1),
        Choice("cmbHandRotorGradientMode", QStringLiteral("填充方式："), "HandRotorGradientMode",
               GradientModeTexts())
            .labelWidth(1200)
            .wide(1500)
            .in(rotor)
            .at(120, 2),
        Choice("cmbHandRotorReflectionStyle", QStringLiteral("反光效果："),
               "HandRotorReflectionStyle",
               {QStringLiteral("0-无"), QStringLiteral("1-单侧"), QStringLiteral("2-双侧")})
            .labelWidth(900)
            .wide(1000)
            .in(rotor)
            .at(3250, 2),
        Pair("vscHandRotorWidth", "txtHandRotorWidth", "宽度：", "HandRotorWidth", 100, WholeNumber)
            .labelWidth(900)
            .in(rotor)
            .at(3250, 0),
        Pair("vscHandRotorBorderWidth", "txtHandRotorBorderWidth", "边框宽度：",
             "HandRotorBorderWidth", 100, WholeNumber)
            .labelWidth(900)
            .in(rotor)
            .at(3250, 1),
        // The check boxes just right of the width bars (1 pixel clear), inside the frame's edge.
        Check("chkHandRotorOnTop", QStringLiteral("置前"), "HandRotorOnTop").in(rotor).at(5205, 0),
        Check("chkHandRotorVisible", QStringLiteral("可见"), "HandRotorVisible")
            .in(rotor)
            .at(5205, 1),
        // Frame 3: the digital value.
        Fraction("vscHandDigitalX", "txtHandDigitalX", "X：", "HandDigitalX", 100)
            .labelWidth(500)
            .in(digits)
            .at(120, 0),
        Fraction("vscHandDigitalY", "txtHandDigitalY", "Y：", "HandDigitalY", 100)
            .labelWidth(500)
            .in(digits)
            .at(120, 1),
        FontSpinner("vscHandDigitalFontID", "lblHandDigitalFontID", QStringLiteral("字体索引："),
                    "HandDigitalFontID")
            .rereadsTop()
            .keepGoing()
            .labelWidth(1000)
            .in(digits)
            .at(1800, 0),
        ValueSpinner("vscHandDigitalDecimals", "lblHandDigitalDecimals",
                     QStringLiteral("小数位数："), "HandDigitalDecimals", 0, 10)
            .keepGoing()
            .labelWidth(1000)
            .in(digits)
            .at(1800, 1),
        Colour("cmdHandDigitalColor", QStringLiteral("颜色："), "HandDigitalColor")
            .keepGoing()
            .labelWidth(700)
            .in(digits)
            .at(3800, 0),
        Check("chkHandDigitalVisible", QStringLiteral("可见"), "HandDigitalVisible")
            .in(digits)
            .at(3800, 1),
        // The pictures are never loaded into the page.
        Picture("cmdHandPicture", QStringLiteral("指针图片"), "HandPictureFile")
            .in(type)
            .at(4500, 0),
        Picture("cmdHandRotorPicture", QStringLiteral("图 片"), "HandRotorPictureFile")
            .wide(700)
            .in(rotor)
            .at(5250, 2),
    };
}

} // namespace

// The base class is given the four groups and every field. The constructor then adds the buttons
// that switch frames and changes the page's scale.
pageHand::pageHand()
    : ElementPage(QStringLiteral("指针"), ElementHead("Hand", 600, QStringLiteral("表盘：")),
                  Groups(), Fields()) {
    // The four button captions follow the order of the frames, so button i shows frame i.
    static const char* const captions[] = {"指针类型", "指针外观", "指针转轴", "指针数字"};
    for (int i = 0; i < 4; ++i) {
        // The button is loaded as element i of the cmdHandOtherSets control array on the page's
        // widget.
        CommandButton& b = cmdHandOtherSets.Load(i, widget(), QString::fromUtf8(captions[i]));
        // These values are twips, because the scale mode changes only after the loop. The buttons
        // sit side by side: i = 3 starts at 4650 and ends at 6150.
        b.Move(150 + 1500 * i, 1830, 1500, 285);
        // The frame switch runs whatever the ready flag says and marks nothing.
        b.Click = [this, i] { ShowHandFrame(i); };
        // Only frame 0 stays visible at first, at its designed top of 2205 twips, which is the
        // same place ShowHandFrame uses.
        if (i > 0) handFrame(i).put_Visible(false);
    }
    // The page is in pixels from here on: the frame switch places a frame at 147.
    SetScaleMode(widget(), vbPixels);
}

pageHand::~pageHand() = default;

// Finds a frame again by the same name HandFrame gave it in Groups.
Frame& pageHand::handFrame(int index) const {
    return frame(HandFrame(index));
}

void pageHand::ShowHandFrame(int index) {
    // All four frames are hidden first, so exactly one is left showing, even if the chosen one was
    // already visible.
    for (int i = 0; i < 4; ++i)
        handFrame(i).put_Visible(false);
    Frame& f = handFrame(index);
    // Only the top changes; the left stays where it is, which keeps frame 3's own left of 180.
    f.Move(f.get_Left(), FrameTopPixels);
    f.put_Visible(true);
}

// Built on the first call and reused after that.
const ClassIdentity& pageHand::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageHand", "{3D6F91B4-C2E7-4A58-B9D0-8E1A5C7F2B46}");
    return id;
}

// ---- the background page ------------------------------------------------------------------------

pageBackGround::pageBackGround()
    : chkAutoResize(widget(), QStringLiteral("chkAutoResize"),
                    QStringLiteral("随控件大小自动调整")) {
    // The page size constants are divided by 15, turning twips into pixels for the widget.
    widget()->resize(ElementPageWidth / 15, ElementPageHeight / 15);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(ElementPageFontPoints);
    widget()->setFont(font);
    cmdBackPicture.setFont(QStringLiteral("Arial"), 9, true);
    // Every control at its own place, those in a frame from the frame's corner.
    const struct {
        FormControl* control;
        int left, top, width, height;
    } places[] = {
        {&fraBack, 870, 240, 4515, 1125},
        {&lblBackFillStartColorCaption, 135, 300, 1155, 210},
        {&cmdBackFillStartColor, 1365, 240, 375, 330},
        {&lblBackFillEndColorCaption, 150, 720, 1155, 210},
        {&cmdBackFillEndColor, 1365, 660, 375, 330},
        {&lblBackGradientModeCaption, 2385, 300, 825, 210},
        {&cmbBackGradientMode, 3240, 240, 1155, 330},
        {&cmdBackPicture, 2385, 660, 1995, 330},
        {&chkBackTransparent, 135, 1110, 1755, 255},
        {&fraBorder, 870, 1425, 4515, 2535},
        {&lblOutLineWidthCaption, 150, 285, 990, 210},
        {&lblOutLineWidth, 1290, 240, 435, 300},
        {&vscOutLineWidth, 1725, 240, 330, 300},
        {&lblInLineWidthCaption, 165, 630, 990, 210},
        {&lblInLineWidth, 1290, 585, 435, 300},
        {&vscInLineWidth, 1725, 585, 330, 300},
        {&lblBorderWidthCaption, 150, 975, 825, 210},
        {&lblBorderWidth, 1290, 930, 435, 300},
        {&vscBorderWidth, 1725, 930, 330, 300},
        {&lblBorderLightCaption, 150, 1350, 495, 210},
        {&cmdBorderLight, 1305, 1290, 375, 330},
        {&lblBorderShadowCaption, 150, 1740, 660, 210},
        {&cmdBorderShadow, 1305, 1680, 375, 330},
        {&lblBorderColorCaption, 150, 2130, 825, 210},
        {&cmdBorderColor, 1305, 2070, 375, 330},
        {&lblOutLineStyleCaption, 2190, 300, 825, 210},
        {&cmbOutLineStyle, 3240, 240, 1155, 330},
        {&lblInLineStyleCaption, 2190, 765, 825, 210},
        {&cmbInLineStyle, 3240, 705, 1155, 330},
        {&lblBorderShapeCaption, 2190, 1215, 495, 210},
        {&cmbBorderShape, 3240, 1155, 1155, 330},
        {&lblBorderModeCaption, 2190, 1680, 825, 210},
        {&cmbBorderMode, 3240, 1620, 1155, 330},
        {&lblBorderGradientModeCaption, 2190, 2130, 825, 210},
        {&cmbBorderGradientMode, 3255, 2070, 1155, 330},
        {&lblGraphicSmoothCaption, 870, 4080, 825, 210},
        {&cmbGraphicSmooth, 1740, 4050, 1155, 330},
        {&lblEffectCaption, 3615, 4065, 495, 210},
        {&cmbEffect, 4140, 4050, 1155, 330},
        {&chkAutoResize, 870, 4455, 1920, 255},
    };
    // Each control is moved to its entry in the table. Controls inside a frame are measured from
    // the frame's corner: for example, lblBackFillStartColorCaption at 135, 300 lies within
    // fraBack, which itself sits at 870, 240.
    for (const auto& p : places)
        p.control->Move(p.left, p.top, p.width, p.height);
    chkAutoResize.Click = [this] {
        // While SelectionChanged loads the box, PageReady is false, so setting the value there
        // writes nothing back to the control.
        if (!PageReady) return;
        // Only the first selected control is written, with true exactly when the box's value is 1.
        // The page is then marked as changed.
        SelectedControls(0).putProperty(QStringLiteral("AutoResize"),
                                        Variant(chkAutoResize.get_Value() == 1));
        put_Changed(true);
    };
}

// Built on the first call and reused after that.
const ClassIdentity& pageBackGround::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageBackGround", "{8A1E4C63-5D2F-4B97-A3C8-6F0B9D2E7154}");
    return id;
}

void pageBackGround::SelectionChanged() {
    // The base page's own handling runs first, before the AutoResize box is loaded.
    vgk::pageBackGround::SelectionChanged();
    PageReady = false;
    try {
        // CLng of the property is masked with 1, so a true of -1 becomes 1 and false stays 0. If
        // reading fails with an AutomationError, the box keeps its last value. PageReady is set
        // back to true on both paths.
        chkAutoResize.put_Value(
            CLng(SelectedControls(0).getProperty(QStringLiteral("AutoResize"))) & 1);
    } catch (const AutomationError&) {
    }
    PageReady = true;
}

} // namespace vgk::meter
