// Format of a date with a long pattern of one letter: the pattern scan is linear, so a
// 64,000-character pattern of "c" or "q" formats in a small fraction of a second.
#include "platform/runtime/format.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

void BM_FormatLongDatePattern(benchmark::State& state) {
    const char letter = state.range(0) == 0 ? 'c' : 'q';
    const QString pattern(static_cast<qsizetype>(state.range(1)), QLatin1Char(letter));
    const QLocale locale = QLocale::c();
    for (auto _ : state) {
        const QString text = vgk::Format(45000.5, pattern, locale);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetComplexityN(state.range(1));
    state.SetLabel(letter == 'c' ? "c" : "q");
}
BENCHMARK(BM_FormatLongDatePattern)
    ->ArgsProduct({{0, 1}, {8000, 16000, 32000, 64000}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
