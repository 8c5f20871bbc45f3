// Knob: the rotary input control. Its body (a shape, a gear or a picture), rotor and mark turn
// with the mouse about the knob centre; the turn becomes Value, optionally in snap steps; arc
// bands and numbered tic sets stand around it, with a readout, captions and fonts.
//
// The object's state is declared in a fixed order (the frame part of FramedControl, value model,
// readout, mark, body, rotor, lists, counts, selectors, back buffer, turning state), public so
// that the passes, the accessors and the persistence reach the members by their names.
//
// Two layers: the static one (face, border, annulars, tic sets, captions) is drawn by the full
// redraw and kept in BackBufferDC; the dynamic one (body, rotor, mark, readout, glass) is drawn
// over it by both passes. A drag step runs the full redraw. A full redraw whose static layer would
// come out as the kept one (nothing it is drawn from has changed since) puts the kept layer back
// instead of drawing it again. While the drawing engine is down both passes raise "GDI+ engine
// already shut down!" to their caller.
#pragma once

#include "knob/records.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/control/class_identity.h"
#include "platform/control/user_control.h"
#include "platform/draw/draw.h"
#include "platform/surface/surface.h"
#include "shared/dial/kept_layer.h"
#include "shared/framed_control.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vgk::knob {

// Dispatch ids of the events of __Knob.
enum KnobEventId : std::int32_t {
    EventResize = 1,
    EventTurn = 2,
    EventChange = 3,
    EventClick = 4,
    EventDblClick = 5,
    EventKeyDown = 6,
    EventKeyPress = 7,
    EventKeyUp = 8,
    EventMouseDown = 9,
    EventMouseMove = 10,
    EventMouseUp = 11,
};

// Property n of _Knob has the id PropertyIdBase + n.
inline constexpr std::int32_t PropertyIdBase = 0x68030000;

// The turn of the upright body and mark, in degrees, for a value: a = (value - min) * 360 /
// valuePerTurn, then StartAngle + a - 270 (direction 0) or StartAngle - a + 360 - 270.
double TurnOfValue(double value, double min, double valuePerTurn, double startAngle,
                   std::int32_t direction);
// The value reached from base by the turn between two angles (radians) in the sense found:
// any direction but 1 gains clockwise.
double AdvanceValueByAngle(double base, std::int32_t direction, double currentAngle,
                           double previousAngle, bool clockwise, double valuePerTurn);
// The knob body's outline for the box: rectangle, ellipse, rounded rectangle (radius 3, 5 or 10
// by the smaller side) or a gear of 12..144 arcs on the circle of diameter box.Height; any other
// shape an empty path. A new pooled path.
Path* BuildKnobShapePath(std::int32_t shape, const RectI& box);

class Knob : public FramedControl<Knob> {
public:
    Knob();
    ~Knob() override;

    static const ClassIdentity& classIdentity();
    static const DispatchTable& Table();
    static std::vector<EventDesc> Events();

    const DispatchTable& dispatchTable() const override { return Table(); }
    QString className() const override { return QStringLiteral("Knob"); }
    std::vector<EventDesc> eventTable() const override { return Events(); }

    // ---- life cycle ----
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    void Resize() override;
    void Terminate() override;
    // Mouse-down bookkeeping, hover cursor and drag steps with Turn, Change on mouse-up; the
    // mouse event is raised last.
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    // ---- passes ----
    void RedrawAll();
    void vgkRedraw() { RedrawAll(); }
    void vgkRedrawDynamic();
    void DrawDynamicLayer(Graphics& g);
    // The annulars after their shadows, then the tic sets.
    void DrawDials(Graphics& g);

    // ---- body, rotor, mark, readout ----
    void DrawKnobBody(Graphics& g, double angle, std::int32_t x, std::int32_t y,
                      std::int32_t shape, std::int32_t width, std::int32_t height,
                      ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                      const vgk::Image* image, ArgbColor borderColor, std::int32_t borderWidth);
    void DrawRotor(Graphics& g, std::int32_t x, std::int32_t y, std::int32_t width,
                   ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                   const vgk::Image* image, ArgbColor borderColor, std::int32_t borderWidth,
                   std::int32_t reflectionStyle);
    void DrawKnobMark(Graphics& g, double angle, std::int32_t x, std::int32_t y,
                      std::int32_t radius, std::int32_t width, std::int32_t height,
                      std::int32_t shape, ArgbColor fillStart, ArgbColor fillEnd,
                      std::int32_t gradientMode, const vgk::Image* image, ArgbColor borderColor,
                      std::int32_t borderWidth);
    void DrawDigital(Graphics& g);

    // ---- value model ----
    double get_Value() const { return Value; }
    void put_Value(double v);
    double get_DigitalColorARGB() const { return double(DigitalColorARGB); }
    void put_DigitalColorARGB(double v);
    // One drag step from the previous vector (lastX, lastY) to (X, Y), y up.
    void DragKnob(float X, float Y, float lastX, float lastY);

