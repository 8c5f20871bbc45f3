// vgk_reference: writes the member reference of each control (docs/reference/<Control>.md) from
// what the control itself declares: its identity, its member table (ids, kinds, types,
// arguments), its events, its item lists and property schemas (selectors, defaults, rules), the
// values of a new instance, and what its setters do with a value far outside any range (tried
// on a second instance).
//
// With the words of tools/reference/text/ (what each member does, a control's introduction) and
// the shipped style libraries, it also writes the gallery of presets: DIR/presets/<Control>.md
// and a picture of each preset, drawn by the control itself.
//
//   vgk_reference --write DIR --libraries FOLDER   writes DIR/<Control>.md, DIR/presets/...
//   vgk_reference --check DIR --libraries FOLDER   exits with 1 and names what differs: a page
//       that is not as written, a member without words, words for no member, a preset without
//       its picture or a picture of no preset (pictures are not compared: fonts differ)
#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"
#include "gauge/library_entry.h"
#include "gauge/records.h"
#include "knob/knob.h"
#include "knob/knob_lists.h"
#include "knob/library_entry.h"
#include "knob/records.h"
#include "meter/library_entry.h"
#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "meter/records.h"
#include "platform/automation/stdfont.h"
#include "platform/control/control_site.h"
#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"
#include "segdisplay/cluster_list.h"
#include "segdisplay/segdisplay.h"
#include "segdisplay/style_library.h"
#include "shared/frame_records.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"
#include "toggle/toggle.h"
#include "toggle/toggle_library.h"
#include "toggle/toggle_settings.h"
#include "trend/library_entry.h"
#include "trend/records.h"
#include "trend/trend.h"
#include "trend/trend_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace vgk;

// ---- what the schemas say -----------------------------------------------------------------------

// One property as a schema row describes it.
struct RowFact {
    QString selector; // the selector of its list, empty for a control-wide property
    QString rule;     // the values its setter takes
    QString def;      // the schema's default (a new item's value), empty when the value of a
                      // new control is shown instead
};

// One item list.
struct ListFact {
    QString item;
    QString count;
    QString selector;
    QString countRule;
};

struct Facts {
    std::map<QString, RowFact> rows;
    std::vector<ListFact> lists;
    QStringList missingNotes;
};

QString Num(double v) {
    return QString::number(v, 'g', 15);
}

// Custom rules are code; their wording is kept here, by control and property. The tool stops
// when a custom row has none, so a new rule gets its words.
const std::map<QString, QString>& CustomRuleNotes() {
    static const std::map<QString, QString> notes = {
        {"Meter.AnnularRadius", "above 0, up to 5"},
        {"Meter.TicMajorNum", "2 to TicLineNum - 1"},
        {"Gauge.PanelMax", "above PanelMin"},
        {"Gauge.PanelMin", "below PanelMax"},
        {"Gauge.PanelStop", "0 to 1, not PanelStart"},
        {"Gauge.TicMajorNum", "2 to TicLineNum - 1"},
        {"Knob.Max", "above Min"},
        {"Knob.Min", "below Max"},
        {"Knob.ValuePerTurn", "above 0"},
        {"Knob.SnapValue", "above 0"},
        {"Knob.AnnularRadius", "above 0, up to 5"},
        {"Knob.TicMajorNum", "2 to TicLineNum - 1"},
        // A cluster's Mode: 0 date or time, 1 number, 2 text.
        {"SegDisplay.Mode", "0 date or time, 1 number, 2 text; the value it holds is ignored"},
        {"SegDisplay.DateType", "0 to 11, in Mode 0 only; the value it holds is ignored"},
        {"SegDisplay.LeadingZeros", "in Mode 1 only"},
        {"SegDisplay.PlusMinusMode", "0 to 2, in Mode 1 only"},
        {"SegDisplay.LedType", "0 to 2; the value it holds is ignored"},
        {"SegDisplay.LedOffColor", "any but the value it holds"},
        {"Toggle.Library", QStringLiteral("0 to %1 (the built-in picture sets) or %2 (its own "
                                          "pictures)")
                               .arg(toggle::LastBuiltInSet)
                               .arg(toggle::LibraryCustom)},
    };
    return notes;
}

// What the return codes of a few methods mean, by control and method ("*" for every control).
QString ReturnNote(const QString& control, const QString& method) {
    static const std::map<QString, QString> notes = {
        {"*.LoadFromLibrary", "1 applied; 0 no readable library beside the control library, a "
                              "damaged entry before the match or values refused; -1 another "
                              "header; -2 no preset of that description"},
        {"Trend.AddY", "1 stored, 0 refused"},
        {"Trend.AddXY", "1 stored, 0 refused"},
        {"Trend.AddYArray", "1 stored, 0 refused"},
        {"Trend.AddXYArray", "1 stored, 0 refused"},
        {"Trend.AddYCandleData", "1 stored, 0 refused"},
        {"Trend.AddXYCandleData", "1 stored, 0 refused"},
        {"Trend.GetXYValueFromBuf", "1 done (nBufIndex from 1, the oldest first), 0 refused"},
    };
    for (const QString& key : {control + QLatin1Char('.') + method, QStringLiteral("*.") + method})
        if (const auto it = notes.find(key); it != notes.end()) return QStringLiteral(": ") + it->second;
    return {};
}

// The rules of a few setters written by hand, which a host meets first.
const std::map<QString, QString>& HandWrittenRuleNotes() {
    static const std::map<QString, QString> notes = {
        {"Meter.HandValue", "HandMin to HandMax"},
        {"Meter.HandDigitalDecimals", "0 to 10"},
        {"Knob.Value", "any; kept within Min to Max"},
        {"Gauge.PointerValue", "any; kept within its panel's PanelMin to PanelMax"},
    };
    return notes;
}

template <class Host, class R>
QString RuleOf(const QString& control, const schema::Row<Host, R>& row,
               const std::vector<std::pair<std::int32_t Host::*, QString>>& counts,
               QStringList& missing) {
    using schema::Check;
    switch (row.check) {
    case Check::None:
        if (row.handWritten) {
            const auto it = HandWrittenRuleNotes().find(control + QLatin1Char('.') + row.name);
            if (it != HandWrittenRuleNotes().end()) return it->second;
        }
        return {};
    case Check::Range:
        return QStringLiteral("%1 to %2").arg(Num(row.lo), Num(row.hi));
    case Check::Fraction:
        return QStringLiteral("0 to 1");
    case Check::Offset:
        return QStringLiteral("-%1 to %1").arg(Num(row.hi));
    case Check::ListIndex:
        if constexpr (!std::is_empty_v<Host>) {
            for (const auto& [member, name] : counts)
                if (member == row.count) return QStringLiteral("0 to %1 - 1").arg(name);
        }
        return QStringLiteral("an index of another list");
    case Check::Custom: {
        const auto it = CustomRuleNotes().find(control + QLatin1Char('.') + row.name);
        if (it != CustomRuleNotes().end()) return it->second;
        missing << control + QLatin1Char('.') + row.name;
        return QStringLiteral("its own rule");
    }
    }
    return {};
}

