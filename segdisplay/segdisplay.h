// SegDisplay: rows of seven- or sixteen-segment digit cells (LED clusters) that show the date or
// time, a number or free text, with separators, a sign block, blinking and a running clock, on
// the shared frame.
//
// Two layers: the static one (back colour, face and border, captions, every cell unlit) is drawn
// by the full redraw and kept in BackBuffer; the dynamic one (the lit cluster texts, the glass)
// is drawn over it by both passes. The clock and blink timers run the dynamic pass only.
// Boolean members are 16-bit (-1/0), like the records.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/control/class_identity.h"
#include "platform/draw/draw.h"
#include "platform/forms/forms.h"
#include "platform/surface/surface.h"
#include "segdisplay/records.h"
#include "segdisplay/segments.h"
#include "shared/framed_control.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vgk::segdisplay {

// Dispatch ids of the events of __SegDisplay.
enum SegDisplayEventId : std::int32_t {
    EventResize = 1,
    EventClick = 2,
    EventDblClick = 3,
    EventKeyDown = 4,
    EventKeyPress = 5,
    EventKeyUp = 6,
    EventMouseDown = 7,
    EventMouseMove = 8,
    EventMouseUp = 9,
};

// Property n of _SegDisplay has the id PropertyIdBase + n.
inline constexpr std::int32_t PropertyIdBase = 0x68030000;

class SegDisplay : public FramedControl<SegDisplay> {
public:
    SegDisplay();
    ~SegDisplay() override;

    static const ClassIdentity& classIdentity();
    static const DispatchTable& Table();
    static std::vector<EventDesc> Events();

    const DispatchTable& dispatchTable() const override { return Table(); }
    QString className() const override { return QStringLiteral("SegDisplay"); }
    std::vector<EventDesc> eventTable() const override { return Events(); }

    // ---- life cycle ----
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    // Back buffer, cell layout, full redraw, then the Resize event; each step isolated.
    void Resize() override;
    void Terminate() override;
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    // ---- back buffer ----
    void CreateBackBuffer();
    void ResizeBackBuffer();
    void SaveStaticLayer();
    int SurfaceWidth() const;
    int SurfaceHeight() const;

    // ---- passes ----
    // The control's own passes draw nothing, silently, while the drawing engine is down.
    void RedrawAll();
    void RedrawDynamic();
    void DrawDynamicLayer(Graphics& g);
    // The host's methods: without a running engine they fail with &H80040065.
    void vgkRedraw();
    void vgkRedrawDynamic();

    // ---- cells and texts ----
    // The cluster's cell list anew: LEDBitNum cells (in Mode 0 the count of its DateType), at
    // most CellNumMax; a count below 0 reads as 0.
    void SetDigitCount(std::int32_t cluster);
    // The rectangle of every cell of every cluster from the surface size.
    void LayoutDigits();
    void DrawUnlitCells(Graphics& g);
    // Every cluster's text (each cluster's drawing isolated: a failure ends that cluster only).
    void DrawClusterTexts(Graphics& g);
    void DrawClusterText(Graphics& g, std::int32_t cluster, const QString& text);
    void DrawSeparator(Graphics& g, std::int32_t cluster, std::int32_t cell, QChar ch);
    void DrawSignBlock(Graphics& g, std::int32_t cluster);
    // 1 when the character takes the cell, 0 when the table lacks it. Lit: its segments in the
    // colour; unlit: every segment of the cell in LedOffColor.
    std::int32_t DrawGlyph(Graphics& g, std::int32_t cluster, std::int32_t cell,
                           const QString& character, bool lit, ArgbColor colour);
    static QString DateTimeText(std::int32_t dateType);
    static QString WeekdayAbbrev(std::int32_t n);
    static QString MonthAbbrev(std::int32_t n);
    static QString NumberText(const LEDCluster& c);
    // The cell count of a DateType, or -1 for none.
    static std::int32_t DateTypeCells(std::int32_t dateType);

    // ---- timers ----
    void RunClock(std::int16_t flag);
    void ClockTick();
    void BlinkTick();
    // timClock runs while a cluster is in Mode 0 at run time; timBlink while one blinks.
    bool AnyClusterInMode0() const;
    bool AnyClusterBlinking() const;
    bool UserMode() const;

    // ---- methods of _SegDisplay ----
    std::int32_t LoadFromLibrary(const QString& description);

    // ---- clusters ----
    LEDCluster* SelectedCluster();
    const LEDCluster* SelectedCluster() const;
    // The end of an accepted setter: full redraw when AutoRedraw is on, then the report.
    void FinishSetter(const QString& name);
    // The per-cluster properties with rules of their own; the others are rows of the cluster
    // list's schema (segdisplay/cluster_list.cpp).
    double get_Value() const;
    void put_Value(double v);
    QString get_AlphaText() const;
    void put_AlphaText(const QString& v);
    std::int32_t get_Decimals() const;
    void put_Decimals(std::int32_t v);
    std::int16_t get_BlinkEnabled() const;
    void put_BlinkEnabled(std::int16_t v);
    ArgbColor get_LedOnColor() const;
    void put_LedOnColor(ArgbColor v);
    std::int32_t get_BlinkRate() const;
    void put_BlinkRate(std::int32_t v);

    // ---- frame, fonts and captions (FramedControl) ----
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit);
    // The captions; one whose font index names no entry of the font list (a stored value) is
    // left out, the others are drawn.
    void DrawCaptions(Graphics& g);
    static void OverrideFrameDefaults(FrameAppearance& f);
    static FrameDrawStyle FrameStyle() { return {6, true}; }
    static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;

    // ======== State, in declaration order ========
    // The frame part, LibraryDescription, the caption and font lists are FramedControl's.
    std::vector<LEDCluster> Clusters;
    std::int32_t LEDClusterNum = 0;
    std::int32_t LEDClusterID = 0;
    // The outlines of the cell drawn last.
    SegmentOutlines Outlines;
    // The static layer of the last full redraw (bitmap and device context in one).
    std::unique_ptr<Surface> BackBuffer;
    // Flipped after every blink tick.
    bool BlinkPhase = false;
    Timer timClock;
    Timer timBlink;

private:
    bool engineUser_ = false;
};

} // namespace vgk::segdisplay
