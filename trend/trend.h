// Trend: the multi-track trend chart control.
//
// The object's state is declared in a fixed order (the frame part of FramedControl, chart
// settings, item lists, sample store, ring range, pause and sweep origins, interaction and
// drawing state), public so that every routine of the chart engine, its property accessors and
// its persistence reach the members by their names. Boolean members are 16-bit (-1/0), like the
// records.
//
// Life cycle: Initialize starts this thread's drawing engine and makes the back buffer;
// InitProperties gives a new instance its defaults (a saved one reads its property bag instead);
// Terminate releases everything in a fixed order, each step isolated from the others.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/control/class_identity.h"
#include "platform/control/user_control.h"
#include "platform/draw/draw.h"
#include "platform/surface/surface.h"
#include "shared/framed_control.h"
#include "trend/records.h"
#include "trend/sample_store.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace vgk::trend {

// Dispatch ids of the events of __Trend.
enum TrendEventId : std::int32_t {
    EventLegendDblClick = 1,
    EventMarkDblClick = 2,
    EventAnnotationDblClick = 3,
    EventCaptionDblClick = 4,
    EventScaleDblClick = 5,
    EventTrackClick = 6,
    EventResize = 7,
    EventCursorChange = 8,
    EventTrackResize = 9,
    EventPan = 10,
    EventClick = 11,
    EventDblClick = 12,
    EventKeyDown = 13,
    EventKeyPress = 14,
    EventKeyUp = 15,
    EventMouseDown = 16,
    EventMouseMove = 17,
    EventMouseUp = 18,
};

// The values of Trend::DragKind: the drag that the last press started.
enum TrendDragKind : std::int32_t {
    NoDrag = -1,
    XSliderStart = 1,      // a handle of the x slider, at the track's start side
    XSliderEnd = 2,        // the other x slider handle
    ScaleSliderHandle = 3, // a handle of a scale slider
    TrackSeparator = 4,    // the gap between two tracks
    DataCursor = 5,        // the data cursor, left button inside a track
    XSliderBody = 6,       // the x slider between its handles
    ScaleSliderBody = 7,   // a scale slider between its handles
    PanDrag = 8,           // another button than the left one inside a track
};

// The shapes of a slider handle (DrawSliderHandle).
enum SliderHandleShape : std::int32_t { PointUp = 0, PointDown = 1, PointLeft = 2, PointRight = 3 };

// The first property id; property n of the interface has the id PropertyIdBase + n.
inline constexpr std::int32_t PropertyIdBase = 0x68030000;
inline constexpr std::int32_t PropertyCount = 281;

class Trend : public FramedControl<Trend> {
public:
    Trend();
    ~Trend() override;

    // The class's fixed identifiers (type library, class, interfaces, ProgID).
    static const ClassIdentity& classIdentity();
    // The member table of _Trend: every method and property with its dispatch id; members whose
    // implementation is not part of this build answer DISP_E_MEMBERNOTFOUND.
    static const DispatchTable& Table();
    // The events of __Trend, every argument by reference.
    static std::vector<EventDesc> Events();

    const DispatchTable& dispatchTable() const override { return Table(); }
    QString className() const override { return QStringLiteral("Trend"); }
    std::vector<EventDesc> eventTable() const override { return Events(); }

    // ---- life cycle ----
    void Initialize() override;
    void InitProperties() override;
    // The property bag: read once instead of InitProperties for a saved instance, written at
    // every save (trend_bag.cpp).
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    void Terminate() override;
    // A new size: back buffers, layout and a full redraw, then the Resize event (nothing at all
    // while the chart has no track).
    void Resize() override;

    // ---- back buffers ----
    // Makes the static layer (and the cursor cache while CursorMode is above 0) at the control's
    // size; an earlier static layer is released first.
    void CreateBackBuffer();
    // Gives both buffers the control's new size, keeping their handles; the cursor cache holds a
    // picture only while CursorMode is above 0.
    void ResizeBackBuffer();
    // Copies the control surface into the static layer; from then on the surface's damage
    // tells where the two differ.
    void SaveStaticLayer();
    // Puts the static layer back into the control surface: only the surface's damage while the
    // layer is unchanged since the two were last made equal, else the whole layer.
    void RestoreStaticLayer();
    // The control's size in whole pixels (ScaleWidth and ScaleHeight rounded, halves to even).
    int SurfaceWidth() const;
    int SurfaceHeight() const;

