// The form controls keep the old form semantics: code sets raise their event at once and exactly
// once, out-of-range values are error 380 and change nothing, positions are twips.
#include "platform/automation/errors.h"
#include "platform/forms/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace vgk;

namespace {

int ErrorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

struct Surface {
    QWidget parent;
    Surface() { parent.resize(600, 400); }
};

} // namespace

// A container in pixels places its own controls in pixels; a frame on it keeps twips for its
// controls; another mode is error 380 and changes nothing.
TEST(FormControls, AContainersScaleModeIsTheUnitOfItsOwnControls) {
    QWidget page;
    EXPECT_EQ(GetScaleMode(&page), vbTwips);
    Frame frame(&page, QStringLiteral("fra"));
    Label inside(frame.container(), QStringLiteral("lbl"));
    frame.Move(150, 300, 1500, 750);
    EXPECT_EQ(frame.widget()->geometry(), QRect(10, 20, 100, 50));
    SetScaleMode(&page, vbPixels);
    EXPECT_EQ(frame.get_Top(), 20);
    EXPECT_EQ(frame.get_Width(), 100);
    frame.Move(frame.get_Left(), 147);
    EXPECT_EQ(frame.widget()->geometry(), QRect(10, 147, 100, 50));
    inside.Move(300, 150, 600, 225);
    EXPECT_EQ(inside.widget()->geometry(), QRect(20, 10, 40, 15));
    EXPECT_EQ(inside.get_Left(), 300);
    EXPECT_EQ(ErrorNumber([&] { SetScaleMode(&page, 2); }), 380);
    EXPECT_EQ(GetScaleMode(&page), vbPixels);
}

TEST(FormControls, ScrollBarOutOfRangeIsError380AndKeepsItsValue) {
    Surface s;
    VScrollBar bar(&s.parent, "vscFontNum");
    // A bar whose top is its largest value: Min 100 at the top, Max 1 at the bottom.
    bar.put_Min(100);
    bar.put_Max(1);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    bar.put_Value(3);
    EXPECT_EQ(changes, 1);
    struct Case {
        int value;
        int error;
    } cases[] = {{0, 380}, {101, 380}, {-5, 380}, {40000, 6}, {1, 0}, {100, 0}};
    for (const Case& c : cases) {
        const int before = bar.get_Value();
        const int changesBefore = changes;
        EXPECT_EQ(ErrorNumber([&] { bar.put_Value(c.value); }), c.error) << c.value;
        if (c.error) {
            EXPECT_EQ(bar.get_Value(), before) << c.value;
            EXPECT_EQ(changes, changesBefore) << c.value;
        } else {
            EXPECT_EQ(bar.get_Value(), c.value);
            EXPECT_EQ(changes, changesBefore + 1);
        }
    }
    // Setting the same value again raises nothing.
    bar.put_Value(100);
    EXPECT_EQ(changes, 3);
}

TEST(FormControls, ScrollBarWithMinAboveMaxCountsUpwardsFromTheBottom) {
    Surface s;
    VScrollBar bar(&s.parent, "vscOutLineWidth");
    bar.put_Min(1000);
    bar.put_Max(0);
    bar.put_Value(10);
    std::vector<int> seen;
    bar.Change = [&] { seen.push_back(bar.get_Value()); };
    // The up arrow moves towards Min, the top end: the value rises.
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(seen, (std::vector<int>{11, 10, 9}));
    // The top of the Qt bar is Min.
    bar.put_Value(1000);
    EXPECT_EQ(bar.bar()->value(), bar.bar()->minimum());
    // A range that leaves the value outside moves it to the nearer end, with one Change.
    seen.clear();
    bar.put_Min(500);
    EXPECT_EQ(bar.get_Value(), 500);
    EXPECT_EQ(seen, (std::vector<int>{500}));
    EXPECT_EQ(ErrorNumber([&] { bar.put_SmallChange(0); }), 380);
    EXPECT_EQ(ErrorNumber([&] { bar.put_Min(70000); }), 6);
}

