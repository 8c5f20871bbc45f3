/*
 * Wraps Qt widgets as form controls with the properties, events and runtime error numbers of the
 * old forms. Each control owns its widget through FormControl, and positions are in twips unless
 * the parent container's scale mode property says pixels. Handlers started by the user run through
 * RunUserHandler, which catches every exception and reports it. Handlers started by a property set
 * from code run through Raise, so their errors reach that code. A fromCode_ flag set around
 * changes made from code keeps Qt's signals from also running the handler. Forms are parentless
 * QDialogs whose closing runs the Unload handler once per showing.
 */
#include "platform/forms/forms.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/runtime/olecolor.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vgk {

namespace {

// A function-local static, so it exists before any control uses it; it stays empty until
// SetFormErrorHandler sets it, and messages then go to stderr.
std::function<void(const QString&)>& ErrorHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

// Runs a handler raised by code: errors reach the caller.
void Raise(const std::function<void()>& handler) {
    // Nothing is caught here: when a property set from code runs a handler, an error in that
    // handler unwinds into the code that set the property.
    if (handler) handler();
}

// Raises error 6 for values outside -32768..32767. The scroll bar stores its values as
// std::int16_t, so without this check 40000 would wrap to a negative number.
void Check16(int v) {
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        RaiseRuntimeError(6);
}

// Alignment 1 is right and 2 is centre; 0 and any other value give left.
Qt::Alignment HAlign(int alignment) {
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// An empty function sends failure messages to stderr again.
void SetFormErrorHandler(std::function<void(const QString&)> handler) {
    ErrorHandler() = std::move(handler);
}

// Runs a handler started by the user (a click, a change, a tick). Any exception is caught here so
// it never unwinds through Qt's event loop. An AutomationError gives its description, other
// standard exceptions their what() text, and anything else a fixed message.
void RunUserHandler(const std::function<void()>& handler) {
    if (!handler) return;
    QString message;
    try {
        handler();
        return;
    } catch (const AutomationError& e) {
        message = e.description();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // The message goes to the installed handler when there is one, otherwise to stderr.
    if (ErrorHandler())
        ErrorHandler()(message);
    else
        std::fprintf(stderr, "warning: form event handler failed: %s\n", qPrintable(message));
}

// The colour goes through OleTranslateColor, so system colours resolve too; a failed translation
// gives black. Red is the low byte: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF, fully
// opaque.
QColor OleToQColor(std::uint32_t oleColor) {
    std::uint32_t rgb = 0;
    if (!OleTranslateColor(oleColor, &rgb)) rgb = 0;
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

void RaiseControlArrayElementMissing() {
    RaiseRuntimeError(340);
}

// ---- FormControl
// ---------------------------------------------------------------------------------

FormControl::FormControl(QWidget* widget, const QString& name) : widget_(widget), name_(name) {
    // The object name lets the control be found by name. A child added to a parent that is already
    // visible is not shown by Qt on its own, hence show().
    widget->setObjectName(name);
    widget->show();
}

// The control owns its widget; deleting the widget also takes it out of its parent's children.
FormControl::~FormControl() {
    delete widget_.data();
}

namespace {

// A dynamic property on a container widget that holds its scale mode; a container without it is in
// twips.
const char* const ScaleModeKey = "vgkScaleMode";

// A control's units follow its parent's scale mode; a null widget or a null parent counts as
// twips.
bool InPixels(const QWidget* w) {
    return w && GetScaleMode(w->parentWidget()) == vbPixels;
}

} // namespace

// Only twips and pixels are accepted; any other mode raises 380 and leaves the property as it was.
void SetScaleMode(QWidget* container, int mode) {
    if (mode != vbTwips && mode != vbPixels) RaiseRuntimeError(380);
    container->setProperty(ScaleModeKey, mode);
}

int GetScaleMode(const QWidget* container) {
    if (!container) return vbTwips;
    const QVariant v = container->property(ScaleModeKey);
    return v.isValid() ? v.toInt() : vbTwips;
}

// A negative width or height keeps the current size, while left and top are always applied,
// negative or not. In twips every value passes through TwipsToPixels.
void FormControl::Move(int left, int top, int width, int height) {
    const bool pixels = InPixels(widget_);
    auto toPixels = [pixels](int v) { return pixels ? v : TwipsToPixels(v); };
    const int w = width < 0 ? widget_->width() : toPixels(width);
    const int h = height < 0 ? widget_->height() : toPixels(height);
    widget_->setGeometry(toPixels(left), toPixels(top), w, h);
}

// The getters read the widget's pixel geometry and convert it to twips unless the parent is in
// pixels.
int FormControl::get_Left() const {
    return InPixels(widget_) ? widget_->x() : PixelsToTwips(widget_->x());
}
int FormControl::get_Top() const {
    return InPixels(widget_) ? widget_->y() : PixelsToTwips(widget_->y());
}
int FormControl::get_Width() const {
    return InPixels(widget_) ? widget_->width() : PixelsToTwips(widget_->width());
}
int FormControl::get_Height() const {
    return InPixels(widget_) ? widget_->height() : PixelsToTwips(widget_->height());
}
bool FormControl::get_Enabled() const {
    return widget_->isEnabled();
}
void FormControl::put_Enabled(bool enabled) {
    widget_->setEnabled(enabled);
}
// isHidden reports only this widget's own hidden state, so a control left visible on a form that
// is not shown still reads True.
bool FormControl::get_Visible() const {
    return !widget_->isHidden();
}
void FormControl::put_Visible(bool visible) {
    widget_->setVisible(visible);
}
QString FormControl::get_ToolTipText() const {
    return widget_->toolTip();
}
void FormControl::put_ToolTipText(const QString& text) {
    widget_->setToolTip(text);
}

// Replaces the widget's whole font, so any attribute not passed here, such as strike-out, is
// reset.
void FormControl::setFont(const QString& name, double points, bool bold, bool italic,
                          bool underline) {
    QFont f(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    widget_->setFont(f);
}

void FormControl::setFont(const StdFont& font) {
    widget_->setFont(font.toQFont());
}
QFont FormControl::qfont() const {
    return widget_->font();
}

// Sets the same colour for the text roles that labels, edits and buttons use, in both active and
// inactive windows, so the colour holds whether or not the form has focus.
void FormControl::put_ForeColor(std::uint32_t oleColor) {
    QPalette p = widget_->palette();
    const QColor c = OleToQColor(oleColor);
    // A disabled control writes in the system's grey text, whatever its own colour.
    const QColor grey = OleToQColor(vbGrayText);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
        p.setColor(QPalette::Disabled, role, grey);
    }
    widget_->setPalette(p);
}

void FormControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

// ---- Label
// ---------------------------------------------------------------------------------------

class Label::View : public QLabel {
public:
    // Forwards mouse releases and double clicks to the owner's Click and DblClick handlers, and
    // refits the owner when the font changes.
    explicit View(QWidget* parent, Label* owner) : QLabel(parent), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        // Click runs only when the left button is released inside the label, so pressing and then
        // dragging off the label before releasing gives no Click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            RunUserHandler(owner_->Click);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QLabel::mouseDoubleClickEvent(e);
        RunUserHandler(owner_->DblClick);
    }
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        // A new font changes the size hint, so an auto-sized label resizes to match it.
        if (e->type() == QEvent::FontChange) owner_->fit();
    }

private:
    Label* owner_;
};

// Plain text, so a caption containing '<' is shown as written rather than as markup.
Label::Label(QWidget* parent, const QString& name, const QString& caption)
    : FormControl(new View(parent, this), name) {
    label()->setText(caption);
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}
QString Label::get_Caption() const {
    return label()->text();
}
void Label::put_Caption(const QString& caption) {
    label()->setText(caption);
    // The label refits after the text changes, but only when AutoSize is on.
    fit();
}
void Label::put_Alignment(int alignment) {
    // Vertical alignment stays at the top whatever the horizontal choice.
    label()->setAlignment(HAlign(alignment) | Qt::AlignTop);
}
void Label::put_BorderStyle(int style) {
    // Border style 1 is a sunken panel; any other value gives no frame.
    label()->setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}
void Label::put_BackColor(std::uint32_t oleColor) {
    QPalette p = label()->palette();
    p.setColor(QPalette::Window, OleToQColor(oleColor));
    label()->setPalette(p);
}
void Label::put_BackStyle(int style) {
    // With auto-fill on (back style 1) the Window colour set by put_BackColor is painted; with it
    // off the parent shows through the label.
    label()->setAutoFillBackground(style == 1);
}
void Label::put_AutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fit();
}
void Label::put_WordWrap(bool wrap) {
    label()->setWordWrap(wrap);
}
void Label::setHandCursor() {
    label()->setCursor(Qt::PointingHandCursor);
}
// Does nothing while AutoSize is off. Otherwise it resizes to the size hint and keeps the top-left
// corner where it is.
void Label::fit() {
    if (autoSize_ && widget()) label()->resize(label()->sizeHint());
}

// ---- Frame
// ---------------------------------------------------------------------------------------

namespace {
// The caption begins this far from the frame's left edge; the top line stops short of it and
// starts again after it by the gap.
constexpr int kCaptionLeft = 8;
// For example, with a caption 40 pixels wide the text spans x 8..47, so the top line stops at x 6
// and starts again at x 49.
constexpr int kCaptionGap = 2;
// Measuring and drawing the caption use the same flags, so the measured rectangle fits the drawn
// text; TextShowMnemonic shows a '&' as an underlined letter.
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
} // namespace

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

// The top edge runs through the middle of the caption's first line of text.
int FrameBox::captionLineY() const {
    return fontMetrics().height() / 2;
}

QRect FrameBox::captionRect() const {
    // An empty title gives an empty rectangle, and the top line is then drawn unbroken.
    if (title().isEmpty()) return {};
    const QSize size = fontMetrics().size(kCaptionFlags, title());
    return {kCaptionLeft, 0, size.width(), std::max(size.height(), fontMetrics().height())};
}

// Paints the frame itself instead of leaving it to the style: an etched border, with the caption
// breaking the top line.
void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = captionLineY();
    const int right = width() - 1, bottom = height() - 1;
    const QRect caption = captionRect();
    // The etched edge: a dark rectangle with a light one a pixel to the right and below.
    const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    auto edge = [&](const QColor& c, int x0, int y0, int x1, int y1) {
        p.setPen(c);
        if (caption.isEmpty()) {
            p.drawLine(x0, y0, x1, y0);
        } else {
            // The left piece of the top line stops the gap before the caption. min() keeps the
            // piece within the frame when the caption starts past its right edge, and the right
            // piece is drawn only if some line remains after the caption.
            p.drawLine(x0, y0, std::min(x1, caption.left() - kCaptionGap), y0);
            if (caption.right() + kCaptionGap < x1)
                p.drawLine(caption.right() + kCaptionGap, y0, x1, y0);
        }
        p.drawLine(x0, y0, x0, y1);
        p.drawLine(x0, y1, x1, y1);
        p.drawLine(x1, y0, x1, y1);
    };
    // On a frame 100 wide, the dark rectangle spans x 0..98 and the light one x 1..99. The
    // one-pixel offset makes the two interleave into a groove.
    edge(dark, 0, top, right - 1, bottom - 1);
    edge(light, 1, top + 1, right, bottom);
    if (!caption.isEmpty())
        style()->drawItemText(&p, caption, kCaptionFlags, palette(), isEnabled(), title(),
                              QPalette::WindowText);
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption)
    : FormControl(new FrameBox(caption, parent), name) {}

