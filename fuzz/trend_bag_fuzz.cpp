// The Trend's whole ReadProperties from a bag: a bag that loads as text is read into a Trend on a
// recording site (as its host loads it: errors of the load are reported, the control is kept),
// drawn in both redraw passes and saved; the saved bag read into a fresh Trend saves the same.
#include "fuzz/fuzz_support.h"

#include "platform/control/bag_text.h"
#include "platform/forms/msgbox.h"
#include "tests/support/test_site.h"
#include "trend/trend.h"

#include <memory>

namespace {

using namespace vgk;

// One Trend on its own site, loaded from a bag as the host does it.
struct Hosted {
    test::RecordingSite site;
    std::shared_ptr<trend::Trend> t = NewControl<trend::Trend>();

    Hosted() { t->setSite(&site); }
    ~Hosted() { t->setSite(nullptr); }
    Hosted(const Hosted&) = delete;
    Hosted& operator=(const Hosted&) = delete;

    // The error the load reported, empty when there was none (the control stays, live or not).
    QByteArray load(const PropertyBag& bag) {
        PropertyBag copy = bag;
        try {
            t->load(copy);
            return {};
        } catch (const AutomationError& e) {
            const QByteArray what = e.what();
            return what.isEmpty() ? QByteArray("(an error without text)") : what;
        }
    }
    QByteArray saved() {
        PropertyBag bag;
        t->save(bag);
        return SaveBagText(bag);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentUi ui;
    SetUiServices(&ui);
    PropertyBag bag;
    BagError error;
    if (!LoadBagText(fuzz::Bytes(data, size), &bag, &error)) return 0;

    QByteArray first;
    QByteArray firstError;
    {
        Hosted h;
        firstError = h.load(bag);
        h.t->RedrawAll();
        h.t->vgkRedrawDynamic();
        first = h.saved();
    }
    PropertyBag written;
    if (!LoadBagText(first, &written, &error))
        fuzz::Fail("the written bag does not load as text", error.text().toUtf8() + "\n" + first);
    Hosted again;
    // A bag whose own load reported an error may write one that reports it again; a bag that
    // loaded without one must write a bag that does too.
    const QByteArray againError = again.load(written);
    if (firstError.isEmpty() && !againError.isEmpty())
        fuzz::Fail("the written bag of a clean load reports an error when read",
                   againError + "\n" + first);
    const QByteArray second = again.saved();
    if (second != first)
        fuzz::Fail("the written bag read back writes another bag",
                   "first:\n" + first + "\nsecond:\n" + second);
    return 0;
}
