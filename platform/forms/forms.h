// Form controls with the old form semantics, over Qt Widgets.
//
// What code that drives these controls relies on:
// - Setting a value from code raises the same event a user edit raises, at once (synchronously)
//   and exactly once: TextBox.Text -> Change, ComboBox/ListBox.ListIndex -> Click,
//   CheckBox/OptionButton.Value -> Click, ScrollBar.Value -> Change. An error that a handler
//   raises reaches the code that set the value; one raised during a user edit is reported through
//   the form error handler (it must not cross the Qt event loop).
// - Positions and sizes are in twips, 15 to a pixel (96 dots per inch), relative to the parent,
//   unless the parent's scale mode is pixels (SetScaleMode).
// - Out-of-range values are run-time error 380 (Invalid property value) and change nothing.
//
// Each control object owns its widget: destroying the object deletes the widget (when its parent
// has not already done so). The widget is a child of the parent given at construction.
#pragma once

#include "platform/runtime/twips.h"

#include <QDateTime>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace vgk {

class StdFont;

// Where errors raised by handlers during user edits go (default: a warning on stderr).
void SetFormErrorHandler(std::function<void(const QString& message)> handler);
// Runs a handler for a user edit, passing what it throws to the form error handler.
void RunUserHandler(const std::function<void()>& handler);

// The scale mode of a container (a form's or a page's surface): the unit of the positions and
// sizes of the controls placed directly on it. Twips is the default; a frame has none of its own
// (its controls stay in twips). Another mode is run-time error 380.
inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;
void SetScaleMode(QWidget* container, int mode);
int GetScaleMode(const QWidget* container);

// An OLE colour (&H00BBGGRR or a system colour &H80000000 + index) as a Qt colour.
QColor OleToQColor(std::uint32_t oleColor);

// The part every control shares.
class FormControl {
public:
    virtual ~FormControl();
    FormControl(const FormControl&) = delete;
    FormControl& operator=(const FormControl&) = delete;

    QWidget* widget() const { return widget_; }
    const QString& name() const { return name_; }
    // The position in a control array (-1 when the control is not in one).
    int get_Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    // Position and size in the parent's scale (twips unless it is in pixels).
    void Move(int left, int top, int width = -1, int height = -1);
    int get_Left() const;
    int get_Top() const;
    int get_Width() const;
    int get_Height() const;

    bool get_Enabled() const;
    void put_Enabled(bool enabled);
    bool get_Visible() const;
    void put_Visible(bool visible);
    QString get_ToolTipText() const;
    void put_ToolTipText(const QString& text);
    // The font the control shows (its own copy of the values).
    void setFont(const QString& name, double points, bool bold = false, bool italic = false,
                 bool underline = false);
    void setFont(const StdFont& font);
    QFont qfont() const;
    void put_ForeColor(std::uint32_t oleColor);
    void SetFocus();

protected:
    FormControl(QWidget* widget, const QString& name);

private:
    QPointer<QWidget> widget_;
    QString name_;
    int index_ = -1;
};

class Label : public FormControl {
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    QString get_Caption() const;
    void put_Caption(const QString& caption);
    // 0 left, 1 right, 2 centre.
    void put_Alignment(int alignment);
    // 0 none, 1 fixed single.
    void put_BorderStyle(int style);
    void put_BackColor(std::uint32_t oleColor);
    // 0 transparent, 1 opaque.
    void put_BackStyle(int style);
    // Sizes the label to its text now and whenever its caption or font changes.
    void put_AutoSize(bool autoSize);
    void put_WordWrap(bool wrap);
    void setHandCursor();
    QLabel* label() const;

    std::function<void()> Click;
    std::function<void()> DblClick;

private:
    class View;
    void fit();
    bool autoSize_ = false;
};

// The widget of a Frame, drawn as the old forms drew a frame: an etched rectangle whose top line
// runs through the middle of the caption's height, the caption in the frame's own font standing
// on that line near its left end. Controls placed a little more than the caption's height below
// the frame's top clear both.
class FrameBox : public QGroupBox {
public:
    FrameBox(const QString& caption, QWidget* parent);
    // The top line's dark half, in pixels from the frame's top; its light half lies just under it.
    int captionLineY() const;
    // Where the caption is drawn, in the frame's pixels (empty without a caption).
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Frame : public FormControl {
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = {});
    QString get_Caption() const;
    void put_Caption(const QString& caption);
    // The container its children are placed in (twip positions relative to the frame).
    QWidget* container() const { return widget(); }
    FrameBox* box() const;
    // See FrameBox.
    int captionLineY() const { return box()->captionLineY(); }
    QRect captionRect() const { return box()->captionRect(); }
};

class PictureBox : public FormControl {
public:
    PictureBox(QWidget* parent, const QString& name);
    // The picture shown, stretched to the box when Stretch is set, else at its top-left.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    void put_Stretch(bool stretch);
    void put_BorderStyle(int style);
    void put_BackColor(std::uint32_t oleColor);

private:
    class View;
    QImage picture_;
};

