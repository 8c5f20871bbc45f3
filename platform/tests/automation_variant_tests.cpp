// Variant conversions, equality and arrays; the run-time error objects.
#include "platform/automation/errors.h"
#include "platform/automation/safearray.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/variant.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace vgk {
namespace {

// The run-time error number a call fails with, 0 when it succeeds.
int ErrorOf(const std::function<void()>& f) {
    // Exceptions other than AutomationError are not caught here, so they escape ErrorOf and gtest
    // fails the test instead of a number being returned.
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

// Tests declared with TEST_F on this fixture read and print numbers with a comma decimal and a
// period for grouping. TearDown puts the C locale back so that tests run afterwards see the period
// decimal again.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST(AutomationErrorTest, RuntimeErrorsCarryNumberTextAndHResult) {
    // A run-time error number n is carried in the hresult as 0x800A0000 plus n, so 6 gives
    // 0x800A0006, and number() gives the 6 back.
    const AutomationError e = RuntimeError(6);
    EXPECT_EQ(e.hresult(), std::int32_t(0x800A0006u));
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.description(), QStringLiteral("Overflow"));
    EXPECT_STREQ(e.what(), "Overflow");

    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {5, "Invalid procedure call or argument"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {75, "Path/File access error"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {381, "Invalid property array index"},
        {383, "Set not supported (read-only property)"},
        {394, "Get not supported (write-only property)"},
        {438, "Object doesn't support this property or method"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {481, "Invalid picture"},
    };
    for (const Case& c : cases) {
        try {
            // RaiseRuntimeError must throw for every listed number. If it returns, ADD_FAILURE
            // records that case and the loop goes on with the next number.
            RaiseRuntimeError(c.number);
            ADD_FAILURE() << "no throw for " << c.number;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), QString::fromUtf8(c.text)) << c.number;
        }
    }
}

TEST(AutomationErrorTest, ObjectAndDispatchErrors) {
    try {
        // 513 is 0x201, and the expected hresult 0x80040201 is 0x80040000 plus 0x201. Outside the
        // run-time range the number reported is the whole hresult, and the third argument comes
        // back as the source.
        RaiseObjectError(513, QStringLiteral("bad track"), QStringLiteral("vgkTrend.Trend"));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.hresult(), std::int32_t(0x80040201u));
        EXPECT_EQ(e.number(), e.hresult()); // not a run-time error: the number is the hresult
        EXPECT_EQ(e.description(), QStringLiteral("bad track"));
        EXPECT_EQ(e.source(), QStringLiteral("vgkTrend.Trend"));
    }
    try {
        // A dispatch hresult raised directly takes its description from the code, here 0x80020003
        // for a member that is not found.
        RaiseHResult(DISP_E_MEMBERNOTFOUND);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.hresult(), std::int32_t(0x80020003u));
        EXPECT_EQ(e.description(), QStringLiteral("Member not found."));
    }
}

// One conversion of the old rules: the result as text, or the error number.
struct ConversionCase {
    // Label pushed by SCOPED_TRACE so that a failing case names itself.
    const char* what;
    Variant input;
    VarType to;
    Variant expected; // ignored when error != 0
    // The AutomationError number changeType must throw, or 0 when the conversion must succeed.
    int error;
};

