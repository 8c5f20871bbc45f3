/*
 * Builds chart property pages from lists of Field descriptions and keeps each field's controls in
 * step with a property of the first selected control. The constructor makes one frame per Group,
 * then calls build for every field to create its controls on a line grid, then wire to attach that
 * field's event handlers. Load, run on each selection change, reads every property into its
 * controls with PageReady off, so the controls' own change events return at once. Each handler
 * checks PageReady, writes the edited value back and sets Changed through a Steps object that
 * applies the field's error mode. The free functions assemble Field values, and UsesOf lists the
 * properties a field reads or writes, with their types.
 */
#include "shared/page_kit.h"

#include "platform/automation/errors.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/twips.h"
#include "shared/dialogs.h"
#include "shared/drawkit.h"
#include "shared/page_font.h"

#include <QFont>
#include <QFontMetrics>

#include <iterator>

namespace vgk::pages {

namespace {

// Vertical pitch of the field grid in twips: a field's top is its line times this, below GroupTop
// inside a frame or below Margin on the bare page.
constexpr int LineHeight = 390;
constexpr int GroupTop = 300;
constexpr int Margin = 120;

// The width of a caption from `left` that ends where its field begins at `left + width`, both
// edges on the pixels they round to: the width rounded on its own would reach a pixel into the
// field as often as it falls a pixel short.
int UpTo(const QWidget* parent, int left, int width) {
    // With pixel scaling the width is already whole pixels; otherwise both edges are rounded
    // separately. For example, if left rounds to pixel 8 and left + width to pixel 56, the caption
    // is the twips of 48 pixels.
    if (GetScaleMode(parent) == vbPixels) return width;
    return PixelsToTwips(TwipsToPixels(left + width) - TwipsToPixels(left));
}

// The steps of one handler in its error mode. With `mute` the ready flag is off from the start
// to the end of the handler, on every path.
class Steps {
public:
    Steps(ChartPage& page, Mode mode, bool mute) : page_(page), mode_(mode), mute_(mute) {
        if (mute_) page_.PageReady = false;
    }
    ~Steps() {
        if (mute_) page_.PageReady = true;
    }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // Runs one step; false once the handler has stopped.
    template <class F> bool operator()(F&& step) {
        if (stopped_) return false;
        // PassOn runs the step unguarded, so an error leaves the handler. The destructor still
        // turns the ready flag back on, but finish is never reached, so Changed is not set.
        if (mode_ == Mode::PassOn) {
            step();
            return true;
        }
        try {
            step();
        } catch (const AutomationError&) {
            // Continue swallows the error and runs the next steps; Stop swallows it and makes this
            // and every later call return false.
            if (mode_ == Mode::Stop) stopped_ = true;
        }
        return !stopped_;
    }
    // Ends the handler: the ready flag back on, Changed True unless it stopped.
    void finish() {
        if (mute_) page_.PageReady = true;
        // Cleared so the destructor does not set the flag a second time.
        mute_ = false;
        // In Continue mode a failed step does not count as a stop, so Changed is still set.
        if (!stopped_) page_.put_Changed(true);
    }

private:
    ChartPage& page_;
    Mode mode_;
    bool mute_;
    bool stopped_ = false;
};

// A loader step: a failure skips only this step.
template <class F> void LoadStep(F&& step) {
    try {
        step();
    } catch (const AutomationError&) {
    }
}

Field Make(Kind kind, const char* control, const char* partner, const QString& caption,
           const char* property) {
    Field f;
    f.kind = kind;
    f.control = QString::fromLatin1(control);
    f.partner = QString::fromLatin1(partner);
    f.caption = caption;
    f.property = QString::fromLatin1(property);
    return f;
}

bool HasCaptionLabel(const Field& f) {
    // Checks and picture buttons show their caption on the control itself; an empty caption gets
    // no label either.
    return f.kind != Kind::Check && f.kind != Kind::Picture && !f.caption.isEmpty();
}

// A scroll bar's form range: a vertical bar shows its largest value at the top (Min).
void SetRange(ScrollBar& bar, const Field& f) {
    // For a vertical bar with lo 0 and hi 100, Min becomes 100 and Max becomes 0. Moving the thumb
    // up then raises the value.
    bar.put_Max(f.horizontal ? f.hi : f.lo);
    bar.put_Min(f.horizontal ? f.lo : f.hi);
    bar.put_SmallChange(1);
    bar.put_LargeChange(f.largeStep);
}

void NumberLabel(Label& label) {
    label.put_BorderStyle(1);
    label.put_Alignment(2);
    label.put_BackColor(0x80000000);
}

QString Shown(const Variant& v, const Field& f) {
    // Without a format the value goes through CStr as it is. With one it must convert to a number,
    // or CDbl raises and the caller's step fails.
    if (f.format.isEmpty()) return CStr(v);
    return Format(CDbl(v), f.format);
}

// Turns a fraction already multiplied by 100 into a bar value: 0.25 arrives as 25.
std::int16_t ScrollOf(double hundredths) {
    return RoundToInteger(hundredths);
}

// The alpha a text holds: its number rounded (halves to even); a text that is no number fails.
// False for a number outside 0 to 255, however far outside.
bool AlphaFrom(const QString& text, std::uint8_t& alpha) {
    // For example, "254.5" rounds to 254 and is accepted, while "255.5" rounds to 256 and is
    // refused. NaN fails both comparisons and is refused too. CDbl raises on a non-number, which
    // HoldsAlpha turns into false.
    const double n = RoundHalfEven(CDbl(Variant(text)));
    if (!(n >= 0 && n <= 255)) return false;
    alpha = std::uint8_t(n);
    return true;
}

// Whether a text holds an alpha of 0 to 255 (a text that is no number holds none).
bool HoldsAlpha(const QString& text, std::uint8_t& alpha) {
    try {
        return AlphaFrom(text, alpha);
    } catch (const AutomationError&) {
        return false;
    }
}

} // namespace

// ---- field constructors ----------------------------------------------------------------------

Field Text(const char* control, const QString& caption, const char* property, Value value) {
    Field f = Make(Kind::Text, control, "", caption, property);
    f.value = value;
    // Errors writing a string field pass out of the handler. A number field stops at a bad entry
    // and leaves Changed unset.
    f.mode = value == Value::String ? Mode::PassOn : Mode::Stop;
    return f;
}

Field Choice(const char* control, const QString& caption, const char* property,
             QStringList items) {
    Field f = Make(Kind::Choice, control, "", caption, property);
    f.items = std::move(items);
    return f;
}

Field Check(const char* control, const QString& caption, const char* property) {
    return Make(Kind::Check, control, "", caption, property);
}

Field PositionPair(const char* bar, const char* text, const QString& caption,
                   const char* property) {
    Field f = Make(Kind::PositionPair, bar, text, caption, property);
    f.value = Value::Decimal;
    // The bar keeps hundredths of the shown fraction (see ScrollOf and positionBarChanged).
    f.format = Fraction;
    return f;
}

Field ValuePair(const char* bar, const char* text, const QString& caption, const char* property) {
    return Make(Kind::ValuePair, bar, text, caption, property);
}

Field Colour(const char* button, const QString& caption, const char* property) {
    return Make(Kind::Colour, button, "", caption, property);
}

Field Picture(const char* button, const QString& caption, const char* property) {
    Field f = Make(Kind::Picture, button, "", caption, property);
    f.value = Value::String;
    return f;
}

Field CountSpinner(const char* bar, const char* label, const QString& caption,
                   const char* property, const char* idProperty, const char* selector) {
    Field f = Make(Kind::CountSpinner, bar, label, caption, property);
    f.idProperty = QString::fromLatin1(idProperty);
    f.selector = QString::fromLatin1(selector);
    return f;
}

Field ItemSelector(const char* control, const QString& caption, const char* property,
                   const char* countProperty, const char* itemWord) {
    Field f = Make(Kind::ItemSelector, control, "", caption, property);
    f.countProperty = QString::fromLatin1(countProperty);
    f.itemWord = QString::fromLatin1(itemWord);
    return f;
}

Field ReferenceList(const char* control, const QString& caption, const char* property,
                    const char* countProperty, const char* itemWord) {
    Field f = ItemSelector(control, caption, property, countProperty, itemWord);
    f.kind = Kind::ReferenceList;
    return f;
}

Field FontSpinner(const char* bar, const char* label, const QString& caption,
                  const char* property) {
    Field f = Make(Kind::FontSpinner, bar, label, caption, property);
    f.countProperty = QStringLiteral("FontNum");
    return f;
}

Field ValueSpinner(const char* bar, const char* label, const QString& caption,
                   const char* property, int lo, int hi) {
    // The fixed range means the bar's top is never read from FontNum, and UsesOf drops the count
    // property for it.
    return FontSpinner(bar, label, caption, property).range(lo, hi).fixed();
}

Field ColourAlpha(const char* property, const QString& caption, bool guarded) {
    const QByteArray name(property);
    // Control names come from the property: "Back" gives button cmdBack, text txtBackAlpha and bar
    // vscBackAlpha. The bar's range is the full alpha range of 0 to 255.
    Field f = Make(Kind::ColourAlpha, QByteArray("cmd" + name).constData(),
                   QByteArray("txt" + name + "Alpha").constData(), caption, property);
    f.alphaBar = QString::fromLatin1("vsc" + name + "Alpha");
    f.guardedAlpha = guarded;
    f.lo = 0;
    f.hi = 255;
    f.mode = Mode::Continue;
    return f;
}

Field NumberField(const char* control, const QString& caption, const char* property) {
    // Decimal text fields mute the page while they write; see textChanged.
    return Text(control, caption, property, Value::Decimal).muting();
}

std::vector<Field> ElementHead(const char* item, int labelWidth, const QString& panelCaption) {
    const QByteArray word(item);
    const QByteArray count = word + "Num", id = word + "ID", panel = word + "PanelID";
    const QByteArray spinner = "vsc" + count, label = "lbl" + count, selector = "cmb" + id,
                     panels = "cmb" + panel;
    std::vector<Field> head{
        CountSpinner(spinner.constData(), label.constData(), QStringLiteral("数目："),
                     count.constData(), id.constData(), selector.constData())
            .range(0, 100)
            .keepGoing()
            .labelWidth(labelWidth)
            .at(120, 0),
        ItemSelector(selector.constData(), QStringLiteral("索引："), id.constData(),
                     count.constData(), item)
            .labelWidth(labelWidth)
            .wide(1050)
            .at(120, 1)};
    // The panel list is added only when a caption is given, so a head has two or three fields.
    if (!panelCaption.isEmpty())
        head.push_back(ReferenceList(panels.constData(), panelCaption, panel.constData(),
                                     "PanelNum", "Panel")
                           .labelWidth(labelWidth)
                           .wide(1050)
                           .at(120, 2));
    return head;
}

Field FractionPair(const char* bar, const char* text, const char* caption, const char* property) {
    // A bar range of 0 to 100 in hundredths covers fractions from 0 to 1.
    return PositionPair(bar, text, QString::fromUtf8(caption), property).range(0, 100);
}

Field WholeNumberPair(const char* bar, const char* text, const char* caption,
                      const char* property, int hi, const QString& pattern) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property).range(0, hi).shown(pattern);
}

