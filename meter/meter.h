// Meter: the round dial meter control.
//
// The object's state is declared in a fixed order (the frame part of FramedControl, element
// lists, counts, selectors, grabbed hand, back buffer, last drag vector), public so that
// the rendering passes, the accessors and the persistence reach the members by their names.
// Boolean members are 16-bit (-1/0), like the records.
//
// Two layers: the static one (background, border, dial faces, annulars, tic sets, captions) is
// drawn by the full redraw and kept in StaticLayerDC; the dynamic one (digital values, hands,
// glass) is drawn over it by both passes. A hand drag runs the dynamic pass only.
#pragma once

#include "meter/records.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/control/class_identity.h"
#include "platform/control/user_control.h"
#include "platform/draw/draw.h"
#include "platform/surface/surface.h"
#include "shared/dial/dial_drag.h"
#include "shared/dial/kept_layer.h"
#include "shared/framed_control.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vgk::meter {

// Dispatch ids of the events of __Meter.
enum MeterEventId : std::int32_t {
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

// Property n of _Meter has the id PropertyIdBase + n.
inline constexpr std::int32_t PropertyIdBase = 0x68030000;

// The pointer offset from a grabbed hand's centre at the previous drag step, y axis up.
using DragVector = dial::DragVector;

class Meter : public FramedControl<Meter> {
public:
    Meter();
    ~Meter() override;

    static const ClassIdentity& classIdentity();
    static const DispatchTable& Table();
    static std::vector<EventDesc> Events();

    const DispatchTable& dispatchTable() const override { return Table(); }
    QString className() const override { return QStringLiteral("Meter"); }
    std::vector<EventDesc> eventTable() const override { return Events(); }

    // ---- life cycle ----
    void Initialize() override;
    void InitProperties() override;
    // Back buffer, panel 0 refitted (AutoResize), full redraw whatever AutoRedraw says, Resize.
    void Resize() override;
    void Terminate() override;
    // The property bag (meter/meter_bag.cpp).
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    // Hit test, drag steps, hover cursor, Turn and Change; the mouse events are raised last.
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    // ---- back buffer ----
    void CreateBackBuffer();
    void ResizeBackBuffer();
    void SaveStaticLayer();
    int SurfaceWidth() const;
    int SurfaceHeight() const;

    // ---- rendering passes ----
    // Both passes draw nothing while the drawing engine is down, and isolate their steps.
    void RedrawAll();
    void vgkRedrawDynamic();
    void DrawDynamicLayer(Graphics& g);
    // True: the full redraw keeps the static layer's large fills as layers (see Graphics).
    bool KeepsStaticFills() const;
    // The static dial layer: the panel faces, every annular, then every tic set, each after its
    // shadow; a failing element is left out (meter/dial_drawing.cpp).
    void DrawDials(Graphics& g);
    // Face fill, picture (clipped to the face, then back to the face clip) and border of every
    // visible panel.
    void DrawPanelFaces(Graphics& g);
    // The glass shine over every visible panel whose Effect is 1 (dynamic layer, above the hands).
    void DrawPanelGlass(Graphics& g);
    void DrawAnnular(Graphics& g, MeterAnnularRecord& a);
    void DrawTicSet(Graphics& g, MeterTicRecord& t);
    // An element's panel: a PanelID past the last panel first becomes the last one (kept); an
    // index outside the list is the run-time error Subscript out of range.
    const MeterPanelRecord& ElementPanel(std::int32_t& panelID);
    // Left + Width x OriginX, Top + Height x OriginY; a sum beyond 32 bits is Overflow.
    PointI PanelCentre(const MeterPanelRecord& p) const;
    // The value texts of the hands, then the hands from the last to the first (hand 0 on top).
    // A hand whose range is empty (Min = Max) is left out; the others are drawn.
    void DrawHandDigits(Graphics& g);
    void DrawHands(Graphics& g);
    void DrawHand(Graphics& g, const MeterHandRecord& h);

    // ---- hands under the pointer ----
    // The first draggable hand under (X, Y), or -1; stored in GrabbedHand.
    std::int32_t HitTestHand(float X, float Y);
    // The cursor shown over a draggable hand.
    static std::shared_ptr<StdPicture> HandCursorIcon();

    // ---- methods of _Meter ----
    std::int32_t LoadFromLibrary(const QString& description);
    void RefreshStatic();
    void RefreshDynamic();
    void vgkRedraw() { RedrawAll(); }

