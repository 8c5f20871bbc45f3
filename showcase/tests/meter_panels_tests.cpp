// The Meter property panels driven headless as a user drives them: the frames filled from the
// meter, rows edited through their lists, check boxes, text boxes and scroll bars, the angle
// box's refusal and error box, the picture switch, and the forms over a simulated clock.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "platform/forms/forms.h"
#include "platform/forms/msgbox.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/trace_find.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace vgk::showcase {
namespace {

constexpr int kDemo3 = 4;
constexpr int kDemo4 = 5;

// A form control's value as the user sees it: a text, a label, a list's index, a check box's
// state (1 checked), a scroll bar's value (0 at the bottom of a vertical bar).
QString Shown(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return QString::number(c->currentIndex());
    if (auto* b = qobject_cast<QCheckBox*>(w)) return b->isChecked() ? "1" : "0";
    if (auto* s = qobject_cast<QScrollBar*>(w))
        return QString::number(s->orientation() == Qt::Vertical ? s->maximum() - s->value()
                                                                : s->value());
    return QStringLiteral("?");
}

enum class Act { Up, Type, Choose, Click };

// One user action on a form control: Up moves a scroll bar by `arg` arrow steps (up on a
// vertical bar, right on a horizontal one); Type enters `arg` into a text box key by key (an
// empty `arg` empties it); Choose picks entry `arg` of a list; Click clicks a check box.
void Do(QWidget* w, Act act, const QString& arg = {}) {
    ASSERT_NE(w, nullptr);
    switch (act) {
    case Act::Up: {
        auto* s = qobject_cast<QScrollBar*>(w);
        ASSERT_NE(s, nullptr);
        for (int i = 0, n = arg.isEmpty() ? 1 : arg.toInt(); i < n; ++i)
            s->triggerAction(s->orientation() == Qt::Vertical
                                 ? QAbstractSlider::SliderSingleStepSub
                                 : QAbstractSlider::SliderSingleStepAdd);
        break;
    }
    case Act::Type: {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(e, nullptr);
        if (arg.isEmpty()) e->setText({});
        // The first key replaces the whole text (as typing over a selected text does).
        for (int i = 1; i <= arg.size(); ++i)
            e->setText(arg.left(i));
        break;
    }
    case Act::Choose: {
        auto* c = qobject_cast<QComboBox*>(w);
        ASSERT_NE(c, nullptr);
        c->setCurrentIndex(arg.toInt());
        emit c->activated(arg.toInt());
        break;
    }
    case Act::Click: {
        auto* b = qobject_cast<QCheckBox*>(w);
        ASSERT_NE(b, nullptr);
        b->click();
        break;
    }
    }
}

// The program over a simulated clock, message boxes recorded.
class MeterPanels : public ::testing::Test {
protected:
    void SetUp() override {
        ui.allowUnexpected();
        start(QStringLiteral(SHOWCASE_DATA_DIR));
    }
    // (Re)starts the program with its data files in `folder`.
    void start(const QString& folder) {
        program.reset();
        program.emplace(folder);
        program->onEnd = [] {};
        program->start();
    }
    Showcase& app() { return *program; }
    const Showcase& app() const { return *program; }
    // Clicks the navigation button `index` of the form shown now; the form it opened.
    ShowcaseForm& go(int index) {
        app().current()->button(index).put_Value(true);
        return *app().current();
    }
    QWidget* control(const char* name) const {
        return app().current()->form().widget()->findChild<QWidget*>(name);
    }
    Placed meter() const {
        ShowcaseForm* f = app().current();
        return f->placed(f->ownButton() == kDemo3 ? "Meter1" : "Meter3");
    }
    // A property of the meter; panel >= 0 selects that dial panel first.
    Variant property(const char* name, int panel = -1) const {
        if (panel >= 0) meter().put("PanelID", std::int32_t(panel));
        return meter().get(name);
    }
    // What the meter drew while `edit` ran.
    DrawTrace traceOf(const std::function<void()>& edit) const {
        return test::TraceOf(meter().control()->Image(), edit);
    }
    void snapshot(const QString& name) const {
        test::WriteSnapshot(app().current()->form().widget()->grab().toImage(), name);
    }

