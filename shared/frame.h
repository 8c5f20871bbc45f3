// The control frame's properties, written once for every control that carries a frame: the face
// fill or picture, the border, the render quality and effect, the pass-through properties of the
// surface, LibraryDescription and the discarded BackPicture.
//
// A control takes part through FrameHost: a small adapter that hands out its frame, font list and
// caption list, its user-control object, its full redraw, its LoadFromLibrary, the font indexes
// its elements hold and its defaults. The accessors below (and those of shared/fontlist.h and
// shared/captions.h) work on any control through it.
//
// Setter rules shared by the frame: a value outside a setter's range is ignored silently (no
// store, no redraw, no report); an accepted value is stored even when it equals the old one, the
// control redraws when AutoRedraw is True (BackColor always, some never) and the change is
// reported to the container under the property's name. No setter asks the container first.
#pragma once

#include "platform/control/user_control.h"
#include "shared/frame_records.h"
#include "shared/picture_budget.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vgk {

class StdPicture;

// The font list of a control, as its three members.
struct FontListRef {
    std::int32_t& FontNum;
    std::int32_t& FontID;
    FontList& Fonts;
};

// The caption list of a control, as its three members.
struct CaptionListRef {
    std::int32_t& CaptionNum;
    std::int32_t& CaptionID;
    std::vector<CaptionRecord>& Captions;
};

// What the shared frame, font and caption code needs of its control.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The user-control object underneath: surface, back colour, reports, ambient font.
    virtual UserControl& control() = 0;
    virtual FrameAppearance& frame() = 0;
    virtual FontListRef fontList() = 0;
    virtual CaptionListRef captionList() = 0;
    // The description of the style-library entry last asked for (LibraryDescription).
    virtual QString& libraryDescription() = 0;

    // The control's full redraw.
    virtual void redrawAll() = 0;
    // Applies the style-library entry with this description; 1 when one was applied. Errors it
    // raises reach the caller.
    virtual std::int32_t loadFromLibrary(const QString& description) = 0;
    // Calls visit with every font index the control's elements hold, captions included, in the
    // order in which the control resets them (FontID itself is not among them).
    virtual void visitFontRefs(const std::function<void(std::int32_t&)>& visit) = 0;
    // Calls visit with every picture image the control holds, its frame's back picture
    // included (the walk of its picture bound, shared/picture_budget.h).
    virtual void visitPictures(const PictureVisitor& visit) = 0;

    // The frame of a new instance (also the property-bag defaults) and its surface's BackColor.
    virtual FrameAppearance frameDefaults() const = 0;
    virtual std::uint32_t backColorDefault() const = 0;
    virtual FrameDrawStyle drawStyle() const { return {}; }
};

// Calls visit with the FontID of every caption from 0 up to CaptionNum - 1 (and the list's end).
void VisitCaptionFontRefs(CaptionListRef captions, const std::function<void(std::int32_t&)>& visit);

// Shows the text of an error in a message box (OK button, default title): the error's own
// description for an automation error, the standard text of "Out of memory" for a failed
// allocation.
void ShowErrorMessage(const std::exception& error);

// The standard frame of a new instance, which is also the property-bag default: a face filled
// top to bottom from &HFFF0F0F0 to &HFFA9A9A9, no border (its bevels and rings 10 raised and 5
// sunken pixels, shaded &HFFD3D3D3 to &HFF000000 with the band &HFFA9A9A9, rings in gradient 4),
// a rectangle, good render quality, no effect, AutoRedraw True. A control that differs states
// only the fields where it does (FramedControl::OverrideFrameDefaults).
FrameAppearance StandardFrameDefaults();
// The standard BackColor of a new instance's surface (the system button-face colour).
inline constexpr std::uint32_t StandardBackColor = 0x8000000Fu;

namespace frame {

// Gives the control's frame its defaults (the picture path empty, no picture) and the surface its
// default BackColor, without redrawing or reporting.
void InitFrameDefaults(FrameHost& c);

// ---- pass-through properties of the surface ----
std::uint32_t get_BackColor(FrameHost& c);
// A colour the surface refuses fails with the surface's error before anything else; redraws
// whatever AutoRedraw says.
void put_BackColor(FrameHost& c, std::uint32_t color);
bool get_Enabled(FrameHost& c);
void put_Enabled(FrameHost& c, bool enabled); // no redraw
std::shared_ptr<StdPicture> get_MouseIcon(FrameHost& c);
void putref_MouseIcon(FrameHost& c, std::shared_ptr<StdPicture> icon); // no redraw
std::int32_t get_MousePointer(FrameHost& c);
// A value outside the 16-bit range is the run-time error Overflow (6); no redraw.
void put_MousePointer(FrameHost& c, std::int32_t pointer);
std::int32_t get_hWnd(FrameHost& c);
std::int32_t get_hDC(FrameHost& c);
std::shared_ptr<StdPicture> get_Image(FrameHost& c);

// ---- frame fields ----
// Stores; redraws at once when the new value is True (any non-zero value).
void put_AutoRedraw(FrameHost& c, std::int16_t value);
void put_BackTransparent(FrameHost& c, std::int16_t value);    // no redraw
void put_BorderGradientMode(FrameHost& c, std::int32_t value); // 0 to 7
void put_BorderShape(FrameHost& c, std::int32_t value);        // 0 to 2
void put_BorderMode(FrameHost& c, std::int32_t value);         // 0 to 2
void put_BorderWidth(FrameHost& c, std::int32_t value);        // 0 to 1000
void put_BorderColor(FrameHost& c, ArgbColor value);
void put_BorderLight(FrameHost& c, ArgbColor value);
void put_BorderShadow(FrameHost& c, ArgbColor value);
void put_OutLineStyle(FrameHost& c, std::int32_t value);     // 1 to 2
void put_InLineStyle(FrameHost& c, std::int32_t value);      // 1 to 2
void put_OutLineWidth(FrameHost& c, std::int32_t value);     // 0 to 1000
void put_InLineWidth(FrameHost& c, std::int32_t value);      // 0 to 1000
void put_GraphicSmooth(FrameHost& c, std::int32_t value);    // 0 to 2
void put_Effect(FrameHost& c, std::int32_t value);           // 0 to 1
void put_BackGradientMode(FrameHost& c, std::int32_t value); // 0 to 7
// Store; a picture in place is removed first through put_BackPictureFile(""), with that setter's
// redraw and report.
void put_BackFillStartColor(FrameHost& c, ArgbColor value);
void put_BackFillEndColor(FrameHost& c, ArgbColor value);

// The same path again does nothing. A path that names no regular file, or a hidden one, shows the
// path followed by " does not exist" and keeps the old path and picture; a path the file system
// rejects is the run-time error 52. Otherwise the path is stored and, while the drawing engine
// runs, the old picture is disposed of and the new one loaded (a file that is no readable picture
// leaves none).
void put_BackPictureFile(FrameHost& c, const QString& path);

// Stores the text and asks the control to apply that style-library entry (its result ignored, its
// errors passed on); reports, no redraw of its own.
void put_LibraryDescription(FrameHost& c, const QString& description);

// The discarded BackPicture: reads as no picture; setting it shows a message and changes nothing.
std::shared_ptr<StdPicture> get_BackPicture(FrameHost& c);
void putref_BackPicture(FrameHost& c, const std::shared_ptr<StdPicture>& picture);

} // namespace frame

// Whether the path names a regular file (following links); folders, devices and other special
// entries do not count. A path the file system rejects (an embedded NUL, a name too long) is the
// run-time error 52 "Bad file name or number".
bool RegularFileExists(const QString& path);

} // namespace vgk
