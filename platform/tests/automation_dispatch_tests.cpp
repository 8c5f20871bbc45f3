// Late-bound calls through member tables: ids, names, named and by-reference arguments, errors,
// type information; the standard font and picture objects through their tables.
#include "platform/automation/dispatch.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/draw/picture_bytes.h"

#include "tests/support/tempdir.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace vgk {
namespace {

// A small control-like class: typed members, and a table that binds them.
class Gadget : public Dispatchable {
public:
    // Count raises object error 7 on a negative value before it assigns, so a failed put leaves
    // count_ unchanged; the failure table expects this as 0x80040007 and checks that count_ is
    // still 0 afterwards.
    std::int32_t get_Count() { return count_; }
    void put_Count(std::int32_t v) {
        if (v < 0) RaiseObjectError(7, QStringLiteral("Count must not be negative"));
        count_ = v;
    }
    double get_Level() const { return level_; }
    void put_Level(double v) { level_ = v; }
    std::int16_t get_Visible() const { return visible_; }
    void put_Visible(std::int16_t v) { visible_ = v; }
    std::uint32_t get_BackColor() const { return backColor_; }
    void put_BackColor(std::uint32_t v) { backColor_ = v; }
    // A getter and setter of different types: the setter gets the value in its own type.
    bool get_Flag() const { return flag_ != 0; }
    void put_Flag(std::int16_t v) { flag_ = v; }
    // hWnd is a fixed value. It is bound with propertyGet alone, so the table reports canGet
    // without canPut, and a put by id fails with DISP_E_MEMBERNOTFOUND.
    std::int32_t get_hWnd() const { return 4242; }
    std::shared_ptr<StdFont> get_Font() const { return font_; }
    void putref_Font(std::shared_ptr<StdFont> f) { font_ = std::move(f); }

    // Writes its results through the by-reference parameters.
    std::int32_t CursorCandleValue(std::int32_t var, double& date, double& open, double& close) {
        lastVar_ = var;
        date = 45000.5;
        open = 1.25;
        // Adding 1 to close makes the write-back visible in the tests: a Long 5 passed
        // positionally comes back as the Double 6.0, and a named 1.0 comes back as 2.0.
        close = close + 1;
        return 1;
    }