QString DefaultText(const Variant& v, const QString& name);

template <class Host, class R>
void AddRows(Facts& f, const QString& control, const schema::Schema<Host, R>& s,
             const QString& selector,
             const std::vector<std::pair<std::int32_t Host::*, QString>>& counts,
             bool schemaDefaults) {
    for (const auto& row : s.rows()) {
        RowFact& fact = f.rows[row.name];
        fact.selector = selector;
        fact.rule = RuleOf(control, row, counts, f.missingNotes);
        if (schemaDefaults) fact.def = DefaultText(row.def, row.name);
    }
}

template <class Host, class R>
void AddList(Facts& f, const QString& control, const schema::ItemList<Host, R>& L,
             const std::vector<std::pair<std::int32_t Host::*, QString>>& counts) {
    ListFact list;
    list.item = L.countName.chopped(3);
    list.count = L.countName;
    list.selector = L.selectorName;
    list.countRule = L.minCount >= 1
                         ? QStringLiteral("%1 to %2").arg(L.minCount).arg(L.maxCount)
                         : QStringLiteral("0 to %1 (0 or less empties the list)").arg(L.maxCount);
    if (L.ignoreUnchanged) list.countRule += QStringLiteral("; the same count again is ignored");
    f.lists.push_back(list);
    f.rows[L.countName] = {{}, list.countRule, {}};
    f.rows[L.selectorName] = {{}, QStringLiteral("0 to %1 - 1").arg(L.countName), {}};
    if (L.schema) AddRows(f, control, *L.schema, L.selectorName, counts, true);
}

// The frame, the fonts and the captions: every framed control's (not the Toggle's).
template <class C> void AddFrame(Facts& f, const QString& control, bool resizing) {
    const auto& layout = resizing ? ResizingFrameValuesLayout() : FrameValuesLayout();
    for (const auto& item : layout.items()) {
        if (!item.row) continue;
        RowFact& fact = f.rows[item.row->name];
        fact.rule = RuleOf<LibraryNoLimits, LibraryFrameValues>(control, *item.row, {},
                                                                 f.missingNotes);
    }
    const std::vector<std::pair<std::int32_t LibraryCaptionLimits::*, QString>> fonts = {
        {&LibraryCaptionLimits::FontNum, QStringLiteral("FontNum")}};
    for (const auto& item : CaptionLayout(CaptionForm::Plain).items()) {
        if (!item.row) continue;
        RowFact& fact = f.rows[item.row->name];
        fact.selector = QStringLiteral("CaptionID");
        fact.rule = RuleOf(control, *item.row, fonts, f.missingNotes);
    }
    f.lists.push_back({QStringLiteral("Caption"), QStringLiteral("CaptionNum"),
                       QStringLiteral("CaptionID"),
                       QStringLiteral("0 to %1 (0 or less empties the list)").arg(CaptionNumMax)});
    f.lists.push_back({QStringLiteral("Font"), QStringLiteral("FontNum"), QStringLiteral("FontID"),
                       QStringLiteral("%1 to %2").arg(FontNumMin).arg(FontNumMax)});
    f.rows[QStringLiteral("CaptionNum")].rule = f.lists[f.lists.size() - 2].countRule;
    f.rows[QStringLiteral("FontNum")].rule = f.lists.back().countRule;
    f.rows[QStringLiteral("CaptionID")].rule = QStringLiteral("0 to CaptionNum - 1");
    f.rows[QStringLiteral("FontID")].rule = QStringLiteral("0 to FontNum - 1");
    f.rows[QStringLiteral("Font")].selector = QStringLiteral("FontID");
}

// ---- enumerations -------------------------------------------------------------------------------

struct EnumValue {
    const char* name;
    std::int32_t value;
};
#define VGK_ENUM(e) EnumValue{#e, std::int32_t(e)}

QString EnumText(std::initializer_list<EnumValue> values) {
    QStringList parts;
    for (const EnumValue& v : values) {
        QString name = QString::fromLatin1(v.name);
        name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
        parts << QStringLiteral("%1 %2").arg(v.value).arg(name);
    }
    return parts.join(QStringLiteral(", "));
}

// The enumerations a property takes, by property name, for the properties every framed control
// shares; a control adds its own.
std::map<QString, QString> FrameEnumerations() {
    const QString bevel = EnumText({VGK_ENUM(BevelStyle::Raised), VGK_ENUM(BevelStyle::Sunken)});
    const QString align = EnumText(
        {VGK_ENUM(TextAlignMode::TopLeft), VGK_ENUM(TextAlignMode::TopCenter),
         VGK_ENUM(TextAlignMode::TopRight), VGK_ENUM(TextAlignMode::MiddleLeft),
         VGK_ENUM(TextAlignMode::MiddleCenter), VGK_ENUM(TextAlignMode::MiddleRight),
         VGK_ENUM(TextAlignMode::BottomLeft), VGK_ENUM(TextAlignMode::BottomCenter),
         VGK_ENUM(TextAlignMode::BottomRight)});
    return {
        {"InLineStyle", bevel},
        {"OutLineStyle", bevel},
        {"BorderShape", EnumText({VGK_ENUM(FrameShape::Rectangle), VGK_ENUM(FrameShape::Ellipse),
                                  VGK_ENUM(FrameShape::RoundedRectangle)})},
        {"BorderMode", EnumText({VGK_ENUM(FrameBorderMode::None), VGK_ENUM(FrameBorderMode::Simple),
                                 VGK_ENUM(FrameBorderMode::Complex)})},
        {"GraphicSmooth", EnumText({VGK_ENUM(RenderQuality::Low), VGK_ENUM(RenderQuality::Normal),
                                    VGK_ENUM(RenderQuality::Good)})},
        {"Effect", EnumText({VGK_ENUM(FrameEffect::None), VGK_ENUM(FrameEffect::Glass)})},
        {"CaptionAlignMode", align},
        {"CaptionStyle",
         EnumText({VGK_ENUM(CaptionTextStyle::Flat), VGK_ENUM(CaptionTextStyle::Raised1),
                   VGK_ENUM(CaptionTextStyle::Raised2), VGK_ENUM(CaptionTextStyle::Raised3),
                   VGK_ENUM(CaptionTextStyle::Sunken1), VGK_ENUM(CaptionTextStyle::Sunken2),
                   VGK_ENUM(CaptionTextStyle::Sunken3)})},
        {"CaptionBorderStyle", EnumText({VGK_ENUM(CaptionBorderKind::Flat),
                                         VGK_ENUM(CaptionBorderKind::ThreeD)})},
    };
}

// ---- what each member does ---------------------------------------------------------------------

// The words of a control's reference: tools/reference/text/<Control>.txt, and Frame.txt for the
// frame, caption and font members every framed control shares. A file holds sections: "@intro"
// (a paragraph), "@methods", "@events", "@properties" with one "Name: text" entry each; a line
// that starts with two spaces goes on with the entry before it, '#' starts a comment.
struct Words {
    QString intro;
    std::map<QString, QString> sections[3]; // methods, events, properties
    QStringList faults;
};

