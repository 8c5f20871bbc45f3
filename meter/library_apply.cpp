// LoadFromLibrary: finds an entry of Meter.vgk by its description and makes the meter take it
// whole. The entry is decoded and checked in full before anything changes, so a malformed or
// unsuitable entry leaves the meter as it was; then the steps run in their fixed order.
#include "meter/library_entry.h"
#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "platform/control/user_control.h"
#include "shared/library_file.h"
#include "shared/library_lists.h"

namespace vgk::meter {

namespace {

void ApplyEntry(Meter& m, const MeterLibraryEntry& e) {
    // 1. Every selector to 0.
    m.PanelID = m.HandID = m.AnnularID = m.TicID = m.CaptionID = m.FontID = 0;
    // 2-5. The frame: surface values, AutoRedraw and AutoResize stored, the background picture
    // through its setter, the rest stored.
    m.AutoResize = e.Frame.AutoResize != 0 ? VariantTrue : VariantFalse;
    auto host = m.frameHost();
    ApplyLibraryFrameValues(host, e.Frame);
    // 6-8. Annulars, captions and fonts; a count of 0 leaves its list empty. The pictures below
    // load without their setters' redraw: a drawing of the half-applied meter would move the
    // element panel indexes past the old panel count onto its last panel.
    TakeStoredList(m, AnnularList(), e.AnnularNum, e.Annulars, StoredPictures::None);
    TakeStoredCaptionsAndFonts(m, e.CaptionNum, e.Captions, e.FontNum, e.Fonts);
    // 9-10. Hands and panels, each item selected in turn while its pictures load.
    TakeStoredList(m, HandList(), e.HandNum, e.Hands, StoredPictures::Quiet);
    if (m.GrabbedHand > m.HandNum - 1) m.GrabbedHand = -1;
    TakeStoredList(m, PanelList(), e.PanelNum, e.Panels, StoredPictures::Quiet);
    // 11. Panel 0 follows the control's size.
    if (m.AutoResize != VariantFalse) m.FitPanelToControl();
    // 12-16. Tic sets, the notes, one full redraw, one report of every property.
    TakeStoredList(m, TicList(), e.TicNum, e.Tics, StoredPictures::None);
    LibraryNotes() = e.Notes;
    m.RedrawAll();
    m.PropertyChanged();
}

} // namespace

std::int32_t Meter::LoadFromLibrary(const QString& description) {
    return LoadDecodedLibraryEntry(
        MeterLibraryKind(), description, &DecodeMeterEntry,
        [this](const MeterLibraryEntry& e) { return MeterEntryApplicable(*this, e); },
        [this](const MeterLibraryEntry& e) { ApplyEntry(*this, e); });
}

} // namespace vgk::meter