namespace {
std::vector<Field> Joined(std::vector<Field> head, std::vector<Field> fields) {
    // Head fields come first. They are built, wired and loaded before the page's own fields, since
    // every pass walks fields_ in order.
    head.insert(head.end(), std::make_move_iterator(fields.begin()),
                std::make_move_iterator(fields.end()));
    return head;
}
} // namespace

const QStringList& GradientModeTexts() {
    // The position in the list is the mode's number, which is the index a Choice field with offset
    // 0 reads and writes.
    static const QStringList items{
        QStringLiteral("0-无"),           QStringLiteral("1-从左到右"),
        QStringLiteral("2-从上到下"),     QStringLiteral("3-中心向外发散"),
        QStringLiteral("4-左上到右下"),   QStringLiteral("5-右下到左上"),
        QStringLiteral("6-水平两侧过渡"), QStringLiteral("7-垂直两侧过渡")};
    return items;
}

void Arrange(ChartPage& page, const std::vector<Place>& places) {
    for (const Place& p : places) {
        FormControl* c = page.find(QString::fromLatin1(p.name));
        // A name not created by make raises instead of being skipped.
        if (!c) RaiseControlArrayElementMissing();
        c->Move(p.left, p.top, p.width, p.height);
    }
}

ClassIdentity PageIdentity(const char* className, const char* classId) {
    ClassIdentity id;
    id.kind = ClassKind::PropertyPage;
    id.className = QString::fromLatin1(className);
    id.classId = QUuid(QString::fromLatin1(classId));
    // The description is the class name after the "vgk " prefix.
    id.description = QStringLiteral("vgk ") + id.className;
    return id;
}

