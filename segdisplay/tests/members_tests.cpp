// The SegDisplay's interface numbering: every method, property and event keeps its name, kind
// and dispatch id (members.txt beside this file).
#include "segdisplay/segdisplay.h"
#include "tests/support/members.h"

#include <gtest/gtest.h>

namespace vgk::test {
namespace {

TEST(SegDisplayMembers, HoldTheirKindNameAndDispatchId) {
    ExpectMembersAsListed(QStringLiteral(VGK_SOURCE_DIR "/segdisplay/tests/members.txt"),
                          segdisplay::SegDisplay::Table(), segdisplay::SegDisplay::Events());
}

TEST(SegDisplayMembers, PrintDeclaredButUnbound) {
    PrintUnboundMembers("SegDisplay", segdisplay::SegDisplay::Table());
}

} // namespace
} // namespace vgk::test
