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

// Every case starts from this still 360×260 chart with 3 minor X tics, so the cases differ only in
// orientation, direction and their own settings.
void Prepare(Chart& c, std::int32_t orientation, std::int32_t direction) {
    testing::StillChart(c, 360, 260, orientation, direction);
    c->XMinorTicNum = 3;
}

// Bar charts (type 3) also get point gradient mode 2. The visible X window 7.3–93.1 has fractional
// bounds, so data-to-pixel positions come from non-integer arithmetic.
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

// The name labels a failure, build configures a fresh chart, and sum is the expected 64-bit pixel
// checksum.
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
        {"line h0", [](Chart& c) { TypeCase(c, 0, 0, 0); }, 0x5bd172209908670aull},
        {"line h1", [](Chart& c) { TypeCase(c, 0, 0, 1); }, 0x93e8196f7b713d29ull},
        {"line v0", [](Chart& c) { TypeCase(c, 0, 1, 0); }, 0x53e8f7e99ec7d31ull},
        {"line v1", [](Chart& c) { TypeCase(c, 0, 1, 1); }, 0xc6d4852acf12e1daull},
        {"step h1", [](Chart& c) { TypeCase(c, 1, 0, 1); }, 0xa7c09c8b318de011ull},
        {"step v0", [](Chart& c) { TypeCase(c, 1, 1, 0); }, 0xd95c518878894e78ull},
        {"logic h0", [](Chart& c) { TypeCase(c, 2, 0, 0); }, 0x97710c341899b2e1ull},
        {"logic v1", [](Chart& c) { TypeCase(c, 2, 1, 1); }, 0x3d519e61aee97f64ull},
        {"bar h0", [](Chart& c) { TypeCase(c, 3, 0, 0); }, 0xa87d44577569c04ull},
        {"bar v1", [](Chart& c) { TypeCase(c, 3, 1, 1); }, 0xe6b65a659679abbdull},
        {"candle h1", [](Chart& c) { TypeCase(c, 4, 0, 1); }, 0x85ea2637084b6dceull},
        {"candle v0", [](Chart& c) { TypeCase(c, 4, 1, 0); }, 0x16d4da82fea2d881ull},
        {"inverted scale with bands h",
         [](Chart& c) {
             TypeCase(c, 0, 0, 0);
             c->Scales[0].Invert = VariantTrue;
             Bands(c);
         },
         0xb46157bc8ff02204ull},
        {"bands v1",
         [](Chart& c) {
             TypeCase(c, 1, 1, 1);
             Bands(c);
         },
         0x251ad106a30b9b32ull},
        {"inverted scale with bands v0",
         [](Chart& c) {
             TypeCase(c, 0, 1, 0);
             c->Scales[0].Invert = VariantTrue;
             Bands(c);
         },
         0xf98b34df5cd5a6full},
        {"log x axis",
         [](Chart& c) {
             Prepare(c, 0, 0);
             testing::LogXAxis(c);
         },
         0xdff72434b8387626ull},
        {"log x axis reversed, vertical",
         [](Chart& c) {
             // A vertical, reversed log X axis over 1–1000, displayed from 2 to 700. Samples fall
             // at i = 1, 10, …, 1000 (112 points, the last exactly at the axis maximum).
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
         0x7847736d71465ce9ull},
        {"log y scale",
         [](Chart& c) {
             // Y values are 10^(i/33) for i = 0, 3, …, 99, which runs from 1 to 1000 inside the
             // 0.5–2000 display range.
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
         0x2a4b1f8076ae8457ull},
        {"log y scale inverted, vertical",
         [](Chart& c) {
             // Y values are 10^(i/40), reaching about 298 at i = 99, on an inverted log scale
             // displayed from 1 to 1000.
             Prepare(c, 1, 0);
             c->put_ScaleDataType(1);
             c->put_ScaleDisplayMin(1);
             c->put_ScaleDisplayMax(1000);
             c->Scales[0].Invert = VariantTrue;
             c->Scales[0].MinorTicNum = 5;
             for (int i = 0; i <= 100; i += 3)
                 c->AddXY(0, i, std::pow(10.0, i / 40.0));
         },
         0x1c4da040e22639f0ull},
        {"sweep",
         [](Chart& c) {
             Prepare(c, 0, 0);
             testing::SweepDisplay(c);
         },
         0x3e2d980b5ca0914cull},
    };
    for (const Case& k : cases) {
        // A new Chart per case, so no setting carries from one case into the next.
        Chart c;
        k.build(c);
        // The chart is redrawn twice before the checksum is taken. On a mismatch, the message
        // prints the case name and the actual sum in hex, ready to replace the expected value.
        c->RedrawAll();
        c->RedrawAll();
        EXPECT_EQ(PixelChecksum(c->Image().image()), k.sum)
            << k.name << ": 0x" << std::hex << PixelChecksum(c->Image().image());
    }
}

} // namespace
} // namespace vgk::trend