// A conversion that returns when an error was expected fails the first expectation and prints its
// result. One that throws is checked against error, so a throw on a case with error 0 fails there
// too.
void CheckConversions(const std::vector<ConversionCase>& cases) {
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const Variant got = c.input.changeType(c.to);
            EXPECT_EQ(c.error, 0) << "converted to " << got.toString().toStdString();
            if (c.error == 0) {
                // The type is checked as well because equals treats numeric types alike, so a Long
                // 2 would otherwise pass for an Integer 2.
                EXPECT_EQ(got.varType(), c.to);
                EXPECT_TRUE(got.equals(c.expected)) << got.toString().toStdString();
            }
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

TEST(VariantTest, ConversionRules) {
    using I = std::int16_t;
    // Rounding is to even: 2.5 gives 2, 3.5 gives 4 and -32768.5 gives -32768, which fits. 32767.5
    // rounds to 32768 and 2147483647.5 to 2147483648, one past each range, so both fail with 6.
    // "&HFFFF" is read as a 16-bit literal, giving -1. Null fails with 94 and Nothing with 91. One
    // third prints with 15 significant digits.
    CheckConversions({
        {"2.5 to Integer rounds to even", 2.5, vbInteger, I(2), 0},
        {"3.5 to Integer rounds to even", 3.5, vbInteger, I(4), 0},
        {"-2.5 to Integer", -2.5, vbInteger, I(-2), 0},
        {"-3.5 to Long", -3.5, vbLong, -4, 0},
        {"32766.5 to Integer", 32766.5, vbInteger, I(32766), 0},
        {"32767.5 overflows Integer", 32767.5, vbInteger, {}, 6},
        {"-32768.5 fits Integer", -32768.5, vbInteger, I(-32768), 0},
        {"Long upper limit", 2147483647.4, vbLong, 2147483647, 0},
        {"Long overflow", 2147483647.5, vbLong, {}, 6},
        {"NaN overflows", std::numeric_limits<double>::quiet_NaN(), vbLong, {}, 6},
        {"Byte 254.5", 254.5, vbByte, std::uint8_t(254), 0},
        {"Byte 255.5 overflows", 255.5, vbByte, {}, 6},
        {"Byte -1 overflows", -1, vbByte, {}, 6},
        {"Long 70000 to Integer overflows", 70000, vbInteger, {}, 6},
        {"text number", "1.5", vbDouble, 1.5, 0},
        {"text with blanks", "  12 ", vbLong, 12, 0},
        {"text rounds", "2.5", vbLong, 2, 0},
        {"text exponent", "1e3", vbLong, 1000, 0},
        {"hex text is an Integer literal", "&HFFFF", vbLong, -1, 0},
        {"hex text", "&H7F", vbLong, 127, 0},
        {"text too large", "1e400", vbDouble, {}, 6},
        {"non-numeric text", "abc", vbLong, {}, 13},
        {"empty text", "", vbDouble, {}, 13},
        {"text True", "True", vbBoolean, true, 0},
        {"text false", "false", vbBoolean, false, 0},
        {"text abc to Boolean", "abc", vbBoolean, {}, 13},
        {"True is -1", true, vbLong, -1, 0},
        {"non-zero is True", 0.25, vbBoolean, true, 0},
        {"zero is False", 0, vbBoolean, false, 0},
        {"Empty is 0", Variant(), vbLong, 0, 0},
        {"Empty is empty text", Variant(), vbString, "", 0},
        {"Null to number", Variant::null(), vbLong, {}, 94},
        {"Null to text", Variant::null(), vbString, {}, 94},
        {"Nothing to number", Variant(nullptr), vbLong, {}, 91},
        {"Double to text", 0.1, vbString, "0.1", 0},
        {"negative to text", -2.5, vbString, "-2.5", 0},
        {"third to text", 1.0 / 3.0, vbString, "0.333333333333333", 0},
        {"large to text", 1e20, vbString, "1E+20", 0},
        {"small to text", 1.5e-7, vbString, "1.5E-07", 0},
        {"Single to text", 0.1f, vbString, "0.1", 0},
        {"Boolean to text", true, vbString, "True", 0},
        {"Long to text", 42, vbString, "42", 0},
    });
}

TEST_F(GermanLocale, NumericTextUsesTheUsersLocale) {
    // Under the German locale "1,5" is 1.5, which rounds to even and gives 2 as an Integer. In
    // "1.234,5" the period groups thousands, and a Double prints with a comma.
    CheckConversions({
        {"comma decimal", "1,5", vbDouble, 1.5, 0},
        {"comma decimal rounds", "1,5", vbInteger, std::int16_t(2), 0},
        {"grouped", "1.234,5", vbDouble, 1234.5, 0},
        {"text", "1,5x", vbDouble, {}, 13},
        {"Double to text", 1.5, vbString, "1,5", 0},
    });
}

TEST(VariantTest, BooleanKeepsItsRawValue) {
    // fromBoolean stores 5 as it is and toBool treats any non-zero value as true. Converting an
    // Integer 5 or a bool gives the canonical VariantTrue or VariantFalse.
    const Variant raw = Variant::fromBoolean(5);
    EXPECT_EQ(raw.toBoolean(), 5);
    EXPECT_TRUE(raw.toBool());
    EXPECT_EQ(Variant(std::int16_t(5)).toBoolean(), VariantTrue);
    EXPECT_EQ(Variant(false).toBoolean(), VariantFalse);
}

TEST(VariantTest, EqualityAsAPropertyBagDecidesDefaults) {
    auto font = StdFont::create();
    struct Case {
        const char* what;
        Variant a, b;
        bool equal;
    };
    // Null equals nothing, not even Null. Objects compare by identity, so a clone differs. 0.1f
    // widened to a Double is not the Double 0.1.
    const Case cases[] = {
        {"Long and Double", 5, 5.0, true},
        {"Integer and Long", std::int16_t(7), 7, true},
        {"Long and different Double", 5, 5.5, false},
        {"Empty and 0", Variant(), 0, true},
        {"Empty and empty text", Variant(), "", true},
        {"Empty and text", Variant(), "x", false},
        {"text exact", "abc", "abc", true},
        {"text case matters", "abc", "ABC", false},
        {"Boolean True and -1", true, -1, true},
        {"Boolean and 1", true, 1, false},
        {"numeric text and number", "5", 5, true},
        {"other text and number", "five", 5, false},
        {"Null and Null", Variant::null(), Variant::null(), false},
        {"Single and Double of 0.1", 0.1f, 0.1, false},
        {"same object", Variant(font), Variant(font), true},
        {"equal but distinct objects", Variant(font), Variant(font->clone()), false},
        {"Nothing and Nothing", Variant(nullptr), Variant(nullptr), true},
        {"Nothing and Empty", Variant(nullptr), Variant(), true},
        {"Date and Double", Variant::fromDate(2.5), 2.5, true},
    };
    // Each pair is checked in both orders, so equals must give the same answer either way round.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.equals(c.b), c.equal) << c.what;
        EXPECT_EQ(c.b.equals(c.a), c.equal) << c.what << " (reversed)";
    }
}

