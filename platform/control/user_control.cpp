/*
 * Implements the UserControl members that need more than the header: construction with a clamped
 * size and a surface filled with the back colour, the host-driven life cycle, extent changes, and
 * property setters that raise error 380 on bad input and notify the site when one is attached.
 * initNew and load both run initializeObject, then their property handler, set the control live,
 * then Resize. The surface stays at least 1 x 1 even when the logical size is 0.
 */
#include "platform/control/user_control.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/constants.h"
#include "platform/runtime/olecolor.h"
#include "platform/surface/surface.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <atomic>

namespace vgk {

namespace {

// Handles start at 0x20000 and step by 2, so they stay even; a counter that wraps round to 0 skips
// that value by taking the next one.
std::uint32_t NextWindowHandle() {
    // Window handles are even numbers well away from 0, like the platform's own.
    static std::atomic<std::uint32_t> next{0x00020000u};
    std::uint32_t h = next.fetch_add(2);
    if (h == 0) h = next.fetch_add(2);
    return h;
}

int ClampExtent(int v) {
    return std::clamp(v, 0, UserControl::MaxExtent);
}

// OleTranslateColor yields 0x00BBGGRR with red in the low byte: 0x00FF8000 gives red 0x00, green
// 0x80, blue 0xFF. A colour it rejects paints black.
QColor QtColorOf(std::uint32_t ole) {
    std::uint32_t rgb = 0;
    if (!OleTranslateColor(ole, &rgb)) rgb = 0;
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

UserControl::UserControl(int width, int height)
    : font_(StdFont::create(QStringLiteral("Arial"), 9.0)), hwnd_(NextWindowHandle()),
      backColor_(vbButtonFace), width_(ClampExtent(width)), height_(ClampExtent(height)) {
    surface_ = std::make_unique<Surface>(std::max(width_, 1), std::max(height_, 1));
    fillBackground(0, 0);
}

UserControl::~UserControl() = default;

void UserControl::initNew() {
    initializeObject();
    InitProperties();
    live_ = true;
    Resize();
}

void UserControl::load(PropertyBag& bag) {
    initializeObject();
    ReadProperties(bag);
    live_ = true;
    Resize();
}

void UserControl::save(PropertyBag& bag) {
    WriteProperties(bag);
}

void UserControl::setExtent(int width, int height) {
    width = ClampExtent(width);
    height = ClampExtent(height);
    if (width == width_ && height == height_) return;
    // The surface's own size is compared, not width_/height_, because a 0 extent keeps a 1-pixel
    // surface: going from 0 x 0 to 1 x 1 changes the logical size but needs no resize or fill.
    const int oldW = surface_->width(), oldH = surface_->height();
    width_ = width;
    height_ = height;
    const int newW = std::max(width, 1), newH = std::max(height, 1);
    if (newW != oldW || newH != oldH) {
        surface_->resize(newW, newH);
        // Only the newly exposed strips are filled: 100 x 50 to 120 x 80 fills columns 100..119 at
        // full height and rows 50..79 at full width; a shrink leaves nothing to fill.
        fillBackground(oldW, oldH);
    }
    if (live_) Resize();
}

void UserControl::fillBackground(int fromX, int fromY) {
    if (!surface_->isImage()) return;
    QImage& img = surface_->image();
    if (img.isNull()) return;
    const QColor c = QtColorOf(backColor_);
    if (fromX <= 0 && fromY <= 0) {
        img.fill(c);
        return;
    }
    QPainter p(&img);
    // Source mode writes the colour, alpha included, instead of blending it over the old pixels.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (fromX < img.width()) p.fillRect(fromX, 0, img.width() - fromX, img.height(), c);
    if (fromY < img.height()) p.fillRect(0, fromY, img.width(), img.height() - fromY, c);
}

std::shared_ptr<StdPicture> UserControl::ImagePicture() const {
    return StdPicture::create(surface_->image(), vbPicTypeBitmap);
}

std::uint32_t UserControl::hDC() const {
    return surface_->hDC();
}

void UserControl::put_BackColor(std::uint32_t color) {
    // The colour is checked before it is stored, so a rejected colour leaves the control
    // unchanged.
    if (!OleTranslateColor(color, nullptr)) RaiseRuntimeError(380);
    backColor_ = color;
    fillBackground(0, 0);
}

void UserControl::put_Enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (site_) site_->enabledChanged();
}

void UserControl::put_MousePointer(std::int16_t pointer) {
    if (!IsMousePointer(pointer)) RaiseRuntimeError(380);
    if (pointer == mousePointer_) return;
    mousePointer_ = pointer;
    if (site_) site_->mousePointerChanged();
}

void UserControl::putref_MouseIcon(std::shared_ptr<StdPicture> icon) {
    if (icon == mouseIcon_) return;
    mouseIcon_ = std::move(icon);
    if (site_) site_->mousePointerChanged();
}

void UserControl::putref_Font(std::shared_ptr<StdFont> font) {
    if (!font) RaiseRuntimeError(380);
    font_ = std::move(font);
}

void UserControl::Refresh() {
    if (site_) site_->requestRepaint();
}

void UserControl::PropertyChanged(const QString& name) {
    if (site_) site_->propertyChanged(name);
}

bool UserControl::CanPropertyChange(const QString& name) {
    return site_ ? site_->canPropertyChange(name) : true;
}

bool UserControl::Size(int width, int height) {
    width = ClampExtent(width);
    height = ClampExtent(height);
    // The clamped size is what the site is asked about, so the site agrees to exactly the size
    // setExtent then takes.
    if (site_ && !site_->requestExtent(width, height)) return false;
    setExtent(width, height);
    return true;
}

ConnectionPoint& UserControl::events() {
    if (!events_) events_ = std::make_unique<ConnectionPoint>(eventTable());
    return *events_;
}

} // namespace vgk