FrameBox* Frame::box() const {
    return static_cast<FrameBox*>(widget());
}
QString Frame::get_Caption() const {
    return box()->title();
}
void Frame::put_Caption(const QString& caption) {
    box()->setTitle(caption);
}

// ---- PictureBox
// ----------------------------------------------------------------------------------

class PictureBox::View : public QFrame {
public:
    // Paints the owner's picture_ over the frame, either at the top-left of the contents or scaled
    // to fill the contents rectangle when stretch is set.
    View(QWidget* parent, PictureBox* owner) : QFrame(parent), owner_(owner) {}
    bool stretch = false;

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        const QRect r = contentsRect();
        // Without a picture only the frame and background are painted.
        if (owner_->picture_.isNull()) return;
        if (stretch)
            p.drawImage(r, owner_->picture_);
        else
            p.drawImage(r.topLeft(), owner_->picture_);
    }

private:
    PictureBox* owner_;
};

PictureBox::PictureBox(QWidget* parent, const QString& name)
    : FormControl(new View(parent, this), name) {}

void PictureBox::setPicture(const QImage& picture) {
    // update() schedules a repaint, which then draws the new picture.
    picture_ = picture;
    widget()->update();
}
void PictureBox::put_Stretch(bool stretch) {
    static_cast<View*>(widget())->stretch = stretch;
    widget()->update();
}
void PictureBox::put_BorderStyle(int style) {
    static_cast<View*>(widget())->setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken)
                                                           : QFrame::NoFrame);
}
void PictureBox::put_BackColor(std::uint32_t oleColor) {
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, OleToQColor(oleColor));
    widget()->setPalette(p);
    // Setting a back colour also turns auto-fill on, so the colour shows without a separate back
    // style.
    widget()->setAutoFillBackground(true);
}

