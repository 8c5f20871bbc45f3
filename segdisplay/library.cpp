// The entry points of the SegDisplay control library.
#include "platform/control/library.h"
#include "segdisplay/segdisplay.h"

VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::segdisplay::SegDisplay>())
