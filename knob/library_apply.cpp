// LoadFromLibrary: finds an entry of Knob.vgk by its description and makes the knob take it. The
// entry is decoded and checked whole before anything changes, so a malformed or unsuitable entry
// leaves the knob as it was; then the steps run in their fixed order, every value stored as it is
// but the four picture paths, which go through their setters.
#include "knob/knob.h"
#include "knob/knob_lists.h"
#include "knob/library_entry.h"
#include "shared/library_file.h"
#include "shared/library_lists.h"

namespace vgk::knob {

namespace {

// The setter of a picture row of the settings.
void (Knob::*PictureSetter(const QString& name))(const QString&) {
    if (name == QLatin1String("MarkPictureFile")) return &Knob::put_MarkPictureFile;
    if (name == QLatin1String("KnobPictureFile")) return &Knob::put_KnobPictureFile;
    return &Knob::put_RotorPictureFile;
}

void ApplyEntry(Knob& k, const KnobLibraryEntry& e) {
    // Every selector to 0.
    k.AnnularID = k.CaptionID = k.TicID = k.FontID = 0;
    // The surface values, AutoRedraw, the background picture through its setter, the rest of
    // the frame stored.
    auto host = k.frameHost();
    ApplyLibraryFrameValues(host, e.Frame);
    // OriginX ... RotorWidth in file order, the mark's, the body's and the rotor's picture
    // through their setters where they stand.
    std::size_t i = 0;
    KnobSettingsLayout().Walk(k, [&](const schema::Row<Knob, Knob>& row, auto& field) {
        using T = std::decay_t<decltype(field)>;
        const T& v = std::get<T>(e.Settings[i++]);
        if constexpr (std::is_same_v<T, QString>) {
            if (row.role == schema::Role::PictureFile) {
                (k.*PictureSetter(row.name))(v);
                return;
            }
        }
        field = v;
    });
    // The lists made anew (a count of 0 leaves its list empty), the fonts as new objects.
    TakeStoredList(k, AnnularList(), e.AnnularNum, e.Annulars, StoredPictures::None);
    TakeStoredCaptionsAndFonts(k, e.CaptionNum, e.Captions, e.FontNum, e.Fonts);
    TakeStoredList(k, TicList(), e.TicNum, e.Tics, StoredPictures::None);
    // The notes, one full redraw, one report of every property.
    LibraryNotes() = e.Notes;
    k.RedrawAll();
    k.PropertyChanged();
}

} // namespace

std::int32_t Knob::LoadFromLibrary(const QString& description) {
    return LoadDecodedLibraryEntry(KnobLibraryKind(), description, &DecodeKnobEntry,
                                   &KnobEntryApplicable,
                                   [this](const KnobLibraryEntry& e) { ApplyEntry(*this, e); });
}

} // namespace vgk::knob
