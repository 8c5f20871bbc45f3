/*
 * Implements the frame's properties on top of FrameHost. Pass-through properties forward straight
 * to the UserControl. Frame fields go through PutField or PutRanged, which store the value, redraw
 * through redrawAll while AutoRedraw is not False, and then report the property name. The two fill
 * colours also clear any back picture, and put_BackPictureFile checks the path with
 * RegularFileExists before storing it and loading the picture while the drawing engine runs.
 * ShowErrorMessage turns a caught exception into a message box.
 */
#include "shared/frame.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdpicture.h"
#include "platform/forms/msgbox.h"
#include "shared/discarded.h"
#include "shared/gdip.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>

namespace vgk {

namespace {

// Any value other than VariantFalse counts as on, so a stored non-standard non-zero value also
// redraws.
bool RedrawOn(FrameHost& c) {
    return c.frame().AutoRedraw != VariantFalse;
}

void Report(FrameHost& c, const char* name) {
    c.control().PropertyChanged(QString::fromLatin1(name));
}

// Store, redraw when AutoRedraw, report: the rule of most frame setters.
template <class T>
void PutField(FrameHost& c, T FrameAppearance::*field, T value, const char* name) {
    // The value is stored even when it equals the old one. The redraw comes before the report, so
    // the container hears of the change only after the control shows it.
    c.frame().*field = value;
    if (RedrawOn(c)) c.redrawAll();
    Report(c, name);
}

void PutRanged(FrameHost& c, std::int32_t FrameAppearance::*field, std::int32_t value,
               std::int32_t low, std::int32_t high, const char* name) {
    // Both bounds are inclusive: put_BorderShape(3) against 0..2 returns here with no store,
    // redraw or report.
    if (value < low || value > high) return;
    PutField(c, field, value, name);
}

std::int16_t AsBoolean(std::int16_t value) {
    // Any non-zero input becomes VariantTrue, so 1 and 5 are both stored as True.
    return value != 0 ? VariantTrue : VariantFalse;
}

void PutFillColor(FrameHost& c, ArgbColor FrameAppearance::*field, ArgbColor value,
                  const char* name) {
    c.frame().*field = value;
    // Clearing goes through the setter with an empty path, which stores that path, drops the image
    // and, with AutoRedraw, redraws and reports BackPictureFile; the redraw below then runs a
    // second time.
    if (!c.frame().BackPictureFile.isEmpty()) frame::put_BackPictureFile(c, QString());
    if (RedrawOn(c)) c.redrawAll();
    Report(c, name);
}

} // namespace

void VisitCaptionFontRefs(CaptionListRef captions,
                          const std::function<void(std::int32_t&)>& visit) {
    // Only indexes below both CaptionNum and the vector size are visited; a negative CaptionNum
    // visits none.
    const std::size_t n =
        std::min(captions.Captions.size(), std::size_t(std::max(captions.CaptionNum, 0)));
    for (std::size_t i = 0; i < n; ++i)
        visit(captions.Captions[i].FontID);
}

void ShowErrorMessage(const std::exception& error) {
    // Anything but an automation error is a failed allocation (a list or buffer that could not
    // grow): the standard text of "Out of memory".
    const auto* automation = dynamic_cast<const AutomationError*>(&error);
    MsgBox(automation ? automation->description() : RuntimeErrorText(7), vbOKOnly);
}

FrameAppearance StandardFrameDefaults() {
    // Fields not assigned below keep what FrameAppearance's default construction gives them.
    FrameAppearance f;
    f.BackTransparent = VariantFalse;
    f.BackFillStartColor = ArgbColor(0xFFF0F0F0u);
    f.BackFillEndColor = ArgbColor(0xFFA9A9A9u);
    f.BackGradientMode = 2;
    f.AutoRedraw = VariantTrue;
    f.BorderColor = ArgbColor(0xFFA9A9A9u);
    f.BorderLight = ArgbColor(0xFFD3D3D3u);
    f.BorderShadow = ArgbColor(0xFF000000u);
    f.BorderWidth = 0;
    f.InLineStyle = 2;
    f.InLineWidth = 5;
    f.OutLineStyle = 1;
    f.OutLineWidth = 10;
    f.BorderGradientMode = 4;
    f.BorderShape = 0;
    f.BorderMode = 0;
    f.GraphicSmooth = 2;
    f.Effect = 0;
    return f;
}

bool RegularFileExists(const QString& path) {
    // Checked before encoding because stat reads a NUL-terminated string, so an embedded NUL would
    // test a shorter path.
    if (path.contains(QChar(0))) RaiseRuntimeError(52);
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as one; errno is read only
    // after a failed call, where it has been set.
    if (::stat(native.constData(), &st) != 0) {
        if (errno == ENAMETOOLONG) RaiseRuntimeError(52);
        return false; // missing, not searchable, a loop of links: no such file
    }
    // Directories, devices, FIFOs and sockets fail this test.
    return S_ISREG(st.st_mode);
}

namespace frame {

void InitFrameDefaults(FrameHost& c) {
    // The whole frame is replaced, and then the picture path and image are cleared even if the
    // defaults carry them. BackColor goes to the surface directly rather than through
    // frame::put_BackColor, so nothing redraws or reports.
    c.frame() = c.frameDefaults();
    c.frame().BackPictureFile.clear();
    c.frame().BackImage.reset();
    c.control().put_BackColor(c.backColorDefault());
}

// ---- pass-through properties ------------------------------------------------------------------

std::uint32_t get_BackColor(FrameHost& c) {
    return c.control().get_BackColor();
}

void put_BackColor(FrameHost& c, std::uint32_t color) {
    // The surface is asked first, so a colour it rejects raises before the redraw and the report.
    c.control().put_BackColor(color);
    c.redrawAll();
    Report(c, "BackColor");
}

bool get_Enabled(FrameHost& c) {
    return c.control().get_Enabled();
}

void put_Enabled(FrameHost& c, bool enabled) {
    c.control().put_Enabled(enabled);
    Report(c, "Enabled");
}

std::shared_ptr<StdPicture> get_MouseIcon(FrameHost& c) {
    return c.control().get_MouseIcon();
}

void putref_MouseIcon(FrameHost& c, std::shared_ptr<StdPicture> icon) {
    c.control().putref_MouseIcon(std::move(icon));
    Report(c, "MouseIcon");
}

std::int32_t get_MousePointer(FrameHost& c) {
    return c.control().get_MousePointer();
}

void put_MousePointer(FrameHost& c, std::int32_t pointer) {
    // For example, 40000 raises Overflow here before the surface is touched, rather than being
    // narrowed.
    if (pointer < std::numeric_limits<std::int16_t>::min() ||
        pointer > std::numeric_limits<std::int16_t>::max())
        RaiseRuntimeError(6);
    c.control().put_MousePointer(std::int16_t(pointer));
    Report(c, "MousePointer");
}

std::int32_t get_hWnd(FrameHost& c) {
    return std::int32_t(c.control().hWnd());
}

std::int32_t get_hDC(FrameHost& c) {
    return std::int32_t(c.control().hDC());
}

std::shared_ptr<StdPicture> get_Image(FrameHost& c) {
    return c.control().ImagePicture();
}

// ---- frame fields -------------------------------------------------------------------------------

void put_AutoRedraw(FrameHost& c, std::int16_t value) {
    c.frame().AutoRedraw = AsBoolean(value);
    // Turning AutoRedraw off stores the value without redrawing. Turning it on redraws at once,
    // which shows changes that setters stored while it was off.
    if (value != 0) c.redrawAll();
    Report(c, "AutoRedraw");
}

void put_BackTransparent(FrameHost& c, std::int16_t value) {
    c.frame().BackTransparent = AsBoolean(value);
    Report(c, "BackTransparent");
}

void put_BorderGradientMode(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::BorderGradientMode, value, 0, 7, "BorderGradientMode");
}
void put_BorderShape(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::BorderShape, value, 0, 2, "BorderShape");
}
void put_BorderMode(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::BorderMode, value, 0, 2, "BorderMode");
}
void put_BorderWidth(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::BorderWidth, value, 0, 1000, "BorderWidth");
}
void put_BorderColor(FrameHost& c, ArgbColor value) {
    PutField(c, &FrameAppearance::BorderColor, value, "BorderColor");
}
void put_BorderLight(FrameHost& c, ArgbColor value) {
    PutField(c, &FrameAppearance::BorderLight, value, "BorderLight");
}
void put_BorderShadow(FrameHost& c, ArgbColor value) {
    PutField(c, &FrameAppearance::BorderShadow, value, "BorderShadow");
}
void put_OutLineStyle(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::OutLineStyle, value, 1, 2, "OutLineStyle");
}
void put_InLineStyle(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::InLineStyle, value, 1, 2, "InLineStyle");
}
void put_OutLineWidth(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::OutLineWidth, value, 0, 1000, "OutLineWidth");
}
void put_InLineWidth(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::InLineWidth, value, 0, 1000, "InLineWidth");
}
void put_GraphicSmooth(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::GraphicSmooth, value, 0, 2, "GraphicSmooth");
}
void put_Effect(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::Effect, value, 0, 1, "Effect");
}
void put_BackGradientMode(FrameHost& c, std::int32_t value) {
    PutRanged(c, &FrameAppearance::BackGradientMode, value, 0, 7, "BackGradientMode");
}
void put_BackFillStartColor(FrameHost& c, ArgbColor value) {
    PutFillColor(c, &FrameAppearance::BackFillStartColor, value, "BackFillStartColor");
}
void put_BackFillEndColor(FrameHost& c, ArgbColor value) {
    PutFillColor(c, &FrameAppearance::BackFillEndColor, value, "BackFillEndColor");
}

