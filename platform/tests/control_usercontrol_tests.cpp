// UserControl: the life-cycle order, the persistent surface, the reports to the container, the
// ambient values, and calls by id and by name with events on the control object.
#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/constants.h"
#include "platform/control/property_bag.h"
#include "platform/control/user_control.h"
#include "platform/runtime/olecolor.h"
#include "platform/surface/surface.h"

#include "tests/support/probes.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

using namespace vgk;

namespace {

// A control that logs its handlers and reports its Value through the container.
class Probe : public UserControl {
public:
    // The base gets a 40 x 30 extent, which the tests see as the first ScaleWidth, ScaleHeight and
    // image size, and as "Resize 40x30" when a saved instance loads without setExtent.
    Probe() : UserControl(40, 30) {}
    // With failInitialize set, Initialize raises object error 1, which the life-cycle test expects
    // to reach the caller of NewControl as ObjectErrorBase + 1.
    explicit Probe(bool failInitialize) : UserControl(40, 30), failInitialize_(failInitialize) {}

    // The table is built once, on the first call, and shared by every Probe; the dispatch test
    // reaches its entries by id and also by the names "VALUE" and "bump", so names match in any
    // case.
    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table = [] {
            DispatchTable t;
            DispatchBuilder<Probe> b(t);
            b.property(0x68030000, QStringLiteral("Value"), &Probe::get_Value, &Probe::put_Value);
            b.propertyGet(DISPID_HWND, QStringLiteral("hWnd"), &Probe::get_hWnd);
            // Bump adds its one Long argument through put_Value, so the container's veto, the
            // change report and the Changed event all apply; it returns the value read after the
            // event, which a handler may have rewritten.
            b.method(0x60030000, "Bump", {{"nBy", vbLong}}, vbLong, [](Probe& p, DispCall& c) {
                p.put_Value(p.get_Value() + c.lng(0));
                return Variant(p.get_Value());
            });
            return t;
        }();
        return table;
    }
    // Event 1 carries the new Value; the dispatch test shows a handler's write to this argument
    // ending up in value.
    std::vector<EventDesc> eventTable() const override {
        return {{1, "Changed", {{"nValue", vbLong, true}}}};
    }

    std::int32_t get_Value() const { return value; }
    void put_Value(std::int32_t v) {
        // The container is asked first; a refusal leaves value as it was and sends neither the
        // change report nor the event.
        if (!CanPropertyChange("Value")) return;
        value = v;
        PropertyChanged("Value");
        RaiseEventById(events(), 1, value); // a handler may change it
    }
    // The window handle is cut to 32 bits so that the Long property hWnd can return it.
    std::int32_t get_hWnd() const { return std::int32_t(hWnd()); }

    // This runs inside NewControl, before any site is set, so the log already holds "Initialize"
    // when the tests first look at it.
    void Initialize() override {
        log << "Initialize";
        if (failInitialize_) RaiseObjectError(1, "no");
    }
    void InitProperties() override { log << "InitProperties"; }
    void ReadProperties(PropertyBag& bag) override {
        log << "ReadProperties";
        // A bag without Value gives the default 0.
        value = bag.ReadProperty("Value", 0).toLong();
    }
    void WriteProperties(PropertyBag& bag) override {
        log << "WriteProperties";
        bag.WriteProperty("Value", value, 0);
    }
    // The log keeps the scale size, so tests can tell which extent a Resize saw.
    void Resize() override {
        log << QStringLiteral("Resize %1x%2").arg(ScaleWidth()).arg(ScaleHeight());
    }
    void Terminate() override {
        log << "Terminate";
        // The counter is reached through the pointer, so the test can read it after the control is
        // gone.
        if (terminations) ++*terminations;
    }

    QStringList log;
    std::int32_t value = 0;
    // This pointer is not owned; the counter it points to must outlive the control.
    int* terminations = nullptr;

private:
    bool failInitialize_ = false;
};

