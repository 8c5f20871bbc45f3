// The Toggle's style library: the record, its snapshot, and LoadFromLibrary.
#include "toggle/toggle_library.h"

#include "platform/control/constants.h"
#include "platform/runtime/ansi.h"
#include "shared/step_guard.h"
#include "toggle/toggle_settings.h"

namespace vgk::toggle {

// Built once and kept for the program's life. Reading, encoding, snapshotting and ApplyEntry all
// follow these 30 fields in this order, so reordering them changes the file format.
const StoredLayout<Toggle, Toggle>& ToggleEntryLayout() {
    static const StoredLayout<Toggle, Toggle> layout(
        ToggleSettings(),
        {Field("AutoRedraw"),   Field("InLineWidth"),  Field("OutLineWidth"), Field("BorderLight"),
         Field("BorderShadow"), Field("BorderWidth"),  Field("BorderColor"),  Field("InLineStyle"),
         Field("OutLineStyle"), Field("BlinkMode"),    Field("BlinkRate"),    Field("ClickMode"),
         Field("MouseControl"), Field("IsOnTimer"),    Field("Library"),      Field("OffBackColor"),
         Field("OffCaption"),   Field("OffCaptionX"),  Field("OffCaptionY"),  Field("OffForeColor"),
         Field("OffSound"),     Field("OnBackColor"),  Field("OnCaption"),    Field("OnCaptionX"),
         Field("OnCaptionY"),   Field("OnForeColor"),  Field("OnSound"),      Field("SoundEnabled"),
         Field("Stretch"),      Field("Value")});
    return layout;
}

namespace {

// Boolean and Integer settings both arrive as int16 values, so only the row's stored kind tells
// which writer to use.
bool IsBoolean(const schema::Row<Toggle, Toggle>& row) {
    return row.stored == schema::Stored::Boolean;
}

// A text as stored, refused whole when it is longer than a stored text may be.
void CheckedText(LibraryWriter& w, const QString& text) {
    // The limit applies to the converted ANSI bytes, not to the QString's length. A text over
    // MaxLibraryTextBytes throws before w.Text writes any of it.
    if (std::size_t(TextToAnsi(text, MaxLibraryTextBytes + 1).size()) > MaxLibraryTextBytes)
        throw LibraryFormatError("a text longer than 65535 bytes");
    w.Text(text);
}

} // namespace

// The read order must mirror EncodeToggleEntry exactly: Enabled, MousePointer, font, the layout's
// settings, Notes, Description, Reserved.
ToggleLibraryEntry ReadToggleEntry(LibraryReader& r) {
    ToggleLibraryEntry e;
    e.Enabled = r.Boolean();
    e.MousePointer = r.Int16();
    e.Font = ReadFontRecord(r);
    e.Settings = ReadStoredValues(r, ToggleEntryLayout());
    e.Notes = r.Text();
    e.Description = r.Text();
    e.Reserved = r.Text();
    return e;
}

QByteArray EncodeToggleEntry(const ToggleLibraryEntry& e) {
    const auto& items = ToggleEntryLayout().items();
    // Settings is matched to layout items by index. A shorter or longer vector would misalign
    // every value, so it is refused before any writing.
    if (e.Settings.size() != items.size()) throw LibraryFormatError("an incomplete entry");
    LibraryWriter w;
    w.Boolean(e.Enabled);
    w.Int16(e.MousePointer);
    // The font fields are written one by one in this order, which must stay in step with what
    // ReadFontRecord reads back.
    w.Boolean(e.Font.Bold);
    w.Boolean(e.Font.Italic);
    CheckedText(w, e.Font.Name);
    w.Int16(e.Font.Size);
    w.Boolean(e.Font.Strikethrough);
    w.Boolean(e.Font.Underline);
    w.Int16(e.Font.Weight);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& row = *items[i].row;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int16_t>) {
                    // A Boolean row goes out through w.Boolean even though the value is held as
                    // int16.
                    if (IsBoolean(row)) w.Boolean(v);
                    else w.Int16(v);
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    w.Int32(v);
                } else if constexpr (std::is_same_v<T, double>) {
                    w.Double(v);
                } else {
                    // Any other alternative of the value is a text and is length-checked like the
                    // entry's own texts.
                    CheckedText(w, v);
                }
            },
            e.Settings[i]);
    }
    CheckedText(w, e.Notes);
    CheckedText(w, e.Description);
    // The reserved text is always written empty, whatever e.Reserved holds.
    w.Text(QString());
    return w.take();
}

