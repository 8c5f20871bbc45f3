// The six controls' style libraries for the targets that take any of them: the input's first
// byte chooses the control; the next two give the length of the input's first part (the rest
// is its second part).
#pragma once

#include "fuzz/control_bag.h"

#include "gauge/gauge.h"
#include "gauge/library_entry.h"
#include "knob/knob.h"
#include "knob/library_entry.h"
#include "meter/library_entry.h"
#include "meter/meter.h"
#include "segdisplay/segdisplay.h"
#include "segdisplay/style_library.h"
#include "toggle/toggle.h"
#include "toggle/toggle_library.h"
#include "trend/library_entry.h"
#include "trend/trend.h"

#include <algorithm>

namespace vgk::fuzz {

struct TwoParts {
    std::uint8_t selector = 0;
    QByteArray first, second;
};

// False for an input shorter than its three leading bytes.
inline bool SplitInput(const std::uint8_t* data, std::size_t size, TwoParts& out) {
    if (size < 3) return false;
    out.selector = data[0];
    const std::size_t n = std::min<std::size_t>(size - 3, std::size_t(data[1] | data[2] << 8));
    out.first = Bytes(data + 3, n);
    out.second = Bytes(data + 3 + n, size - 3 - n);
    return true;
}

// A new control's entry with these Notes and Description.
template <class C, class Entry, Entry (*Build)(Dispatchable&), QByteArray (*Encode)(const Entry&)>
QByteArray NewEntryBytes(const QString& notes, const QString& description) {
    static const Entry base = [] {
        HostedControl<C> h;
        Try([&] { h.c->initNew(); });
        return Build(*h.c);
    }();
    Entry e = base;
    e.Notes = notes;
    e.Description = description;
    return Encode(e);
}

inline QByteArray NewToggleEntryBytes(const QString& notes, const QString& description) {
    HostedControl<toggle::Toggle> h;
    Try([&] { h.c->initNew(); });
    return toggle::EncodeToggleEntry(toggle::SnapshotToggle(*h.c, notes, description));
}

template <class C> struct Tag { using Control = C; };

// Calls f(Tag<Control>{}, kind, newEntryBytes) for the control the selector chooses.
template <class F> void WithLibraryControl(std::uint8_t selector, F&& f) {
    switch (selector % 6) {
    case 0:
        return f(Tag<trend::Trend>{}, trend::TrendLibraryKind(),
                 &NewEntryBytes<trend::Trend, trend::TrendLibraryEntry,
                                &trend::BuildTrendLibraryEntry, &trend::EncodeTrendEntry>);
    case 1:
        return f(Tag<meter::Meter>{}, meter::MeterLibraryKind(),
                 &NewEntryBytes<meter::Meter, meter::MeterLibraryEntry,
                                &meter::BuildMeterLibraryEntry, &meter::EncodeMeterEntry>);
    case 2:
        return f(Tag<gauge::Gauge>{}, gauge::GaugeLibraryKind(),
                 &NewEntryBytes<gauge::Gauge, gauge::GaugeLibraryEntry,
                                &gauge::BuildGaugeLibraryEntry, &gauge::EncodeGaugeEntry>);
    case 3:
        return f(Tag<knob::Knob>{}, knob::KnobLibraryKind(),
                 &NewEntryBytes<knob::Knob, knob::KnobLibraryEntry, &knob::BuildKnobLibraryEntry,
                                &knob::EncodeKnobEntry>);
    case 4:
        return f(Tag<segdisplay::SegDisplay>{}, segdisplay::SegDisplayLibraryKind(),
                 &NewEntryBytes<segdisplay::SegDisplay, segdisplay::SegDisplayLibraryEntry,
                                &segdisplay::SnapshotEntry, &segdisplay::EncodeEntry>);
    default:
        return f(Tag<toggle::Toggle>{}, toggle::ToggleLibraryKind(), &NewToggleEntryBytes);
    }
}

} // namespace vgk::fuzz
