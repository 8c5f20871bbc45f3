// Statistics and automatic scrolling over feeds of adds, pauses, clears, edits and list changes:
// every statistics getter reads what a full walk over the ring gave right after the last add that
// made statistics (in time order, equal extremes keeping the older sample), and XMin follows the
// oldest sample of every variable once any ring wrapped, as a full walk over the variables gives.
#include "platform/automation/safearray.h"
#include "trend/tests/data_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace vgk;
using namespace vgk::trend;
using vgk::trend::testing::Chart;

namespace {

struct Stats {
    double max = 0, maxToX = 0, min = 0, minToX = 0, avg = 0;
    double absSum = 0; // the sum of |y|, which bounds how far two orders of summation can differ
};

// Averages summed in two orders: apart by at most the rounding of both sums.
void ExpectSameAverage(double got, const Stats& e) {
    if (std::isnan(e.avg)) {
        EXPECT_TRUE(std::isnan(got)) << got;
        return;
    }
    if (got == e.avg) return;
    EXPECT_NEAR(got, e.avg, 2 * std::numeric_limits<double>::epsilon() * e.absSum);
}

// The statistics of v's ring by a full walk through the host's buffer reads.
Stats FullWalk(Chart& c, std::int32_t v) {
    Stats s;
    double x = 0, y = 0, sum = 0;
    std::int32_t n = 0;
    for (std::int32_t i = 1; c->GetXYValueFromBuf(v, i, x, y) == 1; ++i, ++n) {
        if (n == 0) {
            s.max = s.min = y;
            s.maxToX = s.minToX = x;
        } else {
            if (y > s.max) s.max = y, s.maxToX = x;
            if (y < s.min) s.min = y, s.minToX = x;
        }
        sum += y;
        s.absSum += std::fabs(y);
    }
    if (n > 0) s.avg = sum / n;
    return s;
}

// A model of what a host must read: the statistics as each variable's last statistics-making
// add left them.
struct Feed {
    Chart c;
    std::vector<Stats> expected;

    explicit Feed(std::int32_t vars, std::int32_t buffer) {
        c->put_bufferSize(buffer);
        c->put_VarNum(vars);
        c->put_StatEnabled(VariantTrue);
        c->Frame.AutoRedraw = VariantFalse;
        expected.assign(std::size_t(vars), Stats{});
    }
    void made(std::int32_t v) {
        if (c->StatEnabled != VariantFalse) expected[std::size_t(v)] = FullWalk(c, v);
    }
    void add(std::int32_t v, double y) {
        ASSERT_EQ(c->AddY(v, y), 1);
        made(v);
        checkScroll();
    }
    void addXY(std::int32_t v, double x, double y) {
        ASSERT_EQ(c->AddXY(v, x, y), 1);
        made(v);
        checkScroll();
    }
    void checkScroll() {
        if (c->Pause != VariantFalse || !c->AnyBufferWrapped()) return;
        const double walked = c->GetMinOldestX();
        ASSERT_TRUE(c->XMin == walked || (std::isnan(c->XMin) && std::isnan(walked)))
            << c->XMin << " vs " << walked;
    }
    void checkAll(const std::string& where) {
        for (std::int32_t v = 0; v < c->VarNum; ++v) {
            SCOPED_TRACE(where + ", variable " + std::to_string(v));
            c->put_VarID(v);
            const Stats& e = expected[std::size_t(v)];
            EXPECT_EQ(c->get_VarMax(), e.max);
            EXPECT_EQ(c->get_VarMaxToX(), e.maxToX);
            EXPECT_EQ(c->get_VarMin(), e.min);
            EXPECT_EQ(c->get_VarMinToX(), e.minToX);
            ExpectSameAverage(c->get_VarAvg(), e);
        }
    }
};

struct FeedCase {
    const char* name;
    std::function<void(Feed&)> run;
};

// y values without a pattern, so sums depend on their order.
double Wobble(int i) {
    return std::sin(i * 0.7) * 1000.0 / 3.0 + i * 1e-3;
}

} // namespace

