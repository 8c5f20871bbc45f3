/*
 * Runs the showcase's demo forms and moves between them. Placed wraps one hosted control widget
 * and reaches its control by looking up a member's dispatch id by name, giving an empty Variant
 * when there is no control. ShowcaseForm builds each fixed window: a left panel of eight groups
 * (picture, label and buttons) and Picture1, where place creates named controls from a saved
 * design when the resources hold one. Showcase owns every form it made in forms_, with current_
 * the one last shown. A finished form is destroyed only later, on a zero-delay timer, once it is
 * unloaded and no longer busy.
 */
#include "showcase/showcase.h"

#include "showcase/forms.h"

#include "platform/control/bag_text.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace vgk::showcase {

// ---- Placed

UserControl* Placed::control() const {
    return widget_ ? widget_->control() : nullptr;
}

Variant Placed::get(const QString& name) const {
    UserControl* c = control();
    if (!c) return {};
    return c->invoke(c->idOfName(name), DispKind::PropertyGet);
}

void Placed::put(const QString& name, const Variant& value) const {
    UserControl* c = control();
    if (!c) return;
    // The value is copied because invoke takes a mutable span, here of exactly one argument.
    Variant v = value;
    c->invoke(c->idOfName(name), DispKind::PropertyPut, std::span<Variant>(&v, 1));
}

Variant Placed::call(const QString& name, std::vector<Variant> args) const {
    // The vector lives until callRef returns, so arguments the control writes back land in it and
    // are then dropped.
    return callRef(name, args);
}

Variant Placed::callRef(const QString& name, std::span<Variant> args) const {
    UserControl* c = control();
    if (!c) return {};
    // Method and PropertyGet are passed together, so one call reaches a name of either kind.
    return c->invoke(c->idOfName(name), DispKind::Method | DispKind::PropertyGet, args);
}

void Placed::on(const QString& event, std::function<void(std::span<Variant*>)> handler) const {
    UserControl* c = control();
    if (!c) return;
    // Each call adds one more sink. Every event reaches it, and only events whose name equals
    // `event` ignoring case call the handler. The leading id argument is ignored.
    c->advise([event, handler = std::move(handler)](std::int32_t, const QString& name,
                                                    std::span<Variant*> args) {
        if (name.compare(event, Qt::CaseInsensitive) == 0) handler(args);
    });
}

// ---- the forms' captions

namespace {

struct FormRow {
    const char* name;
    const char* caption;
};

// By button index 0 .. 16.
const FormRow kForms[] = {
    {"frmPackOverview", "Halvorn ActiveX GDI+ 控件包简介"},
    {"frmMeterOverview", "Halvorn圆形仪表 ActiveX GDI+ 控件简介"},
    {"frmMeterDemo1", "Halvorn圆形仪表 ActiveX GDI+ 控件演示"},
    {"frmMeterDemo2", "Halvorn圆形仪表 ActiveX GDI+ 控件演示"},
    {"frmMeterDemo3", "Halvorn圆形仪表 ActiveX GDI+ 控件演示"},
    {"frmMeterDemo4", "Halvorn圆形仪表 ActiveX GDI+ 控件演示"},
    {"frmTrendOverview", "Halvorn趋势 ActiveX GDI+ 控件简介"},
    {"frmTrendDemo1", "Halvorn趋势 ActiveX GDI+ 控件演示"},
    {"frmTrendDemo2", "Halvorn趋势 ActiveX GDI+ 控件演示"},
    {"frmTrendDemo3", "Halvorn趋势 ActiveX GDI+ 控件演示"},
    {"frmTrendDemo4", "Halvorn趋势 ActiveX GDI+ 控件演示"},
    {"frmGaugeOverview", "Halvorn线性仪表 ActiveX GDI+ 控件简介"},
    {"frmGaugeDemo1", "Halvorn线性仪表 ActiveX GDI+ 控件演示"},
    {"frmToggleDemo", "Halvorn开关 ActiveX GDI+ 控件演示"},
    {"frmSegDisplayDemo", "Halvorn数码管 ActiveX GDI+ 控件演示"},
    {"frmKnobDemo", "Halvorn旋钮 ActiveX GDI+ 控件演示"},
    {"frmKnobOverview", "Halvorn旋钮 ActiveX GDI+ 控件简介"},
};

// Tops are in twips. Each button pair is a button index and its top. Indices 17 to 19 fall outside
// kForms, so those buttons have no caption or form.
struct NavGroup {
    const char* image;
    const char* label;
    const char* caption;
    int labelTop;
    bool enabled;
    std::vector<std::pair<int, int>> buttons; // index, top
};

const NavGroup& Group(int i) {
    static const std::vector<NavGroup> groups = {
        {"imgMeter", "lblMeter", "圆形仪表 Meter GDI+", 495, true,
         {{1, 795}, {2, 1065}, {3, 1335}, {4, 1605}, {5, 1875}}},
        {"imgTrend", "lblTrend", "趋势控件 Trend GDI+", 2250, true,
         {{6, 2535}, {7, 2805}, {8, 3075}, {9, 3345}, {10, 3615}}},
        {"imgGauge", "lblGauge", "线性仪表 Gauge GDI+", 3990, true, {{11, 4275}, {12, 4545}}},
        {"imgToggle", "lblToggle", "开关 Toggle GDI+", 4920, true, {{13, 5205}}},
        {"imgSegDisplay", "lblSegDisplay", "数码管 SegDisplay GDI+", 5610, true, {{14, 5895}}},
        {"imgKnob", "lblKnob", "旋钮 Knob GDI+", 6300, true, {{16, 6570}, {15, 6840}}},
        {"imgSlider", "lblSlider", "滑块 Slider GDI+", 7230, false, {{18, 7500}, {17, 7770}}},
        {"imgOdometer", "lblOdometer", "计数器 Odometer GDI+", 8160, false, {{19, 8445}}},
    };
    // There is no range check; the constructor passes only 0 to 7.
    return groups[std::size_t(i)];
}

QString ButtonCaption(int index) {
    switch (index) {
    case 0: return QStringLiteral("组件包介绍");
    case 1: case 6: case 11: case 16: case 18: return QStringLiteral("简介");
    case 12: case 13: case 14: case 15: case 17: case 19: return QStringLiteral("Demo");
    // Demo numbers restart in each group: index 2 gives Demo1, and index 8 gives 8 - 6 = Demo2.
    default: return QStringLiteral("Demo%1").arg(index <= 5 ? index - 1 : index - 6);
    }
}

} // namespace

