/*
 * A scripted container site for tests. The control reads ambient values from a hash keyed by
 * dispid. Each PropertyChanged, CanPropertyChange, repaint, size, pointer or enabled call is
 * appended to a list or counted, so a test can check afterwards what the control asked or
 * reported. Answers to change requests come from a queue first, then from per-name answers, then
 * from a default.
 */
#include "tests/support/test_site.h"

#include "platform/automation/stdfont.h"
#include "platform/runtime/olecolor.h"

namespace vgk::test {

// Colours are stored as 32-bit integer Variants, which keep the system-colour values as they are.
RecordingSite::RecordingSite() {
    setUserMode(true);
    setAmbientFont(StdFont::create(QStringLiteral("Arial"), 9.0));
    setAmbient(DISPID_AMBIENT_BACKCOLOR, Variant(std::int32_t(vbButtonFace)));
    setAmbient(DISPID_AMBIENT_FORECOLOR, Variant(std::int32_t(vbButtonText)));
    setAmbient(DISPID_AMBIENT_DISPLAYNAME, Variant(QStringLiteral("Control1")));
}

void RecordingSite::setUserMode(bool userMode) {
    setAmbient(DISPID_AMBIENT_USERMODE, Variant(userMode));
}

void RecordingSite::setAmbientFont(std::shared_ptr<StdFont> font) {
    setAmbient(DISPID_AMBIENT_FONT,
               font ? Variant(std::shared_ptr<Dispatchable>(std::move(font))) : Variant());
}

std::shared_ptr<StdFont> RecordingSite::ambientFont() const {
    return ambients_.value(DISPID_AMBIENT_FONT).toFont();
}

// An Empty value removes the key, so ambientProperty then returns nullopt for that dispid.
void RecordingSite::setAmbient(std::int32_t dispid, const Variant& value) {
    if (value.isEmpty())
        ambients_.remove(dispid);
    else
        ambients_.insert(dispid, value);
}

// Both a null and an empty QString compare equal to the empty name, so changeCount("") counts the
// unnamed reports.
int RecordingSite::changeCount(const QString& name) const {
    int n = 0;
    for (const QString& c : changes_)
        if (c.compare(name, Qt::CaseInsensitive) == 0) ++n;
    return n;
}

int RecordingSite::requestCount(const QString& name) const {
    int n = 0;
    for (const QString& r : requests_)
        if (r.compare(name, Qt::CaseInsensitive) == 0) ++n;
    return n;
}

void RecordingSite::setAnswer(const QString& name, bool allow) {
    // The key is case-folded so that canPropertyChange, which folds the name it is asked about,
    // finds it whatever the case.
    answers_.insert(name.toCaseFolded(), allow);
}

// Ambients, per-name answers, the default answer and any queued answers are left as they are.
void RecordingSite::clear() {
    changes_.clear();
    requests_.clear();
    extents_.clear();
    repaints_ = 0;
    pointerChanges_ = 0;
    enabledChanges_ = 0;
}

std::optional<Variant> RecordingSite::ambientProperty(std::int32_t dispid) {
    const auto it = ambients_.constFind(dispid);
    if (it == ambients_.constEnd()) return std::nullopt;
    return *it;
}

// The name is recorded before answering, so requests() also lists refused names. For example,
// after queueAnswer(false) and setAnswer("Value", true), the first request for Value gets false
// and the second gets true.
bool RecordingSite::canPropertyChange(const QString& name) {
    requests_ << name;
    if (!queued_.empty()) {
        const bool a = queued_.front();
        queued_.pop_front();
        return a;
    }
    const auto it = answers_.constFind(name.toCaseFolded());
    return it == answers_.constEnd() ? defaultAnswer_ : *it;
}

void RecordingSite::propertyChanged(const QString& name) {
    changes_ << name;
}

// The size is recorded even when it is refused.
bool RecordingSite::requestExtent(int width, int height) {
    extents_.emplace_back(width, height);
    return acceptExtent_;
}

} // namespace vgk::test
