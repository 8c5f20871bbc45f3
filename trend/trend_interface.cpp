// The automation interface of the Trend: class identity, the member table of _Trend and the
// events of __Trend.
#include "trend/pages/chart_pages.h"
#include "trend/trend.h"
#include "trend/trend_binding.h"

#include "platform/automation/events.h"

#include <QUuid>

#include <iterator>

namespace vgk::trend {

namespace {

// ---- Properties -------------------------------------------------------------------------------
// Property n of _Trend has the id PropertyIdBase + n. Each is declared with its type and access;
// only the accessors this build implements are bound, the others answer DISP_E_MEMBERNOTFOUND.

using PropAccess = PropertyAccess;

// One row of kProperties: the property's number, name, automation type, access and optional finer
// type name. DeclareProperties passes all of them to DeclarePropertySlot in one call.
struct NumberedSlot {
    // Offset from PropertyIdBase. The row with n = 17 (AnnotationNum) gets the id PropertyIdBase +
    // 17, which is the same id that Prop(17) yields in BindProperties.
    std::int32_t n;
    const char* name;
    VarType type;
    // Each row below uses one of ReadWrite, ReadOnly, ObjectRef or ObjectReadOnly. Every vbObject
    // row uses one of the two object kinds, and every other row uses ReadWrite or ReadOnly.
    PropAccess access;
    // Set for the OLE_COLOR colours, for MousePointerConstants and for the StdPicture objects. It
    // is nullptr everywhere else.
    const char* typeName; // a finer type for pages, or nullptr
};

// Rows run by n from 0 to 280 in order, so a row's n equals its position. Rows 245 to 279 are the
// names that kDiscarded lists, from XTicColor down to DigitalFontID. BindDiscardedMembers asserts
// that each of those declared types equals the type recorded in kDiscarded, so a type changed in
// one table must be changed in the other. BackPicture at 280 is not among them.
constexpr NumberedSlot kProperties[] = {
    {0, "AnnotationBorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {1, "AnnotationBorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {2, "AnnotationShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {3, "AnnotationGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {4, "AnnotationFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {5, "AnnotationFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {6, "AnnotationYOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {7, "AnnotationXOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {8, "AnnotationYAlignMode", vbLong, PropAccess::ReadWrite, nullptr},
    {9, "AnnotationXAlignMode", vbLong, PropAccess::ReadWrite, nullptr},
    {10, "AnnotationYValue", vbDouble, PropAccess::ReadWrite, nullptr},
    {11, "AnnotationXValue", vbDouble, PropAccess::ReadWrite, nullptr},
    {12, "AnnotationTextColor", vbLong, PropAccess::ReadWrite, nullptr},
    {13, "AnnotationTextFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {14, "AnnotationText", vbString, PropAccess::ReadWrite, nullptr},
    {15, "AnnotationScaleID", vbLong, PropAccess::ReadWrite, nullptr},
    {16, "AnnotationID", vbLong, PropAccess::ReadWrite, nullptr},
    {17, "AnnotationNum", vbLong, PropAccess::ReadWrite, nullptr},
    {18, "MarkPictureFile", vbString, PropAccess::ReadWrite, nullptr},
    {19, "MarkBorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {20, "MarkBorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {21, "MarkShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {22, "MarkGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {23, "MarkFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {24, "MarkFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {25, "MarkYOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {26, "MarkXOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {27, "MarkYAlignMode", vbLong, PropAccess::ReadWrite, nullptr},
    {28, "MarkXAlignMode", vbLong, PropAccess::ReadWrite, nullptr},
    {29, "MarkYValue", vbDouble, PropAccess::ReadWrite, nullptr},
    {30, "MarkXValue", vbDouble, PropAccess::ReadWrite, nullptr},
    {31, "MarkHeight", vbLong, PropAccess::ReadWrite, nullptr},
    {32, "MarkWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {33, "MarkShape", vbLong, PropAccess::ReadWrite, nullptr},
    {34, "MarkScaleID", vbLong, PropAccess::ReadWrite, nullptr},
    {35, "MarkID", vbLong, PropAccess::ReadWrite, nullptr},
    {36, "MarkNum", vbLong, PropAccess::ReadWrite, nullptr},
    {37, "LegendPictureFile", vbString, PropAccess::ReadWrite, nullptr},
    {38, "LegendTextYOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {39, "LegendTextXOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {40, "LegendTextAlign", vbLong, PropAccess::ReadWrite, nullptr},
    {41, "LegendTextColor", vbLong, PropAccess::ReadWrite, nullptr},
    {42, "LegendTextFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {43, "LegendText", vbString, PropAccess::ReadWrite, nullptr},
    {44, "LegendBorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {45, "LegendBorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {46, "LegendShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {47, "LegendGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {48, "LegendFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {49, "LegendFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {50, "LegendHeight", vbLong, PropAccess::ReadWrite, nullptr},
    {51, "LegendWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {52, "LegendY", vbDouble, PropAccess::ReadWrite, nullptr},
    {53, "LegendX", vbDouble, PropAccess::ReadWrite, nullptr},
    {54, "LegendID", vbLong, PropAccess::ReadWrite, nullptr},
    {55, "LegendNum", vbLong, PropAccess::ReadWrite, nullptr},
    {56, "ScaleSliderVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {57, "ScaleGridVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {58, "ScaleTicVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {59, "ScaleLabelFormat", vbString, PropAccess::ReadWrite, nullptr},
    {60, "ScaleLabelOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {61, "ScaleLabelAlignMode", vbLong, PropAccess::ReadWrite, nullptr},
    {62, "ScaleLabelVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {63, "ScaleLabelFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {64, "ScaleLabelColor", vbLong, PropAccess::ReadWrite, nullptr},
    {65, "ScaleTicLineStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {66, "ScaleTicOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {67, "ScaleTicColor", vbLong, PropAccess::ReadWrite, nullptr},
    {68, "ScaleTicMode", vbLong, PropAccess::ReadWrite, nullptr},
    {69, "ScaleMajorTicNum", vbLong, PropAccess::ReadWrite, nullptr},
    {70, "ScaleMinorTicNum", vbLong, PropAccess::ReadWrite, nullptr},
    {71, "ScaleDisplayMin", vbDouble, PropAccess::ReadWrite, nullptr},
    {72, "ScaleDisplayMax", vbDouble, PropAccess::ReadWrite, nullptr},
    {73, "ScaleMin", vbDouble, PropAccess::ReadWrite, nullptr},
    {74, "ScaleMax", vbDouble, PropAccess::ReadWrite, nullptr},
    {75, "ScaleStop", vbDouble, PropAccess::ReadWrite, nullptr},
    {76, "ScaleStart", vbDouble, PropAccess::ReadWrite, nullptr},
    {77, "ScaleDataType", vbLong, PropAccess::ReadWrite, nullptr},
    {78, "ScaleInvert", vbBoolean, PropAccess::ReadWrite, nullptr},
    {79, "ScaleTrackID", vbLong, PropAccess::ReadWrite, nullptr},
    {80, "ScaleID", vbLong, PropAccess::ReadWrite, nullptr},
    {81, "ScaleNum", vbLong, PropAccess::ReadWrite, nullptr},
    {82, "TrackStop", vbDouble, PropAccess::ReadWrite, nullptr},
    {83, "TrackStart", vbDouble, PropAccess::ReadWrite, nullptr},
    {84, "TrackXTicColor", vbLong, PropAccess::ReadWrite, nullptr},
    {85, "TrackXTicLineStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {86, "TrackXTicOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {87, "TrackXTicMode", vbLong, PropAccess::ReadWrite, nullptr},
    {88, "TrackPictureFile", vbString, PropAccess::ReadWrite, nullptr},
    {89, "TrackGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {90, "TrackFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {91, "TrackFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {92, "TrackID", vbLong, PropAccess::ReadWrite, nullptr},
    {93, "TrackNum", vbLong, PropAccess::ReadWrite, nullptr},
    {94, "VarVisibleAvg", vbDouble, PropAccess::ReadOnly, nullptr},
    {95, "VarVisibleMin", vbDouble, PropAccess::ReadOnly, nullptr},
    {96, "VarVisibleMax", vbDouble, PropAccess::ReadOnly, nullptr},
    {97, "VarAvg", vbDouble, PropAccess::ReadOnly, nullptr},
    {98, "VarMinToX", vbDouble, PropAccess::ReadOnly, nullptr},
    {99, "VarMaxToX", vbDouble, PropAccess::ReadOnly, nullptr},
    {100, "VarMin", vbDouble, PropAccess::ReadOnly, nullptr},
    {101, "VarMax", vbDouble, PropAccess::ReadOnly, nullptr},
    {102, "VarLatestBufIndex", vbLong, PropAccess::ReadOnly, nullptr},
    {103, "VarLastX", vbDouble, PropAccess::ReadWrite, nullptr},
    {104, "VarDeltaX", vbDouble, PropAccess::ReadWrite, nullptr},
    {105, "VarDigitalColorARGB", vbLong, PropAccess::ReadWrite, nullptr},
    {106, "VarDigitalY", vbDouble, PropAccess::ReadWrite, nullptr},
    {107, "VarDigitalX", vbDouble, PropAccess::ReadWrite, nullptr},
    {108, "VarDigitalFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {109, "VarPointShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {110, "VarPointGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {111, "VarPointBorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {112, "VarPointFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {113, "VarPointFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {114, "VarPointBorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {115, "VarPointShape", vbLong, PropAccess::ReadWrite, nullptr},
    {116, "VarPointSize", vbLong, PropAccess::ReadWrite, nullptr},
    {117, "VarLineWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {118, "VarLineColorARGB", vbLong, PropAccess::ReadWrite, nullptr},
    {119, "VarAreaFill", vbBoolean, PropAccess::ReadWrite, nullptr},
    {120, "VarVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {121, "VarSetPointValue", vbDouble, PropAccess::ReadWrite, nullptr},
    {122, "VarGraphType", vbLong, PropAccess::ReadWrite, nullptr},
    {123, "VarScaleID", vbLong, PropAccess::ReadWrite, nullptr},
    {124, "VarID", vbLong, PropAccess::ReadWrite, nullptr},
    {125, "VarNum", vbLong, PropAccess::ReadWrite, nullptr},
    {126, "YBandScaleID", vbLong, PropAccess::ReadWrite, nullptr},
    {127, "YBandStop", vbDouble, PropAccess::ReadWrite, nullptr},
    {128, "YBandStart", vbDouble, PropAccess::ReadWrite, nullptr},
    {129, "YBandPictureFile", vbString, PropAccess::ReadWrite, nullptr},
    {130, "YBandColor", vbLong, PropAccess::ReadWrite, nullptr},
    {131, "YBandID", vbLong, PropAccess::ReadWrite, nullptr},
    {132, "YBandNum", vbLong, PropAccess::ReadWrite, nullptr},
    {133, "XBandStop", vbDouble, PropAccess::ReadWrite, nullptr},
    {134, "XBandStart", vbDouble, PropAccess::ReadWrite, nullptr},
    {135, "XBandPictureFile", vbString, PropAccess::ReadWrite, nullptr},
    {136, "XBandColorARGB", vbLong, PropAccess::ReadWrite, nullptr},
    {137, "XBandID", vbLong, PropAccess::ReadWrite, nullptr},
    {138, "XBandNum", vbLong, PropAccess::ReadWrite, nullptr},
    {139, "Pause", vbBoolean, PropAccess::ReadWrite, nullptr},
    {140, "Y", vbDouble, PropAccess::ReadWrite, nullptr},
    {141, "CursorWindowShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {142, "CursorWindowBorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {143, "CursorWindowBorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {144, "CursorWindowBackGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {145, "CursorWindowBackFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {146, "CursorWindowBackFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {147, "CursorWindowTextColor", vbLong, PropAccess::ReadWrite, nullptr},
    {148, "CursorWindowTextFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {149, "CursorWindowText", vbString, PropAccess::ReadWrite, nullptr},
    {150, "CursorY", vbDouble, PropAccess::ReadOnly, nullptr},
    {151, "CursorX", vbDouble, PropAccess::ReadWrite, nullptr},
    {152, "ClickTrackID", vbLong, PropAccess::ReadOnly, nullptr},
    {153, "CursorTrackID", vbLong, PropAccess::ReadOnly, nullptr},
    {154, "CursorWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {155, "CursorColorARGB", vbLong, PropAccess::ReadWrite, nullptr},
    {156, "CursorStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {157, "CursorMode", vbLong, PropAccess::ReadWrite, nullptr},
    {158, "XSliderVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {159, "StatEnabled", vbBoolean, PropAccess::ReadWrite, nullptr},
    {160, "EnablePanning", vbBoolean, PropAccess::ReadWrite, nullptr},
    {161, "EnableTrackSizing", vbBoolean, PropAccess::ReadWrite, nullptr},
    {162, "DigitalDecimals", vbLong, PropAccess::ReadWrite, nullptr},
    {163, "DigitalStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {164, "SweepLineWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {165, "SweepLineColorARGB", vbLong, PropAccess::ReadWrite, nullptr},
    {166, "DisplayMode", vbLong, PropAccess::ReadWrite, nullptr},
    {167, "GridFore", vbBoolean, PropAccess::ReadWrite, nullptr},
    {168, "GridMove", vbBoolean, PropAccess::ReadWrite, nullptr},
    {169, "GridColorARGB", vbLong, PropAccess::ReadWrite, nullptr},
    {170, "XGridVisible", vbBoolean, PropAccess::ReadWrite, nullptr},
    {171, "GridStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {172, "MinorTicLen", vbLong, PropAccess::ReadWrite, nullptr},
    {173, "MajorTicLen", vbLong, PropAccess::ReadWrite, nullptr},
    {174, "XLabelFormat", vbString, PropAccess::ReadWrite, nullptr},
    {175, "XLabelOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {176, "XLabelAlign", vbLong, PropAccess::ReadWrite, nullptr},
    {177, "XLabel", vbBoolean, PropAccess::ReadWrite, nullptr},
    {178, "XLabelColor", vbLong, PropAccess::ReadWrite, nullptr},
    {179, "XFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {180, "XMinorTicNum", vbLong, PropAccess::ReadWrite, nullptr},
    {181, "XMajorTicNum", vbLong, PropAccess::ReadWrite, nullptr},
    {182, "XDataType", vbLong, PropAccess::ReadWrite, nullptr},
    {183, "XSpan", vbDouble, PropAccess::ReadWrite, nullptr},
    {184, "XDisplayMin", vbDouble, PropAccess::ReadWrite, nullptr},
    {185, "XDisplayMax", vbDouble, PropAccess::ReadWrite, nullptr},
    {186, "XMin", vbDouble, PropAccess::ReadWrite, nullptr},
    {187, "XMax", vbDouble, PropAccess::ReadWrite, nullptr},
    {188, "TrackBorder", vbLong, PropAccess::ReadWrite, nullptr},
    {189, "TrackSeparation", vbDouble, PropAccess::ReadWrite, nullptr},
    {190, "bufferSize", vbLong, PropAccess::ReadWrite, nullptr},
    {191, "AreaBottom", vbDouble, PropAccess::ReadWrite, nullptr},
    {192, "AreaTop", vbDouble, PropAccess::ReadWrite, nullptr},
    {193, "AreaRight", vbDouble, PropAccess::ReadWrite, nullptr},
    {194, "AreaLeft", vbDouble, PropAccess::ReadWrite, nullptr},
    {195, "Direction", vbLong, PropAccess::ReadWrite, nullptr},
    {196, "Orientation", vbLong, PropAccess::ReadWrite, nullptr},
    {197, "CaptionBorderStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {198, "CaptionBorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {199, "CaptionBorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {200, "CaptionBackShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {201, "CaptionBackGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {202, "CaptionBackFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {203, "CaptionBackFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {204, "CaptionShadowWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {205, "CaptionStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {206, "CaptionHeight", vbLong, PropAccess::ReadWrite, nullptr},
    {207, "CaptionWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {208, "CaptionAlignMode", vbLong, PropAccess::ReadWrite, nullptr},
    {209, "CaptionAngle", vbDouble, PropAccess::ReadWrite, nullptr},
    {210, "CaptionY", vbDouble, PropAccess::ReadWrite, nullptr},
    {211, "CaptionX", vbDouble, PropAccess::ReadWrite, nullptr},
    {212, "CaptionFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {213, "CaptionColor", vbLong, PropAccess::ReadWrite, nullptr},
    {214, "CaptionText", vbString, PropAccess::ReadWrite, nullptr},
    {215, "CaptionID", vbLong, PropAccess::ReadWrite, nullptr},
    {216, "CaptionNum", vbLong, PropAccess::ReadWrite, nullptr},
    {217, "LibraryDescription", vbString, PropAccess::ReadWrite, nullptr},
    {218, "Image", vbObject, PropAccess::ObjectReadOnly, "StdPicture"},
    {219, "hDC", vbLong, PropAccess::ReadOnly, nullptr},
    {220, "FontID", vbLong, PropAccess::ReadWrite, nullptr},
    {221, "FontNum", vbLong, PropAccess::ReadWrite, nullptr},
    {222, "BackGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {223, "BackFillEndColor", vbLong, PropAccess::ReadWrite, nullptr},
    {224, "BackFillStartColor", vbLong, PropAccess::ReadWrite, nullptr},
    {225, "BackPictureFile", vbString, PropAccess::ReadWrite, nullptr},
    {226, "Effect", vbLong, PropAccess::ReadWrite, nullptr},
    {227, "GraphicSmooth", vbLong, PropAccess::ReadWrite, nullptr},
    {228, "BackTransparent", vbBoolean, PropAccess::ReadWrite, nullptr},
    {229, "InLineWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {230, "OutLineWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {231, "InLineStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {232, "OutLineStyle", vbLong, PropAccess::ReadWrite, nullptr},
    {233, "BorderShadow", vbLong, PropAccess::ReadWrite, nullptr},
    {234, "BorderLight", vbLong, PropAccess::ReadWrite, nullptr},
    {235, "BorderColor", vbLong, PropAccess::ReadWrite, nullptr},
    {236, "BorderWidth", vbLong, PropAccess::ReadWrite, nullptr},
    {237, "BorderMode", vbLong, PropAccess::ReadWrite, nullptr},
    {238, "BorderShape", vbLong, PropAccess::ReadWrite, nullptr},
    {239, "BorderGradientMode", vbLong, PropAccess::ReadWrite, nullptr},
    {240, "MousePointer", vbLong, PropAccess::ReadWrite, "MousePointerConstants"},
    {241, "MouseIcon", vbObject, PropAccess::ObjectRef, "StdPicture"},
    {242, "Enabled", vbBoolean, PropAccess::ReadWrite, nullptr},
    {243, "BackColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {244, "AutoRedraw", vbBoolean, PropAccess::ReadWrite, nullptr},
    {245, "DigitalFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {246, "CursorColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {247, "TrackYDataType", vbLong, PropAccess::ReadWrite, nullptr},
    {248, "TrackInvert", vbBoolean, PropAccess::ReadWrite, nullptr},
    {249, "TrackYLabelFormat", vbString, PropAccess::ReadWrite, nullptr},
    {250, "TrackYLabelOffset", vbLong, PropAccess::ReadWrite, nullptr},
    {251, "TrackYLabelAlign", vbLong, PropAccess::ReadWrite, nullptr},
    {252, "TrackYLabel", vbBoolean, PropAccess::ReadWrite, nullptr},
    {253, "TrackYFontID", vbLong, PropAccess::ReadWrite, nullptr},
    {254, "TrackYTicColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {255, "TrackYTicMode", vbLong, PropAccess::ReadWrite, nullptr},
    {256, "TrackYMajorTicNum", vbLong, PropAccess::ReadWrite, nullptr},
    {257, "TrackYMinorTicNum", vbLong, PropAccess::ReadWrite, nullptr},
    {258, "TrackYDisplayMin", vbDouble, PropAccess::ReadWrite, nullptr},
    {259, "TrackYDisplayMax", vbDouble, PropAccess::ReadWrite, nullptr},
    {260, "TrackYMin", vbDouble, PropAccess::ReadWrite, nullptr},
    {261, "TrackYMax", vbDouble, PropAccess::ReadWrite, nullptr},
    {262, "TrackBackPicture", vbObject, PropAccess::ObjectRef, "StdPicture"},
    {263, "TrackBackColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {264, "VarDigitalColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {265, "VarLineColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {266, "VarTrackID", vbLong, PropAccess::ReadWrite, nullptr},
    {267, "TrackBandStop", vbDouble, PropAccess::ReadWrite, nullptr},
    {268, "TrackBandStart", vbDouble, PropAccess::ReadWrite, nullptr},
    {269, "TrackBandPicture", vbObject, PropAccess::ObjectRef, "StdPicture"},
    {270, "TrackBandColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {271, "TrackBandID", vbLong, PropAccess::ReadWrite, nullptr},
    {272, "TrackBandNum", vbLong, PropAccess::ReadWrite, nullptr},
    {273, "XBandPicture", vbObject, PropAccess::ObjectRef, "StdPicture"},
    {274, "XBandColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {275, "SliderMode", vbLong, PropAccess::ReadWrite, nullptr},
    {276, "SweepLineColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {277, "GridColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {278, "GridMode", vbLong, PropAccess::ReadWrite, nullptr},
    {279, "XTicColor", vbLong, PropAccess::ReadWrite, "OLE_COLOR"},
    {280, "BackPicture", vbObject, PropAccess::ObjectRef, "StdPicture"},
};
// Only the row count is compared with PropertyCount, so each row's n still has to be kept in step
// with its position by hand. A row added or dropped without changing PropertyCount stops the
// build.
static_assert(std::size(kProperties) == PropertyCount);

// ---- Methods ------------------------------------------------------------------------------------

DispParam P(const char* name, VarType type) {
    // Builds a parameter passed by value; only its name and type are given.
    return DispParam{QString::fromLatin1(name), type};
}
// Same as P but sets the third field to true. It is used for parameters the member writes back,
// such as the X and Y that GetXYValueFromBuf fills, and for every event argument through R in
// Events().
DispParam Ref(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type, true};
}

// Declares each method's id, name, return type and parameters. A declare call records the entry
// without an implementation, which the group binders attach later by name (ShowAbout and
// LoadFromLibrary in BindPageMembers). The two b.method calls declare and bind in one step.
// Table() runs this before any binder, so the names already exist when they are looked up.
void DeclareMethods(DispatchBuilder<Trend>& b) {
    const auto M = DispKind::Method;
    // ShowAbout takes the standard about-box id rather than one of the 0x6003 ids used by the
    // other methods, and it returns nothing (vbEmpty).
    b.declare(DISPID_ABOUTBOX, QStringLiteral("ShowAbout"), M, vbEmpty);
    // Declared as returning vbLong. BindPageMembers calls Trend::LoadFromLibrary with the
    // description converted to a string and wraps the result in a Variant.
    b.declare(0x60030119, QStringLiteral("LoadFromLibrary"), M, vbLong,
              {P("description", vbString)});
    // The two redraw methods take no arguments and return vbEmpty. Their implementation is
    // attached by name after this declaration.
    b.declare(0x6003011A, QStringLiteral("vgkRedraw"), M, vbEmpty);
    b.declare(0x6003011B, QStringLiteral("vgkRedrawDynamic"), M, vbEmpty);
    // Takes only the variable id and returns a double.
    b.declare(0x6003011C, QStringLiteral("CursorValue"), M, vbDouble, {P("nVarID", vbLong)});
    // Only nVarID is passed by value. The date, open, close, max and min are by reference, so the
    // call can hand the candle's values back in them, while the vbLong result comes back
    // separately.
    b.declare(0x6003011D, QStringLiteral("CursorCandleValue"), M, vbLong,
              {P("nVarID", vbLong), Ref("nXDate", vbDate), Ref("nOPen", vbDouble),
               Ref("nClose", vbDouble), Ref("nMax", vbDouble), Ref("nMin", vbDouble)});
    // Takes the same six values as CursorCandleValue, in the same order, but all by value.
    b.declare(0x6003011E, QStringLiteral("AddYCandleData"), M, vbLong,
              {P("nVarID", vbLong), P("nXDate", vbDate), P("nOPen", vbDouble),
               P("nClose", vbDouble), P("nMax", vbDouble), P("nMin", vbDouble)});
    // Like AddYCandleData, with an extra X value, nXData, placed between nVarID and nXDate.
    b.declare(0x6003011F, QStringLiteral("AddXYCandleData"), M, vbLong,
              {P("nVarID", vbLong), P("nXData", vbDouble), P("nXDate", vbDate),
               P("nOPen", vbDouble), P("nClose", vbDouble), P("nMax", vbDouble),
               P("nMin", vbDouble)});
    // Takes a buffer index and a count nNum along with the variable id, and returns a double.
    b.declare(0x60030120, QStringLiteral("GetCandleAvgValue"), M, vbDouble,
              {P("nVarID", vbLong), P("nBufIndex", vbLong), P("nNum", vbLong)});
    // The parameter order differs from GetCandleXYValueFromBuf. Here nXDate comes before nBufIndex
    // and X comes after it, while the getter puts nBufIndex second and X before nXDate. Callers
    // passing arguments by position must follow each declaration separately.
    b.declare(0x60030121, QStringLiteral("SetCandleXYValueInBuf"), M, vbLong,
              {P("nVarID", vbLong), P("nXDate", vbDate), P("nBufIndex", vbLong), P("X", vbDouble),
               P("nOPen", vbDouble), P("nClose", vbDouble), P("nMax", vbDouble),
               P("nMin", vbDouble)});
    // The two leading ids are by value. X, the date and the four candle values are by reference so
    // the call can fill them.
    b.declare(0x60030122, QStringLiteral("GetCandleXYValueFromBuf"), M, vbLong,
              {P("nVarID", vbLong), P("nBufIndex", vbLong), Ref("X", vbDouble),
               Ref("nXDate", vbDate), Ref("nOPen", vbDouble), Ref("nClose", vbDouble),
               Ref("nMax", vbDouble), Ref("nMin", vbDouble)});
    // AddY takes a single value by value. The array forms below take their data by reference
    // instead.
    b.declare(0x60030123, QStringLiteral("AddY"), M, vbLong,
              {P("nVarID", vbLong), P("nYValue", vbDouble)});
    // The array arrives by reference as a vbVariant, and so does nXYArray for AddXYArray.
    b.declare(0x60030124, QStringLiteral("AddYArray"), M, vbLong,
              {P("nVarID", vbLong), Ref("nYArray", vbVariant)});
    b.declare(0x60030125, QStringLiteral("AddXY"), M, vbLong,
              {P("nVarID", vbLong), P("nXData", vbDouble), P("nYData", vbDouble)});
    b.declare(0x60030126, QStringLiteral("AddXYArray"), M, vbLong,
              {P("nVarID", vbLong), Ref("nXYArray", vbVariant)});
    // ClearAll, ClearVariable and ClearTrack all return nothing. The last two each take a single
    // variable id or track id.
    b.declare(0x60030127, QStringLiteral("ClearAll"), M, vbEmpty);
    b.declare(0x60030128, QStringLiteral("ClearVariable"), M, vbEmpty, {P("nVarID", vbLong)});
    b.declare(0x60030129, QStringLiteral("ClearTrack"), M, vbEmpty, {P("nTrackID", vbLong)});
    // 0x6003012A names no member.
    b.declare(0x6003012B, QStringLiteral("ClearAfter"), M, vbEmpty, {P("X", vbDouble)});
    // ClearBefore has the same shape as ClearAfter: both take one X value and return nothing.
    b.declare(0x6003012C, QStringLiteral("ClearBefore"), M, vbEmpty, {P("X", vbDouble)});
    b.declare(0x6003012D, QStringLiteral("Refresh"), M, vbEmpty);
    // Takes a device context handle as a vbLong, followed by the position and size as four
    // doubles.
    b.declare(0x6003012E, QStringLiteral("PrintPic"), M, vbEmpty,
              {P("hDC", vbLong), P("X", vbDouble), P("Y", vbDouble), P("Width", vbDouble),
               P("Height", vbDouble)});
    // Takes two doubles, the display minimum and then the maximum, and returns a vbLong.
    b.declare(0x6003012F, QStringLiteral("SetXDisplay"), M, vbLong,
              {P("DisplayMin", vbDouble), P("DisplayMax", vbDouble)});
    // Takes nScaleID first, then the range minimum and maximum, then the displayed minimum and
    // maximum.
    b.declare(0x60030130, QStringLiteral("SetYDisplay"), M, vbLong,
              {P("nScaleID", vbLong), P("nYMin", vbDouble), P("nYMax", vbDouble),
               P("nYDisplayMin", vbDouble), P("nYDisplayMax", vbDouble)});
    // Declared and bound in one step, unlike the plain declare calls. nVarID and nBufIndex are
    // read as longs, and X and Y are by-reference outputs at argument positions 2 and 3.
    b.method(0x60030131, QStringLiteral("GetXYValueFromBuf"),
             {P("nVarID", vbLong), P("nBufIndex", vbLong), Ref("X", vbDouble), Ref("Y", vbDouble)},
             vbLong, [](Trend& t, DispCall& c) {
                 // Both start at zero so the locals hold defined values even if the member leaves
                 // them untouched.
                 double x = 0, y = 0;
                 // Reads arguments 0 and 1 as longs and lets the member fill the two locals.
                 const std::int32_t r = t.GetXYValueFromBuf(c.lng(0), c.lng(1), x, y);
                 // Only a result of 1 writes X and Y back; any other result leaves the caller's
                 // variables as they were passed. For example, r = 1 with x = 2.5 and y = 7 sets
                 // the caller's X to 2.5 and Y to 7, while r = 0 changes neither.
                 if (r == 1) {
                     c[2] = Variant(x);
                     c[3] = Variant(y);
                 }
                 // The status is returned in every case, so a caller has to check it before
                 // relying on X and Y.
                 return Variant(r);
             });
    // Also bound directly. All four arguments are by value, read as two longs and two doubles, and
    // the member's result goes back as a Variant.
    b.method(0x60030132, QStringLiteral("SetXYValueInBuf"),
             {P("nVarID", vbLong), P("nBufIndex", vbLong), P("X", vbDouble), P("Y", vbDouble)},
             vbLong, [](Trend& t, DispCall& c) {
                 return Variant(t.SetXYValueInBuf(c.lng(0), c.lng(1), c.dbl(2), c.dbl(3)));
             });
    // Takes a variable id and an X, both by value, and returns a vbLong.
    b.declare(0x60030133, QStringLiteral("AddBrokenPoint"), M, vbLong,
              {P("nVarID", vbLong), P("X", vbDouble)});
    b.declare(0x60030134, QStringLiteral("ClearAllBrokenPoints"), M, vbEmpty);
    // Its id lies apart from the consecutive run that ends with ClearAllBrokenPoints at
    // 0x60030134.
    b.declare(0x60030183, QStringLiteral("GetXAxisByValue"), M, vbLong, {P("Value", vbDouble)});
}

// Declares every kProperties row at PropertyIdBase + n, then the hWnd and Font members under their
// standard ids. Nothing is bound here; BindProperties and the group binders attach implementations
// afterwards.
void DeclareProperties(DispatchBuilder<Trend>& b) {
    // Each row's name, type, access and typeName are passed together as one aggregate, in the
    // field order of NumberedSlot after n.
    for (const NumberedSlot& p : kProperties)
        DeclarePropertySlot(b, PropertyIdBase + p.n, {p.name, p.type, p.access, p.typeName});
    // hWnd gets only a PropertyGet entry, so no put is declared for it.
    b.declare(DISPID_HWND, QStringLiteral("hWnd"), DispKind::PropertyGet, vbLong, {}, true);
    // Font gets a get and a put-by-reference under the same id, each typed StdFont through the
    // entry that declare returns. No plain put is declared for it.
    b.declare(DISPID_FONT, QStringLiteral("Font"), DispKind::PropertyGet, vbObject).typeName =
        QStringLiteral("StdFont");
    b.declare(DISPID_FONT, QStringLiteral("Font"), DispKind::PropertyPutRef, vbObject).typeName =
        QStringLiteral("StdFont");
}

// Binds a getter in place of its declared entry, keeping the declared type and access.
template <class G> void BindGet(DispatchBuilder<Trend>& b, std::int32_t id, G getter) {
    // Looks up the getter that DeclareProperties declared for this id, so BindProperties must run
    // after DeclareProperties. Q_ASSERT checks this only in debug builds.
    const DispEntry* declared = b.table().find(id, DispKind::PropertyGet);
    Q_ASSERT(declared);
    // The name, type, type name and read-only flag are copied out before b.get, which rebinds the
    // entry this pointer refers to. This way the new getter keeps what was declared.
    const QString name = declared->name;
    const VarType type = declared->type;
    const QString typeName = declared->typeName;
    const bool readOnly = declared->readOnly;
    // b.get returns the new entry, and its readOnly is then set back to the declared value.
    b.get(
         id, name, type,
         [getter, type](Trend& t, DispCall&) {
             using V = std::decay_t<std::invoke_result_t<G, Trend&>>;
             // ToVariantAs converts the value to the declared type captured above, not to the type
             // the getter returns.
             return ToVariantAs<V>(std::invoke(getter, t), type);
         },
         typeName)
        .readOnly = readOnly;
}

// Gives the same id that DeclareProperties assigns to row n, so BindGet(b, Prop(16), ...) finds
// the AnnotationID getter.
constexpr std::int32_t Prop(std::int32_t n) {
    return PropertyIdBase + n;
}

// Binds eighteen getters: the ID and Num of each of the eight lists (annotations, marks, legends,
// scales, tracks, variables, Y bands and X bands), plus ClickTrackID and CursorTrackID.
void BindProperties(DispatchBuilder<Trend>& b) {
    // Counts and selectors; their setters belong to the list accessors.
    BindGet(b, Prop(16), &Trend::get_AnnotationID);
    BindGet(b, Prop(17), &Trend::get_AnnotationNum);
    BindGet(b, Prop(35), &Trend::get_MarkID);
    BindGet(b, Prop(36), &Trend::get_MarkNum);
    BindGet(b, Prop(54), &Trend::get_LegendID);
    BindGet(b, Prop(55), &Trend::get_LegendNum);
    BindGet(b, Prop(80), &Trend::get_ScaleID);
    BindGet(b, Prop(81), &Trend::get_ScaleNum);
    BindGet(b, Prop(92), &Trend::get_TrackID);
    BindGet(b, Prop(93), &Trend::get_TrackNum);
    BindGet(b, Prop(124), &Trend::get_VarID);
    BindGet(b, Prop(125), &Trend::get_VarNum);
    BindGet(b, Prop(131), &Trend::get_YBandID);
    BindGet(b, Prop(132), &Trend::get_YBandNum);
    BindGet(b, Prop(137), &Trend::get_XBandID);
    BindGet(b, Prop(138), &Trend::get_XBandNum);
    // The rows for ClickTrackID and CursorTrackID are declared ReadOnly, and BindGet carries over
    // whatever readOnly flag that declaration set.
    BindGet(b, Prop(152), &Trend::get_ClickTrackID);
    BindGet(b, Prop(153), &Trend::get_CursorTrackID);
}

} // namespace

// ---- Identity -----------------------------------------------------------------------------------

const ClassIdentity& Trend::classIdentity() {
    // Built once by the lambda on the first call, and later calls return the same object. C++ runs
    // the first initialization of a function-local static only once, even with concurrent callers.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        // Registered as a control class, with the names and ids below.
        id.kind = ClassKind::Control;
        id.className = QStringLiteral("Trend");
        id.classId = QUuid(QStringLiteral("{D356F5E6-4060-4685-9165-8F39A85FE2EA}"));
        id.progId = QStringLiteral("vgkTrend.Trend");
        id.typeLibName = QStringLiteral("vgkTrend");
        id.typeLibId = QUuid(QStringLiteral("{BEF51F14-533E-11D4-A9AE-CCB0ED6C2979}"));
        // Type library version 7.0, the same number the description carries.
        id.typeLibMajor = 7;
        id.typeLibMinor = 0;
        id.typeLibLocale = 0x409;
        id.defaultInterfaceName = QStringLiteral("_Trend");
        id.defaultInterfaceId = QUuid(QStringLiteral("{F883DCBE-924D-41E8-B424-3692AB71B10D}"));
        id.eventInterfaceName = QStringLiteral("__Trend");
        id.eventInterfaceId = QUuid(QStringLiteral("{266DE24B-F717-4C34-A30D-BAED4C58F108}"));
        id.description = QStringLiteral("vgk Trend Chart Control 7.0");
        // Tab order: pageVGK, pageLibrary, pageBackGround, the chart pages, pageCaption, pageFont.
        id.propertyPages = {QUuid(QStringLiteral("{7C0E5A3B-2D91-4F6E-B8A4-3E1D9C07F5B2}")),
                            QUuid(QStringLiteral("{D3441077-4DA5-4DFC-B7E1-DFB8937F404E}")),
                            QUuid(QStringLiteral("{0AA2C78F-9A7E-45A8-96B8-7B74F3F84AAE}"))};
        // The chart pages go after the first three fixed pages and before the last two, in the
        // order ChartPageIdentities returns them. Each entry is a function that is called to get
        // the page identity, and only its classId is kept.
        for (PageIdentityOf page : ChartPageIdentities())
            id.propertyPages.push_back(page().classId);
        // These are the last two fixed pages, pageCaption and then pageFont, following the tab
        // order above.
        id.propertyPages.push_back(QUuid(QStringLiteral("{22636162-0FAA-4490-875F-80FF1C7CAC9A}")));
        id.propertyPages.push_back(QUuid(QStringLiteral("{3F057C45-CC24-439F-B454-3EBD02DA65BF}")));
        return id;
    }();
    return identity;
}

// ---- Member table -------------------------------------------------------------------------------

const DispatchTable& Trend::Table() {
    // Built once on first use, like classIdentity. Declarations come first so that each binder
    // finds its declared entries by id or by name; the binders then run in the order below, with
    // BindDiscardedMembers last.
    static const DispatchTable table = [] {
        DispatchTable t;
        DispatchBuilder<Trend> b(t);
        // Methods come first; GetXYValueFromBuf and SetXYValueInBuf are already bound when this
        // returns.
        DeclareMethods(b);
        // Declares all properties plus hWnd and Font, none of them bound yet.
        DeclareProperties(b);
        // Has to follow DeclareProperties, since BindGet asserts that each declared getter exists.
        BindProperties(b);
        BindFrameMembers(b);
        BindDataMembers(b);
        BindPageMembers(b);
        BindChartMembers(b);
        BindDrawMembers(b);
        // Looks up the discarded names, which are the declared rows 245 to 279, and asserts each
        // one's declared getter type. It then binds handlers that only show the replacement
        // message.
        BindDiscardedMembers(b);
        // b wrote everything into t; the builder goes out of scope and t becomes the static table.
        return t;
    }();
    return table;
}

// ---- Events -------------------------------------------------------------------------------------

std::vector<EventDesc> Trend::Events() {
    // Every event parameter is declared by reference through R.
    auto R = [](const char* name, VarType type) { return Ref(name, type); };
    // The Trend's own events, each keyed by its event id constant. Resize, TrackResize and Pan
    // carry no arguments.
    std::vector<EventDesc> events{
        {EventLegendDblClick, QStringLiteral("LegendDblClick"), {R("nLegendID", vbLong)}},
        {EventMarkDblClick, QStringLiteral("MarkDblClick"), {R("nMarkID", vbLong)}},
        {EventAnnotationDblClick,
         QStringLiteral("AnnotationDblClick"),
         {R("nAnnotationID", vbLong)}},
        {EventCaptionDblClick, QStringLiteral("CaptionDblClick"), {R("nCaptionID", vbLong)}},
        {EventScaleDblClick, QStringLiteral("ScaleDblClick"), {R("nScaleID", vbLong)}},
        {EventTrackClick, QStringLiteral("TrackClick"), {R("nTrackID", vbLong)}},
        {EventResize, QStringLiteral("Resize"), {}},
        {EventCursorChange, QStringLiteral("CursorChange"), {R("X", vbDouble)}},
        {EventTrackResize, QStringLiteral("TrackResize"), {}},
        {EventPan, QStringLiteral("Pan"), {}},
    };
    // The standard input events are appended after the Trend's own, moved out of the vector that
    // StandardInputEvents returns.
    for (EventDesc& e : StandardInputEvents(StandardEvents))
        events.push_back(std::move(e));
    return events;
}

// The double-click events hand the handler a copy: its assignments do not reach the chart.
void Trend::RaiseLegendDblClick(std::int32_t nLegendID) {
    // Raised under the id that Events() gives LegendDblClick, with its single declared argument.
    RaiseEventById(events(), EventLegendDblClick, nLegendID);
}
void Trend::RaiseMarkDblClick(std::int32_t nMarkID) {
    RaiseEventById(events(), EventMarkDblClick, nMarkID);
}
void Trend::RaiseAnnotationDblClick(std::int32_t nAnnotationID) {
    RaiseEventById(events(), EventAnnotationDblClick, nAnnotationID);
}
void Trend::RaiseCaptionDblClick(std::int32_t nCaptionID) {
    RaiseEventById(events(), EventCaptionDblClick, nCaptionID);
}
void Trend::RaiseScaleDblClick(std::int32_t nScaleID) {
    RaiseEventById(events(), EventScaleDblClick, nScaleID);
}
// Unlike the double-click raisers, this takes nTrackID by reference and passes that reference to
// RaiseEventById.
void Trend::RaiseTrackClick(std::int32_t& nTrackID) {
    RaiseEventById(events(), EventTrackClick, nTrackID);
}
// X is likewise taken by reference, matching the by-reference X declared for CursorChange.
void Trend::RaiseCursorChange(double& X) {
    RaiseEventById(events(), EventCursorChange, X);
}
// Takes no arguments, matching the empty parameter list declared for TrackResize; RaisePan below
// does the same for Pan.
void Trend::RaiseTrackResize() {
    RaiseEventById(events(), EventTrackResize);
}
void Trend::RaisePan() {
    RaiseEventById(events(), EventPan);
}

} // namespace vgk::trend