    // ---- frame, fonts and captions ----
    // Their members, accessors, drawing steps (the face and border clipped to the face) and the
    // standard events' raisers come from FramedControl (shared/framed_control.h).
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit);
    // Every picture image it holds: the frame's, the panels' and the hands'.
    void VisitPictures(const PictureVisitor& visit);
    // The Meter's face is filled from &HFFF0F0F0 to &HFF000000 without a gradient; the rest of
    // its frame has the standard defaults.
    static void OverrideFrameDefaults(FrameAppearance& f);
    static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;
    // AutoResize, the Meter's own frame member: while True, panel 0 follows the control's size.
    std::int16_t get_AutoResize() const { return AutoResize; }
    // Setting it True redraws whatever AutoRedraw says.
    void put_AutoResize(std::int16_t v);
    // The shared caption drawing, without hit rectangles.
    void DrawCaptions(Graphics& g);

    // The end of an accepted element setter: full redraw when AutoRedraw is True, then the report.
    void FinishSetter(const QString& name);
    // Shrinking the panel list: every selector and element panel index past its end becomes 0.
    void ResetPanelRefs();
    // Panel 0 takes the control's size, centred, its origin in the middle.
    void FitPanelToControl();
    MeterPanelRecord* SelectedPanel();
    const MeterPanelRecord* SelectedPanel() const;
    MeterHandRecord* SelectedHand();
    const MeterHandRecord* SelectedHand() const;
    // The panel an element names, or nullptr for an index outside the list.
    const MeterPanelRecord* PanelAt(std::int32_t index) const;

    // ---- panel list ----
    std::int32_t get_PanelNum() const {
        return PanelNum;
    }
    void put_PanelNum(std::int32_t n);
    std::int32_t get_PanelID() const {
        return PanelID;
    }
    void put_PanelID(std::int32_t id);

    // ---- hand list ----
    std::int32_t get_HandNum() const {
        return HandNum;
    }
    void put_HandNum(std::int32_t n);
    std::int32_t get_HandID() const {
        return HandID;
    }
    void put_HandID(std::int32_t id);
    // The per-hand properties with rules of their own; the others are rows of the hand list's
    // schema (meter/meter_lists.cpp).
    double get_HandValue() const;
    void put_HandValue(double v);
    std::int32_t get_HandDigitalDecimals() const;
    void put_HandDigitalDecimals(std::int32_t v);

    // ---- raising the Meter's own events (every argument by reference) ----
    void RaiseTurn(std::int32_t& HandIndex);
    void RaiseChange(std::int32_t& HandIndex);

    // ======== State, in declaration order ========
    // 1. The frame part (Frame) is FramedControl's; the Meter's frame also carries AutoResize.
    std::int16_t AutoResize = VariantFalse;
    // 2.-7. Element lists (the captions and fonts are FramedControl's).
    std::vector<MeterAnnularRecord> Annulars;
    std::vector<MeterHandRecord> Hands;
    std::vector<MeterPanelRecord> Panels;
    std::vector<MeterTicRecord> Tics;
    // 8. Counts (CaptionNum and FontNum are FramedControl's).
    std::int32_t HandNum = 0;
    std::int32_t AnnularNum = 0;
    std::int32_t PanelNum = 0;
    std::int32_t TicNum = 0;
    // 9. Selectors (CaptionID and FontID are FramedControl's).
    std::int32_t HandID = 0;
    std::int32_t AnnularID = 0;
    std::int32_t PanelID = 0;
    std::int32_t TicID = 0;
    // 10. The style-library entry last asked for is FramedControl's LibraryDescription.
    // 11. The hand found by the last hit test, -1 for none.
    std::int32_t GrabbedHand = -1;
    // 12.-13. The static layer of the last full redraw (bitmap and device context in one).
    std::unique_ptr<Surface> StaticLayerDC;
    // 14. The previous drag step's vector; (0, 0) for none.
    DragVector LastDragVector;

    // What the static steps read of the Meter's own lists besides the frame, the captions and
    // the fonts: the record of the kept static layer (meter.cpp).
    struct StaticElementValues {
        std::int32_t panelNum = 0;
        std::int32_t annularNum = 0;
        std::int32_t ticNum = 0;
        std::vector<MeterPanelRecord> panels; // their pictures apart, in panelPictures
        std::vector<dial::PictureRef> panelPictures;
        std::vector<MeterAnnularRecord> annulars;
        std::vector<MeterTicRecord> tics;
        bool operator==(const StaticElementValues&) const = default;
    };
    StaticElementValues StaticElements() const;

private:
    bool engineUser_ = false;
    // What the static layer in StaticLayerDC was drawn from.
    dial::KeptStaticLayer<StaticElementValues> keptStatic_;
};

} // namespace vgk::meter
