/*
 * Hosts one UserControl inside a QWidget. The widget acts as the control's site: it answers
 * ambient property queries from a table and passes the control's change, repaint, resize, pointer
 * and enabled notices to the widget and its owner's handlers. create and createFromFile build a
 * control from a registry id and setControl takes an existing one; all three go through start,
 * which sizes the control, loads or initialises it and refreshes the widget, and releaseControl
 * undoes this. Qt paint, resize, mouse, key and focus events become image drawing and control
 * events, each run through guarded so that exceptions are reported rather than reaching Qt.
 */
#include "platform/host/control_widget.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/bag_text.h"
#include "platform/control/constants.h"
#include "platform/control/create_object.h"
#include "platform/control/property_bag.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/input_codes.h"
#include "platform/runtime/olecolor.h"
#include "platform/surface/surface.h"

#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <exception>
#include <optional>
#include <utility>

namespace vgk {

// The site the control calls back into; ambients_ is public so the widget edits the table
// directly.
class ControlWidget::Site final : public ControlSite {
public:
    // Defaults every control sees until the owner overrides them: user mode on, 9 pt Arial, and
    // the button face and button text system colours.
    explicit Site(ControlWidget& w) : w_(w) {
        ambients_.insert(DISPID_AMBIENT_USERMODE, Variant(true));
        ambients_.insert(DISPID_AMBIENT_FONT, Variant(std::shared_ptr<Dispatchable>(
                                                  StdFont::create(QStringLiteral("Arial"), 9.0))));
        ambients_.insert(DISPID_AMBIENT_BACKCOLOR, Variant(std::int32_t(vbButtonFace)));
        ambients_.insert(DISPID_AMBIENT_FORECOLOR, Variant(std::int32_t(vbButtonText)));
    }

    std::optional<Variant> ambientProperty(std::int32_t dispid) override {
        const auto it = ambients_.constFind(dispid);
        // An ambient not in the table yields no value at all, not an empty Variant.
        if (it == ambients_.constEnd()) return std::nullopt;
        return *it;
    }

    bool canPropertyChange(const QString& name) override {
        // With no handler installed, every property change is allowed.
        return w_.canChange_ ? w_.canChange_(name) : true;
    }

    void propertyChanged(const QString& name) override {
        // Any reported change marks the widget dirty until the next successful save or start.
        w_.dirty_ = true;
        if (w_.changed_) w_.changed_(name);
    }

    void requestRepaint() override { w_.update(); }

    bool requestExtent(int width, int height) override {
        // Always granted. The resize reaches resizeEvent, which passes the new size back to the
        // control.
        w_.resize(width, height);
        return true;
    }

    void mousePointerChanged() override { w_.updatePointer(); }
    void enabledChanged() override { w_.updateEnabled(); }