TEST(TrendStatisticsFeed, GettersAndScrollingReadAsTheFullWalksGiveThem) {
    const FeedCase cases[] = {
        {"wrapping rings fed round robin, read at the end",
         [](Feed& f) {
             for (int i = 0; i < 130; ++i) f.add(i % 3, Wobble(i));
             f.checkAll("end");
         }},
        {"read between adds",
         [](Feed& f) {
             for (int i = 0; i < 90; ++i) {
                 f.add(i % 2, Wobble(i));
                 if (i % 17 == 0) f.checkAll("step " + std::to_string(i));
             }
             f.checkAll("end");
         }},
        {"statistics switched off keep the last values",
         [](Feed& f) {
             for (int i = 0; i < 40; ++i) f.add(0, Wobble(i));
             f.c->put_StatEnabled(VariantFalse);
             for (int i = 40; i < 70; ++i) f.add(0, Wobble(i));
             f.checkAll("off");
             f.c->put_StatEnabled(VariantTrue);
             f.add(0, 5);
             f.checkAll("on again");
         }},
        {"edited samples do not move the statistics of the last add",
         [](Feed& f) {
             for (int i = 0; i < 30; ++i) f.add(1, Wobble(i));
             ASSERT_EQ(f.c->SetXYValueInBuf(1, 3, 1e6, 1e6), 1);
             f.checkAll("edited");
             f.add(1, 2); // the next add sees the edit
             f.checkAll("added");
         }},
        {"arrays, candles and a failing array element",
         [](Feed& f) {
             for (int i = 0; i < 25; ++i) f.add(0, Wobble(i));
             SafeArray a(vbVariant, {{0, 2}});
             a.set(0, Variant(1.5));
             a.set(1, Variant(QStringLiteral("not a number")));
             a.set(2, Variant(2.5));
             EXPECT_EQ(f.c->AddYArray(0, Variant(std::move(a))), 0);
             f.checkAll("failed array");
             ASSERT_EQ(f.c->AddYArray(0, Variant(SafeArray::fromDoubles({-7.0, 8.0}))), 1);
             f.made(0);
             f.checkAll("array");
         }},
        {"pauses: adds during a pause, statistics read after it",
         [](Feed& f) {
             for (int i = 0; i < 50; ++i) f.add(i % 2, Wobble(i));
             f.c->put_Pause(VariantTrue);
             for (int i = 50; i < 80; ++i) f.add(i % 2, Wobble(i));
             f.c->put_Pause(VariantFalse);
             f.checkAll("after the pause");
             for (int i = 80; i < 100; ++i) f.add(i % 2, Wobble(i));
             f.checkAll("end");
         }},
        {"ClearAfter, ClearBefore and ClearVariable",
         [](Feed& f) {
             for (int i = 0; i < 60; ++i) f.add(i % 2, Wobble(i));
             f.c->ClearAfter(40);
             f.made(0), f.made(1);
             f.checkAll("ClearAfter");
             for (int i = 60; i < 90; ++i) f.add(i % 2, Wobble(i));
             f.c->ClearBefore(50);
             f.made(0), f.made(1);
             f.checkAll("ClearBefore");
             f.c->ClearVariable(1);
             f.expected[1] = Stats{};
             f.checkAll("ClearVariable");
             for (int i = 0; i < 30; ++i) f.add(i % 2, Wobble(i));
             f.checkAll("end");
         }},
        {"VarNum changes keep the variables that stay",
         [](Feed& f) {
             for (int i = 0; i < 45; ++i) f.add(i % 2, Wobble(i));
             f.c->put_VarNum(1);
             f.expected.resize(1);
             f.checkAll("fewer");
             f.c->put_VarNum(3);
             f.expected.resize(3);
             for (int i = 0; i < 45; ++i) f.add(i % 3, Wobble(i));
             f.checkAll("more");
         }},
        {"x values that tie, zeros and one variable behind the others",
         [](Feed& f) {
             for (int i = 0; i < 80; ++i) f.addXY(i % 2, i / 2, Wobble(i)); // equal x in pairs
             for (int i = 0; i < 30; ++i) f.addXY(0, 100 + i, 1);           // variable 1 lags
             for (int i = 0; i < 30; ++i) f.addXY(1, 0, 1);                 // zeros
             for (int i = 0; i < 30; ++i) f.addXY(1, -0.0, 2);
             f.checkAll("end");
         }},
        {"a logarithmic x axis",
         [](Feed& f) {
             f.c->put_XDataType(1);
             for (int i = 0; i < 70; ++i) f.addXY(i % 2, std::pow(10.0, 1 + i / 10.0), Wobble(i));
             f.checkAll("end");
         }},
    };
    for (const FeedCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        Feed f(3, 20);
        if (f.c->VarNum != 3) GTEST_FAIL() << "fixture";
        fc.run(f);
    }
}

namespace {

struct Visible {
    double max = 0, min = 0, avg = 0, absSum = 0;
};

// The visible statistics of v by a walk through the host's buffer reads (linear x).
Visible VisibleWalk(Chart& c, std::int32_t v, double from, double to) {
    Visible s;
    double x = 0, y = 0, sum = 0;
    std::int64_t n = 0;
    for (std::int32_t i = 1; c->GetXYValueFromBuf(v, i, x, y) == 1; ++i) {
        if (!(from <= x && x <= to)) continue;
        if (n == 0) {
            s.max = s.min = y;
        } else {
            if (y > s.max) s.max = y;
            if (y < s.min) s.min = y;
        }
        sum += y;
        s.absSum += std::fabs(y);
        ++n;
    }
    if (n > 0) s.avg = sum / double(n);
    return s;
}

void ExpectSame(double got, double walked) {
    EXPECT_TRUE(got == walked || (std::isnan(got) && std::isnan(walked)))
        << got << " vs " << walked;
}

} // namespace

