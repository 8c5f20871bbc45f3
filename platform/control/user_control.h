// UserControl: the object under every control. It owns the control's persistent surface (the
// image the control draws into and the host shows), its window handle, back colour, enabled
// state, mouse pointer and icon and font; it talks to its container through a ControlSite; and it
// declares the handlers that a control overrides.
//
// Life cycle, as the class factory and the host drive it:
//   1. construction (the design-time size; BackColor &H8000000F, Enabled, MousePointer 0, no
//      MouseIcon, an Arial 9 font; the surface is filled with the back colour);
//   2. Initialize (run by the class factory or NewControl; no site yet, Ambient gives defaults);
//   3. the host attaches its site (setSite) and gives the control its size (setExtent; no
//      Resize yet);
//   4. InitProperties for a new instance (initNew) or ReadProperties(bag) for a saved one (load);
//   5. Resize, once, with the size the control then has; from here the control is live: every
//      later change of size runs Resize, and WriteProperties(bag) runs whenever the host saves;
//   6. Terminate, when the last reference goes (the owning shared_ptr's deleter), then
//      destruction. A control whose Initialize failed is destroyed without Terminate.
// Errors raised by InitProperties, ReadProperties, WriteProperties and Resize reach the caller of
// initNew/load/save/setExtent; the host decides what to do with them.
#pragma once

#include "platform/automation/events.h"
#include "platform/control/component.h"
#include "platform/control/control_site.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vgk {

class PropertyBag;
class StdFont;
class StdPicture;
class Surface;

class UserControl : public ComponentObject {
public:
    // The largest width or height a control takes, in pixels.
    static constexpr int MaxExtent = 16384;

    // width and height: the design-time size of a new instance, in pixels.
    explicit UserControl(int width = 200, int height = 200);
    ~UserControl() override;
    UserControl(const UserControl&) = delete;
    UserControl& operator=(const UserControl&) = delete;

    // ---- the container ----
    // Attaches a site (not owned; it must outlive the attachment); nullptr detaches.
    void setSite(ControlSite* site) noexcept { site_ = site; }
    ControlSite* site() const noexcept { return site_; }
    // The container's ambient values (the standard defaults without a site).
    AmbientProperties Ambient() const { return AmbientProperties(site_); }

    // ---- life cycle driven by the host ----
    // InitProperties, then Resize; the control is live afterwards.
    void initNew();
    // ReadProperties(bag), then Resize; the control is live afterwards.
    void load(PropertyBag& bag);
    // WriteProperties(bag).
    void save(PropertyBag& bag);
    // True after initNew or load.
    bool isLive() const noexcept { return live_; }
    // The host's new size in pixels (clamped to 0..MaxExtent). The surface keeps its content where
    // it fits and shows the back colour elsewhere; Resize runs when the control is live and the
    // size changed.
    void setExtent(int width, int height);

    // ---- the control surface ----
    // The persistent surface the control draws into; at least 1 x 1 pixel.
    Surface& Image() noexcept { return *surface_; }
    const Surface& Image() const noexcept { return *surface_; }
    // A picture object holding the surface's current image.
    std::shared_ptr<StdPicture> ImagePicture() const;
    std::uint32_t hDC() const;
    // The control window's handle: non-zero and unique while the control lives.
    std::uint32_t hWnd() const noexcept { return hwnd_; }
    // The inner size in pixels.
    float ScaleWidth() const noexcept { return float(width_); }
    float ScaleHeight() const noexcept { return float(height_); }
    int widthPixels() const noexcept { return width_; }
    int heightPixels() const noexcept { return height_; }

    // The back colour (OLE colour); setting it fills the surface with the colour. A colour that is
    // neither &H00BBGGRR nor a known system colour is error 380.
    std::uint32_t get_BackColor() const noexcept { return backColor_; }
    void put_BackColor(std::uint32_t color);
    // A disabled control receives no mouse or key input from its host.
    bool get_Enabled() const noexcept { return enabled_; }
    void put_Enabled(bool enabled);
    // 0 to 15 or 99 (custom: the MouseIcon); anything else is error 380.
    std::int16_t get_MousePointer() const noexcept { return mousePointer_; }
    void put_MousePointer(std::int16_t pointer);
    std::shared_ptr<StdPicture> get_MouseIcon() const { return mouseIcon_; }
    void putref_MouseIcon(std::shared_ptr<StdPicture> icon); // nullptr: none
    // The control's own font object, shared by reference; Nothing is error 380.
    std::shared_ptr<StdFont> get_Font() const { return font_; }
    void putref_Font(std::shared_ptr<StdFont> font);

    // Asks the container to show the surface again (nothing without a site).
    void Refresh();
    // Reports a changed property to the container; no name reports that anything may have changed.
    void PropertyChanged(const QString& name = QString());
    // Asks the container whether the property may change; true without a site.
    bool CanPropertyChange(const QString& name);
    // Asks the container for a new size in pixels; the size is taken when the container agrees (at
    // once without a site). Returns whether it was taken.
    bool Size(int width, int height);

    // ---- events ----
    // The control's connection point, built on first use from eventTable().
    ConnectionPoint& events();
    std::uint32_t advise(EventSink* sink) { return events().advise(sink); }
    std::uint32_t advise(FunctionSink::Handler handler) {
        return events().advise(std::move(handler));
    }
    bool unadvise(std::uint32_t cookie) { return events().unadvise(cookie); }
    // The control's event interface (empty: no events).
    virtual std::vector<EventDesc> eventTable() const { return {}; }

    // ---- handlers a control overrides ----
    virtual void Initialize() {}
    virtual void InitProperties() {}
    virtual void ReadProperties(PropertyBag&) {}
    virtual void WriteProperties(PropertyBag&) {}
    virtual void Resize() {}
    virtual void Terminate() {}
    virtual void Click() {}
    virtual void DblClick() {}
    // Key codes are virtual key codes (constants.h); a handler may change them and the shift state
    // (both by reference).
    virtual void KeyDown(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) {}
    virtual void KeyPress(std::int16_t& /*KeyAscii*/) {}
    virtual void KeyUp(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) {}
    // Button and Shift are bit sets (constants.h); X and Y are pixels of the surface.
    virtual void MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                           float /*Y*/) {}
    virtual void MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                           float /*Y*/) {}
    virtual void MouseUp(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                         float /*Y*/) {}
    virtual void GotFocus() {}
    virtual void LostFocus() {}
    // An ambient property changed; the name as AmbientPropertyName gives it.
    virtual void AmbientChanged(const QString& /*name*/) {}

protected:
    void runInitialize() override { Initialize(); }
    void runTerminate() override { Terminate(); }

private:
    void fillBackground(int fromX, int fromY);

    ControlSite* site_ = nullptr;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<ConnectionPoint> events_;
    std::shared_ptr<StdFont> font_;
    std::shared_ptr<StdPicture> mouseIcon_;
    std::uint32_t hwnd_;
    std::uint32_t backColor_;
    int width_;
    int height_;
    std::int16_t mousePointer_ = 0;
    bool enabled_ = true;
    bool live_ = false;
};

// A typed control made in the program (a control library linked directly): constructed, its
// Initialize run, owned by a shared_ptr whose deleter runs Terminate and then destroys it.
template <class T, class... Args> std::shared_ptr<T> NewControl(Args&&... args) {
    std::unique_ptr<T> p(new T(std::forward<Args>(args)...));
    p->initializeObject();
    return std::shared_ptr<T>(p.release(), [](T* c) {
        c->terminateObject();
        delete c;
    });
}

} // namespace vgk
