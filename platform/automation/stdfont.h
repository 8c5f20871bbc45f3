// StdFont: the standard font object, shared by reference (std::shared_ptr<StdFont>), so a change
// made by whoever holds it shows at the holder's next draw.
//
// Size is a fractional point size kept to four decimals (like a Currency); Weight and Bold follow
// each other (Bold sets 700 or 400; a weight above 550 reads as Bold).
// Dispatch ids: 0 Name, 2 Size, 3 Bold, 4 Italic, 5 Underline, 6 Strikethrough, 7 Weight,
// 8 Charset.
#pragma once

#include "platform/automation/dispatch.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

namespace vgk {

class StdFont : public Dispatchable {
public:
    StdFont();
    StdFont(const QString& name, double size, bool bold = false, bool italic = false);
    static std::shared_ptr<StdFont> create(const QString& name = QStringLiteral("Arial"),
                                           double size = 9.0);

    // A new object with the same values.
    std::shared_ptr<StdFont> clone() const;

    QString get_Name() const { return name_; }
    void put_Name(const QString& v);
    // In points, rounded to four decimals; a size not above 0 or above 32767 is error 380.
    double get_Size() const { return double(size10000_) / 10000.0; }
    void put_Size(double v);
    std::int64_t sizeScaled() const noexcept { return size10000_; } // points * 10000
    bool get_Bold() const { return weight_ > 550; }
    void put_Bold(bool v);
    bool get_Italic() const { return italic_; }
    void put_Italic(bool v);
    bool get_Underline() const { return underline_; }
    void put_Underline(bool v);
    bool get_Strikethrough() const { return strikethrough_; }
    void put_Strikethrough(bool v);
    std::int16_t get_Weight() const { return weight_; }
    void put_Weight(std::int16_t v); // 0..1000, else error 380
    std::int16_t get_Charset() const { return charset_; }
    void put_Charset(std::int16_t v);

    // Bumped on every change, so a holder can tell that its cached drawing font is stale.
    std::uint64_t revision() const noexcept { return revision_; }

    // The values as a Qt font (point size, weight, style flags).
    QFont toQFont() const;
    // Equal when every value is equal.
    bool sameAs(const StdFont& other) const;

    const DispatchTable& dispatchTable() const override;
    QString className() const override { return QStringLiteral("StdFont"); }

private:
    void changed() { ++revision_; }

    QString name_;
    std::int64_t size10000_ = 90000;
    std::int16_t weight_ = 400;
    std::int16_t charset_ = 0;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethrough_ = false;
    std::uint64_t revision_ = 0;
};

} // namespace vgk
