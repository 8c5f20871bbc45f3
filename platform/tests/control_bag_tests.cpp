// Property bags: reading with defaults, writing without defaults, key order and case, copies of
// objects, and the text form (lossless round trips, readable lines, errors with line numbers).
#include "platform/automation/errors.h"
#include "platform/automation/safearray.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/bag_text.h"
#include "platform/control/property_bag.h"

#include "tests/support/picture_files.h"
#include "tests/support/tempdir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vgk;

namespace {

Variant FontValue(std::shared_ptr<StdFont> f) {
    // Upcasting to Dispatchable makes the Variant hold the font as an object, which the bag copies
    // and writes as a StdFont block.
    return Variant(std::shared_ptr<Dispatchable>(f));
}

std::shared_ptr<StdPicture> SamplePicture() {
    // A 3 x 2 image with one half-transparent pixel and HotspotX and HotspotY text keys, made an
    // icon, so the round trip can check that the type and the hot spot survive.
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(QColor(10, 20, 30));
    img.setPixel(1, 1, qRgba(200, 100, 50, 128));
    img.setText(QStringLiteral("HotspotX"), QStringLiteral("2"));
    img.setText(QStringLiteral("HotspotY"), QStringLiteral("1"));
    return StdPicture::create(img, vbPicTypeIcon);
}

// A bag holding every kind of value a control stores, and the awkward corners of each.
PropertyBag EveryType() {
    PropertyBag b;
    b.set("Enabled", Variant(true));
    b.set("Pause", Variant(false));
    // A Boolean holding 5 instead of True must come back as 5.
    b.set("OddBoolean", Variant::fromBoolean(5));
    b.set("Int", Variant(std::int16_t(-32768)));
    b.set("LongMin", Variant(std::numeric_limits<std::int32_t>::min()));
    b.set("LongMax", Variant(std::numeric_limits<std::int32_t>::max()));
    b.set("Byte", Variant(std::uint8_t(255)));
    b.set("Single", Variant(0.1f));
    // The largest finite Single and, next, the smallest subnormal one check that the text keeps
    // every bit.
    b.set("SingleBig", Variant(3.4028235e38f));
    b.set("SingleTiny", Variant(1e-45f));
    b.set("AreaLeft", Variant(0.11));
    b.set("Third", Variant(1.0 / 3.0));
    // The smallest subnormal Double, and after it a negative zero whose sign must survive.
    b.set("Tiny", Variant(4.9406564584124654e-324));
    b.set("NegZero", Variant(-0.0));
    // NaN and both infinities must load back as the same values.
    b.set("NaN", Variant(std::numeric_limits<double>::quiet_NaN()));
    b.set("Inf", Variant(std::numeric_limits<double>::infinity()));
    b.set("MinusInf", Variant(-std::numeric_limits<double>::infinity()));
    // The lowest 64-bit value, the extreme a Currency can hold.
    b.set("Money", Variant::fromCurrency(std::numeric_limits<std::int64_t>::min()));
    b.set("Cents", Variant::fromCurrency(123450));
    b.set("Start", Variant::fromDate(45356.0 + 0.5208333333333334)); // 2024-03-05 12:30:00
    b.set("Day", Variant::fromDate(45356.0));
    // A fraction that is not a whole second, which the text must still carry exactly.
    b.set("OddTime", Variant::fromDate(45356.123456789));
    b.set("Before1900", Variant::fromDate(-1.25));
    // Quote, backslash, newline, carriage return, tab, a control character and trailing blanks
    // must each survive the quoted string form.
    b.set("Caption", Variant(QStringLiteral("a\"b\\c\nd\re\tf\x01g  ")));
    b.set("Chinese", Variant(QStringLiteral("宋体 ✓ 😀")));
    // A high surrogate with no low one after it, which is not valid UTF-16 on its own but must
    // still come back.
    b.set("LoneSurrogate", Variant(QString(QChar(0xD800)) + QStringLiteral("x")));
    // A line separator, a byte order mark and DEL, none of them visible when printed.
    b.set("Invisible", Variant(QString(QChar(0x2028)) + QChar(0xFEFF) + QChar(0x7F)));
    // Empty text, Nothing, Empty and Null are four different values and must stay apart after
    // loading.
    b.set("EmptyText", Variant(QString()));
    b.set("Nothing", Variant(nullptr));
    b.set("EmptyValue", Variant());
    b.set("NullValue", Variant::null());
    b.set("Err", Variant::fromError(std::int32_t(0x800A0006u)));
    auto font = std::make_shared<StdFont>(QStringLiteral("宋体"), 10.5, true, true);
    font->put_Underline(true);
    font->put_Charset(134);
    font->put_Weight(800);
    b.set("Font0", FontValue(font));
    b.set("Font1", FontValue(StdFont::create()));
    b.set("MouseIcon", Variant(std::shared_ptr<Dispatchable>(SamplePicture())));
    b.set("NoPicture", Variant(std::shared_ptr<Dispatchable>(std::make_shared<StdPicture>())));
    // A key with blanks, "=" and quotes has to be quoted in the text to be read back.
    b.set("odd key = \"x\"", Variant(std::int32_t(1)));
    b.set("Zulu", Variant(std::int32_t(2))); // order is insertion, not alphabet
    return b;
}

PropertyBag Reloaded(const PropertyBag& b) {
    // Saves and loads through text. A failed load is reported with its line, and the test goes on
    // with the bag left empty.
    PropertyBag out;
    BagError err;
    EXPECT_TRUE(LoadBagText(SaveBagText(b), &out, &err)) << err.text().toStdString();
    return out;
}

} // namespace

