// The accessors of a control's own flat settings, generated from a schema whose record is the
// control itself (schema::Schema<Control, Control>, shared/schema.h): the get returns the member;
// the put ignores a value outside the row's rule silently, stores it, runs the row's after-hook
// and finishes as the row says (redraw and report, report only, or nothing more). Rows marked
// byHand() are left to the control's own accessors.
#pragma once

#include "platform/automation/dispatch_bind.h"
#include "shared/schema.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace vgk::schema {

template <class Host> void PutSetting(Host& h, const Row<Host, Host>& row, auto field, auto v) {
    using T = std::decay_t<decltype(h.*field)>;
    if constexpr (!std::is_same_v<T, QString>) {
        if (!row.accepts(h, h, double(v))) return;
    }
    h.*field = std::move(v);
    if (row.after) row.after(h);
    if (row.finish == Finish::Silent) return;
    if constexpr (requires { h.FinishSetter(row.name); }) {
        if (row.finish == Finish::RedrawAndReport) return h.FinishSetter(row.name);
    }
    h.PropertyChanged(row.name);
}

template <class Host>
void BindSettingRows(DispatchBuilder<Host>& b, const Schema<Host, Host>& s) {
    for (const auto& row : s.rows()) {
        if (row.handWritten) continue;
        const Row<Host, Host>* rp = &row;
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(std::declval<Host&>().*field)>;
                BindProperty(
                    b, row.name, [field](Host& h) { return h.*field; },
                    [rp, field](Host& h, T v) { PutSetting(h, *rp, field, std::move(v)); });
            },
            row.field);
    }
}

} // namespace vgk::schema
