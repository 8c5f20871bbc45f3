// A live Trend chart for the data and layout tests: attached to a recording site (run time), its
// defaults taken and its layout computed at the default 200 x 200 size.
#pragma once

#include "platform/automation/dispatch.h"
#include "tests/support/test_site.h"
#include "trend/trend.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace vgk::trend::testing {

struct Chart {
    test::RecordingSite site;
    std::shared_ptr<Trend> t;

    explicit Chart(bool userMode = true) {
        site.setUserMode(userMode);
        t = NewControl<Trend>();
        t->setSite(&site);
        t->initNew();
        t->UpdateLayout();
        site.clear();
    }
    ~Chart() { t->setSite(nullptr); }
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    Trend* operator->() const { return t.get(); }

    // A late-bound method call, as a host makes it.
    Variant call(const char* name, std::vector<Variant> args = {}) {
        return t->invokeByName(QString::fromLatin1(name), DispKind::Method, args);
    }
    // The x values of variable v in time order, through GetXYValueFromBuf.
    std::vector<double> xs(std::int32_t v) {
        std::vector<double> out;
        double x = 0, y = 0;
        for (std::int32_t i = 1; t->GetXYValueFromBuf(v, i, x, y) == 1; ++i)
            out.push_back(x);
        return out;
    }
    std::vector<double> ys(std::int32_t v) {
        std::vector<double> out;
        double x = 0, y = 0;
        for (std::int32_t i = 1; t->GetXYValueFromBuf(v, i, x, y) == 1; ++i)
            out.push_back(y);
        return out;
    }
};

} // namespace vgk::trend::testing