TEST(FormControls, CodeSetsRaiseTheirEventAtOnceAndExactlyOnce) {
    Surface s;
    TextBox txt(&s.parent, "txtCaptionX");
    ComboBox cmb(&s.parent, "cmbEffect");
    CheckBox chk(&s.parent, "chkBackTransparent", "BackTransparent");
    OptionButton opt1(&s.parent, "opt", "a"), opt2(&s.parent, "opt", "b");
    QStringList log;
    txt.Change = [&] { log << "Change " + txt.get_Text(); };
    cmb.Click = [&] { log << QStringLiteral("Click %1").arg(cmb.get_ListIndex()); };
    chk.Click = [&] { log << QStringLiteral("Check %1").arg(chk.get_Value()); };
    opt2.Click = [&] {
        log << QStringLiteral("Option %1 %2").arg(opt1.get_Value()).arg(opt2.get_Value());
    };

    txt.put_Text("0.37");
    EXPECT_EQ(log, QStringList{"Change 0.37"}); // raised inside the set
    txt.put_Text("0.37");                       // no change, no event
    cmb.AddItem("0-无");
    cmb.AddItem("1-玻璃效果");
    EXPECT_EQ(cmb.get_ListIndex(), -1); // adding selects nothing
    cmb.put_ListIndex(1);
    chk.put_Value(1);
    chk.put_Value(2);
    chk.put_Value(2);
    opt1.put_Value(true);
    opt2.put_Value(true);
    EXPECT_EQ(log, (QStringList{"Change 0.37", "Click 1", "Check 1", "Check 2", "Option 0 1"}));
    EXPECT_EQ(chk.box()->checkState(), Qt::PartiallyChecked);

    // Out of range: error 380, nothing changes and nothing is raised.
    log.clear();
    EXPECT_EQ(ErrorNumber([&] { cmb.put_ListIndex(2); }), 380);
    EXPECT_EQ(ErrorNumber([&] { cmb.put_ListIndex(-2); }), 380);
    EXPECT_EQ(ErrorNumber([&] { chk.put_Value(3); }), 380);
    EXPECT_EQ(cmb.get_ListIndex(), 1);
    EXPECT_EQ(chk.get_Value(), 2);
    EXPECT_TRUE(log.isEmpty());

    // A handler's error reaches the code that set the value.
    txt.Change = [] { RaiseRuntimeError(13); };
    EXPECT_EQ(ErrorNumber([&] { txt.put_Text("x"); }), 13);
}

TEST(FormControls, UserEditsRaiseTheSameEvents) {
    Surface s;
    s.parent.show();
    TextBox txt(&s.parent, "txtWidth");
    QStringList log;
    txt.Change = [&] { log << txt.get_Text(); };
    Type(txt.lineEdit(), "200");
    EXPECT_EQ(log, (QStringList{"2", "20", "200"})); // one Change per keystroke

    CheckBox chk(&s.parent, "chk", "c");
    int clicks = 0;
    chk.Click = [&] { ++clicks; };
    chk.put_Value(2);
    clicks = 0;
    chk.box()->click(); // a greyed box turns on, never back to grey
    EXPECT_EQ(chk.get_Value(), 1);
    chk.box()->click();
    EXPECT_EQ(chk.get_Value(), 0);
    EXPECT_EQ(clicks, 2);

    // A handler's error during a user edit goes to the form error handler, not the event loop.
    QString reported;
    SetFormErrorHandler([&](const QString& m) { reported = m; });
    txt.Change = [] { RaiseRuntimeError(380); };
    Type(txt.lineEdit(), "0");
    SetFormErrorHandler(nullptr);
    EXPECT_EQ(reported, "Invalid property value");
}

TEST(FormControls, ListBoxSelectsNothingAtFirstAndRaisesDblClick) {
    Surface s;
    s.parent.show();
    ListBox lst(&s.parent, "lstLibrary");
    lst.Move(0, 0, 3000, 3000);
    lst.AddItem("A");
    lst.AddItem("B");
    EXPECT_EQ(lst.get_ListIndex(), -1);
    QStringList log;
    lst.Click = [&] { log << QStringLiteral("Click %1").arg(lst.get_ListIndex()); };
    lst.DblClick = [&] { log << QStringLiteral("DblClick %1").arg(lst.get_ListIndex()); };
    lst.put_ListIndex(1);
    EXPECT_EQ(ErrorNumber([&] { lst.put_ListIndex(2); }), 380);
    lst.put_ListIndex(-1);
    EXPECT_EQ(lst.get_Text(), "");
    const QRect r = lst.list()->visualItemRect(lst.list()->item(0));
    QWidget* vp = lst.list()->viewport();
    const QPointF p = r.center();
    QMouseEvent press(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &dbl);
    EXPECT_EQ(log, (QStringList{"Click 1", "Click -1", "Click 0", "DblClick 0"}));
}

