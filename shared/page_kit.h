// The chart page kit: a design-time property page declared as a table of fields. Each field
// names its control(s), its kind, the property it edits by name on the first selected control,
// how its value is converted and shown, the error mode of its handler, and the hooks by which a
// page differs from the kind. The kit builds the controls, runs the loader (a step per field,
// a failing step skipped, the ready flag off meanwhile, never marking the page changed) and
// gives every kind one handler (the ready flag first, then convert, write by name on
// SelectedControls(0) fetched anew, then Changed True; never Changed False).
//
// Kinds:
//   Text           a text box; every change writes the converted text (whole, decimal, string)
//   Choice         a drop-down list of fixed texts; a click writes the list position (+ offset)
//   Check          a check box; a click writes True when ticked (or the box's value as Integer)
//   PositionPair   a scroll bar in hundredths with a text box "##0.00"
//   ValuePair      a vertical scroll bar (up raises) with a text box holding a whole number
//   Colour         a graphical button; the colour dialog starts from its face; the property gets
//                  the chosen colour, opaque
//   Picture        a button opening the picture file dialog; the property gets the path
//   CountSpinner   a vertical bar with a bordered label: the size of an item list; it refills
//                  the list's item selector, selects the last item and reloads the page
//   ItemSelector   a drop-down list of the items of a list ("Var0", ...): the list's ID property
//   ReferenceList  a drop-down list of the items of another list: a reference property
//   FontSpinner    a vertical bar with a bordered label: an index into the control's fonts, its
//                  top end FontNum - 1 (or a fixed range, for a plain number spinner); it may
//                  read FontNum again on every change
//   ColourAlpha    a graphical colour button with an alpha text and an alpha bar (0 to 255): the
//                  property gets the button's colour with the alpha; the alpha text either warns
//                  of a number outside 0 to 255 ("Alpha Value should be 0-255") or ignores it;
//                  a colour chosen while the alpha text holds no alpha is only shown, or (with
//                  keepsAlpha) written with the alpha the property has
//
// Error modes of a handler: Continue (a failing step is skipped; the ready flag and Changed are
// still set at the end), Stop (the handler ends at the failing step without marking the page
// changed), PassOn (the failure goes back to whoever raised the event). The text half of a pair
// always stops.
#pragma once

#include "platform/automation/variant.h"
#include "platform/control/property_page.h"
#include "platform/forms/forms.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vgk {

class CommonDialog;