    const DispatchTable& dispatchTable() const override {
        // The table is built once, by an immediately invoked lambda, into a function-local static.
        // Every Gadget shares it, and each entry binds to whichever instance receives the call.
        static const DispatchTable table = [] {
            DispatchTable t;
            DispatchBuilder<Gadget> b(t);
            b.property(0x68030000, QStringLiteral("Count"), &Gadget::get_Count, &Gadget::put_Count);
            b.property(0x68030001, QStringLiteral("Level"), &Gadget::get_Level, &Gadget::put_Level);
            // Passing vbBoolean makes Visible travel as a Boolean. A Boolean Variant keeps its raw
            // 16-bit value (5 stays 5), while the Long 3 is converted to VariantTrue.
            b.property(0x68030002, QStringLiteral("Visible"), &Gadget::get_Visible,
                       &Gadget::put_Visible, vbBoolean);
            // The unsigned colour travels as the bits of a Long under the type name OLE_COLOR, so
            // 0x8000000F reads back as the negative int32 with the same bits.
            b.property(0x68030003, QStringLiteral("BackColor"), &Gadget::get_BackColor,
                       &Gadget::put_BackColor, vbLong, QStringLiteral("OLE_COLOR"));
            b.propertyGet(DISPID_HWND, QStringLiteral("hWnd"), &Gadget::get_hWnd);
            b.property(0x68030005, QStringLiteral("Flag"), &Gadget::get_Flag, &Gadget::put_Flag);
            // propertyRef allows only a put by reference. Type information therefore shows
            // canPutRef but not canPut, and a PropertyPutRef with a number fails with
            // DISP_E_TYPEMISMATCH.
            b.propertyRef(DISPID_FONT, QStringLiteral("Font"), &Gadget::get_Font,
                          &Gadget::putref_Font, QStringLiteral("StdFont"));
            // Pending is declared with no binding. It still appears in the property list, as the
            // eighth property the type-information test counts, but any call to it fails with
            // DISP_E_MEMBERNOTFOUND.
            b.declare(0x68030004, QStringLiteral("Pending"), DispKind::PropertyGet, vbLong);
            // The last three parameters are flagged by-reference (the third field is true). That
            // is what lets the lambda's writes to c[1] through c[3] reach the caller's Variants.
            b.method(0x6003011D, QStringLiteral("CursorCandleValue"),
                     {{QStringLiteral("nVarID"), vbLong},
                      {QStringLiteral("nXDate"), vbDate, true},
                      {QStringLiteral("nOPen"), vbDouble, true},
                      {QStringLiteral("nClose"), vbDouble, true}},
                     vbLong, [](Gadget& g, DispCall& c) {
                         // The arguments are copied into typed locals because the member takes
                         // double references. The results are then written back into the call's
                         // slots.
                         double date = c[1].toDate(), open = c.dbl(2), close = c.dbl(3);
                         const std::int32_t r = g.CursorCandleValue(c.lng(0), date, open, close);
                         // The date is written back as a Date Variant, so the caller's argument
                         // keeps vbDate rather than becoming a Double.
                         c[1] = Variant::fromDate(date);
                         c[2] = open;
                         c[3] = close;
                         return Variant(r);
                     });
            // Offset is optional (the fourth field) but not by-reference (the third field). Factor
            // is required, so no arguments or three arguments fail with DISP_E_BADPARAMCOUNT.
            b.method(0x60030130, QStringLiteral("Scale"),
                     {{QStringLiteral("Factor"), vbDouble},
                      {QStringLiteral("Offset"), vbDouble, false, true}},
                     vbDouble, [](Gadget&, DispCall& c) {
                         // An omitted Offset arrives as missing and defaults to 100. With a Factor
                         // of 3.0 that gives 3*2+100 = 106; a named offset of 1.0 gives 3*2+1 = 7.
                         const double offset = c.isMissing(1) ? 100.0 : c.dbl(1);
                         return Variant(c.dbl(0) * 2 + offset);
                     });
            b.method(-552, QStringLiteral("ShowAbout"), {}, vbEmpty, [](Gadget& g, DispCall&) {
                ++g.aboutShown_;
                return Variant();
            });
            return t;
        }();
        return table;
    }