TEST(FormControls, PlacedFromTwipsAt15PerPixel) {
    Surface s;
    Label lbl(&s.parent, "lblFontNum", "1");
    lbl.Move(1410, 390, 435, 300);
    EXPECT_EQ(lbl.widget()->geometry(), QRect(94, 26, 29, 20));
    Frame fra(&s.parent, "Frame1", "范例：");
    fra.Move(450, 1260, 5400, 2415);
    Label inner(fra.container(), "lblFont", "VELORIX");
    inner.Move(2385, 1155);
    EXPECT_EQ(inner.widget()->parentWidget(), fra.widget());
    EXPECT_EQ(inner.widget()->pos(), QPoint(159, 77));
    EXPECT_EQ(TwipsToPixels(6300), 420);

    // Control arrays tell their elements apart by Index.
    ControlArray<Label> labels("lblValue");
    labels.Load(0, &s.parent, "a");
    labels.Load(2, &s.parent, "b");
    EXPECT_EQ(labels[2].get_Index(), 2);
    EXPECT_EQ(labels[2].get_Caption(), "b");
    EXPECT_EQ(labels.get_UBound(), 2);
    EXPECT_EQ(ErrorNumber([&] { labels[1]; }), 340);
}

TEST(FormControls, GraphicalButtonShowsItsFaceColour) {
    Surface s;
    s.parent.show();
    CommandButton cmd(&s.parent, "cmdBorderColor");
    cmd.Move(0, 0, 375, 330);
    cmd.put_Style(1);
    cmd.put_BackColor(0x000000FF); // red, as an OLE colour
    const QImage face = cmd.widget()->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2), QColor(255, 0, 0));
}

// A label writes in its own colour while enabled and in the system's grey text once disabled.
TEST(FormControls, ADisabledLabelWritesInGreyWhateverItsColour) {
    Surface s;
    s.parent.show();
    Label label(&s.parent, "lblGroup", QStringLiteral("MMMM"));
    label.Move(0, 0, 1500, 300);
    label.put_BackColor(0x00404040);
    label.put_BackStyle(1);
    label.put_ForeColor(0x00FFFFFF);
    const auto inks = [&] {
        std::set<QRgb> colours;
        const QImage text = label.widget()->grab().toImage();
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                colours.insert(text.pixel(x, y) & 0xFFFFFFu);
        return colours;
    };
    EXPECT_TRUE(inks().count(0xFFFFFFu));
    label.put_Enabled(false);
    const std::set<QRgb> disabled = inks();
    EXPECT_FALSE(disabled.count(0xFFFFFFu));
    EXPECT_TRUE(disabled.count(0x6D6D6Du)); // RGB(109, 109, 109)
}

