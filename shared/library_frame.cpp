/*
 * Describes the frame part of a style-library entry, reads it into a control and checks it first.
 * A schema holds, once, each frame property's name, member, default and allowed range. Two stored
 * layouts pick the file order of those rows from it. One has 22 fields and the other adds
 * AutoResize after AutoRedraw. LibraryFrameValuesApplicable should be called before
 * ApplyLibraryFrameValues. The apply sets the surface values first, then AutoRedraw, then the
 * guarded picture setter, then the plain frame values.
 */
#include "shared/library_frame.h"

#include "platform/control/constants.h"
#include "platform/control/user_control.h"
#include "platform/runtime/olecolor.h"
#include "shared/step_guard.h"

namespace vgk {

namespace {

using FrameSchema = schema::Schema<LibraryNoLimits, LibraryFrameValues>;

// Built on the first call through a function-local static, so every later call and both layouts
// share the one schema. The row order here is not the file order: each layout names its fields in
// its own order.
const FrameSchema& FrameRows() {
    static const FrameSchema s = [] {
        using F = LibraryFrameValues;
        FrameSchema s;
        s.Boolean("Enabled", &F::Enabled, true);
        // MousePointer's default is a 16-bit integer Variant and its stored form is Integer,
        // matching the int16_t member.
        s.Other("MousePointer", &F::MousePointer, Variant(std::int16_t(0)),
                schema::Stored::Integer);
        s.Color("BackColor", &F::BackColor, 0);
        s.String("BackPictureFile", &F::BackPictureFile, QString());
        s.Boolean("BackTransparent", &F::BackTransparent, false);
        s.Boolean("AutoRedraw", &F::AutoRedraw, true);
        // The AutoResize row is in the shared schema, but only ResizingFrameValuesLayout lists it
        // among its fields.
        s.Boolean("AutoResize", &F::AutoResize, false);
        s.Color("BackFillStartColor", &F::BackFillStartColor, 0);
        s.Color("BackFillEndColor", &F::BackFillEndColor, 0);
        // A Long row's range bounds what the setters' rules accept: for example, a stored
        // BackGradientMode of 8 is outside 0..7.
        s.Long("BackGradientMode", &F::BackGradientMode, 0).range(0, 7);
        s.Color("BorderColor", &F::BorderColor, 0);
        s.Color("BorderLight", &F::BorderLight, 0);
        s.Color("BorderShadow", &F::BorderShadow, 0);
        s.Long("BorderWidth", &F::BorderWidth, 0).range(0, 1000);
        // The schema default here is 1, while the struct's member initializer for InLineStyle is
        // 0; the two differ for both line styles.
        s.Long("InLineStyle", &F::InLineStyle, 1).range(1, 2);
        s.Long("InLineWidth", &F::InLineWidth, 0).range(0, 1000);
        s.Long("OutLineStyle", &F::OutLineStyle, 1).range(1, 2);
        s.Long("OutLineWidth", &F::OutLineWidth, 0).range(0, 1000);
        s.Long("BorderGradientMode", &F::BorderGradientMode, 0).range(0, 7);
        s.Long("BorderShape", &F::BorderShape, 0).range(0, 2);
        s.Long("BorderMode", &F::BorderMode, 0).range(0, 2);
        s.Long("GraphicSmooth", &F::GraphicSmooth, 0).range(0, 2);
        s.Long("Effect", &F::Effect, 0).range(0, 1);
        return s;
    }();
    return s;
}

} // namespace

// The 22-field order, without AutoResize, built once over the shared rows.
const StoredLayout<LibraryNoLimits, LibraryFrameValues>& FrameValuesLayout() {
    static const StoredLayout<LibraryNoLimits, LibraryFrameValues> layout(
        FrameRows(), {Field("Enabled"),
                      Field("MousePointer"),
                      Field("BackColor"),
                      Field("BackPictureFile"),
                      Field("BackTransparent"),
                      Field("AutoRedraw"),
                      Field("BackFillStartColor"),
                      Field("BackFillEndColor"),
                      Field("BackGradientMode"),
                      Field("BorderColor"),
                      Field("BorderLight"),
                      Field("BorderShadow"),
                      Field("BorderWidth"),
                      Field("InLineStyle"),
                      Field("InLineWidth"),
                      Field("OutLineStyle"),
                      Field("OutLineWidth"),
                      Field("BorderGradientMode"),
                      Field("BorderShape"),
                      Field("BorderMode"),
                      Field("GraphicSmooth"),
                      Field("Effect")});
    return layout;
}

// The same order with AutoResize inserted between AutoRedraw and BackFillStartColor, 23 fields,
// also built once.
const StoredLayout<LibraryNoLimits, LibraryFrameValues>& ResizingFrameValuesLayout() {
    static const StoredLayout<LibraryNoLimits, LibraryFrameValues> layout(
        FrameRows(), {Field("Enabled"),          Field("MousePointer"),
                      Field("BackColor"),        Field("BackPictureFile"),
                      Field("BackTransparent"),  Field("AutoRedraw"),
                      Field("AutoResize"),       Field("BackFillStartColor"),
                      Field("BackFillEndColor"), Field("BackGradientMode"),
                      Field("BorderColor"),      Field("BorderLight"),
                      Field("BorderShadow"),     Field("BorderWidth"),
                      Field("InLineStyle"),      Field("InLineWidth"),
                      Field("OutLineStyle"),     Field("OutLineWidth"),
                      Field("BorderGradientMode"), Field("BorderShape"),
                      Field("BorderMode"),       Field("GraphicSmooth"),
                      Field("Effect")});
    return layout;
}

// Both checks must pass: MousePointer must be one IsMousePointer accepts, and BackColor,
// reinterpreted as unsigned, must pass OleTranslateColor (the translated colour itself is not
// kept).
bool LibraryFrameValuesApplicable(const LibraryFrameValues& v) {
    return IsMousePointer(v.MousePointer) && OleTranslateColor(std::uint32_t(v.BackColor), nullptr);
}

// Enabled, MousePointer and BackColor go to the surface's own setters; AutoRedraw is stored before
// the picture setter runs, so that setter sees the entry's value; the values after the picture are
// plain assignments with no setter or redraw.
void ApplyLibraryFrameValues(FrameHost& c, const LibraryFrameValues& v) {
    UserControl& surface = c.control();
    // Any nonzero stored value enables the surface, not only VariantTrue.
    surface.put_Enabled(v.Enabled != 0);
    surface.put_MousePointer(v.MousePointer);
    // The int32 is reinterpreted bit for bit: a stored -1 reaches the surface as 0xFFFFFFFF.
    surface.put_BackColor(std::uint32_t(v.BackColor));
    // Normalises any nonzero value to VariantTrue; the same holds for BackTransparent below.
    c.frame().AutoRedraw = v.AutoRedraw != 0 ? VariantTrue : VariantFalse;
    // A redraw that fails inside the setter (a control whose redraw raises while the engine is
    // down) does not end the apply.
    GuardedStep([&] { frame::put_BackPictureFile(c, v.BackPictureFile); });
    // The frame is fetched again after the guarded picture step, which may have ended early with a
    // failed redraw.
    FrameAppearance& f = c.frame();
    f.BackTransparent = v.BackTransparent != 0 ? VariantTrue : VariantFalse;
    f.BackFillStartColor = v.BackFillStartColor;
    f.BackFillEndColor = v.BackFillEndColor;
    f.BackGradientMode = v.BackGradientMode;
    f.BorderColor = v.BorderColor;
    f.BorderLight = v.BorderLight;
    f.BorderShadow = v.BorderShadow;
    f.BorderWidth = v.BorderWidth;
    f.InLineStyle = v.InLineStyle;
    f.InLineWidth = v.InLineWidth;
    f.OutLineStyle = v.OutLineStyle;
    f.OutLineWidth = v.OutLineWidth;
    f.BorderGradientMode = v.BorderGradientMode;
    f.BorderShape = v.BorderShape;
    f.BorderMode = v.BorderMode;
    f.GraphicSmooth = v.GraphicSmooth;
    f.Effect = v.Effect;
}

} // namespace vgk
