// The Meter property panels: frmMeterDemo3 edits the frame, a dial panel and a caption of a
// running clock; frmMeterDemo4 edits the hand, rotor, a tic set and an annular of a sweeping
// meter and switches a transparent dial and needle picture on and off.
//
// Each frame is a table of rows: a drop-down list, a check box, or a text box paired with a
// scroll bar (on the border widths a label in place of the text box). Every change goes to the
// meter at once. The ready flag keeps a text box and its scroll bar from feeding each other and
// the filling of the frames from writing back to the meter.
#include "showcase/forms.h"

#include "platform/automation/variant.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/twips.h"

#include <QFontMetrics>

#include <algorithm>

namespace vgk::showcase {

namespace {

const QString kMeter = QStringLiteral("vgkMeter.Meter");

using Entries = std::vector<QString>;

const Entries& GradientModes() {
    static const Entries e = {
        "0-None",         "1-LeftRight",     "2-TopBottom",        "3-Center",
        "4-DiagonalLeft", "5-DiagonalRight", "6-HorizontalCenter", "7-VerticalCenter"};
    return e;
}
const Entries& Effects() {
    static const Entries e = {"0-None", "1-Glass"};
    return e;
}
const Entries& BorderShapes() {
    static const Entries e = {"0-Rectangle", "1-Circular", "2-RoundRectangle"};
    return e;
}
const Entries& BorderModes() {
    static const Entries e = {"0-None", "1-Simple", "2-Edged"};
    return e;
}
const Entries& CaptionBorderStyles() {
    static const Entries e = {"0-Flat", "1-3D"};
    return e;
}
const Entries& HandMouseControls() {
    static const Entries e = {"0-None", "1-Relative"};
    return e;
}
const Entries& HandShapes() {
    static const Entries e = [] {
        Entries shapes;
        for (int i = 0; i < 16; ++i)
            shapes.push_back(QStringLiteral("%1-%2").arg(i).arg(QChar(char16_t(u'A' + i))));
        return shapes;
    }();
    return e;
}
const Entries& HandTypes() {
    static const Entries e = {"0-Needle", "1-Mark", "2-Annular"};
    return e;
}
const Entries& TicShapes() {
    static const Entries e = {"0-None",      "1-Rectangle", "2-Diamond",    "3-Ellipse",
                              "4-Triangle1", "5-Triangle2", "6-Trapezoid1", "7-Trapezoid2",
                              "8-Wedge1",    "9-Wedge2",    "10-Star"};
    return e;
}

// How a row's number goes between its text box, its scroll bar and the property.
enum class Scale {
    Whole,      // a whole number in "##0"; the scroll bar at the number
    Hundredths, // a fraction in "##0.00"; the scroll bar at the number times 100
    Degrees,    // an angle (a real number) in "##0"; the scroll bar at it rounded
};

enum class Kind {
    List,   // a drop-down list: the entry's index is the value
    Check,  // a check box: checked is True
    Number, // a text box and its scroll bar
    Width,  // a scroll bar whose value a label shows as decimal text
};

struct Row {
    Kind kind;
    const char* label;   // the row's label; the check box's caption
    const char* control; // the list, check box, text box or value label
    const char* bar;     // the scroll bar: "hsc..." horizontal, "vsc..." vertical
    const char* property;
    const Entries* entries = nullptr;
    Scale scale = Scale::Whole;
    int range = 0;          // the scroll bar runs 0 .. range
    bool plainText = false; // filled as plain decimal text
    bool refuse = false;    // typed values outside 0 .. 360 refused; a failing step reported
    bool redraws = true;    // false: the change is not redrawn
};

Row ListRow(const char* label, const char* control, const char* property, const Entries& e,
            bool redraws = true) {
    Row r{Kind::List, label, control, nullptr, property};
    r.entries = &e;
    r.redraws = redraws;
    return r;
}
Row CheckRow(const char* caption, const char* control, const char* property) {
    return {Kind::Check, caption, control, nullptr, property};
}
Row NumberRow(const char* label, const char* text, const char* bar, const char* property,
              Scale scale, int range) {
    Row r{Kind::Number, label, text, bar, property};
    r.scale = scale;
    r.range = range;
    return r;
}
Row WidthRow(const char* label, const char* value, const char* bar, const char* property) {
    Row r{Kind::Width, label, value, bar, property};
    r.range = 1000;
    return r;
}

enum class Redraw { Full, Dynamic };

struct FrameSpec {
    const char* caption;
    int left, top, width, height;
    Redraw redraw;
    int panel; // the PanelID put before every put and get of the frame; -1 none
    std::vector<Row> rows;
};

FrameSpec MakeFrame(const char* caption, int left, int top, int width, int height, Redraw redraw,
                    int panel, std::vector<Row> rows) {
    return {caption, left, top, width, height, redraw, panel, std::move(rows)};
}

QString Pattern(Scale scale) {
    return scale == Scale::Hundredths ? QStringLiteral("##0.00") : QStringLiteral("##0");
}

// Clears the ready flag and sets it again on every way out.
class NotReady {
public:
    explicit NotReady(bool& flag) : flag_(flag) { flag_ = false; }
    ~NotReady() { flag_ = true; }
    NotReady(const NotReady&) = delete;
    NotReady& operator=(const NotReady&) = delete;

private:
    bool& flag_;
};

// The controls of one row.
struct Cell {
    const FrameSpec* frame = nullptr;
    const Row* row = nullptr;
    std::unique_ptr<Label> caption;
    std::unique_ptr<ComboBox> list;
    std::unique_ptr<CheckBox> check;
    std::unique_ptr<TextBox> text;
    std::unique_ptr<Label> value;
    std::unique_ptr<ScrollBar> bar;
};

// A form of editing frames beside one meter.
class PanelForm : public ShowcaseForm {
public:
    // barsFromText: on filling, a scroll bar takes the number of its text box (else the
    // property's number).
    PanelForm(Showcase& app, int index, bool barsFromText)
        : ShowcaseForm(app, index, FormCaption(index)), barsFromText_(barsFromText) {}

protected:
    // The frames and their rows, in two columns, the first row under the frame's caption. The
    // rows are split between the columns so that every list shows its longest entry whole and
    // every label its text: of the splits that fit the frame's height (in the table's order, or
    // lists first, then numbers, then check boxes), the one that needs the least width; each
    // column is then as wide as its widest row needs, the slack shared. In a column the fields
    // line up after the widest label where they still fit, else each after its own label. The
    // rows spread down the frame's height where it has room.
    void build(const std::vector<FrameSpec>& frames) {
        const QFontMetrics metrics(RowFont());
        for (const FrameSpec& f : frames) {
            const QString caption = QString::fromUtf8(f.caption);
            auto frame = std::make_unique<Frame>(picture1(), "fra" + caption, caption);
            frame->Move(f.left, f.top, f.width, f.height);
            frame->setFont(QStringLiteral("Arial"), 12, true);
            const int firstRow = PixelsToTwips(frame->captionRect().bottom() + 2);
            const int margin = 90, gap = 30;
            const int available = f.width - 2 * margin - gap;
            const Split split = Arrange(f, metrics, available, firstRow);
            const int tallest = int(std::max(split.rows[0].size(), split.rows[1].size()));
            const int pitch =
                tallest > 1
                    ? std::clamp((f.height - firstRow - kBottom - kRowHeight) / (tallest - 1),
                                 kPitch, kWidePitch)
                    : kPitch;
            const int slack = available - split.need[0] - split.need[1];
            int widths[2];
            for (int c = 0; c < 2; ++c)
                widths[c] = slack >= 0 ? split.need[c] + slack / 2
                                       : available * split.need[c] /
                                             std::max(1, split.need[0] + split.need[1]);
            for (int column = 0; column < 2; ++column) {
                const std::vector<const Row*>& rows = split.rows[std::size_t(column)];
                int labels = 0, fields = 0;
                for (const Row* r : rows) {
                    labels = std::max(labels, LabelWidth(*r, metrics));
                    fields = std::max(fields, FieldWidth(*r, metrics));
                }
                const bool aligned = labels + fields <= widths[column];
                const int left = margin + column * (widths[0] + gap);
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const Place at{left, firstRow + int(i) * pitch,
                                   aligned ? labels : LabelWidth(*rows[i], metrics),
                                   widths[column]};
                    addCell(frame->container(), f, *rows[i], at);
                }
            }
            frames_.push_back(std::move(frame));
        }
    }

