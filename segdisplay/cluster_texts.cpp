// What each cluster shows and where: cell counts and layout, the date, time and number texts,
// laying a text into the cells from the right, separators, the sign block, and the two timers.
#include "segdisplay/segdisplay.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vgk::segdisplay {

namespace {

// The separator and sign coordinates are 16-bit: a value beyond is the Overflow error.
std::int32_t R16(double v) {
    return RoundToInteger(v);
}
std::int32_t Add16(std::int32_t a, std::int32_t b) {
    // The sum is taken in double, so two 32-bit values cannot wrap before rounding.
    return R16(double(a) + double(b));
}

QString TwoDigits(int n) {
    // Pads 0..9 with one zero: 7 gives 07, and 12 stays 12.
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

// The cells a cluster draws: its count, bounded by the cells it holds.
std::int32_t CellCount(const LEDCluster& c) {
    // A negative count gives 0, and a count above the cells held gives the held count; LEDBitNum 7
    // with 5 cells gives 5.
    return std::int32_t(std::min<std::size_t>(std::size_t(std::max(c.LEDBitNum, 0)), c.Cells.size()));
}

} // namespace

std::int32_t SegDisplay::DateTypeCells(std::int32_t dateType) {
    // These are the cells each date type needs. Separators take no cell, so type 6 (hh:mm) needs
    // 4, and type 1 (a four-digit year, month and day joined by dashes) needs 10.
    static constexpr std::int32_t cells[] = {6, 10, 11, 2, 2, 2, 4, 3, 2, 2, 3, 4};
    if (dateType < 0 || dateType > 11) return -1;
    return cells[dateType];
}

// ---- cells ------------------------------------------------------------------------------------

void SegDisplay::SetDigitCount(std::int32_t cluster) {
    if (cluster < 0 || std::size_t(cluster) >= Clusters.size()) RaiseRuntimeError(9);
    LEDCluster& c = Clusters[std::size_t(cluster)];
    // In Mode 0 a known DateType overrides the count. The vector is then replaced by fresh cells,
    // which drops characters and positions, so LayoutDigits must follow.
    if (c.Mode == 0) {
        const std::int32_t n = DateTypeCells(c.DateType);
        if (n > 0) c.LEDBitNum = n;
    }
    // A stored count reads as its bound; the cell list stays in step with it.
    c.LEDBitNum = std::clamp(c.LEDBitNum, 0, CellNumMax);
    std::vector<DigitCell>(std::size_t(c.LEDBitNum)).swap(c.Cells);
}

void SegDisplay::LayoutDigits() {
    const double cw = ScaleWidth(), ch = ScaleHeight();
    // Clusters beyond LEDClusterNum, or all of them when the count is negative, are not laid out.
    const std::size_t n = std::min(Clusters.size(), std::size_t(std::max(LEDClusterNum, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        LEDCluster& c = Clusters[i];
        GuardedStep([&] {
            const std::int32_t x0 = RoundToLong(cw * c.LedX);
            const std::int32_t y0 = RoundToLong(ch * c.LedY);
            // With PlusMinusMode 2 in Mode 1 every cell moves one slot right, which leaves slot 0
            // for the sign block.
            const std::int64_t s = (c.Mode == 1 && c.PlusMinusMode == 2) ? 1 : 0;
            const std::int64_t slot = std::int64_t(c.LedWidth) + c.HSpace;
            const std::int32_t count = CellCount(c);
            for (std::int32_t j = 0; j < count; ++j) {
                // With scale width 200, LedX 0.05, LedWidth 20 and HSpace 6, x0 is 10 and a slot
                // is 26, so cells sit at 10, 36 and 62. The sum is taken in 64 bits so that an
                // out-of-range position raises instead of wrapping.
                const std::int64_t x = x0 + (j + s) * slot;
                if (x < INT32_MIN || x > INT32_MAX) RaiseRuntimeError(6);
                DigitCell& cell = c.Cells[std::size_t(j)];
                cell.X = std::int32_t(x);
                cell.Y = y0;
                cell.Width = c.LedWidth;
                cell.Height = c.LedHeight;
            }
        });
    }
}

void SegDisplay::DrawUnlitCells(Graphics& g) {
    // Every cell is laid down unlit in LedOffColor, so segments that are not lit later still show.
    const std::int32_t n = std::min<std::int32_t>(LEDClusterNum, std::int32_t(Clusters.size()));
    for (std::int32_t i = 0; i < n; ++i) {
        const LEDCluster& c = Clusters[std::size_t(i)];
        const std::int32_t cells = CellCount(c);
        for (std::int32_t j = 0; j < cells; ++j)
            DrawGlyph(g, i, j, QStringLiteral(" "), false, c.LedOffColor);
    }
}

// ---- texts ------------------------------------------------------------------------------------

QString SegDisplay::WeekdayAbbrev(std::int32_t n) {
    static const char* const names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // 1 gives SUN and 7 gives SAT; any other number gives an empty text.
    return n >= 1 && n <= 7 ? QString::fromLatin1(names[n - 1]) : QString();
}

QString SegDisplay::MonthAbbrev(std::int32_t n) {
    static const char* const names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return n >= 1 && n <= 12 ? QString::fromLatin1(names[n - 1]) : QString();
}

QString SegDisplay::DateTimeText(std::int32_t dateType) {
    const QDate date = CurrentDateTime().date();
    const QDateTime now = CurrentDateTime();
    const QTime time = now.time();
    const QString year = QString::number(date.year());
    switch (dateType) {
    case 0:
        // The date is pinned to the zero day of date values, so Long Time formats the time alone.
        return FormatDate(DateValueOf(QDateTime(QDate(1899, 12, 30), time)),
                          QStringLiteral("Long Time"), QLocale());
    case 1:
        return year + u'-' + TwoDigits(date.month()) + u'-' + TwoDigits(date.day());
    case 2:
        return MonthAbbrev(date.month()) + u'-' + TwoDigits(date.day()) + u'-' + year;
    case 3:
        return TwoDigits(time.second());
    case 4:
        return TwoDigits(time.minute());
    case 5:
        return TwoDigits(time.hour());
    case 6:
        return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute());
    case 7:
        // Sunday is 1.
        return WeekdayAbbrev(CurrentDateTime().date().dayOfWeek() % 7 + 1);
    case 8:
        return TwoDigits(date.day());
    case 9:
        return TwoDigits(date.month());
    case 10:
        return MonthAbbrev(date.month());
    case 11:
        return year;
    default:
        return QString();
    }
}

QString SegDisplay::NumberText(const LEDCluster& c) {
    // Only the magnitude is formatted and the sign is added below; p discounts the decimal point,
    // which takes no cell.
    QString s = FormatDecimals(std::fabs(c.Value), c.Decimals);
    const int p = c.Decimals > 0 ? 1 : 0;
    const bool zeros = c.LeadingZeros != VariantFalse;
    // One cell is kept for the sign. With LEDBitNum 5 and a formatted 3.5, two zeros give 003.5,
    // and -3.5 in mode 0 shows -003.5 across five cells.
    const std::int32_t digits = std::min(c.LEDBitNum, CellNumMax) - 1;
    if (zeros && s.size() - p < digits) s.prepend(QString(digits - (s.size() - p), u'0'));
    switch (c.PlusMinusMode) {
    case 0:
        if (c.Value < 0) return QStringLiteral("-") + s;
        // When padding, a positive number fills the sign cell with a zero; otherwise that cell is
        // padded blank.
        return zeros ? QStringLiteral("0") + s : s;
    case 1:
        return (c.Value >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + s;
    default:
        // Mode 2 draws the sign as a separate block, so the text carries none.
        return zeros ? QStringLiteral("0") + s : s;
    }
}

void SegDisplay::DrawClusterTexts(Graphics& g) {
    const std::int32_t n = std::min<std::int32_t>(LEDClusterNum, std::int32_t(Clusters.size()));
    // A cluster whose text cannot be drawn (geometry beyond 16 bits, a number that does not
    // format) ends the texts of this pass and the rest of its dynamic layer with them.
    for (std::int32_t i = 0; i < n; ++i) {
        LEDCluster& c = Clusters[std::size_t(i)];
        // Modes 0 and 1 rebuild the text on each pass, while Mode 2 draws the stored AlphaText.
        if (c.Mode == 0)
            c.AlphaText = DateTimeText(c.DateType);
        else if (c.Mode == 1)
            c.AlphaText = NumberText(c);
        DrawClusterText(g, i, c.AlphaText);
    }
}

void SegDisplay::DrawClusterText(Graphics& g, std::int32_t cluster, const QString& text) {
    if (cluster < 0 || std::size_t(cluster) >= Clusters.size()) RaiseRuntimeError(9);
    LEDCluster& c = Clusters[std::size_t(cluster)];
    const std::int32_t n = CellCount(c);
    // Cells fill from the right as the text is walked backwards, and once the text runs out,
    // spaces blank the remaining cells.
    qsizetype k = text.size();
    std::int32_t filled = 0;
    while (filled <= n - 1) {
        const QChar ch = k >= 1 ? text.at(k - 1) : QChar(u' ');
        const std::int32_t cell = n - 1 - filled;
        // A separator is drawn after the cell about to be filled and takes no cell. For 12.5 in 4
        // cells, 5 goes in cell 3, the dot follows cell 2, and then 2, 1 and a space fill cells 2,
        // 1 and 0.
        if (k >= 1 && (ch == u':' || ch == u'.' || ch == u',')) {
            DrawSeparator(g, cluster, cell, ch);
        } else if (DrawGlyph(g, cluster, cell, QString(ch), true, c.LitColor) == 1) {
            // This is reached only when DrawGlyph returned 1; otherwise the next character to the
            // left is tried in the same cell.
            c.Cells[std::size_t(cell)].Char = QString(ch);
            ++filled;
        }
        --k;
    }
    // The sign block is drawn after the digits, in the slot that LayoutDigits left free.
    if (c.Mode == 1 && c.PlusMinusMode == 2) DrawSignBlock(g, cluster);
}

void SegDisplay::DrawSeparator(Graphics& g, std::int32_t cluster, std::int32_t b, QChar ch) {
    const LEDCluster& c = Clusters.at(std::size_t(cluster));
    const DigitCell& cell = c.Cells.at(std::size_t(b));
    const DigitCell& c0 = c.Cells.at(0);
    const double d = c.DecimalSize;
    // The dot is centred in the gap after the cell: the right edge plus half HSpace, minus half
    // the dot size, plus the offset.
    double xf = double(cell.X) + cell.Width + c.HSpace / 2.0 - d / 2 + c.DecimalXOffset;
    if (c.LedType != 0) xf -= cell.Width / 20.0;
    const std::int32_t x = R16(xf);
    const std::int32_t box = Add16(c.DecimalSize, 1);
    SolidBrush* brush = PoolSolidBrush(c.LitColor);
    const auto dot = [&](std::int32_t y) {
        const RectI r{x, y, box, box};
        if (c.DecimalShape == 0)
            g.fillRectangleI(brush, r);
        else
            g.fillEllipseI(brush, r);
    };
    if (ch == u':') {
        // A colon puts its dots at one third and two thirds of cell 0's height, and every
        // separator takes its vertical position from cell 0.
        dot(R16(c0.Y + c0.Height / 3.0 - d / 2 + c.DecimalYOffset));
        dot(R16(c0.Y + 2.0 * c0.Height / 3.0 - d / 2 + c.DecimalYOffset));
        return;
    }
    const std::int32_t y = R16(c0.Y + c0.Height - d / 2 - c0.Height / 10.0 + c.DecimalYOffset);
    dot(y);
    if (ch != u',') return;
    // The tail is a sixth of the size thick, at least 2, but 1 below size 5 and 0 below size 3;
    // size 12 gives 2.
    std::int32_t k = R16(d / 6);
    if (k < 2) k = 2;
    if (d < 5) k = 1;
    if (d < 3) k = 0;
    const std::int32_t size = c.DecimalSize;
    // A vertical stripe at the dot's right below it, and a horizontal stripe at its foot, form the
    // tail.
    g.fillRectangleI(brush, RectI{R16(double(x) + size - k), Add16(y, size), k + 1, box});
    g.fillRectangleI(brush,
                     RectI{x, R16(double(y) + 2.0 * size - k + 1), box, k + 1});
}

void SegDisplay::DrawSignBlock(Graphics& g, std::int32_t cluster) {
    const LEDCluster& c = Clusters.at(std::size_t(cluster));
    const DigitCell& c0 = c.Cells.at(0);
    const double H = c0.Height, W = c0.Width, S = c.SegmentWidth;
    const double cw = ScaleWidth(), ch = ScaleHeight();
    // V is a vertical bar and B is a horizontal bar centred on it in the upper third, together a
    // plus; M is a bar near the bottom of cell 0, the minus. x1 centres them in slot 0.
    const std::int32_t t = R16(H / 3), u = R16(H / 23);
    const std::int32_t x1 = R16(W / 2 + cw * c.LedX - S / 2);
    const std::int32_t y1 = R16(ch * c.LedY + u + 1);
    const std::int32_t x2 = R16(S / 2 + x1 - t / 2.0);
    const std::int32_t y2 = R16(t / 2.0 + y1 - S / 2);
    const std::int32_t s = R16(S);
    const RectI V{x1, y1, s, t};
    const RectI B{x2, y2, t, s};
    const RectI M{x2, R16(c0.Y + H - u - t / 2.0 - S / 2 + 2), t, s};
    const auto fill = [&](const RectI& r, ArgbColor colour) {
        g.fillRectangleI(PoolSolidBrush(colour), r);
    };
    const auto outline = [&](const RectI& r, ArgbColor colour) {
        g.drawRectangleI(PoolPen(colour, 1), r);
    };
    // All three bars are drawn unlit first, and the bars for the sign are lit over them.
    for (const RectI& r : {V, B, M}) {
        fill(r, c.LedOffColor);
        outline(r, c.LedOffColor);
    }
    // A non-negative value lights V and B, a negative value lights M, and NaN passes neither test,
    // so every bar stays unlit.
    if (c.Value >= 0) {
        fill(V, c.LitColor);
        fill(B, c.LitColor);
        outline(V, c.LitColor);
        outline(B, c.LitColor);
    } else if (c.Value < 0) {
        fill(M, c.LitColor);
        outline(M, c.LitColor);
    }
}

// ---- timers -----------------------------------------------------------------------------------

bool SegDisplay::UserMode() const {
    return Ambient().get_UserMode();
}

bool SegDisplay::AnyClusterInMode0() const {
    // Every stored cluster is checked, including any beyond LEDClusterNum.
    return std::any_of(Clusters.begin(), Clusters.end(),
                       [](const LEDCluster& c) { return c.Mode == 0; });
}

bool SegDisplay::AnyClusterBlinking() const {
    return std::any_of(Clusters.begin(), Clusters.end(),
                       [](const LEDCluster& c) { return c.BlinkEnabled == VariantTrue; });
}

void SegDisplay::RunClock(std::int16_t flag) {
    timClock.put_Enabled(flag != VariantFalse);
}

void SegDisplay::ClockTick() {
    RedrawDynamic();
}

void SegDisplay::BlinkTick() {
    const std::size_t n = Clusters.size();
    for (std::size_t i = 0; i < n; ++i) {
        LEDCluster& c = Clusters[i];
        // Blinking clusters alternate between LedOnColor and DarkPhaseColor, while the others keep
        // their LitColor.
        if (c.BlinkEnabled == VariantTrue) c.LitColor = BlinkPhase ? c.LedOnColor : DarkPhaseColor;
    }
    GuardedStep([this] { RedrawDynamic(); });
    // The phase flips after the redraw, so the next tick shows the other colour.
    BlinkPhase = !BlinkPhase;
}

} // namespace vgk::segdisplay