namespace pages {

enum class Kind : std::uint8_t {
    Text,
    Choice,
    Check,
    PositionPair,
    ValuePair,
    Colour,
    Picture,
    CountSpinner,
    ItemSelector,
    ReferenceList,
    FontSpinner,
    ColourAlpha,
};

// How a text field's text becomes the property value.
enum class Value : std::uint8_t { Whole, Decimal, String };

enum class Mode : std::uint8_t { Continue, Stop, PassOn };

// The display patterns the pages use.
inline const QString Fraction = QStringLiteral("##0.00");
inline const QString OneDecimal = QStringLiteral("##0.0");
inline const QString WholeNumber = QStringLiteral("##0");

// The most items an item list is filled with; a larger count read from a control is a failed
// step (the list keeps what it showed).
inline constexpr std::int32_t MaxListedItems = 1000;

class ChartPage;

// A framed group of fields: a Frame with a caption, placed in twips on the page.
struct Group {
    QString name;
    QString caption;
    int left = 0, top = 0, width = 0, height = 0;
};

struct Field {
    Kind kind = Kind::Text;
    QString control; // the control whose event has the handler (for pairs and spinners the bar)
    QString partner; // pairs: the text box; spinners: the label
    QString caption; // the text beside it; a check box's or button's own caption
    QString property;
    Value value = Value::Whole;
    QString format;        // the loader's pattern; empty: the value as plain text
    Mode mode = Mode::PassOn;
    QStringList items;     // choice list texts
    QString designText;    // a text box's text before the first load
    int offset = 0;        // choice list: value written = list position + offset
    // Scroll bars: the range of values (a vertical bar shows hi at its top), the large step, a
    // horizontal or vertical bar.
    int lo = 0, hi = 100, largeStep = 1;
    bool horizontal = false;
    // Count spinners: the list's ID property and the item selector they refill. Item selectors
    // and reference lists: the count property of the list shown and its item word.
    QString idProperty;
    QString selector;
    QString countProperty;
    QString itemWord;
    bool checkAsInteger = false; // a check box writes its value as a 16-bit integer
    bool centredText = false;    // a string text box that centres its text (numbers always do)
    bool displayOnly = false;    // a position pair whose text box only shows the bar's value
    bool barFromProperty = false; // the loader sets a position bar from the property read again
    bool fixedRange = false;      // a spinner whose range the loader leaves as the form has it
    bool topOnChange = false;     // a font spinner that sets its top end again on every change
    bool mutes = false;           // a text field whose handler turns the ready flag off
    bool guardedAlpha = false;    // a colour-and-alpha editor that warns of a bad alpha
    bool ownAlpha = false;        // ... that writes a chosen colour with the property's alpha
                                  // while its alpha text holds none
    bool barWritesText = false;   // a value pair whose bar writes its text's number as a Double
                                  // (stopping at a failure, as a text does)
    bool barLeft = false;         // a pair whose bar stands left of its text box
    VarType declaredType = vbEmpty; // the property's declared type when it differs from the
                                    // type the field passes (vbEmpty: the same)
    QString alphaBar;             // a colour-and-alpha editor's alpha bar
    int boxWidth = 0; // a text box's, list's or picture button's width in twips (0: the kind's own)
    QString group;                // the group it stands in (empty: the page itself)
    int left = 120, line = 0;     // its place: twips from the group's (page's) left, line number
    int captionWidth = 1350;
    // Hooks: after the field's loader step (a step of its own), after a count spinner has set
    // its selector on a count above 0, and after a choice list has written the picked position.
    std::function<void(ChartPage&)> loaded;
    std::function<void(ChartPage&, std::int32_t count)> counted;
    std::function<void(ChartPage&)> picked;

