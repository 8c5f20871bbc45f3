// What the common dialogs take and give back. The dialogs themselves are shown through
// UiServices (msgbox.h): real Qt dialogs in a program, scripted answers in tests.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace vgk {

// Dialog flag bits as callers combine them.
inline constexpr std::int32_t CC_RGBINIT = 0x1;
inline constexpr std::int32_t CC_SOLIDCOLOR = 0x80;
inline constexpr std::int32_t OFN_READONLY = 0x1;
inline constexpr std::int32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::int32_t OFN_FILEMUSTEXIST = 0x1000;
inline constexpr std::int32_t CF_SCREENFONTS = 0x1;
inline constexpr std::int32_t CF_PRINTERFONTS = 0x2;
inline constexpr std::int32_t CF_INITTOLOGFONTSTRUCT = 0x40;
inline constexpr std::int32_t CF_EFFECTS = 0x100;
// Font type bits of a font dialog's answer.
inline constexpr std::int32_t BOLD_FONTTYPE = 0x100;
inline constexpr std::int32_t ITALIC_FONTTYPE = 0x200;

// A logical font as the font dialog takes and returns it. Height is a cell height in pixels
// (positive); Weight 0 means "don't care", 700 and above bold.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    QString faceName; // at most 31 characters
};

struct ColorDialogRequest {
    std::uint32_t color = 0; // initial colour, &H00BBGGRR
    std::int32_t flags = 0;
};

struct FileDialogRequest {
    bool save = false;
    QString title;
    // Description, NUL, pattern, NUL, ... closed by a further NUL; patterns separated by ';'.
    QString filter;
    int filterIndex = 1; // 1-based
    QString defaultExt;
    QString initialFileName;
    std::int32_t flags = 0;
};

struct FontDialogRequest {
    LogFont logFont;
    std::int32_t flags = 0;
    std::uint32_t color = 0; // the colour box's initial colour
    int logPixelsY = 96;     // screen dots per inch the height was computed at
};

struct FontDialogResult {
    LogFont logFont;
    int pointSize10 = 0;       // point size in tenths
    std::int32_t fontType = 0; // BOLD_FONTTYPE, ITALIC_FONTTYPE
    std::uint32_t color = 0;   // the colour box's final colour
};

// Splits a filter list ("desc\0pat\0desc\0pat\0\0") into its (description, pattern) pairs; an
// unpaired last description is dropped.
struct FilterPair {
    QString description;
    QString pattern;
};
std::vector<FilterPair> ParseDialogFilter(const QString& filter);

} // namespace vgk
