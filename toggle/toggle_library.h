// The Toggle's style library, Toggle.vgk: one flat record per entry, in this order:
//   Enabled (Boolean), MousePointer (Int16), the font as a LibraryFontRecord, the settings
//   AutoRedraw ... Value as their schema rows give them (ToggleEntryLayout), Notes, Description
//   and an empty reserved text.
// A record whose texts are all empty takes 142 bytes.
#pragma once

#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "toggle/toggle.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace vgk::toggle {

// The settings fields of an entry, in file order, by their schema rows.
const StoredLayout<Toggle, Toggle>& ToggleEntryLayout();

using FieldValue = StoredValue;

struct ToggleLibraryEntry {
    std::int16_t Enabled = 0;
    std::int16_t MousePointer = 0;
    LibraryFontRecord Font;
    std::vector<FieldValue> Settings; // one per item of ToggleEntryLayout, in its order
    QString Notes;
    QString Description;
    QString Reserved;
};

// Decodes one entry (throws LibraryFormatError on bytes that are no entry).
ToggleLibraryEntry ReadToggleEntry(LibraryReader& r);
// Encodes an entry. A text longer than a stored text may hold fails the whole encoding with
// LibraryFormatError, before anything is written.
QByteArray EncodeToggleEntry(const ToggleLibraryEntry& e);
// The entry of a control reached by property name (Booleans -1/0, MousePointer and the font's
// size and weight as 16-bit whole numbers), with these Notes and Description.
ToggleLibraryEntry SnapshotToggle(Dispatchable& control, const QString& notes,
                                  const QString& description);

const LibraryKind& ToggleLibraryKind();

} // namespace vgk::toggle