    QHash<std::int32_t, Variant> ambients_;

private:
    ControlWidget& w_;
};

ControlWidget::ControlWidget(QWidget* parent)
    : QWidget(parent), site_(std::make_unique<Site>(*this)) {
    // The paint event covers every pixel, so Qt skips clearing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Lets MouseMove fire with no button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

ControlWidget::~ControlWidget() {
    releaseControl();
}

bool ControlWidget::create(const QString& id, const PropertyBag* bag, QString* error) {
    return create(id, Registry::standard(), bag, error);
}

bool ControlWidget::create(const QString& id, const Registry& registry, const PropertyBag* bag,
                           QString* error) {
    // The previous control is released first, so a failed create leaves the widget empty.
    releaseControl();
    std::shared_ptr<UserControl> control;
    QString detail;
    try {
        // CreateControl may fill detail; it is added to the error's description when present.
        control = CreateControl(id, registry, &detail);
    } catch (const AutomationError& e) {
        if (error)
            *error = detail.isEmpty() ? e.description()
                                      : e.description() + QStringLiteral(": ") + detail;
        return false;
    } catch (const std::exception& e) {
        if (error) *error = QString::fromLocal8Bit(e.what());
        return false;
    }
    if (!start(std::move(control), bag, error)) return false;
    // Set only on success; saveFile writes it into the file's first-line comment.
    classId_ = id;
    return true;
}

bool ControlWidget::createFromFile(const QString& id, const QString& bagPath, QString* error) {
    return createFromFile(id, Registry::standard(), bagPath, error);
}

namespace {

// The registered class a saved file's first line names ("# Meter vgkMeter.Meter": the class
// name and the id it was created by), or none when the line is no class line: a comment of the
// file's author, or a class this registry does not know.
std::optional<ClassRegistration> SavedClass(const QByteArray& text, const Registry& registry) {
    const QStringList words = BagFirstCommentWords(text);
    // More than two words is no class line. Two words try the id first and fall back to the class
    // name, so "Meter vgkMeter.Meter" with an unknown id still matches a class named Meter.
    if (words.isEmpty() || words.size() > 2) return std::nullopt;
    if (words.size() == 2)
        if (auto entry = registry.find(words[1])) return entry;
    for (ClassRegistration& entry : registry.classes())
        if (entry.className.compare(words[0], Qt::CaseInsensitive) == 0) return std::move(entry);
    return std::nullopt;
}

QString ClassText(const ClassRegistration& c) {
    // "Meter (vgkMeter.Meter)", or just the class name when it has no id.
    return c.progId.isEmpty() ? c.className : QStringLiteral("%1 (%2)").arg(c.className, c.progId);
}

} // namespace

bool ControlWidget::createFromFile(const QString& id, const Registry& registry,
                                   const QString& bagPath, QString* error) {
    PropertyBag bag;
    QByteArray text;
    BagError why;
    if (!LoadBagFile(bagPath, &bag, &text, &why)) {
        if (error) *error = why.text();
        return false;
    }
    const auto saved = SavedClass(text, registry);
    const auto target = registry.find(id);
    // Refuses only when both classes are known and differ; an unrecognised first line lets the
    // load go ahead.
    if (saved && target && saved->classId != target->classId) {
        if (error)
            *error = QStringLiteral("%1: the file holds a saved %2, not a %3")
                         .arg(bagPath, ClassText(*saved), ClassText(*target));
        return false;
    }
    return create(id, registry, &bag, error);
}

bool ControlWidget::setControl(std::shared_ptr<UserControl> control, const PropertyBag* bag,
                               QString* error) {
    releaseControl();
    // A null control just empties the widget and counts as success.
    if (!control) return true;
    return start(std::move(control), bag, error);
}

bool ControlWidget::start(std::shared_ptr<UserControl> control, const PropertyBag* bag,
                          QString* error) {
    control_ = std::move(control);
    // The site is set first, so the control can query ambients and report changes during load and
    // initNew below.
    control_->setSite(site_.get());
    // A display name the owner has not set defaults to the class name plus 1, as "Meter1".
    if (!ambient(DISPID_AMBIENT_DISPLAYNAME).isString())
        site_->ambients_.insert(DISPID_AMBIENT_DISPLAYNAME,
                                Variant(control_->className() + QStringLiteral("1")));
    // A widget that its owner sized gives the control its size; otherwise the control's own
    // (design-time) size sizes the widget.
    if (testAttribute(Qt::WA_Resized))
        control_->setExtent(width(), height());
    else
        resize(control_->widthPixels(), control_->heightPixels());
    // Reset before loading; a change the control reports while it loads sets it again.
    dirty_ = false;
    try {
        // A control that is already live keeps its state, and neither load nor initNew runs.
        if (!control_->isLive()) {
            if (bag) {
                // load works on a copy, leaving the caller's bag as given.
                PropertyBag copy = *bag;
                control_->load(copy);
            } else {
                control_->initNew();
            }
        }
    } catch (const std::exception& e) {
        const QString why = [&] {
            if (const auto* a = dynamic_cast<const AutomationError*>(&e)) return a->description();
            return QString::fromLocal8Bit(e.what());
        }();
        if (error) *error = why;
        // A control that fails to load or initialise is released, leaving the widget empty.
        releaseControl();
        return false;
    }
    updatePointer();
    updateEnabled();
    update();
    return true;
}

void ControlWidget::releaseControl() {
    if (!control_) return;
    // control_ is emptied before the control is detached, so anything triggered from here sees no
    // control.
    auto control = std::move(control_);
    control_.reset();
    control->setSite(nullptr);
    classId_.clear();
    unsetCursor();
    control.reset(); // Terminate runs here when this was the last holder
    update();
}

bool ControlWidget::saveBag(PropertyBag* bag, QString* error) {
    if (!control_) {
        if (error) *error = QStringLiteral("no control");
        return false;
    }
    PropertyBag result;
    try {
        // Saves into a fresh bag so that *bag is replaced only when the whole save succeeds.
        control_->save(result);
    } catch (const AutomationError& e) {
        if (error) *error = e.description();
        return false;
    } catch (const std::exception& e) {
        if (error) *error = QString::fromLocal8Bit(e.what());
        return false;
    }
    *bag = std::move(result);
    dirty_ = false;
    return true;
}

bool ControlWidget::saveFile(const QString& path, QString* error) {
    PropertyBag bag;
    if (!saveBag(&bag, error)) return false;
    BagError why;
    const QString comment =
        control_->className() + (classId_.isEmpty() ? QString() : QStringLiteral(" ") + classId_);
    if (!SaveBagFile(bag, path, &why, comment)) {
        if (error) *error = why.text();
        // saveBag cleared dirty_; a failed write sets it again because nothing reached the file.
        dirty_ = true;
        return false;
    }
    return true;
}

void ControlWidget::setAmbient(std::int32_t dispid, const Variant& value) {
    // An empty Variant removes the ambient, so the control then gets no value for it.
    if (value.isEmpty())
        site_->ambients_.remove(dispid);
    else
        site_->ambients_.insert(dispid, value);
    // Only a live control is told, by property name; an exception from its handler is reported,
    // not thrown.
    if (const auto c = control_; c && c->isLive()) {
        const QString name = AmbientPropertyName(dispid);
        guarded("AmbientChanged", [&] { c->AmbientChanged(name); });
    }
}

Variant ControlWidget::ambient(std::int32_t dispid) const {
    return site_->ambients_.value(dispid);
}

void ControlWidget::setUserMode(bool userMode) {
    setAmbient(DISPID_AMBIENT_USERMODE, Variant(userMode));
}

bool ControlWidget::userMode() const {
    return AmbientProperties(site_.get()).get_UserMode();
}

void ControlWidget::setAmbientFont(std::shared_ptr<StdFont> font) {
    setAmbient(DISPID_AMBIENT_FONT,
               font ? Variant(std::shared_ptr<Dispatchable>(std::move(font))) : Variant());
}

std::shared_ptr<StdFont> ControlWidget::ambientFont() const {
    return ambient(DISPID_AMBIENT_FONT).toFont();
}

void ControlWidget::setAmbientBackColor(std::uint32_t c) {
    setAmbient(DISPID_AMBIENT_BACKCOLOR, Variant(std::int32_t(c)));
}

void ControlWidget::setAmbientForeColor(std::uint32_t c) {
    setAmbient(DISPID_AMBIENT_FORECOLOR, Variant(std::int32_t(c)));
}

void ControlWidget::setDisplayName(const QString& name) {
    setAmbient(DISPID_AMBIENT_DISPLAYNAME, Variant(name));
}

void ControlWidget::setCanPropertyChangeHandler(std::function<bool(const QString&)> h) {
    canChange_ = std::move(h);
}

void ControlWidget::setPropertyChangedHandler(std::function<void(const QString&)> h) {
    changed_ = std::move(h);
}

void ControlWidget::setErrorHandler(std::function<void(const QString&)> h) {
    onError_ = std::move(h);
}

QSize ControlWidget::sizeHint() const {
    if (control_) return QSize(control_->widthPixels(), control_->heightPixels());
    return QSize(200, 200);
}

// Runs one control call and turns any exception into a single reported message prefixed with what
// was running, as "Resize: ...".
template <class F> void ControlWidget::guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        reportError(QStringLiteral("%1: %2").arg(QLatin1String(what), e.description()));
    } catch (const std::exception& e) {
        reportError(
            QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        reportError(QStringLiteral("%1: unknown error").arg(QLatin1String(what)));
    }
}

void ControlWidget::reportError(const QString& message) {
    // lastError_ keeps the latest message even when a handler takes it; without a handler, the
    // message goes to qWarning.
    lastError_ = message;
    if (onError_)
        onError_(message);
    else
        qWarning("vgk: %s", qUtf8Printable(message));
}

bool ControlWidget::acceptsInput() const {
    // A missing or disabled control takes no mouse or key input.
    return control_ && control_->get_Enabled();
}

void ControlWidget::updatePointer() {
    if (!control_) {
        unsetCursor();
        return;
    }
    const auto icon = control_->get_MouseIcon();
    // A pointer value with no matching cursor falls back to the widget's default cursor.
    if (auto c = CursorForMousePointer(control_->get_MousePointer(), icon.get()))
        setCursor(*c);
    else
        unsetCursor();
}

void ControlWidget::updateEnabled() {
    const bool enabled = !control_ || control_->get_Enabled();
    // A disabled control leaves the tab order and loses any focus it already has.
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    if (!enabled && hasFocus()) clearFocus();
}

void ControlWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!control_) {
        p.fillRect(rect(), palette().window());
        return;
    }
    // Read through the const door: presenting writes nothing into the surface.
    const QImage& img = std::as_const(*control_).Image().image();
    p.drawImage(0, 0, img);
    // Where the widget is larger than the surface, the back colour.
    std::uint32_t rgb = 0;
    // The back colour may be a system colour and is resolved to RGB first; the low byte is then
    // red, the next green, the next blue.
    OleTranslateColor(control_->get_BackColor(), &rgb);
    const QColor back(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
    // The right strip spans the full height and the bottom strip only the image width, so no area
    // is filled twice: a 100x50 image in a 120x60 widget gets a 20x60 strip and a 100x10 strip.
    if (width() > img.width()) p.fillRect(img.width(), 0, width() - img.width(), height(), back);
    if (height() > img.height())
        p.fillRect(0, img.height(), img.width(), height() - img.height(), back);
}

