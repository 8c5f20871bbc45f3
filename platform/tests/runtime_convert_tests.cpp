// Rounding into integers and the classic conversion functions; OLE and system colours.
#include "platform/automation/errors.h"
#include "platform/automation/variant.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/olecolor.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace vgk {
namespace {

// Runs f and returns the number of the AutomationError it throws, or 0 when f returns normally;
// only AutomationError is caught, so any other exception leaves the test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

TEST(RoundingTest, HalvesToEvenWithOverflow) {
    struct Case {
        double in;
        std::int64_t out; // ignored when error
        int longError, integerError, byteError;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {2.5, 2, 0, 0, 0},
        {3.5, 4, 0, 0, 0},
        {-2.5, -2, 0, 0, 6},
        {-3.5, -4, 0, 0, 6},
        {0.49999999999999994, 0, 0, 0, 0},
        {1.5000001, 2, 0, 0, 0},
        {254.5, 254, 0, 0, 0},
        {255.5, 256, 0, 0, 6},
        {32766.5, 32766, 0, 0, 6},
        {32767.5, 32768, 0, 6, 6},
        {-32768.5, -32768, 0, 0, 6},
        {-32769, -32769, 0, 6, 6},
        {2147483647.5, 0, 6, 6, 6},
        {-2147483648.5, -2147483648LL, 0, 6, 6},
        {nan, 0, 6, 6, 6},
        {std::numeric_limits<double>::infinity(), 0, 6, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // Start at zero because a throwing call skips its assignment, and that variable is then
        // never compared.
        std::int64_t l = 0, i = 0, b = 0;
        EXPECT_EQ(ErrorOf([&] { l = RoundToLong(c.in); }), c.longError);
        EXPECT_EQ(ErrorOf([&] { i = RoundToInteger(c.in); }), c.integerError);
        EXPECT_EQ(ErrorOf([&] { b = RoundToByte(c.in); }), c.byteError);
        if (!c.longError) {
            EXPECT_EQ(l, c.out);
        }
        if (!c.integerError) {
            EXPECT_EQ(i, c.out);
        }
        if (!c.byteError) {
            EXPECT_EQ(b, c.out);
        }
    }
    // 1e39 lies beyond the largest float, about 3.4e38, so the narrowing raises 6; 0.1 narrows to
    // the nearest float.
    EXPECT_EQ(ErrorOf([] { ToSingle(1e39); }), 6);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
}

TEST(RoundingTest, HalfAwayOnTheDecimalValue) {
    EXPECT_EQ(RoundHalfAway(2.5), 3.0);
    EXPECT_EQ(RoundHalfAway(-0.5), -1.0);
    EXPECT_EQ(RoundHalfAway(2.675, 2), 2.68); // 2.67499999... in binary
    EXPECT_EQ(RoundHalfAway(1.005, 2), 1.01);
    EXPECT_EQ(RoundHalfAway(-1.25, 1), -1.3);
    EXPECT_EQ(RoundHalfAway(1.24, 1), 1.2);
}

TEST(ConversionFunctionsTest, TakeVariantsByTheOldRules) {
    EXPECT_EQ(CLng(Variant(2.5)), 2);
    EXPECT_EQ(CInt(Variant("3.5")), 4);
    EXPECT_EQ(CByte(Variant(255.4)), 255);
}

TEST(ConversionFunctionsTest, ErrorsOfTheOldRules) {
    EXPECT_EQ(ErrorOf([] { CByte(Variant(true)); }), 6);
    EXPECT_EQ(ErrorOf([] { CInt(Variant("abc")); }), 13);
    EXPECT_EQ(ErrorOf([] { CDbl(Variant::null()); }), 94);
    // 40000 is beyond Integer's top of 32767.
    EXPECT_EQ(ErrorOf([] { CInt(Variant(40000)); }), 6);
    EXPECT_EQ(CSng(Variant("0.5")), 0.5f);
    EXPECT_TRUE(CBool(Variant("-1")));
    EXPECT_EQ(CStr(Variant(std::int16_t(-7))), QStringLiteral("-7"));
    // The text date maps to the day serial 45000.
    EXPECT_EQ(CDate(Variant("2023-03-15")), 45000.0);
}

// The comma is read as the decimal separator, so "1,5" is 1.5, and CLng rounds it to the even 2.
TEST(ConversionFunctionsTest, GermanTextNumbers) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    int error = 0;
    std::int32_t l = 0;
    double d = 0;
    error = ErrorOf([&] {
        l = CLng(Variant("1,5"));
        d = CDbl(Variant("1,5"));
    });
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(error, 0);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(d, 1.5);
}

// With a high byte of 0x80 the low bits index the system colour table, which here ends at 0x1E; a
// high byte of 0 passes through unchanged; any other high byte fails. The result reads as
// 0x00BBGGRR: 0x00FF9933 is red 51, green 153, blue 255.
TEST(OleColorTest, TranslatesSystemColoursAndPassesOrdinaryOnes) {
    struct Case {
        std::uint32_t ole;
        bool ok;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {0x8000000Fu, true, 0x00F0F0F0u}, // button face
        {0x80000005u, true, 0x00FFFFFFu}, // window
        {0x80000008u, true, 0x00000000u}, // window text
        {0x80000012u, true, 0x00000000u}, // button text
        {0x80000010u, true, 0x00A0A0A0u}, // button shadow
        {0x80000014u, true, 0x00FFFFFFu}, // 3-D highlight
        {0x8000000Du, true, 0x00FF9933u}, // highlight (51, 153, 255)
        {0x8000001Eu, true, 0x00F0F0F0u}, // menu bar, the last index
        {0x8000001Fu, false, 0},          // outside the table
        {0x80FFFFFFu, false, 0},
        {0x000080FFu, true, 0x000080FFu}, // ordinary colours pass through
        {0x00FFFFFFu, true, 0x00FFFFFFu},
        {0x01000000u, false, 0}, // a palette colour
        {0xFF000000u, false, 0},
    };
    for (const Case& c : cases) {
        // A preset value shows that a failing call leaves the output untouched.
        std::uint32_t rgb = 0xDEADBEEFu;
        EXPECT_EQ(OleTranslateColor(c.ole, &rgb), c.ok) << std::hex << c.ole;
        EXPECT_EQ(rgb, c.ok ? c.rgb : 0xDEADBEEFu) << std::hex << c.ole;
    }
    // A null output pointer is accepted when the colour is valid.
    EXPECT_TRUE(OleTranslateColor(0x8000000Fu, nullptr));
    EXPECT_EQ(SysColor(COLOR_BTNFACE), 0x00F0F0F0u);
    EXPECT_EQ(SysColor(COLOR_INFOBK), RGB(255, 255, 225));
    // Indices outside the table, at either end, give 0.
    EXPECT_EQ(SysColor(31), 0u);
    EXPECT_EQ(SysColor(-1), 0u);
}

} // namespace
} // namespace vgk