enum Section { Methods, Events, Properties };
const char* const SectionNames[] = {"methods", "events", "properties"};

Words ReadWords(const QString& path) {
    Words w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        w.faults << QStringLiteral("%1: cannot be read").arg(path);
        return w;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    int section = -1; // -2: the intro
    QString* last = nullptr;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const QString where = QStringLiteral("%1:%2").arg(path).arg(n + 1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            if (section != -2) last = nullptr;
            continue;
        }
        if (line.startsWith(QLatin1Char('@'))) {
            const QString name = line.mid(1).trimmed();
            last = nullptr;
            section = -1;
            if (name == QLatin1String("intro")) {
                section = -2;
                last = &w.intro;
            }
            for (int i = 0; i < 3; ++i)
                if (name == QLatin1String(SectionNames[i])) section = i;
            if (section == -1) w.faults << where + QStringLiteral(": no section \"%1\"").arg(name);
            continue;
        }
        if (section == -2 || line.startsWith(QLatin1String("  "))) {
            if (!last) {
                w.faults << where + QStringLiteral(": a continuation without an entry");
                continue;
            }
            *last = (last->isEmpty() ? QString() : *last + QLatin1Char(' ')) + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (section < 0 || colon <= 0) {
            w.faults << where + QStringLiteral(": expected \"Name: text\" in a section");
            continue;
        }
        const QString name = line.left(colon).trimmed();
        auto& entries = w.sections[section];
        if (entries.count(name)) w.faults << where + QStringLiteral(": %1 twice").arg(name);
        last = &(entries[name] = line.mid(colon + 1).trimmed());
    }
    for (const auto& entries : w.sections)
        for (const auto& [name, text] : entries)
            if (text.isEmpty() || text.contains(QLatin1Char('|')))
                w.faults << QStringLiteral("%1: %2 has no text or a '|'").arg(path, name);
    return w;
}

// Looks a member up in the control's words, then in the shared glossary (for framed controls),
// and remembers what was used; a member without words is a fault.
struct WordsInUse {
    Words own;
    Words* glossary = nullptr; // null for a control without the shared frame
    std::set<QString> used[3];
    std::set<QString>* glossaryUsed = nullptr;
    QStringList missing;

    QString of(Section s, const QString& name) {
        if (const auto it = own.sections[s].find(name); it != own.sections[s].end()) {
            used[s].insert(name);
            return it->second;
        }
        if (glossary)
            if (const auto it = glossary->sections[s].find(name);
                it != glossary->sections[s].end()) {
                glossaryUsed[s].insert(name);
                return it->second;
            }
        missing << QStringLiteral("%1 %2").arg(QLatin1String(SectionNames[s]), name);
        return QStringLiteral("-");
    }
    // The entries that name no member of the control.
    QStringList unused() const {
        QStringList names;
        for (int s = 0; s < 3; ++s)
            for (const auto& [name, text] : own.sections[s])
                if (!used[s].count(name))
                    names << QStringLiteral("%1 %2").arg(QLatin1String(SectionNames[s]), name);
        return names;
    }
};

// ---- the controls -------------------------------------------------------------------------------

struct ControlInfo {
    QString name;
    const ClassIdentity* identity;
    const DispatchTable* table;
    std::vector<EventDesc> events;
    std::function<std::shared_ptr<UserControl>()> make;
    Facts facts;
    std::map<QString, QString> enumerations;
    const LibraryKind* library = nullptr; // its style library
    bool framed = true;                   // has the shared frame, captions and fonts
    // What the gallery shows of a control a preset was applied to, besides its list counts.
    std::vector<std::pair<QString, QStringList>> presetFacts; // {selector or "", properties}
};

template <class C> ControlInfo Info(const char* name) {
    ControlInfo info;
    info.name = QString::fromLatin1(name);
    info.identity = &C::classIdentity();
    info.table = &C::Table();
    info.events = C::Events();
    info.make = [] { return std::shared_ptr<UserControl>(NewControl<C>()); };
    return info;
}