// Swaps the low and high bytes of a COLORREF-style value and sets full alpha; for example, red
// 0x0000FF becomes 0xFF0000 | 0 | 0 plus 0xFF000000, which is 0xFFFF0000.
ArgbColor Opaque(std::uint32_t bgr) {
    return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// Returns the number of the AutomationError that f throws, or 0 if f returns normally; any other
// exception goes on to the caller.
int ErrorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(UserControlLife, NewInstanceRunsInitializeInitPropertiesResize) {
    test::RecordingSite site;
    auto c = NewControl<Probe>();
    EXPECT_EQ(c->log, QStringList{"Initialize"});
    c->setSite(&site);
    c->setExtent(100, 50); // not live yet: no Resize
    EXPECT_EQ(c->log, QStringList{"Initialize"});
    // initNew makes the control live, runs InitProperties, then Resize with the extent set
    // beforehand.
    c->initNew();
    EXPECT_EQ(c->log, (QStringList{"Initialize", "InitProperties", "Resize 100x50"}));
    EXPECT_TRUE(c->isLive());

    c->log.clear();
    c->setExtent(100, 50); // same size
    c->setExtent(80, 60);
    // The repeated 100 x 50 gives no Resize; only the real change is logged.
    EXPECT_EQ(c->log, QStringList{"Resize 80x60"});
}

TEST(UserControlLife, SavedInstanceRunsReadPropertiesInsteadAndSaves) {
    PropertyBag bag;
    bag.WriteProperty("Value", 42, 0);
    auto c = NewControl<Probe>();
    // load takes the place of initNew: ReadProperties runs instead of InitProperties.
    c->load(bag);
    EXPECT_EQ(c->log, (QStringList{"Initialize", "ReadProperties", "Resize 40x30"}));
    EXPECT_EQ(c->value, 42);
    PropertyBag out;
    c->save(out);
    EXPECT_EQ(out.ReadProperty("Value").toLong(), 42);
}

TEST(UserControlLife, TerminateRunsOnceWhenTheLastReferenceGoes) {
    int terminations = 0;
    {
        auto c = NewControl<Probe>();
        c->terminations = &terminations;
        c->initNew();
        // A second reference keeps the control alive, so dropping the first must not run
        // Terminate.
        auto second = c;
        c.reset();
        EXPECT_EQ(terminations, 0);
    }
    EXPECT_EQ(terminations, 1);

    // Initialize failed: the error reaches the creator and Terminate never runs.
    EXPECT_EQ(ErrorNumber([] { NewControl<Probe>(true); }), int(ObjectErrorBase) + 1);
}

TEST(UserControlSurface, HasTheSizeHandlesAndBackColor) {
    auto a = NewControl<Probe>();
    auto b = NewControl<Probe>();
    EXPECT_EQ(a->ScaleWidth(), 40.0f);
    EXPECT_EQ(a->ScaleHeight(), 30.0f);
    EXPECT_EQ(a->Image().width(), 40);
    EXPECT_NE(a->hDC(), 0u);
    EXPECT_EQ(a->hDC(), a->Image().hDC());
    // fromHandle maps the device-context handle back to the same Surface object.
    EXPECT_EQ(Surface::fromHandle(a->hDC()), &a->Image());
    EXPECT_NE(a->hWnd(), 0u);
    EXPECT_NE(a->hWnd(), b->hWnd());
    EXPECT_NE(a->hDC(), b->hDC());
    // A new surface shows the back colour, the system button face.
    EXPECT_EQ(a->get_BackColor(), vbButtonFace);
    EXPECT_EQ(test::PixelAt(a->Image(), 5, 5), Opaque(SysColor(COLOR_BTNFACE)));

    a->put_BackColor(RGB(255, 0, 0));
    EXPECT_EQ(test::PixelAt(a->Image(), 39, 29), 0xFFFF0000u);
    // A value with high byte 0x12 is refused with error 380, and the colour stays red.
    EXPECT_EQ(ErrorNumber([&] { a->put_BackColor(0x12000000u); }), 380);
    EXPECT_EQ(a->get_BackColor(), RGB(255, 0, 0));

    const auto picture = a->ImagePicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image().size(), QSize(40, 30));
}

