// The bag text reader: a bag that loads is saved, loads again to the same bag, and a second
// save is the same text as the first.
#include "fuzz/fuzz_support.h"

#include "platform/control/bag_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    PropertyBag bag;
    BagError error;
    if (!LoadBagText(fuzz::Bytes(data, size), &bag, &error)) return 0;
    const QByteArray first = SaveBagText(bag);
    PropertyBag again;
    if (!LoadBagText(first, &again, &error))
        fuzz::Fail("a saved bag does not load", error.text().toUtf8() + "\n" + first);
    QString difference;
    if (!bag.sameContent(again, &difference))
        fuzz::Fail("a saved bag loads to another bag", difference.toUtf8());
    if (SaveBagText(again) != first) fuzz::Fail("the second save differs from the first", first);
    return 0;
}