class TextBox : public FormControl {
public:
    // A multi-line box wraps its text and shows both scroll bars.
    TextBox(QWidget* parent, const QString& name, bool multiLine = false);
    QString get_Text() const;
    // Raises Change once when the text differs.
    void put_Text(const QString& text);
    // 0 left, 1 right, 2 centre (single-line boxes).
    void put_Alignment(int alignment);
    void put_Locked(bool locked);
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const { return multi_; }
    // Where a single-line box lays out its text, in the box's pixels: inside its border with a
    // margin of 2 pixels on either side (its width less 6 pixels, as on the old forms' boxes).
    static QRect TextRect(const QLineEdit* edit);

    // Raised for every change of the text: each keystroke, each paste, each set from code.
    std::function<void()> Change;

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    bool fromCode_ = false;
};

// A drop-down list without typing (a combo box of the list style).
class ComboBox : public FormControl {
public:
    ComboBox(QWidget* parent, const QString& name);
    void Clear();
    // Adds an item at the end, or before `index` (0 .. ListCount); another index is error 5.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    int get_ListCount() const;
    QString List(int index) const; // "" outside the list
    int get_ListIndex() const;     // -1: nothing selected
    // -1 .. ListCount - 1, else error 380 and no change. Raises Click.
    void put_ListIndex(int index);
    QString get_Text() const;
    QComboBox* combo() const;
    // Where the selected item's text is drawn, in the list's pixels: inside the 2-pixel border,
    // left of the old forms' narrow drop-down button (17 pixels): the width less 21 pixels.
    QRect textRect() const { return TextRect(combo()); }
    static QRect TextRect(const QComboBox* combo);
    // The horizontal scale at which the face draws `text`: 1 where it fits the text area, else
    // the scale that makes it fit, but no narrower than 0.7 (past that it is cut).
    static qreal TextScale(const QComboBox* combo, const QString& text);

    // Raised when the user picks an item and when code sets ListIndex.
    std::function<void()> Click;

private:
    bool fromCode_ = false;
};

class ListBox : public FormControl {
public:
    ListBox(QWidget* parent, const QString& name);
    void Clear();
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    int get_ListCount() const;
    QString List(int index) const;
    int get_ListIndex() const;
    // -1 .. ListCount - 1, else error 380. Raises Click when the selection changes.
    void put_ListIndex(int index);
    QString get_Text() const;
    QListWidget* list() const;

    std::function<void()> Click;
    std::function<void()> DblClick;

private:
    bool fromCode_ = false;
};

class CheckBox : public FormControl {
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = {});
    QString get_Caption() const;
    void put_Caption(const QString& caption);
    // 0 unchecked, 1 checked, 2 greyed.
    int get_Value() const { return value_; }
    // 0, 1 or 2, else error 380. Raises Click when the value changes.
    void put_Value(int value);
    QCheckBox* box() const;

    // Raised when the user clicks the box and when code changes its value.
    std::function<void()> Click;

private:
    class View;
    void show();
    int value_ = 0;
};

// Option buttons of one parent form a group: turning one on turns the others off.
class OptionButton : public FormControl {
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = {});
    QString get_Caption() const;
    void put_Caption(const QString& caption);
    bool get_Value() const;
    // True raises Click (also when it was on already, as a click on it does).
    void put_Value(bool value);
    QRadioButton* button() const;

    std::function<void()> Click;

private:
    bool fromCode_ = false;
};

class CommandButton : public FormControl {
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption = {});
    QString get_Caption() const;
    void put_Caption(const QString& caption);
    // 0 standard, 1 graphical: the face shows BackColor.
    void put_Style(int style);
    int get_Style() const { return style_; }
    std::uint32_t get_BackColor() const { return backColor_; }
    void put_BackColor(std::uint32_t oleColor);
    // The default button of its form: Enter presses it.
    void put_Default(bool isDefault);
    // The cancel button of its form: Escape presses it.
    void put_Cancel(bool isCancel);
    bool get_Cancel() const { return cancel_; }
    // Presses the button from code (raises Click).
    void put_Value(bool value);
    QPushButton* button() const;

    std::function<void()> Click;

private:
    void paintFace();
    int style_ = 0;
    std::uint32_t backColor_ = 0x8000000F;
    bool cancel_ = false;
};

// Horizontal and vertical scroll bars. Values are 16-bit; Min is the left or top end and may lie
// above Max (a vertical bar whose up arrow raises the value has Min > Max).
class ScrollBar : public FormControl {
public:
    enum class Orientation { Horizontal, Vertical };
    ScrollBar(QWidget* parent, const QString& name, Orientation orientation);

    int get_Value() const { return value_; }
    // Between Min and Max (either order), else error 380 and the value is kept; a value beyond
    // 16 bits is error 6. Raises Change once when the value changes.
    void put_Value(int value);
    int get_Min() const { return min_; }
    int get_Max() const { return max_; }
    // A value that the new range leaves outside is moved to the nearer end (raising Change).
    void put_Min(int value);
    void put_Max(int value);
    int get_SmallChange() const { return small_; }
    void put_SmallChange(int value); // 1 .. 32767, else error 380
    int get_LargeChange() const { return large_; }
    void put_LargeChange(int value);
    QScrollBar* bar() const;