    SimulatedClock clock{QDateTime(QDate(2026, 3, 14), QTime(7, 45, 30))};
    test::ScriptedUi ui;
    std::optional<Showcase> program;
};

TEST_F(MeterPanels, EachFormOpensFromItsButtonWithItsFramesAndRuns) {
    struct Case {
        int index;
        QStringList frames;
    };
    const Case cases[] = {{kDemo3, {"Background", "Border", "Panel", "Caption"}},
                          {kDemo4, {"Hand", "Rotor", "Tic", "Annular"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ShowcaseForm& f = go(c.index);
        EXPECT_EQ(f.ownButton(), c.index);
        EXPECT_EQ(f.form().get_Caption(), QStringLiteral("Halvorn圆形仪表 ActiveX GDI+ 控件演示"));
        EXPECT_TRUE(f.placeErrors().isEmpty()) << f.placeErrors().join("; ").toStdString();
        for (int b = 0; b <= 19; ++b)
            EXPECT_EQ(f.button(b).get_Enabled(), b != c.index && b < 17) << "button " << b;
        for (const QString& frame : c.frames) {
            auto* box = f.form().widget()->findChild<QGroupBox*>("fra" + frame);
            ASSERT_NE(box, nullptr) << frame.toStdString();
            EXPECT_EQ(box->title(), frame);
            EXPECT_TRUE(box->font().bold());
        }
        ASSERT_TRUE(meter().valid());
        const QImage before = meter().widget()->grab().toImage();
        snapshot(QStringLiteral("meterpanels_%1_a").arg(FormName(c.index)));
        clock.advance(10000);
        snapshot(QStringLiteral("meterpanels_%1_b").arg(FormName(c.index)));
        EXPECT_NE(meter().widget()->grab().toImage(), before) << "the meter moves";
        EXPECT_EQ(ui.count(), 0u);
    }
}

TEST_F(MeterPanels, FramesAreFilledFromTheMeter) {
    struct Case {
        int form;
        const char* control;
        QString shown;
    };
    const Case cases[] = {
        {kDemo3, "cmbBackGradientMode", "0"},    {kDemo3, "lblOutLineWidth", "10"},
        {kDemo3, "vscOutLineWidth", "10"},       {kDemo3, "cmbBorderShape", "1"},
        {kDemo3, "txtPanelLeft", "72"},          {kDemo3, "vscPanelLeft", "72"},
        {kDemo3, "txtPanelWidth", "32"},         {kDemo3, "chkPanelVisible", "1"},
        {kDemo3, "txtCaptionX", "0.69"},         {kDemo3, "hscCaptionX", "69"},
        {kDemo3, "txtCaptionAngle", "0"},        {kDemo3, "cmbCaptionBackGradientMode", "4"},
        {kDemo4, "txtHandRadius", "0.80"},       {kDemo4, "vscHandRadius", "80"},
        {kDemo4, "txtHandWidth", "8"},          {kDemo4, "cmbHandType", "0"},
        {kDemo4, "chkHandRotorOnTop", "1"},      {kDemo4, "txtTicLineRadius", "0.70"},
        {kDemo4, "hscTicLineRadius", "70"},      {kDemo4, "chkTicNumberRotateEnabled", "0"},
        {kDemo4, "txtAnnularStartAngle", "351"}, {kDemo4, "vscAnnularStartAngle", "351"},
        {kDemo4, "txtAnnularRadius", "0.62"},
    };
    for (int form : {kDemo3, kDemo4}) {
        go(form);
        for (const Case& c : cases) {
            if (c.form != form) continue;
            SCOPED_TRACE(c.control);
            EXPECT_EQ(Shown(control(c.control)), c.shown);
        }
    }
}

// What of a frame's control a person sees: a label's text, a check box's box and caption, every
// other control whole.
QRect Seen(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const int need = l->fontMetrics().horizontalAdvance(l->text());
        const int left = l->alignment() & Qt::AlignHCenter ? (l->width() - need) / 2
                         : l->alignment() & Qt::AlignRight ? l->width() - need
                                                           : 0;
        return QRect(l->x() + left, l->y(), need, l->height());
    }
    if (const auto* b = qobject_cast<const QCheckBox*>(w))
        return QRect(b->pos(), QSize(std::min(b->width(), b->sizeHint().width()), b->height()));
    return w->geometry();
}

// The pixels between two rectangles, the larger of the gaps across and down (below 0: they
// overlap that way).
int Apart(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int down = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(across, down);
}

// The slider geometry of a scroll bar as its style lays it out: the track, the thumb, and how
// far the thumb travels from one end of the range to the other.
struct Thumb {
    int track = 0, length = 0, travel = 0;
};
Thumb ThumbOf(const QScrollBar* s) {
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.pageStep = s->pageStep();
    o.singleStep = s->singleStep();
    const auto slider = [&](int at) {
        o.sliderPosition = o.sliderValue = at;
        return s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, s);
    };
    const QRect groove =
        s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, s);
    const QRect low = slider(s->minimum()), high = slider(s->maximum());
    return {groove.width(), low.width(), high.left() - low.left()};
}

