// Writes the shipped style library of each control (<lib>/<Control>.vgk): every saved design of
// the Showcase (designs/<form>/<name>.bag) is loaded into a new control of its class, taken by
// that control's own library page as one entry described "<form>/<name>", and the entries of
// each control are written as its library through its library routines. The build runs it:
//   showcase_presets <source>/showcase/designs <build>/lib
#include "gauge/gauge.h"
#include "gauge/page_library.h"
#include "knob/knob.h"
#include "knob/page_library.h"
#include "meter/meter.h"
#include "meter/page_library.h"
#include "platform/control/bag_text.h"
#include "platform/control/property_bag.h"
#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "platform/host/control_widget.h"
#include "segdisplay/segdisplay.h"
#include "segdisplay/style_library.h"
#include "shared/library_file.h"
#include "shared/library_page.h"
#include "toggle/pages.h"
#include "toggle/toggle.h"
#include "trend/page_library.h"
#include "trend/trend.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace vgk;

// What the tool needs of a control library: a new control and its library page.
struct ControlLibrary {
    // ProgID matched without regard to case against the third word of a design's first line; the
    // first entry that matches names the control and page factories for that design.
    const char* progId;
    // Called once for each design, so every design is loaded into a control of its own rather than
    // into one shared instance.
    std::function<std::shared_ptr<UserControl>()> control;
    std::function<std::unique_ptr<LibraryPage>()> page;
};

// Both lambdas capture nothing and are stored by value; the page factory builds a new page on each
// call, which main uses once per design and once more per control when it writes the library.
template <class Control, class Page> ControlLibrary Library(const char* progId) {
    return {progId, [] { return std::shared_ptr<UserControl>(NewControl<Control>()); },
            [] { return std::unique_ptr<LibraryPage>(std::make_unique<Page>()); }};
}

// Built once on first call and never changed afterwards, so the addresses of its elements stay
// valid for the whole run; main keys its entries map on those addresses, which is why it takes
// them by reference and never copies the vector.
const std::vector<ControlLibrary>& Libraries() {
    static const std::vector<ControlLibrary> all = {
        Library<trend::Trend, trend::pageLibrary>("vgkTrend.Trend"),
        Library<meter::Meter, meter::pageLibrary>("vgkMeter.Meter"),
        Library<gauge::Gauge, gauge::pageLibrary>("vgkGauge.Gauge"),
        Library<knob::Knob, knob::pageLibrary>("vgkKnob.Knob"),
        Library<segdisplay::SegDisplay, segdisplay::pageLibrary>("vgkSegDisplay.SegDisplay"),
        Library<toggle::Toggle, toggle::pageLibrary>("vgkToggle.Toggle"),
    };
    return all;
}

// No box may show while a design loads: each is told on stderr and answered with OK.
class Unattended : public UiServices {
public:
    // main reads this before and after taking a design; any increase means the design raised
    // messages while loading.
    int boxes = 0;
    int messageBox(const QString& prompt, int, const QString&) override {
        std::fprintf(stderr, "  message: %s\n", qPrintable(prompt));
        ++boxes;
        // Every box is answered as if its OK button had been pressed, whatever buttons were asked
        // for.
        return vbOK;
    }
    // Each dialog request is refused with false, which its caller sees as a cancelled dialog.
    bool chooseColor(const ColorDialogRequest&, std::uint32_t*) override { return false; }
    bool chooseFile(const FileDialogRequest&, QString*) override { return false; }
    bool chooseFont(const FontDialogRequest&, FontDialogResult*) override { return false; }
};

