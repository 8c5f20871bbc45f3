// Gauge: the linear gauge control. Straight scale axes (panels) carry coloured bands, numbered
// tic sets and value or range pointers that the user slides with the mouse.
//
// The object's state is declared in a fixed order (the frame part of FramedControl, element
// lists, counts, selectors, grabbed pointer, back buffer, last mouse position), public so that
// the passes, the accessors and the persistence reach the members by their names.
//
// Two layers: the static one (face, border, bands, tic sets, captions) is drawn by the full
// redraw and kept in BackBufferDC; the dynamic one (pointers with their readouts, glass) is drawn
// over it by both passes. A slide step runs the dynamic pass only. While the drawing engine is
// down both passes raise "GDI+ engine already shut down!" to their caller.
#pragma once

#include "gauge/records.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/control/class_identity.h"
#include "platform/control/user_control.h"
#include "platform/draw/draw.h"
#include "platform/surface/surface.h"
#include "shared/framed_control.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vgk::gauge {

// Dispatch ids of the events of __Gauge.
enum GaugeEventId : std::int32_t {
    EventResize = 1,
    EventChange = 2,
    EventSlide = 3,
    EventClick = 4,
    EventDblClick = 5,
    EventKeyDown = 6,
    EventKeyPress = 7,
    EventKeyUp = 8,
    EventMouseDown = 9,
    EventMouseMove = 10,
    EventMouseUp = 11,
};

// Property n of _Gauge has the id PropertyIdBase + n.
inline constexpr std::int32_t PropertyIdBase = 0x68030000;

// Where a value stands on a panel's axis, as a fraction of the surface along it: from Start
// (Direction 0) or from Stop (any other Direction). Not clamped.
double PositionOf(const GaugePanelRecord& p, double value);
// v cut into the panel's range: below Min to Min, then above Max to Max.
double ClampToPanel(const GaugePanelRecord& p, double v);
// A panel whose range or axis is empty ends the pass that meets it.
bool IsDegenerate(const GaugePanelRecord& p);

class Gauge : public FramedControl<Gauge> {
public:
    Gauge();
    ~Gauge() override;

    static const ClassIdentity& classIdentity();
    static const DispatchTable& Table();
    static std::vector<EventDesc> Events();

    const DispatchTable& dispatchTable() const override { return Table(); }
    QString className() const override { return QStringLiteral("Gauge"); }
    std::vector<EventDesc> eventTable() const override { return Events(); }

    // ---- life cycle ----
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    // Back buffer, full redraw whatever AutoRedraw says, Resize.
    void Resize() override;
    void Terminate() override;
    // Hit test, hover cursor and slide steps with Slide and Change; the mouse event is raised last.
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    // ---- passes ----
    void RedrawAll();
    void vgkRedraw() { RedrawAll(); }
    void vgkRedrawDynamic();
    void DrawDynamicLayer(Graphics& g);

    // ---- scale layer: bands, then tic sets ----
    void DrawBandsAndTics(Graphics& g);
    void DrawBands(Graphics& g);
    void DrawTics(Graphics& g);
    void DrawBandPath(Graphics& g, const RectI& box, std::int32_t orientation,
                      std::int32_t direction, std::int32_t shape, ArgbColor fillStart,
                      ArgbColor fillEnd, std::int32_t gradientMode, ArgbColor borderColor,
                      std::int32_t borderWidth);
    void DrawTicMarks(Graphics& g, std::int32_t orientation, double first, double step,
                      double inner, double outer, std::int32_t lineNum, std::int32_t lineShape,
                      std::int32_t lineWidth, ArgbColor fillStart, ArgbColor fillEnd,
                      std::int32_t gradientMode, std::int32_t borderWidth, ArgbColor borderColor,
                      std::int16_t majorVisible, std::int32_t majorNum, std::int32_t offset);
    void DrawTicNumbers(Graphics& g, double first, double step, std::int32_t orientation,
                        ArgbColor numberColor, std::int32_t fontIndex, std::int32_t lineNum,
                        double maxNumber, double minNumber, double numberPosition,
                        const QString& numberFormat, std::int32_t shadowWidth,
                        ArgbColor shadowColor);