// ---- TextBox
// -------------------------------------------------------------------------------------

namespace {
// A multi-line box is a QPlainTextEdit whose two scroll bars always show; a single-line box is a
// QLineEdit.
QWidget* MakeTextWidget(QWidget* parent, bool multiLine) {
    if (multiLine) {
        auto* e = new QPlainTextEdit(parent);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return e;
    }
    return new QLineEdit(parent);
}
// Qt keeps this margin inside a line edit's contents on either side, besides the text margins.
constexpr int kLineEditMargin = 2;
} // namespace

// Works out where a QLineEdit places its text. It starts from the style's contents rectangle for a
// sunken (and possibly read-only) frame, then removes the text margins and a further 2 pixels on
// each side.
QRect TextBox::TextRect(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins())
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

// Exactly one of line_ and multi_ is set, and get_Text and the setters branch on which one. Typing
// runs Change through RunUserHandler.
TextBox::TextBox(QWidget* parent, const QString& name, bool multiLine)
    : FormControl(MakeTextWidget(parent, multiLine), name) {
    if (multiLine) {
        multi_ = static_cast<QPlainTextEdit*>(widget());
        QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
            if (!fromCode_) RunUserHandler(Change);
        });
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
            if (!fromCode_) RunUserHandler(Change);
        });
    }
}