QString FormCaption(int index) {
    // Gives an empty string for indices outside 0 to 16, such as 17 to 19 of the disabled groups.
    return index >= 0 && index <= 16 ? QString::fromUtf8(kForms[index].caption) : QString();
}
QString FormName(int index) {
    return index >= 0 && index <= 16 ? QString::fromUtf8(kForms[index].name) : QString();
}

// ---- ShowcaseForm

ShowcaseForm::ShowcaseForm(Showcase& app, int ownButton, const QString& caption, bool songti)
    : app_(app), form_(caption, 12810, 8745), own_(ownButton) {
    form_.setFont(QStringLiteral("Arial"), 9);
    form_.setFixedBorder();
    form_.widget()->setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    QPalette pal = form_.widget()->palette();
    pal.setColor(QPalette::Window, OleToQColor(0x00C0C0C0));
    form_.widget()->setPalette(pal);
    form_.widget()->setAutoFillBackground(true);
    // The form's object name is also the folder that place reads designs from.
    form_.widget()->setObjectName(FormName(ownButton));

    picComponentList = std::make_unique<PictureBox>(form_.widget(), "picComponentList");
    picComponentList->Move(0, 0, 2595, 8700);
    picComponentList->put_BorderStyle(0);
    picComponentList->put_BackColor(0x00C0C0C0);
    Picture1 = std::make_unique<PictureBox>(form_.widget(), "Picture1");
    Picture1->Move(2595, 30, 10215, 8715);
    Picture1->put_BorderStyle(0);
    Picture1->put_BackColor(0x00C0C0C0);
    if (songti) Picture1->setFont(QStringLiteral("宋体"), 9);

    QWidget* nav = picComponentList->widget();
    CommandButton& b0 = btnDemo.Load(0, nav, ButtonCaption(0));
    b0.Move(135, 60, 2340, 315);
    b0.setFont(QStringLiteral("Arial"), 9, true, true);
    for (int g = 0; g < 8; ++g) {
        const NavGroup& group = Group(g);
        auto img = std::make_unique<PictureBox>(nav, group.image);
        img->Move(105, group.labelTop, 480, 480);
        // A disabled group is shown disabled: its picture greyed, its label's text dimmed.
        img->setPicture(group.enabled ? NavIcon(g) : DisabledPicture(NavIcon(g)));
        img->put_Enabled(group.enabled);
        auto label = std::make_unique<Label>(nav, group.label, QString::fromUtf8(group.caption));
        label->setFont(QStringLiteral("Arial"), 9, true, true);
        label->put_ForeColor(0x00FFFFFF);
        label->put_BackColor(0x00404040);
        label->put_BackStyle(1);
        label->put_AutoSize(true);
        // At the buttons' left, or further left (the picture with it) when the text would
        // run past the panel's edge.
        const int left = std::max(0, std::min(645, 2595 - 30 - label->get_Width()));
        label->Move(left, group.labelTop + 30);
        img->Move(std::max(0, 105 - (645 - left)), group.labelTop, 480, 480);
        label->put_Enabled(group.enabled);
        for (auto [index, top] : group.buttons) {
            CommandButton& b = btnDemo.Load(index, nav, ButtonCaption(index));
            b.Move(645, top, 1830, 255);
            b.setFont(QStringLiteral("Arial"), 8.25, true, true);
        }
        navImages_.push_back(std::move(img));
        navLabels_.push_back(std::move(label));
    }
    for (const auto& [index, b] : btnDemo.items()) {
        // The form's own button and the buttons of forms that do not exist (index 17 and up) stay
        // disabled.
        b->put_Enabled(index != own_ && index < 17);
        b->Click = [this, index = index] { app_.navigate(this, index); };
    }
    form_.UnloadEvent = [this] {
        // Unloading can be reported twice; the flag makes the handler and the callback to app_ run
        // once only.
        if (unloaded_) return;
        unloaded_ = true;
        UnloadHandler();
        app_.unloaded(this);
    };
}

