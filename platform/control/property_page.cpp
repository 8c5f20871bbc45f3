/*
 * Implements the page base and its creation. A page owns a widget sized from twips, the selected
 * controls handed over by the host, and a Changed flag reported through the host's handler; its
 * dispatch table exposes only Changed. Creation looks in an in-process map of class entries first
 * and falls back to the registry and CreateObject.
 */
#include "platform/control/property_page.h"

#include "platform/automation/errors.h"
#include "platform/control/create_object.h"
#include "platform/runtime/twips.h"

#include <QHash>
#include <QWidget>

namespace vgk {

PropertyPage::PropertyPage(const QString& caption, int widthTwips, int heightTwips)
    : caption_(caption), widget_(new QWidget) {
    widget_->setObjectName(caption);
    widget_->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    // The minimum size equals the initial size, so the page cannot be shrunk below its designed
    // size.
    widget_->setMinimumSize(widget_->size());
}

PropertyPage::~PropertyPage() {
    // The QPointer is null if the widget was already deleted elsewhere, and deleting null does
    // nothing.
    delete widget_.data();
}

QWidget* PropertyPage::widget() const {
    return widget_.data();
}

Dispatchable& PropertyPage::SelectedControls(int index) const {
    // A null entry in the list is refused with error 9 as well.
    if (index < 0 || index >= int(selected_.size()) || !selected_[std::size_t(index)])
        RaiseRuntimeError(9);
    return *selected_[std::size_t(index)];
}

void PropertyPage::put_Changed(bool changed) {
    const bool was = changed_;
    changed_ = changed;
    // The handler runs only on an actual change, so setting True twice notifies once.
    if (was != changed && changedHandler_) changedHandler_(changed);
}

void PropertyPage::setSelectedControls(std::vector<std::shared_ptr<Dispatchable>> controls) {
    selected_ = std::move(controls);
    SelectionChanged();
}

void PropertyPage::applyChanges() {
    ApplyChanges();
}

void PropertyPage::setChangedHandler(std::function<void(bool)> handler) {
    changedHandler_ = std::move(handler);
}

const DispatchTable& PropertyPage::dispatchTable() const {
    // Built once on first use and shared by every page.
    static const DispatchTable table = [] {
        DispatchTable t;
        DispatchBuilder<PropertyPage> b(t);
        b.property(1, QStringLiteral("Changed"), &PropertyPage::get_Changed,
                   &PropertyPage::put_Changed);
        return t;
    }();
    return table;
}

namespace {

QHash<QUuid, ClassEntry>& InProcessPages() {
    static QHash<QUuid, ClassEntry> pages;
    return pages;
}

[[noreturn]] void CannotCreatePage(const QUuid& id, const QString& why, QString* detail) {
    if (detail) *detail = why;
    RaiseRuntimeError(429, {}, GuidString(id));
}

} // namespace

void RegisterPropertyPageClass(const ClassEntry& entry) {
    InProcessPages().insert(entry.identity().classId, entry);
}

void UnregisterPropertyPageClass(const QUuid& classId) {
    InProcessPages().remove(classId);
}

std::shared_ptr<PropertyPage> CreatePropertyPage(const QUuid& classId, const Registry& registry,
                                                 QString* detail) {
    const auto it = InProcessPages().constFind(classId);
    if (it != InProcessPages().constEnd()) {
        // The entry is copied, so the deleter keeps working after the class is unregistered or
        // replaced.
        const ClassEntry entry = *it;
        ComponentObject* object = entry.construct();
        auto* page = dynamic_cast<PropertyPage*>(object);
        // An object that is not a page, or whose initialisation throws, is destroyed through the
        // same entry that made it.
        if (!page) {
            entry.destroy(object);
            CannotCreatePage(classId, QStringLiteral("the class is not a property page"), detail);
        }
        try {
            object->initializeObject();
        } catch (...) {
            entry.destroy(object);
            throw;
        }
        return std::shared_ptr<PropertyPage>(page, [entry](PropertyPage* p) {
            p->terminateObject();
            entry.destroy(p);
        });
    }
    const auto reg = registry.findClass(classId);
    // This check gives a missing registration its own detail; CreateObject then resolves the class
    // again from its braced text.
    if (!reg) CannotCreatePage(classId, QStringLiteral("the page class is not registered"), detail);
    auto object = CreateObject(GuidString(classId), registry, detail);
    auto page = std::dynamic_pointer_cast<PropertyPage>(object);
    // When the object is not a page, the raise unwinds and the object's own deleter ends it.
    if (!page)
        CannotCreatePage(classId, QStringLiteral("the class is not a property page"), detail);
    return page;
}

} // namespace vgk