std::vector<ControlInfo> Controls() {
    std::vector<ControlInfo> all;
    {
        using trend::Trend;
        ControlInfo c = Info<Trend>("Trend");
        c.library = &trend::TrendLibraryKind();
        c.presetFacts = {{"", {"XDisplayMin", "XDisplayMax"}},
                         {"ScaleID", {"ScaleDisplayMin", "ScaleDisplayMax"}}};
        AddFrame<Trend>(c.facts, c.name, false);
        const std::vector<std::pair<std::int32_t Trend::*, QString>> counts = {
            {&Trend::FontNum, "FontNum"},      {&Trend::TrackNum, "TrackNum"},
            {&Trend::ScaleNum, "ScaleNum"},    {&Trend::VarNum, "VarNum"},
            {&Trend::XBandNum, "XBandNum"},    {&Trend::YBandNum, "YBandNum"},
            {&Trend::LegendNum, "LegendNum"},  {&Trend::MarkNum, "MarkNum"},
            {&Trend::AnnotationNum, "AnnotationNum"}};
        AddList(c.facts, c.name, trend::TrackList(), counts);
        AddList(c.facts, c.name, trend::ScaleList(), counts);
        AddList(c.facts, c.name, trend::VarList(), counts);
        AddList(c.facts, c.name, trend::XBandList(), counts);
        AddList(c.facts, c.name, trend::YBandList(), counts);
        AddList(c.facts, c.name, trend::LegendList(), counts);
        AddList(c.facts, c.name, trend::MarkList(), counts);
        AddList(c.facts, c.name, trend::AnnotationList(), counts);
        AddRows(c.facts, c.name, trend::ChartSettings(), QString(), counts, false);
        // The statistics of the selected variable, read-only and written by hand.
        for (const char* name : {"VarLatestBufIndex", "VarMax", "VarMaxToX", "VarMin",
                                 "VarMinToX", "VarAvg", "VarVisibleMax", "VarVisibleMin",
                                 "VarVisibleAvg"})
            c.facts.rows[QString::fromLatin1(name)].selector = QStringLiteral("VarID");
        c.enumerations = FrameEnumerations();
        using namespace trend;
        c.enumerations["VarGraphType"] = EnumText(
            {VGK_ENUM(GraphType::Line), VGK_ENUM(GraphType::Step), VGK_ENUM(GraphType::Logic),
             VGK_ENUM(GraphType::Bar), VGK_ENUM(GraphType::Candle)});
        c.enumerations["VarPointShape"] = EnumText(
            {VGK_ENUM(PointShape::None), VGK_ENUM(PointShape::Rectangle),
             VGK_ENUM(PointShape::Circle), VGK_ENUM(PointShape::Diamond),
             VGK_ENUM(PointShape::Plus), VGK_ENUM(PointShape::Cross),
             VGK_ENUM(PointShape::Triangle)});
        c.enumerations["MarkShape"] = EnumText(
            {VGK_ENUM(TrendMarkShape::None), VGK_ENUM(TrendMarkShape::Rectangle),
             VGK_ENUM(TrendMarkShape::Circle), VGK_ENUM(TrendMarkShape::RoundedRectangle),
             VGK_ENUM(TrendMarkShape::Diamond), VGK_ENUM(TrendMarkShape::Triangle1),
             VGK_ENUM(TrendMarkShape::Triangle2), VGK_ENUM(TrendMarkShape::Triangle3),
             VGK_ENUM(TrendMarkShape::Triangle4), VGK_ENUM(TrendMarkShape::Arrow1),
             VGK_ENUM(TrendMarkShape::Arrow2), VGK_ENUM(TrendMarkShape::Arrow3),
             VGK_ENUM(TrendMarkShape::Arrow4)});
        c.enumerations["XDataType"] = EnumText(
            {VGK_ENUM(AxisDataType::Linear), VGK_ENUM(AxisDataType::Logarithmic)});
        c.enumerations["ScaleDataType"] = c.enumerations["XDataType"];
        c.enumerations["ScaleTicLineStyle"] = EnumText(
            {VGK_ENUM(TicLineStyle::Flat), VGK_ENUM(TicLineStyle::Raised1),
             VGK_ENUM(TicLineStyle::Sunken1), VGK_ENUM(TicLineStyle::Raised2),
             VGK_ENUM(TicLineStyle::Sunken2)});
        c.enumerations["TrackXTicLineStyle"] = c.enumerations["ScaleTicLineStyle"];
        c.enumerations["TrackXTicMode"] = EnumText(
            {VGK_ENUM(XTicPlacement::None), VGK_ENUM(XTicPlacement::Bottom),
             VGK_ENUM(XTicPlacement::Top), VGK_ENUM(XTicPlacement::Both)});
        c.enumerations["ScaleTicMode"] =
            EnumText({VGK_ENUM(ScaleSide::Left), VGK_ENUM(ScaleSide::Right)});
        c.enumerations["ScaleLabelAlignMode"] = EnumText(
            {VGK_ENUM(LabelAlign::Left), VGK_ENUM(LabelAlign::Right), VGK_ENUM(LabelAlign::Center)});
        c.enumerations["XLabelAlign"] = c.enumerations["ScaleLabelAlignMode"];
        const QString horizontal =
            EnumText({VGK_ENUM(HorizontalAlign::Left), VGK_ENUM(HorizontalAlign::Right),
                      VGK_ENUM(HorizontalAlign::Center)});
        const QString vertical =
            EnumText({VGK_ENUM(VerticalAlign::Top), VGK_ENUM(VerticalAlign::Bottom),
                      VGK_ENUM(VerticalAlign::Middle)});
        c.enumerations["MarkXAlignMode"] = horizontal;
        c.enumerations["AnnotationXAlignMode"] = horizontal;
        c.enumerations["MarkYAlignMode"] = vertical;
        c.enumerations["AnnotationYAlignMode"] = vertical;
        c.enumerations["LegendTextAlign"] = EnumText(
            {VGK_ENUM(LegendTextSide::Right), VGK_ENUM(LegendTextSide::Left)});
        all.push_back(std::move(c));
    }
    {
        using meter::Meter;
        ControlInfo c = Info<Meter>("Meter");
        c.library = &meter::MeterLibraryKind();
        c.presetFacts = {{"HandID", {"HandMin", "HandMax"}}};
        AddFrame<Meter>(c.facts, c.name, true);
        const std::vector<std::pair<std::int32_t Meter::*, QString>> counts = {
            {&Meter::FontNum, "FontNum"}, {&Meter::PanelNum, "PanelNum"},
            {&Meter::HandNum, "HandNum"}, {&Meter::AnnularNum, "AnnularNum"},
            {&Meter::TicNum, "TicNum"}};
        AddList(c.facts, c.name, meter::PanelList(), counts);
        AddList(c.facts, c.name, meter::HandList(), counts);
        AddList(c.facts, c.name, meter::AnnularList(), counts);
        AddList(c.facts, c.name, meter::TicList(), counts);
        c.enumerations = FrameEnumerations();
        c.enumerations["HandType"] =
            EnumText({VGK_ENUM(meter::HandType::Needle), VGK_ENUM(meter::HandType::Mark),
                      VGK_ENUM(meter::HandType::Arc)});
        all.push_back(std::move(c));
    }
    {
        using gauge::Gauge;
        ControlInfo c = Info<Gauge>("Gauge");
        c.library = &gauge::GaugeLibraryKind();
        c.presetFacts = {
            {"PanelID", {"PanelMin", "PanelMax", "PanelOrientation", "PanelDirection"}}};
        AddFrame<Gauge>(c.facts, c.name, false);
        const std::vector<std::pair<std::int32_t Gauge::*, QString>> counts = {
            {&Gauge::FontNum, "FontNum"}, {&Gauge::PanelNum, "PanelNum"},
            {&Gauge::BandNum, "BandNum"}, {&Gauge::PointerNum, "PointerNum"},
            {&Gauge::TicNum, "TicNum"}};
        AddList(c.facts, c.name, gauge::PanelList(), counts);
        AddList(c.facts, c.name, gauge::BandList(), counts);
        AddList(c.facts, c.name, gauge::PointerList(), counts);
        AddList(c.facts, c.name, gauge::TicList(), counts);
        c.enumerations = FrameEnumerations();
        using namespace gauge;
        c.enumerations["PanelOrientation"] = EnumText({VGK_ENUM(Horizontal), VGK_ENUM(Vertical)});
        c.enumerations["PanelDirection"] = EnumText({VGK_ENUM(Forward), VGK_ENUM(Backward)});
        c.enumerations["PointerType"] =
            EnumText({VGK_ENUM(PointerValueType), VGK_ENUM(PointerRangeType)});
        c.enumerations["BandShape"] = EnumText(
            {VGK_ENUM(BandNone), VGK_ENUM(BandRectangle), VGK_ENUM(BandEllipse),
             VGK_ENUM(BandRoundedRectangle), VGK_ENUM(BandTriangle), VGK_ENUM(BandThermometer)});
        const QString marks = EnumText(
            {VGK_ENUM(MarkNone), VGK_ENUM(MarkRectangle), VGK_ENUM(MarkCircle),
             VGK_ENUM(MarkTriangle), VGK_ENUM(MarkDiamond), VGK_ENUM(MarkTrapezoid),
             VGK_ENUM(MarkWedge), VGK_ENUM(MarkStar)});
        c.enumerations["TicLineShape"] = marks;
        c.enumerations["PointerShape"] =
            marks + QStringLiteral(" for a value pointer; ") + c.enumerations["BandShape"] +
            QStringLiteral(" for a range pointer");
        c.enumerations["PointerDigitalStyle"] = EnumText(
            {VGK_ENUM(DigitalNone), VGK_ENUM(DigitalFixed), VGK_ENUM(DigitalFloating)});
        all.push_back(std::move(c));
    }
    {
        using knob::Knob;
        ControlInfo c = Info<Knob>("Knob");
        c.library = &knob::KnobLibraryKind();
        c.presetFacts = {
            {"", {"Min", "Max", "ValuePerTurn", "StartAngle"}},
            {"TicID", {"TicMinNumber", "TicMaxNumber", "TicStartAngle", "TicSpanAngle"}}};
        AddFrame<Knob>(c.facts, c.name, false);
        const std::vector<std::pair<std::int32_t Knob::*, QString>> counts = {
            {&Knob::FontNum, "FontNum"}, {&Knob::AnnularNum, "AnnularNum"},
            {&Knob::TicNum, "TicNum"}};
        AddList(c.facts, c.name, knob::AnnularList(), counts);
        AddList(c.facts, c.name, knob::TicList(), counts);
        AddRows(c.facts, c.name, knob::KnobSettings(), QString(), counts, false);
        c.enumerations = FrameEnumerations();
        using namespace knob;
        c.enumerations["KnobShape"] = EnumText(
            {VGK_ENUM(BodyNone), VGK_ENUM(BodyRectangle), VGK_ENUM(BodyCircle),
             VGK_ENUM(BodyRoundedRectangle), VGK_ENUM(BodyGear12), VGK_ENUM(BodyGear24),
             VGK_ENUM(BodyGear36), VGK_ENUM(BodyGear72), VGK_ENUM(BodyGear144)});
        c.enumerations["RotorReflectionStyle"] = EnumText(
            {VGK_ENUM(ReflectionNone), VGK_ENUM(ReflectionOneSide), VGK_ENUM(ReflectionBothSides)});
        c.enumerations["Direction"] = EnumText({VGK_ENUM(Clockwise), VGK_ENUM(CounterClockwise)});
        c.enumerations["AnnularWidthMode"] = EnumText({VGK_ENUM(EdgeInside), VGK_ENUM(EdgeOutside)});
        all.push_back(std::move(c));
    }
    {
        using segdisplay::SegDisplay;
        ControlInfo c = Info<SegDisplay>("SegDisplay");
        c.library = &segdisplay::SegDisplayLibraryKind();
        c.presetFacts = {{"LEDClusterID", {"Mode"}}};
        AddFrame<SegDisplay>(c.facts, c.name, false);
        const std::vector<std::pair<std::int32_t SegDisplay::*, QString>> counts = {
            {&SegDisplay::FontNum, "FontNum"}};
        AddList(c.facts, c.name, segdisplay::ClusterList(), counts);
        c.enumerations = FrameEnumerations();
        all.push_back(std::move(c));
    }
    {
        using toggle::Toggle;
        ControlInfo c = Info<Toggle>("Toggle");
        c.library = &toggle::ToggleLibraryKind();
        c.framed = false;
        c.presetFacts = {{"", {"Library", "Value"}}};
        AddRows(c.facts, c.name, toggle::ToggleSettings(), QString(),
                std::vector<std::pair<std::int32_t Toggle::*, QString>>{}, false);
        AddRows(c.facts, c.name, toggle::UnsavedSettings(), QString(),
                std::vector<std::pair<std::int32_t Toggle::*, QString>>{}, false);
        all.push_back(std::move(c));
    }
    return all;
}

