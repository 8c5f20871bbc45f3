// The default caption that every new caption of a control receives.
#include "shared/frame_records.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vgk {
namespace {

// Each field of the default caption is compared with its expected value.
TEST(CaptionDefaults, GiveTheDefaultCaption) {
    const CaptionRecord c = InitCaptionDefaults();
    // Converts a colour literal to the signed 32-bit value the field holds, so 0xFF000000 compares
    // as -16777216.
    const auto argb = [](std::uint32_t v) { return double(std::int32_t(v)); };
    // Each case carries the field's name, so a failure message says which field differs.
    struct Case {
        const char* field;
        double actual;
        double expected;
    };
    const Case cases[] = {
        {"FontID", double(c.FontID), 0},
        {"X", c.X, 0.5},
        {"Y", c.Y, 0.5},
        {"Color", double(c.Color), argb(0xFF000000)},
        {"Angle", c.Angle, 0},
        {"AlignMode", double(c.AlignMode), 4},
        {"Width", double(c.Width), 80},
        {"Height", double(c.Height), 20},
        {"Style", double(c.Style), 0},
        {"ShadowWidth", double(c.ShadowWidth), 0},
        {"BackFillStartColor", double(c.BackFillStartColor), argb(0xFFD3D3D3)},
        {"BackFillEndColor", double(c.BackFillEndColor), argb(0xFF808080)},
        {"BackGradientMode", double(c.BackGradientMode), 4},
        {"BackShadowWidth", double(c.BackShadowWidth), 0},
        {"BorderColor", double(c.BorderColor), argb(0xFF000000)},
        {"BorderWidth", double(c.BorderWidth), 1},
        {"BorderStyle", double(c.BorderStyle), 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.actual, k.expected) << k.field;
    EXPECT_EQ(c.Text, QStringLiteral("abcdefg"));
    // A new caption has an empty hit box until it is drawn.
    EXPECT_EQ(c.HitRect, RectI{});
}

} // namespace
} // namespace vgk