ClassIdentity PageIdentity(const char* className, const char* classId, const char* interfaceId) {
    ClassIdentity id = PageIdentity(className, classId);
    id.defaultInterfaceName = QStringLiteral("_") + id.className;
    // A null interfaceId leaves defaultInterfaceId at its default while the name is still set.
    if (interfaceId) id.defaultInterfaceId = QUuid(QString::fromLatin1(interfaceId));
    return id;
}

const QString& PictureFilter() {
    static const QString filter = [] {
        // The layout is a description and its pattern list, then a description/pattern pair for
        // each extension, every string ended by a NUL and the whole filter by one more NUL. It is
        // built once, on first use.
        QString f = QStringLiteral("All Picture Files") + QChar(0) +
                    QStringLiteral("*.bmp;*.jpg;*.ico;*.gif;*.wmf;*.png") + QChar(0);
        for (const char* pattern : {"*.bmp", "*.jpg", "*.ico", "*.gif", "*.wmf", "*.png"})
            f += QString::fromLatin1(pattern) + QChar(0) + QString::fromLatin1(pattern) + QChar(0);
        return f + QChar(0);
    }();
    return filter;
}

std::vector<PropertyUse> UsesOf(const Field& f) {
    std::vector<PropertyUse> uses;
    // One entry per property the field's handlers and loader touch. A count spinner has both its
    // count and its index property, and a selector has its own property plus the count it lists.
    switch (f.kind) {
    case Kind::Text:
        uses.push_back({f.property,
                        f.value == Value::Whole     ? vbLong
                        : f.value == Value::Decimal ? vbDouble
                                                    : vbString});
        break;
    case Kind::Check:
        uses.push_back({f.property, f.checkAsInteger ? vbLong : vbBoolean});
        break;
    case Kind::PositionPair:
        uses.push_back({f.property, vbDouble});
        break;
    case Kind::ValuePair:
        uses.push_back({f.property, f.value == Value::Decimal ? vbDouble : vbLong});
        break;
    case Kind::Picture:
        uses.push_back({f.property, vbString, false, true});
        break;
    case Kind::CountSpinner:
        uses.push_back({f.property, vbLong});
        uses.push_back({f.idProperty, vbLong});
        break;
    case Kind::ItemSelector:
    case Kind::ReferenceList:
    case Kind::FontSpinner:
        uses.push_back({f.property, vbLong});
        // A fixed-range font spinner never reads FontNum, so that property is not listed for it.
        if (!(f.kind == Kind::FontSpinner && f.fixedRange))
            uses.push_back({f.countProperty, vbLong, true, false});
        break;
    case Kind::Choice:
    case Kind::Colour:
    case Kind::ColourAlpha:
        uses.push_back({f.property, vbLong});
        break;
    }
    // Each kind in the switch pushes at least one entry, so front() names the field's main
    // property, whose type declaredType can override.
    if (f.declaredType != vbEmpty) uses.front().type = f.declaredType;
    return uses;
}