// ---- values -------------------------------------------------------------------------------------

QString TypeText(VarType t, const QString& typeName) {
    if (!typeName.isEmpty()) return typeName;
    switch (t) {
    case vbEmpty: return QStringLiteral("-");
    case vbInteger: return QStringLiteral("Integer");
    case vbLong: return QStringLiteral("Long");
    case vbSingle: return QStringLiteral("Single");
    case vbDouble: return QStringLiteral("Double");
    case vbDate: return QStringLiteral("Date");
    case vbString: return QStringLiteral("String");
    case vbObject: return QStringLiteral("Object");
    case vbBoolean: return QStringLiteral("Boolean");
    case vbVariant: return QStringLiteral("Variant");
    case vbByte: return QStringLiteral("Byte");
    default: return QStringLiteral("type %1").arg(int(t));
    }
}

bool IsColour(const QString& name) {
    return name.contains(QLatin1String("Color")) || name == QLatin1String("BorderLight") ||
           name == QLatin1String("BorderShadow");
}

QString DefaultText(const Variant& v, const QString& name) {
    switch (v.type()) {
    case vbEmpty: return QStringLiteral("Empty");
    case vbBoolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case vbString: return QStringLiteral("\"%1\"").arg(v.toString());
    case vbInteger:
    case vbLong:
    case vbByte:
        if (IsColour(name))
            return QStringLiteral("&H%1")
                .arg(QString::number(std::uint32_t(v.toLong()), 16).toUpper().rightJustified(8, QLatin1Char('0')));
        return QString::number(v.toLong());
    case vbSingle: return QString::number(double(v.toSingle()), 'g', 7);
    case vbDouble: return Num(v.toDouble());
    case vbObject:
        if (const auto font = v.toFont())
            return QStringLiteral("font \"%1\" %2").arg(font->get_Name(), Num(font->get_Size()));
        return v.isNothing() ? QStringLiteral("Nothing") : v.typeName();
    default: return v.typeName();
    }
}

// Message boxes while a value is tried are answered with OK and kept.
class Unattended : public UiServices {
public:
    QStringList shown;
    int messageBox(const QString& prompt, int, const QString&) override {
        shown << prompt;
        return vbOK;
    }
    bool chooseColor(const ColorDialogRequest&, std::uint32_t*) override { return false; }
    bool chooseFile(const FileDialogRequest&, QString*) override { return false; }
    bool chooseFont(const FontDialogRequest&, FontDialogResult*) override { return false; }
};

// A site that keeps the names the control reports as changed.
class RecordingSite : public ControlSite {
public:
    QStringList reports;
    std::optional<Variant> ambientProperty(std::int32_t) override { return std::nullopt; }
    bool canPropertyChange(const QString&) override { return true; }
    void propertyChanged(const QString& name) override { reports << name; }
    void requestRepaint() override {}
};

std::shared_ptr<UserControl> NewInstance(const ControlInfo& c, ControlSite* site = nullptr) {
    auto control = c.make();
    control->setSite(site);
    control->setExtent(200, 200);
    control->initNew();
    return control;
}

// A new control whose every list holds at least one item; with `quiet`, AutoRedraw off.
std::shared_ptr<UserControl> WithItems(const ControlInfo& c, bool quiet) {
    auto control = NewInstance(c);
    try {
        if (quiet) control->putProperty(QStringLiteral("AutoRedraw"), Variant(false));
        for (const ListFact& l : c.facts.lists)
            if (control->getProperty(l.count).toLong() < 1)
                control->putProperty(l.count, Variant(std::int32_t(1)));
    } catch (const AutomationError&) {
    }
    return control;
}

// Reads a property, or the error it raises.
QString Read(UserControl& c, const QString& name) {
    try {
        return DefaultText(c.getProperty(name), name);
    } catch (const AutomationError& e) {
        return QStringLiteral("error: %1").arg(e.description());
    }
}

void Select(UserControl& c, const QString& selector) {
    if (selector.isEmpty()) return;
    try {
        c.putProperty(selector, Variant(std::int32_t(0)));
    } catch (const AutomationError&) {
    }
}

