// What a person sees of the forms: no control stands on a frame's lines or its caption or past its
// page's edges, every entry of every drop-down list and the text of every text box show whole in
// their text areas, and every tab of a property sheet is in sight. Checked by geometry on every
// page of the six controls' property sheets and on every Showcase form; each page, sheet and form
// is left as a snapshot.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/control/create_object.h"
#include "platform/control/property_page.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/forms/forms.h"
#include "platform/host/control_widget.h"
#include "platform/host/property_sheet.h"
#include "platform/runtime/clock.h"

#include "tests/support/overlaps.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_site.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace vgk::showcase {
namespace {

const char* const ProgIds[] = {"vgkTrend.Trend", "vgkMeter.Meter",           "vgkGauge.Gauge",
                               "vgkKnob.Knob",   "vgkSegDisplay.SegDisplay", "vgkToggle.Toggle"};

QString Describe(const QWidget* w) {
    const QRect r = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The controls placed in a frame that touch its top line (both pixel rows of the etched line,
// across the frame) or its caption, or reach onto or over its other edges.
void CheckFrames(const QWidget* root, const QString& where, QStringList& faults) {
    for (const QGroupBox* g : root->findChildren<QGroupBox*>()) {
        const auto* frame = dynamic_cast<const FrameBox*>(g);
        if (!frame) {
            faults << where + ": " + g->objectName() + " is not a form frame";
            continue;
        }
        const QRect line(0, frame->captionLineY(), frame->width(), 2);
        const QRect caption = frame->captionRect();
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || child->isHidden()) continue;
            const QRect r = child->geometry();
            if (r.intersects(line) || r.intersects(caption))
                faults << QStringLiteral("%1: %2 (line at %3, caption %4 px high): %5")
                              .arg(where, frame->objectName())
                              .arg(frame->captionLineY())
                              .arg(caption.height())
                              .arg(Describe(child));
            else if (r.left() < 2 || r.right() > frame->width() - 3 ||
                     r.bottom() > frame->height() - 3)
                faults << QStringLiteral("%1: %2 (%3x%4) on an edge: %5")
                              .arg(where, frame->objectName())
                              .arg(frame->width())
                              .arg(frame->height())
                              .arg(Describe(child));
        }
    }
}

// The controls shown on a page that reach past its edges (the page cuts them).
void CheckInside(const QWidget* page, const QString& where, QStringList& faults) {
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->isHidden()) continue;
        if (!page->rect().contains(child->geometry()))
            faults << QStringLiteral("%1: %2 reaches past the page's %3x%4")
                          .arg(where, Describe(child))
                          .arg(page->width())
                          .arg(page->height());
    }
}