// ---- the page ----------------------------------------------------------------------------------

ChartPage::ChartPage(const QString& caption, int widthTwips, int heightTwips,
                     std::vector<Group> groups, std::vector<Field> fields, double fontPoints)
    : PropertyPage(caption, widthTwips, heightTwips), groups_(std::move(groups)),
      fields_(std::move(fields)) {
    // Every control created under widget() after this point, and the check widths measured in
    // build, use this font.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(fontPoints);
    widget()->setFont(font);
    // Frames are made first, because build places a grouped field inside frame(f.group) and raises
    // if that frame is missing.
    for (const Group& g : groups_) {
        Frame& frame = make<Frame>(widget(), g.name);
        frame.put_Caption(g.caption);
        frame.Move(g.left, g.top, g.width, g.height);
    }
    // All controls exist before any handler is attached, so design texts set in build reach no
    // handler. Handlers such as countChanged also look up other fields' controls.
    for (const Field& f : fields_)
        build(f);
    for (const Field& f : fields_)
        wire(f);
}

ChartPage::~ChartPage() = default;

// Every element page has the same fixed size and font; only its fields and groups differ.
ElementPage::ElementPage(const QString& caption, std::vector<Field> head, std::vector<Group> groups,
                         std::vector<Field> fields)
    : ChartPage(caption, ElementPageWidth, ElementPageHeight, std::move(groups),
                Joined(std::move(head), std::move(fields)), ElementPageFontPoints) {}

template <class T> T& ChartPage::make(QWidget* parent, const QString& name) {
    // The page owns every control for its whole life. A repeated name points byName_ at the newer
    // control, while the older one stays owned.
    auto owned = std::make_unique<T>(parent, name);
    T& ref = *owned;
    byName_[name] = &ref;
    owned_.push_back(std::move(owned));
    return ref;
}

FormControl* ChartPage::find(const QString& name) const {
    const auto it = byName_.find(name);
    // Null for an unknown name; the typed getters below raise instead.
    return it == byName_.end() ? nullptr : it->second;
}

template <class T> T& ChartPage::control(const QString& name) const {
    // A control that exists but has another type also raises, since dynamic_cast gives null.
    T* c = dynamic_cast<T*>(find(name));
    if (!c) RaiseControlArrayElementMissing();
    return *c;
}

TextBox& ChartPage::text(const QString& name) const { return control<TextBox>(name); }
ComboBox& ChartPage::list(const QString& name) const { return control<ComboBox>(name); }
CheckBox& ChartPage::check(const QString& name) const { return control<CheckBox>(name); }
ScrollBar& ChartPage::bar(const QString& name) const { return control<ScrollBar>(name); }
Label& ChartPage::label(const QString& name) const { return control<Label>(name); }
CommandButton& ChartPage::button(const QString& name) const {
    return control<CommandButton>(name);
}
Frame& ChartPage::frame(const QString& name) const { return control<Frame>(name); }

