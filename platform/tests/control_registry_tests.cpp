// The class registry, the library entry points and CreateObject, with the small test library
// libvgktestgadget (platform/tests/control_lib).
#include "platform/automation/errors.h"
#include "platform/control/create_object.h"
#include "platform/control/library.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"

#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace vgk;

namespace {

// Gadget's class id and property page as the test library declares them.
const QString GadgetId = "{6A1F0C52-3B8E-4D7A-9E21-5C0B7F4D8A13}";
const QString PageId = "{D1C2B3A4-9586-4A7B-8C9D-0E1F2A3B4C5D}";

void WriteFile(const QString& path, const QByteArray& text) {
    // Parent folders are created first. An ASSERT in this void helper returns only from the
    // helper, so the calling test goes on after a failed open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A registration used by several tests. The caller chooses the library path, so tests can vary
// just that field.
ClassRegistration SampleEntry(const QString& library) {
    ClassRegistration r;
    r.classId = ParseGuid("{11111111-2222-3333-4444-555555555555}");
    r.className = "Sample";
    r.progId = "vgkSample.Sample";
    r.library = library;
    r.typeLibId = ParseGuid("{21111111-2222-3333-4444-555555555555}");
    r.typeLibName = "vgkSample";
    r.typeLibMajor = 7;
    r.typeLibMinor = 0;
    r.propertyPages = {ParseGuid(PageId)};
    return r;
}

// Saves whether the variable was set and its value. The destructor restores it, or removes it if
// it was unset, so changes made by a test do not leak into later tests.
class EnvGuard {
public:
    explicit EnvGuard(const char* name)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {}
    ~EnvGuard() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(Registry, WritesReadableEntriesAndFindsThemByIdAndProgId) {
    test::TempDir dir;
    const Registry reg(dir.path());
    QString error;
    ASSERT_TRUE(reg.registerClass(SampleEntry("/opt/vgk/lib/libvgkSample.so"), &error))
        << error.toStdString();

    // Each class gets one file under CLSID, named by its braced class id and holding key=value
    // lines.
    QFile entry(dir.file("CLSID/{11111111-2222-3333-4444-555555555555}.class"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("\nProgID=vgkSample.Sample\n"));
    EXPECT_TRUE(text.contains("\nLibrary=/opt/vgk/lib/libvgkSample.so\n"));
    // The version is written as major.minor, so 7 and 0 become "7.0".
    EXPECT_TRUE(text.contains("\nTypeLibVersion=7.0\n"));
    // The ProgID file name is lowercased: "vgkSample.Sample" becomes "vgksample.sample.progid".
    EXPECT_TRUE(QFile::exists(dir.file("ProgID/vgksample.sample.progid")));
    EXPECT_TRUE(QFile::exists(dir.file("TypeLib/{21111111-2222-3333-4444-555555555555}.typelib")));

    // The ProgID is matched without regard to case, and the class id is found with or without
    // braces.
    for (const QString& id : {QString("vgkSample.Sample"), QString("VGKSAMPLE.sample"),
                              QString("{11111111-2222-3333-4444-555555555555}"),
                              QString("11111111-2222-3333-4444-555555555555")}) {
        const auto found = reg.find(id);
        ASSERT_TRUE(found) << id.toStdString();
        EXPECT_EQ(found->className, "Sample");
        EXPECT_EQ(found->library, "/opt/vgk/lib/libvgkSample.so");
        ASSERT_EQ(found->propertyPages.size(), 1u);
        EXPECT_EQ(found->propertyPages[0], ParseGuid(PageId));
    }
    ASSERT_EQ(reg.classes().size(), 1u);

    // Unregistering also removes the ProgID and TypeLib files that registration wrote.
    ASSERT_TRUE(reg.unregisterClass(ParseGuid("{11111111-2222-3333-4444-555555555555}"), &error));
    EXPECT_FALSE(reg.find("vgkSample.Sample"));
    EXPECT_FALSE(QFile::exists(dir.file("ProgID/vgksample.sample.progid")));
    EXPECT_FALSE(QFile::exists(dir.file("TypeLib/{21111111-2222-3333-4444-555555555555}.typelib")));
}

TEST(Registry, RefusesUnsafeNamesAndIgnoresEntriesItWouldNotWrite) {
    test::TempDir dir;
    const Registry reg(dir.path());
    // Three refusals follow: a relative library path, a ProgID containing "..", and a newline in
    // the path, which would split a key=value line.
    ClassRegistration bad = SampleEntry("relative/libx.so");
    EXPECT_FALSE(reg.registerClass(bad));
    bad = SampleEntry("/opt/libx.so");
    bad.progId = "../escape";
    EXPECT_FALSE(reg.registerClass(bad));
    bad = SampleEntry("/opt/lib\nx.so");
    EXPECT_FALSE(reg.registerClass(bad));
    // A refused registration leaves nothing behind in the folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // Lookups by a ProgID that is no plain name never touch the file system.
    WriteFile(dir.file("x.progid"), "CLSID={11111111-2222-3333-4444-555555555555}\n");
    // The planted x.progid sits one level above where ProgID files live. It is still not reached
    // through a path-like name.
    EXPECT_FALSE(reg.find("../x"));
    EXPECT_FALSE(reg.find("ProgID/../../x"));

    // An entry naming a relative library, an entry under another class id, and an entry that is
    // a folder are ignored.
    WriteFile(dir.file("CLSID/{11111111-2222-3333-4444-555555555555}.class"),
              "CLSID={11111111-2222-3333-4444-555555555555}\nLibrary=libx.so\n");
    // The file name and the CLSID line inside it disagree, so the entry is ignored.
    WriteFile(dir.file("CLSID/{31111111-2222-3333-4444-555555555555}.class"),
              "CLSID={11111111-2222-3333-4444-555555555555}\nLibrary=/opt/libx.so\n");
    // A folder with an entry's name is not read as an entry.
    QDir().mkpath(dir.file("CLSID/{41111111-2222-3333-4444-555555555555}.class"));
    EXPECT_FALSE(reg.find("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_FALSE(reg.find("{31111111-2222-3333-4444-555555555555}"));
    EXPECT_FALSE(reg.find("{41111111-2222-3333-4444-555555555555}"));
    // Listing applies the same checks, so none of the three entries appear.
    EXPECT_TRUE(reg.classes().empty());
}

TEST(Registry, StandardFolderFollowsTheEnvironment) {
    // Restores VGK_REGISTRY when the test ends, whatever it held before.
    EnvGuard guard("VGK_REGISTRY");
    qputenv("VGK_REGISTRY", "/srv/vgk/registry");
    // When the variable is set, it is the only folder searched.
    EXPECT_EQ(Registry::standard().folders(), QStringList{"/srv/vgk/registry"});
    qunsetenv("VGK_REGISTRY");
    const Registry standard = Registry::standard();
    // When it is unset, new entries go to the user folder, and the build tree's registry is
    // searched after it.
    EXPECT_EQ(standard.folder(), Registry::userFolder());
    EXPECT_TRUE(Registry::userFolder().endsWith("/vgk/registry"));
    EXPECT_EQ(standard.folders().last(), Registry::buildFolder()) << "the build tree's registry "
                                                                     "is searched last";
}

#ifdef VGK_TEST_GADGET_LIBRARY

namespace {

struct Stats {
    int constructed = 0, terminated = 0, destroyed = 0;
};

// The test library's own counts, which it keeps as properties of the application object.
Stats GadgetStats() {
    // Reads 0 for a name the library has not counted yet.
    const auto count = [](const char* name) { return qApp->property(name).toInt(); };
    return {count("vgkTestGadgetConstructed"), count("vgkTestGadgetTerminated"),
            count("vgkTestGadgetDestroyed")};
}

// Registers the test library into a fresh folder before each test.
class GadgetRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(RegisterLibrary(VGK_TEST_GADGET_LIBRARY, dir.path(), &error))
            << error.toStdString();
    }
    test::TempDir dir;
    // Declared after dir, so the folder exists before the registry is built on it.
    Registry reg{dir.path()};
    // Keeps the library loaded for the whole test.
    std::shared_ptr<ControlLibrary> keep = ControlLibrary::open(VGK_TEST_GADGET_LIBRARY);
};

} // namespace

TEST_F(GadgetRegistry, RegistrationWritesEveryClassWithTheLibrarysPath) {
    const auto gadget = reg.find("vgkTestGadget.Gadget");
    ASSERT_TRUE(gadget);
    EXPECT_EQ(gadget->classId, ParseGuid(GadgetId));
    // The registry records the library's canonical path, not the path as it was given.
    EXPECT_EQ(gadget->library, QFileInfo(VGK_TEST_GADGET_LIBRARY).canonicalFilePath());
    EXPECT_EQ(gadget->typeLibName, "vgkTestGadget");
    EXPECT_EQ(gadget->typeLibMinor, 2);
    EXPECT_EQ(gadget->defaultInterfaceName, "_Gadget");
    EXPECT_EQ(gadget->eventInterfaceName, "__Gadget");
    ASSERT_EQ(gadget->propertyPages.size(), 1u);
    EXPECT_EQ(gadget->propertyPages[0], ParseGuid(PageId));
    EXPECT_TRUE(reg.find("vgkTestGadget.Broken"));
    EXPECT_EQ(reg.classes().size(), 2u);

    QString error;
    // Unregistering the library removes both of its classes and leaves the TypeLib folder empty.
    ASSERT_TRUE(UnregisterLibrary(VGK_TEST_GADGET_LIBRARY, dir.path(), &error))
        << error.toStdString();
    EXPECT_TRUE(reg.classes().empty());
    EXPECT_TRUE(QDir(dir.file("TypeLib")).isEmpty());
}

TEST_F(GadgetRegistry, TheBuildRegisteredTheLibraryInTheTestRegistryOnly) {
    // The tests run with $VGK_REGISTRY set to the test registry.
    const QString tests = qEnvironmentVariable("VGK_REGISTRY");
    ASSERT_FALSE(tests.isEmpty());
    // The test registry must differ from the build tree's registry, or the next checks would prove
    // nothing.
    ASSERT_NE(QFileInfo(tests).canonicalFilePath(),
              QFileInfo(Registry::buildFolder()).canonicalFilePath());
    const auto gadget = Registry(tests).find(GadgetId);
    ASSERT_TRUE(gadget) << "vgk_register_control_library did not register the test library";
    EXPECT_EQ(gadget->library, QFileInfo(VGK_TEST_GADGET_LIBRARY).canonicalFilePath());
    // The product registry holds the shipped control libraries alone.
    const Registry product(Registry::buildFolder());
    EXPECT_FALSE(product.find(GadgetId));
    EXPECT_FALSE(product.find(QStringLiteral("vgkTestGadget.Broken")));
    // No shipped class may point at the test library.
    for (const ClassRegistration& c : product.classes())
        EXPECT_NE(c.library, gadget->library) << c.className.toStdString();
}

TEST_F(GadgetRegistry, CreateObjectMakesALiveObjectAndTerminatesItOnRelease) {
    const Stats before = GadgetStats();
    std::vector<QString> events;
    {
        auto object = CreateObject("vgkTestGadget.Gadget", reg);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->className(), "Gadget");
        // Creation runs Initialize only. InitProperties and Resize wait for initNew.
        EXPECT_EQ(object->getProperty("Log").toString(), "Initialize") << "created, not started";
        auto control = std::dynamic_pointer_cast<UserControl>(object);
        ASSERT_TRUE(control);
        test::RecordingSite site;
        control->setSite(&site);
        control->initNew();
        EXPECT_EQ(object->getProperty("Log").toString(), "Initialize;InitProperties;Resize");
        EXPECT_EQ(control->ScaleWidth(), 120.0f);
        // The lowercase name still reaches Value, so member names match regardless of case. The
        // site records the change.
        object->putProperty("value", Variant(std::int32_t(3)));
        EXPECT_EQ(site.changes(), QStringList{"Value"});
        // The listener is attached after put_Value, so the Changed event from that call is not
        // recorded.
        control->advise([&](std::int32_t, const QString& name, std::span<Variant*>) {
            events.push_back(name);
        });
        // The site is destroyed at the end of the block before the object is released, so it is
        // detached here before Terminate runs.
        control->setSite(nullptr);
        // Library entry points say the library is in use while the object lives.
        auto lib = ControlLibrary::open(VGK_TEST_GADGET_LIBRARY);
        ASSERT_TRUE(lib);
        // Reports that the library cannot unload while the object is alive.
        EXPECT_FALSE(lib->canUnloadNow());
    }
    // Releasing the last reference runs Terminate, and its event reaches the listener.
    EXPECT_EQ(events, std::vector<QString>{"Terminating"});
    const Stats after = GadgetStats();
    // The counts are process-wide and other tests also create objects, so only the differences are
    // compared.
    EXPECT_EQ(after.constructed - before.constructed, 1);
    EXPECT_EQ(after.terminated - before.terminated, 1);
    EXPECT_EQ(after.destroyed - before.destroyed, 1);

    // By class id too, with or without braces; each object is its own.
    auto a = CreateControl(GadgetId, reg);
    // The class id without braces is the 36 characters inside them. Each call gives a separate
    // object with its own window handle.
    auto b = CreateControl(GadgetId.mid(1, 36), reg);
    EXPECT_NE(a, b);
    EXPECT_NE(a->hWnd(), b->hWnd());
}

TEST_F(GadgetRegistry, FailuresAreError429WithTheReason) {
    // Returns the detail text CreateObject fills in. It checks that every failure is error 429
    // with the requested id as its source.
    auto failure = [&](const QString& id, const Registry& r) {
        QString detail;
        try {
            CreateObject(id, r, &detail);
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), 429);
            EXPECT_EQ(e.description(), "ActiveX component can't create object");
            EXPECT_EQ(e.source(), id);
            return detail;
        }
        ADD_FAILURE() << "created " << id.toStdString();
        return QString();
    };
    EXPECT_TRUE(failure("vgkTestGadget.Missing", reg).contains("not registered"));
    EXPECT_TRUE(failure("../../etc/passwd", reg).contains("not registered"));

    // A registered library that is not a regular file, or is missing, is never loaded.
    test::TempDir other;
    const Registry r2(other.path());
    // The library path is the folder itself. Registration accepts it because the path is absolute,
    // but loading refuses it.
    ClassRegistration e = SampleEntry(other.path());
    ASSERT_TRUE(r2.registerClass(e));
    EXPECT_TRUE(failure("vgkSample.Sample", r2).contains("not a regular file"));
    // Registering the same class id again replaces the entry, so the next lookup sees the new
    // library.
    e.library = other.file("gone.so");
    ASSERT_TRUE(r2.registerClass(e));
    EXPECT_TRUE(failure("vgkSample.Sample", r2).contains("does not exist"));
    // A file that is no control library.
    WriteFile(other.file("plain.so"), "not a library");
    e.library = other.file("plain.so");
    ASSERT_TRUE(r2.registerClass(e));
    EXPECT_TRUE(failure("vgkSample.Sample", r2).contains("cannot load"));
    // The right library that does not serve the class id.
    e.library = VGK_TEST_GADGET_LIBRARY;
    ASSERT_TRUE(r2.registerClass(e));
    EXPECT_TRUE(failure("vgkSample.Sample", r2).contains("does not serve"));
}

TEST_F(GadgetRegistry, AFailedInitializeReachesTheCreatorWithoutTerminate) {
    const Stats before = GadgetStats();
    try {
        CreateObject("vgkTestGadget.Broken", reg);
        ADD_FAILURE() << "created a Broken";
    } catch (const AutomationError& e) {
        // The error raised in Initialize reaches the creator unchanged: ObjectErrorBase plus 17.
        EXPECT_EQ(e.hresult(), ObjectErrorBase + 17);
        EXPECT_EQ(e.description(), "Broken on purpose");
    }
    const Stats after = GadgetStats();
    EXPECT_EQ(after.constructed - before.constructed, 1);
    EXPECT_EQ(after.destroyed - before.destroyed, 1);
    // The object was built and destroyed, but never terminated, and the library can unload
    // afterwards.
    EXPECT_EQ(after.terminated, before.terminated);
    auto lib = ControlLibrary::open(VGK_TEST_GADGET_LIBRARY);
    ASSERT_TRUE(lib);
    EXPECT_TRUE(lib->canUnloadNow());
}

TEST_F(GadgetRegistry, EntryPointsAnswerByTheirCodes) {
    // Calls the entry point directly, without going through the registry. dlclose balances this
    // extra load.
    void* h = dlopen(VGK_TEST_GADGET_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h);
    auto get = reinterpret_cast<GetClassObjectFn>(dlsym(h, "vgkGetClassObject"));
    ASSERT_TRUE(get);
    void* factory = nullptr;
    EXPECT_EQ(get(GadgetId.toUtf8().constData(), &factory), S_OK);
    ASSERT_TRUE(factory);
    EXPECT_EQ(static_cast<ClassFactory*>(factory)->identity().progId, "vgkTestGadget.Gadget");
    // An unknown id also clears the output pointer.
    EXPECT_EQ(get("{00000000-0000-0000-0000-000000000001}", &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(get("not a guid", &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(get(nullptr, &factory), E_POINTER);
    EXPECT_EQ(get(GadgetId.toUtf8().constData(), nullptr), E_POINTER);
    dlclose(h);
}

TEST(ControlLibrary, StaysLoadedWhileItsObjectsLiveAndUnloadsAfter) {
    // No fixture is used, so only the created object holds the library.
    test::TempDir dir;
    ASSERT_TRUE(RegisterLibrary(VGK_TEST_GADGET_LIBRARY, dir.path()));
    auto object = CreateObject("vgkTestGadget.Gadget", Registry(dir.path()));
    // Nobody holds the library but the object: its code must still be there.
    EXPECT_EQ(object->getProperty("Log").toString(), "Initialize");
    // RTLD_NOLOAD only reports whether the library is loaded, without loading it. The dlclose
    // drops the reference this probe added.
    void* h = dlopen(VGK_TEST_GADGET_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    EXPECT_TRUE(h);
    if (h) dlclose(h);
    object.reset();
    h = dlopen(VGK_TEST_GADGET_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    // Once the last object is released, the library is no longer loaded.
    EXPECT_FALSE(h) << "the library stayed loaded after its last object";
    if (h) dlclose(h);
}

#endif // VGK_TEST_GADGET_LIBRARY
