/*
 * Moves a control's persisted state to and from a PropertyBag: the user-control values, the frame,
 * the caption list and the font list. Frame and caption fields are described once as schema rows,
 * and WriteRow/ReadRow and WriteRows/ReadRows do the per-field work. Frame rows take their
 * defaults from the control's frameDefaults on every call. Each bag access sits in its own
 * GuardedStep, so the code carries on after a failing one. The exception is a list count that
 * fails to read, or a list that cannot be resized, which leaves that whole list unchanged.
 */
#include "shared/frame_bag.h"

#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "shared/frame.h"
#include "shared/frame_records.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace vgk::bag {

namespace {

using schema::Stored;

// The frame values in reading order, their defaults taken from the control's frame defaults.
using FrameRow = schema::Row<FrameHost, FrameAppearance>;

const std::vector<FrameRow>& FrameRowsInReadingOrder() {
    // Built once, on first use. The order of the calls below is the reading order, and both
    // FrameKeysRead and WritingOrder derive from it.
    static const std::vector<FrameRow> rows = [] {
        using F = FrameAppearance;
        schema::Schema<FrameHost, F> s;
        s.Boolean("AutoRedraw", &F::AutoRedraw, true);
        s.String("BackPictureFile", &F::BackPictureFile, QString());
        s.Boolean("BackTransparent", &F::BackTransparent, false);
        s.Color("BackFillStartColor", &F::BackFillStartColor, 0);
        s.Color("BackFillEndColor", &F::BackFillEndColor, 0);
        s.Long("BackGradientMode", &F::BackGradientMode, 0);
        s.Color("BorderColor", &F::BorderColor, 0);
        s.Color("BorderLight", &F::BorderLight, 0);
        s.Color("BorderShadow", &F::BorderShadow, 0);
        s.Long("BorderWidth", &F::BorderWidth, 0);
        s.Long("InLineStyle", &F::InLineStyle, 0);
        s.Long("InLineWidth", &F::InLineWidth, 0);
        s.Long("OutLineStyle", &F::OutLineStyle, 0);
        s.Long("OutLineWidth", &F::OutLineWidth, 0);
        s.Long("BorderGradientMode", &F::BorderGradientMode, 0);
        s.Long("BorderShape", &F::BorderShape, 0);
        s.Long("BorderMode", &F::BorderMode, 0);
        s.Long("GraphicSmooth", &F::GraphicSmooth, 0);
        s.Long("Effect", &F::Effect, 0);
        return s.rows();
    }();
    return rows;
}

// The rows with the control's own defaults.
std::vector<FrameRow> FrameRows(const FrameHost& c) {
    // Each row's default is replaced by the control's own frame default for that field, converted
    // by ToStored to the row's stored kind. A control whose defaults differ therefore writes and
    // reads against its own values.
    const FrameAppearance defaults = c.frameDefaults();
    std::vector<FrameRow> rows = FrameRowsInReadingOrder();
    for (FrameRow& row : rows)
        std::visit([&](auto field) { row.def = schema::ToStored(defaults.*field, row.stored); },
                   row.field);
    return rows;
}

bool Is(const FrameRow& row, const char* name) {
    return row.name == QLatin1String(name);
}

using CaptionSchema = schema::Schema<FrameHost, CaptionRecord>;

const CaptionSchema& CaptionRows() {
    static const CaptionSchema s = [] {
        using C = CaptionRecord;
        CaptionSchema s;
        // Caption defaults are fixed here and are the same for every control.
        s.String("CaptionText", &C::Text, QStringLiteral("abcdefg"));
        s.Long("CaptionFontID", &C::FontID, 0);
        s.Color("CaptionColor", &C::Color, 0xFF000000);
        s.Double("CaptionX", &C::X, 0.5);
        s.Double("CaptionY", &C::Y, 0.5);
        // The default is given as the Long 0.
        s.Other("CaptionAngle", &C::Angle, Variant(std::int32_t(0)), Stored::Double);
        s.Long("CaptionAlignMode", &C::AlignMode, 4);
        s.Long("CaptionWidth", &C::Width, 80);
        s.Long("CaptionHeight", &C::Height, 20);
        s.Long("CaptionStyle", &C::Style, 0);
        s.Long("CaptionShadowWidth", &C::ShadowWidth, 0);
        s.Color("CaptionBackFillStartColor", &C::BackFillStartColor, 0xFFD3D3D3);
        s.Color("CaptionBackFillEndColor", &C::BackFillEndColor, 0xFF808080);
        s.Long("CaptionBackGradientMode", &C::BackGradientMode, 4);
        s.Long("CaptionBackShadowWidth", &C::BackShadowWidth, 0);
        s.Color("CaptionBorderColor", &C::BorderColor, 0xFF000000);
        s.Long("CaptionBorderWidth", &C::BorderWidth, 1);
        s.Long("CaptionBorderStyle", &C::BorderStyle, 0);
        return s;
    }();
    return s;
}

// A count read as a Long, or false when it does not convert or lies outside lo..hi.
bool ReadCount(const PropertyBag& bag, const QString& key, const Variant& def, std::int32_t lo,
               std::int32_t hi, std::int32_t& n) {
    std::int32_t v = 0;
    // A value that does not convert, or one outside lo..hi such as a FontNum of 25 against 1..20,
    // returns false and leaves n untouched.
    if (!GuardedStep([&] { v = bag.ReadProperty(key, def).toLong(); })) return false;
    if (v < lo || v > hi) return false;
    n = v;
    return true;
}

Variant AmbientFont(FrameHost& c) {
    // The container is asked again on each call, so every font key gets the ambient font current
    // at that moment as its default.
    return Variant(std::shared_ptr<Dispatchable>(c.control().Ambient().get_Font()));
}

} // namespace

