/*
 * Reads, writes, snapshots and checks the Knob's library entries, all driven by three field
 * layouts: the settings, the annular record and the tic record, each built once on first use in
 * record-field order. EncodeKnobEntry and DecodeKnobEntry walk the same sequence: frame, settings,
 * annular count and list, tic count and list, the shared entry end in plain caption form, two
 * reserved texts, then the reserved bytes. The two must change together. BuildKnobLibraryEntry
 * fills an entry from a live control by property name, and KnobEntryApplicable tests an entry
 * against the same layouts before it is applied.
 */
#include "knob/library_entry.h"

#include "knob/knob.h"
#include "knob/knob_lists.h"
#include "platform/control/constants.h"
#include "shared/library_lists.h"


namespace vgk::knob {

namespace {

// The frame fields the snapshot reads first, in this order; the others follow in file order.
const char* const FrameFirst[] = {"BackColor",       "Enabled",        "MousePointer",
                                  "AutoRedraw",      "BackPictureFile", "BackTransparent"};

// Two passes so each frame field is read exactly once. The first walks the whole layout once per
// FrameFirst name, in that array's order. The second reads every remaining row in layout order.
void SnapshotFrame(Dispatchable& c, LibraryFrameValues& v) {
    using Row = schema::Row<LibraryNoLimits, LibraryFrameValues>;
    auto read = [&c](const Row& row, auto& field) {
        // row.stored tells FieldFromProperty how the property's value maps onto the field's own
        // type.
        FieldFromProperty(c.getProperty(row.name), row.stored, field);
    };
    for (const char* name : FrameFirst)
        FrameValuesLayout().Walk(v, [&](const Row& row, auto& field) {
            if (row.name == QLatin1String(name)) read(row, field);
        });
    // Returning from the lambda skips only this row; the walk goes on to the next one.
    FrameValuesLayout().Walk(v, [&](const Row& row, auto& field) {
        for (const char* name : FrameFirst)
            if (row.name == QLatin1String(name)) return;
        read(row, field);
    });
}

} // namespace

// The settings, the annulars and the tic sets are stored in their records' field order.
const StoredLayout<Knob, Knob>& KnobSettingsLayout() {
    // A function-local static is built on the first call and then shared, so KnobSettings() must
    // already be usable at that point.
    static const StoredLayout<Knob, Knob> l(KnobSettings(), schema::Order::RecordFields);
    return l;
}

const StoredLayout<Knob, KnobAnnularRecord>& AnnularLayout() {
    static const StoredLayout<Knob, KnobAnnularRecord> l(*AnnularList().schema,
                                                         schema::Order::RecordFields);
    return l;
}

const StoredLayout<Knob, KnobTicRecord>& TicLayout() {
    static const StoredLayout<Knob, KnobTicRecord> l(*TicList().schema,
                                                     schema::Order::RecordFields);
    return l;
}

const LibraryKind& KnobLibraryKind() {
    // The kind learns an entry's description by decoding the entry whole and keeping only
    // Description.
    static const LibraryKind kind =
        VelorixLibraryKind(QStringLiteral("Knob"), QStringLiteral("VELORIX ActiveX Library File(*.vgk)"),
                           [](LibraryReader& r) { return DecodeKnobEntry(r).Description; });
    return kind;
}

QByteArray EncodeKnobEntry(const KnobLibraryEntry& e) {
    LibraryWriter w;
    FrameValuesLayout().Write(w, e.Frame);
    // From here to the end, the order mirrors DecodeKnobEntry line for line; a field moved in one
    // must move in the other.
    WriteStoredValues(w, KnobSettingsLayout(), e.Settings);
    WriteCountedList(w, e.AnnularNum, e.Annulars, AnnularLayout());
    WriteCountedList(w, e.TicNum, e.Tics, TicLayout());
    WriteLibraryEntryEnd(w, e, CaptionForm::Plain);
    w.Text(e.Reserved1);
    w.Text(e.Reserved2);
    w.Raw(QByteArrayView(e.ReservedBits.data(), qsizetype(e.ReservedBits.size())));
    return w.take();
}

KnobLibraryEntry DecodeKnobEntry(LibraryReader& r) {
    KnobLibraryEntry e;
    FrameValuesLayout().Read(r, e.Frame);
    e.Settings = ReadStoredValues(r, KnobSettingsLayout());
    // Both element counts are read against LibraryElementListMax, the same bound the snapshot and
    // the check use.
    ReadCountedList(r, e.AnnularNum, e.Annulars, LibraryElementListMax, AnnularLayout());
    ReadCountedList(r, e.TicNum, e.Tics, LibraryElementListMax, TicLayout());
    ReadLibraryEntryEnd(r, e, CaptionForm::Plain);
    e.Reserved1 = r.Text();
    e.Reserved2 = r.Text();
    // Takes exactly ReservedBits.size() bytes, 28, and copies them into place.
    const QByteArrayView bits = r.Bytes(e.ReservedBits.size());
    std::copy(bits.begin(), bits.end(), e.ReservedBits.begin());
    return e;
}

void BuildKnobLibraryEntry(Dispatchable& c, KnobLibraryEntry& e) {
    // The list walks move the four selectors. Wrapping the whole snapshot in KeepingSelectors
    // returns them to their starting values.
    KeepingSelectors(c, {"AnnularID", "TicID", "CaptionID", "FontID"}, [&] {
        SnapshotFrame(c, e.Frame);
        e.Settings = SnapshotStoredValues(c, KnobSettingsLayout());
        SnapshotCaptionsAndFonts(c, e, CaptionForm::Plain);
        SnapshotList(c, QStringLiteral("AnnularNum"), QStringLiteral("AnnularID"),
                     LibraryElementListMax, AnnularLayout(), e.AnnularNum, e.Annulars);
        SnapshotList(c, QStringLiteral("TicNum"), QStringLiteral("TicID"), LibraryElementListMax,
                     TicLayout(), e.TicNum, e.Tics);
    });
}

// A fresh entry, so Notes, Description and the reserved fields stay empty or zero.
KnobLibraryEntry BuildKnobLibraryEntry(Dispatchable& c) {
    KnobLibraryEntry e;
    BuildKnobLibraryEntry(c, e);
    return e;
}

// The size test keeps ApplyEntry's walk in step: it takes one StoredValue per layout row, 50 for
// rows 23 to 72, and reads each with std::get of that row's type.
bool KnobEntryApplicable(const KnobLibraryEntry& e) {
    // Every value is taken as stored, list counts above their setters' limits included.
    return LibraryFrameValuesApplicable(e.Frame) &&
           e.Settings.size() == KnobSettingsLayout().items().size() &&
           StoredFontsAndCaptionsTakeable(e.FontNum, e.Fonts, e.CaptionNum, e.Captions) &&
           StoredCountTakeable(e.AnnularNum, e.Annulars.size(), INT32_MIN, LibraryElementListMax) &&
           StoredCountTakeable(e.TicNum, e.Tics.size(), INT32_MIN, LibraryElementListMax);
}

} // namespace vgk::knob
