// ControlWidget under the offscreen platform: hosting, painting, resizing, mouse and keys with
// the old codes, pointers, focus, ambient values, saving and loading, and handler errors.
#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/bag_text.h"
#include "platform/control/constants.h"
#include "platform/control/create_object.h"
#include "platform/control/property_bag.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/host/input_codes.h"
#include "platform/surface/surface.h"

#include "tests/support/probes.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vgk;

namespace {

// A control that paints itself red on Resize and logs every handler with its arguments.
class Recorder : public UserControl {
public:
    // 120 by 80 is the design-time size that an unsized ControlWidget adopts, as the first test
    // checks.
    Recorder() : UserControl(120, 80) {}

    // An empty table: the control exposes nothing by name, so the tests reach its fields directly.
    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table;
        return table;
    }

    void Initialize() override { log << "Initialize"; }
    void InitProperties() override { log << "InitProperties"; }
    void ReadProperties(PropertyBag& bag) override {
        log << "ReadProperties";
        // The second argument is the default, so a bag without Value leaves value at 0.
        value = bag.ReadProperty("Value", 0).toLong();
    }
    // Counterpart of ReadProperties. The save test later finds the line "Value = Long 42" in the
    // written file.
    void WriteProperties(PropertyBag& bag) override { bag.WriteProperty("Value", value, 0); }
    // Each Resize refills the whole image with red at the new pixel size and calls Refresh. The
    // paint test can therefore sample a pixel near any corner after resizing. The logged
    // ScaleWidth and ScaleHeight equal the widget's pixel size in these tests, such as 120x80.
    void Resize() override {
        log << QStringLiteral("Resize %1x%2").arg(ScaleWidth()).arg(ScaleHeight());
        QPainter p(&Image().image());
        p.fillRect(0, 0, widthPixels(), heightPixels(), QColor(255, 0, 0));
        Refresh();
    }
    void Click() override { log << "Click"; }
    void DblClick() override { log << "DblClick"; }
    // Key handlers receive the codes by reference; this control only logs them.
    void KeyDown(std::int16_t& k, std::int16_t& s) override {
        log << QStringLiteral("KeyDown %1 %2").arg(k).arg(s);
    }
    void KeyPress(std::int16_t& a) override { log << QStringLiteral("KeyPress %1").arg(a); }
    void KeyUp(std::int16_t& k, std::int16_t& s) override {
        log << QStringLiteral("KeyUp %1 %2").arg(k).arg(s);
    }
    void MouseDown(std::int16_t b, std::int16_t s, float x, float y) override {
        log << QStringLiteral("MouseDown %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
        // When failMouse is set, MouseDown raises runtime error 5 after logging. The handler-error
        // test checks that the widget reports it and still delivers the later release and Click.
        if (failMouse) RaiseRuntimeError(5);
    }
    void MouseMove(std::int16_t b, std::int16_t s, float x, float y) override {
        log << QStringLiteral("MouseMove %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    }
    void MouseUp(std::int16_t b, std::int16_t s, float x, float y) override {
        log << QStringLiteral("MouseUp %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    }
    void GotFocus() override { log << "GotFocus"; }
    void LostFocus() override { log << "LostFocus"; }
    void AmbientChanged(const QString& name) override { log << "AmbientChanged " + name; }
    void Terminate() override {
        // terminated points at a test's flag, so the test can see when Terminate runs after the
        // last owner lets go.
        if (terminated) *terminated = true;
    }

    QStringList log;
    std::int32_t value = 0;
    bool failMouse = false;
    bool* terminated = nullptr;
};

// Fixture that hosts a fresh Recorder and then clears its log. Each test sees only the events it
// causes, not Initialize, InitProperties or the first Resize.
struct Hosted {
    ControlWidget widget;
    std::shared_ptr<Recorder> control = NewControl<Recorder>();
    Hosted() {
        EXPECT_TRUE(widget.setControl(control));
        control->log.clear();
    }
};

// Sends a synthetic mouse event straight to the widget. button is the one that changed, and
// buttons is the set held after the event, as QMouseEvent expects. The global position comes from
// mapToGlobal.
void Mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
           QPointF pos, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, buttons, mods);
    QApplication::sendEvent(&w, &e);
}

// Sends a key event directly to the widget. text and autoRepeat let tests mimic character keys and
// the repeats of a held key.
void Key(QWidget& w, QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
         const QString& text = {}, bool autoRepeat = false) {
    QKeyEvent e(type, key, mods, text, autoRepeat);
    QApplication::sendEvent(&w, &e);
}

} // namespace

TEST(ControlWidget, HostsATypedControlInTheOldOrder) {
    ControlWidget w;
    auto c = NewControl<Recorder>();
    ASSERT_TRUE(w.setControl(c));
    // An unsized widget takes the control's design-time size.
    EXPECT_EQ(w.size(), QSize(120, 80));
    EXPECT_EQ(c->log, (QStringList{"Initialize", "InitProperties", "Resize 120x80"}));
    EXPECT_NE(c->site(), nullptr);
    // A freshly hosted control runs in user mode and gets a display name from the widget.
    EXPECT_TRUE(c->Ambient().get_UserMode());
    EXPECT_EQ(c->Ambient().get_DisplayName(), "Object1");

    // A widget sized by its owner gives the control its size; a saved bag is read.
    ControlWidget sized;
    sized.resize(150, 90);
    PropertyBag bag;
    bag.WriteProperty("Value", 12, 0);
    auto d = NewControl<Recorder>();
    // With a bag, ReadProperties runs instead of InitProperties. Resize reports the owner's 150 by
    // 90 instead of the design size.
    ASSERT_TRUE(sized.setControl(d, &bag));
    EXPECT_EQ(d->log, (QStringList{"Initialize", "ReadProperties", "Resize 150x90"}));
    EXPECT_EQ(d->value, 12);

    // Releasing the widget's hold ends the control when nobody else holds it.
    bool terminated = false;
    d->terminated = &terminated;
    // Dropping the test's own pointer leaves the widget's hold in place, so Terminate must not
    // have run yet.
    d.reset();
    EXPECT_FALSE(terminated);
    sized.releaseControl();
    EXPECT_TRUE(terminated);
    EXPECT_EQ(sized.control(), nullptr);
}

TEST(ControlWidget, PaintsTheSurfaceAndPassesResizeOn) {
    Hosted h;
    h.widget.show();
    // grab renders the shown widget into a pixmap. The pixel at 60,40, the centre of 120 by 80,
    // must be the red that Resize painted.
    const QImage shot = h.widget.grab().toImage();
    EXPECT_EQ(test::PixelAt(shot, 60, 40), 0xFFFF0000u);

    h.control->log.clear();
    // One resize produces exactly one Resize. The control's image grows to 200 wide, and a pixel
    // at 190,90 shows that the new area was repainted.
    h.widget.resize(200, 100);
    EXPECT_EQ(h.control->log, QStringList{"Resize 200x100"});
    EXPECT_EQ(h.control->Image().width(), 200);
    EXPECT_EQ(test::PixelAt(h.widget.grab().toImage(), 190, 90), 0xFFFF0000u);
}

TEST(ControlWidget, MouseButtonsAndShiftKeysArriveAsOldBits) {
    // bit is the button value and shift the modifier value the control receives. Shift counts 1,
    // Control 2 and Alt 4, so Alt with Shift gives 1 + 4 = 5.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        int bit, shift;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier, 4, 2},
        {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, 1, 5},
    };
    for (const auto& c : cases) {
        // A fresh Hosted per case, so each log holds a single MouseDown.
        Hosted h;
        Mouse(h.widget, QEvent::MouseButtonPress, c.button, c.button, {10.5, 20}, c.mods);
        EXPECT_EQ(h.control->log,
                  QStringList{QStringLiteral("MouseDown %1 %2 10.5 20").arg(c.bit).arg(c.shift)});
    }

    // MouseMove carries every held button: left 1 plus right 2 gives 3. MouseDown and MouseUp
    // carry only the button that changed. Positions outside the widget, such as -7,300, pass
    // through unclipped. Click follows only the left release.
    Hosted h;
    Mouse(h.widget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {3, 4});
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton,
          {5, 5});
    Mouse(h.widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {-7, 300});
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {6, 6});
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {6, 6});
    EXPECT_EQ(h.control->log,
              (QStringList{"MouseMove 0 0 3 4", "MouseDown 1 0 5 5", "MouseDown 2 0 5 5",
                           "MouseMove 3 0 -7 300", "MouseUp 2 0 6 6", "MouseUp 1 0 6 6", "Click"}));
}

