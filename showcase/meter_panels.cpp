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
    // The frames and their rows. A frame's rows stand in two columns under its caption, every
    // list in the same column so that the lists start at one place, and each column's fields
    // line up after its widest label; the rows with a horizontal scroll bar run across the whole
    // frame under the columns, so that the bar is long enough to show where its value lies. A
    // frame grows where its rows need more room than its rectangle gives: every frame of the
    // form by the same width, and the frames under a frame that grows taller move down with it.
    void build(const std::vector<FrameSpec>& frames) {
        const QFontMetrics metrics(RowFont());
        std::vector<std::unique_ptr<Frame>> made;
        std::vector<Plan> plans;
        int wider = 0;
        for (const FrameSpec& f : frames) {
            const QString caption = QString::fromUtf8(f.caption);
            auto frame = std::make_unique<Frame>(picture1(), "fra" + caption, caption);
            frame->Move(f.left, f.top, f.width, f.height);
            frame->setFont(QStringLiteral("Arial"), 12, true);
            const int firstRow = PixelsToTwips(frame->captionRect().bottom() + 2);
            plans.push_back(MakePlan(f, metrics, firstRow));
            wider = std::max(wider, plans.back().width - f.width);
            made.push_back(std::move(frame));
        }
        int lower = 0; // how far the frames above have grown taller
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const FrameSpec& f = frames[i];
            const Plan& plan = plans[i];
            Frame& frame = *made[i];
            const int width = f.width + wider, height = std::max(f.height, plan.height);
            frame.Move(f.left, f.top + lower, width, height);
            lower += height - f.height;
            const int lines = plan.lines + int(plan.across.size());
            const int pitch =
                lines > 1 ? std::clamp((height - plan.firstRow - kBottom - kRowHeight) / (lines - 1),
                                       kPitch, kWidePitch)
                          : kPitch;
            // The second column starts halfway through what the frame has beyond their needs.
            const int slack = width - 2 * kMargin - kGap - plan.need[0] - plan.need[1];
            const int second = kMargin + plan.need[0] + std::max(0, slack / 2) + kGap;
            for (int c = 0; c < 2; ++c) {
                const int left = c == 0 ? kMargin : second;
                const auto& rows = plan.columns[std::size_t(c)];
                for (std::size_t r = 0; r < rows.size(); ++r)
                    addCell(frame.container(), f, *rows[r],
                            {left, plan.firstRow + int(r) * pitch, plan.label[c],
                             plan.label[c] + plan.field[c]});
            }
            for (std::size_t r = 0; r < plan.across.size(); ++r)
                addCell(frame.container(), f, *plan.across[r],
                        {kMargin, plan.firstRow + (plan.lines + int(r)) * pitch, plan.acrossLabel,
                         width - 2 * kMargin});
            frames_.push_back(std::move(made[i]));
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
        int width;     // the whole row's width (a list's end)
    };
    // Every control of the rows, the lists too, in one font.
    static QFont RowFont() { return QFont(QStringLiteral("Arial"), 8); }
    // A row's height, the least and the most from one row's top to the next (3 pixels between
    // rows at the least), the room left under the last row, the room at either side of the
    // frame and between its columns, and the least length of a horizontal scroll bar (its thumb
    // well under half of its track), in twips.
    static constexpr int kRowHeight = 315;
    static constexpr int kPitch = 360;
    static constexpr int kWidePitch = 420;
    static constexpr int kBottom = 60;
    static constexpr int kMargin = 90;
    static constexpr int kGap = 90;
    static constexpr int kLeastBar = 1800;

    static bool Across(const Row& r) { return r.bar && QByteArray(r.bar).startsWith("hsc"); }

    // A row's label and its field (list, check box, or text box with its scroll bar), in twips.
    static int LabelWidth(const Row& r, const QFontMetrics& m) {
        if (r.kind == Kind::Check) return 0;
        return PixelsToTwips(m.horizontalAdvance(QString::fromUtf8(r.label)) + 6);
    }
    static int FieldWidth(const Row& r, const QFontMetrics& m) {
        switch (r.kind) {
        case Kind::List: {
            int widest = 0;
            for (const QString& e : *r.entries)
                widest = std::max(widest, m.horizontalAdvance(e));
            return PixelsToTwips(widest + 30); // the frame, the padding and the arrow
        }
        case Kind::Check:
            return PixelsToTwips(m.horizontalAdvance(QString::fromUtf8(r.label)) + 24);
        default:
            return 450 + (Across(r) ? kLeastBar : 255);
        }
    }

    // Where a frame's rows go and the room they need, in twips.
    struct Plan {
        std::vector<const Row*> columns[2];
        std::vector<const Row*> across; // the rows of a horizontal scroll bar, under the columns
        int label[2] = {0, 0};          // each column's widest label
        int field[2] = {0, 0};          // each column's widest field (its lists' width)
        int need[2] = {0, 0};           // each column's width
        int acrossLabel = 0;
        int lines = 0; // the rows of the taller column
        int firstRow = 0;
        int width = 0, height = 0; // the frame's size the rows need
    };

    // The columns' rows: of the splits of the table's order (its middle first), then of the
    // lists first, those that keep every list in one column and fit the frame's height (or, when
    // none does, need the fewest rows); of them the first that fits the frame's width, else the
    // narrowest.
    static Plan MakePlan(const FrameSpec& f, const QFontMetrics& m, int firstRow) {
        std::vector<const Row*> table, sorted, across;
        for (const Row& r : f.rows)
            (Across(r) ? across : table).push_back(&r);
        const int n = int(table.size());
        sorted = table;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Row* a, const Row* b) {
            return (a->kind == Kind::List) > (b->kind == Kind::List);
        });
        const int fits = std::max(1, (f.height - firstRow - kBottom - kRowHeight) / kPitch + 1);
        const int capacity = std::max((n + 1) / 2, fits - int(across.size()));
        std::vector<std::pair<const std::vector<const Row*>*, int>> candidates = {
            {&table, (n + 1) / 2}};
        for (const auto* order : {&table, &sorted})
            for (int k = 0; k <= n; ++k)
                candidates.push_back({order, k});
        const auto holdsList = [](const std::vector<const Row*>& rows) {
            return std::any_of(rows.begin(), rows.end(),
                               [](const Row* r) { return r->kind == Kind::List; });
        };
        // The fewest rows a column may take, raised where no split keeps the lists together.
        for (int most = capacity; most <= std::max(n, 1); ++most) {
            Plan best;
            bool found = false;
            for (const auto& [order, k] : candidates) {
                Plan p;
                for (int i = 0; i < n; ++i)
                    p.columns[i < k ? 0 : 1].push_back((*order)[std::size_t(i)]);
                if (holdsList(p.columns[0]) && holdsList(p.columns[1])) continue;
                if (p.columns[0].empty() && n > 0) continue; // the same as all in the first

                p.lines = int(std::max(p.columns[0].size(), p.columns[1].size()));
                if (p.lines > most) continue;
                for (int c = 0; c < 2; ++c) {
                    int check = 0;
                    for (const Row* r : p.columns[c]) {
                        if (r->kind == Kind::Check) {
                            check = std::max(check, FieldWidth(*r, m));
                            continue;
                        }
                        p.label[c] = std::max(p.label[c], LabelWidth(*r, m));
                        p.field[c] = std::max(p.field[c], FieldWidth(*r, m));
                    }
                    p.need[c] = std::max(p.label[c] + p.field[c], check);
                }
                // The rows across the frame line up with the first column's fields.
                int acrossField = 0;
                p.acrossLabel = across.empty() ? 0 : p.label[0];
                for (const Row* r : across) {
                    p.acrossLabel = std::max(p.acrossLabel, LabelWidth(*r, m));
                    acrossField = std::max(acrossField, FieldWidth(*r, m));
                }
                p.across = across;
                p.firstRow = firstRow;
                const int columns = p.need[0] + p.need[1] + (p.columns[1].empty() ? 0 : kGap);
                p.width = 2 * kMargin + std::max(columns, p.acrossLabel + acrossField);
                const int lines = std::max(p.lines + int(across.size()), 1);
                p.height = firstRow + (lines - 1) * kPitch + kRowHeight + kBottom;
                if (p.width <= f.width) return p;
                if (!found || p.width < best.width) best = p;
                found = true;
            }
            if (found) return best;
        }
        return {};
    }

    void addCell(QWidget* parent, const FrameSpec& f, const Row& r, const Place& at) {
        auto c = std::make_unique<Cell>();
        c->frame = &f;
        c->row = &r;
        Cell* cell = c.get();
        const int x = at.left, y = at.top, field = at.left + at.label;
        const auto small = [](FormControl& w) {
            w.setFont(RowFont().family(), RowFont().pointSizeF());
        };
        if (r.kind == Kind::Check) {
            c->check = std::make_unique<CheckBox>(parent, r.control, r.label);
            c->check->Move(x, y, FieldWidth(r, QFontMetrics(RowFont())), 285);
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
            small(*c->list);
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
            if (Across(r)) {
                c->bar = std::make_unique<HScrollBar>(parent, r.bar);
                c->bar->Move(barLeft, y + 30, x + at.width - barLeft, 255);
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
