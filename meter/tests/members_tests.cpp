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

} // namespace
} // namespace vgk::test
