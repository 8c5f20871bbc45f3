// A control built on FramedControl with nothing but what a new control writes: its event ids, one
// frame default of its own, its redraw, its style library, its element font indexes and a member
// table that declares the frame members under its own ids.
#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"
#include "platform/automation/stdfont.h"
#include "shared/frame_binding.h"
#include "shared/framed_control.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace vgk {
namespace {

// The double's own event ids: neither contiguous nor in the order of any other control.
enum DoubleEventId : std::int32_t {
    // EvSpin is the only one of these ids not mapped in StandardEvents; it is declared in
    // eventTable alone.
    EvMouseUp = 2,
    EvClick = 3,
    EvSpin = 4,
    EvKeyDown = 6,
    EvMouseDown = 7,
    EvDblClick = 9,
    EvKeyPress = 11,
    EvMouseMove = 12,
    EvKeyUp = 14,
    EvResize = 20,
};

// Property n of kSlots has id IdBase + n: BorderWidth, at index 8, gets 0x1008.
constexpr std::int32_t IdBase = 0x1000;

// FramedControl calls the members below by name: the tests show setters reaching RedrawAll,
// LibraryDescription reaching LoadFromLibrary, and a shrinking font list reaching VisitFontRefs.
class DoubleControl : public FramedControl<DoubleControl> {
public:
    // Maps each standard event to this control's own id; the Raise methods fire under these ids,
    // as the events test checks.
    static constexpr StandardEventIds StandardEvents{
        .Resize = EvResize,
        .Click = EvClick,
        .DblClick = EvDblClick,
        .KeyDown = EvKeyDown,
        .KeyPress = EvKeyPress,
        .KeyUp = EvKeyUp,
        .MouseDown = EvMouseDown,
        .MouseMove = EvMouseMove,
        .MouseUp = EvMouseUp,
    };
    // The one default this control changes: the standard BorderMode 0 becomes 2.
    static void OverrideFrameDefaults(FrameAppearance& f) { f.BorderMode = 2; }

    static const DispatchTable& Table();
    const DispatchTable& dispatchTable() const override { return Table(); }
    std::vector<EventDesc> eventTable() const override {
        // Spin and Resize are declared here, then the entries StandardInputEvents builds from
        // StandardEvents are appended.
        std::vector<EventDesc> events{{EvSpin, QStringLiteral("Spin"), {}},
                                      {EvResize, QStringLiteral("Resize"), {}}};
        for (EventDesc& e : StandardInputEvents(StandardEvents))
            events.push_back(std::move(e));
        return events;
    }

    void InitProperties() override {
        // The frame defaults first, then a one-entry font list from the control's font with
        // FontNum 1 to match.
        InitFrameDefaults();
        Fonts.assign(1, UserControl::get_Font());
        FontNum = 1;
    }

    // Only counts; with AutoRedraw off the count stays put, so that check is made before this is
    // called.
    void RedrawAll() { ++Redraws; }
    std::int32_t LoadFromLibrary(const QString& description) {
        LibraryCalls << description;
        return 0;
    }
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
        // The captions' font indexes first, then DigitFontID, so shrinking FontNum resets the
        // digit font too.
        VisitCaptionFontRefs(visit);
        visit(DigitFontID);
    }

    std::int32_t DigitFontID = 0;
    int Redraws = 0;
    QStringList LibraryCalls;
};

struct Slot {
    const char* name;
    VarType type;
    DispKind set; // PropertyGet alone: read only
};

// Short names for the three kinds of setter a slot can have.
constexpr DispKind Put = DispKind::PropertyPut, Ref = DispKind::PropertyPutRef,
                   ReadOnly = DispKind::PropertyGet;

