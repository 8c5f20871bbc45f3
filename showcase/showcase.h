// The Showcase: seventeen forms that present the instrument controls, one loaded at a time, each
// with the navigation panel on its left and its content in Picture1.
#pragma once

#include "platform/automation/variant.h"
#include "platform/forms/forms.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vgk {

class ControlWidget;
class UserControl;

namespace showcase {

// A placed control instance, reached through its automation interface by member name (the
// dispatch id comes from the control's own member table).
class Placed {
public:
    Placed() = default;
    explicit Placed(ControlWidget* widget) : widget_(widget) {}
    ControlWidget* widget() const { return widget_; }
    UserControl* control() const;
    bool valid() const { return control() != nullptr; }

    Variant get(const QString& name) const;
    double num(const QString& name) const { return get(name).toDouble(); }
    void put(const QString& name, const Variant& value) const;
    Variant call(const QString& name, std::vector<Variant> args = {}) const;
    // A method whose by-reference arguments come back in `args`.
    Variant callRef(const QString& name, std::span<Variant> args) const;
    // Handles a control event by name; the arguments as the event interface gives them.
    void on(const QString& event, std::function<void(std::span<Variant*>)> handler) const;

private:
    ControlWidget* widget_ = nullptr;
};

class Showcase;

// One form of the program: the shared frame, the navigation panel and Picture1.
class ShowcaseForm {
public:
    ShowcaseForm(Showcase& app, int ownButton, const QString& caption, bool songti = true);
    virtual ~ShowcaseForm();
    ShowcaseForm(const ShowcaseForm&) = delete;
    ShowcaseForm& operator=(const ShowcaseForm&) = delete;

    Form& form() { return form_; }
    int ownButton() const { return own_; }
    QWidget* picture1() const;
    CommandButton& button(int index) const { return btnDemo[index]; }
    const ControlArray<CommandButton>& buttons() const { return btnDemo; }
    bool unloaded() const { return unloaded_; }

    // The form's load handler (runs once when the form is loaded).
    virtual void Load() {}
    // The form's unload handler.
    virtual void UnloadHandler() {}

    // A placed control made from its saved design (":/designs/<form>/<name>.bag"): the class
    // id of progId, read through the build's registry. Twips inside Picture1.
    Placed place(const QString& name, const QString& progId, int left, int top, int width,
                 int height, QWidget* parent = nullptr);
    // What creating a control reported (empty when all were made).
    const QStringList& placeErrors() const { return placeErrors_; }
    // The placed controls by name (control arrays as "Name(i)").
    Placed placed(const QString& name) const;

    // The program's folder joined with a data file name.
    QString dataPath(const QString& file) const;

    // A busy count: a form being unloaded while it is busy (inside its own loop) is destroyed
    // only once the count is back at 0.
    int busy = 0;

protected:
    Showcase& app_;
    Form form_;
    std::unique_ptr<PictureBox> picComponentList;
    std::unique_ptr<PictureBox> Picture1;
    ControlArray<CommandButton> btnDemo{QStringLiteral("btnDemo")};
    std::vector<std::unique_ptr<Label>> navLabels_;
    std::vector<std::unique_ptr<PictureBox>> navImages_;
    std::vector<std::pair<QString, ControlWidget*>> placed_;
    QStringList placeErrors_;

private:
    friend class Showcase;
    int own_;
    bool unloaded_ = false;
};

// The program: loads the start form, navigates, ends when the last form is unloaded.
class Showcase {
public:
    // folder: where the data files are (the program's own folder).
    explicit Showcase(QString folder);
    ~Showcase();

    // Loads and shows the start form.
    void start();
    // The Click handler of btnDemo on `from`.
    void navigate(ShowcaseForm* from, int index);
    // The form loaded now (nullptr once the program has ended).
    ShowcaseForm* current() const { return current_; }
    const QString& folder() const { return folder_; }
    // True once the last form has been unloaded.
    bool ended() const { return ended_; }
    // Called when the program ends (default: the application quits).
    std::function<void()> onEnd;
    // Destroys the unloaded forms that are no longer busy.
    void reap();
    // The same, once the handler running now has returned to the message loop.
    void reapLater();

    // State kept for the life of the program: the counters of the Meter demo's Meter4 and the
    // base value of the second Meter demo's Meter2.
    std::int32_t meterCounters[3] = {0, 0, 0};
    float meterBase = 0.0f;

    // Makes the form of a button index (0 .. 16); nullptr for the others.
    std::unique_ptr<ShowcaseForm> make(int index);

private:
    friend class ShowcaseForm;
    void show(int index);
    void unloaded(ShowcaseForm* form);
    QString folder_;
    QObject guard_; // context of the posted reaps: they go with the program
    std::vector<std::unique_ptr<ShowcaseForm>> forms_;
    ShowcaseForm* current_ = nullptr;
    bool ended_ = false;
};

// The form caption and own button of each index; the form names.
QString FormCaption(int index);
QString FormName(int index);

} // namespace showcase
} // namespace vgk
