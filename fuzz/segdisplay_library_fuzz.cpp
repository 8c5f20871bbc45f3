// One SegDisplay.vgk entry from outside: decoded (or refused) without a crash; a decoded entry
// written again reads back to the same bytes; then the entry as a library beside the control is
// applied through LoadFromLibrary and drawn in both passes.
#include "fuzz/fuzz_support.h"

#include "platform/forms/msgbox.h"
#include "segdisplay/segdisplay.h"
#include "segdisplay/style_library.h"
#include "tests/support/test_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace vgk;
using namespace vgk::segdisplay;

// Every message box answers vbOK and every colour, file and font dialog declines, so no input ever
// waits on a user.
class SilentUi : public UiServices {
public:
    int messageBox(const QString&, int, const QString&) override { return vbOK; }
    bool chooseColor(const ColorDialogRequest&, std::uint32_t*) override { return false; }
    bool chooseFile(const FileDialogRequest&, QString*) override { return false; }
    bool chooseFont(const FontDialogRequest&, FontDialogResult*) override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the services object lives for the whole process; it is set again on every input.
    static SilentUi ui;
    SetUiServices(&ui);
    // One temporary folder serves every input; the library file in it is truncated and rewritten
    // each time.
    static QTemporaryDir dir;
    SetLibraryFolder(dir.path());

    const QByteArray bytes = fuzz::Bytes(data, size);
    SegDisplayLibraryEntry e;
    try {
        LibraryReader r(bytes);
        e = DecodeEntry(r);
    } catch (const LibraryFormatError&) {
        return 0;
    }
    // The re-encoded form, not the input, is the reference: input bytes may decode to an entry
    // that writes other bytes, but those written bytes must survive a second decode and encode
    // unchanged.
    const QByteArray first = EncodeEntry(e);
    QByteArray second;
    try {
        LibraryReader r(first);
        second = EncodeEntry(DecodeEntry(r));
    } catch (const LibraryFormatError& error) {
        fuzz::Fail("a written entry does not read back", error.what());
    }
    if (second != first) fuzz::Fail("a written entry read back writes other bytes");

    QFile file(QDir(dir.path()).filePath(SegDisplayLibraryKind().fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    // The library file holds the header followed by the raw input bytes, not the re-encoded entry.
    file.write(SegDisplayLibraryKind().header() + bytes);
    file.close();
    test::RecordingSite site;
    std::shared_ptr<SegDisplay> d = NewControl<SegDisplay>();
    d->setSite(&site);
    fuzz::Try([&] { d->initNew(); });
    fuzz::Try([&] {
        // An empty description is replaced by a fixed one-letter name, so the lookup always gets a
        // non-empty name.
        d->LoadFromLibrary(e.Description.isEmpty() ? QStringLiteral("x") : e.Description);
    });
    fuzz::Try([&] { d->RedrawAll(); });
    fuzz::Try([&] { d->RedrawDynamic(); });
    // Detaches the control from the stack-held site before both leave scope.
    d->setSite(nullptr);
    return 0;
}
