// The entry points of the Meter control library.
#include "platform/control/library.h"
#include "meter/meter.h"

VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::meter::Meter>())
