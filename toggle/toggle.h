// Toggle: the two-state switch. It shows its state as a picture (a built-in set or two custom
// pictures) or as a caption on a coloured background, inside a border of three bands (outer
// bevel, BorderColor band, inner bevel), drawn with plain drawing (platform/control/plain_draw.h)
// straight onto its persistent surface in one pass. A press flips it, plays the new state's wave
// file and raises Change; a blink timer flashes the caption, an auto-off timer switches it off.
//
// The members are declared in their fixed order and are public, so that the drawing routines,
// the schema rows, the bag and the style library reach them by name. Booleans are 16-bit
// (-1/0); colours are OLE colours held as 32-bit values.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/control/class_identity.h"
#include "platform/control/user_control.h"
#include "platform/forms/forms.h"
#include "platform/surface/geometry.h"
#include "shared/standard_events.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vgk {
class PropertyBag;
class StdPicture;
} // namespace vgk

namespace vgk::toggle {

// Dispatch ids of the events of __Toggle.
enum ToggleEventId : std::int32_t {
    EventResize = 1,
    EventChange = 2,
    EventClick = 3,
    EventDblClick = 4,
    EventKeyDown = 5,
    EventKeyPress = 6,
    EventKeyUp = 7,
    EventMouseDown = 8,
    EventMouseMove = 9,
    EventMouseUp = 10,
};

// The design-time size, in twips.
inline constexpr int DesignWidthTwips = 3210;
inline constexpr int DesignHeightTwips = 2025;
// The design-time back colour: light grey.
inline constexpr std::uint32_t DesignBackColor = 0x00C0C0C0;
// The system colours of the defaults.
inline constexpr std::int32_t ButtonFace = std::int32_t(0x8000000F);
inline constexpr std::int32_t ButtonShadow = std::int32_t(0x80000010);
// Library numbers: 0 text mode, 1 to 43 built-in sets, 99 custom pictures.
inline constexpr std::int32_t LibraryText = 0;
inline constexpr std::int32_t LastBuiltInSet = 43;
inline constexpr std::int32_t LibraryCustom = 99;

// A hidden picture holder: its size follows the picture it holds.
struct PictureHolder {
    std::shared_ptr<StdPicture> Picture;
    int Width() const;  // pixels; 0 without a picture
    int Height() const; // pixels; 0 without a picture
};

// R(x): the nearest whole number, an exact half to the even neighbour.
int RoundHalfEven(double x);
// Where a caption of tw x th pixels centred on the fractions (fx, fy) of a w x h surface starts.
PointI CaptionOrigin(double w, double h, double fx, double fy, int tw, int th);
// The six polygons of the border, in drawing order (band top-left, band bottom-right, outer
// bevel top-left, outer bevel bottom-right, inner bevel bottom-right, inner bevel top-left). A
// sum of widths that does not fit in 32 bits raises Overflow.
std::vector<std::vector<PointI>> BorderPolygons(double w, double h, int outLine, int border,
                                                int inLine);

struct ToggleLibraryEntry;

class Toggle : public UserControl, public StandardEventRaisers<Toggle> {
public:
    Toggle();
    ~Toggle() override;

    static const ClassIdentity& classIdentity();
    static const DispatchTable& Table();
    static std::vector<EventDesc> Events();
    static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;

    const DispatchTable& dispatchTable() const override { return Table(); }
    QString className() const override { return QStringLiteral("Toggle"); }
    std::vector<EventDesc> eventTable() const override { return Events(); }

    // ---- life cycle ----
    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    void Resize() override;
    void Terminate() override;
    void Click() override;
    void DblClick() override;
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override;
    void KeyPress(std::int16_t& KeyAscii) override;
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) override;
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    // ---- methods of _Toggle ----
    void Refresh();
    std::int32_t LoadFromLibrary(const QString& description);
    // Applies a record that was read and checked whole (the steps of LoadFromLibrary).
    void ApplyEntry(const ToggleLibraryEntry& e);

    // ---- drawing ----
    void RedrawToggle();
    void DrawPicture();
    void PaintPictureSized(const StdPicture* picture, int x, int y, int width, int height);
    void DrawStateCaption();
    void DrawToggleBorder(std::int32_t inStyle, std::int32_t outStyle, bool apply);
    void RedrawResetStyles();
    void DrawAfterClick();
    void DrawValueChange();
    // Plays the sound of the state just drawn (only while SoundEnabled is True).
    void PlayStateSound();
    void LoadLibraryPictures();
    void UpdateTimers();
    void BlinkTick();
    void AutoOffTick();
    // The state face: the picture (Library not 0) or the caption.
    void DrawFace();
    // The resize handling: RedrawToggle and Resize while InLineStyle is not 0.
    void ResizeHandling();

    // ---- properties with rules of their own (the others are schema rows) ----
    std::int16_t get_Value() const { return Value; }
    void put_Value(std::int16_t v);
    std::shared_ptr<StdPicture> get_OnPicture() const { return imgON.Picture; }
    void putref_OnPicture(std::shared_ptr<StdPicture> p);
    std::shared_ptr<StdPicture> get_OffPicture() const { return imgOff.Picture; }
    void putref_OffPicture(std::shared_ptr<StdPicture> p);
    void putref_Font(std::shared_ptr<StdFont> f);
    // The redraw of the setters: RedrawToggle while AutoRedraw is True.
    void RedrawIfAuto();
    // The Change event.
    void RaiseChange();

    // ======== State, in declaration order ========
    std::int16_t AutoRedraw = 0;
    std::int16_t SoundEnabled = 0;
    std::int32_t Library = 0;
    std::int32_t BlinkMode = 0;
    std::int32_t BlinkRate = 0;
    std::int32_t IsOnTimer = 0;
    std::int16_t Stretch = 0;
    std::int16_t Value = 0;
    std::int32_t ClickMode = 0;
    std::int16_t MouseControl = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t BorderColor = 0;
    std::int32_t BorderLight = 0;
    std::int32_t BorderShadow = 0;
    std::int32_t InLineWidth = 0;
    std::int32_t InLineStyle = 0;
    std::int32_t OutLineWidth = 0;
    std::int32_t OutLineStyle = 0;
    QString OffCaption;
    double OffCaptionX = 0;
    double OffCaptionY = 0;
    std::int32_t OffBackColor = 0;
    std::int32_t OffForeColor = 0;
    QString OffSound;
    QString OnCaption;
    double OnCaptionX = 0;
    double OnCaptionY = 0;
    std::int32_t OnForeColor = 0;
    std::int32_t OnBackColor = 0;
    QString OnSound;
    QString LibraryDescription;
    // The drawing state (never saved).
    std::int16_t BlinkPhase = 0;
    std::int32_t ShownInLineStyle = 0;
    std::int32_t ShownOutLineStyle = 0;

    // ---- child objects ----
    PictureHolder imgON;
    PictureHolder imgOff;
    Timer timIsOn;
    Timer timGlink;
};

} // namespace vgk::toggle