    // ---- pointers ----
    void DrawPointers(Graphics& g);
    RectI DrawPointerMarker(Graphics& g, std::int32_t orientation, std::int32_t shape,
                            std::int32_t width, double inner, double outer, double position,
                            ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                            ArgbColor borderColor, std::int32_t borderWidth,
                            const vgk::Image* picture, std::int32_t shadowWidth);
    RectI DrawPointerRange(Graphics& g, Path* path, ArgbColor fillStart, ArgbColor fillEnd,
                           std::int32_t gradientMode, ArgbColor borderColor,
                           std::int32_t borderWidth, const vgk::Image* picture,
                           std::int32_t shadowWidth);
    void DrawPointerDigital(Graphics& g, double value, double position, std::int32_t orientation,
                            double x, double y, ArgbColor color, const QString& format,
                            std::int32_t fontIndex, std::int32_t style);
    // The first draggable pointer whose HitRect holds (X, Y) (edges included), or -1; stored in
    // GrabbedPointer.
    std::int32_t HitTestPointer(float X, float Y);
    // The value change a move of (dx, dy) pixels means for the grabbed pointer.
    double PixelsToValue(float dx, float dy);
    // One slide step of the grabbed pointer.
    void DragPointer(float X, float Y, float lastX, float lastY);

    // ---- element lists ----
    // The end of an accepted element setter: full redraw when AutoRedraw is True, then the report.
    void FinishSetter(const QString& name);
    // After PanelNum changed: PanelID, then every tic set's, pointer's and band's PanelID past the
    // end of the panel list becomes 0.
    void ResetPanelRefs();
    // The panel an element names; an index outside the list is the run-time error 9.
    GaugePanelRecord& PanelOf(std::int32_t index);
    // The grabbed pointer; none (or one past the list) is the run-time error 9.
    GaugePointerRecord& GrabbedRecord();
    double get_PointerValue() const;
    void put_PointerValue(double v);

    // ---- frame, fonts and captions (the rest is FramedControl's) ----
    static void OverrideFrameDefaults(FrameAppearance& f);
    static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;
    // FontID's reset is followed by the tic sets', the captions' and the pointers' font indexes.
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit);
    // The frame's picture, then the bands' and the pointers'.
    void VisitPictures(const PictureVisitor& visit);
    std::int32_t LoadFromLibrary(const QString& description);

    // ---- the Gauge's own events (the argument by reference) ----
    void RaiseChange(std::int32_t& PointerIndex);
    void RaiseSlide(std::int32_t& PointerIndex);

    // ======== State, in declaration order ========
    // 1. The frame part (Frame) is FramedControl's.
    // 2. Element lists (the captions and fonts are FramedControl's).
    std::vector<GaugeBandRecord> Bands;
    std::vector<GaugePointerRecord> Pointers;
    std::vector<GaugePanelRecord> Panels;
    std::vector<GaugeTicRecord> Tics;
    // 3. Counts (CaptionNum and FontNum are FramedControl's).
    std::int32_t PointerNum = 0;
    std::int32_t BandNum = 0;
    std::int32_t PanelNum = 0;
    std::int32_t TicNum = 0;
    // 4. Selectors (CaptionID and FontID are FramedControl's).
    std::int32_t PointerID = 0;
    std::int32_t BandID = 0;
    std::int32_t PanelID = 0;
    std::int32_t TicID = 0;
    // 5. LibraryDescription is FramedControl's.
    // 6. The pointer the mouse holds, -1 for none.
    std::int32_t GrabbedPointer = -1;
    // 7. The static layer of the last full redraw (bitmap and device context in one).
    std::unique_ptr<Surface> BackBufferDC;
    // 8. The mouse position of the previous slide step; (0, 0) for none.
    float LastMouseX = 0;
    float LastMouseY = 0;

private:
    bool engineUser_ = false;
};

} // namespace vgk::gauge