void ChartPage::build(const Field& f) {
    // A grouped field's coordinates are inside the frame's container.
    QWidget* parent = f.group.isEmpty() ? widget() : frame(f.group).container();
    const int x = f.left;
    const int y = (f.group.isEmpty() ? Margin : GroupTop) + f.line * LineHeight;
    int cx = x;
    if (HasCaptionLabel(f)) {
        Label& caption = make<Label>(parent, f.control + QStringLiteral("Caption"));
        caption.put_Caption(f.caption);
        // The caption label sits 45 twips lower than the field so its text lines up with the box.
        // The control itself starts at x + captionWidth.
        caption.Move(x, y + 45, UpTo(parent, x, f.captionWidth), 225);
        cx = x + f.captionWidth;
    }
    const auto verticalBar = [&](const QString& name, int left) -> ScrollBar& {
        ScrollBar& bar = make<VScrollBar>(parent, name);
        bar.Move(left, y, 255, 300);
        SetRange(bar, f);
        return bar;
    };
    switch (f.kind) {
    case Kind::Text: {
        TextBox& box = make<TextBox>(parent, f.control);
        // A boxWidth of 0 or less takes the default width.
        box.Move(cx, y, f.boxWidth > 0 ? f.boxWidth : 1200, 285);
        // Only string fields not marked centredText get alignment 0; every number field gets 2.
        box.put_Alignment(f.value == Value::String && !f.centredText ? 0 : 2);
        box.put_Text(f.designText);
        break;
    }
    case Kind::Choice:
    case Kind::ItemSelector:
    case Kind::ReferenceList: {
        ComboBox& box = make<ComboBox>(parent, f.control);
        box.Move(cx, y, f.boxWidth > 0 ? f.boxWidth : 1560, 330);
        for (const QString& item : f.items)
            box.AddItem(item);
        break;
    }
    case Kind::Check: {
        CheckBox& box = make<CheckBox>(parent, f.control);
        box.put_Caption(f.caption);
        const QFontMetrics metrics(box.widget()->font());
        // The width is the caption's advance in pixels plus 28, times 15: a 60-pixel caption gives
        // 1320.
        box.Move(x, y + 15, (metrics.horizontalAdvance(f.caption) + 28) * 15, 255);
        break;
    }
    case Kind::PositionPair:
    case Kind::ValuePair: {
        // The text box, then its bar; or the bar, then the text box.
        const int barWidth = f.horizontal ? 1080 : 255;
        // With barLeft, a horizontal bar fills cx to cx + 1080 and the text starts 60 later.
        // Otherwise the 720-wide text sits at cx and the bar at cx + 780.
        const int textLeft = f.barLeft ? cx + barWidth + 60 : cx;
        const int barLeft = f.barLeft ? cx : cx + 780;
        TextBox& box = make<TextBox>(parent, f.partner);
        box.Move(textLeft, y, 720, 285);
        box.put_Alignment(2);
        box.put_Text(f.designText);
        if (f.horizontal) {
            ScrollBar& bar = make<HScrollBar>(parent, f.control);
            bar.Move(barLeft, y + 15, barWidth, 255);
            SetRange(bar, f);
        } else {
            verticalBar(f.control, barLeft);
        }
        break;
    }
    case Kind::Colour: {
        CommandButton& button = make<CommandButton>(parent, f.control);
        button.Move(cx, y, 375, 330);
        button.put_Style(1);
        break;
    }
    case Kind::Picture: {
        CommandButton& button = make<CommandButton>(parent, f.control);
        button.put_Caption(f.caption);
        button.put_Style(1);
        button.setFont(QStringLiteral("Arial"), 8.25, true);
        button.Move(x, y, f.boxWidth > 0 ? f.boxWidth : 1200, 330);
        break;
    }
    case Kind::CountSpinner:
    case Kind::FontSpinner: {
        Label& label = make<Label>(parent, f.partner);
        label.Move(cx, y, 555, 300);
        NumberLabel(label);
        verticalBar(f.control, cx + 555);
        break;
    }
    case Kind::ColourAlpha: {
        CommandButton& button = make<CommandButton>(parent, f.control);
        button.Move(cx, y, 375, 330);
        button.put_Style(1);
        Label& caption = make<Label>(parent, f.partner + QStringLiteral("Caption"));
        caption.put_Caption(QStringLiteral("透明值："));
        // The alpha caption starts after the 375-wide button. The text box follows at cx + 1200,
        // and its bar butts onto the text's right edge at 1200 + 435.
        caption.Move(cx + 480, y + 45, UpTo(parent, cx + 480, 720), 225);
        TextBox& box = make<TextBox>(parent, f.partner);
        box.Move(cx + 1200, y, 435, 285);
        box.put_Alignment(2);
        verticalBar(f.alphaBar, cx + 1635);
        break;
    }
    }
}

void ChartPage::wire(const Field& f) {
    const Field* field = &f; // fields_ is never resized after construction
    switch (f.kind) {
    case Kind::Text:
        text(f.control).Change = [this, field] { textChanged(*field); };
        break;
    case Kind::Choice:
    case Kind::ItemSelector:
    case Kind::ReferenceList:
        list(f.control).Click = [this, field] { listClicked(*field); };
        break;
    case Kind::Check:
        check(f.control).Click = [this, field] { checkClicked(*field); };
        break;
    case Kind::PositionPair:
        bar(f.control).Change = [this, field] { positionBarChanged(*field); };
        // A display-only pair writes only from its bar; typing in its text box is not handled.
        if (!f.displayOnly)
            text(f.partner).Change = [this, field] { positionTextChanged(*field); };
        break;
    case Kind::ValuePair:
        bar(f.control).Change = [this, field] { valueBarChanged(*field); };
        text(f.partner).Change = [this, field] { valueTextChanged(*field); };
        break;
    case Kind::Colour:
        button(f.control).Click = [this, field] { colourClicked(*field); };
        break;
    case Kind::Picture:
        button(f.control).Click = [this, field] { pictureClicked(*field); };
        break;
    case Kind::CountSpinner:
        bar(f.control).Change = [this, field] { countChanged(*field); };
        break;
    case Kind::FontSpinner:
        bar(f.control).Change = [this, field] { spinnerChanged(*field); };
        break;
    case Kind::ColourAlpha:
        button(f.control).Click = [this, field] { colourClicked(*field); };
        // A colour-and-alpha field answers its button, its alpha text and its alpha bar, all
        // writing the same property.
        text(f.partner).Change = [this, field] { alphaTextChanged(*field); };
        bar(f.alphaBar).Change = [this, field] { alphaBarChanged(*field); };
        break;
    }
}

void ChartPage::SelectionChanged() {
    // Every field is re-read from the newly selected control.
    Load();
}