    // Raised when the value changes: an arrow or page click, the thumb released, or code.
    std::function<void()> Change;
    // Raised while the thumb is dragged.
    std::function<void()> Scroll;

private:
    void sync();
    void fromBar(int position, bool user);
    std::int16_t value_ = 0;
    std::int16_t min_ = 0;
    std::int16_t max_ = 32767;
    std::int16_t small_ = 1;
    std::int16_t large_ = 1;
    bool syncing_ = false;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(QWidget* parent, const QString& name)
        : ScrollBar(parent, name, Orientation::Horizontal) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(QWidget* parent, const QString& name)
        : ScrollBar(parent, name, Orientation::Vertical) {}
};

// A control array: controls of one kind and name told apart by their Index. The handler given
// to onClick/onChange receives the Index of the control that raised the event.
template <class T> class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    // Creates element `index` (replacing one that exists).
    template <class... Args> T& Load(int index, QWidget* parent, Args&&... args) {
        auto control = std::make_unique<T>(parent, name_, std::forward<Args>(args)...);
        control->setIndex(index);
        T& ref = *control;
        items_[index] = std::move(control);
        return ref;
    }
    void Unload(int index) { items_.erase(index); }
    bool contains(int index) const { return items_.count(index) != 0; }
    // Element `index`; a missing one is error 340 (control array element does not exist).
    T& operator[](int index) const;
    int get_Count() const { return int(items_.size()); }
    int get_LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int get_UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    const std::map<int, std::unique_ptr<T>>& items() const { return items_; }

private:
    QString name_;
    std::map<int, std::unique_ptr<T>> items_;
};

void RaiseControlArrayElementMissing();

template <class T> T& ControlArray<T>::operator[](int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) RaiseControlArrayElementMissing();
    return *it->second;
}

class SimulatedClock;

// Timer: Interval in milliseconds (0 .. 65535; 0 never fires); fires while Enabled. Under a
// SimulatedClock of the thread, timers made while it is installed fire only as it advances.
class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int get_Interval() const { return interval_; }
    void put_Interval(int ms); // outside 0 .. 65535: error 380
    bool get_Enabled() const { return enabled_; }
    void put_Enabled(bool enabled);

    // Raised on each tick.
    std::function<void()> Tick;

private:
    friend class SimulatedClock;
    void update();
    void fire();
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = true;
    SimulatedClock* sim_ = nullptr;
    std::int64_t due_ = -1; // simulated time of the next tick; -1 when not armed
    std::uint64_t armed_ = 0; // arming order, which breaks ties between timers due together
};

// Processes the window messages that are waiting (input, paints, posted events, real timers)
// and returns; a handler may call it to keep the windows live during a long loop.
void DoEvents();

// A clock for tests: while one is installed on a thread, the timers made there fire only from
// advance(), each when its interval has run out, in the order they fall due (ties in the order
// they were armed); Now, Date and TickCount read the simulated time.
class SimulatedClock {
public:
    explicit SimulatedClock(const QDateTime& start, std::uint32_t startTicks = 0);
    ~SimulatedClock();
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;

    // Moves the time on by ms milliseconds, firing every timer tick that falls due meanwhile.
    void advance(std::int64_t ms);
    // Simulated milliseconds since the start.
    std::int64_t elapsed() const { return now_; }
    // Sets the wall clock without moving the timers.
    void setDateTime(const QDateTime& when);
    // Moves the time on without firing timers (what a long handler takes).
    void spend(std::int64_t ms) { now_ += ms; }
    // Called by each DoEvents while the clock is installed (a test counts rounds with it).
    std::function<void()> onDoEvents;

    static SimulatedClock* current();

private:
    friend class Timer;
    friend void DoEvents();
    void attach(Timer* timer);
    void detach(Timer* timer);
    void arm(Timer* timer);
    std::vector<Timer*> timers_;
    std::int64_t now_ = 0;
    QDateTime start_;
    std::uint32_t startTicks_ = 0;
    std::uint64_t nextArm_ = 0;
};

// A top-level form: a dialog window shown modally or modelessly.
class Form {
public:
    // Size of the inner area in twips.
    Form(const QString& caption, int widthTwips, int heightTwips);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The window and the parent of the form's controls.
    QWidget* widget() const;
    QDialog* dialog() const { return dialog_.get(); }

    QString get_Caption() const;
    void put_Caption(const QString& caption);
    // Fixed single border: a fixed size, no minimise or maximise button.
    void setFixedBorder();
    void setFont(const QString& name, double points, bool bold = false);
    // Places the window in the centre of the screen.
    void centre();

    // Shows the form and returns when it is unloaded.
    void ShowModal();
    // Shows the form and returns at once.
    void Show();
    void Hide();
    // Closes the form (a form that is not shown is only closed); Unload is raised once per show.
    void Unload();
    bool isShown() const;

    // Raised when the form closes: Unload, the close box, Escape.
    std::function<void()> UnloadEvent;

private:
    class Window;
    void closed();
    std::unique_ptr<QDialog> dialog_;
    bool open_ = false;
};

} // namespace vgk