QString TextBox::get_Text() const {
    return line_ ? line_->text() : multi_->toPlainText();
}

void TextBox::put_Text(const QString& text) {
    // Setting the same text again does nothing and runs no Change.
    if (text == get_Text()) return;
    // fromCode_ keeps the textChanged signal from running Change, so Change runs exactly once,
    // through Raise, and its errors reach the code that set the text.
    fromCode_ = true;
    // A text set from code shows from its first character, the caret at the start, as the old
    // edit boxes do: a box narrower than its text keeps "-1000"'s minus in sight.
    if (line_) {
        line_->setText(text);
        line_->setCursorPosition(0);
    } else {
        multi_->setPlainText(text);
        multi_->moveCursor(QTextCursor::Start);
    }
    fromCode_ = false;
    Raise(Change);
}

void TextBox::put_Alignment(int alignment) {
    // Alignment applies only to single-line boxes; a multi-line box ignores it.
    if (line_) line_->setAlignment(HAlign(alignment) | Qt::AlignVCenter);
}

void TextBox::put_Locked(bool locked) {
    if (line_)
        line_->setReadOnly(locked);
    else
        multi_->setReadOnly(locked);
}

// ---- ComboBox
// ------------------------------------------------------------------------------------

namespace {

// The old forms' drop-down list: a 2-pixel border, the narrow drop-down button (17 pixels, the
// width of a scroll bar's arrow) inside it at the right, and the text in all that is left.
constexpr int kComboBorder = 2;
// For a box 121 pixels wide, the text field spans x 2..101 (121 - 4 - 17 = 100 wide) and the
// button spans x 102..118.
constexpr int kComboButton = 17;

// The narrowest the face draws an entry to show it whole in the text area.
constexpr qreal kComboNarrowest = 0.7;

// Gives the horizontal scale that fits the text into room pixels, never below 0.7. A 130-pixel
// entry in a 100-pixel area gives about 0.77. A 200-pixel entry gets 0.7 and the clip cuts it off.
// An empty entry gives 1.
qreal TextScaleFor(const QFontMetrics& metrics, int room, const QString& text) {
    const int need = metrics.horizontalAdvance(text);
    if (need <= room || need <= 0) return 1;
    return std::max(kComboNarrowest, qreal(room) / need);
}

// The look of every ComboBox: the base style draws it, with the button and the text placed as
// above; an entry wider than the text area is drawn narrowed to fit it (Chinese entries of the
// narrow lists need more than the width left beside the button).
class ComboStyle : public QProxyStyle {
public:
    // Only the combo box's arrow, text field and frame are placed here; visualRect mirrors the
    // first two for right-to-left layouts. Every other part, and every other control, comes from
    // the base style.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_ComboBox) {
            const QRect r = option->rect;
            const int inner = r.height() - 2 * kComboBorder;
            switch (part) {
            case SC_ComboBoxArrow:
                return visualRect(option->direction, r,
                                  QRect(r.right() - kComboBorder - kComboButton + 1,
                                        r.top() + kComboBorder, kComboButton, inner));
            case SC_ComboBoxEditField:
                return visualRect(option->direction, r,
                                  QRect(r.left() + kComboBorder, r.top() + kComboBorder,
                                        r.width() - 2 * kComboBorder - kComboButton, inner));
            case SC_ComboBoxFrame:
                return r;
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        // Only the label of a non-editable combo box is drawn here; everything else goes to the
        // base style.
        if (element != CE_ComboBoxLabel || !box || box->editable) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect text = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
        painter->save();
        painter->setClipRect(text);
        const qreal scale = TextScaleFor(box->fontMetrics, text.width(), box->currentText);
        QRect laid = text;
        // The scale shrinks the widened laid rectangle back to the text area: a 100-pixel area at
        // scale 0.8 lays the text out 125 pixels wide, and 125 × 0.8 = 100.
        if (scale < 1) {
            // Narrowed about the text area's leading edge, so that a long entry shows whole.
            const int edge = box->direction == Qt::RightToLeft ? text.right() + 1 : text.left();
            painter->translate(edge, 0);
            painter->scale(scale, 1);
            painter->translate(-edge, 0);
            laid.setWidth(int(std::ceil(text.width() / scale)));
            // In right-to-left layouts the widened rectangle keeps its right edge on the area's
            // right edge, so the text stays anchored to the leading side.
            if (box->direction == Qt::RightToLeft) laid.moveRight(text.right());
        }
        drawItemText(
            painter, laid, int(visualAlignment(box->direction, Qt::AlignLeft | Qt::AlignVCenter)),
            box->palette, box->state & State_Enabled, box->currentText, QPalette::ButtonText);
        painter->restore();
    }
};

// One ComboStyle is shared by all combo boxes and owned by the application, so it is deleted when
// the application ends. The QPointer is null after that, and a later call makes a new style.
QStyle* TheComboStyle() {
    static QPointer<ComboStyle> style;
    if (!style) {
        style = new ComboStyle;
        style->setParent(QCoreApplication::instance()); // ends with the application
    }
    return style;
}

} // namespace