TEST(PropertyBag, ReadGivesStoredValueOrDefault) {
    PropertyBag b;
    b.WriteProperty("TrackNum", Variant(std::int32_t(3)), Variant(std::int32_t(1)));
    EXPECT_EQ(b.ReadProperty("TrackNum", Variant(std::int32_t(1))).toLong(), 3);
    EXPECT_EQ(b.ReadProperty("tracknum").toLong(), 3) << "keys are case-insensitive";
    // A stored value wins over the default. A missing key gives the default with its own type, and
    // a missing key with no default gives Empty.
    const Variant missing = b.ReadProperty("XMax", Variant(40.0));
    EXPECT_EQ(missing.type(), vbDouble);
    EXPECT_EQ(missing.toDouble(), 40.0);
    EXPECT_TRUE(b.ReadProperty("Other").isEmpty());
}

TEST(PropertyBag, WriteOmitsDefaultsAndKeepsOrderAndFirstSpelling) {
    PropertyBag b;
    // The value 1000 equals its default 1000, so nothing is stored. The other three are stored in
    // the order they are written.
    b.WriteProperty("BufferSize", Variant(std::int32_t(1000)), Variant(std::int32_t(1000)));
    b.WriteProperty("Zeta", Variant(std::int32_t(5)), Variant(std::int32_t(0)));
    b.WriteProperty("Alpha", Variant(QStringLiteral("x")), Variant(QString()));
    b.WriteProperty("Mid", Variant(2.5), Variant(0.0));
    EXPECT_FALSE(b.contains("BufferSize"));
    ASSERT_EQ(b.count(), 3u);
    EXPECT_EQ(b.entries()[0].key, "Zeta");
    EXPECT_EQ(b.entries()[1].key, "Alpha");
    EXPECT_EQ(b.entries()[2].key, "Mid");

    // Writing again in another case replaces the value in place; the first spelling stays.
    b.WriteProperty("ZETA", Variant(std::int32_t(6)), Variant(std::int32_t(0)));
    EXPECT_EQ(b.entries()[0].key, "Zeta");
    EXPECT_EQ(b.ReadProperty("zeta").toLong(), 6);
    // Writing the default later removes the stored value, so reading gives the default again.
    b.WriteProperty("alpha", Variant(QString()), Variant(QString()));
    EXPECT_FALSE(b.contains("Alpha"));
    ASSERT_EQ(b.count(), 2u);
    EXPECT_EQ(b.entries()[1].key, "Mid");
}