TEST(VariantTest, ObjectsConvertThroughTheirValueMember) {
    auto font = StdFont::create(QStringLiteral("Tahoma"), 10);
    const Variant v(font);
    // A font converts to text through its name, and toPicture on a font gives nullptr instead of
    // an error.
    EXPECT_EQ(v.toString(), QStringLiteral("Tahoma"));
    EXPECT_EQ(v.toFont(), font);
    EXPECT_EQ(v.toPicture(), nullptr);
    EXPECT_EQ(v.typeName(), QStringLiteral("StdFont"));
    EXPECT_EQ(Variant(nullptr).typeName(), QStringLiteral("Nothing"));
    // A Long fails toObject with 13, while Empty gives nullptr, as the next line checks.
    EXPECT_EQ(ErrorOf([] { (void)Variant(3).toObject(); }), 13);
    EXPECT_EQ(Variant().toObject(), nullptr);
}

TEST(VariantTest, ArraysAreCopiedWithTheVariant) {
    // The second argument makes the lower bound 1, so index 1 below is the first element, 1.0.
    Variant a(SafeArray::fromDoubles({1, 2, 3}, 1));
    EXPECT_EQ(a.varType(), VarType(vbArray | vbDouble));
    EXPECT_EQ(a.typeName(), QStringLiteral("Double()"));
    // Copying the Variant copies the array, so after b's element changes a still holds 1.0. equals
    // compares elements, so the two are equal again once b is set back.
    Variant b = a;
    b.array()->set(1, 10.0);
    EXPECT_EQ(a.array()->getDouble(1), 1.0);
    EXPECT_EQ(b.array()->getDouble(1), 10.0);
    EXPECT_FALSE(a.equals(b));
    b.array()->set(1, 1.0);
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(ErrorOf([&] { (void)a.toDouble(); }), 13);
}

TEST(SafeArrayTest, BoundsPerDimensionAndCheckedAccess) {
    // A host's x/y array: rows 0 and 1, columns 5 to 9.
    SafeArray xy = SafeArray::matrix(vbDouble, {0, 1}, {5, 9});
    EXPECT_EQ(xy.dims(), 2);
    // lbound and ubound take a 1-based dimension number: dimension 1 is the rows and dimension 2
    // the columns.
    EXPECT_EQ(xy.lbound(1), 0);
    EXPECT_EQ(xy.ubound(1), 1);
    EXPECT_EQ(xy.lbound(2), 5);
    EXPECT_EQ(xy.ubound(2), 9);
    for (int j = 5; j <= 9; ++j) {
        xy.set(0, j, double(j));
        xy.set(1, j, double(j * j));
    }
    EXPECT_EQ(xy.getDouble(1, 7), 49.0);
    EXPECT_EQ(xy.get(0, 9).toDouble(), 9.0);
    // Column-major: row index runs fastest.
    EXPECT_EQ(xy.doubles()[0], 5.0);
    // Element (1, 5) follows (0, 5) in storage and holds 5 squared, 25.
    EXPECT_EQ(xy.doubles()[1], 25.0);

    const int errors[] = {
        ErrorOf([&] { (void)xy.get(2, 5); }),  // row out of range
        ErrorOf([&] { (void)xy.get(0, 4); }),  // column below the lower bound
        ErrorOf([&] { (void)xy.get(0, 10); }), // column above
        ErrorOf([&] { (void)xy.get(0); }),     // wrong dimension count
        ErrorOf([&] { (void)xy.lbound(3); }),  // no third dimension
        ErrorOf([&] { (void)xy.lbound(0); }),
    };
    // Every bad index or dimension, including dimension 0, fails with 9, subscript out of range.
    for (int e : errors)
        EXPECT_EQ(e, 9);
}

