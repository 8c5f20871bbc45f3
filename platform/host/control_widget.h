// ControlWidget: a QWidget that hosts one control. It is the control's site: it gives the ambient
// values, answers CanPropertyChange, takes PropertyChanged reports and repaint requests, shows
// the control's persistent surface, forwards mouse, keyboard and focus with the old codes, shows
// the control's mouse pointer, passes its size on (Resize), and saves and loads its bag.
//
// Events reach the control in the old order: MouseDown, MouseMove..., MouseUp, then Click for a
// left-button release inside the control; a double click gives DblClick in place of the second
// MouseDown, and its release gives MouseUp without Click. Keys give KeyDown, KeyPress (when the
// key types a character), and KeyUp (not for automatic repeats). Moves without a button arrive
// too. A disabled control (Enabled False) receives no input and no focus.
//
// An error that a control's handler lets out of an event is caught here (it must not cross the
// Qt event loop) and passed to the error handler; the default handler writes a warning.
#pragma once

#include "platform/automation/variant.h"
#include "platform/control/registry.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace vgk {

class PropertyBag;
class StdFont;
class UserControl;

class ControlWidget : public QWidget {
public:
    explicit ControlWidget(QWidget* parent = nullptr);
    ~ControlWidget() override;

    // ---- creating the control; each replaces the control held before ----
    // By class id or ProgID through the registry. With a bag the control reads it
    // (ReadProperties), without one it starts as a new instance (InitProperties). False and
    // *error when the class cannot be created or its first handlers fail.
    bool create(const QString& classIdOrProgId, const PropertyBag* bag = nullptr,
                QString* error = nullptr);
    bool create(const QString& classIdOrProgId, const Registry& registry, const PropertyBag* bag,
                QString* error = nullptr);
    // Creates the control and loads it from a bag file (the text format). A file whose first
    // line names another registered class ("# Gauge vgkGauge.Gauge" given to a Knob) is refused
    // with a reason naming both, and the widget keeps the control it held; a file without such a
    // line loads as it is.
    bool createFromFile(const QString& classIdOrProgId, const QString& bagPath,
                        QString* error = nullptr);
    bool createFromFile(const QString& classIdOrProgId, const Registry& registry,
                        const QString& bagPath, QString* error = nullptr);
    // Hosts a control made elsewhere (NewControl, CreateControl). A control that has not started
    // yet takes the bag (or InitProperties) as with create; a live one is only attached.
    bool setControl(std::shared_ptr<UserControl> control, const PropertyBag* bag = nullptr,
                    QString* error = nullptr);
    // Lets the control go (its Terminate runs when nobody else holds it).
    void releaseControl();

    UserControl* control() const { return control_.get(); }
    const std::shared_ptr<UserControl>& controlPtr() const { return control_; }
    // The class id or ProgID the control was created by (empty for setControl).
    const QString& classId() const { return classId_; }

    // ---- saving ----
    // WriteProperties into *bag (replacing its content). False and *error when the handler fails.
    bool saveBag(PropertyBag* bag, QString* error = nullptr);
    // Saves the bag as a text file (exclusive temporary file, then rename).
    bool saveFile(const QString& path, QString* error = nullptr);
    // Set by every PropertyChanged report, cleared by a successful save.
    bool isDirty() const { return dirty_; }
    void setDirty(bool dirty) { dirty_ = dirty; }

    // ---- ambient values; a change is told to a live control through AmbientChanged ----
    // User mode (run time) is True by default; False is design time.
    void setUserMode(bool userMode);
    bool userMode() const;
    // The container's font (shared with the caller; the control always gets a copy).
    void setAmbientFont(std::shared_ptr<StdFont> font);
    std::shared_ptr<StdFont> ambientFont() const;
    void setAmbientBackColor(std::uint32_t oleColor);
    void setAmbientForeColor(std::uint32_t oleColor);
    void setDisplayName(const QString& name);
    // Any ambient property by dispatch id; an Empty value removes it (the control sees the
    // default).
    void setAmbient(std::int32_t dispid, const Variant& value);
    Variant ambient(std::int32_t dispid) const;

    // ---- the container's answers and reports ----
    // Decides CanPropertyChange (default: every change is allowed).
    void setCanPropertyChangeHandler(std::function<bool(const QString& name)> handler);
    // Called for every PropertyChanged report (an empty name: anything may have changed).
    void setPropertyChangedHandler(std::function<void(const QString& name)> handler);
    // Called with the text of an error that a control's handler raised during an event.
    void setErrorHandler(std::function<void(const QString& message)> handler);
    const QString& lastError() const { return lastError_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Site;
    friend class Site;

    bool start(std::shared_ptr<UserControl> control, const PropertyBag* bag, QString* error);
    bool acceptsInput() const;
    void updatePointer();
    void updateEnabled();
    // Runs a control handler called from an event, catching what it throws.
    template <class F> void guarded(const char* what, F&& f);
    void reportError(const QString& message);

    std::unique_ptr<Site> site_;
    std::shared_ptr<UserControl> control_;
    QString classId_;
    std::function<bool(const QString&)> canChange_;
    std::function<void(const QString&)> changed_;
    std::function<void(const QString&)> onError_;
    QString lastError_;
    bool dirty_ = false;
    bool afterDoubleClick_ = false;
};

} // namespace vgk