    // Fills every control of the frames from the meter, the ready flag clear.
    void fill() {
        ready = false;
        for (auto& c : cells_) {
            try {
                fillCell(*c);
            } catch (const AutomationError&) {
                // A value its control cannot show leaves the control as it was.
            }
        }
    }

    Placed meter;
    bool ready = false;

private:
    struct Place {
        int left, top; // twips inside the frame
        int label;     // the label's width
        int width;     // the whole row's width
    };
    static QFont RowFont() { return QFont(QStringLiteral("Arial"), 8); }
    // A row's height, the least and the most from one row's top to the next, and the room
    // left under the last row, in twips.
    static constexpr int kRowHeight = 315;
    static constexpr int kPitch = 320;
    static constexpr int kWidePitch = 420;
    static constexpr int kBottom = 60;
    // The lists' text, a little smaller, so that the longest entries fit beside their labels.
    static constexpr double kListPoints = 7.5;

    // A row's label and its field (list, check box, or text box with its scroll bar), in twips.
    static int LabelWidth(const Row& r, const QFontMetrics& m) {
        if (r.kind == Kind::Check) return 0;
        return PixelsToTwips(m.horizontalAdvance(QString::fromUtf8(r.label)) + 6);
    }
    static int FieldWidth(const Row& r, const QFontMetrics& m) {
        switch (r.kind) {
        case Kind::List: {
            QFont font = RowFont();
            font.setPointSizeF(kListPoints);
            const QFontMetrics lm(font);
            int widest = 0;
            for (const QString& e : *r.entries)
                widest = std::max(widest, lm.horizontalAdvance(e));
            return PixelsToTwips(widest + 30); // the frame, the padding and the arrow
        }
        case Kind::Check:
            return PixelsToTwips(m.horizontalAdvance(QString::fromUtf8(r.label)) + 24);
        default:
            return 450 + (QByteArray(r.bar).startsWith("hsc") ? 600 : 255);
        }
    }
    struct Split {
        std::vector<const Row*> rows[2];
        int need[2] = {0, 0};
    };
    static Split Arrange(const FrameSpec& f, const QFontMetrics& m, int available, int firstRow) {
        const int n = int(f.rows.size());
        const int capacity = std::max(1, (f.height - firstRow - kBottom - kRowHeight) / kPitch + 1);
        std::vector<const Row*> table, sorted;
        for (const Row& r : f.rows)
            table.push_back(&r);
        sorted = table;
        const auto rank = [](const Row* r) {
            return r->kind == Kind::List ? 0 : r->kind == Kind::Check ? 2 : 1;
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Row* a, const Row* b) { return rank(a) < rank(b); });
        // The table's order split in the middle first, then its other splits, then the sorted
        // ones: the first that fits, else the narrowest.
        std::vector<std::pair<const std::vector<const Row*>*, int>> candidates = {
            {&table, (n + 1) / 2}};
        for (const auto* order : {&table, &sorted})
            for (int k = std::max(0, n - capacity); k <= std::min(capacity, n); ++k)
                candidates.push_back({order, k});
        Split best;
        int bestNeed = -1;
        for (const auto& [order, k] : candidates) {
            if (k > capacity || n - k > capacity) continue;
            Split s;
            for (int i = 0; i < n; ++i)
                s.rows[i < k ? 0 : 1].push_back((*order)[std::size_t(i)]);
            for (int c = 0; c < 2; ++c)
                for (const Row* r : s.rows[c])
                    s.need[c] = std::max(s.need[c], LabelWidth(*r, m) + FieldWidth(*r, m));
            const int need = s.need[0] + s.need[1];
            if (need <= available) return s;
            if (bestNeed < 0 || need < bestNeed) {
                best = s;
                bestNeed = need;
            }
        }
        return best;
    }