// Asks the combo box's own style, which is ComboStyle for every ComboBox, so the result is the
// same text area drawControl clips to.
QRect ComboBox::TextRect(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
}

qreal ComboBox::TextScale(const QComboBox* combo, const QString& text) {
    return TextScaleFor(combo->fontMetrics(), TextRect(combo).width(), text);
}

ComboBox::ComboBox(QWidget* parent, const QString& name)
    : FormControl(new QComboBox(parent), name) {
    combo()->setStyle(TheComboStyle());
    combo()->setEditable(false);
    // A new list starts with nothing selected.
    combo()->setCurrentIndex(-1);
    // activated is emitted only when the user picks an entry, so Click runs for user choices;
    // setting ListIndex from code runs Click through Raise instead.
    QObject::connect(combo(), &QComboBox::activated, combo(), [this](int) {
        if (!fromCode_) RunUserHandler(Click);
    });
}

QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBox::Clear() {
    fromCode_ = true;
    combo()->clear();
    fromCode_ = false;
}

void ComboBox::AddItem(const QString& item, int index) {
    // An index of -1 or equal to the count appends the item; any other value outside 0..count
    // raises 5.
    if (index < -1 || index > combo()->count()) RaiseRuntimeError(5);
    fromCode_ = true;
    const int selected = combo()->currentIndex();
    combo()->insertItem(index < 0 ? combo()->count() : index, item);
    // Adding never selects an item.
    combo()->setCurrentIndex(selected < 0                        ? -1
                             : (index >= 0 && index <= selected) ? selected + 1
                                                                 : selected);
    fromCode_ = false;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= combo()->count()) RaiseRuntimeError(5);
    fromCode_ = true;
    // Removing the selected item lets Qt move the selection, but no Click runs.
    combo()->removeItem(index);
    fromCode_ = false;
}

int ComboBox::get_ListCount() const {
    return combo()->count();
}
// An index out of range gives an empty string.
QString ComboBox::List(int index) const {
    return combo()->itemText(index);
}
int ComboBox::get_ListIndex() const {
    return combo()->currentIndex();
}

void ComboBox::put_ListIndex(int index) {
    if (index < -1 || index >= combo()->count()) RaiseRuntimeError(380);
    fromCode_ = true;
    combo()->setCurrentIndex(index);
    fromCode_ = false;
    // Unlike ListBox, setting the index it already has still runs Click.
    Raise(Click);
}

QString ComboBox::get_Text() const {
    return combo()->currentText();
}

// ---- ListBox
// -------------------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent, const QString& name)
    : FormControl(new QListWidget(parent), name) {
    // currentRowChanged is emitted for keyboard moves as well as mouse clicks, so both run Click;
    // changes made from code are filtered out by fromCode_.
    list()->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list(), &QListWidget::currentRowChanged, list(), [this](int) {
        if (!fromCode_) RunUserHandler(Click);
    });
    QObject::connect(list(), &QListWidget::itemDoubleClicked, list(),
                     [this](QListWidgetItem*) { RunUserHandler(DblClick); });
}

QListWidget* ListBox::list() const {
    return static_cast<QListWidget*>(widget());
}

