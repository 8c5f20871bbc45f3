// A pixel-identity guard: the exact checksums of whole knobs (the full knob of the fixtures in
// several paint modes, turns and frames, and one turned by a drag). A change of the drawing that
// moves a single pixel shows here. A deliberate picture change updates the sums (the failure
// message prints the new one).
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "tests/support/checksum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace vgk::knob {
namespace {

using test::PixelChecksum;
using testing::KnobPtr;
using testing::NewKnob;

// Each case starts from a fresh 300 by 300 knob built by BuildFullKnob, and its setUp changes only
// the properties it lists. A mismatch prints the case name and the new sum in hex, so a deliberate
// picture change can copy it into the table.
TEST(KnobPixelGuard, KnobsKeepTheirExactPixels) {
    // Each case has a name for the failure message, a setUp applied on top of the fixture, and the
    // checksum expected after a full redraw.
    struct Case {
        const char* name;
        std::function<void(Knob&)> setUp;
        std::uint64_t sum;
    };
    const Case cases[] = {
        {"full knob", [](Knob&) {}, 0x458e023df081967bull},
        {"glass, counter-clockwise, value 75",
         [](Knob& k) {
             k.Frame.Effect = 1;
             k.Direction = CounterClockwise;
             k.Value = 75;
         },
         0x94ba567bfc1947f9ull},
        {"gear 72, turning centre-out gradients, both highlights",
         [](Knob& k) {
             k.KnobShape = BodyGear72;
             k.KnobWidth = 160;
             k.KnobHeight = 160;
             k.KnobGradientRotated = VariantTrue;
             k.KnobGradientMode = 3;
             k.KnobBorderWidth = 2;
             k.MarkGradientRotated = VariantTrue;
             k.MarkShape = 3;
             k.RotorReflectionStyle = 2;
             k.Value = 12.5;
         },
         0xd7ffde0aa7c901beull},
        {"gear 12 on a ringed rounded frame",
         [](Knob& k) {
             k.KnobShape = BodyGear12;
             k.KnobGradientMode = 6;
             k.Frame.BorderShape = 2;
             k.Frame.BorderMode = 1;
             k.Frame.BorderGradientMode = 1;
             k.Frame.BorderWidth = 3;
             k.Frame.OutLineWidth = 4;
             k.Frame.BackGradientMode = 2;
             k.Value = 99;
         },
         0xbb68ce970225a774ull},
        {"gear 144 and a rounded rectangle mark on a bevelled frame",
         [](Knob& k) {
             k.KnobShape = BodyGear144;
             k.KnobShadowWidth = 0;
             k.MarkShape = 1;
             k.Frame.BorderMode = 1;
             k.Frame.OutLineStyle = 1;
             k.Frame.OutLineWidth = 3;
             k.Frame.InLineStyle = 2;
             k.Frame.InLineWidth = 2;
             k.Frame.BorderWidth = 2;
             k.Value = 3;
         },
         0x1b47a132a21dbce6ull},
    };
    // A new knob for each case keeps one case's properties from leaking into the next, so each sum
    // depends only on the fixture and that case's setUp.
    for (const Case& c : cases) {
        KnobPtr k = NewKnob(300, 300);
        testing::BuildFullKnob(*k);
        c.setUp(*k);
        // The redraw runs after setUp, so the image holds the changed properties and not the
        // fixture's first drawing.
        k->RedrawAll();
        // The checksum covers the whole image, so a change of a single pixel anywhere in it
        // changes the sum.
        const std::uint64_t sum = PixelChecksum(k->Image().image());
        EXPECT_EQ(sum, c.sum) << c.name << ": 0x" << std::hex << sum;
    }
}

// The knob is redrawn once before the press, so the drag starts from a picture that already shows
// the 72-tooth gear.
TEST(KnobPixelGuard, ADragKeepsItsExactPixels) {
    KnobPtr k = NewKnob(300, 300);
    testing::BuildFullKnob(*k);
    k->KnobShape = BodyGear72;
    k->RedrawAll();
    // The first move lands exactly on the press point at (250, 150).
    k->MouseDown(1, 0, 250, 150);
    std::vector<std::uint64_t> sums;
    // The fifth point repeats the second, and the expected list has the same sum at both places.
    // So the picture after a move must depend on where the pointer is, not on the path it took
    // there.
    for (const auto& [x, y] : {std::pair{250.f, 150.f},
                               {248.5f, 167.4f},
                               {240.f, 190.f},
                               {200.f, 240.f},
                               {248.5f, 167.4f}}) {
        k->MouseMove(1, 0, x, y);
        // The image is read after each move without a RedrawAll, so every sum is of what the move
        // itself drew.
        sums.push_back(PixelChecksum(k->Image().image()));
    }
    // The release comes after the last sum is taken, so whatever it draws is not checked here.
    k->MouseUp(1, 0, 248.5f, 167.4f);
    const std::vector<std::uint64_t> expected{0xe55396065a41b645ull, 0x5236d64a0497a3f3ull,
                                              0x2bfd6f172391d797ull, 0xb389179db774075full,
                                              0x5236d64a0497a3f3ull};
    // On a mismatch, all actual sums are printed in the list's own literal form, ready to paste
    // into the expected list.
    EXPECT_EQ(sums, expected) << [&] {
        std::ostringstream out;
        for (std::uint64_t s : sums)
            out << "0x" << std::hex << s << "ull, ";
        return out.str();
    }();
}

} // namespace
} // namespace vgk::knob