void ChartPage::ApplyChanges() {
    // Handlers write each edit at once, so applying only asks the first selected control to
    // redraw.
    PageRedraw(SelectedControls(0));
}

void ChartPage::Terminate() {
    // Any exception from releasing the dialog is swallowed.
    try {
        dialog_.reset();
    } catch (...) {
    }
}

CommonDialog& ChartPage::commonDialog() {
    // The dialog is created on first use and then kept. After a successful show, the handlers read
    // dialog_ directly because this call has filled it.
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    return *dialog_;
}

Variant ChartPage::read(const QString& property) {
    // Only the first selected control is read or written, even when several are selected.
    return SelectedControls(0).getProperty(property);
}

void ChartPage::write(const QString& property, const Variant& value) {
    SelectedControls(0).putProperty(property, value);
}

// ---- the loader --------------------------------------------------------------------------------

void ChartPage::Load() {
    // With the flag off, every handler returns at its first line. Controls changed below therefore
    // write nothing back.
    PageReady = false;
    for (const Field& f : fields_) {
        loadField(f);
        // A field's loaded hook runs after its own controls are filled, and a failure in the hook
        // is skipped like any load step.
        if (f.loaded) LoadStep([&] { f.loaded(*this); });
    }
    PageReady = true;
}

void ChartPage::fillItems(ComboBox& box, const Field& f) {
    // The count is read on each load, so the list is rebuilt every time.
    const std::int32_t count = CLng(read(f.countProperty));
    // Above MaxListedItems the step fails with runtime error 380, and the list keeps its old
    // items.
    if (count > MaxListedItems) RaiseRuntimeError(380);
    if (count > 0) {
        box.put_Enabled(true);
        box.Clear();
        // Items are the item word plus an index: a count of 3 with word "Panel" gives Panel0,
        // Panel1 and Panel2.
        for (std::int32_t i = 0; i < count; ++i)
            box.AddItem(f.itemWord + QString::number(i));
        box.put_ListIndex(CLng(read(f.property)));
    } else {
        box.Clear();
        box.put_Enabled(false);
    }
}

void ChartPage::loadField(const Field& f) {
    switch (f.kind) {
    case Kind::Text:
        LoadStep([&] { text(f.control).put_Text(Shown(read(f.property), f)); });
        break;
    case Kind::Choice:
        // The offset is taken off the property to give the list index. With offset 1, a property
        // of 3 selects index 2, and listClicked adds the offset back.
        LoadStep([&] { list(f.control).put_ListIndex(CLng(read(f.property)) - f.offset); });
        break;
    case Kind::Check:
        // Only the low bit of the property becomes the check state.
        LoadStep([&] { check(f.control).put_Value(CLng(read(f.property)) & 1); });
        break;
    case Kind::PositionPair: {
        TextBox& box = text(f.partner);
        ScrollBar& b = bar(f.control);
        LoadStep([&] { box.put_Text(Format(CDbl(read(f.property)), Fraction)); });
        LoadStep([&] {
            // Unless barFromProperty is set, the bar is taken from the formatted text, so it
            // matches the rounding shown. If the text step failed, the old text is used.
            const double v =
                f.barFromProperty ? CDbl(read(f.property)) : CDbl(Variant(box.get_Text()));
            b.put_Value(ScrollOf(v * 100));
        });
        break;
    }
    case Kind::ValuePair: {
        TextBox& box = text(f.partner);
        LoadStep([&] { box.put_Text(Shown(read(f.property), f)); });
        // The bar follows the shown text, not the raw property.
        LoadStep([&] { bar(f.control).put_Value(CInt(Variant(box.get_Text()))); });
        break;
    }
    case Kind::Colour:
        LoadStep([&] {
            // The property holds an ARGB value; the button shows the colour converted for OLE.
            button(f.control).put_BackColor(ARGBToOleColor(ArgbColor(CLng(read(f.property)))));
        });
        break;
    case Kind::Picture:
        break;
    case Kind::CountSpinner:
    case Kind::FontSpinner: {
        Label& l = label(f.partner);
        ScrollBar& b = bar(f.control);
        // For a vertical bar Min is the top, so count minus 1 makes the highest index the top of
        // the spinner.
        if (f.kind == Kind::FontSpinner && !f.fixedRange)
            LoadStep([&] { b.put_Min(CLng(read(f.countProperty)) - 1); });
        LoadStep([&] { l.put_Caption(CStr(read(f.property))); });
        // The bar is set from the label's caption, so a failed caption step leaves it at the old
        // label's number.
        LoadStep([&] { b.put_Value(CInt(Variant(l.get_Caption()))); });
        break;
    }
    case Kind::ItemSelector:
    case Kind::ReferenceList:
        LoadStep([&] { fillItems(list(f.control), f); });
        break;
    case Kind::ColourAlpha: {
        TextBox& box = text(f.partner);
        LoadStep([&] {
            button(f.control).put_BackColor(ARGBToOleColor(ArgbColor(CLng(read(f.property)))));
        });
        LoadStep([&] {
            // The alpha text is the alpha part of the stored ARGB value; the bar then follows the
            // text.
            box.put_Text(QString::number(AlphaOf(ArgbColor(CLng(read(f.property))))));
        });
        LoadStep([&] { bar(f.alphaBar).put_Value(CInt(Variant(box.get_Text()))); });
        break;
    }
    }
}