TEST(PropertyBag, WriteThenReadKeepsEveryType) {
    const struct {
        Variant value;
        Variant defaultValue;
    } cases[] = {
        {Variant(true), Variant(false)},
        {Variant(std::int16_t(7)), Variant(std::int16_t(0))},
        {Variant(std::int32_t(-8)), Variant(std::int32_t(0))},
        {Variant(1.5f), Variant(0.0f)},
        {Variant(0.11), Variant(0.0)},
        {Variant::fromDate(45000.25), Variant::fromDate(0)},
        {Variant(std::uint8_t(9)), Variant(std::uint8_t(0))},
        {Variant(QStringLiteral("##0")), Variant(QString())},
        {Variant::fromCurrency(95000), Variant::fromCurrency(0)},
    };
    for (const auto& c : cases) {
        PropertyBag b;
        b.WriteProperty("K", c.value, c.defaultValue);
        const PropertyBag again = Reloaded(b);
        // The same checks run on the bag as written and on its text round trip.
        for (const PropertyBag* bag : {static_cast<const PropertyBag*>(&b), &again}) {
            const Variant v = bag->ReadProperty("K", c.defaultValue);
            // VarType is compared as well as equals because equals treats numbers of different
            // types alike, so an Integer 7 coming back as a Long would otherwise pass.
            EXPECT_EQ(v.varType(), c.value.varType()) << c.value.typeName().toStdString();
            EXPECT_TRUE(v.equals(c.value)) << c.value.typeName().toStdString();
        }
    }
}

TEST(PropertyBag, ObjectsAreCopiedInAndOut) {
    auto font = StdFont::create("Arial", 9);
    PropertyBag b;
    b.WriteProperty("Font0", FontValue(font), Variant(nullptr));
    font->put_Bold(true); // a change after saving does not reach the saved bag
    // Each ReadProperty gives a fresh copy of the stored font, so a and c differ, and changing a's
    // size leaves the stored 9 in place.
    const auto a = b.ReadProperty("Font0").toFont();
    const auto c = b.ReadProperty("Font0").toFont();
    ASSERT_TRUE(a && c);
    EXPECT_FALSE(a->get_Bold());
    EXPECT_NE(a, c) << "two reads must not share one font object";
    a->put_Size(20);
    EXPECT_EQ(b.ReadProperty("Font0").toFont()->get_Size(), 9.0);

    // The default is the same object as the value: nothing to store.
    b.WriteProperty("Font1", FontValue(font), FontValue(font));
    EXPECT_FALSE(b.contains("Font1"));
}

TEST(PropertyBag, RefusesWhatItCannotStore) {
    PropertyBag b;
    auto code = [&](const QString& key, const Variant& v) {
        try {
            b.WriteProperty(key, v);
        } catch (const AutomationError& e) {
            return e.number();
        }
        return 0;
    };
    // An empty key fails with 5 and an array value with 330. Neither is stored, so the bag stays
    // empty.
    EXPECT_EQ(code("", Variant(1)), 5);
    EXPECT_EQ(code("Arr", Variant(SafeArray::vector(vbDouble, 0, 3))), 330);
    EXPECT_TRUE(b.isEmpty());
}

TEST(BagText, EveryTypeSurvivesSaveAndLoadUnchanged) {
    const PropertyBag original = EveryType();
    const QByteArray text = SaveBagText(original);
    PropertyBag loaded;
    BagError err;
    ASSERT_TRUE(LoadBagText(text, &loaded, &err)) << err.text().toStdString();
    QString diff;
    // sameContent fills diff with what differs, which is printed on failure.
    EXPECT_TRUE(original.sameContent(loaded, &diff)) << diff.toStdString();
    // Saving what was loaded gives the same bytes.
    EXPECT_EQ(SaveBagText(loaded), text);
    // The hot spot of a cursor picture travels with its image.
    const auto icon = loaded.ReadProperty("MouseIcon").toPicture();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->get_Type(), vbPicTypeIcon);
    // The hot spot text key set in SamplePicture comes back on the loaded image.
    EXPECT_EQ(icon->image().text("HotspotX"), "2");
}

