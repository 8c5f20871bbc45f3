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

} // namespace
} // namespace vgk::test
