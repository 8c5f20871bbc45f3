// The Trend's interface numbering: every method, property and event keeps its name, kind and
// dispatch id (members.txt beside this file), so an inserted table row renumbers nothing unseen.
#include "tests/support/members.h"
#include "trend/trend.h"

#include <gtest/gtest.h>

namespace vgk::test {
namespace {

TEST(TrendMembers, HoldTheirKindNameAndDispatchId) {
    ExpectMembersAsListed(QStringLiteral(VGK_SOURCE_DIR "/trend/tests/members.txt"),
                          trend::Trend::Table(), trend::Trend::Events());
}

// Prints the members that are declared but not bound yet (they answer member-not-found).
TEST(TrendMembers, PrintDeclaredButUnbound) {
    PrintUnboundMembers("Trend", trend::Trend::Table());
}

} // namespace
} // namespace vgk::test
