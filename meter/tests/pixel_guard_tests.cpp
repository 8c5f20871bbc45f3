// A pixel-identity guard: the exact checksums of whole dials (three hands of every type, each
// needle outline and mark shape, both directions, shadows, rotors). A change of the drawing
// arithmetic that moves a single pixel shows here. A deliberate picture change updates the sums
// (the failure message prints the new one).
#include "meter/meter.h"

#include "platform/control/user_control.h"

#include "tests/support/checksum.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace vgk::meter {
namespace {

using test::PixelChecksum;

std::shared_ptr<Meter> ThreeHands(std::int32_t direction) {
    std::shared_ptr<Meter> m = NewControl<Meter>();
    m->initNew();
    m->Frame.AutoRedraw = VariantFalse;
    m->setExtent(260, 260);
    m->put_HandNum(3);
    MeterHandRecord& needle = m->Hands[0];
    needle.Value = 62.7;
    needle.Shape = 10;
    needle.ShadowWidth = 3;
    needle.RotorWidth = 22;
    needle.RotorReflectionStyle = 2;
    MeterHandRecord& mark = m->Hands[1];
    mark.Type = 1;
    mark.MarkShape = 10;
    mark.Width = 16;
    mark.Radius = 0.72;
    mark.Value = 30.3;
    mark.ShadowWidth = 2;
    mark.FillStartColor = ArgbColor(0xFFFFD700u);
    mark.DigitalVisible = VariantFalse;
    MeterHandRecord& arc = m->Hands[2];
    arc.Type = 2;
    arc.Width = 8;
    arc.Radius = 0.9;
    arc.Value = 80.9;
    arc.ShadowWidth = 2;
    arc.FillStartColor = ArgbColor(0xFF00C000u);
    arc.FillEndColor = ArgbColor(0xFF006000u);
    arc.DigitalVisible = VariantFalse;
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
        {"clockwise", 0, 10, 10, VariantTrue, 0x44475fd11437c507ull},
        {"counter-clockwise", 1, 10, 10, VariantTrue, 0x9670f6f3bc9f7fcbull},
        {"needle 1, mark 3", 0, 1, 3, VariantFalse, 0xe97692d620730a27ull},
        {"needle 5, mark 8", 1, 5, 8, VariantTrue, 0x1d39c1c9193be880ull},
        {"needle 12, mark 9", 0, 12, 9, VariantFalse, 0x1eca34d22b952cc9ull},
        {"needle 15, mark 6", 1, 15, 6, VariantTrue, 0x1fcacc32576f2073ull},
    };
    for (const Case& k : cases) {
        std::shared_ptr<Meter> m = ThreeHands(k.direction);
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
