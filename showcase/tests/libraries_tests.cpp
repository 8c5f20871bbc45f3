// The six control libraries as a host finds them: the class of each ProgID, the property pages
// a sheet on each control finds with only that library installed, and the presets each shipped
// style library holds.
#include "platform/control/create_object.h"
#include "platform/control/property_page.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vgk;

namespace {

struct ControlClass {
    const char* progId;
    const char* classId;
};

const ControlClass Controls[] = {
    {"vgkMeter.Meter", "{6ADFD246-1AAA-11D4-A9AC-B761E1FFB47A}"},
    {"vgkTrend.Trend", "{D356F5E6-4060-4685-9165-8F39A85FE2EA}"},
    {"vgkGauge.Gauge", "{6ADFCB27-1AAA-11D4-A9AC-B761E1FFB47A}"},
    {"vgkToggle.Toggle", "{6ADFDC49-1AAA-11D4-A9AC-B761E1FFB47A}"},
    {"vgkSegDisplay.SegDisplay", "{77F620E8-D0AE-41C2-B3EB-D82FFA82F25F}"},
    {"vgkKnob.Knob", "{174C9710-5276-11D4-A9AE-A0317DBC0479}"},
};

// Each ProgID names its control's class, and the class id creates the control.
TEST(ControlLibraries, EachProgIdNamesItsControlsClass) {
    const Registry& registry = Registry::standard();
    for (const ControlClass& c : Controls) {
        const auto entry = registry.findProgId(QString::fromLatin1(c.progId));
        ASSERT_TRUE(entry) << c.progId;
        EXPECT_EQ(entry->classId, QUuid(QString::fromLatin1(c.classId))) << c.progId;
        test::RecordingSite site;
        std::shared_ptr<UserControl> control = CreateControl(QString::fromLatin1(c.classId));
        ASSERT_TRUE(control) << c.progId;
        EXPECT_EQ(control->className(), entry->className) << c.progId;
    }
}

// A sheet of every page a control names finds each of them in a registry that holds that one
// control library alone.
TEST(ControlLibraries, ASheetFindsEveryPageItsControlNamesInItsOwnLibrary) {
    for (const ControlClass& c : Controls) {
        const auto entry = Registry::standard().findProgId(QString::fromLatin1(c.progId));
        ASSERT_TRUE(entry) << c.progId;
        test::TempDir dir;
        QString error;
        ASSERT_TRUE(RegisterLibrary(entry->library, dir.path(), &error)) << error.toStdString();
        const Registry alone(dir.path());
        const auto own = alone.findProgId(QString::fromLatin1(c.progId));
        ASSERT_TRUE(own) << c.progId;
        ASSERT_FALSE(own->propertyPages.empty()) << c.progId;
        test::ScriptedUi ui;
        test::RecordingSite site;
        std::shared_ptr<UserControl> control = CreateControl(own->classId.toString(), alone);
        control->setSite(&site);
        control->initNew();
        {
            PropertySheet sheet({control}, own->propertyPages, alone);
            EXPECT_TRUE(sheet.errors().isEmpty())
                << c.progId << ": " << sheet.errors().join("; ").toStdString();
            EXPECT_EQ(sheet.pageCount(), int(own->propertyPages.size())) << c.progId;
        }
        control->setSite(nullptr);
    }
}

// The descriptions of the saved designs of one control class ("<form>/<name>", forms and files
// in name order), read from the source tree's designs.
QStringList DesignsOf(const char* progId) {
    QStringList out;
    const QDir designs(QStringLiteral(SHOWCASE_DESIGNS_DIR));
    for (const QString& form : designs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(designs.filePath(form));
        for (const QString& file :
             dir.entryList({QStringLiteral("*.bag")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray first = f.readLine().trimmed();
            if (first.endsWith(QByteArray(" ") + progId))
                out << form + QLatin1Char('/') + QFileInfo(file).completeBaseName();
        }
    }
    return out;
}

// The style library beside each control library holds the Showcase's designs of that control as
// presets: its library page lists them in order, and each applies to a new control (result 1).
TEST(ControlLibraries, EachShippedStyleLibraryHoldsTheShowcasesDesigns) {
    for (const ControlClass& c : Controls) {
        const QStringList designs = DesignsOf(c.progId);
        EXPECT_FALSE(designs.isEmpty()) << c.progId;
        test::ScriptedUi ui;
        test::RecordingSite site;
        std::shared_ptr<UserControl> control = CreateControl(QString::fromLatin1(c.progId));
        control->setSite(&site);
        control->initNew();
        const auto entry = Registry::standard().findProgId(QString::fromLatin1(c.progId));
        ASSERT_TRUE(entry) << c.progId;
        {
            PropertySheet sheet({control}, entry->propertyPages);
            QListWidget* list = nullptr;
            for (int i = 0; i < sheet.pageCount() && !list; ++i)
                if (sheet.tabCaption(i) == QStringLiteral("控件库"))
                    list = sheet.page(i)->widget()->findChild<QListWidget*>(
                        QStringLiteral("lstLibrary"));
            ASSERT_NE(list, nullptr) << c.progId;
            QStringList listed;
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            EXPECT_EQ(listed, designs) << c.progId;
        }
        for (const QString& description : designs) {
            Variant arg(description);
            EXPECT_EQ(control
                          ->invokeByName(QStringLiteral("LoadFromLibrary"), DispKind::Method,
                                         std::span<Variant>(&arg, 1))
                          .toLong(),
                      1)
                << description.toStdString();
        }
        EXPECT_EQ(ui.count(), 0u) << c.progId;
        control->setSite(nullptr);
    }
}

} // namespace
