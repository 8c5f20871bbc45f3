#include "platform/automation/stdfont.h"

#include "platform/runtime/convert.h"

#include <algorithm>
#include <cmath>

namespace vgk {

// Implements the font object. Each setter validates its value, does nothing when the value is
// unchanged, and otherwise bumps the revision so holders can see the change. Size is kept as an
// integer count of ten-thousandths of a point, and Bold and Weight share one weight field. The
// dispatch table maps the dispatch ids to these getters and setters, with Size read back as a
// Currency.
StdFont::StdFont() : name_(QStringLiteral("Arial")) {}

StdFont::StdFont(const QString& name, double size, bool bold, bool italic) : name_(name) {
    // The setters supply the checks, such as error 380 for a bad size. Their revision bumps are
    // reset below, so a new font starts at revision 0.
    put_Size(size);
    put_Bold(bold);
    italic_ = italic;
    revision_ = 0;
}

std::shared_ptr<StdFont> StdFont::create(const QString& name, double size) {
    return std::make_shared<StdFont>(name, size);
}

std::shared_ptr<StdFont> StdFont::clone() const {
    // The copy is a separate object and starts at revision 0, whatever this font's revision is.
    auto f = std::make_shared<StdFont>();
    f->name_ = name_;
    f->size10000_ = size10000_;
    f->weight_ = weight_;
    f->charset_ = charset_;
    f->italic_ = italic_;
    f->underline_ = underline_;
    f->strikethrough_ = strikethrough_;
    return f;
}

void StdFont::put_Name(const QString& v) {
    if (v == name_) return;
    name_ = v;
    changed();
}

void StdFont::put_Size(double v) {
    if (!std::isfinite(v) || v <= 0 || v > 32767) RaiseRuntimeError(380);
    // Rounds half to even at the fourth decimal: 10.5 is stored as 105000. A size of 0.00004
    // rounds to 0 and is rejected on the next line.
    const std::int64_t scaled = std::int64_t(RoundHalfEven(v * 10000.0));
    if (scaled <= 0) RaiseRuntimeError(380);
    if (scaled == size10000_) return;
    size10000_ = scaled;
    changed();
}

void StdFont::put_Bold(bool v) {
    // A weight above 550 already reads as Bold, but put_Bold(true) on weight 600 still sets 700
    // and counts as a change.
    const std::int16_t w = v ? 700 : 400;
    if (w == weight_) return;
    weight_ = w;
    changed();
}

void StdFont::put_Italic(bool v) {
    if (v == italic_) return;
    italic_ = v;
    changed();
}

void StdFont::put_Underline(bool v) {
    if (v == underline_) return;
    underline_ = v;
    changed();
}

void StdFont::put_Strikethrough(bool v) {
    if (v == strikethrough_) return;
    strikethrough_ = v;
    changed();
}

void StdFont::put_Weight(std::int16_t v) {
    if (v < 0 || v > 1000) RaiseRuntimeError(380);
    if (v == weight_) return;
    weight_ = v;
    changed();
}

void StdFont::put_Charset(std::int16_t v) {
    if (v == charset_) return;
    charset_ = v;
    changed();
}

QFont StdFont::toQFont() const {
    QFont f(name_);
    f.setPointSizeF(get_Size());
    // Qt's weights run 1..1000 as the font weights do.
    f.setWeight(QFont::Weight(std::clamp<int>(weight_ == 0 ? 400 : weight_, 1, 1000)));
    f.setItalic(italic_);
    f.setUnderline(underline_);
    f.setStrikeOut(strikethrough_);
    return f;
}

bool StdFont::sameAs(const StdFont& o) const {
    return name_ == o.name_ && size10000_ == o.size10000_ && weight_ == o.weight_ &&
           charset_ == o.charset_ && italic_ == o.italic_ && underline_ == o.underline_ &&
           strikethrough_ == o.strikethrough_;
}

const DispatchTable& StdFont::dispatchTable() const {
    // The table is built once, on first use, and shared by every StdFont.
    static const DispatchTable table = [] {
        DispatchTable t;
        DispatchBuilder<StdFont> b(t);
        b.property(0, QStringLiteral("Name"), &StdFont::get_Name, &StdFont::put_Name);
        // Size is read from the scaled integer as a Currency, so no double rounding happens on the
        // way out. A write takes a Double and goes through put_Size with its checks.
        b.get(2, QStringLiteral("Size"), vbCurrency,
              [](StdFont& f, DispCall&) { return Variant::fromCurrency(f.sizeScaled()); });
        b.put(2, QStringLiteral("Size"), vbDouble, [](StdFont& f, DispCall& c) {
            f.put_Size(c.value().toDouble());
            return Variant();
        });
        b.property(3, QStringLiteral("Bold"), &StdFont::get_Bold, &StdFont::put_Bold);
        b.property(4, QStringLiteral("Italic"), &StdFont::get_Italic, &StdFont::put_Italic);
        b.property(5, QStringLiteral("Underline"), &StdFont::get_Underline,
                   &StdFont::put_Underline);
        b.property(6, QStringLiteral("Strikethrough"), &StdFont::get_Strikethrough,
                   &StdFont::put_Strikethrough);
        b.property(7, QStringLiteral("Weight"), &StdFont::get_Weight, &StdFont::put_Weight);
        b.property(8, QStringLiteral("Charset"), &StdFont::get_Charset, &StdFont::put_Charset);
        return t;
    }();
    return table;
}

} // namespace vgk