TEST(UserControlSurface, ResizeKeepsTheDrawingAndShowsBackColorElsewhere) {
    auto c = NewControl<Probe>();
    c->put_BackColor(RGB(0, 0, 255));
    c->Image().image().setPixel(3, 3, qRgb(0, 255, 0));
    // Growing the extent keeps the pixel drawn at 3,3 and fills the new strips on the right and at
    // the bottom with the back colour.
    c->setExtent(60, 50);
    EXPECT_EQ(test::PixelAt(c->Image(), 3, 3), 0xFF00FF00u);
    EXPECT_EQ(test::PixelAt(c->Image(), 55, 10), 0xFF0000FFu);
    EXPECT_EQ(test::PixelAt(c->Image(), 10, 45), 0xFF0000FFu);

    // A host's size outside 0..MaxExtent is clamped; a zero size keeps a 1 x 1 surface.
    c->setExtent(-5, UserControl::MaxExtent + 10);
    EXPECT_EQ(c->ScaleWidth(), 0.0f);
    EXPECT_EQ(c->ScaleHeight(), float(UserControl::MaxExtent));
    // A zero width still reports ScaleWidth 0, while the image keeps one pixel.
    EXPECT_EQ(c->Image().width(), 1);
    c->setExtent(0, 0);
    EXPECT_EQ(c->Image().height(), 1);
}

TEST(UserControlSite, ReportsReachTheContainer) {
    test::RecordingSite site;
    auto c = NewControl<Probe>();
    // Without a site every change may go ahead and reports go nowhere.
    EXPECT_TRUE(c->CanPropertyChange("Value"));
    c->PropertyChanged("Value");
    c->Refresh();

    c->setSite(&site);
    c->initNew();
    c->put_Value(5);
    // A call with no name is recorded as "" and is also counted as an all-properties change.
    c->PropertyChanged();
    c->Refresh();
    EXPECT_EQ(site.changes(), (QStringList{"Value", ""}));
    EXPECT_EQ(site.allChangedCount(), 1);
    EXPECT_EQ(site.requests(), QStringList{"Value"});
    EXPECT_EQ(site.repaintCount(), 1);

    // The answer set for "value" also refuses "Value", so the site matches names in any case.
    site.setAnswer("value", false);
    c->put_Value(6);
    EXPECT_EQ(c->value, 5) << "the container refused the change";
    // The refused put sent no second change report.
    EXPECT_EQ(site.changeCount("Value"), 1);
    // The queued true answers the next request ahead of the standing refusal.
    site.queueAnswer(true);
    c->put_Value(7);
    EXPECT_EQ(c->value, 7) << "a queued answer comes first";
}

TEST(UserControlSite, PointerEnabledFontAndSize) {
    test::RecordingSite site;
    auto c = NewControl<Probe>();
    c->setSite(&site);
    EXPECT_EQ(c->get_MousePointer(), vbDefault);
    EXPECT_TRUE(c->get_Enabled());
    EXPECT_FALSE(c->get_MouseIcon());
    // Pointers 0 to 15 and 99 are accepted; each value that differs from the one before is
    // reported to the site.
    for (int p : {0, 1, 7, 15, 99}) {
        c->put_MousePointer(std::int16_t(p));
        EXPECT_EQ(c->get_MousePointer(), p);
    }
    EXPECT_EQ(site.pointerChangeCount(), 4); // 0 -> 0 changes nothing
    for (int p : {-1, 16, 98, 100})
        EXPECT_EQ(ErrorNumber([&] { c->put_MousePointer(std::int16_t(p)); }), 380) << p;
    // Setting a mouse icon counts as a pointer change too.
    c->putref_MouseIcon(StdPicture::create(QImage(8, 8, QImage::Format_ARGB32)));
    EXPECT_EQ(site.pointerChangeCount(), 5);
    c->put_Enabled(false);
    // Putting the same Enabled value again sends no report.
    c->put_Enabled(false);
    EXPECT_EQ(site.enabledChangeCount(), 1);

    // The font is shared by reference; Nothing is refused.
    EXPECT_EQ(c->get_Font()->get_Name(), "Arial");
    EXPECT_EQ(c->get_Font()->get_Size(), 9.0);
    auto f = StdFont::create("Courier New", 12);
    c->putref_Font(f);
    EXPECT_EQ(c->get_Font(), f);
    EXPECT_EQ(ErrorNumber([&] { c->putref_Font(nullptr); }), 380);
    EXPECT_EQ(c->get_Font(), f);

    // Size asks the container first.
    c->initNew();
    site.setAcceptExtent(false);
    // The site refuses the extent, so Size returns false and the size stays 40.
    EXPECT_FALSE(c->Size(90, 70));
    EXPECT_EQ(c->ScaleWidth(), 40.0f);
    site.setAcceptExtent(true);
    EXPECT_TRUE(c->Size(90, 70));
    EXPECT_EQ(c->ScaleWidth(), 90.0f);
    EXPECT_EQ(site.extentRequests().size(), 2u);
    EXPECT_EQ(c->log.last(), "Resize 90x70");
}