// The frame members as a control declares them; property n has the id IdBase + n.
constexpr Slot kSlots[] = {
    {"AutoRedraw", vbBoolean, Put},
    {"BackColor", vbLong, Put},
    {"Enabled", vbBoolean, Put},
    {"MouseIcon", vbObject, Ref},
    {"MousePointer", vbLong, Put},
    {"BorderGradientMode", vbLong, Put},
    {"BorderShape", vbLong, Put},
    {"BorderMode", vbLong, Put},
    {"BorderWidth", vbLong, Put},
    {"BorderColor", vbLong, Put},
    {"BorderLight", vbLong, Put},
    {"BorderShadow", vbLong, Put},
    {"OutLineStyle", vbLong, Put},
    {"InLineStyle", vbLong, Put},
    {"OutLineWidth", vbLong, Put},
    {"InLineWidth", vbLong, Put},
    {"BackTransparent", vbBoolean, Put},
    {"GraphicSmooth", vbLong, Put},
    {"Effect", vbLong, Put},
    {"BackPictureFile", vbString, Put},
    {"BackFillStartColor", vbLong, Put},
    {"BackFillEndColor", vbLong, Put},
    {"BackGradientMode", vbLong, Put},
    {"BackPicture", vbObject, Ref},
    {"LibraryDescription", vbString, Put},
    {"hWnd", vbLong, ReadOnly},
    {"hDC", vbLong, ReadOnly},
    {"Image", vbObject, ReadOnly},
    {"FontNum", vbLong, Put},
    {"FontID", vbLong, Put},
    {"Font", vbObject, Ref},
    {"CaptionNum", vbLong, Put},
    {"CaptionID", vbLong, Put},
    {"CaptionText", vbString, Put},
    {"CaptionColor", vbLong, Put},
    {"CaptionFontID", vbLong, Put},
    {"CaptionX", vbDouble, Put},
    {"CaptionY", vbDouble, Put},
    {"CaptionAngle", vbDouble, Put},
    {"CaptionAlignMode", vbLong, Put},
    {"CaptionWidth", vbLong, Put},
    {"CaptionHeight", vbLong, Put},
    {"CaptionStyle", vbLong, Put},
    {"CaptionShadowWidth", vbLong, Put},
    {"CaptionBackFillStartColor", vbLong, Put},
    {"CaptionBackFillEndColor", vbLong, Put},
    {"CaptionBackGradientMode", vbLong, Put},
    {"CaptionBackShadowWidth", vbLong, Put},
    {"CaptionBorderWidth", vbLong, Put},
    {"CaptionBorderColor", vbLong, Put},
    {"CaptionBorderStyle", vbLong, Put},
};

// A linear search of kSlots; an unknown name records a test failure and returns 0 so the test
// carries on.
std::int32_t IdOf(const char* name) {
    for (std::size_t n = 0; n < std::size(kSlots); ++n)
        if (QLatin1String(kSlots[n].name) == QLatin1String(name)) return IdBase + std::int32_t(n);
    ADD_FAILURE() << name;
    return 0;
}

const DispatchTable& DoubleControl::Table() {
    // Built once on the first call, as a function-local static.
    static const DispatchTable table = [] {
        DispatchTable t;
        DispatchBuilder<DoubleControl> b(t);
        for (std::size_t n = 0; n < std::size(kSlots); ++n) {
            const Slot& s = kSlots[n];
            const std::int32_t id = IdBase + std::int32_t(n);
            const QString name = QString::fromLatin1(s.name);
            // Each slot gets a getter; every slot that is not read only also gets a setter of its
            // own kind under the same id.
            b.declare(id, name, DispKind::PropertyGet, s.type, {}, s.set == ReadOnly);
            if (s.set != ReadOnly) b.declare(id, name, s.set, s.type);
        }
        // The frame members are bound after every slot is declared.
        BindFrameProperties(b);
        return t;
    }();
    return table;
}

class FramedDouble : public ::testing::Test {
protected:
    void SetUp() override {
        c = NewControl<DoubleControl>();
        c->setSite(&site);
        // The site is attached before initNew; Redraws and the site are cleared after it, so each
        // test counts only its own calls.
        c->initNew();
        c->Redraws = 0;
        site.clear();
    }
    void TearDown() override {
        // The site is detached before the control is released.
        c->setSite(nullptr);
        c.reset();
    }
    // Both go through invoke by numeric id, not by name; PutById passes its value as the single
    // argument.
    Variant GetById(std::int32_t id) { return c->invoke(id, DispKind::PropertyGet); }
    void PutById(std::int32_t id, Variant v) {
        Variant args[] = {std::move(v)};
        c->invoke(id, DispKind::PropertyPut, args);
    }

    test::RecordingSite site;
    test::ScriptedUi ui;
    std::shared_ptr<DoubleControl> c;
};

