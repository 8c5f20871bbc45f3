// The entry points of the Gauge control library.
#include "platform/control/library.h"
#include "gauge/element_pages.h"
#include "gauge/gauge.h"
#include "gauge/page_library.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

// Declares the library's entry points for ten classes, taken in the order listed: the Gauge
// control, then nine page classes, among them the shared background, caption and font pages and
// the gauge's own library, panel, band, tic and pointer pages.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::gauge::Gauge>(), vgk::ClassEntry::of<vgk::pageVGK>(),
                    vgk::ClassEntry::of<vgk::gauge::pageLibrary>(),
                    vgk::ClassEntry::of<vgk::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::gauge::pagePanel>(),
                    vgk::ClassEntry::of<vgk::gauge::pageBand>(),
                    vgk::ClassEntry::of<vgk::gauge::pageTic>(),
                    vgk::ClassEntry::of<vgk::gauge::pagePointer>(),
                    vgk::ClassEntry::of<vgk::pageCaption>(), vgk::ClassEntry::of<vgk::pageFont>())