// ---- the handlers ------------------------------------------------------------------------------

void ChartPage::textChanged(const Field& f) {
    if (!PageReady) return;
    // With mutes, control events raised while the value is written are ignored, and the flag comes
    // back on even if an error leaves the handler.
    Steps steps(*this, f.mode, f.mutes);
    const QString typed = text(f.control).get_Text();
    steps([&] {
        switch (f.value) {
        // For a whole or decimal field, text that is no number raises in the conversion. In Stop
        // mode nothing is written and Changed stays off.
        case Value::Whole:
            write(f.property, Variant(CLng(Variant(typed))));
            break;
        case Value::Decimal:
            write(f.property, Variant(CDbl(Variant(typed))));
            break;
        case Value::String:
            write(f.property, Variant(typed));
            break;
        }
    });
    steps.finish();
}

void ChartPage::listClicked(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, f.mode, false);
    ComboBox& box = list(f.control);
    // The written value is the list index plus the offset, as a 16-bit integer.
    steps([&] { write(f.property, Variant(std::int16_t(box.get_ListIndex() + f.offset))); });
    // For item and reference lists, every field is reloaded so the page shows values read after
    // the new index is written. Load sets PageReady itself.
    if (f.kind != Kind::Choice) steps([&] { Load(); });
    if (f.picked) steps([&] { f.picked(*this); });
    steps.finish();
}

void ChartPage::checkClicked(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, f.mode, false);
    const int value = check(f.control).get_Value();
    steps([&] {
        // As an integer the raw check value is written; as a boolean, only value 1 is true.
        write(f.property, f.checkAsInteger ? Variant(std::int16_t(value)) : Variant(value == 1));
    });
    steps.finish();
}

void ChartPage::positionBarChanged(const Field& f) {
    if (!PageReady) return;
    // Muting stops the text update below from running positionTextChanged. A display-only pair has
    // no text handler, so it is not muted.
    Steps steps(*this, f.mode, !f.displayOnly);
    TextBox& box = text(f.partner);
    steps([&] { box.put_Text(Format(bar(f.control).get_Value() / 100.0, Fraction)); });
    // The property gets the number parsed back from the formatted text: bar value 37 becomes 37 /
    // 100.0, formatted by Fraction and then written.
    steps([&] { write(f.property, Variant(CDbl(Variant(box.get_Text())))); });
    steps.finish();
}

void ChartPage::positionTextChanged(const Field& f) {
    if (!PageReady) return;
    // Muted so that moving the bar does not run positionBarChanged, which would reformat the text
    // while it is being typed.
    Steps steps(*this, Mode::Stop, true);
    steps([&] { write(f.property, Variant(CDbl(Variant(text(f.partner).get_Text())))); });
    // The bar is set from the value read back from the property, not from the typed text.
    steps([&] { bar(f.control).put_Value(ScrollOf(CDbl(read(f.property)) * 100)); });
    steps.finish();
}

void ChartPage::valueBarChanged(const Field& f) {
    if (!PageReady) return;
    // A bar that writes through the text always stops on error; otherwise the field's own mode
    // applies. Muting keeps valueTextChanged from running on the text update.
    Steps steps(*this, f.barWritesText ? Mode::Stop : f.mode, true);
    const int value = bar(f.control).get_Value();
    TextBox& box = text(f.partner);
    steps([&] { box.put_Text(Format(value, WholeNumber)); });
    steps([&] {
        // With barWritesText the property gets the number in the formatted text; otherwise it gets
        // the bar value as a 16-bit integer.
        write(f.property, f.barWritesText ? Variant(CDbl(Variant(box.get_Text())))
                                          : Variant(std::int16_t(value)));
    });
    steps.finish();
}

void ChartPage::valueTextChanged(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, Mode::Stop, true);
    steps([&] {
        const Variant typed(text(f.partner).get_Text());
        // Decimal fields convert with CDbl and all others with CLng. A non-number stops here, so
        // the bar is left alone.
        write(f.property, f.value == Value::Decimal ? Variant(CDbl(typed)) : Variant(CLng(typed)));
    });
    steps([&] { bar(f.control).put_Value(CLng(read(f.property))); });
    steps.finish();
}

