// PropertySheet over the property-page base: pages made by class id in the control's page
// order, filled on SelectionChanged, Apply enabled by Changed, ApplyChanges, Terminate.
#include "platform/automation/errors.h"
#include "platform/control/create_object.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/forms/forms.h"
#include "platform/host/control_widget.h"
#include "platform/host/property_sheet.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"

#include <QFont>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

using namespace vgk;

namespace {

// Shared by every ValuePage and the tests. Each page callback appends one line, so a test can
// assert the exact order of Initialize, SelectionChanged, ApplyChanges and Terminate across pages.
// Pages clears it after registering.
QStringList gLog;

// A page that edits the control's Value by name, as the real pages do.
template <int N> class ValuePage : public PropertyPage {
public:
    // The caption comes from N and the page size is given as 6300 by 4500. txtValue is parented to
    // the page's widget, so it shows on the page.
    ValuePage()
        : PropertyPage(QStringLiteral("Page%1").arg(N), 6300, 4500),
          txtValue(widget(), "txtValue") {
        txtValue.Move(1110, 390, 1000, 315);
        // Every text change writes the text straight to the first selected object's Value and
        // marks the page changed, which enables the sheet's Apply button. With two objects
        // selected, only the first is written, as the second test checks.
        txtValue.Change = [this] {
            // ready is false while SelectionChanged fills the box. Loading the current value
            // therefore neither writes it back nor marks the page changed, which is why opening
            // the sheet gives no property report and leaves Apply disabled.
            if (!ready) return;
            SelectedControls(0).putProperty("Value", Variant(txtValue.get_Text()));
            put_Changed(true);
        };
    }
    // Built once per N by the static lambda. N equal to 1 and every other N get different fixed
    // class ids, so Page1 and Page2 register as two classes sharing this code.
    static const ClassIdentity& classIdentity() {
        static const ClassIdentity id = [] {
            ClassIdentity i;
            i.kind = ClassKind::PropertyPage;
            i.className = QStringLiteral("Page%1").arg(N);
            i.classId = N == 1 ? QUuid(QStringLiteral("{D1C2B3A4-9586-4A7B-8C9D-0E1F2A3B4C5D}"))
                               : QUuid(QStringLiteral("{5B0E7C21-6A3D-4E8F-9B12-7D4C3A2E1F60}"));
            return i;
        }();
        return id;
    }

    TextBox txtValue;
    bool ready = false;

protected:
    void Initialize() override { gLog << QStringLiteral("Initialize %1").arg(N); }
    void SelectionChanged() override {
        // SelectedCount is logged so the tests can tell whether the sheet handed the page one
        // object or two.
        gLog << QStringLiteral("SelectionChanged %1 (%2)").arg(N).arg(SelectedCount());
        ready = false;
        txtValue.put_Text(SelectedControls(0).getProperty("Value").toString());
        ready = true;
    }
    void ApplyChanges() override {
        gLog << QStringLiteral("ApplyChanges %1").arg(N);
        // Setting failApply makes ApplyChanges raise runtime error 5. The second test expects the
        // sheet to show that error's message and stay open with Apply enabled.
        if (failApply) RaiseRuntimeError(5);
    }
    void Terminate() override { gLog << QStringLiteral("Terminate %1").arg(N); }

public:
    // Static per N, so it affects every Page1 at once. The test resets it right after the click
    // that uses it.
    static inline bool failApply = false;
};

using Page1 = ValuePage<1>;
using Page2 = ValuePage<2>;

// Scope guard that registers both page classes on construction and unregisters them by class id on
// destruction. A failing ASSERT inside a test still runs the destructor.
struct Pages {
    Pages() {
        RegisterPropertyPageClass(ClassEntry::of<Page1>());
        RegisterPropertyPageClass(ClassEntry::of<Page2>());
        // Cleared after registration so each test's log starts empty.
        gLog.clear();
    }
    ~Pages() {
        UnregisterPropertyPageClass(Page1::classIdentity().classId);
        UnregisterPropertyPageClass(Page2::classIdentity().classId);
    }
};

} // namespace