// How each editing frame is laid out for a person: every horizontal scroll bar long enough to
// show its value (its thumb well under half its track, a 5-pixel drag a small part of its
// range); the lists of a frame at one column, in the font of the frame's labels, every entry
// drawn whole at that size; and no control within 3 pixels of another but a text box and the
// scroll bar beside it (the two are one field).
TEST_F(MeterPanels, TheFramesShowTheirBarsListsAndRowsClearOfEachOther) {
    for (int form : {kDemo3, kDemo4}) {
        go(form);
        for (const QGroupBox* frame : app().current()->form().widget()->findChildren<QGroupBox*>()) {
            SCOPED_TRACE(frame->objectName().toStdString());
            std::vector<const QWidget*> shown;
            for (const QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden()) shown.push_back(w);
            std::set<int> listColumns;
            std::set<QString> fonts;
            for (const QWidget* w : shown) {
                if (const auto* s = qobject_cast<const QScrollBar*>(w);
                    s && s->orientation() == Qt::Horizontal) {
                    const Thumb t = ThumbOf(s);
                    EXPECT_GE(s->width(), 100) << s->objectName().toStdString();
                    EXPECT_LE(t.length * 5, t.track * 2) << s->objectName().toStdString();
                    // A 5-pixel drag moves the value by at most a tenth of the range.
                    EXPECT_GE(t.travel, 5 * 10) << s->objectName().toStdString();
                }
                if (const auto* c = qobject_cast<const QComboBox*>(w)) {
                    listColumns.insert(c->x());
                    fonts.insert(c->font().toString());
                    for (int i = 0; i < c->count(); ++i)
                        EXPECT_EQ(ComboBox::TextScale(c, c->itemText(i)), 1.0)
                            << c->objectName().toStdString() << " " << c->itemText(i).toStdString();
                }
                if (qobject_cast<const QLabel*>(w)) fonts.insert(w->font().toString());
            }
            EXPECT_LE(listColumns.size(), 1u) << "the lists start at one column";
            EXPECT_EQ(fonts.size(), 1u) << "the lists in the labels' font";
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    const QWidget *a = shown[i], *b = shown[j];
                    if (qobject_cast<const QLineEdit*>(b)) std::swap(a, b);
                    const bool stepper = qobject_cast<const QLineEdit*>(a) &&
                                         qobject_cast<const QScrollBar*>(b) &&
                                         std::abs(a->y() - b->y()) <= 3 &&
                                         b->x() - a->geometry().right() <= 2;
                    if (stepper) continue;
                    EXPECT_GE(Apart(Seen(a), Seen(b)), 3)
                        << a->objectName().toStdString() << " (" << Seen(a).x() << ","
                        << Seen(a).y() << ") and " << b->objectName().toStdString() << " ("
                        << Seen(b).x() << "," << Seen(b).y() << ")";
                }
        }
        snapshot(QStringLiteral("meterpanels_%1_frames").arg(FormName(form)));
    }
}