// A control placed on a form or page: a widget of a name of its own (not one of Qt's parts).
bool IsPlaced(const QWidget* w) {
    const QString name = w->objectName();
    return !w->isWindow() && !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

// The containers of placed controls under `root` (itself included): the widgets with a placed
// control among their own children, but the hosted controls, which draw their own insides.
std::vector<const QWidget*> Containers(const QWidget* root) {
    std::vector<const QWidget*> found;
    const auto holdsPlaced = [](const QWidget* w) {
        for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (IsPlaced(c)) return true;
        return false;
    };
    if (holdsPlaced(root)) found.push_back(root);
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (IsPlaced(w) && !dynamic_cast<const ControlWidget*>(w) && holdsPlaced(w))
            found.push_back(w);
    return found;
}

// Two controls of one container that the design lays over each other, and why.
struct Overlap {
    const char* where; // a part of the page's or form's name
    const char* a;
    const char* b;
};

// Shown controls of one container that overlap, but the pairs in `allowed` (which must overlap:
// a pair that no longer does is a stale entry). A control hidden itself is passed over; the
// controls of a frame that its page shows on a button are checked though the frame is hidden.
void CheckOverlaps(const QWidget* root, const QString& where, const std::vector<Overlap>& allowed,
                   QStringList& faults) {
    const auto isAllowed = [&](const QWidget* a, const QWidget* b) {
        for (const Overlap& o : allowed) {
            if (!where.contains(QString::fromUtf8(o.where))) continue;
            const QString x = QString::fromLatin1(o.a), y = QString::fromLatin1(o.b);
            if ((a->objectName() == x && b->objectName() == y) ||
                (a->objectName() == y && b->objectName() == x))
                return true;
        }
        return false;
    };
    for (const QWidget* container : Containers(root))
        for (const test::OverlapFault& f : test::OverlapFaults(container, IsPlaced, isAllowed))
            faults << QStringLiteral("%1: in %2, %3 %4 %5")
                          .arg(where, container->objectName(), Describe(f.a),
                               f.overlaps ? QStringLiteral("overlaps")
                                          : QStringLiteral("no longer overlaps"),
                               Describe(f.b));
}

// The entries of a drop-down list that its face cannot show whole in its text area, even drawn
// as narrow as it draws a long entry.
void CheckLists(const QWidget* root, const QString& where, QStringList& faults) {
    for (const QComboBox* c : root->findChildren<QComboBox*>()) {
        const int room = ComboBox::TextRect(c).width();
        const QFontMetrics metrics(c->font());
        for (int i = 0; i < c->count(); ++i) {
            const int need = metrics.horizontalAdvance(c->itemText(i));
            if (need * ComboBox::TextScale(c, c->itemText(i)) > room + 0.5)
                faults << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5 of %6")
                              .arg(where, Describe(c), c->itemText(i))
                              .arg(need)
                              .arg(room)
                              .arg(c->width());
        }
    }
}

// The single-line text boxes whose text is wider than their text area.
void CheckTexts(const QWidget* root, const QString& where, QStringList& faults) {
    for (const QLineEdit* e : root->findChildren<QLineEdit*>()) {
        if (qobject_cast<const QComboBox*>(e->parentWidget())) continue;
        const int room = TextBox::TextRect(e).width();
        const int need = e->fontMetrics().horizontalAdvance(e->text());
        if (need > room)
            faults << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                          .arg(where, Describe(e), e->text())
                          .arg(need)
                          .arg(room);
    }
}

// Tabs that lie outside the tab bar, a tab bar scrolled or with its arrows shown, or a bar that
// the sheet cuts.
void CheckTabs(PropertySheet& sheet, const QString& where, QStringList& faults) {
    QTabBar* bar = sheet.tabs()->tabBar();
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->isVisible()) faults << where + ": the tab bar shows its scroll arrows";
    const QRect shown = bar->rect();
    for (int i = 0; i < bar->count(); ++i)
        if (!shown.contains(bar->tabRect(i)))
            faults << QStringLiteral("%1: tab %2 \"%3\" at x %4..%5 outside the bar's %6 px")
                          .arg(where)
                          .arg(i)
                          .arg(bar->tabText(i))
                          .arg(bar->tabRect(i).left())
                          .arg(bar->tabRect(i).right())
                          .arg(shown.width());
    const QRect inSheet(bar->mapTo(&sheet, QPoint(0, 0)), bar->size());
    if (!sheet.rect().contains(inSheet))
        faults << where + ": the tab bar reaches outside the sheet";
}

struct Sheet {
    test::RecordingSite site;
    std::shared_ptr<UserControl> control;
    std::unique_ptr<PropertySheet> sheet;

    explicit Sheet(const char* progId) {
        const auto entry = Registry::standard().findProgId(QString::fromLatin1(progId));
        if (!entry) return;
        control = CreateControl(QString::fromLatin1(progId));
        if (!control) return;
        control->setSite(&site);
        control->initNew();
        sheet = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                                entry->propertyPages);
        sheet->show();
        QCoreApplication::processEvents();
    }
    ~Sheet() {
        sheet.reset();
        if (control) control->setSite(nullptr);
    }
};

// The pairs that the pages' and forms' own place tables lay over each other.
const std::vector<Overlap>& TableOverlaps() {
    static const std::vector<Overlap> pairs{
        // The caption page of every control: the position bars (1380 twips from 2640) reach
        // 15 twips into their text boxes at 4005.
        {"文本", "hscCaptionX", "txtCaptionX"},
        {"文本", "hscCaptionY", "txtCaptionY"},
        // The Meter's tic page: the line radius bar ends 30 twips inside its text box.
        {"vgkMeter.Meter 刻度", "hscTicLineRadius", "txtTicLineRadius"},
        // The Meter's annular page: the radius bar ends 15 twips inside its text box.
        {"vgkMeter.Meter 弧形区域", "hscAnnularRadius", "txtAnnularRadius"},
        // The Gauge's tic page: the shadow width bar starts at 5100, 15 twips before its text
        // box ends.
        {"vgkGauge.Gauge 刻度", "txtTicShadowWidth", "vscTicShadowWidth"},
        // The Knob's mark page: its labels are wider than their texts and reach under the
        // fields they name (45 twips under the width and height boxes, 30 under the shape list
        // and the radius bar, 75 under the colour buttons and alpha boxes of the look frame,
        // 45 and 60 under its right column), and the radius bar ends 15 twips inside its box.
        {"vgkKnob.Knob 标记", "vscMarkWidthCaption", "txtMarkWidth"},
        {"vgkKnob.Knob 标记", "vscMarkHeightCaption", "txtMarkHeight"},
        {"vgkKnob.Knob 标记", "cmbMarkShapeCaption", "cmbMarkShape"},
        {"vgkKnob.Knob 标记", "hscMarkRadiusCaption", "hscMarkRadius"},
        {"vgkKnob.Knob 标记", "hscMarkRadius", "txtMarkRadius"},
        {"vgkKnob.Knob 标记", "cmdMarkFillStartColorCaption", "cmdMarkFillStartColor"},
        {"vgkKnob.Knob 标记", "txtMarkFillStartColorAlphaCaption", "txtMarkFillStartColorAlpha"},
        {"vgkKnob.Knob 标记", "cmdMarkFillEndColorCaption", "cmdMarkFillEndColor"},
        {"vgkKnob.Knob 标记", "txtMarkFillEndColorAlphaCaption", "txtMarkFillEndColorAlpha"},
        {"vgkKnob.Knob 标记", "cmdMarkBorderColorCaption", "cmdMarkBorderColor"},
        {"vgkKnob.Knob 标记", "vscMarkBorderWidthCaption", "txtMarkBorderWidth"},
        {"vgkKnob.Knob 标记", "vscMarkShadowWidthCaption", "txtMarkShadowWidth"},
        // The second Meter demo: the panel meter stands over the face of its housing picture.
        {"frmMeterDemo2", "Picture2", "Meter4"},
    };
    return pairs;
}

