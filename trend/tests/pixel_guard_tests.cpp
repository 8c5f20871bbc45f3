// A pixel-identity guard: the exact checksums of whole charts (every graph type in both
// orientations and directions, logarithmic axes, bands, the sweep display). A change of the
// drawing arithmetic that moves a single pixel shows here. A deliberate picture change updates
// the sums (the failure message prints the new one).
#include "trend/tests/chart_fixtures.h"

#include "tests/support/checksum.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

namespace vgk::trend {
namespace {

using testing::Chart;

using test::PixelChecksum;

void Prepare(Chart& c, std::int32_t orientation, std::int32_t direction) {
    testing::StillChart(c, 360, 260, orientation, direction);
    c->XMinorTicNum = 3;
}

void Samples(Chart& c, std::int32_t type) {
    testing::TypeStyle(c->Vars[0], type);
    c->Vars[0].PointGradientMode = type == 3 ? 2 : 0;
    testing::TypeSamples(c, type, 2.5, 0.37);
    c->XDisplayMin = 7.3;
    c->XDisplayMax = 93.1;
}

void Bands(Chart& c) {
    c->put_XBandNum(2);
    c->XBands[0].Start = 12.2;
    c->XBands[0].Stop = 31.7;
    c->XBands[0].ColorARGB = ArgbColor(0x8040A0FFu);
    c->XBands[1].Start = 55;
    c->XBands[1].Stop = 55;
    c->XBands[1].ColorARGB = ArgbColor(0xC0FF2020u);
    c->put_YBandNum(1);
    c->YBands[0].Start = -2.6;
    c->YBands[0].Stop = 4.1;
    c->YBands[0].Color = ArgbColor(0x80FF8000u);
}

struct Case {
    const char* name;
    std::function<void(Chart&)> build;
    std::uint64_t sum;
};

void TypeCase(Chart& c, std::int32_t type, std::int32_t orientation, std::int32_t direction) {
    Prepare(c, orientation, direction);
    Samples(c, type);
}

TEST(TrendPixelGuard, ChartsKeepTheirExactPixels) {
    const Case cases[] = {
        {"line h0", [](Chart& c) { TypeCase(c, 0, 0, 0); }, 0xad0ba52582697df4ull},
        {"line h1", [](Chart& c) { TypeCase(c, 0, 0, 1); }, 0x6d3da76b57098fccull},
        {"line v0", [](Chart& c) { TypeCase(c, 0, 1, 0); }, 0x328ccf5d4d270bcull},
        {"line v1", [](Chart& c) { TypeCase(c, 0, 1, 1); }, 0xaae8f24ac5c9422cull},
        {"step h1", [](Chart& c) { TypeCase(c, 1, 0, 1); }, 0x92103d28f20ac2cull},
        {"step v0", [](Chart& c) { TypeCase(c, 1, 1, 0); }, 0x5c3e95e9dc4550dull},
        {"logic h0", [](Chart& c) { TypeCase(c, 2, 0, 0); }, 0xad7183e89a31da23ull},
        {"logic v1", [](Chart& c) { TypeCase(c, 2, 1, 1); }, 0x2675e69219ede476ull},
        {"bar h0", [](Chart& c) { TypeCase(c, 3, 0, 0); }, 0xf7727f03fe0fe30aull},
        {"bar v1", [](Chart& c) { TypeCase(c, 3, 1, 1); }, 0xf7339848d62367efull},
        {"candle h1", [](Chart& c) { TypeCase(c, 4, 0, 1); }, 0xabbe92a2f6731013ull},
        {"candle v0", [](Chart& c) { TypeCase(c, 4, 1, 0); }, 0x54a5a16f627246fcull},
        {"inverted scale with bands h",
         [](Chart& c) {
             TypeCase(c, 0, 0, 0);
             c->Scales[0].Invert = VariantTrue;
             Bands(c);
         },
         0x1b432f03dd6510a2ull},
        {"bands v1",
         [](Chart& c) {
             TypeCase(c, 1, 1, 1);
             Bands(c);
         },
         0x286c2efc6a31c39cull},
        {"inverted scale with bands v0",
         [](Chart& c) {
             TypeCase(c, 0, 1, 0);
             c->Scales[0].Invert = VariantTrue;
             Bands(c);
         },
         0xb246c3fdf26ca7a6ull},
        {"log x axis",
         [](Chart& c) {
             Prepare(c, 0, 0);
             testing::LogXAxis(c);
         },
         0x71590b8e4dced73aull},
        {"log x axis reversed, vertical",
         [](Chart& c) {
             Prepare(c, 1, 1);
             c->put_XDataType(1);
             c->put_XMin(1);
             c->put_XMax(1000);
             c->put_XDisplayMin(2);
             c->put_XDisplayMax(700);
             c->XMajorTicNum = 5;
             c->XMinorTicNum = 4;
             for (int i = 1; i <= 1000; i += 9)
                 c->AddXY(0, i, std::sin(i / 40.0) * 6);
         },
         0x2860b8e311262f0full},
        {"log y scale",
         [](Chart& c) {
             Prepare(c, 0, 0);
             c->put_ScaleDataType(1);
             c->put_ScaleDisplayMin(0.5);
             c->put_ScaleDisplayMax(2000);
             c->Scales[0].MinorTicNum = 8;
             c->Scales[0].MajorTicNum = 4;
             c->Vars[0].PointShape = 2;
             for (int i = 0; i <= 100; i += 3)
                 c->AddXY(0, i, std::pow(10.0, i / 33.0));
         },
         0x8d83e1bd05cecd44ull},
        {"log y scale inverted, vertical",
         [](Chart& c) {
             Prepare(c, 1, 0);
             c->put_ScaleDataType(1);
             c->put_ScaleDisplayMin(1);
             c->put_ScaleDisplayMax(1000);
             c->Scales[0].Invert = VariantTrue;
             c->Scales[0].MinorTicNum = 5;
             for (int i = 0; i <= 100; i += 3)
                 c->AddXY(0, i, std::pow(10.0, i / 40.0));
         },
         0xde6c533245ee2af0ull},
        {"sweep",
         [](Chart& c) {
             Prepare(c, 0, 0);
             testing::SweepDisplay(c);
         },
         0x87a12ab3b4624f1dull},
    };
    for (const Case& k : cases) {
        Chart c;
        k.build(c);
        c->RedrawAll();
        c->RedrawAll();
        EXPECT_EQ(PixelChecksum(c->Image().image()), k.sum)
            << k.name << ": 0x" << std::hex << PixelChecksum(c->Image().image());
    }
}

} // namespace
} // namespace vgk::trend
