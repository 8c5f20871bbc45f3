// The text form of a property bag: UTF-8, one key a line, lossless for every value a bag stores.
//
//   # comment lines start with '#'
//   vgk-property-bag 1
//   Enabled = Boolean True
//   TrackNum = Long 1
//   AreaLeft = Double 0.11
//   XLabelFormat = String "##0"
//   Start = Date 2024-03-05 12:30:00
//   Font0 = StdFont {
//       Name = String "Arial"
//       Size = Currency 9
//       Weight = Integer 400
//   }
//   MouseIcon = Nothing
//
// Keys are bare ([A-Za-z0-9_.$]) or quoted. Values are a type word and the value: Empty, Null,
// Nothing, Boolean True|False|n, Integer n, Long n, Byte n, Single x, Double x (shortest digits
// that read back to the same number; NaN, Inf, -Inf), Currency d (up to four decimals), Date
// (yyyy-mm-dd[ hh:mm:ss] when that reads back exactly, else the day number), String "text"
// (escapes \\ \" \n \r \t \uXXXX; other characters as they are), Error n, and objects as blocks:
// StdFont { Name Size Weight Bold Italic Underline Strikethrough Charset } and
// StdPicture { Type Png|Data } (Png: a PNG image as base64; Data: any other picture file as
// base64; a picture read from a file or a bag is written back as the bytes it came from).
// Blank lines and indentation are free.
//
// Loading checks everything: a malformed line, a duplicate key, a value out of its type's range,
// an unknown type or attribute gives an error naming the line; the bag is left unchanged then.
#pragma once

#include "platform/control/property_bag.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vgk {

struct BagError {
    int line = 0; // 1-based; 0 for an error of the file as a whole
    QString message;
    // "line 12: expected '=' after the key", or the message alone when line is 0.
    QString text() const;
};

// The limits a loader keeps.
inline constexpr qsizetype MaxBagTextBytes = 64 * 1024 * 1024;
inline constexpr int MaxBagBlockDepth = 8;
// The keys of a whole bag, inside blocks too, are at most PropertyBag::MaxEntries; its decoded
// pictures together take at most MaxBagPictureBytes (stdpicture.h).

inline constexpr char BagTextHeader[] = "vgk-property-bag 1";

// The text of a bag; comment (may span lines) is written as '#' lines before the header.
QByteArray SaveBagText(const PropertyBag& bag, const QString& comment = {});
// Replaces *bag with the bag the text holds; false and *error when the text is not a valid bag.
bool LoadBagText(const QByteArray& text, PropertyBag* bag, BagError* error = nullptr);

// Writes the file through an exclusively created temporary file in the same folder, renamed over
// the target, so a failed save never leaves a half-written file.
bool SaveBagFile(const PropertyBag& bag, const QString& path, BagError* error = nullptr,
                 const QString& comment = {});
// Reads a regular file of at most MaxBagTextBytes.
bool LoadBagFile(const QString& path, PropertyBag* bag, BagError* error = nullptr);
// The same, keeping the file's text (for its comment lines) as well.
bool LoadBagFile(const QString& path, PropertyBag* bag, QByteArray* text, BagError* error);
// The words of the text's first line when it is a comment line ("# Meter vgkMeter.Meter" gives
// {"Meter", "vgkMeter.Meter"}: a saved file's class line); empty when it is none.
QStringList BagFirstCommentWords(const QByteArray& text);

} // namespace vgk
