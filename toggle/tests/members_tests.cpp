// The Toggle's interface numbering: every method, property and event keeps its name, kind and
// dispatch id (members.txt beside this file).
#include "tests/support/members.h"
#include "toggle/toggle.h"

#include <gtest/gtest.h>

namespace vgk::test {
namespace {

TEST(ToggleMembers, HoldTheirKindNameAndDispatchId) {
    ExpectMembersAsListed(QStringLiteral(VGK_SOURCE_DIR "/toggle/tests/members.txt"),
                          toggle::Toggle::Table(), toggle::Toggle::Events());
}

TEST(ToggleMembers, EveryDeclaredMemberIsBound) {
    EXPECT_TRUE(UnboundMembers(toggle::Toggle::Table()).empty())
        << UnboundMembers(toggle::Toggle::Table()).size();
}

} // namespace
} // namespace vgk::test
