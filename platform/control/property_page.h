// PropertyPage: the base of every design-time property page.
//
// A host (PropertySheet) creates a page by its class id, gives it the selected controls
// (SelectionChanged), asks it to apply (ApplyChanges) and ends it (Terminate). A page reaches the
// controls only by name, through their dispatch tables: SelectedControls(0) is the one it edits.
// Setting Changed tells the host that there is something to apply (it enables Apply); the host
// clears it after a successful ApplyChanges.
//
// Pages are created in one of two ways, tried in this order:
//   1. an in-process page class, registered by the code that links the control's library
//      directly (RegisterPropertyPageClass); the page is built in this process without loading
//      anything;
//   2. the class registry: the page's class id names the library that serves it (its entries are
//      written by the library's vgkRegisterServer like those of a control, with kind
//      PropertyPage), and its class factory makes the page.
#pragma once

#include "platform/control/class_factory.h"
#include "platform/control/component.h"
#include "platform/control/registry.h"

#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vgk {

class PropertyPage : public ComponentObject {
public:
    // A page of that tab caption, its surface `widthTwips` by `heightTwips` (twips at 96 dpi).
    PropertyPage(const QString& caption, int widthTwips, int heightTwips);
    ~PropertyPage() override;

    // The page's surface: the parent of its controls.
    QWidget* widget() const;
    const QString& caption() const { return caption_; }

    // ---- what the page code uses ----
    // The selected controls; item 0 is the one a page edits. Outside the list: error 9.
    Dispatchable& SelectedControls(int index) const;
    int SelectedCount() const { return int(selected_.size()); }
    bool get_Changed() const { return changed_; }
    // Tells the host when the value changes.
    void put_Changed(bool changed);

    // ---- what the host uses ----
    // Gives the page its controls and raises SelectionChanged.
    void setSelectedControls(std::vector<std::shared_ptr<Dispatchable>> controls);
    // Raises ApplyChanges.
    void applyChanges();
    void setChangedHandler(std::function<void(bool changed)> handler);

    const DispatchTable& dispatchTable() const override;
    QString className() const override { return QStringLiteral("PropertyPage"); }

protected:
    // The page's own handlers. Initialize runs once when the page is created, Terminate once
    // before it is destroyed.
    virtual void Initialize() {}
    virtual void SelectionChanged() {}
    virtual void ApplyChanges() {}
    virtual void Terminate() {}

private:
    void runInitialize() final { Initialize(); }
    void runTerminate() final { Terminate(); }

    QString caption_;
    QPointer<QWidget> widget_; // deleted with the page unless a host deleted it first
    std::vector<std::shared_ptr<Dispatchable>> selected_;
    std::function<void(bool)> changedHandler_;
    bool changed_ = false;
};

// Registers a page class for in-process creation (replacing one of the same class id).
void RegisterPropertyPageClass(const ClassEntry& entry);
void UnregisterPropertyPageClass(const QUuid& classId);

// Creates a page by class id: in-process classes first, then the registry. Initialize has run;
// the deleter runs Terminate and destroys the page where it was made. A class that is neither
// known in-process nor registered, or that is not a page, is run-time error 429.
std::shared_ptr<PropertyPage> CreatePropertyPage(const QUuid& classId,
                                                 const Registry& registry = Registry::standard(),
                                                 QString* detail = nullptr);

} // namespace vgk
