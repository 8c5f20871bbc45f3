// A pixel-identity guard: the exact checksums of whole dials (the default tic set, three hands of
// every type, each needle outline and mark shape, both directions, shadows, rotors). A change of
// the drawing arithmetic that moves a single pixel shows here. A deliberate picture change updates
// the sums (the failure message prints the new one).
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"

#include "tests/support/checksum.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>

namespace vgk::meter {
namespace {

using test::PixelChecksum;
using testing::MeterPtr;
using testing::NewDial;
using testing::PutThreeHands;

// The three-hand dial with a shadow on every hand, its hands turning in that direction over 260
// degrees from -20 to 120.
MeterPtr ThreeHands(std::int32_t direction) {
    MeterPtr m = NewDial(260);
    PutThreeHands(*m, {62.7, 30.3, 80.9});
    m->Hands[1].ShadowWidth = 2;
    m->Hands[2].ShadowWidth = 2;
    for (MeterHandRecord& h : m->Hands) {
        h.Direction = direction;
        h.StartAngle = direction == 0 ? 140 : 40;
        h.SpanAngle = 260;
        h.Min = -20;
        h.Max = 120;
    }
    return m;
}

TEST(MeterPixelGuard, DialsKeepTheirExactPixels) {
    struct Case {
        const char* name;
        std::int32_t direction;
        std::int32_t needle; // shape of hand 0
        std::int32_t mark;   // shape of hand 1
        std::int32_t rotorOnTop;
        std::uint64_t sum;
    };
    const Case cases[] = {
        {"clockwise", 0, 10, 10, VariantTrue, 0x691d337b1253cd7aull},
        {"counter-clockwise", 1, 10, 10, VariantTrue, 0x5538382a5d8cf4ebull},
        {"needle 1, mark 3", 0, 1, 3, VariantFalse, 0x7f3747c7fef610a4ull},
        {"needle 5, mark 8", 1, 5, 8, VariantTrue, 0x819fe979e2dd9138ull},
        {"needle 12, mark 9", 0, 12, 9, VariantFalse, 0x0cc7838c4881bbcfull},
        {"needle 15, mark 6", 1, 15, 6, VariantTrue, 0x51affe4cff64e96full},
    };
    for (const Case& k : cases) {
        MeterPtr m = ThreeHands(k.direction);
        m->Hands[0].Shape = k.needle;
        m->Hands[0].RotorOnTop = std::int16_t(k.rotorOnTop);
        m->Hands[1].MarkShape = k.mark;
        m->vgkRedraw();
        const std::uint64_t sum = PixelChecksum(m->Image().image());
        EXPECT_EQ(sum, k.sum) << k.name << ": 0x" << std::hex << sum;
    }
}

} // namespace
} // namespace vgk::meter