    // ---- pictures (the body's, the rotor's, the mark's) ----
    void put_KnobPictureFile(const QString& path);
    void put_RotorPictureFile(const QString& path);
    void put_MarkPictureFile(const QString& path);

    // ---- element setters and frame hooks ----
    void FinishSetter(const QString& name);
    static void OverrideFrameDefaults(FrameAppearance& f);
    static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;
    // FontID's reset is followed by the tic sets', the captions' and the readout's font indexes.
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit);
    // The frame's picture, then the body's, the rotor's and the mark's.
    void VisitPictures(const PictureVisitor& visit);
    std::int32_t LoadFromLibrary(const QString& description);

    void RaiseTurn();
    void RaiseChange();

    // ======== State, in declaration order ========
    // 1. The frame part (Frame) is FramedControl's.
    // 2. Value model.
    double OriginX = 0;
    double OriginY = 0;
    double Max = 0;
    double Min = 0;
    std::int32_t Direction = 0;
    double StartAngle = 0;
    double ValuePerTurn = 0;
    double Value = 0;
    std::int32_t MouseControl = 0;
    std::int16_t SnapEnabled = VariantFalse;
    double SnapValue = 0;
    // 3. Digital readout.
    double DigitalX = 0;
    double DigitalY = 0;
    std::int32_t DigitalFontID = 0;
    ArgbColor DigitalColorARGB = 0;
    std::int16_t DigitalVisible = VariantFalse;
    std::int32_t DigitalDecimals = 0;
    // 4. Mark.
    double MarkRadius = 0;
    std::int32_t MarkWidth = 0;
    std::int32_t MarkHeight = 0;
    std::int32_t MarkShape = 0;
    ArgbColor MarkFillStartColor = 0;
    ArgbColor MarkFillEndColor = 0;
    std::int32_t MarkGradientMode = 0;
    std::int16_t MarkGradientRotated = VariantFalse;
    ArgbColor MarkBorderColor = 0;
    std::int32_t MarkBorderWidth = 0;
    std::int32_t MarkShadowWidth = 0;
    QString MarkPictureFile;
    std::shared_ptr<vgk::Image> MarkImage;
    // 5. Knob body.
    std::int32_t KnobShape = 0;
    std::int32_t KnobWidth = 0;
    std::int32_t KnobHeight = 0;
    ArgbColor KnobFillStartColor = 0;
    ArgbColor KnobFillEndColor = 0;
    std::int32_t KnobGradientMode = 0;
    std::int16_t KnobGradientRotated = VariantFalse;
    ArgbColor KnobBorderColorARGB = 0;
    std::int32_t KnobBorderWidth = 0;
    std::int32_t KnobShadowWidth = 0;
    QString KnobPictureFile;
    std::shared_ptr<vgk::Image> KnobImage;
    // 6. Rotor.
    ArgbColor RotorFillStartColor = 0;
    ArgbColor RotorFillEndColor = 0;
    std::int32_t RotorGradientMode = 0;
    ArgbColor RotorBorderColor = 0;
    std::int32_t RotorBorderWidth = 0;
    std::int32_t RotorShadowWidth = 0;
    QString RotorPictureFile;
    std::shared_ptr<vgk::Image> RotorImage;
    std::int16_t RotorVisible = VariantFalse;
    std::int32_t RotorReflectionStyle = 0;
    std::int32_t RotorWidth = 0;
    // 7. Lists (the captions and fonts are FramedControl's), counts and selectors.
    std::vector<KnobAnnularRecord> Annulars;
    std::vector<KnobTicRecord> Tics;
    std::int32_t AnnularNum = 0;
    std::int32_t TicNum = 0;
    std::int32_t AnnularID = 0;
    std::int32_t TicID = 0;
    // 8. The static layer of the last full redraw (bitmap and device context in one).
    std::unique_ptr<Surface> BackBufferDC;
    // 9. Turning: the value at mouse-down, the unrounded position of a snapping drag, and the
    // previous drag vector (pixels from the centre, y up; (0, 0) for none).
    double ValueAtMouseDown = 0;
    double SnapAccumulator = 0;
    float LastDragX = 0;
    float LastDragY = 0;

    // What the static steps read of the Knob's own settings and lists besides the frame, the
    // captions and the fonts: the record of the kept static layer (knob.cpp).
    struct StaticElementValues {
        double originX = 0;
        double originY = 0;
        std::int32_t direction = 0;
        std::int32_t annularNum = 0;
        std::int32_t ticNum = 0;
        std::vector<KnobAnnularRecord> annulars;
        std::vector<KnobTicRecord> tics;
        bool operator==(const StaticElementValues&) const = default;
    };
    StaticElementValues StaticElements() const;

private:
    bool engineUser_ = false;
    // What the static layer in BackBufferDC was drawn from.
    dial::KeptStaticLayer<StaticElementValues> keptStatic_;
};

} // namespace vgk::knob
