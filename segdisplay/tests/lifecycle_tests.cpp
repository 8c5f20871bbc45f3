// The SegDisplay's life: forwarded surface events with by-reference arguments, the Resize event
// after the new picture, and Terminate sharing the drawing engine between controls.
#include "segdisplay/tests/fixtures.h"

#include "shared/about.h"
#include "shared/gdip.h"

#include <QImage>

#include <gtest/gtest.h>

#include <span>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::NewDisplay;

// The handler records each event name; for KeyDown it writes 13 into the first argument, and for
// Resize it checks that the new 300-pixel picture and back buffer already exist.
TEST(SegDisplayLifeCycle, EventsAreForwardedAndResizeComesAfterThePicture) {
    test::RecordingSite site;
    DisplayPtr d = NewDisplay(site);
    std::vector<QString> events;
    bool pictureAtResize = false;
    d->advise([&](std::int32_t id, const QString& name, std::span<Variant*> args) {
        events.push_back(name);
        if (id == EventKeyDown) *args[0] = Variant(std::int16_t(13));
        if (id == EventResize) pictureAtResize = d->Image().image().width() == 300 &&
                                                 d->BackBuffer->width() == 300;
    });
    d->Click();
    std::int16_t key = 65, shift = 0;
    d->KeyDown(key, shift);
    // The handler's write reached the caller's `key`, so KeyDown passes its arguments by
    // reference.
    EXPECT_EQ(key, 13);
    d->MouseUp(1, 0, 3.5f, 4.5f);
    d->setExtent(300, 80);
    EXPECT_EQ(events, (std::vector<QString>{"Click", "KeyDown", "MouseUp", "Resize"}));
    EXPECT_TRUE(pictureAtResize);
    // The SegDisplay declares nine events.
    EXPECT_EQ(SegDisplay::Events().size(), 9u);
    // The SegDisplay library turns on reporting of browser start failures in the About settings.
    EXPECT_TRUE(CurrentAboutSettings().reportBrowserFailure);
    d->setSite(nullptr);
}

TEST(SegDisplayLifeCycle, TheLastControlToEndStopsTheEngine) {
    // No drawing engine is running before any display exists.
    ASSERT_EQ(GdiPlusToken(), 0u);
    test::RecordingSite site;
    DisplayPtr a = NewDisplay(site);
    DisplayPtr b = NewDisplay(site);
    const std::uint32_t token = GdiPlusToken();
    ASSERT_NE(token, 0u);
    a->put_CaptionNum(2);
    // Ending one display frees its captions, fonts and back buffer, but the engine token stays
    // while `b` is alive; only the last terminate sets it back to 0.
    a->terminateObject();
    EXPECT_TRUE(a->Captions.empty());
    EXPECT_TRUE(a->Fonts.empty());
    EXPECT_EQ(a->BackBuffer, nullptr);
    EXPECT_EQ(GdiPlusToken(), token);
    b->terminateObject();
    EXPECT_EQ(GdiPlusToken(), 0u);
    a->setSite(nullptr);
    b->setSite(nullptr);
}

} // namespace
} // namespace vgk::segdisplay