bool IsNumeric(VarType t) {
    return t == vbInteger || t == vbLong || t == vbSingle || t == vbDouble || t == vbByte;
}

// What a put of v does to a property: ignored, taken, a changed value, an error, a message.
QString Try(UserControl& c, const QString& name, const Variant& v, Unattended& ui) {
    ui.shown.clear();
    const QString before = Read(c, name);
    Variant original;
    try {
        original = c.getProperty(name);
    } catch (const AutomationError&) {
    }
    QString outcome;
    try {
        c.putProperty(name, v);
        const QString after = Read(c, name);
        // Put back, so that each value is tried on the control as it was made.
        if (after != before) {
            const QStringList shown = ui.shown;
            try {
                c.putProperty(name, original);
            } catch (const AutomationError&) {
            }
            ui.shown = shown;
        }
        if (after == before)
            outcome = QStringLiteral("ignored");
        else if (after == DefaultText(v.changeType(c.dispatchTable().property(name)->type), name))
            outcome = QStringLiteral("taken");
        else
            outcome = QStringLiteral("becomes %1").arg(after);
    } catch (const AutomationError& e) {
        outcome = QStringLiteral("error %1 (%2)").arg(e.number()).arg(e.description());
    }
    if (!ui.shown.isEmpty())
        outcome += QStringLiteral(", shows \"%1\"").arg(ui.shown.join(QStringLiteral("\", \"")));
    return outcome;
}