TEST(ControlWidget, ClickAndDoubleClickFollowTheOldOrder) {
    Hosted h;
    const QPointF p(10, 10);
    // A press and release give Click. The double-click event gives DblClick without a second
    // MouseDown, and the release after it gives MouseUp with no second Click.
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    Mouse(h.widget, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, p);
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    // A right click and a left release outside the control give no Click.
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, p);
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, p);
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    // 500 lies beyond the widget's width of 120, so this left release is outside the control and
    // produces no Click.
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {500, 10});
    EXPECT_EQ(h.control->log,
              (QStringList{"MouseDown 1 0 10 10", "MouseUp 1 0 10 10", "Click", "DblClick",
                           "MouseUp 1 0 10 10", "MouseDown 2 0 10 10", "MouseUp 2 0 10 10",
                           "MouseDown 1 0 10 10", "MouseUp 1 0 500 10"}));
}

TEST(ControlWidget, KeysArriveAsVirtualKeyCodesAndCharacters) {
    // expected is the whole log for one press and release. KeyPress appears only for keys that
    // yield a character code. Ctrl+C gives 3 although its text is empty, while Delete and Alt+X
    // give none. Keypad 5 gives KeyDown 101 but KeyPress 53. é has no key code, so it logs only
    // KeyPress 233.
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        QStringList expected;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, "", {"KeyDown 37 0", "KeyUp 37 0"}},
        {Qt::Key_Down, Qt::ShiftModifier, "", {"KeyDown 40 1", "KeyUp 40 1"}},
        {Qt::Key_A, Qt::NoModifier, "a", {"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}},
        {Qt::Key_A, Qt::ShiftModifier, "A", {"KeyDown 65 1", "KeyPress 65", "KeyUp 65 1"}},
        {Qt::Key_C, Qt::ControlModifier, "", {"KeyDown 67 2", "KeyPress 3", "KeyUp 67 2"}},
        {Qt::Key_7, Qt::NoModifier, "7", {"KeyDown 55 0", "KeyPress 55", "KeyUp 55 0"}},
        {Qt::Key_5, Qt::KeypadModifier, "5", {"KeyDown 101 0", "KeyPress 53", "KeyUp 101 0"}},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", {"KeyDown 49 1", "KeyPress 33", "KeyUp 49 1"}},
        {Qt::Key_F1, Qt::NoModifier, "", {"KeyDown 112 0", "KeyUp 112 0"}},
        {Qt::Key_Return, Qt::NoModifier, "\r", {"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", {"KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"}},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", {"KeyDown 46 0", "KeyUp 46 0"}},
        {Qt::Key_X, Qt::AltModifier, "x", {"KeyDown 88 4", "KeyUp 88 4"}},
        {Qt::Key_Eacute, Qt::NoModifier, "é", {"KeyPress 233"}},
    };
    for (const auto& c : cases) {
        // A fresh Hosted per case keeps each case's log separate.
        Hosted h;
        Key(h.widget, QEvent::KeyPress, c.key, c.mods, c.text);
        Key(h.widget, QEvent::KeyRelease, c.key, c.mods, c.text);
        EXPECT_EQ(h.control->log, c.expected) << c.key;
    }
    // An automatic repeat gives KeyDown and KeyPress again, but no KeyUp until the key is let go.
    Hosted h;
    Key(h.widget, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    // A release flagged as auto-repeat produces no KeyUp; only the final plain release does. The
    // repeated press logs KeyDown and KeyPress again.
    Key(h.widget, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
    Key(h.widget, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b", true);
    Key(h.widget, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(h.control->log, (QStringList{"KeyDown 66 0", "KeyPress 98", "KeyDown 66 0",
                                           "KeyPress 98", "KeyUp 66 0"}));
}

// VirtualKeyOf maps a Qt key plus modifiers to a code, and 0 means no code, as Key_Eacute shows.
// KeypadModifier selects the keypad's own codes for plus and period.
TEST(ControlWidget, VirtualKeyCodesOfTheOtherKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_PageUp, {}, 33},
        {Qt::Key_PageDown, {}, 34},
        {Qt::Key_End, {}, 35},
        {Qt::Key_Home, {}, 36},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_Shift, {}, 16},
        {Qt::Key_Control, {}, 17},
        {Qt::Key_Alt, {}, 18},
        {Qt::Key_Enter, {}, 13},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Comma, {}, 188},
        {Qt::Key_Semicolon, {}, 186},
        {Qt::Key_BracketLeft, {}, 219},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.key, c.mods), c.code) << c.key;
}