TEST(BagText, IsReadableOneKeyALine) {
    PropertyBag b;
    b.set("Enabled", Variant(true));
    b.set("AreaLeft", Variant(0.11));
    b.set("Start", Variant::fromDate(45356.0 + 0.5208333333333334));
    b.set("Caption", Variant(QStringLiteral("a\"b\nc 温度")));
    b.set("two words", Variant(std::int32_t(1)));
    b.set("Font0", FontValue(std::make_shared<StdFont>("Arial", 9.75, true)));
    // Each line of the header text becomes a "# " comment line before the version line. Keys keep
    // insertion order, a key with a blank is quoted, and strings use backslash escapes. A font is
    // a block of attributes indented four spaces, where the constructor's bold flag comes out as
    // Weight 700 and Size is written as Currency.
    const QString text = QString::fromUtf8(SaveBagText(b, "Trend control\nsecond line"));
    const QString expected = "# Trend control\n"
                             "# second line\n"
                             "vgk-property-bag 1\n"
                             "Enabled = Boolean True\n"
                             "AreaLeft = Double 0.11\n"
                             "Start = Date 2024-03-05 12:30:00\n"
                             "Caption = String \"a\\\"b\\nc 温度\"\n"
                             "\"two words\" = Long 1\n"
                             "Font0 = StdFont {\n"
                             "    Name = String \"Arial\"\n"
                             "    Size = Currency 9.75\n"
                             "    Weight = Integer 700\n"
                             "    Italic = Boolean False\n"
                             "    Underline = Boolean False\n"
                             "    Strikethrough = Boolean False\n"
                             "    Charset = Integer 0\n"
                             "}\n";
    EXPECT_EQ(text, expected);
}

TEST(BagText, AcceptsCommentsBlankLinesCrLfAndBom) {
    // A byte order mark, CRLF endings, blank and indented comment lines, and blanks around a line
    // are all passed over. The attribute name bold matches Bold regardless of case, and Size is
    // given as a Double.
    const QByteArray text = "\xEF\xBB\xBF# saved by hand\r\n\r\nvgk-property-bag 1\r\n"
                            "  # indented comment\r\n"
                            "   Value = Long 5   \r\n"
                            "F = StdFont {\r\n  bold = Boolean True\r\n  Size = Double 12\r\n}\r\n";
    PropertyBag b;
    BagError err;
    ASSERT_TRUE(LoadBagText(text, &b, &err)) << err.text().toStdString();
    EXPECT_EQ(b.ReadProperty("Value").toLong(), 5);
    const auto f = b.ReadProperty("F").toFont();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->get_Bold());
    EXPECT_EQ(f->get_Size(), 12.0);
    EXPECT_EQ(f->get_Name(), "Arial"); // attributes not given keep the standard font's
}