QString Join(const QStringList& faults) {
    return faults.join(QStringLiteral("\n"));
}

// Every page of every control's sheet: its frames' lines and captions clear, its lists' entries
// whole.
TEST(Look, EveryPagesFramesAndListsShowTheirControlsAndTextsWhole) {
    test::ScriptedUi ui;
    ui.allowUnexpected();
    QStringList faults;
    for (const char* progId : ProgIds) {
        Sheet s(progId);
        ASSERT_TRUE(s.sheet) << progId;
        ASSERT_TRUE(s.sheet->errors().isEmpty()) << s.sheet->errors().join("; ").toStdString();
        for (int i = 0; i < s.sheet->pageCount(); ++i) {
            s.sheet->tabs()->setCurrentIndex(i);
            QWidget* page = s.sheet->page(i)->widget();
            const QString where =
                QStringLiteral("%1 %2").arg(QString::fromLatin1(progId), s.sheet->tabCaption(i));
            CheckFrames(page, where, faults);
            CheckInside(page, where, faults);
            CheckOverlaps(page, where, TableOverlaps(), faults);
            CheckLists(page, where, faults);
            CheckTexts(page, where, faults);
            test::WriteSnapshot(page->grab().toImage(),
                                QStringLiteral("look_%1_%2")
                                    .arg(QString::fromLatin1(progId).section('.', 1))
                                    .arg(i, 2, 10, QLatin1Char('0')));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << Join(faults).toStdString();
}

// Every control's sheet shows all its tabs at once, in one sheet.
TEST(Look, EverySheetShowsAllItsTabs) {
    test::ScriptedUi ui;
    ui.allowUnexpected();
    QStringList faults;
    for (const char* progId : ProgIds) {
        Sheet s(progId);
        ASSERT_TRUE(s.sheet) << progId;
        EXPECT_GE(s.sheet->pageCount(), 2) << progId;
        CheckTabs(*s.sheet, QString::fromLatin1(progId), faults);
        test::WriteSnapshot(
            s.sheet->grab().toImage(),
            QStringLiteral("look_sheet_%1").arg(QString::fromLatin1(progId).section('.', 1)));
    }
    EXPECT_TRUE(faults.isEmpty()) << Join(faults).toStdString();
}

// Every Showcase form, the editing frames of the Meter panels and the Trend demos among them.
TEST(Look, EveryShowcaseFormsFramesAndListsShowTheirControlsAndTextsWhole) {
    SimulatedClock clock{QDateTime(QDate(2026, 3, 14), QTime(7, 45, 30))};
    test::ScriptedUi ui;
    ui.allowUnexpected();
    Showcase app{QStringLiteral(SHOWCASE_DATA_DIR)};
    app.onEnd = [] {};
    app.start();
    QStringList faults;
    for (int index = 0; index <= 16; ++index) {
        if (app.current()->ownButton() != index) app.current()->button(index).put_Value(true);
        QCoreApplication::processEvents();
        ShowcaseForm* f = app.current();
        ASSERT_EQ(f->ownButton(), index);
        const QString where = FormName(index);
        CheckFrames(f->form().widget(), where, faults);
        CheckOverlaps(f->form().widget(), where, TableOverlaps(), faults);
        CheckLists(f->form().widget(), where, faults);
        CheckTexts(f->form().widget(), where, faults);
        test::WriteSnapshot(f->form().widget()->grab().toImage(), "look_" + where);
    }
    EXPECT_TRUE(faults.isEmpty()) << Join(faults).toStdString();
}

} // namespace
} // namespace vgk::showcase