    void addCell(QWidget* parent, const FrameSpec& f, const Row& r, const Place& at) {
        auto c = std::make_unique<Cell>();
        c->frame = &f;
        c->row = &r;
        Cell* cell = c.get();
        const int x = at.left, y = at.top, field = at.left + at.label;
        const auto small = [](FormControl& w) { w.setFont(RowFont().family(), 8); };
        if (r.kind == Kind::Check) {
            c->check = std::make_unique<CheckBox>(parent, r.control, r.label);
            c->check->Move(x, y, at.width, 285);
            small(*c->check);
            c->check->Click = [this, cell] { clicked(*cell); };
        } else {
            c->caption = std::make_unique<Label>(parent, "Label", r.label);
            c->caption->Move(x, y + 45, at.label, 255);
            small(*c->caption);
        }
        if (r.kind == Kind::List) {
            c->list = std::make_unique<ComboBox>(parent, r.control);
            c->list->Move(field, y, at.width - at.label, kRowHeight);
            c->list->setFont(RowFont().family(), kListPoints);
            for (const QString& e : *r.entries)
                c->list->AddItem(e);
            c->list->Click = [this, cell] { chosen(*cell); };
        }
        if (r.kind == Kind::Number) {
            c->text = std::make_unique<TextBox>(parent, r.control);
            c->text->Move(field, y, 435, kRowHeight);
            c->text->put_Alignment(2);
            small(*c->text);
            c->text->Change = [this, cell] { typed(*cell); };
        }
        if (r.kind == Kind::Width) {
            c->value = std::make_unique<Label>(parent, r.control);
            c->value->Move(field, y + 45, 435, 255);
            c->value->put_Alignment(2);
            small(*c->value);
        }
        if (r.bar) {
            const int barLeft = field + 450;
            if (QByteArray(r.bar).startsWith("hsc")) {
                c->bar = std::make_unique<HScrollBar>(parent, r.bar);
                c->bar->Move(barLeft, y + 30, std::min(900, x + at.width - barLeft), 255);
                c->bar->put_Max(r.range);
                c->bar->put_LargeChange(10);
            } else {
                // 0 at the bottom, the largest value at the top: the up arrow increases it.
                c->bar = std::make_unique<VScrollBar>(parent, r.bar);
                c->bar->Move(barLeft, y, 255, kRowHeight);
                c->bar->put_Max(0);
                c->bar->put_Min(r.range);
                c->bar->put_LargeChange(1);
            }
            c->bar->put_SmallChange(1);
            c->bar->Change = [this, cell] { scrolled(*cell); };
        }
        cells_.push_back(std::move(c));
    }