TEST(BagText, MalformedTextNamesTheLine) {
    const QByteArray h = "vgk-property-bag 1\n";
    QByteArray deep = h;
    for (int i = 0; i < 9; ++i)
        deep += "F = StdFont {\n";
    const struct {
        QByteArray text;
        int line;
        const char* message;
    } cases[] = {
        {"", 1, "not a property bag"},
        {"hello\n", 1, "not a property bag"},
        {"# only a comment\nvgk-property-bag 2\n", 2, "unsupported format version"},
        {h + "A Long 1\n", 2, "expected '='"},
        {h + " = Long 1\n", 2, "a key is missing"},
        {h + "A =\n", 2, "a value is missing"},
        {h + "A = Long\n", 2, "not a valid Long"},
        {h + "A = Long 1 2\n", 2, "not a valid Long"},
        {h + "A = Long 2147483648\n", 2, "not a valid Long"},
        {h + "A = Integer 40000\n", 2, "not a valid Integer"},
        {h + "A = Byte -1\n", 2, "not a valid Byte"},
        {h + "A = Double 1e999\n", 2, "not a valid Double"},
        {h + "A = Double 0x10\n", 2, "not a valid Double"},
        {h + "A = Currency 1.23456\n", 2, "not a valid Currency"},
        {h + "A = Date 2024-02-30\n", 2, "not a valid Date"},
        // Only what a Date holds, the years 100 to 9999, so that the bag can be written back.
        {h + "A = Long 1\nB = Date 3000000\n", 3, "not a valid Date"},
        {h + "A = Long 1\nB = Date -657435\n", 3, "not a valid Date"},
        {h + "A = Long 1\nB = Date 0099-12-31\n", 3, "not a valid Date"},
        {h + "A = Date Inf\n", 2, "not a valid Date"},
        {h + "A = Date -Inf\n", 2, "not a valid Date"},
        {h + "A = Date NaN\n", 2, "not a valid Date"},
        {h + "A = Empty 3\n", 2, "takes no value"},
        {h + "A = String abc\n", 2, "must be quoted"},
        {h + "\nA = String \"abc\n", 3, "closing quote is missing"},
        {h + "A = String \"a\" b\n", 2, "after the closing quote"},
        {h + "A = String \"a\\qb\"\n", 2, "unknown escape"},
        {h + "A = String \"\\u12\"\n", 2, "four hexadecimal digits"},
        {h + "A = Widget 1\n", 2, "unknown type \"Widget\""},
        {h + "A = Long 1\na = Long 2\n", 3, "appears twice (first on line 2)"},
        {h + "}\n", 2, "without an open block"},
        {h + "F = StdFont {\n  Name = String \"x\"\n", 2, "StdFont block is not closed"},
        {h + "F = StdFont\n", 2, "expected '{'"},
        {h + "F = StdFont {\n  Size = Double 0\n}\n", 3, "Size: Invalid property value"},
        {h + "F = StdFont {\n  Colour = Long 1\n}\n", 3, "not an attribute of StdFont"},
        {h + "F = StdFont {\n  Name = StdFont {\n  }\n}\n", 3, "not an object"},
        {h + "P = StdPicture {\n  Png = String \"!!\"\n}\n", 3, "not base64"},
        {h + "P = StdPicture {\n  Png = String \"AAAA\"\n}\n", 3, "not a PNG image"},
        {h + "P = StdPicture {\n  Type = Integer 9\n}\n", 3, "not a picture type"},
        {h + "P = StdPicture {\n  Type = Integer 1\n}\n", 2, "no image data"},
        {h + "A = String \"\xFF\"\n", 2, "not valid UTF-8"},
        {deep, 10, "nest deeper than 8"},
    };
    for (const auto& c : cases) {
        PropertyBag b;
        // Seeded with one key before loading, so a load that cleared or added keys would change
        // the count checked below.
        b.set("Kept", Variant(std::int32_t(1)));
        BagError err;
        EXPECT_FALSE(LoadBagText(c.text, &b, &err)) << c.text.toStdString();
        EXPECT_EQ(err.line, c.line) << c.text.toStdString() << " -> " << err.text().toStdString();
        EXPECT_TRUE(err.message.contains(QLatin1String(c.message)))
            << c.text.toStdString() << " -> " << err.text().toStdString();
        EXPECT_TRUE(err.text().startsWith(QStringLiteral("line %1: ").arg(c.line)));
        // A failed load leaves the bag as it was.
        EXPECT_EQ(b.count(), 1u);
        EXPECT_EQ(b.ReadProperty("Kept").toLong(), 1);
    }
}

