// Properties kept from an earlier version of a control: the message a setter of one shows.
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

namespace vgk {

// "<name> property has already been discarded for this new version, please use " followed by the
// replacements: one name alone, two joined by " and ", more as "A, B and C"; without a
// replacement the text ends after "version".
QString DiscardedPropertyMessage(const QString& name, const QStringList& replacements);

// Shows that message in a message box with the OK button only and the default title; it stores
// nothing, redraws nothing and reports nothing.
void ShowDiscardedProperty(const QString& name, const QStringList& replacements);

// What a discarded property's getter answers for its type: 0, 0.0, False, an empty string or no
// picture.
Variant DiscardedValueOf(VarType type);

} // namespace vgk
