// OLE colours: &H00BBGGRR, or a system colour &H80000000 + index translated through the fixed
// table of the platform's default system colours.
#pragma once

#include <cstdint>

namespace vgk {

// System colour indexes (COLOR_SCROLLBAR .. COLOR_MENUBAR).
enum SysColorIndex : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
};

inline constexpr int SysColorCount = 31;

// The classic system-colour constants as OLE colours.
inline constexpr std::uint32_t vbButtonFace = 0x8000000Fu;
inline constexpr std::uint32_t vbWindowBackground = 0x80000005u;
inline constexpr std::uint32_t vbWindowText = 0x80000008u;
inline constexpr std::uint32_t vbButtonText = 0x80000012u;
inline constexpr std::uint32_t vbButtonShadow = 0x80000010u;
inline constexpr std::uint32_t vb3DHighlight = 0x80000014u;
inline constexpr std::uint32_t vbHighlight = 0x8000000Du;
inline constexpr std::uint32_t vbGrayText = 0x80000011u;
inline constexpr std::uint32_t vbHighlightText = 0x8000000Eu;

// Translates an OLE colour into &H00BBGGRR. An ordinary colour (top byte 0) passes through; a
// system colour with an index outside the table, or any other top byte, gives false and leaves
// *rgb unchanged. rgb may be null to test a colour.
bool OleTranslateColor(std::uint32_t ole, std::uint32_t* rgb);

// The default value of a system colour (&H00BBGGRR); 0 for an index outside the table.
std::uint32_t SysColor(int index);

// &H00BBGGRR from its parts.
constexpr std::uint32_t RGB(int r, int g, int b) {
    return std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) |
           (std::uint32_t(b & 0xFF) << 16);
}

} // namespace vgk