// The load's filling writes nothing back: the meter reports only what the load puts itself and
// the panel selector.
TEST_F(MeterPanels, FillingTheFramesWritesNothingToTheMeter) {
    for (int form : {kDemo3, kDemo4}) {
        SCOPED_TRACE(form);
        std::unique_ptr<ShowcaseForm> f = app().make(form);
        ASSERT_NE(f, nullptr);
        Placed m = f->placed(form == kDemo3 ? "Meter1" : "Meter3");
        ASSERT_TRUE(m.valid());
        QStringList reported;
        m.widget()->setPropertyChangedHandler([&](const QString& name) {
            if (name != "PanelID") reported << name;
        });
        f->Load();
        const QStringList expected =
            form == kDemo3 ? QStringList{"CaptionText", "AutoRedraw"} : QStringList{"AutoRedraw"};
        EXPECT_EQ(reported, expected);
        f->UnloadHandler();
    }
}

// A row edited through one of its controls: the property afterwards and what the row's other
// control shows.
TEST_F(MeterPanels, EditingARowChangesTheMeterAndItsPairedControl) {
    struct Case {
        int form;
        const char* control;
        Act act;
        QString arg;
        const char* property;
        int panel; // -1: not a panel row
        double value;
        const char* paired; // nullptr: none
        QString shown;
    };
    const Case cases[] = {
        // whole numbers: a step up, a typed number, an empty box, values the meter ignores
        {kDemo3, "vscPanelLeft", Act::Up, "", "PanelLeft", 1, 73, "txtPanelLeft", "73"},
        {kDemo3, "txtPanelWidth", Act::Type, "55", "PanelWidth", 1, 55, "vscPanelWidth", "55"},
        {kDemo3, "txtPanelTop", Act::Type, "", "PanelTop", 1, 100, "vscPanelTop", "100"},
        // 2000 stays in the meter; the bar keeps the place of the last number it could show
        {kDemo3, "txtPanelLeft", Act::Type, "2000", "PanelLeft", 1, 2000, "vscPanelLeft", "200"},
        {kDemo3, "vscOutLineWidth", Act::Up, "", "OutLineWidth", -1, 11, "lblOutLineWidth", "11"},
        {kDemo4, "vscHandShadowWidth", Act::Up, "11", "HandShadowWidth", -1, 10,
         "txtHandShadowWidth", "11"},
        {kDemo4, "txtTicLineWidth", Act::Type, "500", "TicLineWidth", -1, 50, "vscTicLineWidth",
         "50"},
        // hundredths
        {kDemo3, "hscCaptionX", Act::Up, "", "CaptionX", -1, 0.70, "txtCaptionX", "0.70"},
        {kDemo4, "txtHandRadius", Act::Type, "0.5", "HandRadius", -1, 0.5, "vscHandRadius", "50"},
        {kDemo4, "vscTicNumberRadius", Act::Up, "2", "TicNumberRadius", -1, 0.86,
         "txtTicNumberRadius", "0.86"},
        // degrees
        {kDemo4, "txtAnnularSpanAngle", Act::Type, "120", "AnnularSpanAngle", -1, 120,
         "vscAnnularSpanAngle", "120"},
        // list entries and check boxes
        {kDemo3, "cmbEffect", Act::Choose, "1", "Effect", -1, 1, nullptr, {}},
        {kDemo3, "cmbEffect", Act::Choose, "0", "Effect", -1, 0, nullptr, {}},
        {kDemo3, "cmbPanelGradientMode", Act::Choose, "7", "PanelGradientMode", 1, 7, nullptr, {}},
        {kDemo3, "chkPanelVisible", Act::Click, "", "PanelVisible", 1, 0, nullptr, {}},
        {kDemo4, "cmbHandShape", Act::Choose, "15", "HandShape", -1, 15, nullptr, {}},
        {kDemo4,
         "chkTicNumberRotateEnabled",
         Act::Click,
         "",
         "TicNumberRotateEnabled",
         -1,
         -1,
         nullptr,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + (" " + c.arg.toStdString()));
        if (app().current()->ownButton() != c.form) go(c.form);
        Do(control(c.control), c.act, c.arg);
        EXPECT_NEAR(property(c.property, c.panel).toDouble(), c.value, 1e-9);
        if (c.paired) {
            EXPECT_EQ(Shown(control(c.paired)), c.shown);
        }
    }
    EXPECT_EQ(ui.count(), 0u) << "no row but the caption angle shows a message";
    // Panel rows edit panel 1 only.
    EXPECT_NE(property("PanelWidth", 0).toLong(), 55);
}

