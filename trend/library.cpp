// The entry points of the Trend control library.
#include "platform/control/library.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"
#include "trend/pages/chart_pages.h"
#include "trend/page_library.h"
#include "trend/trend.h"

// Registers the classes of the Trend control library through one VGK_CONTROL_LIBRARY list of
// ClassEntry::of entries. The list holds the Trend chart itself, the shared background, font,
// caption and VGK pages, and the chart's own pages for general settings, the x axis, tracks,
// scales, vars, bands, cursor, legends, marks, annotations and the library.
VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::trend::Trend>(),
                    vgk::ClassEntry::of<vgk::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::pageFont>(), vgk::ClassEntry::of<vgk::pageCaption>(),
                    vgk::ClassEntry::of<vgk::pageVGK>(),
                    vgk::ClassEntry::of<vgk::trend::pageGeneral>(),
                    vgk::ClassEntry::of<vgk::trend::pageXAxis>(),
                    vgk::ClassEntry::of<vgk::trend::pageTrack>(),
                    vgk::ClassEntry::of<vgk::trend::pageScale>(),
                    vgk::ClassEntry::of<vgk::trend::pageVar>(),
                    vgk::ClassEntry::of<vgk::trend::pageBand>(),
                    vgk::ClassEntry::of<vgk::trend::pageCursor>(),
                    vgk::ClassEntry::of<vgk::trend::pageLegend>(),
                    vgk::ClassEntry::of<vgk::trend::pageMark>(),
                    vgk::ClassEntry::of<vgk::trend::pageAnnotation>(),
                    vgk::ClassEntry::of<vgk::trend::pageLibrary>())
