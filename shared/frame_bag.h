// The property-bag keys every framed control shares: the four values of its user-control object,
// the nineteen frame values, the caption list and the font list. Each key is written and read
// alone: a key the bag refuses is left out, a value that does not convert leaves its target as it
// was, and the next key follows.
//
// Also the two helpers a control uses for its own flat settings and records described by a
// schema (shared/schema.h): every row's key, in row order, optionally followed by an item index.
#pragma once

#include "platform/control/property_bag.h"
#include "shared/frame_host.h"
#include "shared/schema.h"
#include "shared/step_guard.h"

#include <QString>
#include <QStringList>

#include <type_traits>
#include <variant>

namespace vgk::bag {

// ---- the user-control object: Enabled, MouseIcon, MousePointer, BackColor ----------------------
// Written from the object and read straight into it (its own setters' rules apply, the control's
// do not run: no redraw, no report).
void WriteUserControlValues(PropertyBag& bag, FrameHost& c);
void ReadUserControlValues(const PropertyBag& bag, FrameHost& c);

// ---- the frame ---------------------------------------------------------------------------------
// The nineteen frame values with the control's frame defaults. Written in their order with
// "BorderColor" right after "BorderWidth"; read with "BorderColor" right after
// "BackGradientMode". Reading stores AutoRedraw, hands "BackPictureFile" to the frame's picture
// setter (a missing file shows "<path> does not exist"), then stores the rest without setters.
void WriteFrameValues(PropertyBag& bag, FrameHost& c);
void ReadFrameValues(const PropertyBag& bag, FrameHost& c);
// The frame keys in the order the two routines above write and read them.
QStringList FrameKeysWritten();
QStringList FrameKeysRead();

// ---- the caption list --------------------------------------------------------------------------
// "CaptionNum", then each caption's keys (CaptionText0, CaptionFontID0, ...). Reading: a count
// that does not convert or lies below 0 leaves the list as it was; one above CaptionNumMax reads
// as CaptionNumMax; the list becomes that many blank captions, each key read into its field.
void WriteCaptions(PropertyBag& bag, FrameHost& c);
void ReadCaptions(const PropertyBag& bag, FrameHost& c);

// ---- the font list -----------------------------------------------------------------------------
// "FontNum", then Font0, Font1, ... as font objects with the container's ambient font, fetched
// anew for each entry, as the default. Writing first gives an empty entry a new font object of
// the default attributes, which stays. Reading: a count that does not convert or lies below
// FontNumMin leaves the list as it was; one above FontNumMax reads as FontNumMax; the list
// becomes that many empty entries, and an entry whose value is no font object stays empty.
void WriteFonts(PropertyBag& bag, FrameHost& c);
void ReadFonts(const PropertyBag& bag, FrameHost& c);

// ---- flat settings and records by schema -------------------------------------------------------

inline QString KeyOf(const QString& stem, int index) {
    return index < 0 ? stem : stem + QString::number(index);
}

// Writes one row's field of `record` under its key (index < 0: no index), with the row's default.
template <class Host, class R>
void WriteRow(PropertyBag& bag, const schema::Row<Host, R>& row, const R& record, int index = -1) {
    std::visit(
        [&](auto field) {
            GuardedStep([&] {
                bag.WriteProperty(KeyOf(row.name, index),
                                  schema::ToStored(record.*field, row.stored), row.def);
            });
        },
        row.field);
}

// Reads one row's key into its field of `record`; a value that does not convert leaves it.
template <class Host, class R>
void ReadRow(const PropertyBag& bag, const schema::Row<Host, R>& row, R& record, int index = -1) {
    std::visit(
        [&](auto field) {
            using T = std::decay_t<decltype(record.*field)>;
            GuardedStep([&] {
                const T v = schema::FromStored<T>(bag.ReadProperty(KeyOf(row.name, index), row.def),
                                                  row.stored);
                record.*field = v;
            });
        },
        row.field);
}

template <class Host, class R>
void WriteRows(PropertyBag& bag, const schema::Schema<Host, R>& s, const R& record,
               int index = -1) {
    for (const auto& row : s.rows())
        WriteRow(bag, row, record, index);
}

template <class Host, class R>
void ReadRows(const PropertyBag& bag, const schema::Schema<Host, R>& s, R& record, int index = -1) {
    for (const auto& row : s.rows())
        ReadRow(bag, row, record, index);
}

} // namespace vgk::bag