// What an edit redraws: the Hand and Rotor frames the dynamic layer (the hands), the Tic and
// Annular frames and Meter Demo3 everything (the scale's numbers too); the mouse-control list
// nothing.
TEST_F(MeterPanels, EachFrameRedrawsItsLayer) {
    enum class Drawn { Nothing, Hands, All };
    struct Case {
        int form;
        const char* control;
        Act act;
        QString arg;
        Drawn drawn;
    };
    const Case cases[] = {
        {kDemo4, "txtHandWidth", Act::Type, "20", Drawn::Hands},
        {kDemo4, "cmbHandMouseControl", Act::Choose, "1", Drawn::Nothing},
        {kDemo4, "chkHandRotorOnTop", Act::Click, "", Drawn::Hands},
        {kDemo4, "vscHandRotorWidth", Act::Up, "", Drawn::Hands},
        {kDemo4, "cmbTicShape", Act::Choose, "2", Drawn::All},
        {kDemo4, "txtAnnularEndWidth", Act::Type, "9", Drawn::All},
        {kDemo3, "cmbBorderMode", Act::Choose, "1", Drawn::All},
        {kDemo3, "txtCaptionBackShadowWidth", Act::Type, "3", Drawn::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        if (app().current()->ownButton() != c.form) go(c.form);
        const DrawTrace t = traceOf([&] { Do(control(c.control), c.act, c.arg); });
        QStringList texts;
        for (const TraceItem* i : t.texts())
            texts << i->text;
        // Demo4's tic numbers and Demo3's date window belong to the static layer.
        const bool all = texts.contains("200") || texts.contains("14");
        const Drawn drawn = t.items.empty() ? Drawn::Nothing : all ? Drawn::All : Drawn::Hands;
        EXPECT_EQ(drawn, c.drawn) << texts.join(' ').toStdString();
    }
}

TEST_F(MeterPanels, TheAngleBoxRefusesValuesBeyond360AndReportsWhatIsNotANumber) {
    go(kDemo3);
    QWidget* box = control("txtCaptionAngle");
    Do(box, Act::Type, "45");
    EXPECT_EQ(property("CaptionAngle").toDouble(), 45);
    EXPECT_EQ(Shown(control("vscCaptionAngle")), "45");
    // The third key of 400 is refused: the angle keeps 40, the bar too, nothing is redrawn.
    Do(box, Act::Type, "40");
    EXPECT_TRUE(traceOf([&] { qobject_cast<QLineEdit*>(box)->setText("400"); }).items.empty());
    EXPECT_EQ(property("CaptionAngle").toDouble(), 40);
    EXPECT_EQ(Shown(control("vscCaptionAngle")), "40");
    EXPECT_EQ(ui.count(), 0u) << "a refused value shows nothing";
    // A letter: one OK-only box with the error's description; the form works on.
    qobject_cast<QLineEdit*>(box)->setText("40x");
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Type mismatch"));
    EXPECT_EQ(ui.last().style, vbOKOnly);
    EXPECT_EQ(property("CaptionAngle").toDouble(), 40);
    Do(control("vscCaptionAngle"), Act::Up);
    EXPECT_EQ(property("CaptionAngle").toDouble(), 41);
    EXPECT_EQ(Shown(box), "41");
    Do(control("cmbCaptionBorderStyle"), Act::Choose, "1");
    EXPECT_EQ(property("CaptionBorderStyle").toLong(), 1);
}

TEST_F(MeterPanels, ThePictureButtonAlternatesItsCaptionsAndPictures) {
    go(kDemo4);
    auto* button = qobject_cast<QPushButton*>(control("btnLoadPng"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Support Transparent Png Picture"));
    const QString back = app().current()->dataPath("back1.png");
    const QString needle = app().current()->dataPath("TransNeedle96.png");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        button->click();
        EXPECT_EQ(button->text(), QStringLiteral("Back to no picture"));
        EXPECT_EQ(meter().get("BackPictureFile").toString(), back);
        meter().put("HandID", std::int32_t(0));
        EXPECT_EQ(meter().get("HandPictureFile").toString(), needle);
        clock.advance(2000);
        if (round == 0) snapshot(QStringLiteral("meterpanels_frmMeterDemo4_pictures"));
        button->click();
        EXPECT_EQ(button->text(), QStringLiteral("Support Transparent Png Picture"));
        EXPECT_EQ(meter().get("BackPictureFile").toString(), QString());
        EXPECT_EQ(meter().get("HandPictureFile").toString(), QString());
    }
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(MeterPanels, ComingBackRunsTheLoadAgainOnANewMeter) {
    go(kDemo4);
    Do(control("cmbHandShape"), Act::Choose, "15");
    qobject_cast<QPushButton*>(control("btnLoadPng"))->click();
    clock.advance(40 * 400); // the level climbs to 40
    go(kDemo3);
    Do(control("txtPanelWidth"), Act::Type, "55");
    go(kDemo4);
    EXPECT_EQ(property("HandShape").toLong(), 0);
    EXPECT_EQ(Shown(control("cmbHandShape")), "0");
    EXPECT_EQ(qobject_cast<QPushButton*>(control("btnLoadPng"))->text(),
              QStringLiteral("Support Transparent Png Picture"));
    EXPECT_EQ(meter().get("BackPictureFile").toString(), QString());
    clock.advance(400); // the sweep starts again at level 0
    meter().put("HandID", std::int32_t(0));
    EXPECT_LT(meter().num("HandValue"), 1.0);
    go(kDemo3);
    EXPECT_EQ(property("PanelWidth", 1).toLong(), 32);
    EXPECT_EQ(Shown(control("txtPanelWidth")), "32");
}

TEST_F(MeterPanels, WithoutDataFilesTheFormsOpenAndThePictureButtonReportsEachFile) {
    test::TempDir empty;
    start(empty.path());
    for (int index : {kDemo3, kDemo4}) {
        ASSERT_EQ(go(index).ownButton(), index);
        clock.advance(3000);
    }
    EXPECT_EQ(ui.count(), 0u) << "neither load reads a file";
    auto* button = qobject_cast<QPushButton*>(control("btnLoadPng"));
    ASSERT_NE(button, nullptr);
    button->click();
    QStringList prompts;
    for (const auto& call : ui.calls())
        prompts << call.prompt;
    const QDir dir(empty.path());
    EXPECT_EQ(prompts, (QStringList{dir.filePath("back1.png") + " does not exist",
                                    dir.filePath("TransNeedle96.png") + " does not exist"}));
    EXPECT_EQ(button->text(), QStringLiteral("Back to no picture"));
    clock.advance(2000);
    EXPECT_EQ(ui.count(), 2u);
}

} // namespace
} // namespace vgk::showcase