    // The fields are public so the tests can check the state each call leaves behind.
    std::int32_t count_ = 0;
    double level_ = 0;
    std::int16_t visible_ = VariantTrue;
    // The starting colour is the value the BackColor read test expects back as Long bits.
    std::uint32_t backColor_ = 0x8000000Fu;
    // Each Gadget starts with its own font object, which putRef_Font replaces with the caller's
    // shared pointer.
    std::shared_ptr<StdFont> font_ = StdFont::create();
    std::int16_t flag_ = 0;
    // lastVar_ is -1 until CursorCandleValue runs, so the tests can see which nVarID value
    // actually arrived.
    std::int32_t lastVar_ = -1;
    int aboutShown_ = 0;
};

// The hresult a call fails with, S_OK when it succeeds.
std::int32_t HResultOf(const std::function<void()>& f) {
    // Only AutomationError is turned into its hresult; any other exception propagates out of the
    // test.
    try {
        f();
    } catch (const AutomationError& e) {
        return e.hresult();
    }
    return S_OK;
}

TEST(DispatchTest, ByIdAndByNameReachTheSameMember) {
    Gadget g;
    Variant v[] = {Variant(12)};
    g.invoke(0x68030000, DispKind::PropertyPut, v);
    EXPECT_EQ(g.count_, 12);
    EXPECT_EQ(g.invokeByName(QStringLiteral("count"), DispKind::PropertyGet).toLong(), 12);
    EXPECT_EQ(g.getProperty(QStringLiteral("COUNT")).varType(), vbLong);
    // 3.5 is coerced to Long by rounding half to even, which stores 4.
    g.putProperty(QStringLiteral("Count"), 3.5); // coerced, halves to even
    EXPECT_EQ(g.count_, 4);
    // Combining the Method and PropertyGet flags still reaches the property getter. Method alone
    // fails, as the failure table shows.
    EXPECT_EQ(g.invoke(0x68030000, DispKind::Method | DispKind::PropertyGet).toLong(), 4);
    EXPECT_EQ(g.idOfName(QStringLiteral("cOuNt")), 0x68030000);
    // The same member is reached by id and by a name in a different case, so the two calls count
    // twice.
    g.invoke(-552, DispKind::Method);
    g.invokeByName(QStringLiteral("showabout"), DispKind::Method);
    EXPECT_EQ(g.aboutShown_, 2);
}

TEST(DispatchTest, TypedMembersConvertBothWays) {
    Gadget g;
    g.putProperty(QStringLiteral("Visible"), Variant::fromBoolean(5));
    EXPECT_EQ(g.visible_, 5); // a Boolean keeps its raw 16-bit value
    g.putProperty(QStringLiteral("Visible"), 3);
    EXPECT_EQ(g.visible_, VariantTrue);
    EXPECT_EQ(g.getProperty(QStringLiteral("Visible")).varType(), vbBoolean);

    // Colours travel as Long bits.
    EXPECT_EQ(g.getProperty(QStringLiteral("BackColor")).toLong(), std::int32_t(0x8000000Fu));
    g.putProperty(QStringLiteral("BackColor"), std::int32_t(0x80000005u));
    EXPECT_EQ(g.backColor_, 0x80000005u);

    // A C++ bool arrives in put_Flag as the 16-bit VariantTrue. The getter returns bool, which is
    // reported back as vbBoolean.
    g.putProperty(QStringLiteral("Flag"), true);
    EXPECT_EQ(g.flag_, VariantTrue);
    EXPECT_EQ(g.getProperty(QStringLiteral("Flag")).varType(), vbBoolean);

    // Text that parses as a number is coerced to Double, while text that does not parse fails with
    // DISP_E_TYPEMISMATCH.
    g.putProperty(QStringLiteral("Level"), "2.25");
    EXPECT_EQ(g.level_, 2.25);

    auto f = StdFont::create(QStringLiteral("Courier New"), 12);
    // A put by reference stores the very same shared object, with no copy, so the pointers compare
    // equal.
    g.putRefProperty(QStringLiteral("Font"), Variant(f));
    EXPECT_EQ(g.font_, f);
    EXPECT_EQ(g.getProperty(QStringLiteral("Font")).toFont(), f);
}

TEST(DispatchTest, NamedAndByReferenceArguments) {
    Gadget g;
    // Positional: the by-reference writes reach the caller's Variants, coerced ones included
    // (nClose is passed as a Long and comes back as the Double written).
    Variant args[] = {Variant(2), Variant::fromDate(0), Variant(0.0), Variant(5)};
    EXPECT_EQ(g.invoke(0x6003011D, DispKind::Method, args).toLong(), 1);
    EXPECT_EQ(g.lastVar_, 2);
    EXPECT_EQ(args[1].varType(), vbDate);
    EXPECT_EQ(args[1].toDate(), 45000.5);
    EXPECT_EQ(args[2].toDouble(), 1.25);
    EXPECT_EQ(args[3].toDouble(), 6.0);

    // Named, in any order and any case; the parameter spelled nOPen matches as spelled too.
    Variant first[] = {Variant(7)};
    // Named arguments are matched case-insensitively, in any order, and their Variants receive the
    // by-reference results. The positional 7 fills nVarID.
    NamedArg named[] = {{QStringLiteral("nClose"), Variant(1.0)},
                        {QStringLiteral("nOPen"), Variant(0.0)},
                        {QStringLiteral("NXDATE"), Variant::fromDate(1)}};
    g.invokeByName(QStringLiteral("cursorcandlevalue"), DispKind::Method, first, named);
    EXPECT_EQ(g.lastVar_, 7);
    EXPECT_EQ(named[0].value.toDouble(), 2.0);
    EXPECT_EQ(named[1].value.toDouble(), 1.25);
    EXPECT_EQ(named[2].value.toDate(), 45000.5);

    // Every argument may be named, even the first, and empty Variants are accepted for
    // by-reference slots.
    NamedArg lower[] = {{QStringLiteral("nvarid"), Variant(9)},
                        {QStringLiteral("nopen"), Variant(0.0)},
                        {QStringLiteral("nXDate"), Variant()},
                        {QStringLiteral("nClose"), Variant()}};
    g.invokeByName(QStringLiteral("CursorCandleValue"), DispKind::Method, {}, lower);
    EXPECT_EQ(g.lastVar_, 9);
    EXPECT_EQ(lower[1].value.toDouble(), 1.25);

    // Optional parameters arrive as missing.
    Variant one[] = {Variant(3.0)};
    EXPECT_EQ(g.invokeByName(QStringLiteral("Scale"), DispKind::Method, one).toDouble(), 106.0);
    NamedArg offset[] = {{QStringLiteral("offset"), Variant(1.0)}};
    EXPECT_EQ(g.invokeByName(QStringLiteral("Scale"), DispKind::Method, one, offset).toDouble(),
              7.0);
}

TEST(DispatchTest, FailuresAnswerTheStandardDispatchErrors) {
    Gadget g;
    Variant none[] = {Variant(1)};
    Variant tooMany[] = {Variant(1.0), Variant(2.0), Variant(3.0)};
    Variant text[] = {Variant("abc")};
    // 1e10 does not fit a 32-bit Long, so the put reports DISP_E_OVERFLOW rather than a type
    // mismatch.
    Variant huge[] = {Variant(1e10)};
    Variant wrongObject[] = {Variant(5)};
    NamedArg unknown[] = {{QStringLiteral("nOpenX"), Variant(1.0)}};
    // Factor is already filled by the positional argument, so naming it again fails with
    // DISP_E_PARAMNOTFOUND.
    NamedArg twice[] = {{QStringLiteral("Factor"), Variant(1.0)}};
    struct Case {
        const char* what;
        std::function<void()> call;
        std::int32_t hresult;
    };
    const Case cases[] = {
        {"declared without implementation", [&] { g.invoke(0x68030004, DispKind::PropertyGet); },
         DISP_E_MEMBERNOTFOUND},
        {"unknown id", [&] { g.invoke(0x6803FFFF, DispKind::PropertyGet); }, DISP_E_MEMBERNOTFOUND},
        {"the gap in the numbering", [&] { g.invoke(0x6003012A, DispKind::Method); },
         DISP_E_MEMBERNOTFOUND},
        {"unknown name", [&] { g.getProperty(QStringLiteral("Nonesuch")); }, DISP_E_UNKNOWNNAME},
        {"put on a read-only property", [&] { g.invoke(DISPID_HWND, DispKind::PropertyPut, none); },
         DISP_E_MEMBERNOTFOUND},
        {"property called as a method only", [&] { g.invoke(0x68030000, DispKind::Method); },
         DISP_E_MEMBERNOTFOUND},
        {"too many arguments",
         [&] { g.invokeByName(QStringLiteral("Scale"), DispKind::Method, tooMany); },
         DISP_E_BADPARAMCOUNT},
        {"too few arguments", [&] { g.invokeByName(QStringLiteral("Scale"), DispKind::Method); },
         DISP_E_BADPARAMCOUNT},
        {"put without a value", [&] { g.invoke(0x68030000, DispKind::PropertyPut); },
         DISP_E_BADPARAMCOUNT},
        {"unknown named argument",
         [&] { g.invokeByName(QStringLiteral("Scale"), DispKind::Method, none, unknown); },
         DISP_E_PARAMNOTFOUND},
        {"named argument given twice",
         [&] { g.invokeByName(QStringLiteral("Scale"), DispKind::Method, none, twice); },
         DISP_E_PARAMNOTFOUND},
        {"text that is no number", [&] { g.invoke(0x68030000, DispKind::PropertyPut, text); },
         DISP_E_TYPEMISMATCH},
        {"number out of range", [&] { g.invoke(0x68030000, DispKind::PropertyPut, huge); },
         DISP_E_OVERFLOW},
        {"number for an object",
         [&] { g.invoke(DISPID_FONT, DispKind::PropertyPutRef, wrongObject); },
         DISP_E_TYPEMISMATCH},
        {"the member's own error passes through",
         [&] { g.putProperty(QStringLiteral("Count"), -1); }, std::int32_t(0x80040007u)},
    };
    // Each case carries its description into the failure message, so a failing row names itself.
    for (const Case& c : cases)
        EXPECT_EQ(HResultOf(c.call), c.hresult) << c.what;
    EXPECT_EQ(g.count_, 0);
}

TEST(DispatchTest, TypeInformationListsPropertiesInDeclarationOrder) {
    Gadget g;
    // Properties are listed in declaration order: Count, Level, Visible, BackColor, hWnd, Flag,
    // Font, Pending. That is why index 2 is the Boolean and index 3 the OLE_COLOR.
    const auto props = g.dispatchTable().properties();
    ASSERT_GE(props.size(), 8u);
    EXPECT_EQ(props[0].name, QStringLiteral("Count"));
    EXPECT_EQ(props[0].type, vbLong);
    EXPECT_TRUE(props[0].canGet && props[0].canPut);
    EXPECT_EQ(props[2].type, vbBoolean);
    EXPECT_EQ(props[3].typeName, QStringLiteral("OLE_COLOR"));
    const auto hwnd = g.dispatchTable().property(QStringLiteral("hwnd"));
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(hwnd->canGet);
    EXPECT_FALSE(hwnd->canPut);
    const auto font = g.dispatchTable().property(QStringLiteral("Font"));
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->canPutRef);
    EXPECT_FALSE(font->canPut);
    EXPECT_EQ(font->typeName, QStringLiteral("StdFont"));
    const auto methods = g.dispatchTable().methods();
    // The three methods are CursorCandleValue, Scale and ShowAbout, in the order they were
    // declared, so index 0 carries the by-reference nOPen.
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[0]->params[2].name, QStringLiteral("nOPen"));
    EXPECT_TRUE(methods[0]->params[2].byRef);
    EXPECT_EQ(g.dispatchTable().nameOfId(-552), QStringLiteral("ShowAbout"));
}

