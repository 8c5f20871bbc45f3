// A tiny control library for the activation tests: one working control (Gadget) and one whose
// Initialize fails (Broken). It counts its objects so that the tests can see what ran: the counts
// are properties of the application object ("vgkTestGadgetConstructed", "...Terminated",
// "...Destroyed"), so the library exports nothing beyond a control library's own entry points.
#include "platform/automation/errors.h"
#include "platform/control/library.h"
#include "platform/control/property_bag.h"
#include "platform/control/user_control.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// Adds one to an integer property of the application object. An unset property reads as 0, so the
// first call stores 1. With no application instance, nothing is counted. Gadget and Broken share
// the same three names, so the counts are totals over both classes.
void Count(const char* name) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(name, app->property(name).toInt() + 1);
}

class Gadget : public vgk::UserControl {
public:
    // The 120 by 80 extent is the size the control starts with, so its scale width is 120 before
    // anything resizes it.
    Gadget() : UserControl(120, 80) { Count("vgkTestGadgetConstructed"); }
    ~Gadget() override { Count("vgkTestGadgetDestroyed"); }

    static const vgk::ClassIdentity& classIdentity() {
        // The identity is built once, on the first call, in a function-local static. The type
        // library id is the same one Broken uses, so both classes register under one type library.
        static const vgk::ClassIdentity id = [] {
            vgk::ClassIdentity i;
            i.className = QStringLiteral("Gadget");
            i.classId = QUuid::fromString(QStringLiteral("{6A1F0C52-3B8E-4D7A-9E21-5C0B7F4D8A13}"));
            i.progId = QStringLiteral("vgkTestGadget.Gadget");
            i.typeLibName = QStringLiteral("vgkTestGadget");
            i.typeLibId =
                QUuid::fromString(QStringLiteral("{0E5D7B34-91A2-4C6F-8B3D-2F7E6A1C9D40}"));
            i.typeLibMajor = 1;
            i.typeLibMinor = 2;
            i.defaultInterfaceName = QStringLiteral("_Gadget");
            i.defaultInterfaceId =
                QUuid::fromString(QStringLiteral("{9C3B2A61-7D4E-4F80-A1B2-C3D4E5F60718}"));
            i.eventInterfaceName = QStringLiteral("__Gadget");
            i.eventInterfaceId =
                QUuid::fromString(QStringLiteral("{4F2E1D0C-B9A8-4765-8432-10FEDCBA9876}"));
            i.propertyPages = {
                QUuid::fromString(QStringLiteral("{D1C2B3A4-9586-4A7B-8C9D-0E1F2A3B4C5D}"))};
            i.description = QStringLiteral("Test gadget");
            return i;
        }();
        return id;
    }

    QString className() const override { return QStringLiteral("Gadget"); }

    const vgk::DispatchTable& dispatchTable() const override {
        // One table is shared by every Gadget. Value has a getter and a setter, while Log and hWnd
        // have getters only. Calls reach these members by the ids given here.
        static const vgk::DispatchTable table = [] {
            vgk::DispatchTable t;
            vgk::DispatchBuilder<Gadget> b(t);
            b.property(1, QStringLiteral("Value"), &Gadget::get_Value, &Gadget::put_Value);
            b.propertyGet(2, QStringLiteral("Log"), &Gadget::get_Log);
            b.propertyGet(-515, QStringLiteral("hWnd"), &Gadget::get_hWnd);
            return t;
        }();
        return table;
    }

    std::vector<vgk::EventDesc> eventTable() const override {
        // Events are raised by these ids: put_Value raises 1 and Terminate raises 2. Neither event
        // carries parameters.
        return {{1, QStringLiteral("Changed"), {}}, {2, QStringLiteral("Terminating"), {}}};
    }

    std::int32_t get_Value() const { return value_; }
    void put_Value(std::int32_t v) {
        // If the change is refused, the value stays as it was and neither the notification nor
        // Changed happens. Otherwise the change is reported to the container before the Changed
        // event is raised.
        if (!CanPropertyChange(QStringLiteral("Value"))) return;
        value_ = v;
        PropertyChanged(QStringLiteral("Value"));
        vgk::RaiseEventById(events(), 1);
    }
    // Joins the recorded steps with ';'. For example, a new object that has been started reads
    // "Initialize;InitProperties;Resize".
    QString get_Log() const { return log_.join(QLatin1Char(';')); }
    std::int32_t get_hWnd() const { return std::int32_t(hWnd()); }

    // Only the step is recorded here, so a just-created object's log reads "Initialize".
    void Initialize() override { log_ << QStringLiteral("Initialize"); }
    void InitProperties() override {
        log_ << QStringLiteral("InitProperties");
        // 7 is the default. ReadProperties and WriteProperties use the same default, so all three
        // agree.
        value_ = 7;
    }
    void ReadProperties(vgk::PropertyBag& bag) override {
        log_ << QStringLiteral("ReadProperties");
        // A bag without a Value entry yields 7. The read value is narrowed into the 32-bit field.
        value_ = bag.ReadProperty(QStringLiteral("Value"), 7).toLong();
    }
    void WriteProperties(vgk::PropertyBag& bag) override {
        // The default passed here matches the one ReadProperties uses when reading.
        bag.WriteProperty(QStringLiteral("Value"), value_, 7);
    }
    void Resize() override { log_ << QStringLiteral("Resize"); }
    void Terminate() override {
        // Counts first, then raises Terminating (event 2), so a listener still attached at release
        // sees it.
        Count("vgkTestGadgetTerminated");
        vgk::RaiseEventById(events(), 2);
    }

private:
    // Stays 0 until InitProperties or ReadProperties sets it.
    std::int32_t value_ = 0;
    QStringList log_;
};

class Broken : public vgk::UserControl {
public:
    // Uses the same counter names as Gadget, so a failed creation still shows up in the shared
    // counts.
    Broken() { Count("vgkTestGadgetConstructed"); }
    ~Broken() override { Count("vgkTestGadgetDestroyed"); }

    static const vgk::ClassIdentity& classIdentity() {
        // Only the class, ProgID and type library fields are filled. Broken has no interfaces,
        // property pages or description.
        static const vgk::ClassIdentity id = [] {
            vgk::ClassIdentity i;
            i.className = QStringLiteral("Broken");
            i.classId = QUuid::fromString(QStringLiteral("{7B2E4C61-0A9D-4E3F-B5C8-D1E2F3A4B5C6}"));
            i.progId = QStringLiteral("vgkTestGadget.Broken");
            i.typeLibName = QStringLiteral("vgkTestGadget");
            i.typeLibId =
                QUuid::fromString(QStringLiteral("{0E5D7B34-91A2-4C6F-8B3D-2F7E6A1C9D40}"));
            return i;
        }();
        return id;
    }

    const vgk::DispatchTable& dispatchTable() const override {
        // An empty table: Broken exposes no members.
        static const vgk::DispatchTable table;
        return table;
    }

    // Fails during creation with object error 17. Terminate is never reached for a Broken, but its
    // destructor still counts.
    void Initialize() override { vgk::RaiseObjectError(17, QStringLiteral("Broken on purpose")); }
    void Terminate() override { Count("vgkTestGadgetTerminated"); }
};

} // namespace

// Exports the library's entry points serving exactly these two classes, looked up by class id.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<Gadget>(), vgk::ClassEntry::of<Broken>())
