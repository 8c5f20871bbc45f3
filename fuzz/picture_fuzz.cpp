// Pictures from files and from bags. The bytes are a picture file read by LoadPicture and by
// the drawing layer's Image::fromFile, and the data of a StdPicture block in a bag: a picture
// that loads keeps its bytes, and the bag saved and loaded again is the same bag, byte for byte.
#include "fuzz/fuzz_support.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/bag_text.h"
#include "platform/draw/draw.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    static QTemporaryDir dir;
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString path = dir.path() + QStringLiteral("/picture");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write");
        f.write(bytes);
    }
    try {
        const auto p = LoadPicture(path);
        if (!p->isEmpty() && p->source() != bytes) fuzz::Fail("a file picture lost its bytes");
    } catch (const AutomationError&) {
    }
    (void)Image::fromFile(path);

    for (const char* attribute : {"Png", "Data"}) {
        const QByteArray text = QByteArray("vgk-property-bag 1\nPicture = StdPicture {\n    ") +
                                attribute + " = String \"" + bytes.toBase64() + "\"\n}\n";
        PropertyBag bag;
        if (!LoadBagText(text, &bag)) continue;
        const QByteArray saved = SaveBagText(bag);
        PropertyBag again;
        BagError error;
        if (!LoadBagText(saved, &again, &error))
            fuzz::Fail("a saved picture bag does not load", error.text().toUtf8());
        if (!bag.sameContent(again)) fuzz::Fail("a saved picture bag loads to another bag");
        if (SaveBagText(again) != saved) fuzz::Fail("a picture bag is not saved byte for byte");
        const auto picture = again.ReadProperty(QStringLiteral("Picture")).toPicture();
        if (!picture || picture->source() != bytes) fuzz::Fail("a bag picture lost its bytes");
    }
    return 0;
}
