// The entry points of the SegDisplay control library.
#include "platform/control/library.h"
#include "segdisplay/page_led.h"
#include "segdisplay/segdisplay.h"
#include "segdisplay/style_library.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

// Registers seven classes with the control library: the SegDisplay control, this library's
// pageLibrary and pageLED, and the shared pageVGK, pageBackGround, pageCaption and pageFont, each
// through its ClassEntry.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::segdisplay::SegDisplay>(),
                    vgk::ClassEntry::of<vgk::pageVGK>(),
                    vgk::ClassEntry::of<vgk::segdisplay::pageLibrary>(),
                    vgk::ClassEntry::of<vgk::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::segdisplay::pageLED>(),
                    vgk::ClassEntry::of<vgk::pageCaption>(), vgk::ClassEntry::of<vgk::pageFont>())
