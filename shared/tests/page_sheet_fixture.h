// The element page tests' fixture: a control of type Control made in-process with a recording
// container site, its page classes registered, one page opened at a time in a real property
// sheet, the dialogs scripted; the check of a page's field table against the control's member
// table; and the checks of a page laid out at its twips.
#pragma once

#include "platform/control/create_object.h"
#include "platform/control/registry.h"
#include "platform/host/property_sheet.h"
#include "shared/page_kit.h"
#include "tests/support/overlaps.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vgk::test {

// Every property a field uses is a member of the control, of the type the field reads and
// writes, readable and writable as the field needs; every control a field names is on the page.
inline void ExpectFieldsBound(const DispatchTable& table, const pages::ChartPage& page) {
    for (const pages::Field& f : page.fields()) {
        for (const pages::PropertyUse& use : pages::UsesOf(f)) {
            SCOPED_TRACE((page.className() + " " + f.control + " " + use.name).toStdString());
            const auto info = table.property(use.name);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->type, use.type);
            if (use.read) {
                EXPECT_TRUE(info->canGet);
            }
            if (use.write) {
                EXPECT_TRUE(info->canPut);
            }
        }
        EXPECT_NE(page.find(f.control), nullptr) << f.control.toStdString();
        if (!f.partner.isEmpty()) {
            EXPECT_NE(page.find(f.partner), nullptr);
        }
        if (!f.alphaBar.isEmpty()) {
            EXPECT_NE(page.find(f.alphaBar), nullptr);
        }
        if (!f.selector.isEmpty()) {
            EXPECT_NE(page.find(f.selector), nullptr);
        }
    }
}

// A widget's place in twips from its container's corner: left, top, width, height.
struct TwipsPlace {
    const QWidget* widget;
    int left, top, width, height;
};

// Each widget stands at its place at 15 twips a pixel, within a pixel for the rounding.
inline void ExpectAtTwips(const std::vector<TwipsPlace>& table) {
    for (const TwipsPlace& a : table) {
        ASSERT_NE(a.widget, nullptr) << "a control of the table is missing";
        const QRect g = a.widget->geometry();
        const std::string name = a.widget->objectName().toStdString();
        EXPECT_NEAR(g.x() * 15, a.left, 15) << name;
        EXPECT_NEAR(g.y() * 15, a.top, 15) << name;
        EXPECT_NEAR(g.width() * 15, a.width, 15) << name;
        EXPECT_NEAR(g.height() * 15, a.height, 15) << name;
    }
}

// Each named control of the page at its place in `table`.
inline void ExpectAtPlaces(const pages::ChartPage& page, const std::vector<pages::Place>& table) {
    std::vector<TwipsPlace> places;
    for (const pages::Place& p : table) {
        const FormControl* c = page.find(QString::fromLatin1(p.name));
        EXPECT_NE(c, nullptr) << p.name;
        places.push_back({c ? c->widget() : nullptr, p.left, p.top, p.width, p.height});
    }
    ExpectAtTwips(places);
}

// Every named control on the page and in its frames has a place in `table`.
inline void ExpectEveryControlPlaced(const pages::ChartPage& page,
                                     const std::vector<pages::Place>& table) {
    std::set<QString> listed;
    for (const pages::Place& p : table)
        listed.insert(QString::fromLatin1(p.name));
    std::vector<QWidget*> containers{page.widget()};
    for (QGroupBox* frame : page.widget()->findChildren<QGroupBox*>())
        containers.push_back(frame);
    for (QWidget* container : containers)
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
            EXPECT_TRUE(listed.count(name)) << name.toStdString() << " has no place of its own";
        }
}

// On the page and in each of its frames: no shown control crosses its container's edge or
// overlaps another but the pairs in `overlapping`, which the form itself lays over each other
// (and which do overlap), and no label or check box is too small for its text.
inline void ExpectLaidOutCleanly(QWidget* page,
                                 const std::set<std::pair<QString, QString>>& overlapping = {}) {
    std::vector<QWidget*> containers{page};
    for (QGroupBox* frame : page->findChildren<QGroupBox*>())
        containers.push_back(frame);
    for (QWidget* container : containers) {
        std::vector<QWidget*> shown;
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) shown.push_back(w);
        const QRect inside(QPoint(0, 0), container->size());
        for (const QWidget* a : shown) {
            const std::string name = a->objectName().toStdString();
            EXPECT_TRUE(inside.contains(a->geometry()))
                << name << " crosses the edge of " << container->objectName().toStdString();
            if (const auto* label = qobject_cast<const QLabel*>(a)) {
                const QFontMetrics metrics = label->fontMetrics();
                const QRect ink = metrics.boundingRect(label->text());
                EXPECT_LE(ink.width(), label->width()) << name << " cuts its text";
                EXPECT_LT(ink.right(), label->width()) << name << " cuts its text";
                EXPECT_LE(ink.height(), label->height()) << name << " cuts its text";
                EXPECT_LE(metrics.height(), label->height()) << name << " cuts its text";
            }
            if (const auto* box = qobject_cast<const QCheckBox*>(a)) {
                EXPECT_LE(box->sizeHint().width(), box->width()) << name << " cuts its text";
            }
        }
        const auto all = [](const QWidget*) { return true; };
        const auto allowed = [&](const QWidget* a, const QWidget* b) {
            return overlapping.count({a->objectName(), b->objectName()}) ||
                   overlapping.count({b->objectName(), a->objectName()});
        };
        for (const OverlapFault& f : OverlapFaults(container, all, allowed))
            ADD_FAILURE() << f.a->objectName().toStdString() << " and "
                          << f.b->objectName().toStdString()
                          << (f.overlaps ? " overlap" : " no longer overlap");
    }
}

template <class Control, class... Pages> class PageSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { (RegisterPropertyPageClass(ClassEntry::of<Pages>()), ...); }
    static void TearDownTestSuite() {
        (UnregisterPropertyPageClass(Pages::classIdentity().classId), ...);
    }
    void SetUp() override {
        control = NewControl<Control>();
        control->setSite(&site);
        prepare();
        control->initNew();
        site.clear();
    }
    void TearDown() override {
        sheet.reset();
        control->setSite(nullptr);
    }

    // What a suite does to the sited control before it is initialised (an extent of its own).
    virtual void prepare() {}
    // The class ids of the suite's pages, in the order the suite names them.
    static std::vector<QUuid> pageIds() { return {Pages::classIdentity().classId...}; }

    // The page P in a property sheet of its own, filled from the control; the container's
    // reports start empty.
    template <class P> P& Open() {
        sheet.reset();
        sheet = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                                std::vector<QUuid>{P::classIdentity().classId});
        EXPECT_EQ(sheet->pageCount(), 1) << sheet->errors().join("; ").toStdString();
        site.clear();
        return *static_cast<P*>(sheet->page(0));
    }
    Variant get(const char* name) { return control->getProperty(QString::fromLatin1(name)); }
    void put(const char* name, const Variant& v) {
        control->putProperty(QString::fromLatin1(name), v);
    }

    ScriptedUi ui;
    RecordingSite site;
    std::shared_ptr<Control> control;
    std::unique_ptr<PropertySheet> sheet;
};

} // namespace vgk::test
