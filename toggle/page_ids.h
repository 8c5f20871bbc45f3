// The class ids of the Toggle's property pages, and the order in which the control lists them:
// pageVGK, pageLibrary, pageGeneral, pageBackGround, pageValue, the standard font page.
#pragma once

#include <QUuid>

#include <vector>

namespace vgk::toggle {

inline const QUuid PageLibraryId{QStringLiteral("{5D1E8B37-06C4-4F2A-9B7D-3A8E6C1F0D52}")};
inline const QUuid PageGeneralId{QStringLiteral("{A7C3F014-9E25-4B68-8D1A-C46B2E7F5930}")};
inline const QUuid PageBackGroundId{QStringLiteral("{3B90D6E2-C71A-4E35-A48F-0D2C9B6E17A4}")};
inline const QUuid PageValueId{QStringLiteral("{E8246A5C-1F3B-4D97-B6E0-5C7A3D9F2B18}")};

std::vector<QUuid> TogglePageIds();

} // namespace vgk::toggle
