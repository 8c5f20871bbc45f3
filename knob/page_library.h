// pageLibrary: the Knob's style-library page ("控件库"), the shared library page over Knob.vgk
// with the standard captions in the Knob's own places, and the Knob's snapshot of the first
// selected control into the page's working entry.
#pragma once

#include "knob/library_entry.h"
#include "platform/control/class_identity.h"
#include "shared/library_page.h"

namespace vgk::knob {

class pageLibrary : public LibraryPage {
public:
    pageLibrary();
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageLibrary"); }

    // The record every snapshot of the page passes through: its reserved fields stay as they
    // are from one snapshot to the next.
    const KnobLibraryEntry& workingEntry() const { return entry_; }

protected:
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override;

private:
    KnobLibraryEntry entry_;
};

} // namespace vgk::knob