TEST(ControlWidget, DisabledControlGetsNoInput) {
    Hosted h;
    // A disabled control gets neither mouse nor key events, and the widget stops taking focus.
    // Enabling it restores StrongFocus.
    h.control->put_Enabled(false);
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
    Key(h.widget, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(h.control->log.isEmpty());
    EXPECT_EQ(h.widget.focusPolicy(), Qt::NoFocus);
    h.control->put_Enabled(true);
    EXPECT_EQ(h.widget.focusPolicy(), Qt::StrongFocus);
}

TEST(ControlWidget, ShowsTheControlsMousePointer) {
    QWidget form; // as on a form: a child widget falls back to the form's pointer
    // Parented to form, which deletes it when the form goes out of scope.
    auto* w = new ControlWidget(&form);
    auto c = NewControl<Recorder>();
    ASSERT_TRUE(w->setControl(c));
    // The widget starts with no cursor of its own, so it inherits the form's pointer. Setting
    // vbDefault later returns it to that state.
    EXPECT_FALSE(w->testAttribute(Qt::WA_SetCursor));
    c->put_MousePointer(vbSizeNS);
    EXPECT_EQ(w->cursor().shape(), Qt::SizeVerCursor);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // The HotspotX and HotspotY text keys of the icon image set the custom cursor's hot spot,
    // checked below as 5,0.
    icon.setText("HotspotX", "5");
    icon.setText("HotspotY", "0");
    c->putref_MouseIcon(StdPicture::create(icon, vbPicTypeIcon));
    c->put_MousePointer(vbCustom);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w->cursor().hotSpot(), QPoint(5, 0));
    c->put_MousePointer(vbDefault);
    EXPECT_FALSE(w->testAttribute(Qt::WA_SetCursor));

    const struct {
        int pointer;
        Qt::CursorShape shape;
    } shapes[] = {{1, Qt::ArrowCursor},      {2, Qt::CrossCursor},      {3, Qt::IBeamCursor},
                  {5, Qt::SizeAllCursor},    {6, Qt::SizeBDiagCursor},  {7, Qt::SizeVerCursor},
                  {8, Qt::SizeFDiagCursor},  {9, Qt::SizeHorCursor},    {10, Qt::UpArrowCursor},
                  {11, Qt::WaitCursor},      {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
                  {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}};
    for (const auto& s : shapes) {
        // The icon is only consulted for the custom pointer, so the standard shapes are requested
        // with nullptr.
        const auto c = CursorForMousePointer(std::int16_t(s.pointer), nullptr);
        ASSERT_TRUE(c) << s.pointer;
        EXPECT_EQ(c->shape(), s.shape) << s.pointer;
    }
    // An empty result means the widget keeps the default pointer.
    EXPECT_FALSE(CursorForMousePointer(vbCustom, nullptr)) << "99 without an icon: the default";
    // An icon without a hot spot of its own points with its centre.
    const auto plain = StdPicture::create(QImage(16, 16, QImage::Format_ARGB32), vbPicTypeIcon);
    // The 16 by 16 icon carries no hot spot text, so the hot spot falls at its centre, 8,8.
    EXPECT_EQ(CursorForMousePointer(vbCustom, plain.get())->hotSpot(), QPoint(8, 8));
}

TEST(ControlWidget, FocusReachesTheControl) {
    Hosted h;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&h.widget, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&h.widget, &out);
    // Focus-in and focus-out reach the control as GotFocus and then LostFocus, one call each.
    EXPECT_EQ(h.control->log, (QStringList{"GotFocus", "LostFocus"}));
}