void put_BackPictureFile(FrameHost& c, const QString& path) {
    FrameAppearance& f = c.frame();
    // This is plain QString equality, so a path that differs only in letter case counts as new and
    // is reloaded.
    if (path == f.BackPictureFile) return;
    // The old directory listing with normal attributes: a hidden file is not listed either.
    if (!path.isEmpty() && !(RegularFileExists(path) && !QFileInfo(path).isHidden())) {
        // Returns with the old path and picture kept, and without a report.
        MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
        return;
    }
    f.BackPictureFile = path;
    // The old picture never stays under the new path; pictures are engine objects, loaded only
    // while the engine runs.
    f.BackImage.reset();
    // While the engine is not running, the new path is stored but BackImage stays empty.
    if (GdiPlusToken() > 0) {
        if (!path.isEmpty())
            f.BackImage = LoadControlPicture(
                path, [&c](const PictureVisitor& visit) { c.visitPictures(visit); });
    }
    if (RedrawOn(c)) c.redrawAll();
    Report(c, "BackPictureFile");
}

void put_LibraryDescription(FrameHost& c, const QString& description) {
    // The description is stored before the control loads, so it stays stored even when
    // loadFromLibrary raises; in that case nothing is reported.
    c.libraryDescription() = description;
    c.loadFromLibrary(description);
    Report(c, "LibraryDescription");
}

std::shared_ptr<StdPicture> get_BackPicture(FrameHost&) {
    return nullptr;
}

void putref_BackPicture(FrameHost&, const std::shared_ptr<StdPicture>&) {
    // The argument is ignored; only the message is shown.
    ShowDiscardedProperty(QStringLiteral("BackPicture"), {QStringLiteral("BackPictureFile")});
}

} // namespace frame

} // namespace vgk