    // ---- chained settings ----
    Field& stop() { mode = Mode::Stop; return *this; }
    Field& keepGoing() { mode = Mode::Continue; return *this; }
    Field& passOn() { mode = Mode::PassOn; return *this; }
    Field& shown(const QString& pattern) { format = pattern; return *this; }
    Field& design(const QString& text) { designText = text; return *this; }
    Field& in(const QString& groupName) { group = groupName; return *this; }
    Field& at(int x, int row) { left = x; line = row; return *this; }
    Field& labelWidth(int twips) { captionWidth = twips; return *this; }
    Field& range(int low, int high) { lo = low; hi = high; return *this; }
    Field& large(int step) { largeStep = step; return *this; }
    Field& across() { horizontal = true; return *this; }
    Field& shift(int by) { offset = by; return *this; }
    Field& asInteger() { checkAsInteger = true; return *this; }
    Field& centred() { centredText = true; return *this; }
    Field& showsOnly() { displayOnly = true; return *this; }
    Field& barReadsProperty() { barFromProperty = true; return *this; }
    Field& fixed() { fixedRange = true; return *this; }
    Field& rereadsTop() { topOnChange = true; return *this; }
    Field& muting() { mutes = true; return *this; }
    Field& wide(int twips) { boxWidth = twips; return *this; }
    Field& keepsAlpha() { ownAlpha = true; return *this; }
    Field& barWritesItsText() { barWritesText = true; return *this; }
    Field& barFirst() { barLeft = true; return *this; }
    Field& declared(VarType type) { declaredType = type; return *this; }
    // A value pair whose text is read as a real number.
    Field& readsReal() { value = Value::Decimal; return *this; }
    Field& onLoaded(std::function<void(ChartPage&)> hook) { loaded = std::move(hook); return *this; }
    Field& onCounted(std::function<void(ChartPage&, std::int32_t)> hook) {
        counted = std::move(hook);
        return *this;
    }
    Field& onPicked(std::function<void(ChartPage&)> hook) { picked = std::move(hook); return *this; }
};

// ---- the field constructors of the page tables ----
Field Text(const char* control, const QString& caption, const char* property, Value value);
Field Choice(const char* control, const QString& caption, const char* property,
             QStringList items);
Field Check(const char* control, const QString& caption, const char* property);
Field PositionPair(const char* bar, const char* text, const QString& caption,
                   const char* property);
Field ValuePair(const char* bar, const char* text, const QString& caption, const char* property);
Field Colour(const char* button, const QString& caption, const char* property);
Field Picture(const char* button, const QString& caption, const char* property);
Field CountSpinner(const char* bar, const char* label, const QString& caption,
                   const char* property, const char* idProperty, const char* selector);
Field ItemSelector(const char* control, const QString& caption, const char* property,
                   const char* countProperty, const char* itemWord);
Field ReferenceList(const char* control, const QString& caption, const char* property,
                    const char* countProperty, const char* itemWord);
Field FontSpinner(const char* bar, const char* label, const QString& caption,
                  const char* property);
// A scroll bar with a bordered label showing its value: label and property take the bar's value,
// nothing is read back (a fixed-range spinner).
Field ValueSpinner(const char* bar, const char* label, const QString& caption,
                   const char* property, int lo, int hi);
// The colour-and-alpha editor of `property`: "cmd" + property, "txt" + property + "Alpha" and
// "vsc" + property + "Alpha"; a guarded alpha text warns of a number outside 0 to 255.
Field ColourAlpha(const char* property, const QString& caption, bool guarded);
// A muting number field: a text box whose number is written as a Double.
Field NumberField(const char* control, const QString& caption, const char* property);

// The rows an element page of a list opens with, one under the other at the page's left with
// captions `labelWidth` wide: the count spinner "vsc<Item>Num" with its label "lbl<Item>Num" over
// "<Item>Num" (0 to 100, a failing step skipped), the index list "cmb<Item>ID" over "<Item>ID"
// (items "<Item>0", ...) and, given a caption for it, the panel list "cmb<Item>PanelID" over
// "<Item>PanelID".
std::vector<Field> ElementHead(const char* item, int labelWidth, const QString& panelCaption);

// A pair in hundredths on a bar of 0 to 100 (0.00 to 1.00), its caption in UTF-8.
Field FractionPair(const char* bar, const char* text, const char* caption, const char* property);
// A whole-number pair on a bar of 0 to `hi`, its caption in UTF-8, its text loaded with
// `pattern` (empty: the plain number).
Field WholeNumberPair(const char* bar, const char* text, const char* caption,
                      const char* property, int hi, const QString& pattern);

// The gradient-mode list texts every page shows.
const QStringList& GradientModeTexts();
// The filter of every page's picture dialog: all picture files, then each kind of its own.
const QString& PictureFilter();

// One property a field reaches: its name, the type it is declared with, and whether the field
// reads and writes it.
struct PropertyUse {
    QString name;
    VarType type = vbLong;
    bool read = true;
    bool write = true;
};
std::vector<PropertyUse> UsesOf(const Field& field);

class ChartPage : public PropertyPage {
public:
    ChartPage(const QString& caption, int widthTwips, int heightTwips, std::vector<Group> groups,
              std::vector<Field> fields, double fontPoints = 9);
    ~ChartPage() override;

    const std::vector<Field>& fields() const { return fields_; }

