// The Meter's interface numbering: every method, property and event keeps its name, kind and
// dispatch id (members.txt beside this file), so an inserted table row renumbers nothing unseen.
#include "meter/meter.h"
#include "tests/support/members.h"

#include <gtest/gtest.h>

namespace vgk::test {
namespace {

TEST(MeterMembers, HoldTheirKindNameAndDispatchId) {
    ExpectMembersAsListed(QStringLiteral(VGK_SOURCE_DIR "/meter/tests/members.txt"),
                          meter::Meter::Table(), meter::Meter::Events());
}

// Prints the members that are declared but not bound yet (they answer member-not-found).
TEST(MeterMembers, PrintDeclaredButUnbound) {
    PrintUnboundMembers("Meter", meter::Meter::Table());
}

// These puts take their value by reference (declared in/out) and leave it as it is.
TEST(MeterMembers, FillStartColorPutsDeclareTheirValueInOut) {
    auto control = NewControl<meter::Meter>();
    control->setExtent(200, 200);
    control->initNew();
    ExpectInOutPuts(*control, {"AnnularFillStartColor", "TicFillStartColor", "HandFillStartColor"});
}

} // namespace
} // namespace vgk::test
