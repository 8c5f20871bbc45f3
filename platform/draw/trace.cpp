// The draw trace: queries over the recorded primitives.
#include "platform/draw/trace.h"

#include <algorithm>

namespace vgk {

std::size_t DrawTrace::count(TraceKind k) const {
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [k](const TraceItem& i) { return i.kind == k; }));
}

std::vector<const TraceItem*> DrawTrace::of(TraceKind k) const {
    std::vector<const TraceItem*> out;
    for (const TraceItem& i : items)
        if (i.kind == k) out.push_back(&i);
    return out;
}

} // namespace vgk