TEST(BagText, AValueOfTheWrongTypeFailsInTheControlsConversion) {
    PropertyBag b;
    // Loading does not check a value against the type a control expects, so a String and a too
    // large Double both load. The failure comes when the control converts them: 13 for the text
    // and 6 for 1e12 as a Long.
    ASSERT_TRUE(LoadBagText("vgk-property-bag 1\nTrackNum = String \"many\"\n"
                            "BufferSize = Double 1e12\n",
                            &b));
    try {
        (void)b.ReadProperty("TrackNum", Variant(std::int32_t(1))).toLong();
        ADD_FAILURE() << "text converted to a number";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 13);
    }
    try {
        (void)b.ReadProperty("BufferSize").toLong();
        ADD_FAILURE() << "1e12 converted to a Long";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(BagFile, SavesThroughATemporaryFileAndLoadsOnlyRegularFiles) {
    test::TempDir dir;
    const QString path = dir.file("chart.bag");
    const PropertyBag original = EveryType();
    BagError err;
    ASSERT_TRUE(SaveBagFile(original, path, &err)) << err.text().toStdString();
    // Saving again replaces the file and leaves nothing else behind.
    ASSERT_TRUE(SaveBagFile(original, path, &err));
    // Hidden files are listed too, so a temporary file left over by either save would show up next
    // to chart.bag.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.bag"});
    PropertyBag loaded;
    ASSERT_TRUE(LoadBagFile(path, &loaded, &err)) << err.text().toStdString();
    EXPECT_TRUE(original.sameContent(loaded));

    EXPECT_FALSE(LoadBagFile(dir.file("missing.bag"), &loaded, &err));
    EXPECT_TRUE(err.message.contains("does not exist"));
    // A missing file is not an error inside the text, so line is 0.
    EXPECT_EQ(err.line, 0);
    // A directory path is refused before anything is read.
    EXPECT_FALSE(LoadBagFile(dir.path(), &loaded, &err));
    EXPECT_TRUE(err.message.contains("not a regular file"));
    // Saving into folders that do not exist fails and leaves no file at that path.
    EXPECT_FALSE(SaveBagFile(original, dir.file("no/such/folder/x.bag"), &err));
    EXPECT_FALSE(QFile::exists(dir.file("no/such/folder/x.bag")));
}

namespace {

using test::MakeBmp;
using test::MakePng;

QByteArray PictureBagText(const QList<QByteArray>& pngs, const char* attribute = "Png") {
    QByteArray text = "vgk-property-bag 1\n";
    for (qsizetype i = 0; i < pngs.size(); ++i)
        text += "P" + QByteArray::number(i) + " = StdPicture {\n    Type = Integer 1\n    " +
                attribute + " = String \"" + pngs[i].toBase64() + "\"\n}\n";
    return text;
}

} // namespace

TEST(BagText, SavingABagNeverThrowsEvenForADateOutsideTheRange) {
    PropertyBag bag;
    // Serial 3000000 and infinity lie outside the Date range; the reader refuses them, but the
    // writer must still write them.
    bag.set(QStringLiteral("Far"), Variant::fromDate(3000000));
    bag.set(QStringLiteral("Inf"), Variant::fromDate(std::numeric_limits<double>::infinity()));
    QByteArray text;
    ASSERT_NO_THROW(text = SaveBagText(bag));
    // Out of range, the date is written as a plain number, 3e+06, and not as a calendar date.
    EXPECT_TRUE(text.contains("Far = Date 3e+06\n")) << text.constData();
    test::TempDir dir;
    BagError error;
    ASSERT_NO_THROW(EXPECT_TRUE(SaveBagFile(bag, dir.file("far.bag"), &error)));
    // What the writer kept the reader refuses, with its line, rather than loading it.
    PropertyBag back;
    EXPECT_FALSE(LoadBagFile(dir.file("far.bag"), &back, &error));
    EXPECT_EQ(error.line, 2);
}

TEST(BagText, PicturesKeepTheBytesTheyCameFrom) {
    // A PNG with a gAMA chunk: re-encoding it would drop the chunk and change its colours.
    const QByteArray gama = MakePng(3, 2, 45455);
    const QByteArray bmp = MakeBmp(2, 2);
    test::TempDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* attribute;
    } cases[] = {{"gama.png", gama, "Png"}, {"red.bmp", bmp, "Data"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // From a bag: load, save, load is lossless, byte for byte.
        const QByteArray text = PictureBagText({k.bytes}, k.attribute);
        PropertyBag bag;
        BagError error;
        ASSERT_TRUE(LoadBagText(text, &bag, &error)) << error.text().toStdString();
        // The saved text equals the text that was loaded, so the picture is written from its
        // source bytes and not from a re-encoded image.
        EXPECT_EQ(SaveBagText(bag), text);
        EXPECT_EQ(bag.ReadProperty(QStringLiteral("P0")).toPicture()->source(), k.bytes);
        // From a file: the bag holds the file's bytes.
        QFile f(dir.file(QString::fromLatin1(k.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.bytes);
        f.close();
        PropertyBag fromFile;
        fromFile.set(QStringLiteral("P0"),
                     Variant(std::shared_ptr<Dispatchable>(LoadPicture(f.fileName()))));
        // A picture loaded from a file writes the same text as one loaded from the bag. So the
        // file's bytes, under its format's attribute, Png or Data, are what the bag keeps.
        EXPECT_EQ(SaveBagText(fromFile), text);
    }
}

TEST(BagText, TheDecodedPicturesOfOneBagShareOneBound) {
    // Each decodes to 4000 x 6000 x 4 bytes (about 92 MiB): two fit the bag's bound, the third
    // is refused from its header, with its line, before it is decoded.
    const QByteArray big = MakePng(4000, 6000);
    const QByteArray text = PictureBagText({big, big, big});
    PropertyBag bag;
    BagError error;
    EXPECT_FALSE(LoadBagText(text, &bag, &error));
    EXPECT_EQ(error.line, 12);
    EXPECT_TRUE(error.message.contains(QStringLiteral("can be loaded")))
        << error.text().toStdString();
    // One picture past the bound of a single picture is refused alike.
    EXPECT_FALSE(LoadBagText(PictureBagText({MakePng(8192, 4097)}), &bag, &error));
    EXPECT_EQ(error.line, 4);
    // Two big pictures stay within the bound and load.
    EXPECT_TRUE(LoadBagText(PictureBagText({big, big}), &bag, &error))
        << error.text().toStdString();
}

TEST(BagText, TheKeysOfTheWholeBagShareOneBoundInsideBlocksToo) {
    // Half the bound at the top and a font block of the other half and more: the key past the
    // bound is refused on its own line, before the block is read to its end.
    const std::size_t top = PropertyBag::MaxEntries / 2;
    QByteArray text = "vgk-property-bag 1\n";
    for (std::size_t i = 0; i < top; ++i)
        text += "k" + QByteArray::number(qulonglong(i)) + " = Empty\n";
    text += "F = StdFont {\n";
    // The block alone would hold MaxEntries keys, so the bound is crossed part way through it and
    // the rest is never reached.
    for (std::size_t i = 0; i < PropertyBag::MaxEntries; ++i)
        text += "k" + QByteArray::number(qulonglong(i)) + " = Empty\n";
    text += "}\n";
    PropertyBag bag;
    BagError error;
    EXPECT_FALSE(LoadBagText(text, &bag, &error));
    // Lines: the header, the top keys, "F = StdFont {", then key j of the block is number
    // top + j of the bag.
    const std::size_t j = PropertyBag::MaxEntries - top + 1;
    EXPECT_EQ(error.line, int(1 + top + 1 + j));
    EXPECT_TRUE(error.message.contains(QStringLiteral("too many keys")));
}

TEST(BagText, ABitmapWhosePixelsEndEarlyIsRefused) {
    // The rows never decoded would hold whatever the memory held, so the same bag could load to
    // different pictures. The first bitmap is what the fuzzer found; the second one is a 2 x 64
    // bitmap cut after its first row.
    const QByteArray cut = MakeBmp(2, 64);
    // The uncut bitmap must decode, so the failures below come from the missing rows alone.
    ASSERT_TRUE(PictureFromBytes(cut, nullptr));
    const QByteArray cases[] = {
        QByteArray::fromBase64("Qk03AAAAKAAA//9f4AAAUhoAAgABBgEAIAABABgAACYAAAAIAAAAEwA="),
        cut.left(cut.size() - 63 * 8)};
    for (const QByteArray& bmp : cases) {
        EXPECT_FALSE(PictureFromBytes(bmp, nullptr));
        PropertyBag bag;
        BagError error;
        EXPECT_FALSE(LoadBagText(PictureBagText({bmp}, "Data"), &bag, &error));
        EXPECT_EQ(error.line, 4);
        test::TempDir dir;
        QFile f(dir.file(QStringLiteral("cut.bmp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bmp);
        f.close();
        try {
            (void)LoadPicture(f.fileName());
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            // LoadPicture reports the same refusal as run-time error 481, Invalid picture.
            EXPECT_EQ(e.number(), 481);
        }
    }
}