#ifdef VGK_TEST_GADGET_LIBRARY
TEST(PropertySheet, OpensTheHostedControlsRegisteredPagesAndEditsByName) {
    test::TempDir dir;
    ASSERT_TRUE(RegisterLibrary(VGK_TEST_GADGET_LIBRARY, dir.path()));
    Pages pages;
    ControlWidget host;
    ASSERT_TRUE(host.create("vgkTestGadget.Gadget", Registry(dir.path()), nullptr));
    int reports = 0;
    host.setPropertyChangedHandler([&](const QString& name) { reports += name == "Value"; });

    {
        // Constructing the sheet creates and initializes the pages and calls SelectionChanged at
        // once, before any button is pressed. The page list comes from the hosted control.
        PropertySheet sheet(host, Registry(dir.path()));
        ASSERT_EQ(sheet.pageCount(), 1); // the gadget registers one page
        EXPECT_EQ(sheet.tabCaption(0), "Page1");
        EXPECT_EQ(gLog, (QStringList{"Initialize 1", "SelectionChanged 1 (1)"}));
        auto* page = static_cast<Page1*>(sheet.page(0));
        EXPECT_EQ(page->txtValue.get_Text(), "7"); // filled from the control, nothing written
        EXPECT_EQ(reports, 0);
        EXPECT_FALSE(sheet.applyButton()->isEnabled());

        // put_Text fires Change, which writes through to the control immediately rather than
        // waiting for Apply. The host's property-changed handler sees exactly one Value report.
        page->txtValue.put_Text("42");
        EXPECT_EQ(host.control()->getProperty("Value").toLong(), 42); // written at once
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        // Apply runs ApplyChanges on the changed page, clears its Changed flag and disables the
        // button again.
        sheet.applyButton()->click();
        EXPECT_EQ(gLog.last(), "ApplyChanges 1");
        EXPECT_FALSE(page->get_Changed());
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        // Cancel terminates the pages and empties the sheet. The count after the block shows that
        // destroying the sheet later does not terminate them a second time.
        sheet.cancelButton()->click();
        EXPECT_EQ(gLog.last(), "Terminate 1");
        EXPECT_EQ(sheet.pageCount(), 0);
    }
    EXPECT_EQ(gLog.count("Terminate 1"), 1);
}
#endif

TEST(PropertySheet, TabsFollowThePageOrderAndOkAppliesChangedPagesOnly) {
    test::TempDir dir;
    Pages pages;
    // Two controls selected: the pages see both, and edit only the first.
    struct Value : Dispatchable {
        std::int32_t v = 0;
        std::int32_t get_Value() const { return v; }
        void put_Value(std::int32_t x) { v = x; }
        const DispatchTable& dispatchTable() const override {
            static const DispatchTable t = [] {
                DispatchTable t;
                DispatchBuilder<Value> b(t);
                b.property(1, QStringLiteral("Value"), &Value::get_Value, &Value::put_Value);
                return t;
            }();
            return t;
        }
    };
    auto first = std::make_shared<Value>();
    auto second = std::make_shared<Value>();
    // No registered class serves this id. The sheet skips it and records one error string that
    // begins with the id.
    const QUuid missing(QStringLiteral("{00000000-1111-2222-3333-444444444444}"));
    // Tabs follow the order of the id list, not the order of registration, and the skipped id
    // leaves no gap. The log shows every page's Initialize runs before any page's
    // SelectionChanged.
    PropertySheet sheet({first, second},
                        {Page2::classIdentity().classId, missing, Page1::classIdentity().classId},
                        Registry(dir.path()));
    ASSERT_EQ(sheet.pageCount(), 2);
    EXPECT_EQ(sheet.tabCaption(0), "Page2");
    EXPECT_EQ(sheet.tabCaption(1), "Page1");
    ASSERT_EQ(sheet.errors().size(), 1); // the page that no one serves is left out
    EXPECT_TRUE(sheet.errors()[0].startsWith("{00000000-1111"));
    EXPECT_EQ(gLog, (QStringList{"Initialize 2", "Initialize 1", "SelectionChanged 2 (2)",
                                 "SelectionChanged 1 (2)"}));

    static_cast<Page1*>(sheet.page(1))->txtValue.put_Text("5");
    EXPECT_EQ(first->v, 5);
    EXPECT_EQ(second->v, 0);

    // A failing ApplyChanges is shown and keeps the sheet open with Apply enabled.
    test::ScriptedUi ui;
    // ScriptedUi records the prompt the sheet shows and answers it with OK, so the test never
    // waits on a real dialog.
    ui.answer(vbOK);
    Page1::failApply = true;
    gLog.clear();
    // OK applies only pages whose Changed flag is set: Page2 was never edited. A failing
    // ApplyChanges stops the sheet from closing.
    sheet.okButton()->click();
    Page1::failApply = false;
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, "Invalid procedure call or argument");
    EXPECT_TRUE(sheet.applyButton()->isEnabled());
    EXPECT_EQ(sheet.pageCount(), 2);

    gLog.clear();
    // Page1's Changed flag survived the failed apply, so this OK applies it again and then
    // terminates the pages in tab order.
    sheet.okButton()->click();
    EXPECT_EQ(gLog, (QStringList{"ApplyChanges 1", "Terminate 2", "Terminate 1"}));
}