void ListBox::Clear() {
    fromCode_ = true;
    list()->clear();
    // After a clear no row is current, so ListIndex reads -1.
    list()->setCurrentRow(-1);
    fromCode_ = false;
}

void ListBox::AddItem(const QString& item, int index) {
    if (index < -1 || index > list()->count()) RaiseRuntimeError(5);
    fromCode_ = true;
    list()->insertItem(index < 0 ? list()->count() : index, item);
    fromCode_ = false;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= list()->count()) RaiseRuntimeError(5);
    fromCode_ = true;
    // takeItem hands the item to the caller, so it is deleted here.
    delete list()->takeItem(index);
    fromCode_ = false;
}

int ListBox::get_ListCount() const {
    return list()->count();
}
QString ListBox::List(int index) const {
    const QListWidgetItem* item = list()->item(index);
    return item ? item->text() : QString();
}
int ListBox::get_ListIndex() const {
    return list()->currentRow();
}

void ListBox::put_ListIndex(int index) {
    if (index < -1 || index >= list()->count()) RaiseRuntimeError(380);
    // Setting the current index again does nothing and runs no Click.
    if (index == list()->currentRow()) return;
    fromCode_ = true;
    list()->setCurrentRow(index);
    // Moving to row -1 is followed by clearSelection, so no row stays highlighted.
    if (index < 0) list()->clearSelection();
    fromCode_ = false;
    Raise(Click);
}

QString ListBox::get_Text() const {
    // With nothing selected the index is -1, List finds no item, and the text is empty.
    return List(get_ListIndex());
}

// ---- CheckBox
// ------------------------------------------------------------------------------------

class CheckBox::View : public QCheckBox {
public:
    View(QWidget* parent, CheckBox* owner) : QCheckBox(parent), owner_(owner) {}

protected:
    // A click turns a checked box off and any other box on; it never greys a box.
    void nextCheckState() override {
        // Replaces QCheckBox's own cycle: 1 becomes 0, and 0 or 2 becomes 1. show() then gives the
        // widget the matching state.
        owner_->value_ = owner_->value_ == 1 ? 0 : 1;
        owner_->show();
    }

private:
    CheckBox* owner_;
};

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : FormControl(new View(parent, this), name) {
    box()->setText(caption);
    // QAbstractButton calls nextCheckState before it emits clicked, so the handler already sees
    // the new value.
    QObject::connect(box(), &QCheckBox::clicked, box(), [this] { RunUserHandler(Click); });
}

QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}
QString CheckBox::get_Caption() const {
    return box()->text();
}
void CheckBox::put_Caption(const QString& caption) {
    box()->setText(caption);
}

void CheckBox::show() {
    // The box is tristate only while the value is 2. A user click therefore cannot produce the
    // grey state, but code can set it.
    box()->setTristate(value_ == 2);
    box()->setCheckState(value_ == 2   ? Qt::PartiallyChecked
                         : value_ == 1 ? Qt::Checked
                                       : Qt::Unchecked);
}

void CheckBox::put_Value(int value) {
    if (value < 0 || value > 2) RaiseRuntimeError(380);
    if (value == value_) return;
    value_ = value;
    show();
    // Setting a different value runs Click, as a user click does; the same value runs nothing.
    Raise(Click);
}

// ---- OptionButton
// --------------------------------------------------------------------------------

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : FormControl(new QRadioButton(caption, parent), name) {
    QObject::connect(button(), &QRadioButton::clicked, button(), [this] {
        if (!fromCode_) RunUserHandler(Click);
    });
}

QRadioButton* OptionButton::button() const {
    return static_cast<QRadioButton*>(widget());
}
QString OptionButton::get_Caption() const {
    return button()->text();
}
void OptionButton::put_Caption(const QString& caption) {
    button()->setText(caption);
}
bool OptionButton::get_Value() const {
    return button()->isChecked();
}

void OptionButton::put_Value(bool value) {
    fromCode_ = true;
    if (!value) {
        // An exclusive button cannot be turned off directly.
        button()->setAutoExclusive(false);
        button()->setChecked(false);
        button()->setAutoExclusive(true);
    } else {
        button()->setChecked(true);
    }
    fromCode_ = false;
    // Only turning the button on runs Click.
    if (value) Raise(Click);
}

// ---- CommandButton
// -------------------------------------------------------------------------------

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : FormControl(new QPushButton(caption, parent), name) {
    // With autoDefault off, focus does not make the button the default one; only put_Default does.
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { RunUserHandler(Click); });
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}
QString CommandButton::get_Caption() const {
    return button()->text();
}
void CommandButton::put_Caption(const QString& caption) {
    button()->setText(caption);
}

