// The glyph table: which segments light for each character a cell can show, one list for the
// seven-segment types (0 and 1) and one for the sixteen-segment type (2). Keys are single
// characters matched exactly, case-sensitive; ":", "." and "," are separators, not glyphs.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace vgk::segdisplay {

struct GlyphRow {
    char16_t Key;
    std::vector<std::int8_t> Seven;   // LedType 0 and 1
    std::vector<std::int8_t> Sixteen; // LedType 2
};

// Every row of the table, in its fixed order.
const std::vector<GlyphRow>& GlyphTable();
// The row of a one-character string, or nullptr (no row, or not one character).
const GlyphRow* FindGlyph(const QString& character);
// The segments a row lights for a cell type: the sixteen-segment list for 2, else the other.
const std::vector<std::int8_t>& LitSegments(const GlyphRow& row, std::int32_t ledType);

} // namespace vgk::segdisplay
