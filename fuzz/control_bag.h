// The whole-bag check of a control: a bag that loads as text is read into the control on a
// recording site (as its host loads it: errors of the load are reported, the control is kept),
// drawn in its redraw passes and saved; the saved bag read into a fresh control saves the same.
// The passes are those of a framed control (RedrawAll, vgkRedrawDynamic) unless the target
// names its own.
#pragma once

#include "fuzz/fuzz_support.h"

#include "platform/control/bag_text.h"
#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "tests/support/test_site.h"

#include <memory>

namespace vgk::fuzz {

// One control on its own site, loaded from a bag as the host does it.
template <class C> struct HostedControl {
    test::RecordingSite site;
    std::shared_ptr<C> c = vgk::NewControl<C>();

    HostedControl() { c->setSite(&site); }
    ~HostedControl() { c->setSite(nullptr); }
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;

    // The error the load reported, empty when there was none (the control stays, live or not).
    QByteArray load(const PropertyBag& bag) {
        PropertyBag copy = bag;
        try {
            c->load(copy);
            return {};
        } catch (const AutomationError& e) {
            const QByteArray what = e.what();
            return what.isEmpty() ? QByteArray("(an error without text)") : what;
        }
    }
    QByteArray saved() {
        PropertyBag bag;
        c->save(bag);
        return SaveBagText(bag);
    }
};

// The two redraw passes of a framed control: the whole dial and its moving parts.
template <class C> void DrawFramedPasses(C& c) {
    Try([&] { c.RedrawAll(); });
    Try([&] { c.vgkRedrawDynamic(); });
}

template <class C, class Draw = void (*)(C&)>
int CheckControlBag(const std::uint8_t* data, std::size_t size,
                    Draw draw = &DrawFramedPasses<C>) {
    static SilentUi ui;
    SetUiServices(&ui);
    PropertyBag bag;
    BagError error;
    if (!LoadBagText(Bytes(data, size), &bag, &error)) return 0;

    QByteArray first;
    QByteArray firstError;
    {
        HostedControl<C> h;
        firstError = h.load(bag);
        draw(*h.c);
        first = h.saved();
    }
    PropertyBag written;
    if (!LoadBagText(first, &written, &error))
        Fail("the written bag does not load as text", error.text().toUtf8() + "\n" + first);
    HostedControl<C> again;
    // A bag whose own load reported an error may write one that reports it again; a bag that
    // loaded without one must write a bag that does too.
    const QByteArray againError = again.load(written);
    if (firstError.isEmpty() && !againError.isEmpty())
        Fail("the written bag of a clean load reports an error when read",
             againError + "\n" + first);
    const QByteArray second = again.saved();
    if (second != first)
        Fail("the written bag read back writes another bag",
             "first:\n" + first + "\nsecond:\n" + second);
    return 0;
}

} // namespace vgk::fuzz
