// The Gauge's interface numbering: every method, property and event keeps its name, kind and
// dispatch id (members.txt beside this file), and every declared member is bound.
#include "gauge/gauge.h"
#include "tests/support/members.h"

#include <gtest/gtest.h>

namespace vgk::test {
namespace {

TEST(GaugeMembers, HoldTheirKindNameAndDispatchId) {
    ExpectMembersAsListed(QStringLiteral(VGK_SOURCE_DIR "/gauge/tests/members.txt"),
                          gauge::Gauge::Table(), gauge::Gauge::Events());
}

TEST(GaugeMembers, EveryDeclaredMemberIsBound) {
    EXPECT_TRUE(UnboundMembers(gauge::Gauge::Table()).empty())
        << UnboundMembers(gauge::Gauge::Table()).front().toStdString();
}

// These puts take their value by reference (declared in/out) and leave it as it is.
TEST(GaugeMembers, FillStartColorPutsDeclareTheirValueInOut) {
    auto control = NewControl<gauge::Gauge>();
    control->setExtent(200, 200);
    control->initNew();
    ExpectInOutPuts(*control, {"BandFillStartColor", "PointerFillStartColor", "TicFillStartColor"});
}

} // namespace
} // namespace vgk::test
