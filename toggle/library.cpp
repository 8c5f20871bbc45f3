// The entry points of the Toggle control library.
#include "platform/control/library.h"
#include "shared/about.h"
#include "shared/page_standard_font.h"
#include "toggle/pages.h"
#include "toggle/toggle.h"

// Seven class entries are passed to the library macro: the Toggle control, then the shared pageVGK
// and standard font pages together with the four Toggle pages.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::toggle::Toggle>(), vgk::ClassEntry::of<vgk::pageVGK>(),
                    vgk::ClassEntry::of<vgk::toggle::pageLibrary>(),
                    vgk::ClassEntry::of<vgk::toggle::pageGeneral>(),
                    vgk::ClassEntry::of<vgk::toggle::pageValue>(),
                    vgk::ClassEntry::of<vgk::toggle::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::StandardFontPage>())