// ---- the user-control object ----

void WriteUserControlValues(PropertyBag& bag, FrameHost& c) {
    UserControl& u = c.control();
    // Each value has its own step, so a failing write skips only that value.
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("Enabled"), Variant(u.get_Enabled()), Variant(true));
    });
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("MouseIcon"),
                          Variant(std::shared_ptr<Dispatchable>(u.get_MouseIcon())),
                          Variant(nullptr));
    });
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("MousePointer"), Variant(u.get_MousePointer()),
                          Variant(std::int16_t(0)));
    });
    GuardedStep([&] {
        // Written as a signed Long, so the system colour 0x8000000F becomes a negative number; the
        // unsigned cast at the read restores the same bits.
        bag.WriteProperty(QStringLiteral("BackColor"), Variant(std::int32_t(u.get_BackColor())),
                          Variant(std::int32_t(c.backColorDefault())));
    });
}

void ReadUserControlValues(const PropertyBag& bag, FrameHost& c) {
    UserControl& u = c.control();
    GuardedStep([&] {
        // Any stored value other than False enables the surface.
        u.put_Enabled(bag.ReadProperty(QStringLiteral("Enabled"), Variant(true)).toBoolean() !=
                      VariantFalse);
    });
    GuardedStep([&] {
        const Variant v = bag.ReadProperty(QStringLiteral("MouseIcon"), Variant(nullptr));
        // Anything but a picture object or nothing leaves the icon as it was.
        if (v.isEmpty() || v.isNothing())
            u.putref_MouseIcon(nullptr);
        else if (auto picture = v.toPicture())
            u.putref_MouseIcon(std::move(picture));
    });
    GuardedStep([&] {
        // Goes to the surface directly, not through frame::put_MousePointer, so nothing is
        // reported.
        u.put_MousePointer(
            bag.ReadProperty(QStringLiteral("MousePointer"), Variant(std::int16_t(0))).toInteger());
    });
    GuardedStep([&] {
        const std::int32_t color = bag.ReadProperty(QStringLiteral("BackColor"),
                                                    Variant(std::int32_t(c.backColorDefault())))
                                       .toLong();
        u.put_BackColor(std::uint32_t(color));
    });
}

// ---- the frame ----

namespace {

// The rows in writing order: "BorderColor" moves to right after "BorderWidth".
std::vector<const FrameRow*> WritingOrder(const std::vector<FrameRow>& rows) {
    std::vector<const FrameRow*> out;
    const FrameRow* borderColor = nullptr;
    // Reading order puts BorderColor before BorderWidth, so BorderColor is already held when
    // BorderWidth passes. For example, BorderColor, BorderLight, BorderShadow, BorderWidth,
    // InLineStyle is written as BorderLight, BorderShadow, BorderWidth, BorderColor, InLineStyle.
    for (const FrameRow& row : rows) {
        if (Is(row, "BorderColor")) {
            borderColor = &row;
            continue;
        }
        out.push_back(&row);
        if (Is(row, "BorderWidth") && borderColor) out.push_back(borderColor);
    }
    return out;
}

} // namespace