    // The page's controls by name; a name the page lacks is run-time error 340.
    TextBox& text(const QString& name) const;
    ComboBox& list(const QString& name) const;
    CheckBox& check(const QString& name) const;
    ScrollBar& bar(const QString& name) const;
    Label& label(const QString& name) const;
    CommandButton& button(const QString& name) const;
    Frame& frame(const QString& name) const;
    FormControl* find(const QString& name) const;

    // Off while the page fills itself or a pair updates its partner: the handlers do nothing.
    bool PageReady = false;
    // The page's dialog object, made on first use (nullptr before).
    CommonDialog* dialog() const { return dialog_.get(); }

    // Fills the page from the first selected control.
    void Load();

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void Terminate() override;

private:
    template <class T> T& control(const QString& name) const;
    template <class T> T& make(QWidget* parent, const QString& name);
    void build(const Field& f);
    void wire(const Field& f);
    void loadField(const Field& f);
    void fillItems(ComboBox& box, const Field& f);
    Variant read(const QString& property);
    void write(const QString& property, const Variant& value);
    CommonDialog& commonDialog();

    // Handlers of the kinds.
    void textChanged(const Field& f);
    void listClicked(const Field& f);
    void checkClicked(const Field& f);
    void positionBarChanged(const Field& f);
    void positionTextChanged(const Field& f);
    void valueBarChanged(const Field& f);
    void valueTextChanged(const Field& f);
    void colourClicked(const Field& f);
    void pictureClicked(const Field& f);
    void countChanged(const Field& f);
    void spinnerChanged(const Field& f);
    void alphaTextChanged(const Field& f);
    void alphaBarChanged(const Field& f);

    std::vector<Group> groups_;
    std::vector<Field> fields_;
    std::vector<std::unique_ptr<FormControl>> owned_;
    std::map<QString, FormControl*> byName_;
    std::unique_ptr<CommonDialog> dialog_;
};

// The class identity of a page class: its name and class id.
ClassIdentity PageIdentity(const char* className, const char* classId);
// The same with its default interface "_<className>" of the interface id (none: the name only).
ClassIdentity PageIdentity(const char* className, const char* classId, const char* interfaceId);

// The pages of the dial controls (Meter, Gauge, Knob): 6300 x 4830 twips in Arial 8.25.
inline constexpr int ElementPageWidth = 6300;
inline constexpr int ElementPageHeight = 4830;
inline constexpr double ElementPageFontPoints = 8.25;

// An element page: its head (ElementHead, or none), then its own fields, loaded in that order.
class ElementPage : public ChartPage {
public:
    ElementPage(const QString& caption, std::vector<Field> head, std::vector<Group> groups,
                std::vector<Field> fields);
};

// Declares the element page class `Name`: its constructor builds its field table, its class
// identity is its own.
#define VGK_ELEMENT_PAGE(Name)                                                                     \
    class Name : public ::vgk::pages::ElementPage {                                                \
    public:                                                                                        \
        Name();                                                                                    \
        static const ::vgk::ClassIdentity& classIdentity();                                        \
        QString className() const override { return QStringLiteral(#Name); }                       \
    };

// Defines the element page `Name` of VGK_ELEMENT_PAGE: its caption, head rows, groups and fields,
// and its class id.
#define VGK_DEFINE_ELEMENT_PAGE(Name, caption, head, groups, fields, classId)                       \
    Name::Name() : ::vgk::pages::ElementPage(caption, head, groups, fields) {}                     \
    const ::vgk::ClassIdentity& Name::classIdentity() {                                            \
        static const ::vgk::ClassIdentity id = ::vgk::pages::PageIdentity(#Name, classId);         \
        return id;                                                                                 \
    }

// A control of a page put at a place of its own, in twips from its container's corner.
struct Place {
    const char* name;
    int left, top, width, height;
};
// Puts each named control of the page at its place; a name the page lacks is error 340.
void Arrange(ChartPage& page, const std::vector<Place>& places);

} // namespace pages
} // namespace vgk
