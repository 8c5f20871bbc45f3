// The Knob's editing pages: each a table of fields over the page kit (shared/page_kit.h), editing
// the first selected Knob by property name, its fields in its loader's order
// (pages::ElementPage, 6300 x 4830 twips in Arial 8.25).
//
// The handler families of the pages and the kit's kinds they are:
//   scroll-text pair          ValuePair (whole number)
//   floating-point pair       ValuePair readsReal (barWritesItsText: the bar writes its text)
//   scaled scroll-text pair   PositionPair (hundredths), stopping at a failure on both sides
//   number box                NumberField
//   choice list, check box    Choice, Check
//   colour with alpha pair    ColourAlpha keepsAlpha (guarded or silent alpha text)
//   colour button             Colour
//   picture button            Picture
//   item selector             ElementHead (CountSpinner with ItemSelector)
//   scroll-label              ValueSpinner, or FontSpinner rereadsTop (the font-index variant)
#pragma once

#include "platform/control/class_identity.h"
#include "shared/page_kit.h"

namespace vgk::knob {

VGK_ELEMENT_PAGE(pageGeneral)
VGK_ELEMENT_PAGE(pageKnob)
VGK_ELEMENT_PAGE(pageMark)
VGK_ELEMENT_PAGE(pageAnnular)
VGK_ELEMENT_PAGE(pageTic)

using pages::PageIdentity;

// The colour-and-alpha editor every Knob page uses: a colour chosen while the alpha text holds
// no alpha takes the property's own alpha.
pages::Field KnobColourAlpha(const char* property, const char* caption, bool guarded = true);

// The "##0.00" pair in hundredths, both sides stopping at a failure.
pages::Field HundredthsPair(const char* bar, const char* text, const char* caption,
                            const char* property, int lo, int hi);

// The shapes of MarkShape with the name of shape 3 as the page shows it.
QStringList MarkShapeTexts(const char* shape3);

} // namespace vgk::knob