// The ProgID the bag's first line names ("# <Class> <ProgID>").
QString ProgIdOf(const QByteArray& text) {
    // Only the first line counts. With no newline, indexOf gives -1 and left returns the whole
    // text. Example: "# Trend vgkTrend.Trend" is trimmed and split on single spaces into "#",
    // "Trend", "vgkTrend.Trend", giving "vgkTrend.Trend". Fewer than three words, or a first word
    // other than "#", gives an empty string, which matches no library.
    const QByteArray first = text.left(text.indexOf('\n')).trimmed();
    const QList<QByteArray> words = first.split(' ');
    return words.size() >= 3 && words[0] == "#" ? QString::fromUtf8(words[2]) : QString();
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, so that the offscreen platform is chosen and the tool runs
    // with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication has taken out the Qt options it recognises, so only the tool's
    // own two arguments are counted; a wrong count exits with 2, apart from the 1 used for
    // failures.
    if (argc != 3) {
        std::fprintf(stderr, "usage: showcase_presets <designs folder> <library folder>\n");
        return 2;
    }
    const QDir designs(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // ui stays alive to the end of main, and the services are detached again before it goes.
    Unattended ui;
    SetUiServices(&ui);
    SetLibraryFolder(folder);

    // One count for each unreadable or unknown design, each control that fails to load or throws,
    // and each library that cannot be written; any of these makes the exit code 1.
    int failed = 0;
    // For each control, its entries in the order taken: forms by name, then files by name within
    // each form, so the written libraries come out the same on every run.
    std::map<const ControlLibrary*, std::vector<LibraryEntryBytes>> entries;
    const QStringList forms = designs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& form : forms) {
        const QDir dir(designs.filePath(form));
        for (const QString& file :
             dir.entryList({QStringLiteral("*.bag")}, QDir::Files, QDir::Name)) {
            const QString description =
                form + QLatin1Char('/') + QFileInfo(file).completeBaseName();
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot be read\n", qPrintable(description));
                ++failed;
                continue;
            }
            const QByteArray text = f.readAll();
            const QString progId = ProgIdOf(text);
            const ControlLibrary* library = nullptr;
            // The loop does not stop at a match, so if two ProgIDs matched, the last one would
            // win.
            for (const ControlLibrary& l : Libraries())
                if (progId.compare(QString::fromLatin1(l.progId), Qt::CaseInsensitive) == 0)
                    library = &l;
            PropertyBag bag;
            BagError error;
            // Short-circuits, so the bag is parsed only when a library was found; an unknown
            // ProgID and a bag that fails to parse both count as one failure with the same
            // message.
            if (!library || !LoadBagText(text, &bag, &error)) {
                std::fprintf(stderr, "%s: not a design of a known control\n",
                             qPrintable(description));
                ++failed;
                continue;
            }
            try {
                // Taken before loading, so that only the messages raised by this design are
                // reported under its name.
                const int boxes = ui.boxes;
                // A new host for each design; it is destroyed at the end of the iteration, on
                // continue as well as on success.
                ControlWidget host;
                QString why;
                if (!host.setControl(library->control(), &bag, &why)) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(description), qPrintable(why));
                    ++failed;
                    continue;
                }
                std::unique_ptr<LibraryPage> page = library->page();
                // The page sees only this design's control, so the entry it returns describes that
                // control alone.
                page->setSelectedControls({host.controlPtr()});
                const QByteArray entry = page->EntryOfSelectedControl(QString(), description);
                // Messages do not count as a failure; the entry is still kept, and only a note is
                // added after them.
                if (ui.boxes != boxes)
                    std::fprintf(stderr, "%s: taken with the messages above\n",
                                 qPrintable(description));
                // operator[] creates the control's vector on its first entry.
                entries[library].push_back({entry, description});
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(description), e.what());
                ++failed;
            }
        }
    }

    // Every control's library, even one without designs (a valid empty library).
    for (const ControlLibrary& l : Libraries()) {
        // A new page is built here only to read the library's kind, which gives the file name,
        // temporary name and header.
        const LibraryKind& kind = l.page()->kind();
        const LibraryWriteResult written =
            ReplaceLibraryFile(LibraryPathOf(kind.fileName), kind.tempFileName,
                               JoinLibrary(kind.header(), entries[&l]));
        if (!written.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(written.message()));
            ++failed;
        }
    }
    // Detached before ui goes out of scope, so no box request can reach a destroyed object.
    SetUiServices(nullptr);
    return failed ? 1 : 0;
}