ToggleLibraryEntry SnapshotToggle(Dispatchable& control, const QString& notes,
                                  const QString& description) {
    ToggleLibraryEntry e;
    FieldFromProperty(control.getProperty(QStringLiteral("Enabled")), schema::Stored::Boolean,
                      e.Enabled);
    FieldFromProperty(control.getProperty(QStringLiteral("MousePointer")),
                      schema::Stored::Integer, e.MousePointer);
    const auto font = control.getProperty(QStringLiteral("Font")).toObject();
    // When Font yields no object, the entry keeps a default-constructed font record.
    if (font) e.Font = FontRecordOf(*font);
    e.Settings = SnapshotStoredValues(control, ToggleEntryLayout());
    e.Notes = notes;
    e.Description = description;
    return e;
}

const LibraryKind& ToggleLibraryKind() {
    // The last member pulls only the Description from a record, but it has to decode the whole
    // entry to reach it, since Description comes after every variable-length field.
    static const LibraryKind kind{
        QStringLiteral("Dovemark Toggle ActiveX Config File, Ver 3.0"),
        QStringLiteral("Toggle.vgk"),
        QStringLiteral("~Toggle.tmp"),
        QStringLiteral("VGK ActiveX Config File(*.vgk)"),
        [](LibraryReader& r) { return ReadToggleEntry(r).Description; },
    };
    return kind;
}

// ---- applying an entry ---------------------------------------------------------------------------

std::int32_t Toggle::LoadFromLibrary(const QString& description) {
    // An empty description finds nothing, whatever the library holds.
    if (description.isEmpty()) return -2;
    // The lambda's false marks the matched entry as refused, and LoadLibraryEntry turns that into
    // its return code.
    return LoadLibraryEntry(ToggleLibraryKind(), description, [this](QByteArrayView bytes) {
        // The whole record is read and checked before anything of it is applied.
        LibraryReader r(bytes);
        ToggleLibraryEntry e = ReadToggleEntry(r);
        // Trailing bytes or an unaccepted MousePointer reject the entry before ApplyEntry, so the
        // control stays as it was.
        if (!r.atEnd() || !IsMousePointer(e.MousePointer)) return false;
        ApplyEntry(e);
        return true;
    });
}

void Toggle::ApplyEntry(const ToggleLibraryEntry& e) {
    // Enabled is stored as -1/0, and any nonzero value counts as true.
    put_Enabled(e.Enabled != 0);
    put_MousePointer(e.MousePointer);
    std::size_t i = 0;
    // Walk visits fields in layout order, so i stays aligned with e.Settings. std::get throws if a
    // stored alternative differs from the field's type.
    ToggleEntryLayout().Walk(*this, [&](const auto&, auto& field) {
        using T = std::decay_t<decltype(field)>;
        field = std::get<T>(e.Settings[i++]);
    });
    LibraryNotes() = e.Notes;
    // Timers, then pictures, then redraw. RedrawToggle comes last, so it draws with the timers and
    // pictures of the values just applied.
    GuardedStep([this] { UpdateTimers(); });
    GuardedStep([this] { LoadLibraryPictures(); });
    GuardedStep([this] { RedrawToggle(); });
    PropertyChanged();
}

} // namespace vgk::toggle