    // ---- sample store ----
    // Resets every variable's ring and statistics and allocates the X and Y matrices anew,
    // BufferSize by VarNum, zeroed (and the candle matrices at run time when a variable draws
    // candles). A failure shows "ClearAllBuf Function: Allocate Memory Error"; what was done
    // before it stays.
    void ClearAllBuf();
    // The message a store that cannot be made shows.
    static QString AllocateMemoryErrorText() {
        return QStringLiteral("ClearAllBuf Function: Allocate Memory Error");
    }
    // True when a store of bufferSize positions by varNum variables fits the bounds: each matrix
    // within MaxSampleMatrixElements, and the X and Y matrices, the candle matrices the variables
    // need and the pause copies (present ones, or all when `pausing`) within
    // MaxSampleStoreElements together.
    bool StoreFits(std::int32_t bufferSize, std::int32_t varNum, bool pausing = false) const;
    // WriteIndex - 1, not below 0.
    std::int32_t GetLatestIndex(std::int32_t v) const;
    // BufferSize - 1 once the ring has wrapped, else GetLatestIndex.
    std::int32_t GetLastValidIndex(std::int32_t v) const;

    // ---- data road: buffers, data methods, statistics, layout, chart and variable properties ----
    // Ring store. None of these checks its variable index (callers pass 0 to VarNum - 1); a
    // failure (an absent matrix, an overflow) passes to the caller. While Pause is True the
    // stores go to the paused copies.
    void StoreSample(std::int32_t v, double x, double y);
    void StoreCandleSample(std::int32_t v, double x, double date, double open, double close,
                           double high, double low);
    // Zeroes one variable's samples (and candle values, dates kept) and resets its ring.
    void ClearVarBuffer(std::int32_t v);
    bool AnyBufferWrapped() const;
    double GetOldestX(std::int32_t v) const; // user units
    double GetMinOldestX() const;            // axis units
    double GetMaxLastX() const;              // axis units; PauseLastX while paused
    // Sets RingFirst, RingLast and RingModulus: the walk over v's ring, oldest first.
    void GetRingRange(std::int32_t v);
    // The ring position of step k of the walk GetRingRange set up.
    std::int32_t RingPosition(std::int32_t k) const;
    // The position of the sample nearest to x (axis units); ties go to the lower position.
    std::int32_t FindBufIndexByX(double x, std::int32_t v) const;
    bool VarHasBrokenPoints(std::int32_t v) const;
    bool IsBrokenPointX(std::int32_t v, double x) const;
    bool IsSameX(double a, double b) const;
    // Conversions between user and axis units: setters convert when the data type is above 0,
    // getters when it is not 0. A scale index outside the list counts as a linear scale.
    double ToAxisX(double x) const;
    double FromAxisX(double stored) const;
    double ToAxisY(std::int32_t scale, double y) const;
    double FromAxisY(std::int32_t scale, double stored) const;

    // Data methods of _Trend: 1 done, 0 refused or failed (never an error to the host, but for
    // AddBrokenPoint and ClearAllBrokenPoints).
    std::int32_t AddY(std::int32_t nVarID, double nYValue);
    std::int32_t AddXY(std::int32_t nVarID, double nXData, double nYData);
    std::int32_t AddYArray(std::int32_t nVarID, const Variant& nYArray);
    std::int32_t AddXYArray(std::int32_t nVarID, const Variant& nXYArray);
    std::int32_t AddYCandleData(std::int32_t nVarID, double nXDate, double nOPen, double nClose,
                                double nMax, double nMin);
    std::int32_t AddXYCandleData(std::int32_t nVarID, double nXData, double nXDate, double nOPen,
                                 double nClose, double nMax, double nMin);
    double CursorValue(std::int32_t nVarID);
    std::int32_t CursorCandleValue(std::int32_t nVarID, double& nXDate, double& nOPen,
                                   double& nClose, double& nMax, double& nMin);
    std::int32_t GetCandleXYValueFromBuf(std::int32_t nVarID, std::int32_t nBufIndex, double& X,
                                         double& nXDate, double& nOPen, double& nClose,
                                         double& nMax, double& nMin);
    std::int32_t SetCandleXYValueInBuf(std::int32_t nVarID, double nXDate, std::int32_t nBufIndex,
                                       double X, double nOPen, double nClose, double nMax,
                                       double nMin);
    double GetCandleAvgValue(std::int32_t nVarID, std::int32_t nBufIndex, std::int32_t nNum);
    void ClearAll();
    void ClearVariable(std::int32_t nVarID);
    void ClearTrack(std::int32_t nTrackID);
    void ClearAfter(double X);
    void ClearBefore(double X);
    std::int32_t SetXDisplay(double DisplayMin, double DisplayMax);
    std::int32_t SetYDisplay(std::int32_t nScaleID, double nYMin, double nYMax,
                             double nYDisplayMin, double nYDisplayMax);
    std::int32_t AddBrokenPoint(std::int32_t nVarID, double X);
    void ClearAllBrokenPoints();