    void select(const FrameSpec& f) const {
        if (f.panel >= 0) meter.put("PanelID", std::int32_t(f.panel));
    }
    void redraw(const Cell& c) const {
        if (!c.row->redraws) return;
        meter.call(c.frame->redraw == Redraw::Full ? "vgkRedraw" : "vgkRedrawDynamic");
    }
    void put(const Cell& c, double v) const {
        select(*c.frame);
        if (c.row->scale == Scale::Whole)
            meter.put(c.row->property, RoundToLong(v));
        else
            meter.put(c.row->property, v);
    }
    static int BarPlace(Scale scale, double v) {
        return RoundToInteger(scale == Scale::Hundredths ? v * 100 : v);
    }

    void fillCell(Cell& c) {
        const Row& r = *c.row;
        select(*c.frame);
        const Variant v = meter.get(r.property);
        switch (r.kind) {
        case Kind::List:
            c.list->put_ListIndex(v.toLong());
            break;
        case Kind::Check:
            c.check->put_Value(v.toBool() ? 1 : 0);
            break;
        case Kind::Width:
            c.value->put_Caption(QString::number(v.toLong()));
            c.bar->put_Value(CLng(Variant(c.value->get_Caption())));
            break;
        case Kind::Number: {
            const QString text =
                r.plainText ? QString::number(v.toLong()) : Format(v.toDouble(), Pattern(r.scale));
            c.text->put_Text(text);
            const double shown = barsFromText_ ? CDbl(Variant(text)) : v.toDouble();
            c.bar->put_Value(BarPlace(r.scale, shown));
            break;
        }
        }
    }