void CommandButton::put_Style(int style) {
    // Any style other than 1 counts as 0.
    style_ = style == 1 ? 1 : 0;
    paintFace();
}

void CommandButton::put_BackColor(std::uint32_t oleColor) {
    backColor_ = oleColor;
    paintFace();
}

// Style 0 clears the style sheet so the native look returns. The back colour shows only on a style
// 1 button; it is kept in backColor_ so it applies once the style changes.
void CommandButton::paintFace() {
    if (style_ != 1) {
        button()->setStyleSheet(QString());
        return;
    }
    // A graphical button shows its colour as its face.
    button()->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 2px outset "
                       "#a0a0a0; } QPushButton:pressed { border-style: inset; }")
            .arg(OleToQColor(backColor_).name()));
}

void CommandButton::put_Default(bool isDefault) {
    button()->setDefault(isDefault);
    button()->setAutoDefault(isDefault);
}

void CommandButton::put_Cancel(bool isCancel) {
    cancel_ = isCancel;
    // Form::Window reads this dynamic property when Escape is pressed.
    button()->setProperty("vgkCancel", isCancel);
}

void CommandButton::put_Value(bool value) {
    // Setting Value to True clicks the button from code through Raise; False does nothing.
    if (value) Raise(Click);
}

// ---- ScrollBar
// -----------------------------------------------------------------------------------
//
// The Qt bar runs from 0 (the Min end: left or top) to |Max - Min|; the value is
// Min + position, or Min - position when Min lies above Max.

ScrollBar::ScrollBar(QWidget* parent, const QString& name, Orientation orientation)
    : FormControl(
          new QScrollBar(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                         parent),
          name) {
    // With tracking off, valueChanged fires only when the thumb is released, so Change runs then,
    // while sliderMoved runs Scroll during the drag.
    bar()->setTracking(false); // Change when the thumb is released; Scroll while it moves
    sync();
    QObject::connect(bar(), &QScrollBar::valueChanged, bar(), [this](int position) {
        // syncing_ filters out the valueChanged emitted when sync() moves the bar itself.
        if (!syncing_) fromBar(position, true);
    });
    QObject::connect(bar(), &QScrollBar::sliderMoved, bar(),
                     [this](int) { RunUserHandler(Scroll); });
}

QScrollBar* ScrollBar::bar() const {
    return static_cast<QScrollBar*>(widget());
}

// Pushes the stored values into the Qt bar. For example, Min 10, Max 0 and Value 3 give range
// 0..10 and position |3 - 10| = 7.
void ScrollBar::sync() {
    syncing_ = true;
    bar()->setRange(0, std::abs(int(max_) - int(min_)));
    bar()->setSingleStep(small_);
    bar()->setPageStep(large_);
    bar()->setValue(std::abs(int(value_) - int(min_)));
    syncing_ = false;
}

void ScrollBar::fromBar(int position, bool user) {
    // With Min 100 and Max 0, position 30 gives 100 - 30 = 70.
    const int v = max_ >= min_ ? min_ + position : min_ - position;
    if (v == value_) return;
    value_ = std::int16_t(v);
    // Changes from the user run through RunUserHandler; changes from code run through Raise.
    if (user)
        RunUserHandler(Change);
    else
        Raise(Change);
}

void ScrollBar::put_Value(int value) {
    Check16(value);
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Value must lie between Min and Max, whichever of the two is larger.
    if (value < lo || value > hi) RaiseRuntimeError(380);
    if (value == value_) return;
    value_ = std::int16_t(value);
    sync();
    Raise(Change);
}

void ScrollBar::put_Min(int value) {
    Check16(value);
    min_ = std::int16_t(value);
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const int old = value_;
    // Changing Min clamps Value into the new range. Change runs only if the value moved: with Min
    // 0, Max 100 and Value 5, setting Min to 10 makes Value 10 and runs Change.
    value_ = std::int16_t(std::clamp<int>(value_, lo, hi));
    sync();
    if (value_ != old) Raise(Change);
}

void ScrollBar::put_Max(int value) {
    Check16(value);
    max_ = std::int16_t(value);
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const int old = value_;
    value_ = std::int16_t(std::clamp<int>(value_, lo, hi));
    sync();
    if (value_ != old) Raise(Change);
}

void ScrollBar::put_SmallChange(int value) {
    // The step must be 1..32767; anything else raises 380.
    if (value < 1 || value > 32767) RaiseRuntimeError(380);
    small_ = std::int16_t(value);
    sync();
}