namespace {

// A narrow page with a long tab caption; page 0 sets a font of its own.
template <int N> class NarrowPage : public PropertyPage {
public:
    // Each page is 1500 by 1500 with a long caption, so six tabs together need more width than one
    // page. Only page 0 sets a font of its own.
    NarrowPage() : PropertyPage(QStringLiteral("很长的标签页标题 %1").arg(N), 1500, 1500) {
        if (N == 0) widget()->setFont(QFont(QStringLiteral("Arial"), 12));
    }
    static const ClassIdentity& classIdentity() {
        static const ClassIdentity id = [] {
            ClassIdentity i;
            i.kind = ClassKind::PropertyPage;
            i.className = QStringLiteral("NarrowPage%1").arg(N);
            // The ids differ only in the first field, offset by N, so each instantiation registers
            // under its own class id.
            i.classId = QUuid(0x7E3A5100u + N, 0x2B4C, 0x4D6E, 0x8F, 0x10, 0x21, 0x32, 0x43, 0x54,
                              0x65, 0x76);
            return i;
        }();
        return id;
    }
};

// A fold expression registers NarrowPage<0> up to NarrowPage<N> and returns their ids in the same
// order, which the sheet then uses as its tab order.
template <int... N> std::vector<QUuid> RegisterNarrowPages(std::integer_sequence<int, N...>) {
    (RegisterPropertyPageClass(ClassEntry::of<NarrowPage<N>>()), ...);
    return {NarrowPage<N>::classIdentity().classId...};
}

} // namespace

// Tabs that need more than the pages' width all show in one row, without scroll arrows, and the
// sheet is as wide as the row; a page without a font of its own shows in the sheet's.
TEST(PropertySheet, ShowsEveryTabAtOnceAndLendsItsFontToPagesWithoutOne) {
    test::TempDir dir;
    const std::vector<QUuid> pageIds = RegisterNarrowPages(std::make_integer_sequence<int, 6>());
    {
        // The selection is empty; pages are still created for every id.
        PropertySheet sheet({}, pageIds, Registry(dir.path()));
        ASSERT_EQ(sheet.pageCount(), 6);
        sheet.show();
        QTabBar* bar = sheet.tabs()->tabBar();
        EXPECT_GT(bar->tabRect(5).right(), 6 * 100); // the row is wider than one page
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << i;
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            EXPECT_FALSE(arrow->isVisible());
        // The whole tab bar, mapped into sheet coordinates, must lie inside the sheet, so the
        // sheet is widened to the row rather than clipping it.
        EXPECT_TRUE(sheet.rect().contains(QRect(bar->mapTo(&sheet, QPoint()), bar->size())));

        const QFont own = sheet.page(0)->widget()->font();
        EXPECT_EQ(own.pointSizeF(), 12);
        const QFont lent = sheet.page(1)->widget()->font();
        EXPECT_EQ(lent.family(), QStringLiteral("Arial"));
        // Page 1 keeps 8.25 points rather than page 0's 12, so its font comes from the sheet and
        // not from a neighbouring page.
        EXPECT_EQ(lent.pointSizeF(), 8.25);
    }
    // Unregistered only after the sheet's block has closed, so the pages are destroyed while their
    // classes are still registered.
    for (const QUuid& id : pageIds)
        UnregisterPropertyPageClass(id);
}
