// The Trend's interface numbering: every method, property and event keeps its name, kind and
// dispatch id (members.txt beside this file), so an inserted table row renumbers nothing unseen.
#include "trend/trend.h"
#include "tests/support/members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vgk::test {
namespace {

TEST(TrendMembers, HoldTheirKindNameAndDispatchId) {
    const MemberSet expected =
        ReadMemberList(QStringLiteral(VGK_SOURCE_DIR "/trend/tests/members.txt"));
    const MemberSet actual = MembersOf(trend::Trend::Table(), trend::Trend::Events());
    MemberSet missing, extra;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << "listed but not in the control:\n"
                                 << Describe(missing).toStdString();
    EXPECT_TRUE(extra.empty()) << "in the control but not listed:\n" << Describe(extra).toStdString();
}

// Prints the members that are declared but not bound yet (they answer member-not-found).
TEST(TrendMembers, PrintDeclaredButUnbound) {
    const std::vector<QString> unbound = UnboundMembers(trend::Trend::Table());
    std::printf("Trend: %zu declared members not bound yet\n", unbound.size());
    for (const QString& m : unbound)
        std::printf("  %s\n", qPrintable(m));
}

} // namespace
} // namespace vgk::test
