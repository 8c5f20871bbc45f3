// The Toggle's own settings as schema rows (shared/schema.h): for each, the dispatch name (also
// its bag key), the member, the bag default, the setter's accepted values and what the setter
// does after storing. The rows are in the order WriteProperties writes them.
#pragma once

#include "shared/schema.h"
#include "toggle/toggle.h"

#include <QStringList>

namespace vgk::toggle {

using SettingSchema = schema::Schema<Toggle, Toggle>;

// The saved settings (every row but Value is bound from here; Value's accessors are its own).
const SettingSchema& ToggleSettings();
// LibraryDescription: a setting that is never saved.
const SettingSchema& UnsavedSettings();
// The keys ReadProperties reads, in its order (the four surface keys first, the picture keys
// last).
const QStringList& ReadOrder();

} // namespace vgk::toggle
