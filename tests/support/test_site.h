// RecordingSite: a container site for tests. It records every PropertyChanged report (the
// unnamed "anything changed" report as an empty name), every CanPropertyChange request with the
// answer it gave, every repaint and size request and pointer or enabled-state notice, and gives
// the ambient values the test sets. It starts in user mode with an Arial 9 font, BackColor
// &H8000000F, ForeColor &H80000012 and DisplayName "Control1"; it allows every change and every
// size request unless told otherwise.
#pragma once

#include "platform/automation/variant.h"
#include "platform/control/control_site.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

namespace vgk {
class StdFont;
}

namespace vgk::test {

class RecordingSite : public ControlSite {
public:
    RecordingSite();

    // ---- ambient values ----
    void setUserMode(bool userMode);
    void setAmbientFont(std::shared_ptr<StdFont> font);
    // The font object the site hands out (the control sees copies of it).
    std::shared_ptr<StdFont> ambientFont() const;
    // Any ambient property; an Empty value removes it (the control then sees the default).
    void setAmbient(std::int32_t dispid, const Variant& value);

    // ---- PropertyChanged ----
    // Every reported name in order; "" for the unnamed report.
    const QStringList& changes() const { return changes_; }
    // How often a name was reported (case-insensitive); changeCount("") counts unnamed reports.
    int changeCount(const QString& name) const;
    bool changed(const QString& name) const { return changeCount(name) > 0; }
    int allChangedCount() const { return changeCount(QString()); }

    // ---- CanPropertyChange ----
    // Every name asked about, in order.
    const QStringList& requests() const { return requests_; }
    int requestCount(const QString& name) const;
    // The answer for a name from now on (case-insensitive).
    void setAnswer(const QString& name, bool allow);
    // The answer for names without their own (true unless set).
    void setDefaultAnswer(bool allow) { defaultAnswer_ = allow; }
    // Answers for the next requests, whatever their name, before the per-name answers.
    void queueAnswer(bool allow) { queued_.push_back(allow); }

    // ---- other requests ----
    int repaintCount() const { return repaints_; }
    const std::vector<QSize>& extentRequests() const { return extents_; }
    void setAcceptExtent(bool accept) { acceptExtent_ = accept; }
    int pointerChangeCount() const { return pointerChanges_; }
    int enabledChangeCount() const { return enabledChanges_; }

    // Forgets every recorded call (keeps the ambient values and answers).
    void clear();

    // ControlSite
    std::optional<Variant> ambientProperty(std::int32_t dispid) override;
    bool canPropertyChange(const QString& name) override;
    void propertyChanged(const QString& name) override;
    void requestRepaint() override { ++repaints_; }
    bool requestExtent(int width, int height) override;
    void mousePointerChanged() override { ++pointerChanges_; }
    void enabledChanged() override { ++enabledChanges_; }

private:
    QHash<std::int32_t, Variant> ambients_;
    QStringList changes_;
    QStringList requests_;
    QHash<QString, bool> answers_; // case-folded name -> answer
    std::deque<bool> queued_;
    std::vector<QSize> extents_;
    int repaints_ = 0;
    int pointerChanges_ = 0;
    int enabledChanges_ = 0;
    bool defaultAnswer_ = true;
    bool acceptExtent_ = true;
};

} // namespace vgk::test