void ScrollBar::put_LargeChange(int value) {
    if (value < 1 || value > 32767) RaiseRuntimeError(380);
    large_ = std::int16_t(value);
    sync();
}

// ---- Timer
// ---------------------------------------------------------------------------------------

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { fire(); });
    // A timer made while a simulated clock is current registers with it. update() then uses sim_,
    // whenever it is set, instead of the QTimer.
    if (SimulatedClock* clock = SimulatedClock::current()) clock->attach(this);
}

Timer::~Timer() {
    // Detaches from the simulated clock so it cannot tick a timer that is gone.
    if (sim_) sim_->detach(this);
}

void Timer::fire() {
    // A copy: the handler may destroy the timer (its form unloaded from the tick).
    const std::function<void()> tick = Tick;
    RunUserHandler(tick);
}

// The interval must be 0..65535 milliseconds; 0 keeps the timer from firing.
void Timer::put_Interval(int ms) {
    if (ms < 0 || ms > 65535) RaiseRuntimeError(380);
    interval_ = ms;
    update();
}

void Timer::put_Enabled(bool enabled) {
    enabled_ = enabled;
    update();
}

// The timer runs only while enabled with an interval above 0. With a simulated clock, a due_ of -1
// marks it as not due. QTimer::start restarts the count from now.
void Timer::update() {
    if (sim_) {
        if (enabled_ && interval_ > 0)
            sim_->arm(this);
        else
            due_ = -1;
        return;
    }
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

// ---- Form
// ----------------------------------------------------------------------------------------

class Form::Window : public QDialog {
public:
    // No parent, so each form is its own top-level window.
    explicit Window(Form* owner) : QDialog(nullptr), owner_(owner) {}

protected:
    // Both done() and a close event call closed(); the open_ check makes a repeated call do
    // nothing.
    void done(int r) override {
        QDialog::done(r);
        owner_->closed();
    }
    void closeEvent(QCloseEvent* e) override {
        QDialog::closeEvent(e);
        owner_->closed();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Escape presses the form's cancel button, when it has one; otherwise it is ignored,
        // as on the old forms.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            // The first enabled button marked as the cancel button is clicked. Without such a
            // button Escape is swallowed, so the dialog's default handling never rejects and
            // closes the form.
            for (QPushButton* b : findChildren<QPushButton*>())
                if (b->property("vgkCancel").toBool() && b->isEnabled()) {
                    b->click();
                    return;
                }
            return;
        }
        QDialog::keyPressEvent(e);
    }

private:
    Form* owner_;
};

Form::Form(const QString& caption, int widthTwips, int heightTwips)
    : dialog_(std::make_unique<Window>(this)) {
    dialog_->setWindowTitle(caption);
    // The size is given in twips and converted to pixels.
    dialog_->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

Form::~Form() {
    // Destroy the children while the form object still exists.
    UnloadEvent = nullptr;
    dialog_.reset();
}

QWidget* Form::widget() const {
    return dialog_.get();
}
QString Form::get_Caption() const {
    return dialog_->windowTitle();
}
void Form::put_Caption(const QString& caption) {
    dialog_->setWindowTitle(caption);
}

// Fixes the size the form has now, so it belongs after the final resize. setWindowFlags hides a
// window that is visible, so it belongs before the form is shown.
void Form::setFixedBorder() {
    dialog_->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    dialog_->setFixedSize(dialog_->size());
}

void Form::setFont(const QString& name, double points, bool bold) {
    QFont f(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    dialog_->setFont(f);
}

// Centres the whole window, frame included, on the primary screen's available area; without a
// screen the form stays where it is.
void Form::centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect r = dialog_->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    dialog_->move(r.topLeft());
}

// open_ is set before exec(), which blocks until the dialog closes, so that closing runs the
// Unload handler.
void Form::ShowModal() {
    open_ = true;
    dialog_->setModal(true);
    dialog_->exec();
}

void Form::Show() {
    open_ = true;
    dialog_->setModal(false);
    dialog_->show();
}

void Form::Hide() {
    dialog_->hide();
}

// A visible form closes through done(), which calls closed(). A hidden form calls closed()
// directly, so a form that was shown, then hidden, then unloaded still runs its Unload handler.
void Form::Unload() {
    if (dialog_->isVisible())
        dialog_->done(QDialog::Accepted);
    else
        closed();
}

bool Form::isShown() const {
    return dialog_->isVisible();
}

// open_ is set by Show and ShowModal and cleared here, so the Unload handler runs once per
// showing; a form never shown runs none.
void Form::closed() {
    if (!open_) return;
    open_ = false;
    RunUserHandler(UnloadEvent);
}

} // namespace vgk
