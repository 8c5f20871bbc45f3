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
    std::vector<QString> expected;
    for (const char* n : {"AnnularFillStartColor", "TicFillStartColor", "HandFillStartColor"})
        expected.push_back(QString::fromLatin1(n));
    EXPECT_EQ(InOutPuts(meter::Meter::Table()), expected);
    Variant colour(std::int32_t(0x40FF0000));
    auto control = NewControl<meter::Meter>();
    control->setExtent(200, 200);
    control->initNew();
    control->invokeByName(QString::fromLatin1("HandFillStartColor"), DispKind::PropertyPut,
                          std::span<Variant>(&colour, 1));
    EXPECT_EQ(colour.toLong(), 0x40FF0000);
    EXPECT_EQ(control->getProperty(QString::fromLatin1("HandFillStartColor")).toLong(), 0x40FF0000);
}

} // namespace
} // namespace vgk::test