void ChartPage::colourClicked(const Field& f) {
    if (!PageReady) return;
    // Looked up before the steps, so a missing button raises out of the handler.
    CommandButton& face = button(f.control);
    Steps steps(*this, f.mode, false);
    bool chosen = false;
    steps([&] {
        CommonDialog& dlg = commonDialog();
        dlg.put_Color(face.get_BackColor());
        chosen = dlg.ShowColor() != 0;
    });
    // A cancelled (or failed) dialog ends the edit.
    if (!chosen) return;
    steps([&] { face.put_BackColor(dialog_->get_Color()); });
    steps([&] {
        // An alpha editor's colour takes its alpha text; without one of 0 to 255 it is only
        // shown, or written with the property's own alpha. An opaque button's takes 255.
        std::uint8_t alpha = 255;
        // For example, alpha text "128" gives ColorFromOldRGB(128, colour). Text "300" or "abc"
        // holds no alpha and falls to the branch below.
        if (f.kind == Kind::ColourAlpha && !HoldsAlpha(text(f.partner).get_Text(), alpha)) {
            // This return leaves only the step. The step still counts as done, so finish sets
            // Changed although nothing was written.
            if (!f.ownAlpha) return;
            alpha = AlphaOf(ArgbColor(CLng(read(f.property))));
        }
        write(f.property, Variant(std::int32_t(ColorFromOldRGB(alpha, face.get_BackColor()))));
    });
    steps.finish();
}

void ChartPage::pictureClicked(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, f.mode, false);
    bool chosen = false;
    steps([&] {
        CommonDialog& dlg = commonDialog();
        dlg.put_Filter(PictureFilter());
        chosen = dlg.ShowOpen() != 0;
    });
    // A cancelled open dialog returns before finish, so Changed is not set.
    if (!chosen) return;
    steps([&] { write(f.property, Variant(dialog_->get_FileName())); });
    steps.finish();
}

void ChartPage::countChanged(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, f.mode, false);
    const int value = bar(f.control).get_Value();
    ComboBox& selector = list(f.selector);
    // The selector's field is found by its control name; the last match wins. With no match, items
    // get no word, only their numbers.
    const Field* selectorField = nullptr;
    for (const Field& other : fields_)
        if (other.control == f.selector) selectorField = &other;
    steps([&] { write(f.property, Variant(std::int16_t(value))); });
    std::int32_t count = 0;
    bool known = false;
    steps([&] {
        // The count is read back after the write. known stays false if the read fails, and then
        // the list is left as it was.
        count = CLng(read(f.property));
        known = true;
    });
    // For example, a value of 3 fills word0 to word2, writes index 2 (the last item) and selects
    // the index read back.
    if (known && count > 0) {
        steps([&] {
            if (count > MaxListedItems) RaiseRuntimeError(380);
            selector.put_Enabled(true);
            selector.Clear();
            const QString word = selectorField ? selectorField->itemWord : QString();
            for (std::int32_t i = 0; i < count; ++i)
                selector.AddItem(word + QString::number(i));
        });
        steps([&] { write(f.idProperty, Variant(std::int16_t(value - 1))); });
        steps([&] { selector.put_ListIndex(CLng(read(f.idProperty))); });
        if (f.counted) steps([&] { f.counted(*this, count); });
    } else if (known) {
        steps([&] {
            selector.Clear();
            selector.put_Enabled(false);
        });
    }
    // The reload runs whatever the count was, so the other fields follow the new index or the
    // emptied list.
    steps([&] { Load(); });
    steps.finish();
}

void ChartPage::spinnerChanged(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, f.mode, false);
    ScrollBar& spinner = bar(f.control);
    // A value above a lowered top moves down to it first.
    if (f.topOnChange) steps([&] { spinner.put_Min(CLng(read(f.countProperty)) - 1); });
    // The value is read after any change to Min, so the label and the property get the value the
    // bar holds then.
    const int value = spinner.get_Value();
    steps([&] { label(f.partner).put_Caption(Format(value, WholeNumber)); });
    steps([&] { write(f.property, Variant(std::int16_t(value))); });
    steps.finish();
}

// ---- the colour-and-alpha editor ----------------------------------------------------------------

void ChartPage::alphaTextChanged(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, Mode::Stop, true);
    std::uint8_t alpha = 0;
    bool inRange = false;
    // A non-number makes AlphaFrom raise. The step fails, Stop ends the handler, and the
    // destructor turns the flag back on.
    if (!steps([&] { inRange = AlphaFrom(text(f.partner).get_Text(), alpha); })) return;
    if (!inRange) {
        // An alpha outside 0 to 255 writes nothing and leaves Changed unset. The flag is back on
        // before any message is shown.
        PageReady = true;
        if (f.guardedAlpha) MsgBox(QStringLiteral("Alpha Value should be 0-255"), vbOKOnly);
        return;
    }
    steps([&] {
        write(f.property,
              Variant(std::int32_t(ColorFromOldRGB(alpha, button(f.control).get_BackColor()))));
    });
    steps.finish();
}

void ChartPage::alphaBarChanged(const Field& f) {
    if (!PageReady) return;
    Steps steps(*this, Mode::Continue, true);
    TextBox& box = text(f.partner);
    steps([&] { box.put_Text(QString::number(bar(f.alphaBar).get_Value())); });
    steps([&] {
        // The number is cut to its low byte. Within the bar's range of 0 to 255 it is unchanged:
        // text "200" gives alpha 200. In Continue mode a failed text step leaves the old text to
        // be used here.
        const std::uint8_t alpha = std::uint8_t(CLng(Variant(box.get_Text())) & 0xFF);
        write(f.property,
              Variant(std::int32_t(ColorFromOldRGB(alpha, button(f.control).get_BackColor()))));
    });
    steps.finish();
}

} // namespace vgk::pages