ShowcaseForm::~ShowcaseForm() {
    // The handler captures this, so it is cleared before members are destroyed and the form's
    // unload can no longer call back into a half-destroyed object.
    form_.UnloadEvent = nullptr;
    // The controls go before the form's window.
    for (auto& [name, w] : placed_) delete w;
    placed_.clear();
}

QWidget* ShowcaseForm::picture1() const {
    return Picture1->widget();
}

Placed ShowcaseForm::place(const QString& name, const QString& progId, int left, int top,
                           int width, int height, QWidget* parent) {
    auto* w = new ControlWidget(parent ? parent : Picture1->widget());
    w->setObjectName(name);
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                   TwipsToPixels(height));
    const QString resource =
        QStringLiteral(":/designs/%1/%2.bag").arg(FormName(own_), QString(name).remove('(').remove(')'));
    // A design is a saved file like a host's: read with its class line checked.
    QString error;
    const bool created = QFile::exists(resource) ? w->createFromFile(progId, resource, &error)
                                                 : w->create(progId, nullptr, &error);
    // A failed creation is only recorded. The widget is still shown, kept and returned, and its
    // calls then return empty values.
    if (!created) placeErrors_ << QStringLiteral("%1: %2").arg(name, error);
    w->show();
    // The widgets are owned here as raw pointers and deleted in the destructor.
    placed_.emplace_back(name, w);
    return Placed(w);
}

Placed ShowcaseForm::placed(const QString& name) const {
    // The first widget placed under that name wins. An unknown name gives a Placed with no widget.
    for (const auto& [n, w] : placed_)
        if (n == name) return Placed(w);
    return {};
}

QString ShowcaseForm::dataPath(const QString& file) const {
    // The folder and a plain file name, joined; never anything a shell reads.
    return QDir(app_.folder()).filePath(file);
}

// ---- Showcase

Showcase::Showcase(QString folder) : folder_(std::move(folder)) {}

Showcase::~Showcase() {
    current_ = nullptr;
    forms_.clear();
}

void Showcase::start() {
    show(0);
}

void Showcase::show(int index) {
    std::unique_ptr<ShowcaseForm> form = make(index);
    // When make gives no form for the index, nothing changes, and the caller's form stays current.
    if (!form) return;
    ShowcaseForm* f = form.get();
    forms_.push_back(std::move(form));
    // The new form becomes current before it loads and shows. Because of this, unloading the form
    // that navigated here no longer counts as the current form ending.
    current_ = f;
    f->Load();
    f->form().Show();
    f->form().centre();
}

void Showcase::navigate(ShowcaseForm* from, int index) {
    // For an index outside 0 to 16 nothing is shown, so the unloading form is still current and
    // the program ends.
    if (index >= 0 && index <= 16) show(index);
    from->form().Unload();
}

void Showcase::unloaded(ShowcaseForm* form) {
    // Only the current form ending ends the run. onEnd takes precedence, and quit is called only
    // when an application instance exists.
    if (current_ == form) {
        current_ = nullptr;
        ended_ = true;
        if (onEnd)
            onEnd();
        else if (QCoreApplication::instance())
            QCoreApplication::quit();
    }
    reapLater();
}

void Showcase::reapLater() {
    // The deferral keeps a form from being destroyed within its own unload. guard_ as context
    // drops the call if the Showcase is already gone.
    QTimer::singleShot(0, &guard_, [this] { reap(); });
}

void Showcase::reap() {
    std::erase_if(forms_, [this](const std::unique_ptr<ShowcaseForm>& f) {
        // The current form, forms not yet unloaded, and forms with busy above zero are all kept.
        // These wait for a later reap, which runs only after the next unload.
        return f.get() != current_ && f->unloaded() && f->busy == 0;
    });
}

} // namespace vgk::showcase