TEST(SafeArrayTest, TypedElementsAndBadSizes) {
    // Bounds -2 to 2 give five elements, each starting as a Long.
    SafeArray longs = SafeArray::vector(vbLong, -2, 2);
    EXPECT_EQ(longs.size(), 5u);
    EXPECT_EQ(longs.get(-2).varType(), vbLong);
    // Setting an element converts the value to the array's type, so the text "7" is stored as a
    // Long 7, and text that is not a number fails with 13.
    longs.set(0, Variant("7"));
    EXPECT_EQ(longs.get(0).varType(), vbLong);
    EXPECT_EQ(longs.get(0).toLong(), 7);
    EXPECT_EQ(ErrorOf([&] { longs.set(1, Variant("x")); }), 13);

    SafeArray vars = SafeArray::vector(vbVariant, 1, 3);
    // The elements of a Variant array start Empty and take any type. getDouble on the text element
    // fails with 13.
    vars.at(2) = Variant("text");
    EXPECT_EQ(vars.get(2).toString(), QStringLiteral("text"));
    EXPECT_TRUE(vars.get(1).isEmpty());
    EXPECT_EQ(ErrorOf([&] { (void)vars.getDouble(2); }), 13);

    EXPECT_EQ(SafeArray::vector(vbDouble, 0, -1).size(), 0u); // an empty dimension
    // An upper bound two below the lower bound fails with 9, while one below gives an empty
    // dimension.
    EXPECT_EQ(ErrorOf([] { SafeArray::vector(vbDouble, 0, -2); }), 9);
    // A huge bound is refused before anything is allocated.
    EXPECT_EQ(
        ErrorOf([] { SafeArray::vector(vbDouble, 0, std::numeric_limits<std::int32_t>::max()); }),
        7);
    // 100001 by 100001 Variant elements are refused with 7, like the huge vector above.
    EXPECT_EQ(ErrorOf([] { SafeArray::matrix(vbVariant, {0, 100000}, {0, 100000}); }), 7);
}

TEST(SafeArrayTest, RedimPreserveKeepsElements) {
    SafeArray a = SafeArray::matrix(vbDouble, {0, 1}, {0, 2});
    for (int j = 0; j <= 2; ++j)
        a.set(1, j, j + 1.0);
    // redimPreserve sets the upper bound of the last dimension only. Kept elements stay at their
    // indices, and new ones such as (1, 4) start at 0.0.
    a.redimPreserve(4);
    EXPECT_EQ(a.ubound(2), 4);
    EXPECT_EQ(a.getDouble(1, 2), 3.0);
    EXPECT_EQ(a.getDouble(1, 4), 0.0);
    // Shrinking to 0 keeps column 0 with its 1.0, and column 1 is then out of range.
    a.redimPreserve(0);
    EXPECT_EQ(a.getDouble(1, 0), 1.0);
    EXPECT_EQ(ErrorOf([&] { (void)a.getDouble(1, 1); }), 9);
}

} // namespace
} // namespace vgk

namespace vgk {
TEST(VariantTest, TextDatesOutsideTheDateRangeOverflowLikeNumbers) {
    // Dates before the year 100, and serials from -657435 down, overflow with 6 as numbers do.
    // -657434 and the last second of the year 9999 convert.
    const struct {
        const char* text;
        bool overflow;
    } cases[] = {{"0001-01-01", true},  {"0099-12-31", true},           {"-657435", true},
                 {"0100-01-01", false}, {"9999-12-31T23:59:59", false}, {"-657434", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        const Variant v(QString::fromLatin1(k.text));
        if (k.overflow) {
            try {
                (void)CDate(v);
                ADD_FAILURE() << "no error";
            } catch (const AutomationError& e) {
                EXPECT_EQ(e.number(), 6);
            }
        } else {
            // Both bounds are checked on the converted serial, so a text date that lands outside
            // without an error fails here.
            EXPECT_GE(CDate(v), MinDateSerial);
            EXPECT_LE(CDate(v), MaxDateSerial);
        }
    }
}
} // namespace vgk