    void chosen(const Cell& c) const {
        if (!ready || c.list->get_ListIndex() < 0) return;
        select(*c.frame);
        meter.put(c.row->property, std::int32_t(c.list->get_ListIndex()));
        redraw(c);
    }

    void clicked(const Cell& c) const {
        if (!ready) return;
        select(*c.frame);
        meter.put(c.row->property, c.check->get_Value() == 1);
        redraw(c);
    }

    void scrolled(const Cell& c) {
        if (!ready) return;
        {
            NotReady busy(ready);
            const int v = c.bar->get_Value();
            const double value = c.row->scale == Scale::Hundredths ? v / 100.0 : v;
            if (c.value)
                c.value->put_Caption(QString::number(v));
            else
                c.text->put_Text(Format(value, Pattern(c.row->scale)));
            put(c, value);
        }
        redraw(c);
    }

    // A typed number: put, read back, the scroll bar to it. A step that fails ends the
    // handler; only the refusing rows (the caption angle) report it.
    void typed(const Cell& c) {
        if (!ready) return;
        const Row& r = *c.row;
        {
            NotReady busy(ready);
            try {
                const Variant text(c.text->get_Text());
                const double v = r.scale == Scale::Whole ? double(CLng(text)) : CDbl(text);
                if (r.refuse && (v < 0 || v > 360)) return;
                put(c, v);
                select(*c.frame);
                c.bar->put_Value(BarPlace(r.scale, meter.num(r.property)));
            } catch (const AutomationError& e) {
                if (r.refuse) MsgBox(e.description(), vbOKOnly);
                return;
            }
        }
        redraw(c);
    }

    bool barsFromText_;
    std::vector<std::unique_ptr<Frame>> frames_;
    std::vector<std::unique_ptr<Cell>> cells_;
};

// ---- frmMeterDemo3

const std::vector<FrameSpec>& Demo3Frames() {
    static const std::vector<FrameSpec> frames = {
        MakeFrame("Background", 4710, 1155, 4425, 855, Redraw::Full, -1,
                  {ListRow("Gradient:", "cmbBackGradientMode", "BackGradientMode", GradientModes()),
                   ListRow("Effect:", "cmbEffect", "Effect", Effects())}),
        MakeFrame(
            "Border", 4710, 2145, 4425, 1635, Redraw::Full, -1,
            {WidthRow("OutLineWidth:", "lblOutLineWidth", "vscOutLineWidth", "OutLineWidth"),
             WidthRow("InLineWidth:", "lblInLineWidth", "vscInLineWidth", "InLineWidth"),
             ListRow("Shape:", "cmbBorderShape", "BorderShape", BorderShapes()),
             ListRow("Mode:", "cmbBorderMode", "BorderMode", BorderModes()),
             ListRow("Gradient:", "cmbBorderGradientMode", "BorderGradientMode", GradientModes())}),
        MakeFrame(
            "Panel", 4710, 3930, 4425, 1605, Redraw::Full, 1,
            {NumberRow("Left:", "txtPanelLeft", "vscPanelLeft", "PanelLeft", Scale::Whole, 1000),
             NumberRow("Top:", "txtPanelTop", "vscPanelTop", "PanelTop", Scale::Whole, 1000),
             NumberRow("Width:", "txtPanelWidth", "vscPanelWidth", "PanelWidth", Scale::Whole,
                       1000),
             NumberRow("Height:", "txtPanelHeight", "vscPanelHeight", "PanelHeight", Scale::Whole,
                       1000),
             CheckRow("Visible", "chkPanelVisible", "PanelVisible"),
             ListRow("Gradient:", "cmbPanelGradientMode", "PanelGradientMode", GradientModes())}),
        MakeFrame(
            "Caption", 4695, 5685, 4425, 1590, Redraw::Full, -1,
            {NumberRow("X:", "txtCaptionX", "hscCaptionX", "CaptionX", Scale::Hundredths, 100),
             NumberRow("Y:", "txtCaptionY", "hscCaptionY", "CaptionY", Scale::Hundredths, 100),
             [] {
                 Row r = NumberRow("Angle:", "txtCaptionAngle", "vscCaptionAngle", "CaptionAngle",
                                   Scale::Degrees, 360);
                 r.refuse = true;
                 return r;
             }(),
             ListRow("Gradient:", "cmbCaptionBackGradientMode", "CaptionBackGradientMode",
                     GradientModes()),
             ListRow("BorderStyle:", "cmbCaptionBorderStyle", "CaptionBorderStyle",
                     CaptionBorderStyles()),
             NumberRow("ShadowWidth:", "txtCaptionBackShadowWidth", "vscCaptionBackShadowWidth",
                       "CaptionBackShadowWidth", Scale::Whole, 100)}),
    };
    return frames;
}

