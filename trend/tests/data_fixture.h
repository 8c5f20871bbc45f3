// A live Trend chart for the data and layout tests: attached to a recording site (run time), its
// defaults taken and its layout computed at the default 200 x 200 size.
#pragma once

#include "platform/automation/dispatch.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"
#include "trend/trend.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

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

// A setter's range rule as a host sees it: the refused value is ignored silently (no report, no
// redraw); the accepted one is stored, redrawn and reported, each of `times` times it is set.
inline void ExpectRangeRule(Chart& c, const char* name, double accepted, double refused,
                            int times = 1) {
    const QString n = QString::fromLatin1(name);
    c.site.clear();
    c->putProperty(n, Variant(refused));
    EXPECT_EQ(c.site.changeCount(n), 0) << name;
    EXPECT_EQ(c.site.repaintCount(), 0) << name;
    for (int i = 1; i <= times; ++i) {
        c->putProperty(n, Variant(accepted));
        EXPECT_EQ(c->getProperty(n).toDouble(), accepted) << name;
        EXPECT_EQ(c.site.changeCount(n), i) << name;
        EXPECT_EQ(c.site.repaintCount(), i) << name;
    }
}

// A side x side picture file of one colour in the folder; an empty path when it cannot be written.
inline QString SolidPictureFile(const test::TempDir& dir, const char* name, int side,
                                QColor color) {
    const QString path = dir.file(QString::fromLatin1(name));
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(color);
    return img.save(path) ? path : QString();
}

} // namespace vgk::trend::testing