    // Statistics, automatic x scrolling and the pause transitions (the Pause setter runs
    // PauseStart when it becomes True at run time and PauseEnd when it becomes False).
    void UpdateVarStatistics(std::int32_t v);
    // The statistics of a variable are brought up to date lazily: an add marks them due, and
    // they are computed over the ring as that add left it when they are first read or before
    // anything else changes the ring. Code that changes the store other than by adding calls
    // SamplesEdited() before it does (ClearAllBuf and ClearVarBuffer, which reset the
    // statistics, only drop what is due).
    void MarkStatisticsDue(std::int32_t v);
    void SettleStatistics(std::int32_t v) noexcept;
    // Settles every due statistic and drops the oldest-x work AutoScrollX keeps between adds.
    void SamplesEdited() noexcept;
    // After an add into v of the running store: the kept oldest-x minimum follows v's new
    // oldest sample.
    void FollowOldestX(std::int32_t v) noexcept;
    // Walks every variable for their oldest x and the minimum (GetMinOldestX's walk); leaves
    // the work invalid when a value would make the minimum depend on the walk's order.
    void RebuildOldestX();
    // An oldest x as GetMinOldestX gives it (axis units).
    double OldestXToAxis(double x) const;
    void ComputeVisibleStats(std::int32_t v, double from, double to);
    // Rebuilds the block extremes when they no longer describe the X and Y matrices (with the
    // levels above the blocks where the whole store stays within MaxSampleStoreElements); true
    // when there are blocks to read.
    bool KeepExtremesCurrent();
    // True when v's statistics can be read from the block extremes (made current here).
    bool StatisticsFromBlocks(std::int32_t v);
    // XMin from the oldest samples once a ring wrapped, then ScrollToXMax.
    void AutoScrollX();
    // The displayed x range after XMax moved: its end follows the x slider's handle, its span
    // stays, neither end leaving the data range. 0 done, else the run-time error that stopped it
    // (9 no last track, 11 a last track without length, 6 an end that is not finite), the range
    // unchanged.
    std::int32_t ScrollToXMax() noexcept;
    void PauseStart();
    void PauseCopies(); // the frozen copies of the store that a pause shows
    void PauseEnd();

    // Layout: track, frame and scale label rectangles and the x slider handles.
    void UpdateLayout();
    void ComputeTrackRects();
    void UpdateScaleLayout();
    void LayoutXSlider();
    void UpdateXSliderThumb();
    void DistributeTracks();

    // The end of an accepted chart setter: the full redraw when AutoRedraw is True, then the
    // report under the property's name. The count setters' form shows a failing redraw in a
    // message box instead of passing it on.
    void FinishSetter(const QString& name);
    void FinishCountSetter(const QString& name);
    // The selected variable, or nullptr when VarID names none.
    VarRecord* SelectedVar();
    const VarRecord* SelectedVar() const;

    // Chart layout and buffer properties.
    std::int32_t get_Orientation() const { return Orientation; }
    void put_Orientation(std::int32_t v);
    std::int32_t get_Direction() const { return Direction; }
    void put_Direction(std::int32_t v);
    double get_AreaLeft() const { return AreaLeft; }
    void put_AreaLeft(double v);
    double get_AreaRight() const { return AreaRight; }
    void put_AreaRight(double v);
    double get_AreaTop() const { return AreaTop; }
    void put_AreaTop(double v);
    double get_AreaBottom() const { return AreaBottom; }
    void put_AreaBottom(double v);
    std::int32_t get_bufferSize() const { return BufferSize; }
    void put_bufferSize(std::int32_t v);
    double get_TrackSeparation() const { return TrackSeparation; }
    void put_TrackSeparation(double v);
    std::int32_t get_TrackBorder() const { return TrackBorder; }
    void put_TrackBorder(std::int32_t v);

