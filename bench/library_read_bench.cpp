// Style libraries of 20,000 entries of a new control's settings, the last one the match: the
// lookup LoadFromLibrary makes (FindLibraryEntry) and the page's listing (ScanLibrary keeping the
// descriptions), for the Trend and the Meter; then the Trend's lookup over 5,000 and 40,000
// entries, which shows the cost linear in the file.
#include "meter/library_entry.h"
#include "meter/meter.h"
#include "shared/library_file.h"
#include "trend/library_entry.h"
#include "trend/trend.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Returns at once if an application already exists. Otherwise it forces the offscreen platform
// unconditionally and creates an application that is never deleted; argc and argv are static so
// they outlive it.
void EnsureLibraryApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vgk_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// The library of `count` copies of `entry` followed by `match`, written into a folder of its own.
QString WriteLibrary(const QTemporaryDir& dir, const vgk::LibraryKind& kind,
                     const QByteArray& entry, const QByteArray& match, int count) {
    // The file takes the kind's own file name inside the temporary folder. It is truncated before
    // writing, and the header is written ahead of the entries.
    const QString path = dir.filePath(kind.fileName);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(kind.header());
    // The match is written last, so a lookup for it passes every preset first: a count of 20,000
    // gives 20,001 entries.
    for (int i = 0; i < count; ++i)
        f.write(entry);
    f.write(match);
    return path;
}

// Encodes the settings of a freshly initialised control, with only its description replaced. The
// application must exist before the control is created.
template <class Entry, class Control>
QByteArray NewControlEntry(Entry (*build)(vgk::Dispatchable&), QByteArray (*encode)(const Entry&),
                           const QString& description) {
    EnsureLibraryApplication();
    auto c = vgk::NewControl<Control>();
    c->initNew();
    Entry e = build(*c);
    e.Description = description;
    return encode(e);
}

QByteArray TrendEntry(const QString& description) {
    return NewControlEntry<vgk::trend::TrendLibraryEntry, vgk::trend::Trend>(
        &vgk::trend::BuildTrendLibraryEntry, &vgk::trend::EncodeTrendEntry, description);
}

QByteArray MeterEntry(const QString& description) {
    return NewControlEntry<vgk::meter::MeterLibraryEntry, vgk::meter::Meter>(
        &vgk::meter::BuildMeterLibraryEntry, &vgk::meter::EncodeMeterEntry, description);
}

// The library is written once, outside the timed loop. Each iteration looks up "match", which sits
// at the end, and skips with an error if it is not found.
void Lookup(benchmark::State& state, const vgk::LibraryKind& kind,
            QByteArray (*entry)(const QString&)) {
    // The temporary folder and its library are removed when this object is destroyed at the end of
    // the function.
    QTemporaryDir dir;
    const int count = int(state.range(0));
    const QString path = WriteLibrary(dir, kind, entry(QStringLiteral("preset")),
                                      entry(QStringLiteral("match")), count);
    for (auto _ : state) {
        const vgk::LibraryLookup l = vgk::FindLibraryEntry(path, kind, QStringLiteral("match"));
        if (!l.found) state.SkipWithError("no match");
        benchmark::DoNotOptimize(l.entry.size());
    }
    // The iteration-invariant rate multiplies count + 1 by the iteration count and divides by the
    // time. With 20,000 presets, each lookup counts as 20,001 entries.
    state.counters["entries/s"] =
        benchmark::Counter(double(count + 1), benchmark::Counter::kIsIterationInvariantRate);
}

// Each iteration scans the whole file and keeps every description through the callback, which
// returns true for each entry. Any status other than Ok skips the benchmark with an error.
void Listing(benchmark::State& state, const vgk::LibraryKind& kind,
             QByteArray (*entry)(const QString&)) {
    QTemporaryDir dir;
    const int count = int(state.range(0));
    const QString path = WriteLibrary(dir, kind, entry(QStringLiteral("preset")),
                                      entry(QStringLiteral("match")), count);
    for (auto _ : state) {
        // A new list in each iteration, so descriptions do not pile up across scans.
        QStringList descriptions;
        const vgk::LibraryScan s =
            vgk::ScanLibrary(path, kind, true, [&](QByteArrayView, const QString& d) {
                descriptions.append(d);
                return true;
            });
        if (s.status != vgk::LibraryStatus::Ok) state.SkipWithError("not read");
        benchmark::DoNotOptimize(descriptions.size());
    }
}

// Each of these four wrappers pairs a library kind with the entry maker of the same control.
void BM_TrendLibraryLookup(benchmark::State& state) {
    Lookup(state, vgk::trend::TrendLibraryKind(), &TrendEntry);
}
void BM_TrendLibraryListing(benchmark::State& state) {
    Listing(state, vgk::trend::TrendLibraryKind(), &TrendEntry);
}
void BM_MeterLibraryLookup(benchmark::State& state) {
    Lookup(state, vgk::meter::MeterLibraryKind(), &MeterEntry);
}
void BM_MeterLibraryListing(benchmark::State& state) {
    Listing(state, vgk::meter::MeterLibraryKind(), &MeterEntry);
}

} // namespace

// Only the Trend lookup runs at three sizes, 5,000, 20,000 and 40,000 entries, so that its times
// can be compared against file length.
BENCHMARK(BM_TrendLibraryLookup)->Arg(5000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendLibraryListing)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeterLibraryLookup)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeterLibraryListing)->Arg(20000)->Unit(benchmark::kMillisecond);
