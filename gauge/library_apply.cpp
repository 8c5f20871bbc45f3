// LoadFromLibrary: finds an entry of Gauge.vgk by its description and makes the gauge take it
// whole. The entry is decoded and checked in full before anything changes, so a malformed or
// unsuitable entry leaves the gauge as it was; then the steps run in their fixed order.
#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"
#include "gauge/library_entry.h"
#include "platform/control/user_control.h"
#include "shared/library_file.h"
#include "shared/library_lists.h"
#include "shared/step_guard.h"

namespace vgk::gauge {

namespace {

void ApplyEntry(Gauge& g, const GaugeLibraryEntry& e) {
    // 1. Every selector to 0.
    g.PanelID = g.PointerID = g.BandID = g.TicID = g.CaptionID = g.FontID = 0;
    // 2-5. The frame: surface values, AutoRedraw stored, the background picture through its
    // setter, the rest stored.
    auto host = g.frameHost();
    ApplyLibraryFrameValues(host, e.Frame);
    // 6-9. The band and pointer pictures go through their setters, which report as they do for
    // a user; their redraws are folded into the final one, since a drawing of the half-applied
    // gauge would move the stored elements' panel indexes past the old panel count to panel 0
    // and clamp the stored pointer values into the old panels' ranges.
    const std::int16_t autoRedraw = g.Frame.AutoRedraw;
    g.Frame.AutoRedraw = VariantFalse;
    // 6. Bands, each picture through BandPictureFile on the empty band, then the stored band with
    // the picture the setter loaded.
    TakeStoredList(g, BandList(), e.BandNum, e.Bands, StoredPictures::ThroughSetters);
    // 7-8. Captions and fonts (new font objects, Weight given last).
    TakeStoredCaptionsAndFonts(g, e.CaptionNum, e.Captions, e.FontNum, e.Fonts);
    // 9. Pointers likewise through PointerPictureFile; HitRect comes with the stored pointer.
    TakeStoredList(g, PointerList(), e.PointerNum, e.Pointers, StoredPictures::ThroughSetters);
    if (g.GrabbedPointer > g.PointerNum - 1) g.GrabbedPointer = -1;
    g.Frame.AutoRedraw = autoRedraw;
    // 10-11. Panels and tic sets as stored.
    TakeStoredList(g, PanelList(), e.PanelNum, e.Panels, StoredPictures::None);
    TakeStoredList(g, TicList(), e.TicNum, e.Tics, StoredPictures::None);
    // 12-14. The notes, one full redraw whatever AutoRedraw is, one report of every property.
    LibraryNotes() = e.Notes;
    GuardedStep([&] { g.RedrawAll(); });
    g.PropertyChanged();
}

} // namespace

std::int32_t Gauge::LoadFromLibrary(const QString& description) {
    return LoadDecodedLibraryEntry(
        GaugeLibraryKind(), description, &DecodeGaugeEntry,
        [this](const GaugeLibraryEntry& e) { return GaugeEntryApplicable(*this, e); },
        [this](const GaugeLibraryEntry& e) { ApplyEntry(*this, e); });
}

} // namespace vgk::gauge