    // Variable list properties with rules of their own (of the variable VarID selects); the
    // others are rows of the variable schema (trend/trend_lists.cpp).
    void put_VarNum(std::int32_t v);
    void put_VarID(std::int32_t v);
    double get_VarSetPointValue() const;
    void put_VarSetPointValue(double v);
    double get_VarLastX() const;
    void put_VarLastX(double v);
    // Also reports "VarLatestBufIndex" to the container on every read.
    std::int32_t get_VarLatestBufIndex();
    double get_VarMax() const;
    double get_VarMaxToX() const;
    double get_VarMin() const;
    double get_VarMinToX() const;
    double get_VarAvg() const;
    double get_VarVisibleMax() const;
    double get_VarVisibleMin() const;
    double get_VarVisibleAvg() const;

    // ---- chart-wide and list properties ----
    // X axis, grid and display (x-type values pass in user units and are stored in axis units).
    double get_XMax() const { return FromAxisX(XMax); }
    void put_XMax(double v);
    double get_XMin() const { return FromAxisX(XMin); }
    void put_XMin(double v);
    double get_XDisplayMax() const { return FromAxisX(XDisplayMax); }
    void put_XDisplayMax(double v);
    double get_XDisplayMin() const { return FromAxisX(XDisplayMin); }
    void put_XDisplayMin(double v);
    void put_XSpan(double v);
    std::int32_t get_XDataType() const { return XDataType; }
    // Switching to 1 stores every x value as its logarithm; switching back to 0 restores them.
    void put_XDataType(std::int32_t v);
    void put_XMajorTicNum(std::int32_t v);
    void put_XMinorTicNum(std::int32_t v);
    void put_XFontID(std::int32_t v);
    void put_XLabelColor(ArgbColor v);
    void put_XLabel(std::int16_t v);
    void put_XLabelAlign(std::int32_t v);
    void put_XLabelOffset(std::int32_t v);
    void put_XLabelFormat(const QString& v);
    void put_MajorTicLen(std::int32_t v);
    void put_MinorTicLen(std::int32_t v);
    void put_GridStyle(std::int32_t v);
    void put_XGridVisible(std::int16_t v);
    void put_GridColorARGB(ArgbColor v);
    void put_GridMove(std::int16_t v);
    void put_GridFore(std::int16_t v);
    void put_DisplayMode(std::int32_t v);
    void put_SweepLineColorARGB(ArgbColor v);
    void put_SweepLineWidth(std::int32_t v);
    void put_DigitalStyle(std::int32_t v);
    void put_DigitalDecimals(std::int32_t v);
    void put_EnableTrackSizing(std::int16_t v);
    void put_EnablePanning(std::int16_t v);
    void put_StatEnabled(std::int16_t v);
    void put_XSliderVisible(std::int16_t v);

    // Y feeds the current variable (when the container allows it); Pause freezes the picture
    // while samples keep arriving (an automation error 394 at design time).
    double get_Y() const;
    void put_Y(double v);
    std::int16_t get_Pause() const { return Pause; }
    void put_Pause(std::int16_t v);

    // Track list (of the track TrackID selects). TrackNum spreads the tracks anew.
    void put_TrackNum(std::int32_t v);
    void put_TrackID(std::int32_t v);
    // TrackID and every scale's track past the end of the list become 0.
    void ResetTrackRefs();
    TrackRecord* SelectedTrack();
    const TrackRecord* SelectedTrack() const;

    // Scale list (of the scale ScaleID selects). ScaleNum repairs every scale reference.
    void put_ScaleNum(std::int32_t v);
    void put_ScaleID(std::int32_t v);
    // ScaleID and the scale of every variable, y band, mark and annotation past the end become 0.
    void ResetScaleRefs();
    ScaleRecord* SelectedScale();
    const ScaleRecord* SelectedScale() const;
    double get_ScaleMax() const;
    void put_ScaleMax(double v);
    double get_ScaleMin() const;
    void put_ScaleMin(double v);
    double get_ScaleDisplayMax() const;
    void put_ScaleDisplayMax(double v);
    double get_ScaleDisplayMin() const;
    void put_ScaleDisplayMin(double v);
    // Switching to 1 stores the scale's values and those of the items on it as logarithms;
    // switching back to 0 restores them. Reports before the redraw.
    void put_ScaleDataType(std::int32_t v);

