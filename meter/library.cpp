// The entry points of the Meter control library.
#include "platform/control/library.h"
#include "meter/element_pages.h"
#include "meter/meter.h"
#include "meter/page_library.h"
#include "shared/about.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

// Lists the classes the control library exposes, each through ClassEntry::of: the Meter control
// first, then the pages, of which pageVGK, pageCaption and pageFont are shared and the rest belong
// to the meter.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::meter::Meter>(), vgk::ClassEntry::of<vgk::pageVGK>(),
                    vgk::ClassEntry::of<vgk::meter::pageLibrary>(),
                    vgk::ClassEntry::of<vgk::meter::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::meter::pagePanel>(),
                    vgk::ClassEntry::of<vgk::meter::pageTic>(),
                    vgk::ClassEntry::of<vgk::meter::pageHand>(),
                    vgk::ClassEntry::of<vgk::meter::pageAnnular>(),
                    vgk::ClassEntry::of<vgk::pageCaption>(), vgk::ClassEntry::of<vgk::pageFont>())