QString Cell(QString s) {
    return s.replace(QLatin1Char('|'), QStringLiteral("\\|")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString ArgumentsText(const std::vector<DispParam>& params) {
    QStringList parts;
    for (const DispParam& p : params)
        parts << QStringLiteral("%1%2%3 As %4")
                     .arg(p.optional ? QStringLiteral("[Optional] ") : QString(),
                          p.byRef ? QStringLiteral("ByRef ") : QString(), p.name,
                          TypeText(p.type, QString()));
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral(", "));
}

QString Hex(std::int32_t id) {
    if (id < 0) return QString::number(id);
    return QStringLiteral("&H%1").arg(QString::number(std::uint32_t(id), 16).toUpper());
}

QString Reference(const ControlInfo& c, Unattended& ui, WordsInUse& words) {
    const ClassIdentity& id = *c.identity;
    const DispatchTable& table = *c.table;
    QString out;
    auto line = [&out](const QString& s = QString()) { out += s + QLatin1Char('\n'); };
    line(QStringLiteral("# %1 member reference").arg(c.name));
    line();
    line(QStringLiteral("Written by tools/reference (`vgk_reference`) from the control's member "
                        "table, events, item lists and property schemas; do not edit. After a "
                        "change of the control: `cmake --build build --target vgk_reference_docs`."));
    line();
    line(QStringLiteral("- ProgID `%1`, class id `%2`").arg(id.progId, GuidString(id.classId)));
    line(QStringLiteral("- type library `%1` %2.%3, default interface `%4`, events `%5`")
             .arg(id.typeLibName)
             .arg(id.typeLibMajor)
             .arg(id.typeLibMinor)
             .arg(id.defaultInterfaceName, id.eventInterfaceName));
    line(QStringLiteral("- %1 property pages").arg(id.propertyPages.size()));
    line();
    if (words.own.intro.isEmpty())
        words.missing << QStringLiteral("intro");
    else {
        line(QStringLiteral("## How it fits together"));
        line();
        line(words.own.intro);
        line();
    }

    if (!c.facts.lists.empty()) {
        line(QStringLiteral("## Item lists"));
        line();
        line(QStringLiteral("A per-item property acts on the item its selector (the Per item "
                            "column below) selects: put the selector first, then the property. "
                            "A selector outside 0 to count - 1 is ignored. Growing a list fills "
                            "the new items with the defaults below; shrinking keeps the first "
                            "items."));
        line();
        line(QStringLiteral("| Items | Count | Selector | Counts taken |"));
        line(QStringLiteral("|---|---|---|---|"));
        for (const ListFact& l : c.facts.lists)
            line(QStringLiteral("| %1 | `%2` | `%3` | %4 |").arg(l.item, l.count, l.selector, l.countRule));
        line();
    }

    line(QStringLiteral("## Methods"));
    line();
    line(QStringLiteral("| Method | What it does | Id | Arguments | Returns |"));
    line(QStringLiteral("|---|---|---|---|---|"));
    for (const DispEntry* m : table.methods())
        line(QStringLiteral("| `%1`%2 | %3 | %4 | %5 | %6 |")
                 .arg(m->name, m->impl ? QString() : QStringLiteral(" (not built)"),
                      Cell(words.of(Methods, m->name)), Hex(m->id), ArgumentsText(m->params),
                      TypeText(m->type, m->typeName) + ReturnNote(c.name, m->name)));
    line();

    line(QStringLiteral("## Events"));
    line();
    line(QStringLiteral("Every argument is passed by reference: a handler's write reaches the "
                        "control."));
    line();
    line(QStringLiteral("| Event | What it does | Id | Arguments |"));
    line(QStringLiteral("|---|---|---|---|"));
    for (const EventDesc& e : c.events) {
        std::vector<DispParam> params = e.params;
        for (DispParam& p : params)
            p.byRef = false;
        line(QStringLiteral("| `%1` | %2 | %3 | %4 |")
                 .arg(e.name, Cell(words.of(Events, e.name)), Hex(e.id), ArgumentsText(params)));
    }
    line();

    // Two new instances: the values both show are the defaults; one that differs is a run-time
    // value. Per-item values are read where every list holds an item (a new control may have
    // none, as of captions). Far values are tried on another such control.
    RecordingSite site;
    const auto first = NewInstance(c, &site);
    const auto second = NewInstance(c);
    const auto firstItems = WithItems(c, false);
    const auto secondItems = WithItems(c, false);
    const auto tried = WithItems(c, true);

    line(QStringLiteral("## Properties"));
    line();
    line(QStringLiteral(
        "Default: the value of a new control; for a per-item property its schema's default, "
        "which a bag without its key reads and a new item takes (where a new control's first "
        "item differs, that too). "
        "Taken: the values its setter accepts, where the schema states a rule; a value outside "
        "them is ignored without an error. 1e9 / -1e9: what a put of a value far outside any "
        "range did to a new control (ignored: the property kept its value)."));
    line();
    line(QStringLiteral("| Property | What it does | Id | Type | Access | Per item | Default | "
                        "Taken | 1e9 / -1e9 |"));
    line(QStringLiteral("|---|---|---|---|---|---|---|---|---|"));
    std::vector<DispPropertyInfo> properties = table.properties();
    std::stable_sort(properties.begin(), properties.end(), [](const auto& a, const auto& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (const DispPropertyInfo& p : properties) {
        const auto fact = c.facts.rows.find(p.name);
        const RowFact row = fact != c.facts.rows.end() ? fact->second : RowFact{};
        const DispEntry* get = table.find(p.id, DispKind::PropertyGet);
        const bool built = (get && get->impl) ||
                           [&] {
                               const DispEntry* put = table.find(p.id, DispKind::PropertyPut);
                               return put && put->impl;
                           }();
        QString access = p.canGet ? QStringLiteral("get") : QString();
        if (p.canPut) access += access.isEmpty() ? QStringLiteral("put") : QStringLiteral("/put");
        if (p.canPutRef) access += access.isEmpty() ? QStringLiteral("putref") : QStringLiteral("/putref");
        if (p.putValueInOut) access += QStringLiteral(" (in/out)");
        if (!built) access += QStringLiteral(" (not built)");
        if (p.canGet && built) {
            // A getter that reports a change calls a change handler from inside the read.
            site.reports.clear();
            Read(*first, p.name);
            if (site.reports.contains(p.name)) access += QStringLiteral(" (a get reports it changed)");
        }

        QString def = row.def;
        // A list may make the items of a new control otherwise (the Meter sizes its first panel
        // to the control): both are shown.
        if (!def.isEmpty() && p.canGet && built) {
            Select(*firstItems, row.selector);
            const QString live = Read(*firstItems, p.name);
            if (live != def) def += QStringLiteral("; item 0 of a new control: %1").arg(live);
        }
        if (def.isEmpty() && p.canGet && built) {
            UserControl& a = row.selector.isEmpty() ? *first : *firstItems;
            UserControl& b = row.selector.isEmpty() ? *second : *secondItems;
            Select(a, row.selector);
            Select(b, row.selector);
            const QString va = Read(a, p.name), vb = Read(b, p.name);
            def = va == vb ? va : QStringLiteral("run-time value");
        }
        QString taken = row.rule;
        if (const auto e = c.enumerations.find(p.name); e != c.enumerations.end())
            taken = taken.isEmpty() ? e->second : e->second + QStringLiteral(" (") + taken + QLatin1Char(')');

        QString far = QStringLiteral("-");
        if (built && p.canGet && p.canPutRef && !p.canPut) {
            // An object put again by reference: only a put that shows something says anything.
            Select(*tried, row.selector);
            ui.shown.clear();
            try {
                tried->putRefProperty(p.name, tried->getProperty(p.name));
            } catch (const AutomationError&) {
            }
            if (!ui.shown.isEmpty())
                far = QStringLiteral("any put shows \"%1\"").arg(ui.shown.join(QStringLiteral("\", \"")));
        }
        if (built && p.canGet && p.canPut && !p.canPutRef) {
            Select(*tried, row.selector);
            if (IsNumeric(p.type) && def != QLatin1String("run-time value")) {
                const QString high = Try(*tried, p.name, Variant(1e9), ui);
                const QString low = Try(*tried, p.name, Variant(-1e9), ui);
                far = high == low ? high : high + QStringLiteral(" / ") + low;
            } else {
                // The value it holds, put again: only a put that shows something says anything.
                ui.shown.clear();
                try {
                    tried->putProperty(p.name, tried->getProperty(p.name));
                } catch (const AutomationError&) {
                }
                if (!ui.shown.isEmpty())
                    far = QStringLiteral("any put shows \"%1\"").arg(ui.shown.join(QStringLiteral("\", \"")));
            }
        }
        line(QStringLiteral("| `%1` | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |")
                 .arg(p.name, Cell(words.of(Properties, p.name)), Hex(p.id),
                      TypeText(p.type, p.typeName), access,
                      row.selector.isEmpty() ? QStringLiteral("-") : QStringLiteral("`%1`").arg(row.selector),
                      Cell(def.isEmpty() ? QStringLiteral("-") : def),
                      Cell(taken.isEmpty() ? QStringLiteral("-") : taken), Cell(far)));
    }
    return out;
}

// ---- the gallery of presets
// ----------------------------------------------------------------------

// The size each preset is pictured at, in pixels (the size its design has on its Showcase form):
// text/presets.txt, "frmMeterDemo1/Meter1: 176 x 175" a line. A preset without a line is pictured
// at 200 x 200.
std::map<QString, QSize> ReadSizes(const QString& path, QStringList& faults) {
    std::map<QString, QSize> sizes;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        faults << QStringLiteral("%1: cannot be read").arg(path);
        return sizes;
    }
    int n = 0;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++n;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
        const QStringList wh = line.mid(colon + 1).split(QLatin1Char('x'));
        bool okW = false, okH = false;
        const int w = wh.size() == 2 ? wh[0].trimmed().toInt(&okW) : 0;
        const int h = wh.size() == 2 ? wh[1].trimmed().toInt(&okH) : 0;
        if (colon <= 0 || !okW || !okH || w < 16 || h < 16 || w > 2000 || h > 2000) {
            faults << QStringLiteral("%1:%2: expected \"description: W x H\"").arg(path).arg(n);
            continue;
        }
        sizes[line.left(colon).trimmed()] = QSize(w, h);
    }
    return sizes;
}

// A preset's picture file, from its description ("frmMeterDemo1/Meter1" gives
// "frmMeterDemo1_Meter1.png"): letters, digits, '-' and '_' only.
QString PictureName(const QString& description) {
    QString name;
    for (const QChar ch : description)
        name += (ch.isLetterOrNumber() && ch.unicode() < 128) || ch == QLatin1Char('-')
                    ? ch
                    : QLatin1Char('_');
    return name + QStringLiteral(".png");
}

// What the gallery says of a control after a preset: its lists' counts and a few values.
QString PresetFacts(const ControlInfo& c, UserControl& control) {
    QStringList parts;
    const auto read = [&](const QString& name) { return Read(control, name); };
    for (const ListFact& l : c.facts.lists)
        if (l.count != QLatin1String("FontNum"))
            parts << QStringLiteral("%1 %2").arg(l.count, read(l.count));
    for (const auto& [selector, names] : c.presetFacts) {
        if (selector.isEmpty()) {
            for (const QString& name : names)
                parts << QStringLiteral("%1 %2").arg(name, read(name));
            continue;
        }
        const ListFact* list = nullptr;
        for (const ListFact& l : c.facts.lists)
            if (l.selector == selector) list = &l;
        const std::int32_t count =
            list ? std::clamp(control.getProperty(list->count).toLong(), 0, 100) : 0;
        for (std::int32_t i = 0; i < count; ++i) {
            control.putProperty(selector, Variant(i));
            QStringList values;
            for (const QString& name : names)
                values << QStringLiteral("%1 %2").arg(name, read(name));
            parts << QStringLiteral("%1 %2: %3")
                         .arg(list->item)
                         .arg(i)
                         .arg(values.join(QStringLiteral(", ")));
        }
    }
    return parts.join(QStringLiteral("; "));
}

// Applies every preset of the control's shipped style library (in `libraries`) to a new control
// of its size, draws it headless and returns the gallery page; the pictures are written into
// dir/<Control>/ (with `write`) or their file names checked against the presets, and each
// preset's description is added to `described`.
QString Gallery(const ControlInfo& c, const QString& libraries,
                const std::map<QString, QSize>& sizes, const QDir& dir, bool write,
                std::set<QString>& described, QStringList& faults) {
    const QString file = QDir(libraries).filePath(c.library->fileName);
    const LibraryContents contents = ReadLibrary(file, *c.library);
    if (contents.status != LibraryStatus::Ok) {
        faults << QStringLiteral("%1: not a readable style library").arg(file);
        return {};
    }
    QString out;
    auto line = [&out](const QString& s = QString()) { out += s + QLatin1Char('\n'); };
    line(QStringLiteral("# %1 presets").arg(c.name));
    line();
    line(QStringLiteral(
             "Written by tools/reference (`vgk_reference`): each preset of the shipped style "
             "library `%1`, applied with `LoadFromLibrary` to a new control of the size its "
             "design has in the Showcase and drawn headless (without data, with the clock at "
             "10:08:30). A picture file that a Showcase form puts in at run time (a background, "
             "a hand, a knob's body) is no part of a preset and is not drawn here. "
             "The facts are read from the control afterwards. Members: [%2.md](../%2.md).")
             .arg(c.library->fileName, c.name));
    line();
    line(QStringLiteral("| Preset | Picture | Size | What the control holds after it |"));
    line(QStringLiteral("|---|---|---|---|"));
    QDir pictures(dir.filePath(c.name));
    if (write) pictures.mkpath(QStringLiteral("."));
    QStringList expected;
    for (const LibraryEntryBytes& entry : contents.entries) {
        const QString name = PictureName(entry.description);
        if (expected.contains(name)) {
            faults << QStringLiteral("%1: two presets picture as %2").arg(c.name, name);
            continue;
        }
        expected << name;
        described.insert(entry.description);
        const auto sized = sizes.find(entry.description);
        const QSize size = sized != sizes.end() ? sized->second : QSize(200, 200);
        ControlWidget host;
        host.resize(size);
        QString why;
        QString facts;
        if (!host.setControl(c.make(), nullptr, &why)) {
            faults << QStringLiteral("%1: %2").arg(entry.description, why);
            continue;
        }
        try {
            Variant args[] = {Variant(entry.description)};
            const std::int32_t code =
                host.control()
                    ->invokeByName(QStringLiteral("LoadFromLibrary"), DispKind::Method, args)
                    .toLong();
            if (code != 1)
                faults << QStringLiteral("%1: LoadFromLibrary gave %2")
                              .arg(entry.description)
                              .arg(code);
            if (write && !host.grab().toImage().save(pictures.filePath(name), "PNG"))
                faults << QStringLiteral("cannot write %1").arg(pictures.filePath(name));
            facts = PresetFacts(c, *host.control());
        } catch (const AutomationError& e) {
            faults << QStringLiteral("%1: %2").arg(entry.description, e.description());
        }
        line(QStringLiteral("| `%1` | ![%1](%2/%3) | %4 x %5 | %6 |")
                 .arg(entry.description, c.name, name)
                 .arg(size.width())
                 .arg(size.height())
                 .arg(Cell(facts)));
    }
    // Every picture is a preset's, every preset has its picture.
    const QStringList present = pictures.entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& p : present)
        if (!expected.contains(p)) {
            if (write)
                QFile::remove(pictures.filePath(p));
            else
                faults << QStringLiteral("%1: a picture of no preset").arg(pictures.filePath(p));
        }
    if (!write)
        for (const QString& e : expected)
            if (!present.contains(e))
                faults
                    << QStringLiteral("%1: a preset without its picture").arg(pictures.filePath(e));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 5 ||
        (args[1] != QLatin1String("--write") && args[1] != QLatin1String("--check")) ||
        args[3] != QLatin1String("--libraries")) {
        std::fprintf(stderr, "usage: vgk_reference --write|--check DIR --libraries FOLDER\n");
        return 2;
    }
    const bool write = args[1] == QLatin1String("--write");
    const QDir dir(args[2]);
    const QString libraries = args[4];
    const QDir text(QStringLiteral(VGK_REFERENCE_TEXT));
    Unattended ui;
    SetUiServices(&ui);
    SetLibraryFolder(libraries);
    // The gallery's clocks and blinking at one moment, so that a picture changes only with its
    // control.
    SetClockSource([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 8, 30)); });
    SetTickSource([] { return std::uint32_t(0); });
    QStringList faults;
    // Writes a file, or says that the committed one differs.
    const auto put = [&](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (write) {
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(bytes) != bytes.size())
                faults << QStringLiteral("cannot write %1").arg(path);
        } else if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) {
            faults << QStringLiteral("%1 differs from what the controls declare; rewrite it with "
                                     "`cmake --build <build> --target vgk_reference_docs` and "
                                     "commit it")
                          .arg(path);
        }
    };
    {
        Words glossary = ReadWords(text.filePath(QStringLiteral("Frame.txt")));
        faults << glossary.faults;
        std::set<QString> glossaryUsed[3];
        const std::map<QString, QSize> sizes =
            ReadSizes(text.filePath(QStringLiteral("presets.txt")), faults);
        std::set<QString> described; // every shipped preset
        std::vector<ControlInfo> controls = Controls();
        for (const ControlInfo& c : controls) {
            if (!c.facts.missingNotes.isEmpty())
                faults << QStringLiteral("no words for the custom rules of %1")
                              .arg(c.facts.missingNotes.join(QStringLiteral(", ")));
            WordsInUse words;
            words.own = ReadWords(text.filePath(c.name + QStringLiteral(".txt")));
            faults << words.own.faults;
            if (c.framed) {
                words.glossary = &glossary;
                words.glossaryUsed = glossaryUsed;
            }
            const QByteArray page = Reference(c, ui, words).toUtf8();
            if (!words.missing.isEmpty())
                faults << QStringLiteral("%1: no words for %2")
                              .arg(c.name, words.missing.join(QStringLiteral(", ")));
            if (const QStringList unused = words.unused(); !unused.isEmpty())
                faults << QStringLiteral("%1.txt: words for what the control lacks: %2")
                              .arg(c.name, unused.join(QStringLiteral(", ")));
            put(dir.filePath(c.name + QStringLiteral(".md")), page);
            const QDir presets(dir.filePath(QStringLiteral("presets")));
            if (write) presets.mkpath(QStringLiteral("."));
            put(presets.filePath(c.name + QStringLiteral(".md")),
                Gallery(c, libraries, sizes, presets, write, described, faults).toUtf8());
        }
        for (int s = 0; s < 3; ++s)
            for (const auto& [name, words] : glossary.sections[s])
                if (!glossaryUsed[s].count(name))
                    faults << QStringLiteral(
                                  "Frame.txt: words for what no framed control has: %1 %2")
                                  .arg(QLatin1String(SectionNames[s]), name);
        for (const auto& [description, size] : sizes)
            if (!described.count(description))
                faults << QStringLiteral("presets.txt: a size for no preset: %1").arg(description);
    }
    SetUiServices(nullptr);
    for (const QString& f : faults)
        std::fprintf(stderr, "vgk_reference: %s\n", qUtf8Printable(f));
    return faults.isEmpty() ? 0 : 1;
}