TEST(UserControlAmbient, ComesFromTheSiteWithStandardDefaults) {
    auto c = NewControl<Probe>();
    // No site: the standard defaults.
    EXPECT_TRUE(c->Ambient().get_UserMode());
    EXPECT_EQ(c->Ambient().get_BackColor(), vbWindowBackground);
    EXPECT_EQ(c->Ambient().get_Font()->get_Name(), "Arial");

    test::RecordingSite site;
    c->setSite(&site);
    EXPECT_TRUE(c->Ambient().get_UserMode()) << "RecordingSite starts in user mode";
    site.setUserMode(false);
    EXPECT_FALSE(c->Ambient().get_UserMode());
    EXPECT_EQ(c->Ambient().get_DisplayName(), "Control1");

    auto font = std::make_shared<StdFont>("Times New Roman", 12, true);
    site.setAmbientFont(font);
    const auto a = c->Ambient().get_Font();
    const auto b = c->Ambient().get_Font();
    EXPECT_TRUE(a->sameAs(*font));
    EXPECT_NE(a, font) << "the control gets a copy";
    EXPECT_NE(a, b) << "every fetch is a new object";
    // Changing the copy leaves the site's font at 12.
    a->put_Size(30);
    EXPECT_EQ(font->get_Size(), 12.0);

    // A value of the wrong type gives the default.
    site.setAmbient(DISPID_AMBIENT_USERMODE, Variant("maybe"));
    EXPECT_TRUE(c->Ambient().get_UserMode());
    site.setAmbient(DISPID_AMBIENT_FONT, Variant(3));
    EXPECT_EQ(c->Ambient().get_Font()->get_Name(), "Arial");
}

TEST(UserControlDispatch, CallsByIdAndNameReachTheControlAndItsEvents) {
    test::RecordingSite site;
    auto c = NewControl<Probe>();
    c->setSite(&site);
    c->initNew();
    std::vector<std::int32_t> seen;
    const auto cookie =
        c->advise([&](std::int32_t id, const QString& name, std::span<Variant*> args) {
            EXPECT_EQ(id, 1);
            EXPECT_EQ(name, "Changed");
            seen.push_back(args[0]->toLong());
            *args[0] = Variant(std::int32_t(99)); // by reference: the control takes it
        });
    Dispatchable& d = *c;
    Variant v(std::int32_t(11));
    // A put by id goes through put_Value: the event sees 11, and the handler rewrites value to 99.
    d.invoke(0x68030000, DispKind::PropertyPut, std::span<Variant>(&v, 1));
    EXPECT_EQ(seen, std::vector<std::int32_t>{11});
    EXPECT_EQ(c->value, 99);
    EXPECT_EQ(d.getProperty("VALUE").toLong(), 99);
    Variant by(std::int32_t(1));
    // 99 + 1 stores 100 and raises Changed with 100; the handler sets value back to 99, which Bump
    // returns, and seen becomes {11, 100}.
    EXPECT_EQ(d.invokeByName("bump", DispKind::Method, std::span<Variant>(&by, 1)).toLong(), 99)
        << "the handler set it back to 99";
    EXPECT_EQ(d.getProperty("hWnd").toLong(), std::int32_t(c->hWnd()));
    EXPECT_TRUE(c->unadvise(cookie));
    // With the handler removed, this put raises no event: seen keeps two entries and value stays
    // 3.
    d.putProperty("Value", Variant(std::int32_t(3)));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(c->value, 3);
}