// Long rings (several levels of kept extremes above the blocks) fed random samples, with x that
// sometimes falls, values that are no number, pauses, edits, ClearAfter and ClearBefore: the
// statistics and the visible statistics (asked directly and drawn by the redraw) read as walks
// over the samples give them.
TEST(TrendStatisticsFeed, StatisticsFromTheKeptExtremesReadAsWalks) {
    for (const std::int32_t buffer : {1000, 777}) {
        SCOPED_TRACE("buffer " + std::to_string(buffer));
        Chart c;
        c->put_bufferSize(buffer);
        c->put_VarNum(2);
        c->put_StatEnabled(VariantTrue);
        c->Frame.AutoRedraw = VariantFalse;
        std::mt19937 rng(buffer);
        std::uniform_real_distribution<double> unit(0, 1);
        const auto sample = [&] {
            const double u = unit(rng);
            if (u < 0.002) return std::nan("");
            if (u < 0.003) return -HUGE_VAL;
            if (u < 0.3) return std::floor(unit(rng) * 8); // ties among the extremes
            return (unit(rng) - 0.5) * 2000;
        };
        const auto check = [&](const std::string& where) {
            // An add to each variable makes its statistics describe the ring as it stands.
            for (std::int32_t v = 0; v < 2; ++v)
                ASSERT_EQ(c->AddY(v, sample()), 1);
            for (std::int32_t v = 0; v < 2; ++v) {
                SCOPED_TRACE(where + ", variable " + std::to_string(v));
                const Stats e = FullWalk(c, v);
                c->put_VarID(v);
                ExpectSame(c->get_VarMax(), e.max);
                ExpectSame(c->get_VarMaxToX(), e.maxToX);
                ExpectSame(c->get_VarMin(), e.min);
                ExpectSame(c->get_VarMinToX(), e.minToX);
                ExpectSameAverage(c->get_VarAvg(), e);
                const std::vector<double> xs = c.xs(v);
                for (int w = 0; w < 4; ++w) {
                    double from = xs[std::size_t(unit(rng) * double(xs.size() - 1))];
                    double to = xs[std::size_t(unit(rng) * double(xs.size() - 1))] + w;
                    if (from > to) std::swap(from, to);
                    c->ComputeVisibleStats(v, from, to);
                    const Visible s = VisibleWalk(c, v, from, to);
                    const VarRecord& r = c->Vars[std::size_t(v)];
                    ExpectSame(r.VisibleMax, s.max);
                    ExpectSame(r.VisibleMin, s.min);
                    ExpectSameAverage(r.VisibleAvg, Stats{0, 0, 0, 0, s.avg, s.absSum});
                }
            }
            // The redraw's visible statistics, over the displayed range.
            c->RedrawAll();
            for (std::int32_t v = 0; v < 2; ++v) {
                SCOPED_TRACE(where + ", drawn, variable " + std::to_string(v));
                const Visible s = VisibleWalk(c, v, c->XDisplayMin, c->XDisplayMax);
                c->put_VarID(v);
                ExpectSame(c->get_VarVisibleMax(), s.max);
                ExpectSame(c->get_VarVisibleMin(), s.min);
                ExpectSameAverage(c->get_VarVisibleAvg(), Stats{0, 0, 0, 0, s.avg, s.absSum});
            }
        };
        double x = 0;
        for (int round = 0; round < 12; ++round) {
            const std::string where = "round " + std::to_string(round);
            const int adds = int(unit(rng) * 1.5 * buffer);
            for (int i = 0; i < adds; ++i) {
                const std::int32_t v = std::int32_t(rng() % 2);
                if (round % 4 == 3 && i % 97 == 0) {
                    ASSERT_EQ(c->AddXY(v, x - 5, sample()), 1); // x falls
                } else if (round % 3 == 1) {
                    x += 1;
                    ASSERT_EQ(c->AddXY(v, x, sample()), 1);
                } else {
                    ASSERT_EQ(c->AddY(v, sample()), 1);
                    x = std::max(x, c->Vars[std::size_t(v)].LastX);
                }
            }
            check(where);
            switch (round % 4) {
            case 0: // a pause with adds, checked during and after it
                c->put_Pause(VariantTrue);
                for (int i = 0; i < buffer / 3; ++i)
                    ASSERT_EQ(c->AddY(i % 2, sample()), 1);
                check(where + ", paused");
                c->put_Pause(VariantFalse);
                break;
            case 1:
                c->ClearAfter(c->XMin + (c->XMax - c->XMin) * unit(rng));
                break;
            case 2:
                c->ClearBefore(c->XMin + (c->XMax - c->XMin) * unit(rng));
                break;
            default:
                ASSERT_EQ(c->SetXYValueInBuf(0, 1 + std::int32_t(rng() % 50), x, 1e6), 1);
                break;
            }
            check(where + ", after");
        }
    }
}
