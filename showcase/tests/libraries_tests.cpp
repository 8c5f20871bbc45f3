// The six control libraries as a host finds them: the class of each ProgID, the property pages
// a sheet on each control finds with only that library installed, and the presets each shipped
// style library holds.
#include "platform/control/create_object.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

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

} // namespace
