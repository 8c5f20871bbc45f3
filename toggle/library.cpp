// The entry points of the Toggle control library.
#include "platform/control/library.h"
#include "shared/about.h"
#include "toggle/toggle.h"

VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::toggle::Toggle>(), vgk::ClassEntry::of<vgk::pageVGK>())