    // X band and y band lists; either may be empty.
    void put_XBandNum(std::int32_t v);
    void put_XBandID(std::int32_t v);
    void put_YBandNum(std::int32_t v);
    void put_YBandID(std::int32_t v);
    XBandRecord* SelectedXBand();
    YBandRecord* SelectedYBand();

    // The user's values as the last switch of an axis to logarithmic found them, each with the
    // logarithm it stored, in conversion order: switching back restores a value whose logarithm
    // is still stored (values <= 0, all stored as 0, come back as they were).
    struct LogMemoEntry {
        double user = 0;
        double stored = 0;
    };
    std::vector<LogMemoEntry> XLogMemo;
    std::vector<std::vector<LogMemoEntry>> ScaleLogMemo; // by scale index

    // ---- chart drawing ----
    // The layers of the two passes. Each routine draws with the pass's graphics object; the
    // curves, axes, bands and digital values are drawn by the routines of trend/draw_*.h.
    void DrawDynamicLayer(Graphics& g);
    void DrawStaticTracks(Graphics& g);
    void DrawTrackFaces(Graphics& g);
    void FillTrackFace(Graphics& g, std::int32_t track);
    void DrawTrackFrame(Graphics& g, std::int32_t track);
    // Copies the control surface, stretched, onto the device context hDC at the rectangle given
    // in inches of that device; an unknown handle or an empty rectangle copies nothing.
    void PrintPic(std::int32_t hDC, double X, double Y, double Width, double Height);

    // ---- redraw passes ----
    // The full redraw (static layer, saved, then the dynamic layer) and the dynamic redraw
    // (static layer restored, dynamic layer drawn anew). Setters and data methods call these;
    // the drawing itself belongs to the redraw pipeline.
    void RedrawAll();
    void vgkRedrawDynamic();