class MeterDemo3 : public PanelForm {
public:
    explicit MeterDemo3(Showcase& app) : PanelForm(app, 4, true) {
        meter = place("Meter1", kMeter, 1185, 2670, 2640, 2625);
        build(Demo3Frames());
        Timer2 = std::make_unique<Timer>();
        Timer2->put_Interval(200);
        Timer2->Tick = [this] { TickMeterClock(meter); };
    }
    void Load() override {
        // The date window, while the meter still redraws by itself.
        meter.put("CaptionText", QString::number(Date().day()));
        meter.put("AutoRedraw", false);
        fill();
        ready = true;
        Timer2->put_Enabled(true);
    }
    void UnloadHandler() override { Timer2->put_Enabled(false); }

    std::unique_ptr<Timer> Timer2;
};

// ---- frmMeterDemo4

const std::vector<FrameSpec>& Demo4Frames() {
    static const std::vector<FrameSpec> frames = {
        MakeFrame("Hand", 4950, 570, 4425, 2385, Redraw::Dynamic, -1,
                  {NumberRow("Radius:", "txtHandRadius", "vscHandRadius", "HandRadius",
                             Scale::Hundredths, 200),
                   [] {
                       Row r = NumberRow("Width:", "txtHandWidth", "vscHandWidth", "HandWidth",
                                         Scale::Whole, 100);
                       r.plainText = true;
                       return r;
                   }(),
                   ListRow("MouseControl:", "cmbHandMouseControl", "HandMouseControl",
                           HandMouseControls(), false),
                   ListRow("Shape:", "cmbHandShape", "HandShape", HandShapes()),
                   ListRow("Gradient:", "cmbHandGradientMode", "HandGradientMode", GradientModes()),
                   ListRow("Type:", "cmbHandType", "HandType", HandTypes()),
                   NumberRow("DigitalX:", "txtHandDigitalX", "vscHandDigitalX", "HandDigitalX",
                             Scale::Hundredths, 100),
                   NumberRow("DigitalY:", "txtHandDigitalY", "vscHandDigitalY", "HandDigitalY",
                             Scale::Hundredths, 100),
                   NumberRow("ShadowWidth:", "txtHandShadowWidth", "vscHandShadowWidth",
                             "HandShadowWidth", Scale::Whole, 100)}),
        MakeFrame("Rotor", 4935, 3090, 4440, 1065, Redraw::Dynamic, -1,
                  {NumberRow("Width:", "txtHandRotorWidth", "vscHandRotorWidth", "HandRotorWidth",
                             Scale::Whole, 100),
                   ListRow("Gradient:", "cmbHandRotorGradientMode", "HandRotorGradientMode",
                           GradientModes()),
                   CheckRow("OnTop", "chkHandRotorOnTop", "HandRotorOnTop"),
                   CheckRow("Visible", "chkHandRotorVisible", "HandRotorVisible")}),
        MakeFrame("Tic", 4935, 4290, 4455, 1905, Redraw::Full, -1,
                  {ListRow("Shape:", "cmbTicShape", "TicShape", TicShapes()),
                   NumberRow("Radius:", "txtTicLineRadius", "hscTicLineRadius", "TicLineRadius",
                             Scale::Hundredths, 100),
                   NumberRow("Width:", "txtTicLineWidth", "vscTicLineWidth", "TicLineWidth",
                             Scale::Whole, 100),
                   NumberRow("Length:", "txtTicLineLength", "vscTicLineLength", "TicLineLength",
                             Scale::Whole, 100),
                   ListRow("Gradient:", "cmbTicGradientMode", "TicGradientMode", GradientModes()),
                   NumberRow("ShadowWidth:", "txtTicShadowWidth", "vscTicShadowWidth",
                             "TicShadowWidth", Scale::Whole, 100),
                   NumberRow("NumberRadius:", "txtTicNumberRadius", "vscTicNumberRadius",
                             "TicNumberRadius", Scale::Hundredths, 100),
                   CheckRow("NumberRotateEnabled", "chkTicNumberRotateEnabled",
                            "TicNumberRotateEnabled")}),
        MakeFrame("Annular", 4920, 6345, 4470, 1560, Redraw::Full, -1,
                  {NumberRow("StartAngle:", "txtAnnularStartAngle", "vscAnnularStartAngle",
                             "AnnularStartAngle", Scale::Degrees, 360),
                   NumberRow("SpanAngle:", "txtAnnularSpanAngle", "vscAnnularSpanAngle",
                             "AnnularSpanAngle", Scale::Degrees, 360),
                   NumberRow("StartWidth:", "txtAnnularStartWidth", "vscAnnularStartWidth",
                             "AnnularStartWidth", Scale::Whole, 100),
                   NumberRow("EndWidth:", "txtAnnularEndWidth", "vscAnnularEndWidth",
                             "AnnularEndWidth", Scale::Whole, 100),
                   NumberRow("Radius:", "txtAnnularRadius", "hscAnnularRadius", "AnnularRadius",
                             Scale::Hundredths, 100)}),
    };
    return frames;
}

