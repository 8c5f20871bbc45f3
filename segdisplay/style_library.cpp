/*
 * Stores, reads and applies the SegDisplay's library entries. EncodeEntry writes the frame values,
 * the blink rate, each count followed by its counted list, then the notes, the description, two
 * empty texts and a zeroed reserved tail. DecodeEntry reads the same order back. EntryUsable
 * clamps the counts and checks them against the lists, and only then does LoadFromLibrary let
 * ApplyEntry swap the lists into the control. SnapshotEntry builds the entry for the page by
 * reading a control's properties by name, stepping each list's ID property through its elements
 * and putting the three IDs back afterwards.
 */
#include "segdisplay/style_library.h"

#include "platform/automation/stdfont.h"
#include "segdisplay/cluster_list.h"
#include "segdisplay/segdisplay.h"
#include "shared/frame_host.h"
#include "shared/step_guard.h"

#include <QUuid>

#include <algorithm>

namespace vgk::segdisplay {

namespace {

using ClusterLayout = StoredLayout<SegDisplay, LEDCluster>;

// The cluster's fields before the lit colour, and after it up to the cell list.
const ClusterLayout& ClusterHead() {
    // The cluster fields are split around the lit colour slot, so the writer can put LedOnColor
    // there and the reader can take it into LitColor. LedOnColor is also the first tail field, so
    // a cluster written here carries that colour twice.
    static const ClusterLayout layout(
        ClusterSchema(),
        {Field("Mode"), Field("DateType"), Field("LEDBitNum"), Field("Decimals"), Field("Value"),
         Field("AlphaText"), Field("LeadingZeros"), Field("PlusMinusMode"), Field("BlinkEnabled"),
         Field("LedType"), Field("LedOffColor")});
    return layout;
}
const ClusterLayout& ClusterTail() {
    static const ClusterLayout layout(
        ClusterSchema(),
        {Field("LedOnColor"), Field("ItalicAngle"), Field("LedHeight"), Field("LedWidth"),
         Field("LedX"), Field("LedY"), Field("SegmentWidth"), Field("InSegmentWidth"),
         Field("SegmentSeparation"), Field("HSpace"), Field("DecimalSize"), Field("DecimalXOffset"),
         Field("DecimalYOffset"), Field("DecimalShape")});
    return layout;
}
// A stored cell: X, Y, Width, Height, Char.
constexpr std::size_t CellMinBytes = 18;
// The least bytes a stored cluster takes. It bounds the cluster count against the bytes left,
// together with ListLimit.
constexpr std::size_t ClusterMinBytes = 112;
// Two 16-bit, two 32-bit and two 64-bit fields: 4 + 8 + 16 = 28 bytes, written as zeros and
// skipped on read.
constexpr std::size_t ReservedTailBytes = 2 * 2 + 2 * 4 + 2 * 8;
// The most elements a stored list may frame; the bytes left bound it further.
constexpr std::size_t ListLimit = 1u << 24;

void WriteCluster(LibraryWriter& w, const LEDCluster& c) {
    ClusterHead().Write(w, c);
    w.Int32(c.LedOnColor); // the lit colour is stored as LedOnColor
    ClusterTail().Write(w, c);
    w.ListHeader(0); // the cells are rebuilt when the entry is applied
}

LEDCluster ReadCluster(LibraryReader& r) {
    LEDCluster c;
    ClusterHead().Read(r, c);
    c.LitColor = r.Int32();
    ClusterTail().Read(r, c);
    // Each stored cell is read and dropped: 16 bytes of X, Y, Width and Height, then its Char
    // text. The returned cluster therefore always has an empty Cells list.
    const std::size_t cells = r.ListCount(ListLimit, CellMinBytes);
    for (std::size_t i = 0; i < cells; ++i) {
        r.Skip(16);
        r.Text();
    }
    return c;
}

// The plain caption form, shared by EncodeEntry, DecodeEntry and SnapshotEntry so all three agree
// on the fields.
const StoredLayout<LibraryCaptionLimits, CaptionRecord>& Caption() {
    return CaptionLayout(CaptionForm::Plain);
}

} // namespace

const LibraryKind& SegDisplayLibraryKind() {
    // Built once on first use. The scan decodes a whole entry just to get its description, so an
    // entry DecodeEntry cannot read also fails the scan.
    static const LibraryKind kind = [] {
        LibraryKind k;
        k.headerText = QStringLiteral("VELORIX SegDisplay ActiveX Library File, Ver 6.0");
        k.fileName = QStringLiteral("SegDisplay.vgk");
        k.tempFileName = QStringLiteral("~SegDisplay.tmp");
        k.filterDescription = QStringLiteral("VELORIX ActiveX Library File(*.vgk)");
        k.scanEntry = [](LibraryReader& r) { return DecodeEntry(r).Description; };
        return k;
    }();
    return kind;
}

QByteArray EncodeEntry(const SegDisplayLibraryEntry& e) {
    LibraryWriter w;
    FrameValuesLayout().Write(w, e.FrameValues);
    w.Int32(e.BlinkRate);
    // Exactly the counted elements of each list.
    const auto counted = [](const auto& list, std::int32_t count) {
        return std::vector(list.begin(),
                           list.begin() + std::ptrdiff_t(std::min(list.size(),
                                                                  std::size_t(std::max(count, 0)))));
    };
    w.Int32(e.LEDClusterNum);
    WriteLibraryList(w, counted(e.Clusters, e.LEDClusterNum), WriteCluster);
    w.Int32(e.CaptionNum);
    WriteLibraryList(w, counted(e.Captions, e.CaptionNum),
                     [](LibraryWriter& w, const CaptionRecord& c) { Caption().Write(w, c); });
    w.Int32(e.FontNum);
    WriteLibraryList(w, counted(e.Fonts, e.FontNum), WriteFontRecord);
    w.Text(e.Notes);
    w.Text(e.Description);
    // The two reserved texts, always empty.
    w.Text(QString());
    w.Text(QString());
    w.Zeros(ReservedTailBytes);
    return w.take();
}

// Must read field for field in EncodeEntry's order. The reserved texts and tail are consumed so
// the reader ends past the entry.
SegDisplayLibraryEntry DecodeEntry(LibraryReader& r) {
    SegDisplayLibraryEntry e;
    FrameValuesLayout().Read(r, e.FrameValues);
    e.BlinkRate = r.Int32();
    e.LEDClusterNum = r.Int32();
    e.Clusters = ReadLibraryList<LEDCluster>(r, ListLimit, ClusterMinBytes, ReadCluster);
    e.CaptionNum = r.Int32();
    e.Captions = ReadLibraryList<CaptionRecord>(
        r, ListLimit, Caption().minBytes(), [](LibraryReader& r) { return Caption().Read(r); });
    e.FontNum = r.Int32();
    e.Fonts = ReadLibraryList<LibraryFontRecord>(r, ListLimit, LibraryFontRecordMinBytes,
                                                 ReadFontRecord);
    e.Notes = r.Text();
    e.Description = r.Text();
    r.Text();
    r.Text();
    r.Skip(ReservedTailBytes);
    return e;
}

// The counts are first cut to their bounds in place, so a count above its maximum is shortened
// rather than rejected. Then the checks run: FontNum 0 fails, CaptionNum 0 passes, and a BlinkRate
// outside 0..65535 fails. Only the first FontNum fonts are checked.
bool EntryUsable(SegDisplayLibraryEntry& e) {
    e.LEDClusterNum = std::min(e.LEDClusterNum, StoredClusterNumMax);
    e.CaptionNum = std::min(e.CaptionNum, CaptionNumMax);
    e.FontNum = std::min(e.FontNum, FontNumMax);
    if (e.LEDClusterNum < 1 || std::size_t(e.LEDClusterNum) > e.Clusters.size()) return false;
    if (e.CaptionNum < 0 || std::size_t(e.CaptionNum) > e.Captions.size()) return false;
    if (e.FontNum < 1 || std::size_t(e.FontNum) > e.Fonts.size()) return false;
    if (e.BlinkRate < 0 || e.BlinkRate > 65535) return false;
    return std::all_of(e.Fonts.begin(), e.Fonts.begin() + e.FontNum, FontRecordAccepted);
}

// ---- the control's side -----------------------------------------------------------------------

std::int32_t SegDisplay::LoadFromLibrary(const QString& description) {
    // An empty description finds nothing, whatever the library holds.
    if (description.isEmpty()) return -2;
    // The lambda returns false, and leaves the control untouched, whenever the entry fails
    // EntryUsable.
    return LoadLibraryEntry(SegDisplayLibraryKind(), description, [this](QByteArrayView bytes) {
        // The entry is decoded and checked whole before anything changes.
        LibraryReader r(bytes);
        SegDisplayLibraryEntry e = DecodeEntry(r);
        if (!EntryUsable(e)) return false;
        ApplyEntry(e);
        return true;
    });
}

// CaptionID and FontID go back to 0 because the lists they index are replaced. Each resize can
// only shrink, since EntryUsable kept every count within its list, so elements past the count are
// dropped. After each swap the entry holds the control's old list.
void SegDisplay::ApplyEntry(SegDisplayLibraryEntry& e) {
    Host h = frameHost();
    CaptionID = 0;
    FontID = 0;
    GuardedStep([&] { ApplyLibraryFrameValues(h, e.FrameValues); });
    timBlink.put_Interval(e.BlinkRate);
    e.Clusters.resize(std::size_t(e.LEDClusterNum));
    Clusters.swap(e.Clusters);
    LEDClusterNum = std::int32_t(Clusters.size());
    for (std::int32_t i = 0; i < LEDClusterNum; ++i)
        SetDigitCount(i);
    // LEDClusterID is kept while it still names a cluster, otherwise it becomes 0.
    if (LEDClusterID > LEDClusterNum - 1) LEDClusterID = 0;
    e.Captions.resize(std::size_t(e.CaptionNum));
    Captions.swap(e.Captions);
    CaptionNum = std::int32_t(Captions.size());
    FontList fonts;
    for (std::int32_t i = 0; i < e.FontNum; ++i)
        fonts.push_back(FontFromRecord(e.Fonts[std::size_t(i)]));
    Fonts.swap(fonts);
    FontNum = std::int32_t(Fonts.size());
    LibraryNotes() = e.Notes;
    // The clock runs only in user mode with some cluster in mode 0. The blink timer is touched
    // only in user mode, so in design mode it keeps its state.
    GuardedStep([this] { timClock.put_Enabled(UserMode() && AnyClusterInMode0()); });
    GuardedStep([this] {
        if (UserMode()) timBlink.put_Enabled(AnyClusterBlinking());
    });
    GuardedStep([this] { Resize(); });
    PropertyChanged();
}

// ---- the snapshot and the page ----------------------------------------------------------------

SegDisplayLibraryEntry SnapshotEntry(Dispatchable& c) {
    const auto get = [&c](const char* name) { return c.getProperty(QString::fromLatin1(name)); };
    const auto put = [&c](const char* name, std::int32_t v) {
        c.putProperty(QString::fromLatin1(name), Variant(v));
    };
    SegDisplayLibraryEntry e;
    // The three IDs are read before the loops move them, and restored at the end.
    const std::int32_t clusterID = get("LEDClusterID").toLong();
    const std::int32_t captionID = get("CaptionID").toLong();
    const std::int32_t fontID = get("FontID").toLong();
    SnapshotFields(c, FrameValuesLayout(), e.FrameValues);
    e.BlinkRate = get("BlinkRate").toLong();
    e.LEDClusterNum = get("LEDClusterNum").toLong();
    for (std::int32_t i = 0; i < e.LEDClusterNum; ++i) {
        put("LEDClusterID", i);
        LEDCluster cluster;
        SnapshotFields(c, ClusterHead(), cluster);
        SnapshotFields(c, ClusterTail(), cluster);
        // Keeps the snapshot's LitColor equal to LedOnColor, as a decoded entry has it.
        cluster.LitColor = cluster.LedOnColor;
        e.Clusters.push_back(std::move(cluster));
    }
    e.CaptionNum = get("CaptionNum").toLong();
    for (std::int32_t i = 0; i < e.CaptionNum; ++i) {
        put("CaptionID", i);
        CaptionRecord caption;
        SnapshotFields(c, Caption(), caption);
        e.Captions.push_back(std::move(caption));
    }
    e.FontNum = get("FontNum").toLong();
    for (std::int32_t i = 0; i < e.FontNum; ++i) {
        put("FontID", i);
        // A Font property that gives no object is stored as a default font record.
        const std::shared_ptr<Dispatchable> font = get("Font").toObject();
        e.Fonts.push_back(font ? FontRecordOf(*font) : LibraryFontRecord{});
    }
    GuardedStep([&] { put("LEDClusterID", clusterID); });
    GuardedStep([&] { put("CaptionID", captionID); });
    GuardedStep([&] { put("FontID", fontID); });
    return e;
}

pageLibrary::pageLibrary() : LibraryPage(SegDisplayLibraryKind(), StandardLibraryPageCaptions()) {}

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageLibrary");
        id.classId = QUuid(QStringLiteral("{B6F1C3D5-2A49-4E8B-8C17-5D0E9F3A6B24}"));
        id.description = QStringLiteral("vgk SegDisplay library page");
        return id;
    }();
    return identity;
}

QByteArray pageLibrary::BuildLibraryEntryBytes(const QString& notes, const QString& description) {
    // The entry is taken from the first selected control.
    SegDisplayLibraryEntry e = SnapshotEntry(SelectedControls(0));
    e.Notes = notes;
    e.Description = description;
    return EncodeEntry(e);
}

} // namespace vgk::segdisplay