QStringList FrameKeysRead() {
    QStringList keys;
    for (const FrameRow& row : FrameRowsInReadingOrder())
        keys << row.name;
    return keys;
}

QStringList FrameKeysWritten() {
    QStringList keys;
    for (const FrameRow* row : WritingOrder(FrameRowsInReadingOrder()))
        keys << row->name;
    return keys;
}

void WriteFrameValues(PropertyBag& bag, FrameHost& c) {
    // Rows are rebuilt on each call, so the defaults follow the control's current frameDefaults.
    const std::vector<FrameRow> rows = FrameRows(c);
    for (const FrameRow* row : WritingOrder(rows))
        WriteRow(bag, *row, c.frame());
}

void ReadFrameValues(const PropertyBag& bag, FrameHost& c) {
    const std::vector<FrameRow> rows = FrameRows(c);
    for (const FrameRow& row : rows) {
        // BackPictureFile goes through the setter, so the existence check, the message box and
        // picture loading also apply to saved paths. A path equal to the current one reloads
        // nothing. It is read right after AutoRedraw, whose row has already been applied to the
        // frame.
        if (Is(row, "BackPictureFile")) {
            GuardedStep([&] {
                const QString path = bag.ReadProperty(row.name, row.def).toString();
                frame::put_BackPictureFile(c, path);
            });
            continue;
        }
        ReadRow(bag, row, c.frame());
    }
}

// ---- the caption list ----

void WriteCaptions(PropertyBag& bag, FrameHost& c) {
    const CaptionListRef list = c.captionList();
    // The count is written as held, even when it exceeds the vector. Only entries present in both
    // are written, each under keys carrying its index.
    const std::int32_t count = list.CaptionNum;
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("CaptionNum"), Variant(count), Variant(std::int32_t(0)));
    });
    const std::size_t n = std::min(list.Captions.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        WriteRows(bag, CaptionRows(), list.Captions[i], int(i));
}

void ReadCaptions(const PropertyBag& bag, FrameHost& c) {
    CaptionListRef list = c.captionList();
    std::int32_t n = 0;
    // Read with the Integer default 0.
    if (!ReadCount(bag, QStringLiteral("CaptionNum"), Variant(std::int16_t(0)), CaptionNumMin,
                   CaptionNumMax, n))
        return;
    // The old captions are replaced by n default records; if that allocation fails, the old list
    // and count stay. CaptionNum changes only after the swap, which keeps count and vector in
    // step.
    if (!GuardedStep([&] { std::vector<CaptionRecord>(std::size_t(n)).swap(list.Captions); }))
        return;
    list.CaptionNum = n;
    for (std::int32_t i = 0; i < n; ++i)
        ReadRows(bag, CaptionRows(), list.Captions[std::size_t(i)], int(i));
}

// ---- the font list ----

void WriteFonts(PropertyBag& bag, FrameHost& c) {
    FontListRef list = c.fontList();
    const std::int32_t count = list.FontNum;
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("FontNum"), Variant(count), Variant(std::int32_t(1)));
    });
    const std::size_t n = std::min(list.Fonts.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        GuardedStep([&] {
            std::shared_ptr<StdFont>& entry = list.Fonts[i];
            // As in FontEntry, an empty slot gets a new default font that is kept in the list, so
            // saving also fills the list.
            if (!entry) entry = std::make_shared<StdFont>();
            bag.WriteProperty(KeyOf(QStringLiteral("Font"), int(i)),
                              Variant(std::shared_ptr<Dispatchable>(entry)), AmbientFont(c));
        });
}

void ReadFonts(const PropertyBag& bag, FrameHost& c) {
    FontListRef list = c.fontList();
    std::int32_t n = 0;
    if (!ReadCount(bag, QStringLiteral("FontNum"), Variant(std::int32_t(1)), FontNumMin, FontNumMax,
                   n))
        return;
    // The font list is replaced by n empty slots before reading. A slot whose read fails stays
    // empty until FontEntry fills it with a new default font.
    if (!GuardedStep([&] { FontList(std::size_t(n)).swap(list.Fonts); })) return;
    list.FontNum = n;
    for (std::int32_t i = 0; i < n; ++i)
        GuardedStep([&] {
            const Variant v = bag.ReadProperty(KeyOf(QStringLiteral("Font"), i), AmbientFont(c));
            list.Fonts[std::size_t(i)] = v.toFont();
        });
}

} // namespace vgk::bag