TEST_F(FramedDouble, EveryFrameMemberIsBoundByNameAndById) {
    for (std::size_t n = 0; n < std::size(kSlots); ++n) {
        const QString name = QString::fromLatin1(kSlots[n].name);
        const DispEntry* e = DoubleControl::Table().findByName(name, DispKind::PropertyGet);
        ASSERT_NE(e, nullptr) << kSlots[n].name;
        EXPECT_EQ(e->id, IdBase + std::int32_t(n)) << kSlots[n].name;
        // Every slot is readable by name and by id, read-only ones included.
        EXPECT_NO_THROW(c->getProperty(name)) << kSlots[n].name;
        EXPECT_NO_THROW(GetById(IdBase + std::int32_t(n))) << kSlots[n].name;
    }

    // A value put by name reads back by id and lands in the member, and the other way round.
    struct Case {
        const char* name;
        Variant value;
        std::function<Variant(const DoubleControl&)> member;
    };
    // Two captions are made first so that CaptionID 1 selects Captions[1]; the cases are ordered
    // so CaptionID is set before CaptionX and CaptionText, which therefore land in Captions[1].
    c->putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(2)));
    const Case cases[] = {
        {"BorderWidth", Variant(std::int32_t(7)),
         [](const DoubleControl& d) { return Variant(d.Frame.BorderWidth); }},
        {"BackTransparent", Variant::fromBoolean(VariantTrue),
         [](const DoubleControl& d) { return Variant::fromBoolean(d.Frame.BackTransparent); }},
        {"BackFillEndColor", Variant(std::int32_t(0x11223344)),
         [](const DoubleControl& d) { return Variant(d.Frame.BackFillEndColor); }},
        {"CaptionID", Variant(std::int32_t(1)),
         [](const DoubleControl& d) { return Variant(d.CaptionID); }},
        {"CaptionX", Variant(0.25),
         [](const DoubleControl& d) { return Variant(d.Captions[1].X); }},
        {"CaptionText", Variant(QStringLiteral("rpm")),
         [](const DoubleControl& d) { return Variant(d.Captions[1].Text); }},
        {"FontNum", Variant(std::int32_t(3)),
         [](const DoubleControl& d) { return Variant(d.FontNum); }},
    };
    for (const Case& k : cases) {
        c->putProperty(QString::fromLatin1(k.name), k.value);
        EXPECT_EQ(GetById(IdOf(k.name)), k.value) << k.name;
        EXPECT_EQ(k.member(*c), k.value) << k.name;
    }
    // The other direction: a put by id lands in the member and reads back by name.
    PutById(IdOf("OutLineWidth"), Variant(std::int32_t(3)));
    EXPECT_EQ(c->Frame.OutLineWidth, 3);
    EXPECT_EQ(c->getProperty(QStringLiteral("OutLineWidth")).toLong(), 3);
    EXPECT_EQ(GetById(IdOf("hWnd")).toLong(), std::int32_t(c->hWnd()));
}

TEST_F(FramedDouble, DefaultsAreTheStandardSetWithTheControlsOverride) {
    FrameAppearance expected = StandardFrameDefaults();
    expected.BorderMode = 2;
    const FrameAppearance d = DoubleControl::FrameDefaults();
    const FrameAppearance& f = c->Frame;
    // Both the static defaults and the member after initNew are checked against the standard set
    // with BorderMode 2.
    for (const FrameAppearance* a : {&d, &f}) {
        EXPECT_EQ(a->BackTransparent, expected.BackTransparent);
        EXPECT_EQ(a->BackFillStartColor, expected.BackFillStartColor);
        EXPECT_EQ(a->BackFillEndColor, expected.BackFillEndColor);
        EXPECT_EQ(a->BackGradientMode, expected.BackGradientMode);
        EXPECT_EQ(a->AutoRedraw, VariantTrue);
        EXPECT_EQ(a->BorderColor, expected.BorderColor);
        EXPECT_EQ(a->BorderLight, expected.BorderLight);
        EXPECT_EQ(a->BorderShadow, expected.BorderShadow);
        EXPECT_EQ(a->BorderWidth, expected.BorderWidth);
        EXPECT_EQ(a->InLineStyle, expected.InLineStyle);
        EXPECT_EQ(a->InLineWidth, expected.InLineWidth);
        EXPECT_EQ(a->OutLineStyle, expected.OutLineStyle);
        EXPECT_EQ(a->OutLineWidth, expected.OutLineWidth);
        EXPECT_EQ(a->BorderGradientMode, expected.BorderGradientMode);
        EXPECT_EQ(a->BorderShape, expected.BorderShape);
        EXPECT_EQ(a->BorderMode, 2);
        EXPECT_EQ(a->GraphicSmooth, expected.GraphicSmooth);
        EXPECT_EQ(a->Effect, expected.Effect);
        EXPECT_TRUE(a->BackPictureFile.isEmpty());
    }
    EXPECT_EQ(StandardFrameDefaults().BorderMode, 0);
    EXPECT_EQ(c->get_BackColor(), StandardBackColor);
}