// A large interface declared as a block first and bound member by member.
class Block : public Dispatchable {
public:
    double get_Beta() const { return beta_; }
    void put_Beta(double v) { beta_ = v; }
    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table = [] {
            DispatchTable t;
            DispatchBuilder<Block> b(t);
            // declareProperties gives the names consecutive ids from the base: Alpha 0x68030000,
            // Beta 0x68030001, Gamma 0x68030002.
            b.declareProperties(0x68030000, {"Alpha", "Beta", "Gamma"});
            // Binding Beta at its declared id fills in the existing entry: it keeps its place and
            // takes vbDouble. Alpha and Gamma stay unbound.
            b.property(0x68030001, QStringLiteral("Beta"), &Block::get_Beta, &Block::put_Beta);
            return t;
        }();
        return table;
    }
    double beta_ = 0;
};

TEST(DispatchTest, DeclaredBlocksAreBoundMemberByMember) {
    Block k;
    const auto props = k.dispatchTable().properties();
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(props[2].name, QStringLiteral("Gamma"));
    EXPECT_EQ(props[2].id, 0x68030002);
    EXPECT_EQ(props[1].type, vbDouble); // the binding's type replaces the declared one
    k.putProperty(QStringLiteral("beta"), 2.5);
    EXPECT_EQ(k.beta_, 2.5);
    EXPECT_EQ(k.invoke(0x68030001, DispKind::PropertyGet).toDouble(), 2.5);
    EXPECT_EQ(HResultOf([&] { k.getProperty(QStringLiteral("Gamma")); }), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(HResultOf([&] { k.putProperty(QStringLiteral("Alpha"), 1); }), DISP_E_MEMBERNOTFOUND);
}

TEST(StdFontTest, PropertiesThroughTheStandardIds) {
    auto f = StdFont::create(QStringLiteral("Arial"), 9);
    Variant size[] = {Variant(9.75)};
    // Id 2 is Size. A Double put comes back as a Currency, which holds four decimals, so 8.123456
    // reads as 8.1235.
    f->invoke(2, DispKind::PropertyPut, size);
    const Variant got = f->invoke(2, DispKind::PropertyGet);
    EXPECT_EQ(got.varType(), vbCurrency);
    EXPECT_EQ(got.toDouble(), 9.75);
    f->put_Size(8.123456);
    EXPECT_EQ(f->get_Size(), 8.1235); // four decimals

    Variant yes[] = {Variant(true)};
    const auto rev = f->revision();
    // Putting True through id 3 sets the weight to 700 and raises the revision counter. Reading it
    // back shows that weight 600 counts as bold and 400 does not.
    f->invoke(3, DispKind::PropertyPut, yes);
    EXPECT_EQ(f->get_Weight(), 700);
    EXPECT_GT(f->revision(), rev);
    f->put_Weight(400);
    EXPECT_FALSE(f->get_Bold());
    f->put_Weight(600);
    EXPECT_TRUE(f->get_Bold());
    EXPECT_EQ(f->invoke(0, DispKind::PropertyGet).toString(), QStringLiteral("Arial"));
    // Ids 4, 5 and 6 each read back True after a put. The QFont built later shows italic,
    // underline and strikeout.
    for (int id : {4, 5, 6}) {
        Variant on[] = {Variant(true)};
        f->invoke(id, DispKind::PropertyPut, on);
        EXPECT_TRUE(f->invoke(id, DispKind::PropertyGet).toBool()) << id;
    }
    Variant charset[] = {Variant(134)};
    f->invoke(8, DispKind::PropertyPut, charset);
    EXPECT_EQ(f->get_Charset(), 134);

    // clone makes a distinct object with equal properties, and renaming the copy leaves the
    // original unchanged.
    const auto copy = f->clone();
    EXPECT_NE(copy, f);
    EXPECT_TRUE(copy->sameAs(*f));
    copy->put_Name(QStringLiteral("Tahoma"));
    EXPECT_EQ(f->get_Name(), QStringLiteral("Arial"));

    const QFont q = f->toQFont();
    EXPECT_EQ(q.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(q.pointSizeF(), 8.1235);
    EXPECT_TRUE(q.italic() && q.underline() && q.strikeOut());
    // A size of 0 is refused with 0x800A017C, whose low word is 380.
    EXPECT_EQ(HResultOf([&] { f->put_Size(0); }), std::int32_t(0x800A017Cu)); // 380
}

TEST(StdPictureTest, SizeInHimetricAndLoading) {
    vgk::test::TempDir dir;
    QImage img(96, 48, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.file(QStringLiteral("p.png"))));
    const auto pic = LoadPicture(dir.file(QStringLiteral("p.png")));
    // 96 pixels give 2540 himetric units, and the 48 rows give half that. Id 4 returns the same
    // width.
    EXPECT_EQ(pic->get_Width(), 2540);
    EXPECT_EQ(pic->get_Height(), 1270);
    EXPECT_EQ(pic->get_Type(), vbPicTypeBitmap);
    EXPECT_NE(pic->get_Handle(), 0);
    EXPECT_EQ(pic->invoke(4, DispKind::PropertyGet).toLong(), 2540);

    // An empty path gives a picture with handle 0 rather than an error.
    EXPECT_EQ(LoadPicture(QString())->get_Handle(), 0);
    QFile junk(dir.file(QStringLiteral("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // Each bad input gets a distinct error: bytes that are no picture, a missing file, and a
    // folder.
    EXPECT_EQ(HResultOf([&] { LoadPicture(dir.file(QStringLiteral("junk.bmp"))); }),
              std::int32_t(0x800A01E1u)); // 481
    EXPECT_EQ(HResultOf([&] { LoadPicture(dir.file(QStringLiteral("none.png"))); }),
              std::int32_t(0x800A0035u));                                              // 53
    EXPECT_EQ(HResultOf([&] { LoadPicture(dir.path()); }), std::int32_t(0x800A004Bu)); // 75
}

// A picture keeps its file's bytes in a buffer of their size, not of the largest file read, and a
// file past that largest size is refused.
TEST(StdPictureTest, AFilePictureKeepsABufferOfTheFilesSize) {
    vgk::test::TempDir dir;
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = dir.file(QStringLiteral("small.bmp"));
    ASSERT_TRUE(img.save(path));
    const auto pic = LoadPicture(path);
    const qint64 size = QFileInfo(path).size();
    EXPECT_EQ(pic->source().size(), size);
    // The capacity bound allows 64 bytes of slack over the file's size.
    EXPECT_LE(pic->source().capacity(), size + 64);

    QFile big(dir.file(QStringLiteral("big.bmp")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Resizing the file makes it exactly one byte past the limit. It is refused with the same
    // error as unreadable picture data.
    ASSERT_TRUE(big.resize(MaxPictureFileBytes + 1));
    big.close();
    EXPECT_EQ(HResultOf([&] { LoadPicture(big.fileName()); }), std::int32_t(0x800A01E1u)); // 481
}

} // namespace
} // namespace vgk