namespace {

// The smallest rectangle holding every pixel in which two pictures of one size differ.
QRect DifferingBox(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// A frame draws its caption in its own font on its top line, which runs at half the caption's
// height: 6 or 7 pixels down for the pages' fonts, so that controls from 15 pixels down clear it.
TEST(FormControls, AFramesTopLineRunsThroughItsCaption) {
    struct Case {
        double points;
        bool bold;
        int line;
    } cases[] = {{8.25, false, 6}, {9, false, 7}, {12, true, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Surface s;
        QPalette pal = s.parent.palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::Dark, QColor(128, 128, 128));
        pal.setColor(QPalette::Light, QColor(255, 255, 0));
        s.parent.setPalette(pal);
        s.parent.setAutoFillBackground(true);
        Frame fra(&s.parent, "fraBack", QStringLiteral("背景："));
        fra.Move(0, 0, 3000, 1500);
        fra.setFont("Arial", c.points, c.bold);
        EXPECT_EQ(fra.captionLineY(), c.line);
        const QFontMetrics own(fra.qfont());
        EXPECT_EQ(fra.captionRect().topLeft(), QPoint(8, 0));
        EXPECT_EQ(fra.captionRect().width(), own.horizontalAdvance(QStringLiteral("背景：")));
        EXPECT_GE(fra.captionRect().height(), own.height());

        const QImage drawn = s.parent.grab(QRect(0, 0, 200, 100)).toImage();
        // Right of the caption: nothing above the line, then the dark and the light half.
        const int x = 150;
        for (int y = 0; y < c.line; ++y)
            ASSERT_EQ(drawn.pixelColor(x, y), QColor(Qt::white)) << y;
        EXPECT_EQ(drawn.pixelColor(x, c.line), QColor(128, 128, 128));
        EXPECT_EQ(drawn.pixelColor(x, c.line + 1), QColor(255, 255, 0));
        EXPECT_EQ(drawn.pixelColor(x, c.line + 2), QColor(Qt::white));
        // The left edge from the line down, the bottom edge; the caption's own place is not
        // crossed by the line.
        EXPECT_EQ(drawn.pixelColor(0, 50), QColor(128, 128, 128));
        EXPECT_EQ(drawn.pixelColor(1, 50), QColor(255, 255, 0));
        EXPECT_EQ(drawn.pixelColor(100, 98), QColor(128, 128, 128));
        EXPECT_EQ(drawn.pixelColor(100, 99), QColor(255, 255, 0));
        const QRect place = fra.captionRect();
        fra.put_Caption(QString());
        const QImage plain = s.parent.grab(QRect(0, 0, 200, 100)).toImage();
        EXPECT_TRUE(fra.captionRect().isEmpty());
        EXPECT_EQ(plain.pixelColor(12, c.line), QColor(128, 128, 128));
        // The caption and the gap in the line about it lie in the caption's place.
        const QRect caption = DifferingBox(drawn, plain);
        EXPECT_TRUE(place.adjusted(-2, 0, 2, 0).contains(caption))
            << caption.x() << "," << caption.y() << " " << caption.width() << "x"
            << caption.height();
        EXPECT_FALSE(caption.isEmpty());
    }
}

// A list's text keeps all its width but the old forms' narrow drop-down button and border
// (21 pixels); the selected item is drawn inside that area only.
TEST(FormControls, AListsTextAreaIsItsWidthLessTheNarrowButton) {
    Surface s;
    for (int width : {77, 95, 104, 120}) {
        SCOPED_TRACE(width);
        ComboBox cmb(&s.parent, "cmbGradientMode");
        cmb.Move(0, 0, width * 15, 330);
        EXPECT_EQ(cmb.textRect(), QRect(2, 2, width - 21, 18));
        QStyleOptionComboBox option;
        option.initFrom(cmb.combo());
        EXPECT_EQ(cmb.combo()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, cmb.combo()),
                  QRect(width - 19, 2, 17, 18));
        cmb.AddItem(QString(40, QChar(u'W')));
        const QImage empty = cmb.widget()->grab().toImage();
        cmb.put_ListIndex(0);
        const QImage drawn = cmb.widget()->grab().toImage();
        const QRect text = DifferingBox(empty, drawn);
        EXPECT_GE(text.left(), 2);
        // The text runs on to the button and is clipped there.
        EXPECT_LE(text.right(), width - 20);
        EXPECT_GE(text.right(), width - 24);
    }
}

// An entry a little wider than the text area is drawn narrowed to fit it, whole; one that fits
// is drawn at its own width.
TEST(FormControls, AListDrawsALongEntryNarrowedToItsTextArea) {
    Surface s;
    const QString entry = QStringLiteral("3-中心向外发散");
    for (int width : {87, 95, 140}) {
        SCOPED_TRACE(width);
        ComboBox cmb(&s.parent, "cmbGradientMode");
        cmb.Move(0, 0, width * 15, 330);
        cmb.AddItem(entry);
        const int need = cmb.combo()->fontMetrics().horizontalAdvance(entry);
        const qreal scale = ComboBox::TextScale(cmb.combo(), entry);
        const int room = cmb.textRect().width();
        EXPECT_EQ(scale, need <= room ? 1.0 : qreal(room) / need);
        const QImage empty = cmb.widget()->grab().toImage();
        cmb.put_ListIndex(0);
        const QRect text = DifferingBox(empty, cmb.widget()->grab().toImage());
        EXPECT_GE(text.left(), 2);
        EXPECT_LE(text.right(), 2 + room - 1);
        // The whole entry is there: its ink spans nearly its (narrowed) advance.
        EXPECT_GE(text.width(), need * scale - 4);
    }
}

// A text box lays out its text inside its border and a 2-pixel margin: a 29-pixel box has 23
// pixels, and a longer text never paints over the border.
TEST(FormControls, ATextBoxsTextAreaIsItsWidthLessBorderAndMargin) {
    Surface s;
    TextBox txt(&s.parent, "txtLedX");
    txt.Move(0, 0, 435, 315);
    txt.put_Alignment(2);
    const QRect area = TextBox::TextRect(txt.lineEdit());
    EXPECT_EQ(area.left(), 3);
    EXPECT_EQ(area.width(), 29 - 6);
    const QImage empty = txt.widget()->grab().toImage();
    txt.put_Text(QString(20, QChar(u'8')));
    const QImage drawn = txt.widget()->grab().toImage();
    const QRect text = DifferingBox(empty, drawn);
    EXPECT_GE(text.left(), 1);
    EXPECT_LE(text.right(), 27);
}

// A text set from code shows from its first character, whatever follows it: a box narrower
// than its text keeps the minus of "-1000" and draws a longer text's start the same way.
TEST(FormControls, ATextSetFromCodeShowsFromItsFirstCharacter) {
    Surface s;
    s.parent.show();
    TextBox txt(&s.parent, "txtLeft");
    txt.Move(0, 0, 300, 315); // 20 pixels: about three digits
    txt.put_Text("-1000");
    EXPECT_EQ(txt.lineEdit()->cursorPosition(), 0);
    const QImage start = txt.widget()->grab().toImage();
    txt.put_Text("-1000999999");
    const QImage longer = txt.widget()->grab().toImage();
    EXPECT_EQ(start, longer);
    txt.put_Text("1000");
    EXPECT_NE(txt.widget()->grab().toImage(), start); // the minus was in sight

    TextBox multi(&s.parent, "txtNotes", true);
    multi.put_Text("first\nsecond");
    EXPECT_EQ(multi.textEdit()->textCursor().position(), 0);
}

TEST(FormControls, TimerWithIntervalZeroNeverRuns) {
    Timer tim;
    int ticks = 0;
    tim.Tick = [&] { ++ticks; };
    tim.put_Enabled(true);
    EXPECT_EQ(ErrorNumber([&] { tim.put_Interval(65536); }), 380);
    EXPECT_EQ(tim.get_Interval(), 0);
    QApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    tim.put_Interval(1);
    QElapsedTimer wait;
    wait.start();
    while (ticks == 0 && wait.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(ticks, 1);
    tim.put_Enabled(false);
    const int after = ticks;
    QApplication::processEvents();
    EXPECT_EQ(ticks, after);
}

TEST(FormControls, ModalFormClosesWithItsDefaultButtonOnEnter) {
    Form form("About", 5880, 3930);
    CommandButton ok(form.widget(), "cmdOK", "OK");
    ok.put_Default(true);
    ok.Click = [&] { form.Unload(); };
    int unloads = 0;
    form.UnloadEvent = [&] { ++unloads; };
    form.setFixedBorder();
    EXPECT_EQ(form.widget()->size(), QSize(392, 262));
    EXPECT_EQ(form.widget()->minimumSize(), form.widget()->maximumSize());
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), form.widget());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form.widget(), &enter);
    });
    form.ShowModal();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(unloads, 1);

    // Modeless: Show returns at once; the close box unloads.
    form.Show();
    EXPECT_TRUE(form.isShown());
    form.widget()->close();
    EXPECT_EQ(unloads, 2);
}