TEST_F(FramedDouble, ASetterRedrawsTheControlAndReports) {
    c->putProperty(QStringLiteral("BorderShape"), Variant(std::int32_t(1)));
    EXPECT_EQ(c->Redraws, 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("BorderShape")});

    // 3 is outside BorderShape's 0 to 2: the stored 1 stays and no redraw happens.
    c->putProperty(QStringLiteral("BorderShape"), Variant(std::int32_t(3))); // out of range
    EXPECT_EQ(c->Frame.BorderShape, 1);
    EXPECT_EQ(c->Redraws, 1);

    c->put_AutoRedraw(VariantFalse);
    // With AutoRedraw off, CaptionNum is still reported but not redrawn.
    c->putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(1)));
    EXPECT_EQ(c->Redraws, 1);
    EXPECT_EQ(site.changes().last(), QStringLiteral("CaptionNum"));

    // The library entry goes to the control's own LoadFromLibrary.
    c->putProperty(QStringLiteral("LibraryDescription"), Variant(QStringLiteral("dark")));
    EXPECT_EQ(c->LibraryCalls, QStringList{QStringLiteral("dark")});

    // Shrinking the font list resets FontID and the control's own element indexes.
    c->put_FontNum(4);
    c->put_FontID(3);
    c->DigitFontID = 2;
    c->Captions[0].FontID = 3;
    // Down to 2 fonts, valid indexes are 0 and 1: FontID 3, the caption's 3 and DigitFontID 2 are
    // all set back to 0.
    c->putProperty(QStringLiteral("FontNum"), Variant(std::int32_t(2)));
    EXPECT_EQ(c->FontID, 0);
    EXPECT_EQ(c->Captions[0].FontID, 0);
    EXPECT_EQ(c->DigitFontID, 0);
}

TEST_F(FramedDouble, StandardEventsCarryTheControlsIdsAndWriteArgumentsBack) {
    struct Seen {
        std::int32_t id;
        QString name;
    };
    std::vector<Seen> seen;
    // The handler records each event and writes through its arguments: KeyDown sets the key to 0,
    // KeyPress the ascii to 66, MouseUp the shift to 4 and the y to 9.5.
    c->advise([&](std::int32_t id, const QString& name, std::span<Variant*> args) {
        seen.push_back({id, name});
        if (name == QLatin1String("KeyDown")) *args[0] = Variant(std::int16_t(0));
        if (name == QLatin1String("KeyPress")) *args[0] = Variant(std::int16_t(66));
        if (name == QLatin1String("MouseUp")) {
            *args[1] = Variant(std::int16_t(4));
            *args[3] = Variant(9.5f);
        }
    });
    // The Raise methods take these variables by reference, so values the handler writes come back
    // in them.
    std::int16_t key = 65, shift = 1, ascii = 97, button = 1;
    float x = 1, y = 2;
    c->RaiseResize();
    c->RaiseClick();
    c->RaiseDblClick();
    c->RaiseKeyDown(key, shift);
    c->RaiseKeyPress(ascii);
    c->RaiseKeyUp(key, shift);
    c->RaiseMouseDown(button, shift, x, y);
    c->RaiseMouseMove(button, shift, x, y);
    c->RaiseMouseUp(button, shift, x, y);

    // The events arrive in the order they were raised, each under the control's own id.
    const std::vector<std::pair<std::int32_t, const char*>> expected = {
        {EvResize, "Resize"},       {EvClick, "Click"},         {EvDblClick, "DblClick"},
        {EvKeyDown, "KeyDown"},     {EvKeyPress, "KeyPress"},   {EvKeyUp, "KeyUp"},
        {EvMouseDown, "MouseDown"}, {EvMouseMove, "MouseMove"}, {EvMouseUp, "MouseUp"}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].id, expected[i].first) << expected[i].second;
        EXPECT_EQ(seen[i].name, QLatin1String(expected[i].second));
    }
    // KeyDown's 0 reached key; MouseUp, raised last, left shift at 4 and y at 9.5, while x and
    // button, never written, keep their values.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ascii, 66);
    EXPECT_EQ(shift, 4);
    EXPECT_EQ(y, 9.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(button, 1);
}

} // namespace
} // namespace vgk
