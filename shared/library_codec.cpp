/*
 * Encodes and decodes the binary library format, and converts font and caption records to and from
 * it. LibraryWriter appends raw host-order bytes to its buffer. LibraryReader hands out bytes from
 * a moving position and throws LibraryShortError when too few are left, so a cut-off entry fails
 * instead of reading past the data. Texts carry a 16-bit byte length. Lists carry a header of
 * dimensions, count and lower bound. Caption rows are described once as a schema with their
 * ranges, and the two stored layouts read and write the caption fields in one shared order.
 */
#include "shared/library_codec.h"

#include "platform/automation/variant.h"
#include "platform/runtime/ansi.h"

#include <bit>
#include <cstring>

namespace vgk {

// Values are copied byte for byte in host order, so the stored order is little-endian only because
// the host's is; a big-endian build is refused.
static_assert(std::endian::native == std::endian::little, "the library codec writes host order");

// ---- writer
// --------------------------------------------------------------------------------------

void LibraryWriter::put(const void* p, std::size_t n) {
    bytes_.append(static_cast<const char*>(p), qsizetype(n));
}

// The order X, Y, Width, Height must match the Rect reader.
void LibraryWriter::Rect(const RectI& r) {
    Int32(r.X);
    Int32(r.Y);
    Int32(r.Width);
    Int32(r.Height);
}

void LibraryWriter::Text(const QString& text) {
    // The text is converted to ANSI and capped at MaxLibraryTextBytes; a 2-byte length comes
    // before the bytes, with no terminator.
    const QByteArray bytes = TextToAnsi(text, MaxLibraryTextBytes);
    const std::uint16_t n = std::uint16_t(bytes.size());
    put(&n, 2);
    bytes_.append(bytes);
}

// An empty list is only a 16-bit 0 (2 bytes). Any other list writes 1 dimension, a 32-bit count
// and a lower bound of 0, 10 bytes in all, which is the header ListCount expects.
void LibraryWriter::ListHeader(std::size_t count) {
    if (count == 0) {
        Int16(0);
        return;
    }
    // A count too large for 32 bits throws before any header byte is written.
    if (count > 0xFFFFFFFFu) throw LibraryFormatError("a list too long for its count");
    Int16(1);
    const std::uint32_t n = std::uint32_t(count);
    put(&n, 4);
    Int32(0);
}

// ---- reader
// --------------------------------------------------------------------------------------

const char* LibraryReader::take(std::size_t n) {
    // Every read goes through this check. A short read throws and leaves pos_ unchanged.
    if (n > left()) throw LibraryShortError("an entry ends early");
    const char* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

std::int16_t LibraryReader::Int16() {
    std::int16_t v;
    std::memcpy(&v, take(2), 2);
    return v;
}

// Any non-zero stored value reads as true, so both 1 and -1 give VariantTrue.
std::int16_t LibraryReader::Boolean() {
    return Int16() != 0 ? VariantTrue : VariantFalse;
}

std::int32_t LibraryReader::Int32() {
    std::int32_t v;
    std::memcpy(&v, take(4), 4);
    return v;
}

double LibraryReader::Double() {
    double v;
    std::memcpy(&v, take(8), 8);
    return v;
}

QByteArrayView LibraryReader::Bytes(std::size_t n) {
    return QByteArrayView(take(n), qsizetype(n));
}

RectI LibraryReader::Rect() {
    RectI r;
    r.X = Int32();
    r.Y = Int32();
    r.Width = Int32();
    r.Height = Int32();
    return r;
}

QString LibraryReader::Text() {
    std::uint16_t n;
    // The length is unsigned, so a stored text can be up to 65535 bytes long.
    std::memcpy(&n, take(2), 2);
    const char* p = take(n); // checked against the bytes left first
    return AnsiToText(QByteArrayView(p, n));
}

void LibraryReader::Skip(std::size_t n) {
    take(n);
}

// Reads a list header and returns its element count, or 0 for an empty list. The division avoids
// overflow: with n = 1000, 3000 bytes left and minElementBytes = 4, 3000 / 4 = 750 < 1000, so the
// call throws. A minElementBytes of 0 skips this check.
std::size_t LibraryReader::ListCount(std::size_t limit, std::size_t minElementBytes) {
    std::uint16_t dims;
    std::memcpy(&dims, take(2), 2);
    if (dims == 0) return 0;
    if (dims != 1) throw LibraryFormatError("a list of more than one dimension");
    std::uint32_t n;
    std::memcpy(&n, take(4), 4);
    Int32(); // the lower bound: the first element is item 0 whatever it says
    if (n > limit) throw LibraryFormatError("a list longer than its limit");
    if (minElementBytes > 0 && n > left() / minElementBytes)
        throw LibraryShortError("a list longer than the bytes left");
    return n;
}

// ---- values read by name
// -------------------------------------------------------------------------

void FieldFromProperty(const Variant& v, schema::Stored stored, std::int16_t& field) {
    // Boolean rows convert through toBoolean; every other row converts through CInt.
    field = stored == schema::Stored::Boolean ? v.toBoolean() : CInt(v);
}

void FieldFromProperty(const Variant& v, schema::Stored, std::int32_t& field) {
    field = CLng(v);
}

void FieldFromProperty(const Variant& v, schema::Stored, double& field) {
    field = v.toDouble();
}

void FieldFromProperty(const Variant& v, schema::Stored, QString& field) {
    field = v.toString();
}

// ---- fonts
// ---------------------------------------------------------------------------------------

void WriteFontRecord(LibraryWriter& w, const LibraryFontRecord& f) {
    // The field order must match ReadFontRecord exactly, because the records carry no names.
    w.Boolean(f.Bold);
    w.Boolean(f.Italic);
    w.Text(f.Name);
    w.Int16(f.Size);
    w.Boolean(f.Strikethrough);
    w.Boolean(f.Underline);
    w.Int16(f.Weight);
}

LibraryFontRecord ReadFontRecord(LibraryReader& r) {
    LibraryFontRecord f;
    f.Bold = r.Boolean();
    f.Italic = r.Boolean();
    f.Name = r.Text();
    f.Size = r.Int16();
    f.Strikethrough = r.Boolean();
    f.Underline = r.Boolean();
    f.Weight = r.Int16();
    return f;
}

// Gets the seven values by property name from any dispatchable font object.
LibraryFontRecord FontRecordOf(Dispatchable& font) {
    LibraryFontRecord f;
    f.Bold = font.getProperty(QStringLiteral("Bold")).toBoolean();
    f.Italic = font.getProperty(QStringLiteral("Italic")).toBoolean();
    f.Name = font.getProperty(QStringLiteral("Name")).toString();
    f.Size = CInt(font.getProperty(QStringLiteral("Size")));
    f.Strikethrough = font.getProperty(QStringLiteral("Strikethrough")).toBoolean();
    f.Underline = font.getProperty(QStringLiteral("Underline")).toBoolean();
    f.Weight = CInt(font.getProperty(QStringLiteral("Weight")));
    return f;
}

bool FontRecordAccepted(const LibraryFontRecord& f) {
    // Size 0 or weight 1200 is rejected; the weight bounds 0 and 1000 are both accepted.
    return f.Size > 0 && f.Weight >= 0 && f.Weight <= 1000;
}

std::shared_ptr<StdFont> FontFromRecord(const LibraryFontRecord& f) {
    auto font = std::make_shared<StdFont>();
    font->put_Bold(f.Bold != 0);
    font->put_Italic(f.Italic != 0);
    font->put_Name(f.Name);
    font->put_Size(f.Size);
    font->put_Strikethrough(f.Strikethrough != 0);
    font->put_Underline(f.Underline != 0);
    font->put_Weight(f.Weight);
    return font;
}

// ---- captions
// ------------------------------------------------------------------------------------

namespace {

using CaptionSchema = schema::Schema<LibraryCaptionLimits, CaptionRecord>;

// The schema is built once, on first use, as a function-local static. FontID is checked as an
// index against the limits' FontNum, and the ranged rows bound what their setters accept.
const CaptionSchema& CaptionRows() {
    static const CaptionSchema s = [] {
        using C = CaptionRecord;
        using L = LibraryCaptionLimits;
        CaptionSchema s;
        s.String("CaptionText", &C::Text, QString());
        s.Long("CaptionFontID", &C::FontID, 0).indexInto(&L::FontNum);
        s.Double("CaptionX", &C::X, 0).range(-2, 2);
        s.Double("CaptionY", &C::Y, 0).range(-2, 2);
        s.Color("CaptionColor", &C::Color, 0);
        s.Double("CaptionAngle", &C::Angle, 0).range(0, 360);
        s.Long("CaptionAlignMode", &C::AlignMode, 0).range(0, 8);
        s.Long("CaptionWidth", &C::Width, 0);
        s.Long("CaptionHeight", &C::Height, 0);
        s.Long("CaptionStyle", &C::Style, 0).range(0, 6);
        s.Long("CaptionShadowWidth", &C::ShadowWidth, 0).range(0, 10);
        s.Color("CaptionBackFillStartColor", &C::BackFillStartColor, 0);
        s.Color("CaptionBackFillEndColor", &C::BackFillEndColor, 0);
        s.Long("CaptionBackGradientMode", &C::BackGradientMode, 0).range(0, 7);
        s.Long("CaptionBackShadowWidth", &C::BackShadowWidth, 0).range(0, 10);
        s.Color("CaptionBorderColor", &C::BorderColor, 0);
        s.Long("CaptionBorderWidth", &C::BorderWidth, 0).range(0, 10);
        s.Long("CaptionBorderStyle", &C::BorderStyle, 0).range(0, 1);
        return s;
    }();
    return s;
}

// One field list serves both layouts, so their shared fields always keep the same order.
#define VGK_CAPTION_FIELDS                                                                         \
    Field("CaptionText"), Field("CaptionFontID"), Field("CaptionX"), Field("CaptionY"),            \
        Field("CaptionColor"), Field("CaptionAngle"), Field("CaptionAlignMode"),                   \
        Field("CaptionWidth"), Field("CaptionHeight"), Field("CaptionStyle"),                      \
        Field("CaptionShadowWidth"), Field("CaptionBackFillStartColor"),                           \
        Field("CaptionBackFillEndColor"), Field("CaptionBackGradientMode"),                        \
        Field("CaptionBackShadowWidth"), Field("CaptionBorderColor"), Field("CaptionBorderWidth"), \
        Field("CaptionBorderStyle")

} // namespace

// Each layout is built once. The plain form holds only the caption fields; the other form adds
// RunTime(16) after them.
const StoredLayout<LibraryCaptionLimits, CaptionRecord>& CaptionLayout(CaptionForm form) {
    static const StoredLayout<LibraryCaptionLimits, CaptionRecord> plain(CaptionRows(),
                                                                         {VGK_CAPTION_FIELDS});
    static const StoredLayout<LibraryCaptionLimits, CaptionRecord> withHit(
        CaptionRows(), {VGK_CAPTION_FIELDS, RunTime(16)});
    return form == CaptionForm::Plain ? plain : withHit;
}

#undef VGK_CAPTION_FIELDS

} // namespace vgk
