// Fonts made by a test: an installed family registered again under another name while the
// program runs, as a host that brings its own font files does.
#pragma once

#include <QString>

namespace vgk::test {

// Registers a copy of Liberation Sans as the family `family` (15 characters, the length of the
// name it replaces) with the application; false when the font file is missing or Qt refuses it.
bool AddRenamedSansFamily(const QString& family);

} // namespace vgk::test
