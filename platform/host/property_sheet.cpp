#include "platform/host/property_sheet.h"

#include "platform/automation/errors.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "platform/host/control_widget.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vgk {

PropertySheet::PropertySheet(std::vector<std::shared_ptr<Dispatchable>> controls,
                             const std::vector<QUuid>& pageIds, const Registry& registry,
                             QWidget* parent)
    : QDialog(parent) {
    build(std::move(controls), pageIds, registry);
}

PropertySheet::PropertySheet(ControlWidget& host, const Registry& registry, QWidget* parent)
    : QDialog(parent) {
    std::vector<std::shared_ptr<Dispatchable>> controls;
    if (host.controlPtr()) controls.push_back(host.controlPtr());
    build(std::move(controls), PagesOf(host, registry), registry);
}

PropertySheet::~PropertySheet() {
    release();
}

std::vector<QUuid> PropertySheet::PagesOf(const ControlWidget& host, const Registry& registry) {
    if (!host.classId().isEmpty())
        if (const auto entry = registry.find(host.classId())) return entry->propertyPages;
    if (const UserControl* control = host.control()) {
        const QString name = control->className();
        for (const ClassRegistration& c : registry.classes())
            if (c.kind == ClassKind::Control && c.className.compare(name, Qt::CaseInsensitive) == 0)
                return c.propertyPages;
    }
    return {};
}

void PropertySheet::build(std::vector<std::shared_ptr<Dispatchable>> controls,
                          const std::vector<QUuid>& pageIds, const Registry& registry) {
    setWindowTitle(QStringLiteral("Property Pages"));
    // The property frame's font, which a page that sets none of its own takes (Qt's desktop
    // font is wider than the forms' and cuts the texts the pages were laid out for).
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    tabs_ = new QTabWidget(this);
    // Every tab in sight at once: no scroll arrows and no shortened captions; the sheet is as
    // wide as its row of tabs needs.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    apply_ = new QPushButton(QStringLiteral("&Apply"), this);
    ok_->setDefault(true);
    apply_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(apply_, &QPushButton::clicked, this, [this] { apply(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(apply_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    for (const QUuid& id : pageIds) {
        QString detail;
        try {
            std::shared_ptr<PropertyPage> page = CreatePropertyPage(id, registry, &detail);
            page->setChangedHandler([this](bool) { updateApply(); });
            // A page keeps the size it was designed with: the sheet grows to the largest page,
            // the smaller ones are not stretched.
            page->widget()->setFixedSize(page->widget()->size());
            tabs_->addTab(page->widget(), page->caption());
            pages_.push_back(page);
        } catch (const AutomationError& e) {
            errors_ << QStringLiteral("%1: %2").arg(GuidString(id),
                                                    detail.isEmpty() ? e.description() : detail);
        }
    }
    // Filled before the sheet shows: each page sees the selection once.
    for (const auto& page : pages_) {
        try {
            page->setSelectedControls(controls);
        } catch (const AutomationError& e) {
            errors_ << QStringLiteral("%1: %2").arg(page->caption(), e.description());
        }
    }
    updateApply();
}

PropertyPage* PropertySheet::page(int index) const {
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)].get() : nullptr;
}

QString PropertySheet::tabCaption(int index) const {
    return tabs_->tabText(index);
}

void PropertySheet::updateApply() {
    bool any = false;
    for (const auto& page : pages_)
        any = any || page->get_Changed();
    apply_->setEnabled(any);
}

bool PropertySheet::apply() {
    for (const auto& page : pages_) {
        if (!page->get_Changed()) continue;
        try {
            page->applyChanges();
        } catch (const AutomationError& e) {
            MsgBox(e.description(), vbCritical);
            updateApply();
            return false;
        }
        page->put_Changed(false);
    }
    updateApply();
    return true;
}

void PropertySheet::ok() {
    if (apply()) accept();
}

void PropertySheet::cancel() {
    reject();
}

void PropertySheet::done(int result) {
    QDialog::done(result);
    release();
}

void PropertySheet::release() {
    // Pages end in tab order; their surfaces leave the tabs first, as the pages own them.
    std::vector<std::shared_ptr<PropertyPage>> pages;
    pages.swap(pages_);
    for (const auto& page : pages) {
        page->setChangedHandler(nullptr);
        if (tabs_) {
            const int i = tabs_->indexOf(page->widget());
            if (i >= 0) tabs_->removeTab(i);
        }
        if (page->widget()) page->widget()->setParent(nullptr);
    }
    pages.clear(); // Terminate runs here
}

} // namespace vgk