void ControlWidget::resizeEvent(QResizeEvent*) {
    const auto c = control_;
    if (!c) return;
    // The control redraws its surface at the new size, and then the widget repaints.
    guarded("Resize", [&] { c->setExtent(width(), height()); });
    update();
}

// Every handler below holds the control while it runs: a program's callback may release it.

void ControlWidget::mousePressEvent(QMouseEvent* e) {
    // Any press ends the double-click state, so the release after it can click again.
    afterDoubleClick_ = false;
    if (!acceptsInput()) return;
    const auto c = control_;
    const auto pos = e->position();
    const std::int16_t button = ButtonBitsOf(e->button());
    // A button with no vb bit is ignored.
    if (!button) return;
    guarded("MouseDown", [&] {
        c->MouseDown(button, ShiftBitsOf(e->modifiers()), float(pos.x()), float(pos.y()));
    });
}

void ControlWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!acceptsInput()) return;
    const auto c = control_;
    const auto pos = e->position();
    guarded("MouseMove", [&] {
        c->MouseMove(ButtonBitsOf(e->buttons()), ShiftBitsOf(e->modifiers()), float(pos.x()),
                     float(pos.y()));
    });
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The release that follows a double-click does not also click.
    const bool afterDouble = afterDoubleClick_;
    afterDoubleClick_ = false;
    if (!acceptsInput()) return;
    const auto c = control_;
    const auto pos = e->position();
    const std::int16_t button = ButtonBitsOf(e->button());
    if (!button) return;
    guarded("MouseUp", [&] {
        c->MouseUp(button, ShiftBitsOf(e->modifiers()), float(pos.x()), float(pos.y()));
    });
    // Click only while the same control is still there and enabled.
    if (!afterDouble && button == vbLeftButton && control_ == c && acceptsInput() &&
        rect().contains(pos.toPoint()))
        guarded("Click", [&] { c->Click(); });
}

void ControlWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!acceptsInput()) return;
    if (e->button() != Qt::LeftButton) {
        // Only the left button double-clicks; another button's second press is a press.
        mousePressEvent(e);
        return;
    }
    const auto c = control_;
    // Set before the handler runs; the release that follows reads it and skips Click.
    afterDoubleClick_ = true;
    guarded("DblClick", [&] { c->DblClick(); });
}

void ControlWidget::keyPressEvent(QKeyEvent* e) {
    if (!acceptsInput()) {
        QWidget::keyPressEvent(e);
        return;
    }
    const auto c = control_;
    // A key with no virtual-key code skips KeyDown but may still give a KeyPress.
    std::int16_t code = VirtualKeyOf(e->key(), e->modifiers());
    std::int16_t shift = ShiftBitsOf(e->modifiers());
    if (code) guarded("KeyDown", [&] { c->KeyDown(code, shift); });
    // A KeyDown handler may release, replace or disable the control; KeyPress goes only to the
    // same control while it is still enabled.
    if (control_ != c || !acceptsInput()) return;
    // Sent only for keys that produce a character.
    if (auto ascii = KeyAsciiOf(*e)) {
        std::int16_t a = *ascii;
        guarded("KeyPress", [&] { c->KeyPress(a); });
    }
}

void ControlWidget::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat releases go to QWidget, so a held key gives repeated KeyDowns but one KeyUp at
    // its final release.
    if (!acceptsInput() || e->isAutoRepeat()) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    const auto c = control_;
    std::int16_t code = VirtualKeyOf(e->key(), e->modifiers());
    std::int16_t shift = ShiftBitsOf(e->modifiers());
    if (code) guarded("KeyUp", [&] { c->KeyUp(code, shift); });
}

void ControlWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Runs after Qt's base handling, whether or not the control is enabled.
    if (const auto c = control_) guarded("GotFocus", [&] { c->GotFocus(); });
}

void ControlWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // LostFocus also runs without checking whether the control is enabled.
    if (const auto c = control_) guarded("LostFocus", [&] { c->LostFocus(); });
}

} // namespace vgk