TEST(ControlWidget, AmbientValuesAreSetByTheProgram) {
    Hosted h;
    // Each ambient setter notifies the control through AmbientChanged with the ambient's name, in
    // call order, as the log below checks.
    h.widget.setUserMode(false);
    EXPECT_FALSE(h.widget.userMode());
    EXPECT_FALSE(h.control->Ambient().get_UserMode());
    auto font = std::make_shared<StdFont>("Times New Roman", 14, true);
    h.widget.setAmbientFont(font);
    EXPECT_TRUE(h.control->Ambient().get_Font()->sameAs(*font));
    h.widget.setAmbientBackColor(0x00FF00);
    EXPECT_EQ(h.control->Ambient().get_BackColor(), 0x00FF00u);
    EXPECT_EQ(h.control->log, (QStringList{"AmbientChanged UserMode", "AmbientChanged Font",
                                           "AmbientChanged BackColor"}));
}

TEST(ControlWidget, SavesAndLoadsTheBag) {
    test::TempDir dir;
    QString error;
    std::vector<QString> reported;
    {
        Hosted h;
        // The handler receives each name passed to PropertyChanged. PropertyChanged also marks the
        // widget dirty, and a successful saveFile clears that mark.
        h.widget.setPropertyChangedHandler([&](const QString& n) { reported.push_back(n); });
        h.control->value = 42;
        h.control->PropertyChanged("Value");
        EXPECT_TRUE(h.widget.isDirty());
        ASSERT_TRUE(h.widget.saveFile(dir.file("r.bag"), &error)) << error.toStdString();
        EXPECT_FALSE(h.widget.isDirty());
    }
    EXPECT_EQ(reported, std::vector<QString>{"Value"});
    QFile f(dir.file("r.bag"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\nValue = Long 42\n"));

    PropertyBag bag;
    // LoadBagFile parses the saved text back into a bag. Hosting with that bag runs ReadProperties
    // and restores 42.
    ASSERT_TRUE(LoadBagFile(dir.file("r.bag"), &bag));
    ControlWidget w;
    auto c = NewControl<Recorder>();
    ASSERT_TRUE(w.setControl(c, &bag));
    EXPECT_EQ(c->value, 42);
    // A missing file makes createFromFile fail, and the error says the file does not exist.
    EXPECT_FALSE(w.createFromFile("vgkTest.Nothing", dir.file("missing.bag"), &error));
    EXPECT_TRUE(error.contains("does not exist"));
}

TEST(ControlWidget, AHandlersErrorIsReportedAndTheWidgetGoesOn) {
    Hosted h;
    QStringList errors;
    // Errors raised in a handler reach this handler, prefixed with the handler's name, instead of
    // escaping from event delivery.
    h.widget.setErrorHandler([&](const QString& m) { errors << m; });
    h.control->failMouse = true;
    Mouse(h.widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    EXPECT_EQ(errors, QStringList{"MouseDown: Invalid procedure call or argument"});
    // The failed MouseDown still counts as a press, so the matching release still produces Click.
    Mouse(h.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
    EXPECT_EQ(h.control->log.last(), "Click");
}

TEST(ControlWidget, CreateByAnUnknownClassFails) {
    test::TempDir dir;
    ControlWidget w;
    QString error;
    // An unknown class fails with the message asserted below and leaves the widget without a
    // control.
    EXPECT_FALSE(w.create("vgkNo.Such", Registry(dir.path()), nullptr, &error));
    EXPECT_TRUE(error.startsWith("ActiveX component can't create object")) << error.toStdString();
    EXPECT_EQ(w.control(), nullptr);
}

#ifdef VGK_TEST_GADGET_LIBRARY
TEST(ControlWidget, CreatesARegisteredControlByProgId) {
    test::TempDir dir;
    ASSERT_TRUE(RegisterLibrary(VGK_TEST_GADGET_LIBRARY, dir.path()));
    ControlWidget w;
    QString error;
    ASSERT_TRUE(w.create("vgkTestGadget.Gadget", Registry(dir.path()), nullptr, &error))
        << error.toStdString();
    EXPECT_EQ(w.size(), QSize(120, 80));
    // The gadget keeps its own Log property, which records the handler order Initialize,
    // InitProperties, then Resize.
    EXPECT_EQ(w.control()->getProperty("Log").toString(), "Initialize;InitProperties;Resize");
    EXPECT_EQ(w.control()->Ambient().get_DisplayName(), "Gadget1");
    w.control()->putProperty("Value", Variant(std::int32_t(9)));
    PropertyBag bag;
    // saveBag writes the control's properties into an in-memory bag rather than a file.
    ASSERT_TRUE(w.saveBag(&bag));
    EXPECT_EQ(bag.ReadProperty("Value").toLong(), 9);

    ControlWidget again;
    // Creating with the bag runs ReadProperties in place of InitProperties and restores Value 9.
    ASSERT_TRUE(again.create("vgkTestGadget.Gadget", Registry(dir.path()), &bag, &error));
    EXPECT_EQ(again.control()->getProperty("Value").toLong(), 9);
    EXPECT_EQ(again.control()->getProperty("Log").toString(), "Initialize;ReadProperties;Resize");

    // A saved file names its class on its first line: a file of another class is refused with
    // both names and the widget keeps its control; a file without that line (or whose first
    // comment names no registered class) loads as it is.
    ASSERT_TRUE(w.saveFile(dir.file("gadget.bag"), &error)) << error.toStdString();
    QFile saved(dir.file("gadget.bag"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.startsWith("# Gadget vgkTestGadget.Gadget\n")) << text.left(40).toStdString();
    // Kept to prove that a refused file leaves the widget holding the same control and value.
    UserControl* const held = again.control();
    EXPECT_FALSE(again.createFromFile("vgkTestGadget.Broken", Registry(dir.path()),
                                      dir.file("gadget.bag"), &error));
    EXPECT_EQ(error, dir.file("gadget.bag") +
                         ": the file holds a saved Gadget (vgkTestGadget.Gadget), not a Broken "
                         "(vgkTestGadget.Broken)");
    EXPECT_EQ(again.control(), held);
    EXPECT_EQ(again.control()->getProperty("Value").toLong(), 9);
    // body is the saved text without its first line, so each case below can prepend a different
    // first line.
    const QByteArray body = text.mid(text.indexOf('\n') + 1);
    struct Case {
        const char* name;
        QByteArray text;
    };
    for (const Case& c :
         {Case{"no class line", body}, Case{"the class by name alone", "# Gadget\n" + body},
          Case{"a comment of its own", "# pump 3, tuned by hand\n" + body}}) {
        QFile f(dir.file("other.bag"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        ControlWidget loaded;
        EXPECT_TRUE(loaded.createFromFile("vgkTestGadget.Gadget", Registry(dir.path()),
                                          dir.file("other.bag"), &error))
            << c.name << ": " << error.toStdString();
        // Guarded because a failed load leaves no control to query.
        if (loaded.control())
            EXPECT_EQ(loaded.control()->getProperty("Value").toLong(), 9) << c.name;
    }

    // A class whose Initialize fails leaves the widget empty with the control's own message.
    EXPECT_FALSE(again.create("vgkTestGadget.Broken", Registry(dir.path()), nullptr, &error));
    // The Broken class's own error message is returned unchanged, and the widget ends with no
    // control.
    EXPECT_EQ(error, "Broken on purpose");
    EXPECT_EQ(again.control(), nullptr);
}
#endif
