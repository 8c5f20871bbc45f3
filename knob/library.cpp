// The entry points of the Knob control library.
#include "platform/control/library.h"
#include "knob/knob.h"
#include "knob/knob_pages.h"
#include "knob/page_library.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

// Registers eleven classes: the Knob control first, then ten property pages. pageVGK,
// pageBackGround, pageCaption and pageFont come from the shared vgk namespace; the others belong
// to the knob. The list puts pageTic before pageAnnular.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::knob::Knob>(), vgk::ClassEntry::of<vgk::pageVGK>(),
                    vgk::ClassEntry::of<vgk::knob::pageLibrary>(),
                    vgk::ClassEntry::of<vgk::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::knob::pageGeneral>(),
                    vgk::ClassEntry::of<vgk::knob::pageKnob>(),
                    vgk::ClassEntry::of<vgk::knob::pageMark>(),
                    vgk::ClassEntry::of<vgk::knob::pageTic>(),
                    vgk::ClassEntry::of<vgk::knob::pageAnnular>(),
                    vgk::ClassEntry::of<vgk::pageCaption>(), vgk::ClassEntry::of<vgk::pageFont>())