    // ---- frame, fonts and captions ----
    // Their members, accessors, drawing steps and the standard events' raisers come from
    // FramedControl (shared/framed_control.h); the Trend supplies what differs.
    // Applies the first entry of Trend.vgk with this description (trend/library_apply.cpp): 1
    // applied; 0 no library, or an entry that does not read or would not apply whole (then
    // nothing is changed); -1 not a Trend library; -2 no entry of that description.
    std::int32_t LoadFromLibrary(const QString& description);
    // Every font index of the elements in the order ResetFontRefs visits them: the captions',
    // the scale labels', the annotations', the legends', the variables' digital values',
    // XFontID and CursorWindowTextFontID.
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit);
    // Every picture image it holds: the frame's, the tracks', the bands', legends' and marks'.
    void VisitPictures(const PictureVisitor& visit);
    // The Trend's frame has the standard defaults; its face is not clipped.
    static FrameDrawStyle FrameStyle() { return FrameDrawStyle{20, false}; }
    static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;

    // ---- methods of _Trend bound in this build ----
    // nBufIndex counts from 1 in time order (1 is the oldest sample); 1 on success, 0 when a
    // check fails (the outputs are then left as they were).
    std::int32_t GetXYValueFromBuf(std::int32_t nVarID, std::int32_t nBufIndex, double& X,
                                   double& Y);
    std::int32_t SetXYValueInBuf(std::int32_t nVarID, std::int32_t nBufIndex, double X, double Y);

    // ---- property getters bound in this build ----
    std::int32_t get_TrackNum() const { return TrackNum; }
    std::int32_t get_TrackID() const { return TrackID; }
    std::int32_t get_ScaleNum() const { return ScaleNum; }
    std::int32_t get_ScaleID() const { return ScaleID; }
    std::int32_t get_VarNum() const { return VarNum; }
    std::int32_t get_VarID() const { return VarID; }
    std::int32_t get_XBandNum() const { return XBandNum; }
    std::int32_t get_XBandID() const { return XBandID; }
    std::int32_t get_YBandNum() const { return YBandNum; }
    std::int32_t get_YBandID() const { return YBandID; }
    std::int32_t get_AnnotationNum() const { return AnnotationNum; }
    std::int32_t get_AnnotationID() const { return AnnotationID; }
    std::int32_t get_LegendNum() const { return LegendNum; }
    std::int32_t get_LegendID() const { return LegendID; }
    std::int32_t get_MarkNum() const { return MarkNum; }
    std::int32_t get_MarkID() const { return MarkID; }
    std::int32_t get_CursorTrackID() const { return CursorTrackID; }
    std::int32_t get_ClickTrackID() const { return ClickTrackID; }
    // The stored span on a linear x axis; 10^XDisplayMax - 10^XDisplayMin on a logarithmic one.
    double get_XSpan() const;

    // ---- raising the events of __Trend (the standard ones come from FramedControl) ----
    // Arguments are passed by reference: where the chart passes one of its members (ClickTrackID
    // to TrackClick, CursorX to CursorChange, a handler's own arguments to the key and mouse
    // events) a handler's assignment reaches that member. The double-click events pass a copy.
    void RaiseLegendDblClick(std::int32_t nLegendID);
    void RaiseMarkDblClick(std::int32_t nMarkID);
    void RaiseAnnotationDblClick(std::int32_t nAnnotationID);
    void RaiseCaptionDblClick(std::int32_t nCaptionID);
    void RaiseScaleDblClick(std::int32_t nScaleID);
    void RaiseTrackClick(std::int32_t& nTrackID);
    void RaiseCursorChange(double& X);
    void RaiseTrackResize();
    void RaisePan();

    // ---- mouse and keyboard (trend/input.cpp) ----
    // The surface's handlers. MouseDown and MouseMove run each statement on its own (a failing
    // one is passed over); KeyDown moves the data cursor in CursorMode 2 and raises KeyDown last.
    // Interaction writes the stored values directly: nothing is reported to the container.
    void Click() override;
    void DblClick() override;
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override;
    void KeyPress(std::int16_t& KeyAscii) override;
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) override;
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    // Point hit tests over the rectangles of the last layout or drawing, edges included: the
    // last item holding the point wins; -1 when none does.
    std::int32_t TrackAtPoint(float X, float Y) const;
    std::int32_t ScaleAtPoint(float X, float Y) const;
    std::int32_t CaptionAtPoint(float X, float Y) const;
    std::int32_t AnnotationAtPoint(float X, float Y) const;
    std::int32_t MarkAtPoint(float X, float Y) const;
    std::int32_t LegendAtPoint(float X, float Y) const;
    // The pointer for a move without a button: what a press there would drag.
    void HoverTest(float X, float Y);
    // MousePointer 99 with the pointer picture of the kind, or the default pointer.
    void SetHoverCursor(std::int32_t kind);
    // The pointer pictures of the library, 32 x 32 in two colours with their hot spots (ids 2 to
    // 6); nullptr for any other id.
    static std::shared_ptr<StdPicture> HoverCursorPicture(std::int32_t id);

    // ---- sliders and panning (trend/sliders.cpp) ----
    std::int32_t XSliderBodyAtPoint(float X, float Y) const; // 1 or -1
    std::int32_t ScaleSliderBodyAtPoint(float X, float Y);   // the scale, also kept in DragScale
    // 1 when a scale slider handle holds the point (DragHandleScale and DragHandleIsMin say
    // which), else 0.
    std::int32_t ScaleSliderHandleAtPoint(float X, float Y);
    // The pointer's offset from the handle that marks the displayed maximum, at the start of a
    // body or pan drag: part 0 the x slider's (PanOffset), part 1 scale s's (ScalePanOffset).
    void BeginPanDrag(std::int32_t s, std::int32_t X, std::int32_t Y, std::int32_t part);
    void DragXSliderStart(float X, float Y);
    void DragXSliderEnd(float X, float Y);
    void DragXSliderBody(float X, float Y);
    void DragPan(float X, float Y);
    void DragScaleSliderBody(float X, float Y);
    void DragScaleSliderHandle(float X, float Y);
    void DrawXSlider(Graphics& g);
    void DrawScaleSliders(Graphics& g);
    void DrawScaleSlider(Graphics& g, std::int32_t s);
    static void DrawSliderHandle(Graphics& g, std::int32_t shape, const RectI& r);

    // ---- data cursor (trend/cursor.cpp) ----
    // The unrounded pixel of an x value (axis units) along the x axis of a track rectangle, and
    // the x value of a pixel, in the scroll or the sweep display.
    double CursorPixelOfX(const RectI& plot, double x) const;
    double CursorXOfPixel(const RectI& plot, double p) const;
    void DragCursor(float X, float Y);
    void SetCursorFromPoint(float X, float Y);
    void DrawCursor(Graphics& g);
    void DrawCursorAndWindow(Graphics& g, std::int32_t dragging);
    QString CursorValueText(std::int32_t s, std::int32_t X, std::int32_t Y);
    void SaveCursorBackground();
    // Puts the cached picture back and draws only the cursor (and the glass effect) over it.
    void RedrawCursorOnly();

    // ---- track sizing (trend/track_sizing.cpp) ----
    // The gap under the point (1 to TrackNum - 1), 0 when none; also written to separator.
    std::int32_t SeparatorAtPoint(float X, float Y, std::int32_t& separator) const;
    // One step of the drag of gap DragSeparator: left button its two tracks, right button all.
    void DragTrackSeparator(std::int16_t Button, float X, float Y);

    // ======== State, in declaration order ========
    // 1. The frame part (Frame), the caption and font lists and the library description are
    //    FramedControl's members.

    // 2. Chart settings (x-type values in axis units: the Log10 of the user's value while
    //    XDataType is 1).
    std::int32_t Orientation = 0;
    std::int32_t Direction = 0;
    double AreaLeft = 0; // fractions of the control
    double AreaTop = 0;
    double AreaRight = 0;
    double AreaBottom = 0;
    std::int32_t BufferSize = 0; // property bufferSize
    std::int32_t XDataType = 0;  // 1: base-10 logarithmic x axis
    double XMax = 0;
    double XMin = 0;
    double XDisplayMax = 0;
    double XDisplayMin = 0;
    double XSpan = 0;
    std::int32_t XMajorTicNum = 0;
    std::int32_t XMinorTicNum = 0;
    ArgbColor XLabelColor = 0;
    std::int16_t XLabel = VariantFalse;
    std::int32_t XLabelAlign = 0;
    std::int32_t XLabelOffset = 0;
    QString XLabelFormat;
    std::int32_t XFontID = 0;
    std::int32_t MajorTicLen = 0;
    std::int32_t MinorTicLen = 0;
    std::int16_t XGridVisible = VariantFalse;
    std::int32_t GridStyle = 0;
    ArgbColor GridColorARGB = 0;
    std::int16_t GridMove = VariantFalse;
    std::int16_t GridFore = VariantFalse;
    std::int32_t DisplayMode = 0;
    ArgbColor SweepLineColorARGB = 0;
    std::int32_t SweepLineWidth = 0;
    std::int32_t DigitalStyle = 0;
    std::int32_t DigitalDecimals = 0;
    std::int16_t EnableTrackSizing = VariantFalse;
    std::int16_t EnablePanning = VariantFalse;
    std::int16_t XSliderVisible = VariantFalse;
    std::int16_t StatEnabled = VariantFalse;
    std::int32_t CursorMode = 0;
    ArgbColor CursorColorARGB = 0;
    std::int32_t CursorWidth = 0;
    std::int32_t CursorStyle = 0;
    QString CursorWindowText;
    std::int32_t CursorWindowTextFontID = 0;
    ArgbColor CursorWindowTextColor = 0;
    ArgbColor CursorWindowBackFillStartColor = 0;
    ArgbColor CursorWindowBackFillEndColor = 0;
    std::int32_t CursorWindowBackGradientMode = 0;
    ArgbColor CursorWindowBorderColor = 0;
    std::int32_t CursorWindowBorderWidth = 0;
    std::int32_t CursorWindowShadowWidth = 0;
    std::int32_t CursorTrackID = 0;
    double CursorX = 0; // axis units
    double CursorY = 0;
    std::int32_t ClickTrackID = 0;
    double TrackSeparation = 0;
    std::int32_t TrackBorder = 0;
    std::int16_t Pause = VariantFalse;

    // 3. Item lists: a count, a selector and the records (the captions and fonts are
    //    FramedControl's).
    std::int32_t TrackNum = 0;
    std::int32_t TrackID = 0;
    std::vector<TrackRecord> Tracks;
    std::int32_t ScaleNum = 0;
    std::int32_t ScaleID = 0;
    std::vector<ScaleRecord> Scales;
    std::int32_t VarNum = 0;
    std::int32_t VarID = 0;
    std::vector<VarRecord> Vars;
    std::int32_t XBandNum = 0;
    std::int32_t XBandID = 0;
    std::vector<XBandRecord> XBands;
    std::int32_t YBandNum = 0;
    std::int32_t YBandID = 0;
    std::vector<YBandRecord> YBands;
    std::int32_t AnnotationNum = 0;
    std::int32_t AnnotationID = 0;
    std::vector<AnnotationRecord> Annotations;
    std::int32_t LegendNum = 0;
    std::int32_t LegendID = 0;
    std::vector<LegendRecord> Legends;
    std::int32_t MarkNum = 0;
    std::int32_t MarkID = 0;
    std::vector<MarkRecord> Marks;

    // 5. Sample and candle store. An absent matrix is not allocated; the paused copies exist
    //    only while Pause is True.
    DoubleMatrix YSamples;
    DoubleMatrix XSamples;
    DoubleMatrix PausedYSamples;
    DoubleMatrix PausedXSamples;
    DateMatrix CandleXDates;
    DoubleMatrix CandleOpens;
    DoubleMatrix CandleCloses;
    DoubleMatrix CandleMaxes;
    DoubleMatrix CandleMins;
    DateMatrix PausedCandleXDates;
    DoubleMatrix PausedCandleOpens;
    DoubleMatrix PausedCandleCloses;
    DoubleMatrix PausedCandleMaxes;
    DoubleMatrix PausedCandleMins;
    std::vector<BrokenPointRecord> BrokenPoints;

    // 6. The ring range of the variable last asked about.
    std::int32_t RingFirst = 0;
    std::int32_t RingLast = 0;
    std::int32_t RingModulus = 0;
    // Work kept between adds (derived from the store, never stored): the variables whose
    // statistics are due, and the oldest x of every variable with their minimum and the number
    // of variables holding it, valid while `valid` (dropped by every other change of the store).
    std::vector<std::uint8_t> StatisticsDue;
    struct OldestXWork {
        bool valid = false;
        bool anyWrapped = false;
        double minimum = 0;
        std::int32_t holders = 0;
        std::vector<double> oldest;
    } OldestX;
    // The block extremes of the y samples, for the dense curve drawing and the statistics.
    BlockExtremes Extremes;

    // 7. The x maximum gathered during a pause, and XMin as last set through its property (the
    //    origin of the sweep display); both in axis units.
    double PendingXMax = 0;
    double XMinSetting = 0;

    // 8. Interaction and drawing state.
    std::int32_t DragKind = 0;      // the drag in progress
    std::int32_t DragSeparator = 0; // the track gap found by the separator hit test
    std::int32_t DragScale = 0;     // the scale whose slider body is dragged
    RectI XSliderStartHandle;
    RectI XSliderEndHandle;
    double XSliderStartPosX = 0;
    double XSliderStartPosY = 0;
    double XSliderEndPosX = 0;
    double XSliderEndPosY = 0;
    std::int32_t DragHandleScale = 0;
    std::int32_t DragHandleIsMin = 0;
    std::int32_t PanOffset = 0; // pixels, recorded when a drag starts
    std::int32_t ScalePanOffset = 0;
    std::int32_t CursorPointX = 0; // the cursor's pixel position
    std::int32_t CursorPointY = 0;
    double SweepNewestX = 0; // axis units
    double SweepStartX = 0;
    std::int32_t SweepLinePos = 0; // pixels
    std::int16_t PrintingPicture = VariantFalse;
    // The off-screen buffers: each surface is the bitmap and its device context in one; its
    // hDC() is the handle. StaticLayerDC holds the static layer of the last full redraw,
    // CursorCacheDC the finished picture without the cursor (only while CursorMode is above 0).
    std::unique_ptr<Surface> StaticLayerDC;
    std::unique_ptr<Surface> CursorCacheDC;
    // The block (from 0, 0) over which the control surface last equalled the static layer.
    std::int32_t StaticEqualWidth = -1;
    std::int32_t StaticEqualHeight = -1;
    float LastUpX = 0; // the point of the last MouseUp
    float LastUpY = 0;

    // 9. Values a drawing routine keeps from one of its calls to the next follow here.

private:
    // Initialize registered this control as a user of the engine.
    bool engineUser_ = false;
};

// In line: every add asks for it while the chart scrolls.
inline double Trend::GetOldestX(std::int32_t v) const {
    const VarRecord& r = Vars.at(std::size_t(v));
    std::int32_t p = 0;
    if (r.Wrapped != VariantFalse) {
        p = std::max(r.WriteIndex - 1, 0) + 1; // the position after the latest
        if (p > BufferSize - 1) p -= BufferSize;
    }
    return XSamples.at(p, v);
}

// Switched off, the dynamic redraw puts the whole static layer back instead of the damage only
// (the picture the narrow copy is measured against).
void SetDamageRestore(bool on);

} // namespace vgk::trend
