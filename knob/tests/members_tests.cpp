// The Knob's interface numbering: every method, property and event keeps its name, kind and
// dispatch id (members.txt beside this file), and every declared member is bound.
#include "knob/knob.h"
#include "tests/support/members.h"

#include <gtest/gtest.h>

namespace vgk::test {
namespace {

TEST(KnobMembers, HoldTheirKindNameAndDispatchId) {
    ExpectMembersAsListed(QStringLiteral(VGK_SOURCE_DIR "/knob/tests/members.txt"),
                          knob::Knob::Table(), knob::Knob::Events());
}

TEST(KnobMembers, EveryDeclaredMemberIsBound) {
    const auto unbound = UnboundMembers(knob::Knob::Table());
    EXPECT_TRUE(unbound.empty()) << unbound.front().toStdString();
}

// These puts take their value by reference (declared in/out) and leave it as it is.
TEST(KnobMembers, FillStartColorPutsDeclareTheirValueInOut) {
    auto control = NewControl<knob::Knob>();
    control->setExtent(200, 200);
    control->initNew();
    ExpectInOutPuts(*control, {"AnnularFillStartColor", "TicFillStartColor"});
}

} // namespace
} // namespace vgk::test
