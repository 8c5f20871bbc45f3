// PropertySheet: a dialog that shows a control's property pages as tabs, with OK, Cancel and
// Apply.
//
// The pages come in the control's page order (the class ids its class registers) and are made
// by CreatePropertyPage (in-process page classes first, then the registry). Right after they are
// made, each page gets the selected controls and runs SelectionChanged, so the sheet shows filled
// pages. Apply starts disabled and is enabled by any page setting Changed; Apply (and OK) run
// ApplyChanges on every changed page in tab order and clear its Changed. OK then closes the
// sheet, Cancel closes it without applying (edits that pages wrote at once stay written). When
// the sheet closes, every page runs Terminate and is released. All tabs show at once in one row,
// the sheet widened to it where the pages are narrower. A page without a font of its own shows in
// the sheet's, Arial 8.25.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/control/registry.h"

#include <QDialog>
#include <QUuid>

#include <memory>
#include <vector>

class QPushButton;
class QTabWidget;

namespace vgk {

class ControlWidget;
class PropertyPage;

class PropertySheet : public QDialog {
public:
    // The pages of `pageIds` for `controls` (the first is the one the pages edit). A page that
    // cannot be created is left out and its error kept in errors().
    PropertySheet(std::vector<std::shared_ptr<Dispatchable>> controls,
                  const std::vector<QUuid>& pageIds,
                  const Registry& registry = Registry::standard(), QWidget* parent = nullptr);
    // The pages that the hosted control's class registers, for that control.
    explicit PropertySheet(ControlWidget& host, const Registry& registry = Registry::standard(),
                           QWidget* parent = nullptr);
    ~PropertySheet() override;

    // The page ids a hosted control's class registers: its registry entry's page list, found by
    // the class id or ProgID the host created it by, else by the class name among the registered
    // classes. Empty when none is known.
    static std::vector<QUuid> PagesOf(const ControlWidget& host, const Registry& registry);

    int pageCount() const { return int(pages_.size()); }
    PropertyPage* page(int index) const;
    QString tabCaption(int index) const;
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* applyButton() const { return apply_; }
    const QStringList& errors() const { return errors_; }

    // The buttons' work, also callable directly. apply() returns false when a page's
    // ApplyChanges failed (its error is shown in a message box and the sheet stays open).
    bool apply();
    void ok();
    void cancel();

protected:
    void done(int result) override;

private:
    void build(std::vector<std::shared_ptr<Dispatchable>> controls,
               const std::vector<QUuid>& pageIds, const Registry& registry);
    void updateApply();
    void release();

    QTabWidget* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::vector<std::shared_ptr<PropertyPage>> pages_;
    QStringList errors_;
};

} // namespace vgk