const QString kPictureOff = QStringLiteral("Support Transparent Png Picture");
const QString kPictureOn = QStringLiteral("Back to no picture");

class MeterDemo4 : public PanelForm {
public:
    explicit MeterDemo4(Showcase& app) : PanelForm(app, 5, false) {
        meter = place("Meter3", kMeter, 1005, 2715, 3090, 3060);
        build(Demo4Frames());
        btnLoadPng = std::make_unique<CommandButton>(picture1(), "btnLoadPng", kPictureOff);
        btnLoadPng->Move(315, 6510, 4350, 450);
        btnLoadPng->setFont(QStringLiteral("Arial"), 9.75, true);
        btnLoadPng->Click = [this] { switchPictures(); };
        Timer1 = std::make_unique<Timer>();
        Timer1->put_Interval(400);
        Timer1->Tick = [this] {
            SetHand(meter, 0, sweep.value(3));
            meter.call("vgkRedrawDynamic");
            sweep.turnAndStep(200, 0);
        };
    }
    void Load() override {
        meter.put("AutoRedraw", false);
        sweep = {0, 1};
        fill();
        ready = true;
        Timer1->put_Enabled(true);
    }
    void UnloadHandler() override { Timer1->put_Enabled(false); }

    void switchPictures() {
        if (pictures) {
            meter.put("BackPictureFile", QString());
            meter.put("HandPictureFile", QString());
        } else {
            meter.put("BackPictureFile", dataPath("back1.png"));
            meter.put("HandPictureFile", dataPath("TransNeedle96.png"));
        }
        meter.call("vgkRedraw");
        btnLoadPng->put_Caption(pictures ? kPictureOff : kPictureOn);
        pictures = !pictures;
    }

    Sweep sweep{0, 1};
    bool pictures = false;
    std::unique_ptr<CommandButton> btnLoadPng;
    std::unique_ptr<Timer> Timer1;
};

} // namespace

std::unique_ptr<ShowcaseForm> MakeMeterPanels(Showcase& app, int index) {
    switch (index) {
    case 4:
        return std::make_unique<MeterDemo3>(app);
    case 5:
        return std::make_unique<MeterDemo4>(app);
    default:
        return nullptr;
    }
}

} // namespace vgk::showcase
